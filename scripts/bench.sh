#!/usr/bin/env bash
# Builds the `bench` preset, runs the benchmarks, measures the two Windows builds, and under Wine
# the idle program, the presses beside the minimal remapper, the saves of a 64 KiB key map and
# a busy folder; prints Markdown tables (figure, value, target, met?): the logic and the builds,
# the end-to-end ratios, the busy folder.
#   NUBRIC_WIN32_BUILD, NUBRIC_WIN64_BUILD   build folders of the Windows presets (default
#                                            build/win32, build/win64; the win32 one built when
#                                            nubric.exe is missing there, the win64 one brought
#                                            up to date, since the Wine helpers come from it)
#   NUBRIC_BENCH_WINE=0                      skips the measurements under Wine
#   NUBRIC_BENCH_ROUNDS, NUBRIC_BENCH_BLOCK  rounds of the press timing and presses of each kind
#                                            per round and program (default 12 and 25)
#   NUBRIC_BENCH_MOST_ROUNDS                 rounds at most, while a ratio's interval cannot tell
#                                            its verdict yet (default 48)
#   NUBRIC_BENCH_BEFORE=COMMIT               the saves of the 64 KiB key map timed also with the
#                                            64-bit nubric.exe of that commit, beside this one
set -uo pipefail
cd "$(dirname "$0")/.."

out=build/bench
win32=${NUBRIC_WIN32_BUILD:-build/win32}
win64=${NUBRIC_WIN64_BUILD:-build/win64}
mkdir -p "$out"
log=$out/bench.log
: >"$log"

step() { echo "bench: $*" >&2; }

step "building the bench preset"
{ cmake --preset bench && cmake --build --preset bench --target nubric_bench; } >>"$log" 2>&1 ||
  { tail -n 30 "$log" >&2; exit 1; }

for pair in "win32:$win32" "win64:$win64"; do
  preset=${pair%%:*}
  dir=${pair#*:}
  if [[ ! -f $dir/nubric.exe || ($preset == win64 && ${NUBRIC_BENCH_WINE:-1} != 0) ]]; then
    step "building the $preset preset in $dir"
    { cmake --preset "$preset" -B "$dir" && cmake --build "$dir" -j2; } >>"$log" 2>&1 ||
      { tail -n 30 "$log" >&2; exit 1; }
  fi
done

step "running the benchmarks (about a minute)"
# Three runs of each hot-key benchmark, reported as their median; the fill pairs its own rounds.
"$out/bench/nubric_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/results.json" --benchmark_out_format=json >>"$log" 2>&1 ||
  { tail -n 30 "$log" >&2; exit 1; }

footprint=$out/footprint.json
timing=$out/timing.json
busy=$out/busy.json
reload=$out/reload.json
rm -f "$footprint" "$timing" "$reload" "$busy"
if [[ ${NUBRIC_BENCH_WINE:-1} != 0 ]]; then
  step "measuring the idle programs under Wine (about a minute and a half)"
  python3 bench/footprint.py --exe "$win64/nubric.exe" --helpers "$win64/e2e" \
    --work "$out/wine" --out "$footprint" >>"$log" 2>&1 ||
    step "the idle measurement under Wine failed; see $log"
  step "timing presses beside the minimal remapper under Wine (four minutes, up to sixteen while a ratio is not resolved)"
  python3 bench/press_timing.py --exe "$win64/nubric.exe" --helpers "$win64/e2e" \
    --work "$out/wine" --out "$timing" --rounds "${NUBRIC_BENCH_ROUNDS:-12}" \
    --most-rounds "${NUBRIC_BENCH_MOST_ROUNDS:-48}" --block "${NUBRIC_BENCH_BLOCK:-25}" >>"$log" 2>&1 ||
    step "the press timing under Wine failed; see $log"
  before=()
  if [[ -n ${NUBRIC_BENCH_BEFORE:-} ]]; then
    step "building the 64-bit nubric.exe of $NUBRIC_BENCH_BEFORE"
    src=$out/before-src
    rm -rf "$src" && mkdir -p "$src"
    if git archive "$NUBRIC_BENCH_BEFORE" | tar -x -C "$src" &&
      (cd "$src" && cmake --preset win64 && cmake --build --preset win64 --target nubric) \
        >>"$log" 2>&1; then
      before=(--before "$src/build/win64/nubric.exe"
        --before-name "$(git rev-parse --short "$NUBRIC_BENCH_BEFORE")")
    else
      step "the build of $NUBRIC_BENCH_BEFORE failed; see $log"
    fi
  fi
  step "timing saves of a 64 KiB key map under Wine (about a minute)"
  python3 bench/reload_busy.py --exe "$win64/nubric.exe" --helpers "$win64/e2e" \
    --work "$out/wine" --out "$reload" "${before[@]}" >>"$log" 2>&1 ||
    step "the key map saves under Wine failed; see $log"
  step "a busy folder under Wine beside the minimal watcher (about a minute and a half)"
  python3 bench/busy_folder.py --exe "$win64/nubric.exe" --helpers "$win64/e2e" \
    --work "$out/wine" --out "$busy" >>"$log" 2>&1 ||
    step "the busy folder run under Wine failed; see $log"
fi

wine=(--footprint "$footprint" --timing "$timing" --reload "$reload" --busy "$busy")
if [[ ${NUBRIC_BENCH_WINE:-1} == 0 ]]; then wine=(--wine-skipped); fi
python3 bench/report.py --results "$out/results.json" --exe32 "$win32/nubric.exe" \
  --exe64 "$win64/nubric.exe" "${wine[@]}"
