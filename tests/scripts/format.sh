#!/usr/bin/env bash
# Every C++ source is as clang-format (with the repository's .clang-format) writes it.
#   tests/scripts/format.sh [KINSHADE_CLI]   (the argument is not needed)
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! command -v clang-format >/dev/null; then
    echo "SKIP: clang-format is missing"
    exit 77
fi
mapfile -t sources < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -not -path '*/node_modules/*' | sort)
clang-format --dry-run -Werror "${sources[@]}"
echo "${#sources[@]} sources formatted as clang-format writes them"
