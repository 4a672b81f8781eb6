#!/usr/bin/env bash
# Runs each fuzz target for a bounded time on a scratch copy of its checked-in corpus, all at once.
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
pids=()
names=()
for target in "$bin"/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "$work/$name/corpus" "$findings/$name"
  cp -r "$here/fuzz/corpus/$name/." "$work/$name/corpus/" 2>/dev/null || true
  (cd "$work/$name" && TMPDIR="$work/$name" QT_LOGGING_RULES="kest.*=false" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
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
