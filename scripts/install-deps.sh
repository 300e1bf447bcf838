#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# Called by run.sh and test.sh; does nothing when everything is present.
set -euo pipefail

# One list for the whole project: compiler and build tools, test and benchmark
# libraries, and the libraries behind the platform layer.
PACKAGES=(
  g++
  cmake
  ninja-build
  pkg-config
  python3
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libsdl2-dev
  libstb-dev
  libmpg123-dev
  libflac-dev
  libvorbis-dev
  libpng-dev
  libjpeg62-turbo-dev
  libfreetype-dev
  liblz4-dev
  libjemalloc-dev
  zlib1g-dev
  fonts-dejavu-core
)
# Nice to have, never required: ccache speeds up rebuilds; clang and its
# libFuzzer runtime make the fuzz targets coverage-guided (scripts/fuzz.sh).
OPTIONAL=(ccache clang libclang-rt-14-dev)

missing=()
for p in "${PACKAGES[@]}" "${OPTIONAL[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq </dev/null
if ! "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null; then
  # The optional packages must not stop the build: retry with the required ones only.
  required=()
  for p in "${missing[@]}"; do
    [[ " ${OPTIONAL[*]} " == *" $p "* ]] || required+=("$p")
  done
  [ ${#required[@]} -eq 0 ] && exit 0
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${required[@]}" </dev/null
fi
