#!/usr/bin/env bash
# check_man_pages.sh VERSION MAN-FOLDER PROGRAM...: each program answers --version with its
# name and VERSION, and its man page (MAN-FOLDER/NAME.1) formats without warnings and names
# exactly the long options its --help shows; zr47ctl's page also has every command.
set -uo pipefail
version=$1
man_folder=$2
shift 2
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

long_options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

for program in "$@"; do
  name=$(basename "$program")
  page=$man_folder/$name.1
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "$name --version exits with $?"
  [ "$answer" = "$name $version" ] || fail "$name --version printed '$answer'"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "$name --help exits with $?"
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  # In roff a hyphen is written \-, so the page's options are read with that taken out.
  missing=$(comm -23 <(long_options <<< "$help") <(sed 's/\\-/-/g' "$page" | long_options))
  [ -z "$missing" ] || fail "$page lacks options of $name --help:" $missing
  extra=$(comm -13 <(long_options <<< "$help") <(sed 's/\\-/-/g' "$page" | long_options))
  [ -z "$extra" ] || fail "$page names options $name --help does not have:" $extra
  if [ "$name" = zr47ctl ]; then
    for command in $(sed -n 's/^  zr47ctl \([a-z][a-z]*\).*/\1/p' <<< "$help"); do
      grep -qE "^\.BI? \"?$command( |\"|$)" "$page" || fail "$page lacks the command $command"
    done
  fi
done
exit $status
