#!/usr/bin/env bash
# Fails when a C++ file touched since formatting became a check differs from what clang-format 14
# makes of it (.clang-format at the root).
#
# Touched: changed between the parent of the commit that brought this script in and the working tree. That commit is
# in the history of every later main, so a clean CI checkout sees the same list as a worktree does:
# every file a landing has changed since, plus what the working tree changes now. Files nobody has
# touched since keep their old layout until someone edits them. KEST_FORMAT_BASE names another base.
# A checkout too shallow to hold that commit checks the files of its last commit.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
added=$(git log --diff-filter=A --format=%H -- scripts/check_format.sh | tail -n 1)
base=${KEST_FORMAT_BASE:-${added:+$added^}}
if [ -n "$base" ] && git cat-file -e "$base^{commit}" 2>/dev/null; then
  mapfile -t touched < <(git diff --name-only --diff-filter=ACMR "$base" -- 'src/*.h' 'src/*.cpp' \
    'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
  mapfile -t added < <(git ls-files --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' \
    'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
  touched+=("${added[@]}")
else
  echo "format: no base commit in this checkout; checking the files of the last commit"
  mapfile -t touched < <(git diff-tree --no-commit-id --name-only -r --diff-filter=ACMR HEAD -- \
    '*.h' '*.cpp')
fi
bad=()
for f in "${touched[@]}"; do
  [ -f "$f" ] || continue
  "$format" --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
echo "format: ${#touched[@]} touched files checked"
if ((${#bad[@]})); then
  echo "format: not as $format leaves them (run: $format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
