#!/usr/bin/env python3
"""What a user waits for, nubric.exe beside the minimal remapper under Wine, interleaved in one run.

  press_timing.py --exe nubric.exe --helpers DIR --work DIR --out timing.json
                  [--rounds N] [--block N]

DIR holds keysink.exe, inject.exe and minimal-remapper.exe (built by the win64 preset). One lab (an
Xvfb and a Wine prefix of its own) with the key sink in the foreground; the contenders cannot run
together (one holds the hot keys), so each round runs them one after the other, in an order turned
by one from round to round: start (the time from the process start to the first Down the sink
gets, pressing volume down every few milliseconds meanwhile), then BLOCK presses of volume down and
BLOCK of mute, alternately, then WM_CLOSE.

A press is timed from inject.exe's stamp, the performance counter read just before the key event,
to the sink's receive time of the Down it caused (for mute the fifth). Both are Wine processes of
the same prefix, whose performance counter is the host's monotonic clock. The start's beginning is
the script's own clock, set against the performance counter once by inject.exe's `clock`.
"""

import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from contenders import starters  # noqa: E402
from program import VK_VOLUME_DOWN, VK_VOLUME_MUTE  # noqa: E402
from sink import SINK_CLASS, KeySink, describe  # noqa: E402
from winelab import Lab, LabError  # noqa: E402

VK_DOWN = 40
# nubric.exe drops a hot key that comes less than 150 ms after the one before it.
SPACING_S = 0.17
# The keys of a press are in by then on an idle machine; later ones are waited for.
SETTLE_S = 0.03
PRESS_TIMEOUT_S = 2.0
PROBE_S = 0.005
START_TIMEOUT_S = 60.0
PRESSES = {"press": (VK_VOLUME_DOWN, 1), "mute": (VK_VOLUME_MUTE, 5)}


class Clock:
    """The performance counter of the prefix, and this script's monotonic clock in its ticks."""

    def __init__(self, injector):
        best = None
        for _ in range(5):
            before = time.monotonic()
            reply = injector.call("clock")
            after = time.monotonic()
            fields = dict(f.split("=") for f in reply.lines[0].split())
            if best is None or after - before < best[0]:
                best = (after - before, int(fields["ticks"]), (before + after) / 2)
        self.frequency = int(fields["frequency"])
        self.offset = best[1] - best[2] * self.frequency

    def now(self):
        return time.monotonic() * self.frequency + self.offset

    def seconds(self, ticks):
        return ticks / self.frequency


def stamp(injector, vk):
    reply = injector.call("stamp", "0x%X" % vk)
    if not reply.ok:
        raise LabError("inject.exe stamp: %s" % reply.lines)
    return int(reply.lines[0].split("=")[1])


def downs(events):
    return [e for e in events if e.vk == VK_DOWN and e.pressed]


def time_start(lab, sink, clock, start):
    """Starts a contender; returns it and the seconds until the sink got the first Down."""
    mark = sink.mark()
    began = clock.now()
    contender = start(lab)
    deadline = time.monotonic() + START_TIMEOUT_S
    while time.monotonic() < deadline:
        # Its window may take the foreground as it comes up; the sink takes it back.
        lab.injector.foreground(SINK_CLASS, 1.0)
        stamp(lab.injector, VK_VOLUME_DOWN)
        time.sleep(PROBE_S)
        first = downs(sink.keys(mark))
        if first:
            contender.ready()
            return contender, clock.seconds(first[0].ticks - began)
    raise LabError("no press worked within %ds of the start" % START_TIMEOUT_S)


def time_press(lab, sink, clock, vk, count):
    """(seconds from the stamp to the count-th Down, None) or, when the keys were not Down x
    count, (None, what the sink got)."""
    mark = sink.mark()
    sent = stamp(lab.injector, vk)
    time.sleep(SETTLE_S)
    deadline = time.monotonic() + PRESS_TIMEOUT_S
    events = sink.keys(mark)
    while len(events) < 2 * count and time.monotonic() < deadline:
        time.sleep(0.01)
        events = sink.keys(mark)
    got = describe(events)
    if got != ", ".join(["down 40, up 40"] * count):
        return None, got or "nothing"
    return clock.seconds(downs(events)[-1].ticks - sent), None


def run_block(lab, sink, clock, block, samples):
    sink.take_foreground()
    for _ in range(block):
        for kind, (vk, count) in PRESSES.items():
            began = time.monotonic()
            seconds, got = time_press(lab, sink, clock, vk, count)
            if got:
                samples["lost"].append({"press": kind, "got": got})
                sink.take_foreground()
            else:
                samples[kind].append(seconds)
            time.sleep(max(0.0, SPACING_S - (time.monotonic() - began)))


def run(lab, exe, rounds, block):
    sink = KeySink(lab)
    if not lab.injector.wait(SINK_CLASS, "foreground", 30).ok:
        raise LabError("the key sink did not come up in the foreground")
    clock = Clock(lab.injector)
    start_of = starters(exe, os.path.join(lab.work_dir, "keymap-app"))
    names = list(start_of)
    results = {name: {"start": [], "press": [], "mute": [], "lost": []} for name in names}
    for round_number in range(rounds):
        turn = round_number % len(names)
        for name in names[turn:] + names[:turn]:
            contender, seconds = time_start(lab, sink, clock, start_of[name])
            results[name]["start"].append(seconds)
            time.sleep(SPACING_S)
            run_block(lab, sink, clock, block, results[name])
            contender.close()
        print("round %d of %d done" % (round_number + 1, rounds), flush=True)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--block", type=int, default=20)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    lab = Lab(args.work, args.helpers, "timing")
    try:
        results = run(lab, os.path.abspath(args.exe), args.rounds, args.block)
    finally:
        lab.close(remove_prefix=True)
    with open(args.out, "w") as out:
        json.dump(results, out, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
