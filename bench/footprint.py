#!/usr/bin/env python3
"""The footprint of the idle program under Wine, beside a minimal Win32 program started the same way.

  footprint.py --exe nubric.exe --helpers DIR --work DIR --out footprint.json

DIR holds inject.exe and minimal.exe (built by the win64 preset). Both programs run in turn in one
fresh lab (an Xvfb and a Wine prefix of their own, as the end-to-end tests use). Each is left to
settle once its window is up; then the script reads the resident memory (VmRSS) of the Linux
process that runs it and the processor time (utime + stime) it takes over an idle span.
"""

import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from program import Program  # noqa: E402
from winelab import Lab, LabError  # noqa: E402

SETTLE_SECONDS = 5.0
IDLE_SECONDS = 10.0
MINIMAL_CLASS = "NubricMinimal"


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise LabError("no VmRSS for process %d" % pid)


def cpu_ms(pid):
    """utime + stime of the process in milliseconds (the fields after the command's closing ')')."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rpartition(")")[2].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def measure(pid):
    time.sleep(SETTLE_SECONDS)
    before = cpu_ms(pid)
    time.sleep(IDLE_SECONDS)
    after = cpu_ms(pid)
    return {"rss_kib": resident_kib(pid), "idle_cpu_ms": after - before,
            "idle_seconds": IDLE_SECONDS}


def minimal_footprint(lab):
    proc = lab.prefix.start(lab.helper("minimal.exe"))
    if not lab.injector.wait(MINIMAL_CLASS, "exists", 30).ok:
        raise LabError("minimal.exe made no window")
    result = measure(proc.pid)
    lab.injector.close(MINIMAL_CLASS)
    proc.wait(20)
    return result


def program_footprint(lab, exe):
    program = Program(lab, exe)
    program.wait_ready()
    result = measure(program.pid)
    program.close()
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    lab = Lab(args.work, args.helpers, "footprint")
    try:
        result = {"minimal": minimal_footprint(lab),
                  "nubric": program_footprint(lab, os.path.abspath(args.exe))}
    finally:
        lab.close(remove_prefix=True)
    with open(args.out, "w") as out:
        json.dump(result, out, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
