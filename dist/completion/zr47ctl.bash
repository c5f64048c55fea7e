# bash completion of zr47ctl: commands, options and their values, and the KEY=VALUE keys of set,
# batch and edit with the values each key takes. Everything is asked from the zr47ctl being
# completed (its --help, each command's --help, settings --choices), so it never falls behind.

# The long and short options a command's --help lists.
_zr47ctl_options()
{
    "$1" "$2" --help 2>/dev/null | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u
}

# The keys of KEY=VALUE arguments: the settings keys for set, the channel fields batch and edit
# list in their help.
_zr47ctl_keys()
{
    case $2 in
    set) "$1" settings --choices --lang en 2>/dev/null | cut -f1 ;;
    batch) "$1" batch --help 2>/dev/null | sed -n 's/.*KEY=VALUE (\([^)]*\)).*/\1/p' | tr -d ',' ;;
    edit)
        "$1" edit --help 2>/dev/null | tr '\n' ' ' \
            | sed -n 's/.*keeps the rest of each: \(.*\)\. Each value.*/\1/p' \
            | sed 's/([^)]*)//g' | tr -d ','
        ;;
    esac
}

# The values a settings key takes, when it takes a list of them (on/off words included).
_zr47ctl_values()
{
    local line
    line=$("$1" settings --choices --lang en 2>/dev/null | awk -F '\t' -v key="$2" '$1 == key { print $2 }')
    case $line in
    "" | "at most "* | "a "* | "an "*) return ;;
    esac
    printf '%s\n' "${line//, /$'\n'}"
}

_zr47ctl()
{
    local cur prev words cword
    _init_completion -n =: || return
    local program=${words[0]} command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        -q | -v | --quiet | --verbose) ;;
        *) command=${words[i]} && break ;;
        esac
    done

    if [[ -z $command ]]; then
        local commands
        commands=$("$program" --help 2>/dev/null | sed -n 's/^  zr47ctl \([a-z][a-z]*\).*/\1/p' | sort -u)
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '-q -v --quiet --verbose -h --help --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi
    if [[ $command == help ]]; then
        ((cword == i + 1)) && COMPREPLY=($(compgen -W "$("$program" --help 2>/dev/null \
            | sed -n 's/^  zr47ctl \([a-z][a-z]*\).*/\1/p' | sort -u)" -- "$cur"))
        return
    fi

    case $prev in
    --lang)
        COMPREPLY=($(compgen -W "$("$program" --help 2>/dev/null \
            | sed -n 's/^Languages of --lang CODE: //p' | grep -oE '(^|, )[a-zA-Z_]+' | tr -d ', ')" \
            -- "$cur"))
        return
        ;;
    --format)
        COMPREPLY=($(compgen -W 'csv yaml' -- "$cur"))
        return
        ;;
    --by)
        COMPREPLY=($(compgen -W 'rx tx name tone' -- "$cur"))
        return
        ;;
    --names)
        COMPREPLY=($(compgen -W 'shorten cut' -- "$cur"))
        return
        ;;
    --model)
        COMPREPLY=($(compgen -W '0 1 2 3 4 5 6 7 8 9 10 11 12' -- "$cur"))
        return
        ;;
    --port)
        COMPREPLY=($(compgen -W "$(printf '%s\n' {1..20} /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM* 2>/dev/null | grep -v '\*')" -- "$cur"))
        return
        ;;
    --channels | --from)
        return
        ;;
    -o | --output | --onto)
        _filedir
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_zr47ctl_options "$program" "$command")" -- "$cur"))
        return
    fi
    case $command in
    set | batch | edit)
        # The data file comes first, then the KEY=VALUE arguments.
        if ((cword == i + 1)); then
            _filedir
            return
        fi
        if [[ $cur == *=* ]]; then
            local key=${cur%%=*} value=${cur#*=} IFS=$'\n'
            [[ $command == set ]] || return
            COMPREPLY=($(compgen -W "$(_zr47ctl_values "$program" "$key")" -- "$value"))
            # Entries with spaces ("Carrier Operation") are offered quoted.
            local index
            for index in "${!COMPREPLY[@]}"; do
                COMPREPLY[index]=$(printf '%q' "${COMPREPLY[index]}")
            done
            return
        fi
        local keys
        keys=$(_zr47ctl_keys "$program" "$command")
        COMPREPLY=($(compgen -W "$keys" -S '=' -- "$cur"))
        compopt -o nospace 2>/dev/null
        return
        ;;
    esac
    _filedir
}
complete -F _zr47ctl zr47ctl
