#!/usr/bin/env bash
# Checks that every include between the source folders points down the layers:
#   platform <- gedcom <- passes <- job <- cli <- web (the browser edition's session, which takes
# the command line's report), and the Qt side ui <- pages <- app on top of the core; that no Qt header is included below the Qt side; and that no two files of one folder include
# each other. Run by ctest (its argument, the
# kinshade-cli path, is not needed).
set -euo pipefail
cd "$(dirname "$0")/../../src"

rank() {
    case $1 in
        platform) echo 0 ;; gedcom) echo 1 ;; passes) echo 2 ;; job) echo 3 ;; cli) echo 4 ;;
        web) echo 5 ;; ui) echo 5 ;; pages) echo 6 ;; app) echo 7 ;; *) echo -1 ;;
    esac
}

failures=0
while IFS=: read -r file _ line; do
    from=${file%%/*}
    target=$(sed -n 's/^#include "\([^"]*\)".*/\1/p' <<<"$line")
    to=${target%%/*}
    [ "$target" = "$to" ] && continue # a file of the same folder, named without it
    from_rank=$(rank "$from") to_rank=$(rank "$to")
    if ((to_rank < 0)); then
        continue
    fi
    # cli, web and the Qt side are separate front ends: only web includes cli (for its report).
    if ((to_rank > from_rank)) || { [ "$from" != cli ] && [ "$from" != web ] && [ "$to" = cli ]; } ||
        { [ "$from" = cli ] && ((to_rank > 4)); } || { [ "$from" != web ] && [ "$to" = web ]; } ||
        { [ "$from" = web ] && ((to_rank == 5)) && [ "$to" != web ]; }; then
        echo "upward include: $file includes $target"
        failures=$((failures + 1))
    fi
done < <(grep -rn '^#include "' --include='*.h' --include='*.cpp' -- *)

qt=$(grep -rln '^#include <Q' platform gedcom passes job cli web || true)
if [ -n "$qt" ]; then
    echo "Qt header in the Qt-free core: $qt"
    failures=$((failures + 1))
fi

# Inside a folder the files form layers too: no two of them (a name's .h and .cpp taken together)
# include each other.
while read -r pair; do
    echo "files that include each other: $pair"
    failures=$((failures + 1))
done < <(grep -rn '^#include "' --include='*.h' --include='*.cpp' -- * |
    sed -n 's|^\([^/]*\)/\([^.:]*\)\.[a-z]*:[0-9]*:#include "\1/\([^."]*\)\.h".*|\1/\2 \1/\3|p' |
    awk '$1 != $2 { edge[$1 " " $2] = 1 }
         END { for (e in edge) { split(e, u, " ");
                   if ((u[2] " " u[1]) in edge && u[1] < u[2]) print u[1] " and " u[2] } }' |
    sort)

if ((failures > 0)); then
    echo "$failures include(s) against the layers"
    exit 1
fi
echo "every include points down the layers"
