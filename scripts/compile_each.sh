#!/usr/bin/env bash
# Compiles each given source (default: all of them) alone, syntax only, with the flags of a build
# without unity batches (build/each): the batches every other build uses can hide a missing include
# that another source of the batch brings in. Run it on the sources a change adds or edits.
#   scripts/compile_each.sh [SOURCE...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/each"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKEST_UNITY=OFF -DKEST_PCH=OFF \
  -DKEST_BENCH=ON -DCGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE=TRUE >/dev/null
exec python3 "$here/scripts/compile_each.py" "$build" "$@"
