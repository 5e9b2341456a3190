"""`scripts/screenshots.sh`: pictures of the real program's two banners under Wine, for the README.

One program started with -M: the toggle gesture shows "OFF" and, more than two seconds later, "ON";
half a minute after the start the memory cleanup shows its banner at the top right. Each banner is
cut out of a screenshot of the whole display with a margin around it, once its colours show it
painted.
"""

import os
import time

from window_facts import FACTS, rgb
from program import BANNER_CLASS, MEMORY_BANNER_CLASS, VK_255, VK_VOLUME_MUTE
from scenarios import TOGGLE_GUARD_S, Context
from shot import crop, pixels
from winelab import SCREEN, Lab, LabError

DOCS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                    "docs"))
MARGIN = 20
YELLOW, RED = (rgb(FACTS["kToggleBannerPanel"][part]) for part in ("colour", "fontColour"))
PALE_YELLOW, GREEN = (rgb(FACTS["kMemoryBannerPanel"][part]) for part in ("colour", "fontColour"))
# Wine may smooth the glyphs' edges, so text pixels are counted near the colour, not at it.
TOLERANCE = 48
MIN_TEXT_PIXELS = 20
# The memory banner is up only while 600 MiB are zero-filled; the timer fires at 30 s and 60 s.
MEMORY_FIRINGS = 2


def say(line):
    print(line, flush=True)


def near(pixel, colour):
    return all(abs(a - b) <= TOLERANCE for a, b in zip(pixel, colour))


def painted(png_path, rect, background, text):
    """(verdict, detail): inside rect, mostly the background colour with some text pixels."""
    inside = pixels(png_path, rect)
    ground = sum(near(p, background) for p in inside)
    ink = sum(near(p, text) for p in inside)
    detail = "%d%% background, %d text pixels" % (100 * ground // max(len(inside), 1), ink)
    return ground * 2 >= len(inside) and ink >= MIN_TEXT_PIXELS, detail


def cut(png_path, rect, out_path):
    """The rect with the same margin on every side: MARGIN, or less near the screen's edge (the
    memory banner stands 10 px from the top and the right)."""
    margin = min(MARGIN, rect[0], rect[1], SCREEN[0] - rect[2], SCREEN[1] - rect[3])
    crop(png_path, (rect[0] - margin, rect[1] - margin, rect[2] + margin, rect[3] + margin),
         out_path)


def capture(lab, window_class, colours, out_path):
    """Screenshots while the banner is visible until one shows it painted, and cuts that one out;
    returns (taken, detail of the last look)."""
    detail = "not visible"
    for attempt in range(10):
        reply = lab.injector.wait(window_class, "visible", 0)
        if not reply.ok:
            break
        rect = reply.windows[0].rect
        raw = os.path.join(lab.log_dir, "%s-%d.png" % (os.path.basename(out_path)[:-4], attempt))
        lab.display.screenshot(raw)
        ok, detail = painted(raw, rect, *colours)
        if ok:
            cut(raw, rect, out_path)
            return True, detail
    return False, detail


def toggle(ctx, caption, out_path):
    ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
    reply = ctx.injector.wait(BANNER_CLASS, "visible", 15)
    seen = time.monotonic()
    if not reply.ok:
        raise LabError("no banner after mute + key 255")
    shown = [w.title for w in reply.windows[0].children]
    if shown != [caption]:
        raise LabError("the banner shows %s, expected %r" % (shown, caption))
    ok, detail = capture(ctx.lab, BANNER_CLASS, (YELLOW, RED), out_path)
    ctx.injector.wait(BANNER_CLASS, "hidden", 10)
    report(out_path, ok, detail)
    return seen, ok


def memory(ctx, started, out_path):
    for _ in range(MEMORY_FIRINGS):
        reply = ctx.injector.wait(MEMORY_BANNER_CLASS, "visible", 50)
        if not reply.ok:
            raise LabError("no memory banner within 50 s")
        at = time.monotonic() - started
        ok, detail = capture(ctx.lab, MEMORY_BANNER_CLASS, (PALE_YELLOW, GREEN), out_path)
        report(out_path, ok, "%s, %.0f s after start" % (detail, at))
        if ok:
            return True
        ctx.injector.wait(MEMORY_BANNER_CLASS, "hidden", 60)
    return False


def report(out_path, ok, detail):
    say("  %s %s (%s)" % ("wrote" if ok else "no picture for", os.path.relpath(out_path), detail))


def run(args):
    begun = time.monotonic()
    os.makedirs(DOCS, exist_ok=True)
    say("Setting up Wine in a display of its own (a fresh prefix takes 10-20 s)...")
    lab = Lab(args.work, args.helpers, "screenshots", wine32=args.wine32,
              wine10=args.wine10)
    try:
        ctx = Context(lab, args.exe)
        ctx.start_sink()
        started = time.monotonic()
        ctx.start(["-M"])
        say("nubric.exe -M is up under Wine (display %s)." % lab.display.name)
        seen, off = toggle(ctx, FACTS["kToggleOff"], os.path.join(DOCS, "banner-onoff.png"))
        time.sleep(max(0.0, seen + TOGGLE_GUARD_S + 0.3 - time.monotonic()))
        _, on = toggle(ctx, FACTS["kToggleOn"], os.path.join(DOCS, "banner-on.png"))
        say("Waiting for the memory banner (30 s after the start)...")
        mem = memory(ctx, started, os.path.join(DOCS, "banner-memory.png"))
        ctx.program.close()
        say("took %.0f s" % (time.monotonic() - begun))
        return 0 if off and on and mem else 1
    finally:
        lab.close(remove_prefix=not args.keep)
