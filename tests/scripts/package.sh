#!/usr/bin/env bash
# The Debian package made by cpack from the build folder of KINSHADE_CLI: what it holds, its
# fields and dependencies, lintian's verdict, and kinshade-cli run from the package unpacked into
# a scratch root.
#
#   package.sh KINSHADE_CLI
set -uo pipefail
cli=$(realpath "$1")
build=$(dirname "$cli")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps lintian file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (scripts/ensure-deps installs it)"
        exit 77
    fi
done
cache() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
if [ "$(cache KINSHADE_SANITIZE)" = ON ] || [ ! -x "$build/kinshade" ]; then
    echo "SKIP: the package is made from a build with the wizard and without sanitizers"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kinshade-package-XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

version=$(cache CMAKE_PROJECT_VERSION)
deb=$work/out/kinshade_${version}_$(dpkg --print-architecture).deb
if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || [ ! -f "$deb" ]; then
    cat "$work/cpack.log"
    echo "FAIL: cpack made no $(basename "$deb")"
    exit 1
fi

# What it holds.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/kinshade /usr/bin/kinshade-cli \
    /usr/share/applications/org.kinshade.Kinshade.desktop \
    /usr/share/metainfo/org.kinshade.Kinshade.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/kinshade.svg \
    /usr/share/icons/hicolor/256x256/apps/kinshade.png \
    /usr/share/man/man1/kinshade.1.gz /usr/share/man/man1/kinshade-cli.1.gz \
    /usr/share/bash-completion/completions/kinshade-cli \
    /usr/share/zsh/vendor-completions/_kinshade-cli \
    /usr/share/doc/kinshade/copyright /usr/share/doc/kinshade/changelog.gz; do
    grep -qxF "$path" "$work/contents" || fail "the package does not hold $path"
done
# Nothing of the build: no tests, benchmarks, headers or static libraries.
unexpected=$(grep -vE '/$|^/usr/(bin/kinshade(-cli)?|share/(applications|metainfo|icons|man|bash-completion|zsh|doc)/)' \
    "$work/contents")
[ -z "$unexpected" ] || fail "the package holds more than the programs:"$'\n'"$unexpected"

# Its fields, and the libraries it needs found by dpkg-shlibdeps.
field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = kinshade ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6core6 libre2 qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends names a development package: $depends"

# Lintian: no error; its other findings are shown.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian finds errors"
grep -v '^running with root privileges' "$work/lintian"

# Installed into a scratch root, the programs find every library on the system and run.
root=$work/root
dpkg-deb -x "$deb" "$root"
for program in kinshade kinshade-cli; do
    missing=$(ldd "$root/usr/bin/$program" | grep 'not found')
    [ -z "$missing" ] || fail "$program misses libraries:"$'\n'"$missing"
done
shown=$("$root/usr/bin/kinshade-cli" --version) || fail "kinshade-cli --version failed"
[[ $shown == *"$version"* ]] || fail "kinshade-cli --version says '$shown', not $version"
printf '0 HEAD\n0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 DATE 1990\n0 TRLR\n' >"$work/family.ged"
listing=$("$root/usr/bin/kinshade-cli" analyse "$work/family.ged" 2>/dev/null)
[[ $listing == L$'\t'I1$'\t'* ]] || fail "the installed kinshade-cli analyses wrongly: $listing"

# The copyright in Debian's machine-readable format; the changelog and metadata of this version.
copyright=$root/usr/share/doc/kinshade/copyright
[ -f "$copyright" ] || copyright=/dev/null
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3.0-or-later' "$copyright" || fail "the copyright file names no GPL-3.0-or-later"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point to GPL-3"
zcat "$root/usr/share/doc/kinshade/changelog.gz" 2>/dev/null | head -1 | grep -qF "kinshade ($version)" ||
    fail "the changelog's last entry is not of version $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.kinshade.Kinshade.metainfo.xml" ||
    fail "the metadata has no release $version"
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page") as installed has warnings: $warnings"
done

((failures == 0)) || exit 1
echo "package: $(basename "$deb") holds and runs as it should"
