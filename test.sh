#!/usr/bin/env bash
# Sets up, builds and runs every test: ./test.sh
# ./test.sh --bench also runs the benchmarks after the tests.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure --parallel "$jobs"
if [ "${1:-}" = "--bench" ]; then
  shift
  ./build/zorvane_bench "$@"
fi
