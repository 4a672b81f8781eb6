#!/usr/bin/env bash
# Takes over the bytes that the fixture tests left beside their checked-in files (.out) after a change
# of the plan-file writer or reader that is meant; the result shows in review as changed fixtures.
# Usage: scripts/regen-fixtures.sh  (builds and runs the plan-file tests in build/test first)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/test"
cmake --build "$build" --target plan_file_tests -j "${KEST_JOBS:-3}"
(cd "$build" && QT_QPA_PLATFORM=offscreen tests/plan_file_tests \
    --gtest_filter='SamplePlan.*:PlanFileOldFixtures.*' >/dev/null) || true
found=0
while IFS= read -r -d '' out; do
    mv -f "$out" "${out%.out}"
    echo "regenerated ${out%.out}"
    found=1
done < <(find "$here/data" "$here/tests/model/plan_file/fixtures" -name '*.jxz.out' -print0)
[ "$found" = 1 ] || echo "every fixture already matches"
