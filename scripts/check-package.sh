#!/usr/bin/env bash
# Builds the Debian package, installs it (as root or through sudo) and checks what it put on
# the system: the programs answer, zr47ctl makes a data file that the build's zr47ctl reads,
# and the desktop entry, icon, metainfo, man pages and the cable's udev rule are there and
# valid. Without root or sudo it says so, skips the install and checks the package's files
# unpacked instead.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" = 0 ] || sudo -n true 2> /dev/null; then
  scripts/package.sh --install
  root=""
else
  echo "check-package: not root and no sudo; the package is not installed, its unpacked files are checked"
  scripts/package.sh
  root=$(mktemp -d)
  dpkg-deb -x build-release/package/*.deb "$root"
fi
deb=$(ls build-release/package/*.deb)
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() { # check DESCRIPTION COMMAND...: runs the command, counts and reports the outcome
  local what=$1
  shift
  if "$@" > "$work/out" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
    sed 's/^/  /' "$work/out"
  fi
}

prints() { # prints EXPECTED COMMAND...: the command's standard output is exactly EXPECTED
  local expected=$1
  shift
  [ "$("$@")" = "$expected" ]
}

image_dumped() { # the build's zr47ctl dumps the file as 256 rows of 16 bytes: 4096 bytes
  build-release/zr47ctl dump "$1" > "$work/dump"
  [ "$(wc -l < "$work/dump")" = 256 ] && [ "$(grep -cE '^[0-9A-F]{3}: ([0-9A-F]{2} ){15}[0-9A-F]{2}$' "$work/dump")" = 256 ]
}

pdf_printed() { # the installed zr47ctl prints through the installed zr47ctl-print
  "$root/usr/bin/zr47ctl" print "$1" -o "$work/x.pdf" && [ "$(head -c 5 "$work/x.pdf")" = "%PDF-" ]
}

text_exported() { # the installed zr47ctl writes a YAML text through the installed module
  "$root/usr/bin/zr47ctl" export "$1" -o "$work/x.yaml" --format yaml && grep -q '^format: 1$' "$work/x.yaml"
}

entry_names_installed_files() { # Exec's program and the icon are installed
  local entry=$1 program icon
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/usr/bin/$program" ] \
    && [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
    && [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] \
    && [ -f "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ]
}

man_page_clean() { zcat "$1" | groff -man -ww -z; }

# lintian with its pedantic and informational tags too: none but those the package overrides
# with its reason (dist/debian/lintian-overrides). It says so when run as root.
lintian_clean() {
  lintian --pedantic -I --fail-on error,warning,info,pedantic "$1" 2>&1 \
    | { grep -v 'running with root privileges' || true; }
}

# Stripped as dh_strip strips: no installed program keeps the compiler's .comment section.
no_comment_sections() {
  local file found=0
  while IFS= read -r file; do
    if [ "$(head -c 4 "$file")" = $'\x7fELF' ] && readelf -S -W "$file" | grep -q ' \.comment '; then
      echo "$file has a .comment section"
      found=1
    fi
  done < <(find "$1" -type f)
  [ "$found" = 0 ]
}

# The package's programs were compiled with the distribution's flags, which no flag of the
# build system (CMake's -O3 of Release) overrides. package.sh takes them with this setting.
built_with_distribution_flags() {
  local flags
  flags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) \
$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
  /usr/bin/python3 tests/dist/check_build_flags.py build-release/compile_commands.json "$flags"
}

# The metainfo, the desktop entry and the icon together, as software centres read them from
# the unpacked package: the component's id and launchable name the installed desktop file.
tree_valid() { appstreamcli validate-tree --pedantic --no-net "$1"; }

entry=$root/usr/share/applications/org.zr47.programmer.desktop
[ -z "$root" ] && check "package installed" dpkg-query -W zr47
check "zr47ctl --version" prints "zr47ctl $version" "$root/usr/bin/zr47ctl" --version
check "zr47sim --version" prints "zr47sim $version" "$root/usr/bin/zr47sim" --version
check "zr47 --version without a display" \
  prints "zr47 $version" env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/zr47" --version
check "zr47ctl new" "$root/usr/bin/zr47ctl" new -o "$work/x.dat"
check "the new data file holds a 4096-byte image" image_dumped "$work/x.dat"
[ -z "$root" ] && check "zr47ctl print writes a PDF" pdf_printed "$work/x.dat"
[ -z "$root" ] && check "zr47ctl export writes a YAML text" text_exported "$work/x.dat"
check "desktop entry valid" desktop-file-validate "$entry"
check "desktop entry names the installed program and icon" entry_names_installed_files "$entry"
check "metainfo valid" appstreamcli validate --pedantic --no-net \
  "$root/usr/share/metainfo/org.zr47.programmer.metainfo.xml"
for program in zr47 zr47ctl zr47sim; do
  check "man page of $program" man_page_clean "$root/usr/share/man/man1/$program.1.gz"
done
check "lintian, pedantic and informational tags too, finds nothing" lintian_clean "$deb"
dpkg-deb -x "$deb" "$work/tree"
check "AppStream validate-tree of the package" tree_valid "$work/tree"
check "no installed program has a .comment section" no_comment_sections "$work/tree"
check "compiled with the distribution's build flags" built_with_distribution_flags
check "changelog and copyright installed" \
  test -f "$root/usr/share/doc/zr47/changelog.gz" -a -f "$root/usr/share/doc/zr47/copyright"
check "the radio text's schema installed where exported texts name it, as zr47ctl prints it" \
  prints "$("$root/usr/bin/zr47ctl" schema)" cat "$root/usr/share/zr47/radio-text.schema.json"
check "udev rule of the cable installed where udev reads package rules, and valid" \
  /usr/bin/python3 tests/dist/check_udev_rule.py "$root/usr/lib/udev/rules.d/70-zr47-cable.rules"
[ -n "$root" ] && rm -rf "$root"
echo "check-package: $passed passed, $failed failed"
[ "$failed" = 0 ]
