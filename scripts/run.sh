#!/usr/bin/env bash
# Optimised build of the programs, program folder laid out, then the package's entry program. The
# tests and benchmarks have their own builds (scripts/test.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
build="$here/build/release"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${KEST_JOBS:-$(nproc)}" --target programs
if [ -z "${LC_ALL:-}${LANG:-}" ] || ! locale 2>/dev/null | grep -q 'ja_'; then
  export LANG=ja_JP.UTF-8
fi
program_folder="$build/bin"
if [ -x "$program_folder/kestmenu" ]; then
  exec "$program_folder/kestmenu" "$@"
fi
if [ -x "$program_folder/kestrum" ]; then
  # Until the launcher exists, a new user sees the sample house at once.
  if [ $# -eq 0 ]; then
    set -- "$program_folder/物件/サンプル住宅/サンプル住宅.jxz"
  fi
  exec "$program_folder/kestrum" "$@"
fi
echo "run: built the libraries and laid out the program folder at $program_folder;"
echo "run: no program exists yet."
