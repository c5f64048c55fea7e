#!/usr/bin/env bash
# Builds the programs and the Debian package (build-release/package/*.deb) with CPack.
# With --install it also installs the package (as root or through sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Built with the distribution's flags alone, as Debian builds its packages with CMake: the
# build type None adds no flags of its own (Release would append -O3 after the -O2 below), and
# dpkg-buildflags gives the optimisation, the debugging information that stripping removes and
# the hardening (stack protector, fortified functions, read-only relocations, immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DZR47_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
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
