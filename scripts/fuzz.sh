#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ and runs them, all at once, for a bounded
# time; a crash, a sanitizer report, a leak or a hang fails the run.
#
#   ./scripts/fuzz.sh          each target for its own time below (what ./test.sh
#                              runs: 60 s at most, the targets running side by side)
#   ./scripts/fuzz.sh 600      each target for ten minutes (a run by hand)
#
# With clang and its libFuzzer runtime (Debian's clang and libclang-rt-14-dev)
# the targets are coverage-guided libFuzzer binaries in build-fuzz/; their
# corpus grows in build-fuzz/corpus/<target>/ from run to run, and a failing
# input is kept in build-fuzz/artifacts/. Without them (or with
# ZV_FUZZ_ENGINE=mutate) the same targets are linked with fuzz/mutate_main.cpp
# in build-fuzz-mutate/ and fed a fixed, seeded series of mutated seeds.
# Either way every file of tests/platform/data/hostile is run first as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
given=${1:-}

# Each target, its seconds and its seeds (globs from the top of the tree).
TARGETS=(
  "image_fuzz 25 tests/platform/data/seeds/*.png tests/platform/data/seeds/*.jpg tests/platform/data/seeds/*.bmp tests/platform/data/seeds/*.tga tests/platform/data/seeds/*.gif"
  "wave_fuzz 25 tests/platform/data/seeds/*.wav tests/platform/data/seeds/*.flac tests/platform/data/*.ogg tests/platform/data/*.mp3"
  "music_fuzz 25 tests/platform/data/seeds/*.wav tests/platform/data/seeds/*.flac tests/platform/data/*.ogg tests/platform/data/*.mp3"
  "font_fuzz 25 tests/platform/data/seeds/*.ttf"
  "fuzz_container 60 tests/career/data/seeds/container/*"
  "fuzz_reader 60 tests/career/data/seeds/reader/*"
  "fuzz_load 60 tests/career/data/seeds/load/*"
  "edit_files_fuzz 30 tests/editor/data/seeds/clubs.txt tests/editor/data/seeds/clubs_small_ground.txt tests/editor/data/seeds/players.txt tests/editor/data/seeds/staff.txt tests/editor/data/seeds/clubs_hostile.txt tests/editor/data/seeds/players_hostile.txt tests/editor/data/seeds/staff_hostile.txt"
  "comp_edits_fuzz 30 tests/editor/data/seeds/competitions.txt tests/editor/data/seeds/competitions_hostile.txt"
  "media_lists_fuzz 20 tests/app/data/seeds/media/*.txt"
  "managers_fuzz 20 tests/app/data/seeds/managers/*.txt"
)
REGRESSIONS=(tests/platform/data/hostile/*)

engine=${ZV_FUZZ_ENGINE:-}
if [ -z "$engine" ]; then
  engine=mutate
  if command -v clang++ >/dev/null 2>&1; then
    probe=$(mktemp -d)
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/p.cpp"
    if clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then engine=libfuzzer; fi
    rm -rf "$probe"
  fi
fi

if [ "$engine" = libfuzzer ]; then
  dir=build-fuzz
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
else
  dir=build-fuzz-mutate
  compilers=()
fi
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
cmake -S fuzz -B "$dir" "${generator[@]}" "${compilers[@]}" -DZV_FUZZ_ENGINE="$engine" >/dev/null
if ! cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)" > "$dir/build.log" 2>&1; then
  echo "fuzz: the targets did not build; the end of $dir/build.log:" >&2
  grep -E 'error|FAILED' "$dir/build.log" | head -n 20 >&2 || true
  tail -n 20 "$dir/build.log" >&2
  exit 1
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$dir/logs" "$dir/artifacts"
pids=()
names=()
for entry in "${TARGETS[@]}"; do
  read -r name seconds globs <<< "$entry"
  seconds=${given:-$seconds}
  seeds=()
  for g in $globs; do for f in $g; do [ -f "$f" ] && seeds+=("$f"); done; done
  log="$dir/logs/$name.log"
  if [ "$engine" = libfuzzer ]; then
    mkdir -p "$dir/corpus/$name" "$dir/seeds/$name"
    cp "${seeds[@]}" "$dir/seeds/$name/"
    (
      "$dir/$name" "${REGRESSIONS[@]}" &&
      "$dir/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" \
        "$dir/corpus/$name" "$dir/seeds/$name"
    ) > "$log" 2>&1 &
  else
    "$dir/$name" -runs=$((seconds * 80)) -seed=1 "${REGRESSIONS[@]}" "${seeds[@]}" > "$log" 2>&1 &
  fi
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  log="$dir/logs/${names[$i]}.log"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    if [ -n "$runs" ]; then echo "fuzz: ${names[$i]}: $runs runs, nothing found"
    else echo "fuzz: $(tail -n 1 "$log")"; fi
  else
    failed=1
    echo "fuzz: ${names[$i]} FAILED ($engine); the end of $log:" >&2
    tail -n 40 "$log" >&2
  fi
done
exit $failed
