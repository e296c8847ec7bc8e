#!/usr/bin/env bash
# Kills an in-place `kinshade-cli prune` with SIGKILL at evenly spread moments of its run and checks
# that the original bytes always survive whole under the input name or the backup name, and that a
# rerun after removing the leftovers gives the same output as an uninterrupted run. Then runs two
# prunes of one file at once: one writes, the other stops without writing.
#
#   crash-safety.sh KINSHADE_CLI [INDIVIDUALS [KILLS]]
#
# The default (about 20 MB, 10 kills) runs in the test suite in seconds. By hand, for the long
# version (about 350 MB, 50 kills): crash-safety.sh build/kinshade-cli 500000 50
#
# Timed kills nearly always land while the temporary file is written, because the renames take
# microseconds. Where strace is installed, three more kills are made exactly at the steps of the
# replacement: before the first rename (input to backup), between the two renames, and after both
# (before the folder is flushed).
set -euo pipefail

cli=$(realpath "$1")
individuals=${2:-30000}
kills=${3:-10}
gen=$(dirname "$cli")/kinshade-gen

# The command list of the help text names every subcommand the program has.
if ! "$cli" --help 2>/dev/null | grep -qE '^[[:space:]]+prune[[:space:]]'; then
    echo "SKIP: kinshade-cli has no prune command yet"
    exit 77
fi
if [ ! -x "$gen" ]; then
    echo "SKIP: $gen is missing"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kinshade-crash-XXXXXX")
trap 'rm -rf "$work"' EXIT

original=$work/original.ged
"$gen" "$individuals" 7 "$original"
echo "input: $(stat -c %s "$original") bytes"

run=$work/run
mkdir "$run"

fail() {
    echo "FAIL: $*"
    ls -l "$run" || true
    exit 1
}

# The reference: an uninterrupted in-place prune, timed.
mkdir "$work/ref"
cp "$original" "$work/ref/family.ged"
start=$EPOCHREALTIME
"$cli" prune --names initials "$work/ref/family.ged" || fail "the uninterrupted prune failed"
end=$EPOCHREALTIME
duration=$(echo "$start $end" | awk '{print $2 - $1}')
cmp -s "$original" "$work/ref/family.gbk" || fail "the uninterrupted prune changed the backup"
! cmp -s "$original" "$work/ref/family.ged" || fail "the uninterrupted prune changed nothing"
echo "uninterrupted prune: ${duration}s"

# After a killed run: the original must be whole under one of the two names; then whatever else
# the run left behind goes, as a user would remove it, and a rerun must give the reference output.
check_after_kill() {
    local what=$1 state
    local partial=absent
    [ ! -e "$run/family.tmp" ] || partial="$(stat -c %s "$run/family.tmp") bytes"
    if cmp -s "$original" "$run/family.ged"; then
        state="input untouched"
    elif cmp -s "$original" "$run/family.gbk"; then
        state="input under the backup name"
        rm -f "$run/family.ged"
        mv "$run/family.gbk" "$run/family.ged"
    else
        fail "$what: the original bytes are neither in family.ged nor in family.gbk"
    fi
    find "$run" -mindepth 1 ! -name family.ged -delete

    "$cli" prune --names initials "$run/family.ged" >/dev/null || fail "$what: the rerun failed"
    cmp -s "$work/ref/family.ged" "$run/family.ged" ||
        fail "$what: the rerun's output differs from the uninterrupted run's"
    cmp -s "$original" "$run/family.gbk" || fail "$what: the rerun's backup is not the original"
    [ ! -e "$run/family.tmp" ] || fail "$what: the rerun left a temporary file"
    echo "$what: $state (temporary file: $partial); rerun matches"
}

fresh_input() {
    find "$run" -mindepth 1 -delete
    cp "$original" "$run/family.ged"
}

for ((k = 1; k <= kills; k++)); do
    fresh_input
    delay=$(echo "$duration $k $kills" | awk '{printf "%.4f", $1 * $2 / ($3 + 1)}')
    "$cli" prune --names initials "$run/family.ged" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check_after_kill "kill $k after ${delay}s"
done

if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
    # syscall:N kills the process as it enters the Nth call of that system call.
    for point in "renameat2:1 before the first rename" "renameat2:2 between the renames" \
        "fsync:2 after the renames"; do
        read -r at description <<<"$point"
        fresh_input
        # (In a subshell, whose report of the kill goes to /dev/null with the rest.)
        (strace -o /dev/null -e trace="${at%%:*}" -e inject="${at%%:*}:signal=KILL:when=${at##*:}" \
            "$cli" prune --names initials "$run/family.ged" || true) >/dev/null 2>&1
        check_after_kill "kill $description"
    done
else
    echo "strace is not available here: no kills at the exact steps of the replacement"
fi
# Two runs at once over one file: one writes; the other is refused by the lock (exit 1, nothing
# written) or, when it started after the first had finished, stopped by the backup that run left
# (exit 3, its text in family.tmp). Never both.
for k in 1 2 3 4 5; do
    fresh_input
    "$cli" prune --names initials "$run/family.ged" >/dev/null 2>"$work/first.err" &
    first=$!
    "$cli" prune --names initials "$run/family.ged" >/dev/null 2>"$work/second.err" &
    second=$!
    a=0 b=0
    wait "$first" || a=$?
    wait "$second" || b=$?
    case "$a $b" in
        "0 1" | "1 0")
            grep -qh "is being pruned by another run" "$work/first.err" "$work/second.err" ||
                fail "two runs: the refusal does not say why"
            [ ! -e "$run/family.tmp" ] || fail "two runs: the refused run left a temporary file"
            ;;
        "0 3" | "3 0") ;;
        *) fail "two runs at once: exit codes $a and $b" ;;
    esac
    cmp -s "$work/ref/family.ged" "$run/family.ged" || fail "two runs: the output is not the reference"
    cmp -s "$original" "$run/family.gbk" || fail "two runs: the backup is not the original"
    echo "two runs at once $k: exit codes $a and $b"
done
echo "PASS"
