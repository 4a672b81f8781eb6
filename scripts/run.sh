#!/usr/bin/env bash
# Optimised build, program folder laid out, then the package's entry program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
build="$here/build/release"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ -z "${LC_ALL:-}${LANG:-}" ] || ! locale 2>/dev/null | grep -q 'ja_'; then
  export LANG=ja_JP.UTF-8
fi
program_folder="$build/bin"
for entry in kestmenu kestrum; do
  if [ -x "$program_folder/$entry" ]; then
    exec "$program_folder/$entry" "$@"
  fi
done
echo "run: built the libraries and laid out the program folder at $program_folder;"
echo "run: no program exists yet (kestmenu and kestrum come with later work)."
