#!/usr/bin/env bash
# Takes over what the fixture tests left after a change that is meant; the result shows in review as
# changed fixtures:
#   - the bytes the plan-file tests left under build/test/fixture-mismatches/ (<file>.out), after a
#     change of the plan-file writer or reader (the plan-file tests are built and run in build/test
#     first), each copied over its checked-in file;
#   - the pictures the picture tests of the last test run in build/test left under
#     build/test/picture-mismatches/ (<name>.out.png), each copied over its reference under tests/.
# Usage: scripts/regen-fixtures.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/test"
cmake --build "$build" --target plan_file_tests -j "${KEST_JOBS:-3}"
(cd "$build" && QT_QPA_PLATFORM=offscreen tests/plan_file_tests \
    --gtest_filter='SamplePlan.*:PlanFileOldFixtures.*' >/dev/null) || true
found=0
fixtures="$build/fixture-mismatches"
if [ -d "$fixtures" ]; then
    while IFS= read -r -d '' out; do
        rel=${out#"$fixtures"/}
        file="$here/${rel%.out}"
        cp -f "$out" "$file"
        rm -f "$out"
        echo "regenerated $file"
        found=1
    done < <(find "$fixtures" -name '*.out' -print0)
fi
mismatches="$build/picture-mismatches"
if [ -d "$mismatches" ]; then
    while IFS= read -r -d '' out; do
        rel=${out#"$mismatches"/}
        reference="$here/tests/${rel%.out.png}.png"
        mkdir -p "$(dirname "$reference")"
        cp -f "$out" "$reference"
        rm -f "$out" "${out%.out.png}.diff.png"
        echo "regenerated $reference"
        found=1
    done < <(find "$mismatches" -name '*.out.png' -print0)
fi
[ "$found" = 1 ] || echo "every fixture already matches"
