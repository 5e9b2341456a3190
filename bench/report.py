#!/usr/bin/env python3
"""Prints the benchmark figures as two Markdown tables (figure, value, target, met?): the logic and
the builds, then, end to end under Wine, nubric.exe over the minimal remapper.

  report.py --results results.json --exe32 nubric.exe --exe64 nubric.exe
            [--footprint fp.json --timing timing.json --reload reload.json --busy busy.json |
             --wine-skipped]

results.json is Google Benchmark's JSON output of nubric_bench (median aggregates); the two exe
files are stripped into a temporary folder and measured; fp.json comes from footprint.py,
timing.json from press_timing.py, reload.json from reload_busy.py, busy.json from busy_folder.py.
"""

import argparse
import json
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile

import busy_folder
import side_by_side

FILL_RATIO_LIMIT = 1.1
# The shipped exe with its notification area icon and key settings window.
SHIPPED_LIMIT_BYTES = 56 * 1024
RSS_RATIO_LIMIT = 1.2
RELOAD_BUSY_LIMIT_MS = 5.0
SYSTEM_DLLS = re.compile(r"^(KERNEL32|USER32|GDI32|ADVAPI32|COMCTL32|SHELL32|msvcrt|"
                         r"api-ms-win-crt-[a-z0-9-]+)\.dll$", re.IGNORECASE)
KEY_NAMES = {"1": "volume down", "2": "volume up", "3": "volume mute", "4": "key 255"}
MODE_NAMES = {"0": "default", "1": "-A", "2": "-B"}
TABLE_NAMES = {"OnHotKey": "built-in keys",
               "OnHotKeyPrograms": "key map with program sections, its two programs in front by "
                                   "turns"}

rows = []


def row(figure, value, target, met):
    rows.append((figure, value, target, met))


def print_table(table):
    print("| figure | value | target | met? |")
    print("|---|---|---|---|")
    for figure, value, target, met in table:
        print("| %s | %s | %s | %s |" % (figure, value, target, verdict(met)))


def verdict(met):
    if met is None:
        return "—"
    if met == side_by_side.NOT_RESOLVED:
        return "**%s**" % met
    return "yes" if met else "**no**"


def medians(results_path):
    with open(results_path) as f:
        data = json.load(f)
    found = {}
    for bench in data["benchmarks"]:
        if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
            continue
        found[bench.get("run_name", bench["name"])] = bench
    return found


def nanoseconds(bench):
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[bench["time_unit"]]
    return bench["cpu_time"] * scale


def hot_key_rows(benches):
    strings = [(n, b) for n, b in benches.items() if n.startswith("SendKeyString/")]
    messages = [(n, b) for n, b in benches.items() if n.startswith("OnHotKey")]
    for name, bench in strings:
        ns = nanoseconds(bench)
        row('SendKeyString("%s"), %g key events' % (name.split("/", 1)[1], bench["events"]),
            "%.0f ns" % ns, "—", None)
    for name, bench in messages:
        table, mode, key = name.split("/")
        ns = nanoseconds(bench)
        row("OnHotKey, %s, mode %s, %s, %g key events"
            % (TABLE_NAMES[table], MODE_NAMES[mode[4:]], KEY_NAMES[key[3:]], bench["events"]),
            "%.0f ns" % ns, "—", None)
    allocations = max(b["allocs"] for _, b in strings + messages)
    row("heap allocations per call, most of all the above", "%g" % allocations, "0",
        allocations == 0)


def check_rows(benches):
    bench = next(b for n, b in benches.items() if n.startswith("CheckKeyMap/"))
    row("CheckKeyMap of a 64 KiB key map with 32 programs (%g bytes), the layout asked %g times"
        % (bench["bytes"], bench["asks"]), "%.0f µs" % (nanoseconds(bench) / 1e3), "—", None)


def fill_rows(benches):
    bench = next(b for n, b in benches.items() if n.startswith("TrimFillAgainstMemset"))
    ratio = bench["ratio"]
    row("trim fill of 600 MiB / memset of a fresh 600 MiB (%.0f ms / %.0f ms)"
        % (bench["zerofill_ms"], bench["memset_ms"]), "%.2f×" % ratio, "≤ 1.1×",
        ratio <= FILL_RATIO_LIMIT)


