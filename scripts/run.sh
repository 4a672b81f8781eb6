#!/usr/bin/env bash
# Builds the programs optimised, exactly as the check's optimised stage configures them (same folder,
# same flags), lays out the program folder and starts the package's entry program. Tests and
# benchmarks are left to scripts/test.sh, which builds them in the same folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh" programs
source "$here/scripts/optimised_build.sh"
# A folder the check configured keeps its tests and benchmarks; a new one leaves them out.
extra=()
[ -f "$optimised_build/CMakeCache.txt" ] || extra=(-DKEST_TESTS=OFF -DKEST_BENCH=OFF)
cmake -S "$here" -B "$optimised_build" "${optimised_config[@]}" "${extra[@]}" >/dev/null
cmake --build "$optimised_build" -j "${KEST_JOBS:-$(nproc)}" --target programs
if [ -z "${LC_ALL:-}${LANG:-}" ] || ! locale 2>/dev/null | grep -q 'ja_'; then
  export LANG=ja_JP.UTF-8
fi
exec "$optimised_build/bin/kestmenu" "$@"
