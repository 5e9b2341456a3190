"""The programs the end-to-end benchmark runs side by side under Wine: the minimal remapper (the
yardstick), a second one (the control: what the measurement makes of two equal programs),
nubric.exe, and a copy of nubric.exe with a key map beside it.

Each is started without waiting for anything, so that the caller can time its start; ready()
waits until its hot keys are held, close() ends it by WM_CLOSE.
"""

import contextlib
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from program import Program  # noqa: E402
from winelab import Lab, LabError  # noqa: E402

REMAPPER_CLASS = "NubricMinimalRemapper"

# Keys that the sink tells apart from the built-in ones only by the path they took: the entries
# are read and used, the keys typed are the same, so the press is timed against the same events.
# The sink's own program has a section, so every press looks up the program in front and takes its
# keys from there; the other sections are there as a user's file would have them.
KEY_MAP = (b"[Default]\r\n"
           b"VolumeDown = {DOWN}\r\n"
           b"VolumeUp   = {UP}\r\n"
           b"Mute       = {DOWN 5}\r\n"
           b"Button255  = {BS}\r\n"
           b"[SumatraPDF.exe]\r\n"
           b"VolumeDown = {PGDN}\r\n"
           b"[firefox.exe]\r\n"
           b"Button255  = ^w\r\n"
           b"[keysink.exe]\r\n"
           b"VolumeDown = {DOWN}\r\n"
           b"Mute       = {DOWN 5}\r\n")


@contextlib.contextmanager
def labs(work, helpers, name, count):
    """`count` labs named name, name-2, ...: the first with a fresh prefix, the others with copies
    of it made while it is still idle, so that each has its own wineserver; all torn down after."""
    made = [Lab(work, helpers, name)]
    try:
        made += [Lab(work, helpers, "%s-%d" % (name, n), source=made[0].prefix)
                 for n in range(2, count + 1)]
        yield made
    finally:
        for lab in made:
            lab.close(remove_prefix=True)


def exe_with_key_map(exe, folder):
    """A copy of `exe` in `folder` with KEY_MAP as nubric.ini beside it."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(exe))
    shutil.copy(exe, copy)
    with open(os.path.join(folder, "nubric.ini"), "wb") as f:
        f.write(KEY_MAP)
    return copy


class Helper:
    """A helper program with a window of its own class, which is up once the window is."""

    def __init__(self, lab, exe_name, window_class, args=()):
        self.lab = lab
        self.window_class = window_class
        self.proc = lab.prefix.start(lab.helper(exe_name), list(args))

    @property
    def pid(self):
        return self.proc.pid

    def ready(self):
        if not self.lab.injector.wait(self.window_class, "exists", 30).ok:
            raise LabError("%s made no window" % self.window_class)

    def close(self):
        self.lab.injector.close(self.window_class)
        self.proc.wait(20)


class Nubric:
    def __init__(self, lab, exe):
        self.program = Program(lab, exe)

    @property
    def pid(self):
        return self.program.pid

    def ready(self):
        self.program.wait_ready()

    def close(self):
        self.program.close()


def remapper(lab):
    return Helper(lab, "minimal-remapper.exe", REMAPPER_CLASS)


def starters(exe, map_folder):
    """{name: start(lab)} of the contenders; `map_folder` gets the copy with the key map."""
    mapped = exe_with_key_map(exe, map_folder)
    return {"remapper": remapper, "control": remapper,
            "nubric": lambda lab: Nubric(lab, exe),
            "nubric_map": lambda lab: Nubric(lab, mapped)}
