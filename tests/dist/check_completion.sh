#!/usr/bin/env bash
# check_completion.sh COMPLETION-FOLDER: zr47ctl's bash and zsh completion, each loaded into
# its shell the way the shell loads it, answering the lines below with what zr47ctl on PATH
# takes. bash runs the completion function as readline would call it; zsh runs its function
# with compadd, _files and compset standing in for the completion system, which needs a
# terminal.
set -uo pipefail
folder=$1
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# Each case: the line typed so far, then words the completion must offer (one of them "FILES"
# for file names), separated by "|".
cases=(
  "zr47ctl |export|settings|write"
  "zr47ctl ex|export"
  "zr47ctl help se|set|settings"
  "zr47ctl export f.dat --f|--format"
  "zr47ctl export f.dat --o|--output"
  "zr47ctl export f.dat --format |csv|yaml"
  "zr47ctl channels f.dat --lang |en|zh|de|es|ru"
  "zr47ctl import f.dat in.csv --names |shorten|cut"
  "zr47ctl sort f.dat --by |rx|tx|name|tone"
  "zr47ctl set |FILES"
  "zr47ctl set f.dat to|tot="
  "zr47ctl set f.dat tot=|Off|1m|7m"
  "zr47ctl set f.dat vox-inhibit=|on|off"
  "zr47ctl set f.dat scan-mode=|Carrier Operation|Time Operation"
  "zr47ctl batch f.dat --channels 1-3 rx-|rx-step=|rx-order="
  "zr47ctl edit f.dat --channels 1 name|name=|name-prefix=|name-sequence="
)

bash_offers() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source "$1/zr47ctl.bash"
    line=$2
    COMP_LINE=$line COMP_POINT=${#line}
    # bash splits the line at spaces and after "=", a word break of its own.
    split=${line//=/ = }
    read -ra COMP_WORDS <<< "$split"
    [[ $split == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _filedir() { COMPREPLY+=(FILES); }
    _zr47ctl zr47ctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    for word in "${COMPREPLY[@]}"; do printf "%s\n" "$(eval "printf %s $word")"; done
  ' bash "$folder" "$1"
}

zsh_offers() {
  zsh -f -c '
    compadd() {
      local suffix="" name
      local -a offered
      while (( $# )); do
        case $1 in
          -S) suffix=$2; shift 2 ;;
          -a) name=$2; offered+=(${(P)name}); shift 2 ;;
          --) shift ;;
          *) offered+=($1); shift ;;
        esac
      done
      local word
      for word in $offered; do [[ $word == ${PREFIX}* ]] && print -r -- "$word$suffix"; done
    }
    _files() { print FILES; }
    compset() { PREFIX=${PREFIX#*=}; }
    source "$1/_zr47ctl" < /dev/null > /dev/null
    words=(${(z)2})
    [[ $2 == *" " ]] && words+=("")
    CURRENT=${#words}
    PREFIX=${words[CURRENT]}
    _zr47ctl
  ' zsh "$folder" "$1"
}

registered=$(bash --norc --noprofile -c \
  'source /usr/share/bash-completion/bash_completion; source "$1/zr47ctl.bash"; complete -p zr47ctl' \
  bash "$folder")
[ "$registered" = "complete -F _zr47ctl zr47ctl" ] || fail "bash registers: $registered"

for entry in "${cases[@]}"; do
  IFS='|' read -ra parts <<< "$entry"
  line=${parts[0]}
  for shell in bash zsh; do
    offered=$("${shell}_offers" "$line" 2>&1)
    for word in "${parts[@]:1}"; do
      grep -qxF -- "$word" <<< "$offered" || fail "$shell: '$line' does not offer '$word':" $offered
    done
  done
done
# A key that takes free text gets no values, and an option's help does not leak into values.
for shell in bash zsh; do
  offered=$("${shell}_offers" "zr47ctl set f.dat message=")
  [ -z "$offered" ] || fail "$shell: message= offers $offered"
done
exit $status
