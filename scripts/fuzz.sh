#!/usr/bin/env bash
# Fuzzes the key-string sender and the key map reader:  fuzz.sh [SECONDS]   (default 600)
# Builds the libFuzzer targets of the `fuzz` preset and runs each for half of SECONDS on its
# corpus in build/fuzz/corpus/TARGET (grown from run to run, seeded from fuzz/seeds and
# fuzz/keymap_seeds), and prints the number of executions and findings of each. A finding is kept
# in build/fuzz/findings/ and makes the exit status 1.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds < 2)); then
  echo "usage: fuzz.sh [SECONDS]   (at least 2)" >&2
  exit 2
fi

build=build/fuzz
findings=$build/findings
mkdir -p "$findings"
if ! { cmake --preset fuzz && cmake --build --preset fuzz --target keystring_fuzz keymap_fuzz; } \
  >"$build/fuzz.log" 2>&1; then
  tail -n 30 "$build/fuzz.log" >&2
  exit 1
fi

failed=0
# fuzz_target TARGET SEEDS MAX_LEN: one worker, since the machine's cores are shared.
fuzz_target() {
  local target=$1 seeds=$2 max_len=$3
  local corpus=$build/corpus/$target log=$build/$target.log
  mkdir -p "$corpus"
  local before after status executions
  before=$(find "$findings" -type f | wc -l)
  "$build/fuzz/$target" "$corpus" "$seeds" \
    -max_total_time=$((seconds / 2)) -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" >"$log" 2>&1
  status=$?
  after=$(find "$findings" -type f | wc -l)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "fuzz $target: $((seconds / 2)) s, ${executions:-?} executions, $((after - before)) findings," \
    "corpus $(find "$corpus" -type f | wc -l) inputs"
  if ((status != 0 || after != before)); then
    grep -m 5 -E "$target:|ERROR|SUMMARY|runtime error" "$log" >&2
    echo "fuzz $target: finding(s) in $findings/; the whole run is in $log" >&2
    failed=1
  fi
}

# The sender: room for long key strings without letting one input grow past what a button could
# ever send. The reader: room for a file of a few dozen lines.
fuzz_target keystring_fuzz fuzz/seeds 512
fuzz_target keymap_fuzz fuzz/keymap_seeds 4096
exit $failed
