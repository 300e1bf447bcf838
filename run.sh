#!/usr/bin/env bash
# Sets up, builds and starts the game: ./run.sh [arguments for zorvane]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
exec ./build/zorvane "$@"
