#!/usr/bin/env bash
# Builds the match digest program (tools/compilers/) with g++ and with clang,
# each in its own folder under build-compilers/, runs both and compares what
# they print: a few computer matches from fixed seeds must play the same with
# either compiler. Without clang the check is skipped, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1 || ! command -v g++ >/dev/null 2>&1; then
  echo "compilers: skipped (clang++ or g++ is not installed)"
  exit 0
fi
jobs=${ZV_JOBS:-$(nproc 2>/dev/null || echo 2)}   # ZV_JOBS=N builds with N jobs
for compiler in gcc clang; do
  dir=build-compilers/$compiler
  if [ "$compiler" = gcc ]; then cc=gcc; cxx=g++; else cc=clang; cxx=clang++; fi
  generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  mkdir -p "$dir"
  cmake -S tools/compilers -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
  if ! cmake --build "$dir" --parallel "$jobs" > "$dir/build.log" 2>&1; then
    echo "compilers: the digest program did not build with $cxx; the end of $dir/build.log:" >&2
    tail -n 20 "$dir/build.log" >&2
    exit 1
  fi
  "$dir/match_digest" > "$dir/digests.txt"
done
if ! diff -u build-compilers/gcc/digests.txt build-compilers/clang/digests.txt >&2; then
  echo "compilers: FAILED: the same seeds play different matches built by g++ and by clang" >&2
  exit 1
fi
echo "compilers: g++ and clang play the same $(wc -l < build-compilers/gcc/digests.txt) matches"
