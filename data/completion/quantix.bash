# bash completion for quantix: options; class names after --list; unit names, symbols and
# other names after --convert VALUE; file names after --export, --import and --upgrade-from.
# The names come from the program itself (quantix --list, quantix --list-names), so they
# include the user's own units.

_quantix_program() {
    local program=${COMP_WORDS[0]}
    [[ -x $program && $program == */* ]] || program=quantix
    printf '%s\n' "$program"
}

# COMPREPLY from the lines of a command's output that start with the word typed so far, each
# written so that the shell reads it back as one word ("degrees Celsius" -> degrees\ Celsius).
_quantix_lines() {
    local typed=$1 line
    shift
    # The word as typed may hold backslashes before blanks, or start with a quote.
    typed=${typed//\\ / }
    typed=${typed#[\"\']}
    COMPREPLY=()
    while IFS= read -r line; do
        [[ -n $line && $line == "$typed"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done < <("$@" 2>/dev/null)
}

_quantix() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local program
    program=$(_quantix_program)
    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--convert --list --list-names --export --import
                --upgrade-from --query= --search-service --window-query --help --version" -- "$cur"))
        fi
        return 0
    fi
    case ${COMP_WORDS[1]} in
        --list)
            ((COMP_CWORD == 2)) && _quantix_lines "$cur" "$program" --list
            ;;
        --convert)
            # --convert VALUE FROM TO: the two units.
            if ((COMP_CWORD == 3 || COMP_CWORD == 4)) && [[ ${COMP_WORDS[2]} != - ]]; then
                _quantix_lines "$cur" "$program" --list-names
            fi
            ;;
        --export | --import | --upgrade-from)
            ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -f -- "$cur"))
            ;;
    esac
    return 0
}

complete -o default -F _quantix quantix
