# What zsh's completion system offers for a command line, as a user pressing Tab gets it:
#
#   zsh -f zshcomplete.zsh COMPLETIONS_FOLDER OUTPUT_FILE 'quantix --list Temp'
#
# An interactive zsh on a pseudo-terminal (zsh/zpty) loads the completions of the folder with
# compinit, the line is typed and Tab pressed. Every match the completion adds is written to
# the output file, one a line, as compadd takes it (before any quoting for the command line),
# followed by a line "--done--" once the completion has ended. Exit status 3: no zsh/zpty.

zmodload zsh/zpty 2>/dev/null || exit 3
local folder=$1 out=$2 line=$3
: >| $out
zpty shell zsh -f -i
zpty -w shell "PS1='' RPS1=''"
zpty -w shell "fpath=(${(q)folder} \$fpath); autoload -Uz compinit && compinit -u -D"
# compadd records the matches it adds; a call that only asks which would match (-O, -A, -D:
# the completion system's own look-ahead) passes as it is.
zpty -w shell "compadd() {
    if (( \${@[(I)-[OAD]]} )); then builtin compadd \"\$@\"; return; fi
    local -a matched
    builtin compadd -O matched \"\$@\"
    (( \$#matched )) && print -rl -- \$matched >> ${(q)out}
    builtin compadd \"\$@\"
}"
zpty -w shell "comppostfuncs=(_zshcomplete_done); _zshcomplete_done() { print -r -- --done-- >> ${(q)out} }"
zpty -w shell "bindkey '^I' complete-word"
zpty -w -n shell "$line"$'\t'
local junk
repeat 1200; do
    grep -qx -- --done-- $out && break
    zpty -r -t shell junk 2>/dev/null # keep the terminal's buffer from filling
    sleep 0.05
done
zpty -d shell
grep -qx -- --done-- $out
