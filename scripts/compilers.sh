#!/usr/bin/env bash
# A few computer matches from fixed seeds must play the same whichever compiler
# built the game. Runs the match digest program of the game's build (g++,
# build/match_digest) and the same program whose match engine clang compiled
# (tools/compilers/, in build-compilers/clang/), and compares what they print.
# Builds the game first when build/ holds no build. Without clang the check is
# skipped, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1 || ! command -v g++ >/dev/null 2>&1; then
  echo "compilers: skipped (clang++ or g++ is not installed)"
  exit 0
fi
jobs=${ZV_JOBS:-$(nproc 2>/dev/null || echo 2)}   # ZV_JOBS=N builds with N jobs
out=build-compilers
mkdir -p "$out"

# The g++ side: the game's own build, brought up to date.
[ -f build/CMakeCache.txt ] || ./scripts/build.sh
if ! cmake --build build --target match_digest --parallel "$jobs" > "$out/game-build.log" 2>&1; then
  echo "compilers: the game's build did not make the digest program; the end of $out/game-build.log:" >&2
  tail -n 20 "$out/game-build.log" >&2
  exit 1
fi

# The clang side.
dir=$out/clang
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
mkdir -p "$dir"
cmake -S tools/compilers -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZV_GAME_BUILD="$PWD/build" >/dev/null
if ! cmake --build "$dir" --parallel "$jobs" > "$dir/build.log" 2>&1; then
  echo "compilers: the digest program did not build with clang++; the end of $dir/build.log:" >&2
  tail -n 20 "$dir/build.log" >&2
  exit 1
fi

build/match_digest > "$out/digests-g++.txt"
"$dir/match_digest" > "$out/digests-clang.txt"
if ! diff -u "$out/digests-g++.txt" "$out/digests-clang.txt" >&2; then
  echo "compilers: FAILED: the same seeds play different matches built by g++ and by clang" >&2
  exit 1
fi
echo "compilers: g++ and clang play the same $(wc -l < "$out/digests-g++.txt") matches"
