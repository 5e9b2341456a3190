#!/usr/bin/env bash
# Fuzzes the key-string sender:  fuzz.sh [SECONDS]   (default 600)
# Builds the libFuzzer target of the `fuzz` preset, runs it for SECONDS on the corpus in
# build/fuzz/corpus (grown from run to run, seeded from fuzz/seeds), and prints the number of
# executions and findings. A finding is kept in build/fuzz/findings/ and makes the exit status 1.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: fuzz.sh [SECONDS]" >&2
  exit 2
fi

build=build/fuzz
corpus=$build/corpus
findings=$build/findings
log=$build/fuzz.log
mkdir -p "$corpus" "$findings"
if ! { cmake --preset fuzz && cmake --build --preset fuzz --target keystring_fuzz; } >"$log" 2>&1
then
  tail -n 30 "$log" >&2
  exit 1
fi
before=$(find "$findings" -type f | wc -l)

# One worker: the machine's cores are shared. -max_len leaves room for long key strings without
# letting one input grow past what a hot key could ever send.
"$build/fuzz/keystring_fuzz" "$corpus" fuzz/seeds \
  -max_total_time="$seconds" -max_len=512 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
status=$?

after=$(find "$findings" -type f | wc -l)
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
new_findings=$((after - before))
echo "fuzz: ${seconds} s, ${executions:-?} executions, ${new_findings} findings, corpus $(find "$corpus" -type f | wc -l) inputs"

if ((status != 0 || new_findings != 0)); then
  grep -m 5 -E 'keystring_fuzz:|ERROR|SUMMARY|runtime error' "$log" >&2
  echo "fuzz: finding(s) in $findings/; the whole run is in $log" >&2
  exit 1
fi
