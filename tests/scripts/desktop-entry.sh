#!/usr/bin/env bash
# The menu entry and the AppStream metadata: both valid, with one id between them, and the menu
# entry opens GEDCOM files under the type the system's MIME database gives *.ged files.
#
#   desktop-entry.sh KINSHADE_CLI   (the path is not needed)
set -uo pipefail
resources=$(cd "$(dirname "$0")/../../resources" && pwd)
id=org.kinshade.Kinshade
desktop=$resources/$id.desktop
metainfo=$resources/$id.metainfo.xml

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
entry() {
    sed -n "s/^$1=//p" "$desktop"
}

[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$metainfo" ] || fail "no metadata $metainfo"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"

# The file manager passes the file as one argument, which the wizard chooses as Browse would.
[ "$(entry Exec)" = "kinshade %f" ] || fail "Exec is '$(entry Exec)', not 'kinshade %f'"
mime=$(entry MimeType)
[ "$mime" = "application/x-gedcom;" ] || fail "MimeType is '$mime'"
grep -q "<mediatype>application/x-gedcom</mediatype>" "$metainfo" ||
    fail "the metadata does not name application/x-gedcom"

# Debian's shared-mime-info declares the type (globs match in any letter case): the package
# relies on it instead of declaring its own.
if [ -f /usr/share/mime/globs2 ]; then
    grep -q '^[0-9]*:application/x-gedcom:\*\.ged$' /usr/share/mime/globs2 ||
        fail "the system's MIME database gives *.ged no application/x-gedcom"
else
    echo "no MIME database here: the type of *.ged is not checked"
fi

if command -v desktop-file-validate >/dev/null; then
    # Hints are advice, not faults.
    report=$(desktop-file-validate "$desktop" | grep -v ': hint: ')
    [ -z "$report" ] || fail "desktop-file-validate:"$'\n'"$report"
else
    echo "desktop-file-validate is missing: the menu entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate refuses the metadata"
else
    echo "appstreamcli is missing: the metadata is not validated"
fi

((failures == 0)) || exit 1
echo "menu entry and metadata: valid"
