#!/usr/bin/env bash
# Builds the game and its tests with sanitizers and runs the tests:
#   ./scripts/sanitize.sh [ctest arguments]
#     AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/, every test;
#   ./scripts/sanitize.sh thread [ctest arguments]
#     ThreadSanitizer, in build-tsan/, the tests of the work done on several
#     threads: the save and the load, the season change, the start-up and the audio.
# Not part of ./test.sh, for its time (a build of its own and tests several
# times slower). The tests skip the bounds of memory and time that the
# sanitizers' cost breaks. Leaks are not looked for: the program leaves what it
# holds to the system when it quits. The builds keep the project's assert()s
# (optimised, with debug information, without NDEBUG): they are the builds
# meant to catch a broken invariant. ZV_SANITIZE_JOBS=N builds and runs with N jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=${ZV_SANITIZE_JOBS:-$(nproc 2>/dev/null || echo 2)}
kind=address
if [ "${1:-}" = thread ]; then
    kind=thread
    shift
fi
if [ "$kind" = thread ]; then
    dir=build-tsan
    flags="-fsanitize=thread -fno-omit-frame-pointer"
    link="-fsanitize=thread"
    selected=()  # set once the test programs are built
else
    dir=build-sanitize
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    link="-fsanitize=address,undefined"
    selected=()
fi
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
  -DZV_WARNINGS_AS_ERRORS=OFF \
  -DZV_JEMALLOC=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$link" >/dev/null
cmake --build "$dir" --parallel "$jobs"
if [ "$kind" = thread ]; then
    # The tests of the work done on several threads: the save, its container
    # and the load, the season change, the program's start and its clean
    # slate, the progress screen and the heap's threads, and every test of
    # the audio (its mixer runs on a thread of its own).
    audio=$("$dir/test_audio" --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_/]*\)\..*/\1/p' | paste -sd'|')
    selected=(-R "^(Save[A-Za-z]*|Load[A-Za-z]*|SeasonChange[A-Za-z]*|StartUp|CleanSlate[A-Za-z]*|SlotScreen|Progress|HeapMemory|$audio)([.[]|$)")
fi
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 3600 "${selected[@]}" "$@"
echo "sanitize ($kind): no report"
