#!/usr/bin/env python3
"""nubric.exe while other files in its watched folders are written all the time, beside the
minimal watcher doing the same run, under Wine.

  busy_folder.py --exe nubric.exe --helpers DIR --work DIR --out busy.json [--span SECONDS]
                 [--rounds N]

DIR holds inject.exe and minimal-watcher.exe (built by the win64 preset). The minimal watcher
(bench/minimal_watcher.cpp) is the least a program can do to hear a key map's saves: it reads
every batch of changes of its folders and tells its window only of nubric.ini's. A copy of
nubric.exe with a key map beside it gets a lab of its own, the minimal watcher another, watching
the same three folders of its own lab; in each, %APPDATA%\\NUBRIC is made, and one other file in
each folder nubric.exe watches (the one beside its exe, %APPDATA%, %APPDATA%\\NUBRIC) is written
every 100 ms, the minimal watcher's folders getting the same writes.
Then N rounds (3 by default) of a span (20 s by default) are measured for each process: the
processor time (the first field of each thread's schedstat, in nanoseconds, which the clock ticks
of stat would round to 0 or 10 ms) and, thread by thread, the wake-ups (the times a thread was put
on a processor, the third field).

The UI thread is the Linux thread whose id is the process id: Wine runs a program's first thread,
the one that makes nubric.exe's windows and runs its message loop, on the process's initial thread.
The run checks that: after the rounds the key map is saved, and that thread has to wake for it.
"""

import argparse
import json
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from contenders import KEY_MAP, Helper, Nubric, exe_with_key_map, labs  # noqa: E402
from thread_stats import thread_stats  # noqa: E402
from winelab import win_path  # noqa: E402

SETTLE_SECONDS = 5.0
SPAN_SECONDS = 20.0
ROUNDS = 3
WRITE_GAP_SECONDS = 0.1
SAVE_WAKE_SECONDS = 1.5
CPU_RATIO_LIMIT = 2.0
WATCHER_CLASS = "NubricMinimalWatcher"


def span(pids, seconds):
    """{name: {"cpu_ms", "ui_wakeups", "other_wakeups"}} of one span of each process."""
    before = {name: thread_stats(pid) for name, pid in pids.items()}
    time.sleep(seconds)
    result = {}
    for name, pid in pids.items():
        after = thread_stats(pid)
        cpu = ui = other = 0
        for tid, (ns, wakeups) in after.items():
            ns0, wakeups0 = before[name].get(tid, (0, 0))
            cpu += ns - ns0
            if tid == pid:
                ui += wakeups - wakeups0
            else:
                other += wakeups - wakeups0
        result[name] = {"cpu_ms": cpu / 1e6, "ui_wakeups": ui, "other_wakeups": other}
    return result


class Writers:
    """One thread appending a line to busy.log in each folder every 100 ms."""

    def __init__(self, folders):
        self.paths = [os.path.join(folder, "busy.log") for folder in folders]
        self.stop = threading.Event()
        self.writes = 0
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while not self.stop.is_set():
            for path in self.paths:
                with open(path, "ab") as f:
                    f.write(b"%d\r\n" % self.writes)
            self.writes += 1
            self.stop.wait(WRITE_GAP_SECONDS)

    def close(self):
        self.stop.set()
        self.thread.join()


