#!/usr/bin/env bash
# Real-process checks of a prune that is interrupted, that outgrows the file-size limit, whose input
# is saved into while it runs, or whose input or output is a stream:
# - SIGINT, SIGTERM and SIGHUP end the run with 128 + the signal, no temporary file left, and the
#   original whole;
# - past the file-size limit the run fails with an error (exit 1), not killed, and leaves nothing;
# - a living person appended to the file at varied moments of the run is either masked in the
#   output or the run fails with "changed since it was analysed": never exit 0 with the person
#   published;
# - prune refuses a pipe at once, analyse reads one and standard input ("-"); "--output -" writes
#   the same bytes as a file output.
#
#   interrupted-and-changed.sh KINSHADE_CLI [INDIVIDUALS]
set -euo pipefail

cli=$(realpath "$1")
individuals=${2:-30000}
gen=$(dirname "$cli")/kinshade-gen
if [ ! -x "$gen" ]; then
    echo "SKIP: $gen is missing"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kinshade-interrupt-XXXXXX")
trap 'rm -rf "$work"' EXIT
original=$work/original.ged
"$gen" "$individuals" 11 "$original"
run=$work/run
mkdir "$run"

fail() {
    echo "FAIL: $*"
    ls -l "$run" || true
    exit 1
}
fresh_input() {
    find "$run" -mindepth 1 -delete
    cp "$original" "$run/family.ged"
}
original_whole() {
    cmp -s "$original" "$run/family.ged" || cmp -s "$original" "$run/family.gbk"
}

fresh_input
start=$EPOCHREALTIME
"$cli" prune --names initials "$run/family.ged" || fail "an uninterrupted prune failed"
duration=$(echo "$start $EPOCHREALTIME" | awk '{print $2 - $1}')
echo "uninterrupted prune: ${duration}s"

# --- signals: the moment is a share of the run, made smaller until the signal lands in it
for signal in INT TERM HUP; do
    number=$(kill -l "$signal")
    landed=no
    for share in 0.5 0.3 0.15 0.05; do
        fresh_input
        # A background job of a script starts with SIGINT ignored; the program sets its own.
        "$cli" prune --names initials "$run/family.ged" >/dev/null 2>&1 &
        pid=$!
        sleep "$(echo "$duration $share" | awk '{printf "%.4f", $1 * $2}')"
        kill "-$signal" "$pid" 2>/dev/null || true
        code=0
        wait "$pid" || code=$?
        original_whole || fail "SIG$signal: the original is gone"
        if ((code == 0)); then
            continue # finished before the signal came
        fi
        ((code == 128 + number)) || fail "SIG$signal: exit $code, not $((128 + number))"
        [ ! -e "$run/family.tmp" ] || fail "SIG$signal: the temporary file was left behind"
        landed=yes
        break
    done
    [ "$landed" = yes ] || fail "SIG$signal never landed inside a run"
    echo "SIG$signal: exit $code, nothing left behind"
done

# --- the file-size limit: an error through the normal path
fresh_input
code=0
err=$( (ulimit -f 64 && "$cli" prune --names initials "$run/family.ged") 2>&1) || code=$?
((code == 1)) || fail "past the file-size limit: exit $code ($err)"
[ ! -e "$run/family.tmp" ] && cmp -s "$original" "$run/family.ged" ||
    fail "past the file-size limit: something was left or changed"
echo "file-size limit: exit 1 ($err)"

# --- a living person saved into the file while the run goes on
newcomer=$'0 @X1@ INDI\r\n1 NAME Newly /Saved/\r\n1 BIRT\r\n2 DATE 1990\r\n1 RESI\r\n2 ADDR 1 Secret Street\r\n'
masked=0 refused=0
for k in $(seq 1 12); do
    fresh_input
    # the trailer goes, so that the person is a record of the file
    head -c -8 "$original" >"$run/body" && mv "$run/body" "$run/family.ged"
    # Opened before the run, the descriptor stays on the input's file whatever its name becomes.
    exec 3>>"$run/family.ged"
    "$cli" prune --names initials "$run/family.ged" >/dev/null 2>"$run/err" &
    pid=$!
    sleep "$(echo "$duration $k" | awk '{printf "%.4f", $1 * $2 / 13}')"
    printf '%s' "$newcomer" >&3
    exec 3>&-
    code=0
    wait "$pid" || code=$?
    if ((code == 0)); then
        ! grep -q "Secret Street" "$run/family.ged" || fail "run $k: exit 0 and the newcomer published"
        masked=$((masked + 1))
    else
        grep -q "changed since it was analysed; analyse it again" "$run/err" ||
            fail "run $k: exit $code: $(cat "$run/err")"
        [ ! -e "$run/family.tmp" ] || fail "run $k: the temporary file was left behind"
        refused=$((refused + 1))
    fi
done
echo "newcomer saved during the run: $masked masked or not yet read, $refused refused"

# --- streams
mkfifo "$work/pipe"
code=0
timeout 10 "$cli" prune "$work/pipe" 2>"$run/err" || code=$?
((code == 1)) && grep -q "not a regular file" "$run/err" || fail "prune of a pipe: exit $code"
cat "$original" >"$work/pipe" &
timeout 30 "$cli" analyse "$work/pipe" >"$run/from-pipe" || fail "analyse of a pipe failed"
wait
"$cli" analyse - <"$original" >"$run/from-stdin" || fail "analyse - failed"
"$cli" analyse "$original" >"$run/from-file"
cmp -s "$run/from-file" "$run/from-pipe" && cmp -s "$run/from-file" "$run/from-stdin" ||
    fail "a stream is listed otherwise than the file"
"$cli" prune --names initials --output - "$original" >"$run/stdout.ged" || fail "--output - failed"
"$cli" prune --names initials --output "$run/file.ged" "$original"
cmp -s "$run/stdout.ged" "$run/file.ged" || fail "--output - differs from a file output"
echo "streams: a pipe refused by prune, read by analyse; --output - as a file"
echo "PASS"
