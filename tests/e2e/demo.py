"""`make run`: the program under Wine with the key sink as the focused application; each button
pressed once, the toggle shown both ways, a screenshot of the banner saved, the program ended.
Every step is also checked against what the program is to do, so that `make test`, which runs the
demo too, fails when the demo would show something else."""

import os
import time

from program import BANNER_CLASS, VK_255, VK_VOLUME_DOWN, VK_VOLUME_MUTE, VK_VOLUME_UP
from scenarios import BACKSPACE, DOWN, TOGGLE_GUARD_S, UP, Context, unremapped
from shot import shows_banner
from sink import describe, summarize
from winelab import Lab

# Key 255 before mute: mute followed within 500 ms by key 255 is the toggle gesture.
BUTTONS = [(VK_VOLUME_DOWN, "volume down", DOWN), (VK_VOLUME_UP, "volume up", UP),
           (VK_255, "key 255", BACKSPACE), (VK_VOLUME_MUTE, "mute", ", ".join([DOWN] * 5))]


class Demo:
    def __init__(self, ctx):
        self.ctx = ctx
        self.faults = []

    def say(self, line):
        print(line, flush=True)

    def check(self, ok, what):
        if not ok:
            self.faults.append(what)
            self.say("    ^ not what the program is to do: %s" % what)

    def press(self, vk, label, expected):
        events = self.ctx.press([vk], expected.count(",") + 1)
        self.say("  %-12s (0x%02X) -> %s" % (label, vk, summarize(events)))
        self.check(describe(events) == expected, "%s should give [%s]" % (label, expected))

    def take_picture(self, picture, rect, attempts=5):
        """Screenshots while the banner is up until one shows it painted: a program under emulation
        may show the window a moment before it paints it."""
        for _ in range(attempts):
            self.ctx.lab.display.screenshot(picture)
            if shows_banner(picture, rect)[0]:
                return True
            if not self.ctx.injector.wait(BANNER_CLASS, "visible", 0).ok:
                return False
        return False

    def toggle(self, expected_caption, picture=None):
        mark = self.ctx.sink.mark()
        self.ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
        reply = self.ctx.injector.wait(BANNER_CLASS, "visible", 15)
        seen = time.monotonic()
        if not reply.ok:
            self.say("  mute + key 255 -> no banner")
            self.check(False, "the gesture should show the banner %r" % expected_caption)
            return seen
        banner = reply.windows[0]
        caption = ", ".join(w.title for w in banner.children)
        shot = ""
        if picture:
            painted = self.take_picture(picture, banner.rect)
            shot = "; screenshot " + os.path.relpath(picture)
            self.check(painted, "the screenshot should show the painted banner")
        self.ctx.injector.wait(BANNER_CLASS, "hidden", 10)
        events = self.ctx.sink.collect(mark, 10)
        self.say("  mute + key 255 within 500 ms -> banner %r for one second (mute itself typed %s)%s"
                 % (caption, summarize(events), shot))
        self.check(caption == expected_caption, "the banner should read %r" % expected_caption)
        self.check(describe(events) == BUTTONS[3][2], "mute should type its five Downs")
        return seen


def run(args):
    print("Setting up Wine in a display of its own (a fresh prefix takes 10-20 s)...", flush=True)
    lab = Lab(args.work, args.helpers, "demo", wine32=args.wine32, wine10=args.wine10)
    try:
        ctx = Context(lab, args.exe)
        demo = Demo(ctx)
        ctx.start_sink()
        ctx.start()
        demo.say("nubric.exe is up under Wine (display %s); the key sink has the focus." %
                 lab.display.name)
        demo.say("Each button once, and what the focused application received:")
        for vk, label, expected in BUTTONS:
            demo.press(vk, label, expected)
        demo.say("The toggle gesture:")
        seen = demo.toggle("OFF", os.path.join(args.work, "banner.png"))
        demo.say("Remapping OFF: the volume keys are the system's again:")
        for vk, label, _ in BUTTONS[:2]:
            demo.press(vk, label, unremapped(vk))
        time.sleep(max(0.0, seen + TOGGLE_GUARD_S + 0.3 - time.monotonic()))
        demo.say("The gesture again, more than two seconds later:")
        demo.toggle("ON")
        demo.press(VK_VOLUME_DOWN, "volume down", DOWN)
        code = ctx.program.close()
        demo.say("WM_CLOSE to Form1 -> exit code %s. After the exit:" % code)
        demo.check(code == 0, "the program should end with exit code 0")
        demo.press(VK_VOLUME_DOWN, "volume down", unremapped(VK_VOLUME_DOWN))
        if demo.faults:
            demo.say("demo: %d step(s) not as they should be: %s" % (len(demo.faults),
                                                                    "; ".join(demo.faults)))
            return 1
        demo.say("demo: every step as it should be")
        return 0
    finally:
        lab.close(remove_prefix=not args.keep)
