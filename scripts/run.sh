#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZR47_BENCHMARKS=OFF
cmake --build build-release --target zr47 zr47ctl zr47sim
exec ./build-release/zr47 "$@"
