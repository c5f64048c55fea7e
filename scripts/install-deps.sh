#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, skipping those
# already present. Works as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config mold
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-translations-l10n qt6-l10n-tools
  libgl-dev
  libyaml-cpp-dev libsystemd-dev python3-yaml python3-jsonschema yamllint
  fonts-noto-cjk clang-format clang-tidy poppler-utils
  desktop-file-utils appstream dpkg-dev file groff-base lintian mandoc bash-completion zsh
  shared-mime-info xdg-utils libfile-mimeinfo-perl
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi xdotool
)
[ "${1:-}" = "--with-display" ] && packages+=(openbox imagemagick)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_=""
[ "$(id -u)" = 0 ] || sudo_=sudo
echo "Installing: ${missing[*]}"
$sudo_ env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo_ env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
