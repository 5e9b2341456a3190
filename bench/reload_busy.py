#!/usr/bin/env python3
"""How long a save of a large key map keeps nubric.exe's UI thread busy under Wine.

  reload_busy.py --exe nubric.exe --helpers DIR --work DIR --out reload.json
                 [--before nubric.exe --before-name NAME] [--saves N]

DIR holds inject.exe (built by the win64 preset). Side by side, each in a lab of its own (an Xvfb
and a Wine prefix with its wineserver), run copies of nubric.exe with a nubric.ini beside them:
"large", a key map of 64 KiB with 32 programs' sections (large_key_map.py); "small", the yardstick,
the same program with that map's last section alone; and, with --before, "before", another build
with the large key map. Each round writes {PGDN} over with {PGUP} (or back) in every key map at
once, in place, and after a second, long enough for the save to have been read, checked and
applied, takes the processor time each thread of each program used meanwhile (the first field of
/proc/PID/task/TID/schedstat, in nanoseconds). The UI thread is the thread that used the most over
all rounds; the others only wait for the change notifications and wake it.
"""

import argparse
import json
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from contenders import labs  # noqa: E402
from large_key_map import large_key_map  # noqa: E402
from program import Program  # noqa: E402
from thread_stats import thread_stats  # noqa: E402

KEY_MAP_BYTES = 64 * 1024
LAST_ENTRY = b"VolumeDown = {PGDN}"
KEYS = (b"{PGDN}", b"{PGUP}")
SAVES = 40
# The program reads a key map once it has stayed as it is for 0.3 s; the rest is margin.
ROUND_S = 1.0
SETTLE_S = 3.0


def thread_times(pid):
    """{tid: nanoseconds on a processor} of the threads that run now."""
    return {tid: ns for tid, (ns, _) in thread_stats(pid).items()}


class Contender:
    def __init__(self, lab, exe, key_map, folder):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        copy = os.path.join(folder, "nubric.exe")
        shutil.copy(exe, copy)
        self.key_map = key_map
        self.path = os.path.join(folder, "nubric.ini")
        self.at = key_map.rindex(KEYS[0])
        with open(self.path, "wb") as f:
            f.write(key_map)
        self.program = Program(lab, copy)
        self.per_thread = []

    def save(self, round_number):
        with open(self.path, "r+b") as f:
            f.seek(self.at)
            f.write(KEYS[(round_number + 1) % 2])

    def busy_ms(self):
        """Milliseconds of the UI thread in each round."""
        totals = {}
        for deltas in self.per_thread:
            for tid, ns in deltas.items():
                totals[tid] = totals.get(tid, 0) + ns
        ui = max(totals, key=totals.get)
        return [deltas.get(ui, 0) / 1e6 for deltas in self.per_thread], ui


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--before")
    parser.add_argument("--before-name", default="given as the one before",
                        help="what the report calls the --before build (a commit)")
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--saves", type=int, default=SAVES)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    work = os.path.abspath(args.work)
    large = large_key_map(KEY_MAP_BYTES, LAST_ENTRY)
    small = large[large.rindex(b"[Default]"):]
    wanted = [("large", args.exe, large), ("small", args.exe, small)]
    if args.before:
        wanted.append(("before", args.before, large))
    with labs(work, args.helpers, "reload", len(wanted)) as made:
        contenders = {name: Contender(lab, os.path.abspath(exe), key_map,
                                      os.path.join(work, "reload-" + name))
                      for (name, exe, key_map), lab in zip(wanted, made)}
        for contender in contenders.values():
            contender.program.wait_ready()
        time.sleep(SETTLE_S)
        for n in range(args.saves):
            before = {name: thread_times(c.program.pid) for name, c in contenders.items()}
            for contender in contenders.values():
                contender.save(n)
            time.sleep(ROUND_S)
            for name, contender in contenders.items():
                after = thread_times(contender.program.pid)
                contender.per_thread.append(
                    {tid: ns - before[name].get(tid, 0) for tid, ns in after.items()})
        result = {}
        for name, contender in contenders.items():
            busy, ui = contender.busy_ms()
            result[name] = {"busy_ms": busy, "ui_tid": ui, "pid": contender.program.pid,
                            "key_map_bytes": len(contender.key_map)}
            if name == "before":
                result[name]["build"] = args.before_name
            contender.program.close()
    with open(args.out, "w") as out:
        json.dump(result, out, indent=2)
    for name, figures in result.items():
        ordered = sorted(figures["busy_ms"])
        print("%s: median %.2f ms, min %.2f, max %.2f (UI thread %d of pid %d)"
              % (name, ordered[len(ordered) // 2], ordered[0], ordered[-1], figures["ui_tid"],
                 figures["pid"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
