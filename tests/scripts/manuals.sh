#!/usr/bin/env bash
# The manuals: man reads each without a warning, each names the version of kinshade-cli, and
# kinshade-cli(1) describes every command and every option that kinshade-cli's own help lists.
#
#   manuals.sh KINSHADE_CLI
set -uo pipefail
cli=$1
manuals=$(cd "$(dirname "$0")/../../docs/man" && pwd)
if ! command -v man >/dev/null; then
    echo "SKIP: man is not installed"
    exit 77
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

version=$("$cli" --version)
for page in "$manuals"/*.1; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page") has warnings:"$'\n'"$warnings"
    # The footer names the version the page describes.
    grep -q "^\.TH .* \"Kinshade $version\"" "$page" ||
        fail "$(basename "$page") is not marked as the manual of Kinshade $version"
done

# Each option must head an item of its own: the line after .TP, written \-\-name in roff.
page="$manuals/kinshade-cli.1"
headings=$(sed -n '/^\.TP/{n;p}' "$page" | sed 's/\\-/-/g')
mentions() {
    grep -qE -- "(^|[^a-z-])$1([^a-z-]|\$)" <<<"$headings"
}
for command in analyse prune date-key; do
    grep -qE -- "^\.[BIR]+ $command( |\$)" <<<"$headings" ||
        fail "kinshade-cli(1) does not describe the command $command"
    help=$("$cli" "$command" --help) || fail "kinshade-cli $command --help failed"
    for option in $(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
        mentions "$option" || fail "kinshade-cli(1) does not describe $command's option $option"
    done
done
mentions --version || fail "kinshade-cli(1) does not describe --version"

((failures == 0)) || exit 1
echo "manuals: no warnings, every option described"
