#!/usr/bin/env python3
"""What a user waits for: nubric.exe beside the minimal remapper under Wine, interleaved in one run.

  press_timing.py --exe nubric.exe --helpers DIR --work DIR --out timing.json
                  [--rounds N] [--most-rounds N] [--block N]

DIR holds keysink.exe, inject.exe and minimal-remapper.exe (built by the win64 preset). The
contenders (see contenders.py) cannot run in one Wine session (they would share the hot keys), so
each gets a lab of its own (an Xvfb and a Wine prefix, each with its wineserver and a key sink in
the foreground). Each round starts them one after the other and times each start (from the process
start to the first Down its sink gets, pressing volume down every few milliseconds meanwhile), then
presses volume down and mute BLOCK times each, alternately, going round the labs one press at a
time in an order drawn anew (from a fixed seed) for each round of the labs, so that whatever else
the machine does falls on all alike and no program's press always follows the same other one;
then it closes them. From round to round both the order of the starts and the lab of each
contender turn by one. After ROUNDS, whole turns of rounds follow while the interval of a judged
ratio (side_by_side.py) cannot yet tell whether it is within its limit, up to MOST-ROUNDS.

A press is timed from inject.exe's stamp, the performance counter read just before the key event,
to the sink's receive time of the Down it caused (for mute the fifth). Both are Wine processes of
its lab, and Wine's performance counter is the host's raw monotonic clock. The start's beginning
is the script's own clock, set against the performance counter by inject.exe's `clock`.
"""

import argparse
import json
import os
import random
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import side_by_side  # noqa: E402
from contenders import labs, starters  # noqa: E402
from program import VK_VOLUME_DOWN, VK_VOLUME_MUTE  # noqa: E402
from sink import SINK_CLASS, KeySink, describe  # noqa: E402
from winelab import LabError  # noqa: E402

VK_DOWN = 40
# nubric.exe drops a hot key that comes less than 150 ms after the one before it.
SPACING_S = 0.17
# The keys of a press are in by then on an idle machine; later ones are waited for.
SETTLE_S = 0.03
# Every press comes after at least this quiet moment, the first of a round of the labs as the
# others: a press right after the script's work on the one before would start on a busier machine.
QUIET_S = 0.02
PRESS_TIMEOUT_S = 2.0
PROBE_S = 0.005
START_TIMEOUT_S = 60.0
SHUFFLE_SEED = 18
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


class Station:
    """A lab with its key sink in the foreground, and the contender that runs there now."""

    def __init__(self, lab):
        self.lab = lab
        self.sink = KeySink(lab)
        if not lab.injector.wait(SINK_CLASS, "foreground", 30).ok:
            raise LabError("the key sink did not come up in the foreground")
        self.clock = Clock(lab.injector)
        self.contender = None
        self.last_press = 0.0

    def stamp(self, vk):
        reply = self.lab.injector.call("stamp", "0x%X" % vk)
        if not reply.ok:
            raise LabError("inject.exe stamp: %s" % reply.lines)
        self.last_press = time.monotonic()
        return int(reply.lines[0].split("=")[1])

    def time_start(self, start):
        """Starts a contender here; returns the seconds until the sink got the first Down."""
        mark = self.sink.mark()
        began = self.clock.now()
        self.contender = start(self.lab)
        deadline = time.monotonic() + START_TIMEOUT_S
        while time.monotonic() < deadline:
            # Its window may take the foreground as it comes up; the sink takes it back.
            self.lab.injector.foreground(SINK_CLASS, 1.0)
            self.stamp(VK_VOLUME_DOWN)
            time.sleep(PROBE_S)
            first = downs(self.sink.keys(mark))
            if first:
                self.contender.ready()
                return self.clock.seconds(first[0].ticks - began)
        raise LabError("no press worked within %ds of the start" % START_TIMEOUT_S)

    def time_press(self, vk, count):
        """(seconds from the stamp to the count-th Down, None) or, when the keys were not Down x
        count, (None, what the sink got)."""
        time.sleep(max(QUIET_S, self.last_press + SPACING_S - time.monotonic()))
        mark = self.sink.mark()
        sent = self.stamp(vk)
        time.sleep(SETTLE_S)
        deadline = time.monotonic() + PRESS_TIMEOUT_S
        events = self.sink.keys(mark)
        while len(events) < 2 * count and time.monotonic() < deadline:
            time.sleep(0.01)
            events = self.sink.keys(mark)
        got = describe(events)
        if got != ", ".join(["down 40, up 40"] * count):
            self.sink.take_foreground()
            return None, got or "nothing"
        return self.clock.seconds(downs(events)[-1].ticks - sent), None


def downs(events):
    return [e for e in events if e.vk == VK_DOWN and e.pressed]


def run_round(seated, block, results, shuffler):
    """`seated`: (name, station, start) in the order of the starts, one station each; then the
    presses go round them, one at a time, in an order drawn anew for each pass. In a fixed order
    each program's press would always come right after the same other program's: a control (a
    second copy of the yardstick) read 2 to 3 % slower than the yardstick run after run that way,
    and `nubric.exe` read 1.00 of the yardstick in one line-up of programs and 1.06 in another."""
    for name, station, start in seated:
        results[name]["start"].append(station.time_start(start))
    for _, station, _ in seated:
        station.sink.take_foreground()
    for _ in range(block):
        for kind, (vk, count) in PRESSES.items():
            order = list(seated)
            shuffler.shuffle(order)
            for name, station, _ in order:
                seconds, got = station.time_press(vk, count)
                if got:
                    results[name]["lost"].append({"press": kind, "got": got})
                else:
                    results[name][kind].append(seconds)
    for _, station, _ in seated:
        station.contender.close()


def run(labs, start_of, rounds, most_rounds, block):
    """`start_of`: {name: start(lab)}, one lab each. After `rounds`, more rounds follow, a whole
    turn of the contenders at a time, while a judged ratio is not resolved, up to `most_rounds`."""
    stations = [Station(lab) for lab in labs]
    names = list(start_of)
    results = {name: {"start": [], "press": [], "mute": [], "lost": []} for name in names}
    # Seeded: every run presses in the same sequence of orders.
    shuffler = random.Random(SHUFFLE_SEED)
    round_number = 0
    while round_number < rounds or (round_number < most_rounds and
                                    side_by_side.unresolved(results)):
        # Each round turns both the order of the starts (and presses) and the lab of each
        # contender, independently: a lab or a place in the order that is slower than the others
        # falls on each contender alike over a multiple of as many rounds as there are contenders,
        # so rounds are added a whole turn at a time.
        for _ in names:
            if round_number == most_rounds:
                break
            turn = round_number % len(names)
            seated = [(name, stations[(names.index(name) + round_number) % len(stations)],
                       start_of[name]) for name in names[turn:] + names[:turn]]
            run_round(seated, block, results, shuffler)
            round_number += 1
            print("round %d done (at least %d, at most %d)" % (round_number, rounds, most_rounds),
                  flush=True)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--helpers", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--rounds", type=int, default=12)
    parser.add_argument("--most-rounds", type=int, default=48)
    parser.add_argument("--block", type=int, default=25)
    args = parser.parse_args()
    args.work = os.path.abspath(args.work)
    os.makedirs(args.work, exist_ok=True)
    start_of = starters(os.path.abspath(args.exe), os.path.join(args.work, "keymap-app"))
    with labs(args.work, args.helpers, "timing", len(start_of)) as made:
        results = run(made, start_of, args.rounds, max(args.rounds, args.most_rounds), args.block)
    with open(args.out, "w") as out:
        json.dump(results, out, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
