#!/usr/bin/env bash
# Sets up, builds and runs every test, then the fuzz targets for a short while: ./test.sh
# ./test.sh --bench also runs the benchmarks after the tests.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure --parallel "$jobs"
# The same seeds play the same matches whichever compiler built them (build-compilers/).
./scripts/compilers.sh
# The decoders of files from outside, fuzzed for a bounded time (build-fuzz/).
./scripts/fuzz.sh
if [ "${1:-}" = "--bench" ]; then
  shift
  ./build/zorvane_bench "$@"
fi
