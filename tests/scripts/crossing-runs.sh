#!/usr/bin/env bash
# Real-process checks of the moments between the steps of a prune, each held open by strace
# (a delay injected into one system call), so that what lands there lands every time:
# - two runs that would write the same names (in place over two files of one stem, or one
#   --output): the second stops at once with exit 1 and writes nothing; the first installs its
#   own text;
# - a file of the user's under the temporary name is left as it is;
# - SIGTERM, SIGINT and SIGHUP between the two renames: both renames are made, then the run ends
#   with 128 + the signal; the file is never missing;
# - an edit of the same size, its modification time put back, while the output is flushed: exit 1,
#   nothing published.
#
#   crossing-runs.sh KINSHADE_CLI
set -euo pipefail

cli=$(realpath "$1")
if ! command -v strace >/dev/null || ! strace -f -o /dev/null true 2>/dev/null; then
    echo "SKIP: strace is missing or may not trace here"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kinshade-crossing-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*"
    ls -l "$work" || true
    exit 1
}
# A tree with one living person (born 1990, with an address) whose name says which tree it is.
tree() {
    printf '0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Ann /%s/\r\n1 BIRT\r\n2 DATE 1850\r\n' "$1"
    printf '0 @I2@ INDI\r\n1 NAME Bob /Young/\r\n1 BIRT\r\n2 DATE 1990\r\n'
    printf '1 RESI\r\n2 ADDR 1 Secret Street\r\n0 TRLR\r\n'
}
fresh() {
    find "$work" -mindepth 1 -delete
}
# Runs kinshade-cli under strace with a delay injected; prints the traced program's pid.
traced() {
    local inject=$1
    shift
    strace -f -o /dev/null -e trace="${inject%%:*}" -e inject="$inject" "$cli" "$@" >/dev/null 2>"$work/err.a" &
    tracer=$!
}
# The traced program's pid (a child of strace).
tracee() {
    local pid=""
    for _ in $(seq 1 200); do
        pid=$(pgrep -P "$tracer" || true)
        [ -n "$pid" ] && break
        sleep 0.01
    done
    echo "$pid"
}
wait_for() {
    for _ in $(seq 1 500); do
        [ -e "$1" ] && return 0
        sleep 0.01
    done
    fail "$1 never appeared"
}
# Sets code to the exit code of the traced run (strace ends as the program it traced did).
wait_traced() {
    code=0
    wait "$tracer" || code=$?
}

# --- two runs over two files of one stem: fam.ged and fam.gedcom share fam.tmp and fam.gbk
fresh
tree First >fam.ged
tree Second >fam.gedcom
cp fam.gedcom second.orig
traced renameat2:delay_enter=1500000:when=1 prune fam.ged
wait_for fam.tmp
code=0
"$cli" prune fam.gedcom 2>err.b || code=$?
((code == 1)) || fail "the second run exited $code"
grep -qx "kinshade-cli: fam.tmp is being written by another run" err.b || fail "$(cat err.b)"
wait_traced
((code == 0)) || fail "the first run exited $code: $(cat err.a)"
grep -q "/First/" fam.ged && ! grep -q "Secret Street" fam.ged || fail "fam.ged is not its own pruned text"
grep -q "/First/" fam.gbk || fail "fam.gbk is not the first tree"
cmp -s fam.gedcom second.orig || fail "fam.gedcom was touched"
[ ! -e fam.tmp ] || fail "a temporary file was left"
echo "same stem: the second run stopped at once (exit 1), the first installed its own text"

# --- two runs with one --output
fresh
tree First >a.ged
tree Second >b.ged
traced renameat2:delay_enter=1500000:when=1 prune --output out.ged a.ged
wait_for out.tmp
code=0
"$cli" prune --force --output out.ged b.ged 2>err.b || code=$?
((code == 1)) || fail "the second --output run exited $code"
grep -qx "kinshade-cli: out.tmp is being written by another run" err.b || fail "$(cat err.b)"
wait_traced
((code == 0)) || fail "the first --output run exited $code: $(cat err.a)"
grep -q "/First/" out.ged || fail "out.ged holds another run's text"
echo "same --output: the second run stopped at once (exit 1), the first installed its own text"

# --- a file of the user's that has the temporary name
fresh
tree First >fam.ged
echo "my notes" >fam.tmp
"$cli" prune fam.ged 2>err.b || fail "prune beside a fam.tmp of the user's: $(cat err.b)"
[ "$(cat fam.tmp)" = "my notes" ] || fail "the user's fam.tmp was changed"
[ ! -e fam.1.tmp ] || fail "the run's own temporary file was left"
echo "a fam.tmp of the user's: left as it was"

# --- a signal between the two renames: both are made, then the run ends as interrupted
for signal in TERM INT HUP; do
    fresh
    tree First >fam.ged
    cp fam.ged orig
    traced renameat2:delay_exit=4000000:when=1 prune fam.ged
    pid=$(tracee)
    wait_for fam.gbk
    kill "-$signal" "$pid"
    wait_traced
    number=$(kill -l "$signal")
    ((code == 128 + number)) || fail "SIG$signal between the renames: exit $code"
    [ -e fam.ged ] || fail "SIG$signal between the renames: fam.ged is missing"
    ! grep -q "Secret Street" fam.ged || fail "SIG$signal: fam.ged is not the pruned text"
    cmp -s orig fam.gbk || fail "SIG$signal: fam.gbk is not the original"
    [ ! -e fam.tmp ] || fail "SIG$signal: fam.tmp was left"
    echo "SIG$signal between the renames: both made, exit $code"
done

# --- an edit of the same size, its time put back, while the output is flushed
for mode in in-place output; do
    fresh
    tree First >fam.ged
    args=(prune fam.ged)
    [ "$mode" = output ] && args=(prune --output shared.ged fam.ged)
    traced fsync:delay_enter=1500000:when=1 "${args[@]}"
    wait_for "$( [ "$mode" = output ] && echo shared.tmp || echo fam.tmp)"
    # Wait until the output is whole and being flushed: the living person's line is written.
    sleep 0.5
    stamp=$(stat -c %y fam.ged)
    # Written over in place (same file, same size), as a program writing into it would.
    tree First | sed 's/DATE 1850/DATE 2000/' | dd of=fam.ged conv=notrunc status=none 2>/dev/null
    touch -d "$stamp" fam.ged
    wait_traced
    ((code == 1)) || fail "same-size edit while flushing ($mode): exit $code"
    grep -q "changed since it was analysed; analyse it again" err.a || fail "$(cat err.a)"
    [ ! -e fam.gbk ] && [ ! -e shared.ged ] || fail "same-size edit ($mode): something was installed"
    echo "same-size edit while flushing ($mode): exit 1, nothing installed"
done
echo "PASS"
