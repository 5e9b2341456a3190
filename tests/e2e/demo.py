"""`make run`: the program under Wine with the key sink as the focused application; each button
pressed once, the toggle shown, a screenshot of the banner saved, the program ended."""

import os
import time

from program import BANNER_CLASS, VK_255, VK_VOLUME_DOWN, VK_VOLUME_MUTE, VK_VOLUME_UP
from scenarios import TOGGLE_GUARD_S, Context
from shot import shows_banner
from sink import summarize
from winelab import Lab

# Key 255 before mute: mute followed within 500 ms by key 255 is the toggle gesture.
BUTTONS = [(VK_VOLUME_DOWN, "volume down"), (VK_VOLUME_UP, "volume up"), (VK_255, "key 255"),
           (VK_VOLUME_MUTE, "mute")]


def say(line):
    print(line, flush=True)


def press(ctx, vk, label):
    events = ctx.press([vk], 2)
    say("  %-12s (0x%02X) -> %s" % (label, vk, summarize(events)))


def take_picture(ctx, picture, attempts=5):
    """Screenshots while the banner is up until one shows it painted: a program under emulation
    may show the window a moment before it paints it."""
    for _ in range(attempts):
        ctx.lab.display.screenshot(picture)
        if shows_banner(picture)[0] or not ctx.injector.wait(BANNER_CLASS, "visible", 0).ok:
            return


def toggle(ctx, picture=None):
    mark = ctx.sink.mark()
    ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
    reply = ctx.injector.wait(BANNER_CLASS, "visible", 15)
    seen = time.monotonic()
    if not reply.ok:
        say("  mute + key 255 -> no banner")
        return seen
    caption = ", ".join(w.title for w in reply.windows[0].children)
    if picture:
        take_picture(ctx, picture)
    ctx.injector.wait(BANNER_CLASS, "hidden", 10)
    typed = summarize(ctx.sink.collect(mark, 10))
    say("  mute + key 255 within 500 ms -> banner %r for one second (mute itself typed %s)%s" % (
        caption, typed, "; screenshot " + os.path.relpath(picture) if picture else ""))
    return seen


def run(args):
    say("Setting up Wine in a display of its own (a fresh prefix takes 10-20 s)...")
    lab = Lab(args.work, args.helpers, "demo", wine32=args.wine32)
    try:
        ctx = Context(lab, args.exe)
        ctx.start_sink()
        ctx.start()
        say("nubric.exe is up under Wine (display %s); the key sink has the focus." %
            lab.display.name)
        say("Each button once, and what the focused application received:")
        for vk, label in BUTTONS:
            press(ctx, vk, label)
        say("The toggle gesture:")
        seen = toggle(ctx, os.path.join(args.work, "banner.png"))
        say("Remapping OFF: the volume keys are the system's again:")
        for vk, label in BUTTONS[:2]:
            press(ctx, vk, label)
        time.sleep(max(0.0, seen + TOGGLE_GUARD_S + 0.3 - time.monotonic()))
        say("The gesture again, more than two seconds later:")
        toggle(ctx)
        press(ctx, VK_VOLUME_DOWN, "volume down")
        code = ctx.program.close()
        say("WM_CLOSE to Form1 -> exit code %s. After the exit:" % code)
        press(ctx, VK_VOLUME_DOWN, "volume down")
        return 0 if code == 0 else 1
    finally:
        lab.close(remove_prefix=not args.keep)
