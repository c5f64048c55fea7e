#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: in a Debug build (warnings
# fatal), with AddressSanitizer and UndefinedBehaviorSanitizer (which also runs the
# decompressor fuzz test), and through the Debian package: built, installed and its programs
# and desktop files checked, and clang-tidy on every source. The lines of work run side by
# side, as none needs another; the package and tidy lines, which have the most time to spare,
# at a lower priority. Each line writes to its own log (build-logs/); a
# failing one is printed in full at the end and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"

# Line tables are all the debug information a test run reads (the sanitizers' stack traces name
# file and line by them); the full information would cost a fifth of the compile time.
debug_info=-DCMAKE_CXX_FLAGS_DEBUG=-g1
# The test lines link the project's libraries as shared ones: each test program then holds only
# its own code, which keeps the lines' folders to a few gigabytes in all instead of twelve.
shared=-DZR47_SHARED_LIBRARIES=ON

debug() {
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug "$debug_info" "$shared"
  cmake --build build-test -j "$jobs"
  ctest --test-dir build-test --output-on-failure -j "$jobs"
}
package() { nice -n 5 scripts/check-package.sh; }
# clang-tidy on every source, through the dev preset's own build.
tidy() { nice -n 5 scripts/check-tidy.sh; }
sanitizer() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug "$debug_info" "$shared" \
    -DZR47_SANITIZE=ON -DZR47_BENCHMARKS=OFF
  cmake --build build-sanitize -j "$jobs"
  # Qt's font and platform caches live until exit; leak reports there are not ours.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
}

# A full disk fails a build with an assembler's or linker's complaint; the free space in the
# log names the cause at once.
echo "test: $(df -Ph . | awk 'NR == 2 { print $4 }') free on the build disk"
started=$SECONDS
failed=()
# run NAME: runs the function NAME with its output in build-logs/NAME.log and reports.
run() {
  if "$1" > "$logs/$1.log" 2>&1; then
    echo "test: $1 passed ($((SECONDS - started)) s)"
  else
    echo "test: $1 FAILED ($((SECONDS - started)) s)"
    return 1
  fi
}

pids=()
names=()
for line in debug package sanitizer tidy; do
  run "$line" &
  pids+=($!)
  names+=("$line")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${names[$i]}")
done
for line in "${failed[@]}"; do
  echo "===== $logs/$line.log ====="
  cat "$logs/$line.log"
done
# The closing lines of each line's test runs, so the output says what ran.
grep -h -E "tests passed|^check-package: " "$logs"/*.log || true
[ ${#failed[@]} = 0 ] && echo "test: everything passed in $((SECONDS - started)) s"
[ ${#failed[@]} = 0 ]
