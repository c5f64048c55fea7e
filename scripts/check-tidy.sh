#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on every source of the tree and fails on any
# warning. It reads the dev preset's compile_commands.json, where each source is compiled on
# its own (no batches, no precompiled headers), and builds that preset first: the tests'
# sources include files that the build generates. Skipped, and says so, where clang-tidy is
# not installed (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v run-clang-tidy > /dev/null; then
  echo "check-tidy: run-clang-tidy not found; skipped"
  exit 0
fi
jobs=${JOBS:-$(nproc)}
cmake --preset dev > /dev/null
cmake --build --preset dev -j "$jobs"
# GCC's own warning options mean nothing to clang; the sources of the build folder are
# generated (moc, resources).
run-clang-tidy -p build-dev -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  "^$PWD/(model|modules|gui|cli|print|tools|tests|bench)/"
