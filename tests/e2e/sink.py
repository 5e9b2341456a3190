"""The key sink's side of the suite: starting keysink.exe and reading what it received."""

import os
import time

from winelab import LabError, win_path

SINK_CLASS = "NubricKeySink"

# Set-1 scan codes and the extended bit that the keys the program sends carry (US layout).
SCAN_CODES = {8: (0x0E, 0), 16: (0x2A, 0), 17: (0x1D, 0), 33: (0x49, 1), 34: (0x51, 1), 38: (0x48, 1),
              39: (0x4D, 1), 40: (0x50, 1), 67: (0x2E, 0), 90: (0x2C, 0)}

KEY_NAMES = {8: "Backspace", 16: "Shift", 17: "Ctrl", 33: "PageUp", 34: "PageDown", 38: "Up", 39: "Right", 40: "Down", 67: "C",
             173: "VolumeMute", 174: "VolumeDown", 175: "VolumeUp", 255: "key 255"}
MODIFIERS = {16, 17, 18}


class KeyEvent:
    def __init__(self, kind, vk, scan, ext, ticks):
        """`ticks`: the sink's performance counter when the event reached its window."""
        self.kind, self.vk, self.scan, self.ext, self.ticks = kind, vk, scan, ext, ticks

    @property
    def pressed(self):
        return self.kind in ("down", "sysdown")

    def __str__(self):
        return "%s %d" % ("down" if self.pressed else "up", self.vk)


def describe(events):
    """'down 40, up 40, ...': the form the scenarios compare."""
    return ", ".join(str(e) for e in events)


def chords(events):
    """What a user would say was typed: ['Down', 'Shift+Right', 'Ctrl+C', 'Ctrl'] with the codes."""
    held, used, typed = [], set(), []
    for event in events:
        if event.pressed:
            held.append(event.vk)
            continue
        if event.vk in held and event.vk not in used:
            names = "+".join(KEY_NAMES.get(vk, "key %d" % vk) for vk in held)
            typed.append("%s (%s)" % (names, "+".join(str(vk) for vk in held)))
            used.update(held)
        if event.vk in held:
            held.remove(event.vk)
            used.discard(event.vk)
    return typed


def summarize(events):
    """chords() with runs of the same chord folded: 'Down (40) x5'."""
    out = []
    for chord in chords(events):
        if out and out[-1][0] == chord:
            out[-1][1] += 1
        else:
            out.append([chord, 1])
    return ", ".join(c if n == 1 else "%s x%d" % (c, n) for c, n in out) or "nothing"


def scan_faults(events):
    """Events whose scan code or extended bit differ from the keyboard's for that key."""
    faults = []
    for e in events:
        want = SCAN_CODES.get(e.vk)
        if want and (e.scan, e.ext) != want:
            faults.append("%s scan 0x%02X ext %d (keyboard: 0x%02X ext %d)" % (e, e.scan, e.ext, *want))
    return faults


class KeySink:
    """keysink.exe: the focused application, whose log file tells what it received. With `exe` (a
    copy of keysink.exe under another name) and `title` it stands for another application; its
    window is then found by its title."""

    def __init__(self, lab, name="sink", exe=None, title=None):
        self.lab = lab
        self.path = os.path.join(lab.log_dir, name + ".keys")
        if os.path.exists(self.path):
            os.remove(self.path)
        self.selector = SINK_CLASS if title is None else "title=" + title
        args = [win_path(self.path)] + ([title] if title else [])
        self.proc = lab.prefix.start(exe or lab.helper("keysink.exe"), args)

    def _lines(self):
        try:
            with open(self.path, "r") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return text.split("\n")[:-1]

    def mark(self):
        return len(self._lines())

    def keys(self, since=0):
        """Key events from line `since` on. A release whose press the sink never saw is dropped:
        a hot key's press is taken from the input, but its release still reaches the focus."""
        down, events = set(), []
        for index, line in enumerate(self._lines()):
            parts = line.split()
            if len(parts) != 5:
                continue
            event = KeyEvent(parts[0], *(int(part) for part in parts[1:]))
            if event.pressed:
                down.add(event.vk)
            elif event.vk in down:
                down.discard(event.vk)
            else:
                continue
            if index >= since:
                events.append(event)
        return events

    def collect(self, since, count, timeout=15.0, quiet=0.4):
        """Waits until `count` key events arrived after `since`, then until the log has been quiet
        for `quiet` seconds, so that extra events show too; returns all events after `since`."""
        deadline = time.monotonic() + timeout
        while len(self.keys(since)) < count and time.monotonic() < deadline:
            time.sleep(0.02)
        size, still_since = self.mark(), time.monotonic()
        while time.monotonic() - still_since < quiet and time.monotonic() < deadline + quiet:
            time.sleep(0.02)
            if self.mark() != size:
                size, still_since = self.mark(), time.monotonic()
        return self.keys(since)

    def take_foreground(self, steady=0.5, timeout=20.0):
        if not self.lab.injector.foreground(self.selector, timeout, steady):
            raise LabError("the key sink could not keep the foreground")
