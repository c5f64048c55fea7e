#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a Debug build
# (warnings fatal) and once with AddressSanitizer and UndefinedBehaviorSanitizer, which also
# runs the decompressor fuzz test. Between the two it builds the Debian package, installs it
# and checks the installed programs and desktop files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

scripts/check-package.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZR47_SANITIZE=ON -DZR47_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
# Qt's font and platform caches live until exit; leak reports there are not ours.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
