#!/usr/bin/env bash
# Runs each fuzz target for a bounded time on a scratch copy of its checked-in corpus and seeds, all at
# once.
# Refusals are not logged: they are what most inputs meet. A crash, leak or timeout fails the run and leaves the input under build/fuzz-findings/<target>/.
# usage: run_fuzzers.sh FUZZ_BIN_DIR SECONDS
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:?fuzz target folder}
seconds=${2:-20}
work="$here/build/fuzz-work"
findings="$here/build/fuzz-findings"
rm -rf "$work"
mkdir -p "$work" "$findings"
# Beside each target's own corpus, the checked-in files of its kind are seeds too: the plan fixtures and
# the sample property, the ini files and the sheet text files.
seeds_of() {
  case $1 in
    plan_reader_fuzz | plan_redraw_fuzz) find "$here/tests/model/plan_file/fixtures" "$here/data" -name '*.jxz' ;;
    ini_file_fuzz) find "$here/data" "$here/tests" -name '*.ini' ;;
    sheet_file_fuzz) find "$here/data" "$here/tests" -name '*.jxp' ;;
  esac
}
pids=()
names=()
for target in "$bin"/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "$work/$name/corpus" "$findings/$name"
  cp -r "$here/fuzz/corpus/$name/." "$work/$name/corpus/" 2>/dev/null || true
  while IFS= read -r seed; do
    rel=${seed#"$here"/}
    cp "$seed" "$work/$name/corpus/seed-${rel//\//_}"
  done < <(seeds_of "$name")
  (cd "$work/$name" && TMPDIR="$work/$name" QT_LOGGING_RULES="kest.*=false" LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$name/" -print_final_stats=1 corpus \
    > "$work/$name.log" 2>&1) &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} $(grep -E 'stat::number_of_executed_units' "$work/${names[$i]}.log" | awk '{print $2}') runs, $(grep -oE 'cov: [0-9]+' "$work/${names[$i]}.log" | tail -1), no failure"
  else
    echo "fuzz: ${names[$i]} failed; its log:"
    tail -60 "$work/${names[$i]}.log"
    status=1
  fi
done
exit $status
