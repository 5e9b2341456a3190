#!/usr/bin/env python3
"""The footprint of the idle program under Wine, beside the minimal remapper and a minimal Win32
program, all idle at the same time.

  footprint.py --exe nubric.exe --helpers DIR --work DIR --out footprint.json [--idle SECONDS]
               [--reloads N]

DIR holds inject.exe, minimal.exe and minimal-remapper.exe (built by the win64 preset). minimal.exe
(one hidden window and a message loop) and the minimal remapper share one lab (an Xvfb and a Wine
prefix of their own, as the end-to-end tests use); nubric.exe and a copy of it with a key map beside
it get a lab each, since each holds the hot keys and the single-instance mutex of its session.
Once all four are up, the key map of the copy is saved again N times (100 by default), each save a
change of its bytes read and applied on its own (a press after each save, into a key sink in the
copy's lab, tells that it applied), so that what the reloads leave behind is measured too. Once all four have settled, the script reads, for the Linux process that runs each, what
an idle span (a minute by default) costs it: the processor time (utime + stime), and over all its
threads the context switches (voluntary + nonvoluntary, from status) and the wake-ups (the times a
thread was put on a processor, from schedstat); then its resident memory (VmRSS) and its
proportional set size (Pss of smaps_rollup, which shares each page among the processes that map it).
"""

import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from contenders import KEY_MAP, Helper, labs, remapper, starters  # noqa: E402
from program import VK_VOLUME_DOWN  # noqa: E402
from sink import SINK_CLASS, KeySink, describe  # noqa: E402
from thread_stats import thread_stats  # noqa: E402
from winelab import LabError  # noqa: E402

SETTLE_SECONDS = 5.0
IDLE_SECONDS = 60.0
RELOADS = 100
# Longer than the key map's quiet period, so that each save is read on its own.
RELOAD_GAP_SECONDS = 0.4
DOWN, PAGE_DOWN = "down 40, up 40", "down 34, up 34"
MINIMAL_CLASS = "NubricMinimal"


def field_kib(path, name):
    with open(path) as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    raise LabError("no %s in %s" % (name, path))


def cpu_ms(pid):
    """utime + stime of the process in milliseconds (the fields after the command's closing ')')."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rpartition(")")[2].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def thread_counts(pid):
    """(context switches, wake-ups) summed over the threads that run now."""
    switches = wakeups = 0
    for tid, (_, woken) in thread_stats(pid).items():
        task = "/proc/%d/task/%d/" % (pid, tid)
        try:
            switches += (field_kib(task + "status", "voluntary_ctxt_switches") +
                         field_kib(task + "status", "nonvoluntary_ctxt_switches"))
        except FileNotFoundError:  # a thread that ended meanwhile
            continue
        wakeups += woken
    return switches, wakeups


def counters(pid):
    switches, wakeups = thread_counts(pid)
    return {"cpu_ms": cpu_ms(pid), "switches": switches, "wakeups": wakeups}


def reload_key_map(lab, folder, count):
    """Saves the key map beside the copy `count` times, volume down's keys in the sink's section
    turning between Down and Page Down, so that each save changes its bytes and is applied again;
    a press after each save tells whether it was. The last save leaves the file as it was. Returns
    how many saves applied."""
    sink = KeySink(lab)
    if not lab.injector.wait(SINK_CLASS, "exists", 30).ok:
        raise LabError("the key sink did not come up")
    sink.take_foreground()
    path = os.path.join(folder, "nubric.ini")
    applied = 0
    for n in range(count):
        other = n % 2 == 0 and n + 1 < count
        with open(path, "wb") as f:
            f.write(KEY_MAP.replace(b"[keysink.exe]\r\nVolumeDown = {DOWN}",
                                    b"[keysink.exe]\r\nVolumeDown = {PGDN}") if other else KEY_MAP)
        time.sleep(RELOAD_GAP_SECONDS)
        mark = sink.mark()
        lab.injector.keys(VK_VOLUME_DOWN)
        got = describe(sink.collect(mark, 2, 5.0, quiet=0.05))
        applied += got == (PAGE_DOWN if other else DOWN)
    return applied


def measure(programs, idle_seconds):
    time.sleep(SETTLE_SECONDS)
    before = {name: counters(p.pid) for name, p in programs.items()}
    time.sleep(idle_seconds)
    result = {}
    for name, program in programs.items():
        after = counters(program.pid)
        status = "/proc/%d/" % program.pid
        result[name] = {
            "rss_kib": field_kib(status + "status", "VmRSS"),
            "pss_kib": field_kib(status + "smaps_rollup", "Pss"),
            "idle_cpu_ms": after["cpu_ms"] - before[name]["cpu_ms"],
            "switches": after["switches"] - before[name]["switches"],
            "wakeups": after["wakeups"] - before[name]["wakeups"],
            "idle_seconds": idle_seconds}
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--idle", type=float, default=IDLE_SECONDS)
    parser.add_argument("--reloads", type=int, default=RELOADS)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    args.work = os.path.abspath(args.work)
    map_folder = os.path.join(args.work, "keymap-app")
    start_of = starters(os.path.abspath(args.exe), map_folder)
    with labs(args.work, args.helpers, "footprint", 3) as (first, second, third):
        programs = {"minimal": Helper(first, "minimal.exe", MINIMAL_CLASS),
                    "remapper": remapper(first),
                    "nubric": start_of["nubric"](second),
                    "nubric_map": start_of["nubric_map"](third)}
        for program in programs.values():
            program.ready()
        applied = reload_key_map(third, map_folder, args.reloads)
        result = measure(programs, args.idle)
        result["nubric_map"]["reloads"] = args.reloads
        result["nubric_map"]["reloads_applied"] = applied
        for program in programs.values():
            program.close()
    with open(args.out, "w") as out:
        json.dump(result, out, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
