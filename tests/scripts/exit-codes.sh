#!/usr/bin/env bash
# Each exit code of kinshade-cli, as the README and the manual give them, from a real process:
# 0 success, 1 error, 2 usage error, 3 a rename failed (injected with strace), 128+N a signal.
#   tests/scripts/exit-codes.sh KINSHADE_CLI
set -euo pipefail
cli=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/kinshade-codes-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*"
    exit 1
}
tree() {
    printf '0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Ann /Old/\r\n1 BIRT\r\n2 DATE 1850\r\n'
    printf '0 @I2@ INDI\r\n1 NAME Bob /Young/\r\n1 BIRT\r\n2 DATE 1990\r\n0 TRLR\r\n'
}
# expect CODE COMMAND...: runs the command and checks its exit code.
expect() {
    local want=$1 code=0
    shift
    "$@" >/dev/null 2>err || code=$?
    ((code == want)) || fail "$* exited $code, not $want: $(cat err)"
    echo "exit $want: $*"
}

tree >family.ged
expect 0 "$cli" analyse family.ged
expect 1 "$cli" analyse absent.ged
expect 2 "$cli" analyse --names odd family.ged
expect 2 "$cli" prune --living I9 family.ged
cmp -s family.ged <(tree) || fail "a refused run changed the input"

if command -v strace >/dev/null && strace -f -o /dev/null true 2>/dev/null; then
    # The first rename (the input to its backup) fails as if another program took the name.
    expect 3 strace -f -o /dev/null -e trace=renameat2,rename -e inject=renameat2,rename:error=EEXIST:when=1 \
        "$cli" prune family.ged
    grep -q "Unable to rename family.ged to family.gbk" err || fail "exit 3 without its message"
    [ -s family.tmp ] || fail "exit 3 without the pruned text in family.tmp"
    rm -f family.tmp
    # A signal while the pruned text is flushed to the disk (the first fsync, held for a while):
    # 128 + its number, nothing left behind.
    strace -f -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=4000000:when=1 \
        "$cli" prune family.ged 2>/dev/null &
    tracer=$!
    for _ in $(seq 1 300); do
        pid=$(pgrep -P "$tracer" || true)
        [ -n "$pid" ] && [ -e family.tmp ] && break
        sleep 0.01
    done
    sleep 0.2
    kill -INT "$pid"
    code=0
    wait "$tracer" || code=$?
    ((code == 130)) || fail "SIGINT: exit $code, not 130"
    [ ! -e family.tmp ] || fail "SIGINT left family.tmp"
    cmp -s family.ged <(tree) || fail "SIGINT changed the input"
    echo "exit 130: prune family.ged ended by SIGINT"
else
    echo "exit 3 and 130 not checked here: strace is missing or may not trace (see crossing-runs.sh)"
fi
