# Types each argument after FOLDER, then Tab, into an interactive zsh whose completions come from
# FUNCTIONS, in FOLDER; prints what the terminal showed after each. For completion.sh.
#
#   zsh -f zsh-complete.zsh FUNCTIONS FOLDER LINE...
zmodload zsh/zpty || exit 77
completion_folder=$1 folder=$2
shift 2
zpty shell 'zsh -f -i'
zpty -w shell "PS1='>'; fpath=(${(q)completion_folder} \$fpath); autoload -Uz compinit; compinit -u -D; cd ${(q)folder}"
sleep 1
while zpty -r -t shell ignored; do :; done
for typed in "$@"; do
    zpty -w -n shell $'\C-u'"$typed"$'\t'
    sleep 2
    print -r -- "=== $typed"
    while zpty -r -t shell shown; do print -rn -- "$shown"; done
    print
done
zpty -d shell