def save_wakes_ui(pid, folder):
    """The UI thread's wake-ups while a save of the key map beside the exe is applied."""
    before = thread_stats(pid)[pid][1]
    with open(os.path.join(folder, "nubric.ini"), "wb") as f:
        f.write(KEY_MAP + b"; saved again\r\n")
    time.sleep(SAVE_WAKE_SECONDS)
    return thread_stats(pid)[pid][1] - before


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--span", type=float, default=SPAN_SECONDS)
    parser.add_argument("--rounds", type=int, default=ROUNDS)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    args.work = os.path.abspath(args.work)
    map_folder = os.path.join(args.work, "busy-app")
    other_folder = os.path.join(args.work, "busy-minimal")
    os.makedirs(other_folder, exist_ok=True)
    mapped = exe_with_key_map(os.path.abspath(args.exe), map_folder)
    with labs(args.work, args.helpers, "busy", 2) as (first, second):
        folders = {}
        for lab, beside in ((first, other_folder), (second, map_folder)):
            roaming = lab.prefix.roaming()
            os.makedirs(os.path.join(roaming, "NUBRIC"), exist_ok=True)
            folders[lab] = [beside, roaming, os.path.join(roaming, "NUBRIC")]
        programs = {"minimal": Helper(first, "minimal-watcher.exe", WATCHER_CLASS,
                                      [win_path(folder) for folder in folders[first]]),
                    "nubric": Nubric(second, mapped)}
        for program in programs.values():
            program.ready()
        time.sleep(SETTLE_SECONDS)
        writers = Writers(folders[first] + folders[second])
        try:
            time.sleep(2.0)
            pids = {name: program.pid for name, program in programs.items()}
            rounds = [span(pids, args.span) for _ in range(args.rounds)]
        finally:
            writers.close()
        check = save_wakes_ui(programs["nubric"].pid, map_folder)
        for program in programs.values():
            program.close()
    with open(args.out, "w") as out:
        json.dump({"span_seconds": args.span, "rounds": rounds, "writes": writers.writes,
                   "folders_per_program": 3, "ui_wakeups_for_a_save": check}, out, indent=2)
    return 0


def spread(values):
    """'median (min–max)'."""
    return "%.1f (%.1f–%.1f)" % (statistics.median(values), min(values), max(values))


def rows(busy):
    """(figure, value, target, met) of the busy folder run, from busy_folder.py's JSON."""
    rounds, seconds = busy["rounds"], busy["span_seconds"]
    total = seconds * len(rounds)
    label = ("busy folder, %g s (%d rounds of %g s), another file in each of the 3 watched "
             "folders written every 100 ms" % (total, len(rounds), seconds))
    ui = [r["nubric"]["ui_wakeups"] for r in rounds]
    ours = [r["nubric"]["cpu_ms"] for r in rounds]
    theirs = [r["minimal"]["cpu_ms"] for r in rounds]
    # A minimal watcher that never ran in a round has no ratio: both times are given then.
    if all(theirs):
        cpu = "%s×" % spread([a / b for a, b in zip(ours, theirs)])
    else:
        cpu = "%s ms / %s ms" % (spread(ours), spread(theirs))
    cpu_met = all(a <= CPU_RATIO_LIMIT * b for a, b in zip(ours, theirs))
    watch = [r["nubric"]["other_wakeups"] * 60.0 / seconds for r in rounds]
    minimal_wakeups = [r["minimal"]["ui_wakeups"] + r["minimal"]["other_wakeups"] for r in rounds]
    # Counted for the thread that a save wakes; none woke it, so the thread named is not the UI's.
    identified = busy["ui_wakeups_for_a_save"] > 0
    return [
        ("%s: UI-thread wake-ups of nubric.exe, in all (per round: %s; the thread a save of the "
         "key map woke %d times)" % (label, ", ".join("%d" % n for n in ui),
                                     busy["ui_wakeups_for_a_save"]),
         "%d" % sum(ui), "0", identified and sum(ui) == 0),
        ("%s: processor time per round of nubric.exe / the minimal watcher, median (min–max) "
         "of the rounds" % label,
         cpu, "≤ %.0f× in every round" % CPU_RATIO_LIMIT, cpu_met),
        ("%s: wake-ups per minute of nubric.exe's other threads (the folder watch's among them), "
         "median (min–max); the minimal watcher's, all threads: %s per round"
         % (label, ", ".join("%d" % n for n in minimal_wakeups)),
         spread(watch), "—", None),
    ]


if __name__ == "__main__":
    sys.exit(main())