def exe_rows(label, exe, tool_prefix, limit):
    if not os.path.isfile(exe):
        row("nubric.exe %s" % label, "missing: %s" % exe, "—", False)
        return
    with tempfile.TemporaryDirectory() as tmp:
        stripped = os.path.join(tmp, "nubric.exe")
        subprocess.run([tool_prefix + "strip", "-o", stripped, exe], check=True)
        size = os.path.getsize(stripped)
    headers = subprocess.run([tool_prefix + "objdump", "-p", exe], check=True, text=True,
                             capture_output=True).stdout
    dlls = re.findall(r"DLL Name: (\S+)", headers)
    row("nubric.exe %s, stripped (as built: %d bytes)" % (label, os.path.getsize(exe)),
        "%d bytes (%.1f KiB)" % (size, size / 1024),
        "≤ %d KiB" % (limit // 1024) if limit else "—", size <= limit if limit else None)
    row("DLLs nubric.exe %s imports" % label, ", ".join(dlls), "system DLLs only",
        all(SYSTEM_DLLS.match(d) for d in dlls))


def footprint_rows(path):
    with open(path) as f:
        fp = json.load(f)
    nubric, minimal = fp["nubric"], fp["minimal"]
    ratio = nubric["rss_kib"] / minimal["rss_kib"]
    row("Wine, win64 builds: VmRSS of idle nubric.exe / minimal.exe (%d KiB / %d KiB)"
        % (nubric["rss_kib"], minimal["rss_kib"]), "%.2f×" % ratio, "≤ 1.2×",
        ratio <= RSS_RATIO_LIMIT)
    row("Wine, win64 build: CPU time of idle nubric.exe over %g s (minimal.exe: %g ms)"
        % (nubric["idle_seconds"], minimal["idle_cpu_ms"]), "%g ms" % nubric["idle_cpu_ms"],
        "0", nubric["idle_cpu_ms"] == 0)


def median_with_interval(samples):
    """The median and the order statistics around it that hold it with about 95 % confidence."""
    ordered = sorted(samples)
    n = len(ordered)
    half = 0.98 * math.sqrt(n)
    low = ordered[max(0, math.floor(n / 2 - half))]
    high = ordered[min(n - 1, math.ceil(n / 2 + half))]
    return statistics.median(ordered), low, high


def reload_rows(path):
    with open(path) as f:
        reload = json.load(f)
    large = median_with_interval(reload["large"]["busy_ms"])
    small = median_with_interval(reload["small"]["busy_ms"])
    saves = len(reload["large"]["busy_ms"])
    below, above = large[2] <= RELOAD_BUSY_LIMIT_MS, large[1] > RELOAD_BUSY_LIMIT_MS
    row("Wine, win64 build: UI thread busy per save of a 64 KiB key map with 32 programs, median "
        "of %d saves (95 %% interval)" % saves, "%.2f ms (%.2f–%.2f)" % large,
        "≤ %g ms" % RELOAD_BUSY_LIMIT_MS,
        True if below else False if above else side_by_side.WITHIN_NOISE)
    row("the same save of that map's [Default] alone, beside it (the yardstick)",
        "%.2f ms (%.2f–%.2f)" % small, "—", None)
    row("64 KiB key map / its [Default] alone, per save", "%.2f×" % (large[0] / small[0]), "—",
        None)
    if "before" in reload:
        before = median_with_interval(reload["before"]["busy_ms"])
        row("the 64 KiB key map's save with the build %s, beside them"
            % reload["before"].get("build", "given as the one before"),
            "%.2f ms (%.2f–%.2f)" % before, "—", None)


def end_to_end_rows(timing_path, footprint_path):
    table = []
    for path, make_rows, what in ((timing_path, side_by_side.timing_rows, "press timing"),
                                  (footprint_path, side_by_side.idle_rows, "idle footprint")):
        if path and os.path.isfile(path):
            with open(path) as f:
                table += make_rows(json.load(f))
        else:
            table.append(("Wine: %s" % what, "not measured (see the log)", "—", False))
    return table


def busy_rows(path):
    if path and os.path.isfile(path):
        with open(path) as f:
            return busy_folder.rows(json.load(f))
    return [("Wine: busy folder", "not measured (see the log)", "—", False)]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--results", required=True)
    parser.add_argument("--exe32", required=True)
    parser.add_argument("--exe64", required=True)
    parser.add_argument("--footprint")
    parser.add_argument("--timing")
    parser.add_argument("--reload")
    parser.add_argument("--busy")
    parser.add_argument("--wine-skipped", action="store_true")
    args = parser.parse_args()

    benches = medians(args.results)
    hot_key_rows(benches)
    check_rows(benches)
    fill_rows(benches)
    exe_rows("win32 (shipped)", args.exe32, "i686-w64-mingw32-", SHIPPED_LIMIT_BYTES)
    exe_rows("win64", args.exe64, "x86_64-w64-mingw32-", None)
    if args.footprint and os.path.isfile(args.footprint):
        footprint_rows(args.footprint)
    elif args.wine_skipped:
        row("Wine: idle nubric.exe beside minimal.exe", "skipped", "—", None)
    else:
        row("Wine: idle nubric.exe beside minimal.exe", "not measured (see the log)", "—", False)
    if args.reload and os.path.isfile(args.reload):
        reload_rows(args.reload)
    elif args.wine_skipped:
        row("Wine: UI thread busy per save of a 64 KiB key map", "skipped", "—", None)
    else:
        row("Wine: UI thread busy per save of a 64 KiB key map", "not measured (see the log)", "—",
            False)

    print_table(rows)
    if args.wine_skipped:
        return 0
    print()
    print("End to end under Wine, 64-bit builds: nubric.exe / the minimal remapper")
    print()
    print_table(end_to_end_rows(args.timing, args.footprint))
    print()
    print("Other files written all the time in the watched folders, under Wine, 64-bit builds")
    print()
    print_table(busy_rows(args.busy))
    return 0


if __name__ == "__main__":
    sys.exit(main())
