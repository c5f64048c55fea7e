#!/usr/bin/env bash
# check_man_pages.sh VERSION MAN-FOLDER PROGRAM...: each program answers --version with its
# name and VERSION, and its man page (MAN-FOLDER/NAME.1) formats without warnings from groff
# and mandoc -Tlint, carries a date, has the sections EXIT STATUS, ENVIRONMENT and FILES, and
# names exactly the long options its --help shows; zr47ctl's page also has every command and
# every long option of each command's own --help.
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
  lint=$(mandoc -Tlint "$page" 2>&1)
  [ -z "$lint" ] || fail "$page: $lint"
  grep -qE '^\.TH [A-Z0-9]+ 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}" ' "$page" || fail "$page has no date"
  for section in "EXIT STATUS" ENVIRONMENT FILES; do
    grep -q "^\.SH $section\$" "$page" || fail "$page lacks the section $section"
  done
  # The options the program takes: for zr47ctl, those of each command's own --help too.
  known=$help
  if [ "$name" = zr47ctl ]; then
    for command in $(sed -n 's/^  zr47ctl \([a-z][a-z]*\).*/\1/p' <<< "$help"); do
      grep -qE "^\.BI? \"?$command( |\"|$)" "$page" || fail "$page lacks the command $command"
      known+=$'\n'$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$command" --help 2>/dev/null)
    done
  fi
  # In roff a hyphen is written \-, so the page's options are read with that taken out.
  missing=$(comm -23 <(long_options <<< "$known") <(sed 's/\\-/-/g' "$page" | long_options))
  [ -z "$missing" ] || fail "$page lacks options of $name:" $missing
  extra=$(comm -13 <(long_options <<< "$known") <(sed 's/\\-/-/g' "$page" | long_options))
  [ -z "$extra" ] || fail "$page names options $name does not have:" $extra
done
exit $status
