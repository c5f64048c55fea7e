#!/usr/bin/env bash
# Builds the Release programs and the Debian package (build-release/package/*.deb) with CPack.
# With --install it also installs the package (as root or through sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's hardening flags (stack protector, fortified functions, read-only relocations,
# immediate binding, position-independent executables), as dpkg-buildflags gives them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZR47_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-release
rm -f build-release/package/*.deb
cpack --config build-release/CPackConfig.cmake -B build-release/package
deb=$(ls build-release/package/*.deb)
echo "Package: $deb"

if [ "${1:-}" = "--install" ]; then
  sudo_=""
  [ "$(id -u)" = 0 ] || sudo_=sudo
  $sudo_ env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall "./$deb"
fi
