#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or fuzz differs from what clang-format 14 makes of it
# (.clang-format at the root).
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' \
  'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
# clang-format names each file that differs in its "code should be clang-formatted" errors.
mapfile -t bad < <(printf '%s\0' "${existing[@]}" |
  xargs -0 -P "$(nproc)" -n 16 "$format" --dry-run -Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
echo "format: ${#existing[@]} files checked"
if ((${#bad[@]})); then
  echo "format: not as $format leaves them (run: $format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
