#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ and runs the tests: ./scripts/sanitize.sh [ctest arguments]
# Not part of ./test.sh, for its time (a build of its own and tests several
# times slower). The tests skip the bounds of memory and time that the
# sanitizers' cost breaks. Leaks are not looked for: the program leaves what it
# holds to the system when it quits. ZV_SANITIZE_JOBS=N builds and runs with N jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=${ZV_SANITIZE_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-sanitize
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZV_WARNINGS_AS_ERRORS=OFF \
  -DZV_JEMALLOC=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 3600 "$@"
echo "sanitize: no report"
