#!/usr/bin/env bash
# The shell completions of kinshade-cli: bash's completes the commands, each command's options,
# the words of --names and GEDCOM files in any letter case (driven through COMP_WORDS as bash
# does); zsh's is typed into an interactive zsh.
#
# Every option that kinshade-cli's own help lists must be offered.
#
#   completion.sh KINSHADE_CLI
set -uo pipefail
cli=$(realpath "$1")
scripts=$(cd "$(dirname "$0")" && pwd)
completions=$(cd "$scripts/../../resources/completion" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/kinshade-completion-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir trees
touch family.ged OLD.GED Mixed.Ged notes.txt trees/inner.ged

# shellcheck source=/dev/null
source "$completions/kinshade-cli"
spec=$(complete -p kinshade-cli) || {
    echo "FAIL: sourcing the completion registers nothing for kinshade-cli"
    exit 1
}
[[ $spec == *"-F _kinshade_cli"* ]] || {
    echo "FAIL: unexpected registration: $spec"
    exit 1
}

failures=0
# Completes the words as typed, the last one being completed; prints the candidates sorted.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _kinshade_cli kinshade-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" \
        2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
}

expect() {
    local wanted=$1
    shift
    local got
    got=$(complete_line "$@")
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: completing '$*' gave '$got', expected '$wanted'"
        failures=$((failures + 1))
    fi
}

expect 'analyse' kinshade-cli an
expect 'analyse date-key prune' kinshade-cli ''
expect '--names' kinshade-cli prune --na
expect '--quiet' kinshade-cli prune --qu
expect '-q' kinshade-cli prune -q
expect '--summary' kinshade-cli analyse --su
expect '' kinshade-cli analyse --qu
expect '--not-living' kinshade-cli prune --no
expect '--version' kinshade-cli --v
expect 'initials' kinshade-cli prune --names i
expect 'asis initials living' kinshade-cli analyse --names ''
expect 'living' kinshade-cli prune --names = l
expect 'asis initials living' kinshade-cli prune --names =
expect 'Mixed.Ged OLD.GED family.ged trees' kinshade-cli prune ''
expect 'Mixed.Ged OLD.GED family.ged trees' kinshade-cli analyse --cautious ''
expect 'trees/inner.ged' kinshade-cli prune trees/
expect 'family.ged' kinshade-cli prune --output f
expect '' kinshade-cli date-key 12

zsh_script=$(<"$completions/_kinshade-cli")
for command in analyse prune date-key; do
    offered=" $(complete_line kinshade-cli "$command" -) "
    help=$("$cli" "$command" --help) || {
        echo "FAIL: kinshade-cli $command --help failed"
        failures=$((failures + 1))
    }
    for option in $(grep -oE -- '^ +(-[a-z],)?--?[a-z][a-z-]*' <<<"$help" | tr ',' ' '); do
        if [[ $offered != *" $option "* ]]; then
            echo "FAIL: bash does not complete $command's option $option"
            failures=$((failures + 1))
        fi
        if [[ $zsh_script != *"$option"* ]]; then
            echo "FAIL: zsh does not complete $command's option $option"
            failures=$((failures + 1))
        fi
    done
done

if command -v zsh >/dev/null; then
    zsh -n "$completions/_kinshade-cli" || {
        echo "FAIL: the zsh completion does not parse"
        failures=$((failures + 1))
    }
    # Typed into a real interactive zsh; the terminal's escape sequences taken out.
    shown=$(timeout 60 zsh -f "$scripts/zsh-complete.zsh" "$completions" "$work" \
        'kinshade-cli prune --na' 'kinshade-cli analyse ' | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g')
    names=$(sed -n '/^=== kinshade-cli prune/,/^===/p' <<<"$shown")
    files=$(sed -n '/^=== kinshade-cli analyse/,$p' <<<"$shown")
    if [[ $names != *"--names="* ]]; then
        echo "FAIL: zsh does not complete 'prune --na' to --names=: $names"
        failures=$((failures + 1))
    fi
    if [[ $files != *OLD.GED* || $files != *family.ged* || $files != *trees/* ||
        $files == *notes.txt* ]]; then
        echo "FAIL: zsh offers other than GEDCOM files and folders: $files"
        failures=$((failures + 1))
    fi
else
    echo "zsh is not installed: its completion's syntax is not checked"
fi

((failures == 0)) || exit 1
echo "completions: all cases pass"
