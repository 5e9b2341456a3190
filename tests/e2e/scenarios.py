"""The end-to-end scenarios: each drives the program under Wine and asserts on what the key sink
received, on the windows, on the processes and on the exit codes."""

import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import dist  # noqa: E402
from window_facts import FACTS
from large_key_map import large_key_map
from program import (APPLICATION_CLASS, APPLICATION_TITLE, BANNER_CLASS, MAIN_CAPTION, MAIN_CLASS,
                     MEMORY_BANNER_CLASS, OFFSCREEN_TOP, SW_SHOWMINNOACTIVE, VK_255,
                     VK_VOLUME_DOWN, VK_VOLUME_MUTE, VK_VOLUME_UP, Program)
from shot import crop, shows_banner
from sink import SINK_CLASS, KeySink, describe, scan_faults
import tray
from winelab import ENGLISH, JAPANESE, SCREEN, LabError, japanese_locale, read_line, win_path

DOWN, UP, BACKSPACE = "down 40, up 40", "down 38, up 38", "down 8, up 8"
SHIFT_RIGHT = "down 16, down 39, up 39, up 16"
CTRL_C = "down 17, down 67, up 67, up 17"
CTRL_TAP = "down 17, up 17"
DECOY_CLASS = "MGSysCtrlDecoy"
TOGGLE_GUARD_S = 2.0
MEMORY_BLOCK_KIB = FACTS["kTrimBlockBytes"] // 1024
ERROR_BOX_CLASS = "#32770"  # the dialog class of a message box
RANGE_ERROR_TEXT = "範囲チェックエラー."
WS_EX_TOPMOST, WS_EX_TOOLWINDOW = 0x8, 0x80


class Fail(Exception):
    pass


def expect(condition, why):
    if not condition:
        raise Fail(why)


def unremapped(vk):
    return "down %d, up %d" % (vk, vk)


class Context:
    """What the scenarios of the main lab share: the lab, the sink, the program running now."""

    def __init__(self, lab, exe, dump=None):
        self.lab = lab
        self.exe = exe
        self.dump = dump
        self.injector = lab.injector
        self.sink = None
        self.program = None
        self.toggle_shots = []

    def start_sink(self):
        self.sink = KeySink(self.lab)
        if not self.injector.wait(SINK_CLASS, "foreground", 30).ok:
            raise LabError("the key sink did not come up in the foreground")

    def start(self, args=(), exe=None, cwd=None, extra_env=None):
        """Starts the program, waits until it is up, and gives the foreground back to the sink,
        since Form1 takes it when it is shown and activated."""
        self.program = Program(self.lab, exe or self.exe, args, cwd, extra_env)
        self.program.wait_ready()
        self.sink.take_foreground()
        return self.program

    def press(self, keys, count, timeout=20.0):
        """Presses the keys; returns the key events the sink got, at least `count` of them."""
        mark = self.sink.mark()
        self.injector.keys(*keys)
        return self.sink.collect(mark, count, timeout)

    def expect_keys(self, keys, expected, label):
        events = self.press(keys, expected.count(",") + 1)
        got = describe(events)
        expect(got == expected, "%s: the sink got [%s], expected [%s]" % (label, got or "nothing",
                                                                          expected))
        faults = scan_faults(events)
        expect(not faults, "%s: %s" % (label, "; ".join(faults)))

    def stop_program(self):
        """Ends a program that a failed scenario left running, so the next starts afresh."""
        if self.program.ready:
            self.injector.close(MAIN_CLASS)
        if not self.program.ready or self.program.wait_exit(20) is None:
            self.program.kill()

    def close_program(self):
        code = self.program.close()
        expect(code == 0, "exit code %s after WM_CLOSE" % code)


def taskkill_ends_decoy(ctx):
    """The activation's taskkill ends a running MGSysCtrl.exe, and it is the system's taskkill:
    a taskkill.exe of ours beside the program (and in its current directory) is never run."""
    app_dir = os.path.join(ctx.lab.work_dir, "app")
    shutil.rmtree(app_dir, ignore_errors=True)
    os.makedirs(app_dir)
    exe = os.path.join(app_dir, "nubric.exe")
    shutil.copy(ctx.exe, exe)
    shutil.copy(ctx.lab.helper("MGSysCtrl.exe"), os.path.join(app_dir, "taskkill.exe"))
    trace = os.path.join(ctx.lab.log_dir, "decoy-trace.log")
    env = {"NUBRIC_E2E_TRACE": win_path(trace)}

    # As wide as the program: Wine's taskkill sees only the processes of its own width.
    decoy = ctx.lab.prefix.start(ctx.lab.decoy, extra_env=env,
                                 log_name="decoy.log")
    expect(ctx.injector.wait(DECOY_CLASS, "exists", 30).ok, "the decoy MGSysCtrl.exe did not start")
    started = time.monotonic()
    ctx.start(exe=exe, cwd=app_dir, extra_env=env)
    try:
        decoy.wait(30)
    except subprocess.TimeoutExpired:
        raise Fail("MGSysCtrl.exe still running 30s after the program started")
    ended = time.monotonic() - started
    with open(trace) as f:
        wrong = [line.strip() for line in f if "taskkill" in line.lower()]
    expect(not wrong, "the taskkill.exe beside the program ran: %s" % wrong)
    return "decoy ended %.1fs after start; the taskkill.exe beside the program never ran" % ended


def _expect_out_of_sight(form):
    """Form1 as FormShow leaves it: shown, topmost, a tool window, its top far above every screen
    and a client area 10 high. Wine widens it to its minimum tracking width."""
    expect(form.title == MAIN_CAPTION, "Form1's caption is %r" % form.title)
    expect(form.visible, "Form1 is hidden")
    expect(form.exstyle & WS_EX_TOPMOST, "Form1 is not topmost (exstyle 0x%X)" % form.exstyle)
    expect(form.exstyle & WS_EX_TOOLWINDOW, "Form1 is no tool window (exstyle 0x%X)" % form.exstyle)
    width, height = form.client
    hidden_size = FACTS["kMainWindowHiddenClientSize"]
    expect(form.rect[1] == OFFSCREEN_TOP and height == hidden_size and width >= hidden_size,
           "Form1's top is %d and its client area %dx%d" % (form.rect[1], width, height))
    return "Form1 %r topmost tool window at top %d, client %dx%d" % (form.title, form.rect[1],
                                                                     width, height)


def startup_windows(ctx):
    """After start-up: the taskbar entry's window, with the application title, shown; Form1 shown
    out of sight; both banners created hidden; all of one process."""
    apps = ctx.injector.windows(APPLICATION_CLASS)
    expect(len(apps) == 1, "TApplication windows: %s" % apps)
    expect(apps[0].title == APPLICATION_TITLE and apps[0].visible,
           "the taskbar entry's window is %r" % apps[0])
    forms = ctx.injector.windows(MAIN_CLASS)
    expect(len(forms) == 1, "TForm1 windows: %s" % forms)
    form1 = _expect_out_of_sight(forms[0])
    banners = [ctx.injector.windows(cls) for cls in (BANNER_CLASS, MEMORY_BANNER_CLASS)]
    expect(all(len(b) == 1 and not b[0].visible for b in banners), "the banners: %s" % banners)
    pids = {w.pid for w in apps + forms + banners[0] + banners[1]}
    expect(len(pids) == 1, "the windows belong to the processes %s" % sorted(pids))
    return "taskbar entry %r shown; %s; both banners hidden" % (apps[0].title, form1)


def default_keys(ctx):
    """Default mode: each button's key string, with the keyboard's scan codes and extended bits."""
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down")
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up")
    ctx.expect_keys([VK_255], BACKSPACE, "key 255")
    ctx.expect_keys([VK_VOLUME_MUTE], ", ".join([DOWN] * 5), "mute")
    return "0xAE Down, 0xAF Up, 0xFF Backspace, 0xAD five Downs (arrows extended, scan codes right)"


def repeat_filter(ctx):
    """Presses far quicker than 150 ms apart: fewer sends than presses."""
    presses = 12
    events = ctx.press([VK_VOLUME_UP] * presses, 2)
    sends = describe(events).count("down 38")
    expect(describe(events) == ", ".join([UP] * sends),
           "rapid volume up: the sink got [%s]" % describe(events))
    expect(1 <= sends < presses, "%d rapid presses gave %d sends" % (presses, sends))
    return "%d rapid presses -> %d sends" % (presses, sends)


def _toggle(ctx, caption, shoot):
    """Mute then key 255 at once; returns when the banner has hidden again, with the time at
    which it was seen to show (the toggle itself was a little earlier)."""
    mark = ctx.sink.mark()
    ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
    reply = ctx.injector.wait(BANNER_CLASS, "visible", 15)
    seen = time.monotonic()
    expect(reply.ok, "the banner did not show after mute + key 255")
    banner = reply.windows[0]
    panels = [w.title for w in banner.children]
    expect(panels == [caption], "the banner shows %s, expected [%r]" % (panels, caption))
    left, top, right, bottom = banner.rect
    # Centred: its middle within half a pixel of the screen's on each axis.
    expect(abs(left + right - SCREEN[0]) <= 1 and abs(top + bottom - SCREEN[1]) <= 1,
           "the banner is not centred on the %dx%d screen: %r" % (SCREEN[0], SCREEN[1], banner))
    if shoot:
        _shoot_banner(ctx, banner.rect)
    expect(ctx.injector.wait(BANNER_CLASS, "hidden", 10).ok, "the banner did not hide again")
    got = describe(ctx.sink.collect(mark, 10))
    expect(got == ", ".join([DOWN] * 5),
           "mute + key 255: the sink got [%s], expected mute's five Downs only" % got)
    return seen, banner


def _shoot_banner(ctx, rect):
    """Screenshots while the banner is up, until one shows it (it is up for one second)."""
    for attempt in range(5):
        path = os.path.join(ctx.lab.log_dir, "banner-%d-%d.png" % (len(ctx.toggle_shots), attempt))
        ctx.lab.display.screenshot(path)
        ok, detail = shows_banner(path, rect)
        if ok or not ctx.injector.wait(BANNER_CLASS, "visible", 0).ok:
            ctx.toggle_shots.append((ok, detail, path))
            return
    ctx.toggle_shots.append((False, detail, path))


def toggle_gesture(ctx):
    """OFF: the banner says so and the volume keys reach the sink as themselves; the next gesture,
    more than 2 s later, says ON and takes them back."""
    seen, banner = _toggle(ctx, FACTS["kToggleOff"], shoot=True)
    ctx.expect_keys([VK_VOLUME_DOWN, VK_VOLUME_UP],
                    unremapped(VK_VOLUME_DOWN) + ", " + unremapped(VK_VOLUME_UP), "volume keys in OFF")
    time.sleep(max(0.0, seen + TOGGLE_GUARD_S + 0.3 - time.monotonic()))
    _toggle(ctx, FACTS["kToggleOn"], shoot=not any(ok for ok, _, _ in ctx.toggle_shots))
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down in ON")
    return "OFF banner %r, volume keys unremapped, then ON and remapped again" % banner


def presses_behind_banner(ctx):
    """Four presses of the 255 key 200 ms apart while the banner's second passes: they wait in the
    queue and are handled back to back once it hides, and all four count (the repeat filter
    compares the times the presses happened). Then the remapping is switched on again."""
    time.sleep(TOGGLE_GUARD_S + 0.3)
    mark = ctx.sink.mark()
    ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
    expect(ctx.injector.wait(BANNER_CLASS, "visible", 15).ok, "the banner did not show")
    # The first 200 ms after the mute press too: the filter compares across keys.
    ctx.injector.keys("sleep=200", VK_255, "sleep=200", VK_255, "sleep=200", VK_255, "sleep=200",
                      VK_255)
    queued = ctx.injector.wait(BANNER_CLASS, "visible", 0).ok
    expect(ctx.injector.wait(BANNER_CLASS, "hidden", 10).ok, "the banner did not hide again")
    got = describe(ctx.sink.collect(mark, 5 * 4 + 4 * 2))
    want = ", ".join([DOWN] * 5 + [BACKSPACE] * 4)
    expect(got == want, "a toggle then 4 presses 200 ms apart: the sink got [%s], expected [%s]"
           % (got, want))
    seen = time.monotonic()
    time.sleep(max(0.0, seen + TOGGLE_GUARD_S + 0.3 - time.monotonic()))
    _toggle(ctx, FACTS["kToggleOn"], shoot=False)
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down in ON again")
    return "toggle OFF, 4 presses 200 ms apart %s -> 4 Backspaces after it; ON again" % (
        "while the banner was up" if queued else "(the last after the banner)")


def banner_screenshot(ctx):
    """The ON/OFF banner where its window stands: yellow, with red text."""
    expect(ctx.toggle_shots, "no banner was shown to take a picture of")
    for ok, detail, path in ctx.toggle_shots:
        if ok:
            return "%s (%s)" % (detail, os.path.basename(path))
    raise Fail("; ".join("%s: %s" % (os.path.basename(p), d) for _, d, p in ctx.toggle_shots))


def second_instance(ctx):
    """A second start exits 0 at once; the first keeps its window and its hot keys."""
    before = ctx.injector.windows(MAIN_CLASS)
    started = time.monotonic()
    code = Program(ctx.lab, ctx.exe).wait_exit(30)
    took = time.monotonic() - started
    expect(code == 0, "the second instance's exit code is %s" % code)
    after = ctx.injector.windows(MAIN_CLASS)
    expect([w.hwnd for w in after] == [w.hwnd for w in before],
           "Form1 windows changed: %s -> %s" % (before, after))
    expect(ctx.program.running(), "the first instance ended")
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down after the second start")
    return "exit code 0 after %.1fs; the first still runs and remaps" % took


def close_ends_program(ctx):
    """WM_CLOSE: exit code 0, the hot keys are gone, the buttons reach the sink as themselves."""
    ctx.close_program()
    expect(ctx.injector.count(MAIN_CLASS) == 0, "a TForm1 window is left after the exit")
    keys = [VK_VOLUME_DOWN, VK_VOLUME_UP, VK_VOLUME_MUTE, VK_255]
    ctx.sink.take_foreground()
    ctx.expect_keys(keys, ", ".join(unremapped(k) for k in keys), "buttons after the exit")
    return "exit code 0; 0xAE, 0xAF, 0xAD, 0xFF reach the sink unremapped"


def instances_together(ctx):
    """Several starts at the same moment leave exactly one running."""
    starts = 4
    programs = [Program(ctx.lab, ctx.exe) for _ in range(starts)]
    try:
        deadline = time.monotonic() + 60
        while sum(p.running() for p in programs) > 1 and time.monotonic() < deadline:
            time.sleep(0.05)
        running = [p for p in programs if p.running()]
        codes = [p.proc.returncode for p in programs if not p.running()]
        expect(len(running) == 1, "%d of %d still running" % (len(running), starts))
        expect(codes == [0] * (starts - 1), "exit codes of the others: %s" % codes)
        ctx.program = running[0]
        ctx.program.wait_ready()
        count = ctx.injector.count(MAIN_CLASS)
        expect(count == 1, "%d TForm1 windows" % count)
        ctx.close_program()
    finally:
        for program in programs:
            if program is not ctx.program:
                program.kill()
    return "%d started, %d exited 0, one ran and closed with 0" % (starts, starts - 1)


def mode(ctx, option, key_255, key_255_name):
    """A mode's key strings; key 255 first, since mute then key 255 within 500 ms toggles."""
    ctx.start([option])
    ctx.expect_keys([VK_255], key_255, "key 255 in %s" % option)
    ctx.expect_keys([VK_VOLUME_MUTE], SHIFT_RIGHT, "mute in %s" % option)
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down in %s" % option)
    ctx.close_program()
    return "mute -> Shift+Right, 0xFF -> %s, volume down -> Down" % key_255_name


def mode_a(ctx):
    return mode(ctx, "-A", CTRL_C, "Ctrl+C")


def mode_b(ctx):
    return mode(ctx, "-B", CTRL_TAP, "a Ctrl tap")


def resource_monitor(ctx):
    """-R where Wine has no resmon.exe: the program still starts and takes the buttons."""
    system32 = os.path.join(ctx.lab.prefix.path, "drive_c", "windows", "system32")
    present = any(name.lower() == "resmon.exe" for name in os.listdir(system32))
    ctx.start(["-R"])
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down with -R")
    ctx.close_program()
    return "up and remapping%s; exit code 0" % (" (resmon.exe exists here)" if present else
                                                " without resmon.exe")


def minimized_start(ctx):
    """Started minimized without activation, as a shortcut set to "Minimized" starts it: only the
    minimized taskbar entry, the foreground left alone and no hot key, until the user restores it
    from the taskbar; then Form1 shows out of sight and the option and the hot keys take effect."""
    ctx.sink.take_foreground()
    ctx.program = Program(ctx.lab, ctx.exe, ["-A"], show=SW_SHOWMINNOACTIVE)
    reply = ctx.injector.wait(APPLICATION_CLASS, "minimized", 30)
    expect(reply.ok, "no minimized taskbar entry: %s" % (reply.windows or "no TApplication window"))
    expect(ctx.injector.wait(SINK_CLASS, "foreground", 0).ok,
           "the start took the foreground from the sink")
    ctx.expect_keys([VK_VOLUME_DOWN], unremapped(VK_VOLUME_DOWN), "volume down while minimized")
    forms = ctx.injector.windows(MAIN_CLASS)
    expect(len(forms) == 1 and not forms[0].visible, "Form1 while minimized: %s" % forms)
    expect(ctx.injector.call("restore", APPLICATION_CLASS).ok, "no taskbar entry to restore")
    form1 = _expect_out_of_sight(ctx.program.wait_ready())
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_255], CTRL_C, "key 255 with -A after the restore")
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down after the restore")
    ctx.close_program()
    return ("0xAE unremapped while minimized; restored: %s, 0xFF -> Ctrl+C, 0xAE -> Down; "
            "exit code 0" % form1)


def _keyboard_layout(display, layout=None):
    """The X keyboard layout of the lab's display; sets it first when `layout` is given."""
    if layout:
        subprocess.run(["setxkbmap", "-display", display, layout], check=True, timeout=30)
    query = subprocess.run(["setxkbmap", "-display", display, "-query"], check=True,
                           capture_output=True, text=True, timeout=30).stdout
    return next(line.split()[1] for line in query.splitlines() if line.startswith("layout:"))


def one_error_box(ctx):
    """A keyboard layout without "c" and -A: every press of the 255 key fails to type Ctrl+C. A
    dozen presses: one error box, Ctrl released each time, the program still up; closed with the
    box open, it ends at once with exit code 0 and gives the buttons back."""
    display = ctx.lab.display.name
    layout = _keyboard_layout(display)
    try:
        expect(_keyboard_layout(display, "ru") == "ru", "the display's layout did not change")
        ctx.start(["-A"])
        mark = ctx.sink.mark()
        presses = 12
        for _ in range(presses):
            ctx.injector.keys(VK_255)
            time.sleep(0.25)  # clear of the repeat filter: every press is sent and fails
        expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", 10).ok, "no error box came up")
        time.sleep(1.0)
        ours = {w.pid for w in ctx.injector.windows(APPLICATION_CLASS)}
        boxes = [w for w in ctx.injector.windows(ERROR_BOX_CLASS) if w.visible and w.pid in ours]
        expect(len(boxes) == 1, "%d error boxes after %d failing presses: %s" % (
            len(boxes), presses, boxes))
        box = boxes[0]
        texts = [w.title for w in box.children]
        expect(box.title == APPLICATION_TITLE and RANGE_ERROR_TEXT in texts,
               "the error box reads %r: %s" % (box.title, texts))
        expect(ctx.program.running(), "the program ended with the error box up")
        ctrl = [str(e) for e in ctx.sink.keys(mark) if e.vk == 17]
        expect(ctrl[:2] == ["down 17", "up 17"] and ctrl.count("down 17") == ctrl.count("up 17"),
               "Ctrl as the sink saw it: %s" % ctrl)

        started = time.monotonic()
        code = ctx.program.close(timeout=10)
        took = time.monotonic() - started
        expect(code == 0, "exit code %s after WM_CLOSE with the error box up" % code)
        expect(ctx.injector.count(ERROR_BOX_CLASS) == 0, "an error box is left after the exit")
    finally:
        _keyboard_layout(display, layout)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_255], unremapped(VK_255), "key 255 after the exit")
    return ("%d presses: one box %r, Ctrl released %d times; exit code 0 %.1fs after WM_CLOSE; "
            "0xFF unremapped; layout %s again" % (presses, box.title, ctrl.count("up 17"), took,
                                                  layout))


PAGE_DOWN = "down 34, up 34"
CTRL_Z = "down 17, down 90, up 90, up 17"
UTF8_BOM = b"\xef\xbb\xbf"
KEY_MAP = b"; mine\r\n[Default]\r\nVolumeDown = {PGDN}\r\n[A]\r\nButton255 = ^z\r\n"
KEY_MAP_BAD_NAME = b"[Default]\r\nVolumeDwn = {PGDN}\r\n"
# What the box about KEY_MAP_BAD_NAME says in the user's language: its heading, the line it
# names, the misspelt name.
BAD_NAME_TEXTS = {
    "English": ("The key map file has problems.", ", line 2:", 'Unknown button "VolumeDwn"'),
    "Japanese": ("キー割り当てファイルに問題があります。", " の 2 行目:",
                 "不明なボタン名「VolumeDwn」"),
}


def _beside_copy(ctx, folder, key_map):
    """A copy of the exe in a folder of its own with `key_map` as nubric.ini beside it."""
    app_dir = os.path.join(ctx.lab.work_dir, folder)
    shutil.rmtree(app_dir, ignore_errors=True)
    os.makedirs(app_dir)
    exe = os.path.join(app_dir, "nubric.exe")
    shutil.copy(ctx.exe, exe)
    with open(os.path.join(app_dir, "nubric.ini"), "wb") as f:
        f.write(key_map)
    return exe


def _our_boxes(ctx):
    ours = {w.pid for w in ctx.injector.windows(APPLICATION_CLASS)}
    return [w for w in ctx.injector.windows(ERROR_BOX_CLASS) if w.visible and w.pid in ours]


def _key_map_keys(ctx, key_map, folder):
    """nubric.ini beside the exe: its [Default] entry for volume down, volume up still built in;
    with -A its [A] entry for the 255 button; no message at start."""
    exe = _beside_copy(ctx, folder, key_map)
    ctx.start(exe=exe)
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down mapped to {PGDN}")
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up, not in the file")
    ctx.expect_keys([VK_255], BACKSPACE, "key 255, [A] only")
    expect(not _our_boxes(ctx), "a message box at start: %s" % _our_boxes(ctx))
    ctx.close_program()
    ctx.start(["-A"], exe=exe)
    ctx.expect_keys([VK_255], CTRL_Z, "key 255 with -A mapped to ^z")
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down with -A, [Default] only")
    ctx.close_program()
    return ("0xAE -> Page Down (scan 0x51, extended), 0xAF -> Up; with -A 0xFF -> Ctrl+Z, "
            "0xAE -> Down; no message box")


def key_map_beside_exe(ctx):
    return _key_map_keys(ctx, KEY_MAP, "keymap-app")


def key_map_utf8_bom(ctx):
    return "saved as UTF-8 with a byte-order mark: " + _key_map_keys(ctx, UTF8_BOM + KEY_MAP,
                                                                      "keymap-bom-app")


def ui_locale(ctx, language):
    """The environment of a Windows session in `language` ("English" or "Japanese")."""
    return dict(JAPANESE if language == "Japanese" else ENGLISH,
                LOCPATH=japanese_locale(ctx.lab.work_dir, ctx.lab.prefix.wine10))


def _key_map_bad_name(ctx, language):
    """A file with an unknown button name: one message box at start, captioned with the
    application title, in the user's language, that names the line and the name; the buttons
    already work while it is up, with their built-in keys; closed with the box up, the program
    ends at once with exit code 0."""
    exe = _beside_copy(ctx, "keymap-bad-app", KEY_MAP_BAD_NAME)
    heading, line, name = BAD_NAME_TEXTS[language]
    ctx.program = Program(ctx.lab, exe, extra_env=ui_locale(ctx, language))
    ctx.program.wait_ready()
    expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", 30).ok, "no message box came up")
    time.sleep(1.0)
    boxes = _our_boxes(ctx)
    expect(len(boxes) == 1, "%d message boxes at start: %s" % (len(boxes), boxes))
    box = boxes[0]
    texts = [w.title for w in box.children]
    expect(box.title == APPLICATION_TITLE and any(t.startswith(heading) for t in texts),
           "the message box reads %r: %s" % (box.title, texts))
    # Texts of several lines come through the injector line by line.
    whole = "\n".join(ctx.injector.call("state", ERROR_BOX_CLASS).lines)
    expect(all(t in whole for t in (line, "VolumeDwn = {PGDN}", name)),
           "the message does not name the line and the name: %r" % whole)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down with the message up")
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up with the message up")
    started = time.monotonic()
    code = ctx.program.close(timeout=10)
    took = time.monotonic() - started
    expect(code == 0, "exit code %s after WM_CLOSE with the message up" % code)
    expect(not _our_boxes(ctx), "a message box is left after the exit")
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], unremapped(VK_VOLUME_DOWN), "volume down after the exit")
    return ("one box %r in %s naming line 2 and VolumeDwn; 0xAE -> Down, 0xAF -> Up while it is "
            "up; exit code 0 %.1fs after WM_CLOSE; 0xAE unremapped" % (box.title, language, took))


def key_map_bad_name(ctx):
    return _key_map_bad_name(ctx, "English")


def key_map_bad_name_japanese(ctx):
    return _key_map_bad_name(ctx, "Japanese")


# What keystring-dump prints for KEY_MAP_BAD_NAME in the user's language: the folder of the file
# (the Japanese user's has a Japanese name, which the wide command line gives whole), the
# heading of the button whose entry is ignored, and the message's problem with its file and line.
DUMP_TEXTS = {
    "English": ("dump-bad", "# VolumeDown (built-in)\n", "%s, line 2:\n",
                'Unknown button "VolumeDwn"'),
    "Japanese": ("山田 太郎", "# VolumeDown（組み込みのキー）\n", "%s の 2 行目:\n",
                 "不明なボタン名「VolumeDwn」"),
}


def keystring_dump_languages(ctx):
    """keystring-dump.exe --map with a misspelt name, its output into a pipe: UTF-8 text in the
    user's language naming the file, the same key events in both, exit status 1."""
    expect(ctx.dump, "no keystring-dump.exe given (--dump)")
    events = {}
    for language, (folder, heading, line, problem) in DUMP_TEXTS.items():
        folder = os.path.join(ctx.lab.work_dir, folder)
        os.makedirs(folder, exist_ok=True)
        key_map = os.path.join(folder, "nubric.ini")
        with open(key_map, "wb") as f:
            f.write(KEY_MAP_BAD_NAME)
        proc = ctx.lab.prefix.start(ctx.dump, ["--map", win_path(key_map)], pipes=True,
                                    extra_env=ui_locale(ctx, language), log_name="dump.log")
        out, _ = proc.communicate(timeout=120)
        text = out.decode("utf-8", errors="replace").replace("\r\n", "\n")
        expect(proc.returncode == 1, "%s: exit status %s" % (language, proc.returncode))
        expect(all(t in text for t in (heading, line % win_path(key_map), problem)) and
               "\ufffd" not in text, "%s: keystring-dump printed %r" % (language, text))
        events[language] = [line for line in text.splitlines()
                            if line.startswith(("down ", "up "))]
    expect(events["English"] == events["Japanese"] and events["English"],
           "the key events differ: %s" % events)
    return "exit status 1; headings and message in English and in Japanese (UTF-8, the " \
        "Japanese path whole), %d key events each" % len(events["English"])


def box_hide_s(ctx):
    """How long the lab's Wine takes to hide a dismissed box and hand the foreground on: 0 where
    it does so at once, as Windows does (BOX_HIDE_S is the first lab's)."""
    return ctx.lab.box_hide_s


def _box_gone(ctx, hwnd, seconds):
    """Whether our message box `hwnd` went within `seconds`. The box is told by its handle: the
    box of a later notice may come up the moment this one goes, under the same class."""
    return _within(seconds, lambda: all(box.hwnd != hwnd for box in _our_boxes(ctx)), 0.1)


def _within(seconds, done, step=0.2):
    """Whether done() holds within `seconds`, asked every `step` seconds."""
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() >= deadline:
            return False
        time.sleep(step)
    return True


def _dismiss_box(ctx, move_to_sink):
    """Brings our message box to the front, dismisses it with Enter, and, with `move_to_sink`,
    moves to the key sink at once, as a user who goes back to their application does. Then waits
    until the box is gone and Wine has hidden it, and returns whether the sink has the
    foreground."""
    boxes = _our_boxes(ctx)
    expect(len(boxes) == 1, "%d message boxes: %s" % (len(boxes), boxes))
    box = boxes[0].hwnd
    expect(ctx.injector.foreground(ERROR_BOX_CLASS, 10, 0.3),
           "the message box could not be brought to the front")
    if move_to_sink:
        # Wine hands a key to the window that has the keyboard when the box's thread reads it, not
        # when it was pressed: a 32-bit box under qemu-i386 reads the Enter only after the sink has
        # taken the foreground, and the Enter is lost. The box's close (WM_CLOSE, as its close box
        # or Esc gives) dismisses it whoever has the keyboard by then.
        expect(ctx.injector.close(ERROR_BOX_CLASS), "the message box could not be closed")
        ctx.sink.take_foreground()
    else:
        # Without a window manager Wine may move the foreground between the box's coming to the
        # front and the Enter: the key then reaches another window. A user whose Enter did
        # nothing brings the box up and presses it again.
        for _ in range(2):
            ctx.injector.keys(0x0D)
            if _box_gone(ctx, box, 7):
                break
            ctx.injector.foreground(ERROR_BOX_CLASS, 10, 0.3)
    expect(_box_gone(ctx, box, 8), "the message box did not go after Enter")
    time.sleep(box_hide_s(ctx))
    return ctx.injector.wait(SINK_CLASS, "foreground", 0).ok


def focus_after_notice(ctx):
    """The key map's warning at start (a misspelt name): dismissed while it is in front, the user
    moves to the key sink at once; afterwards volume down reaches the sink, not the invisible
    main window."""
    exe = _beside_copy(ctx, "keymap-focus-app", KEY_MAP_BAD_NAME)
    ctx.program = Program(ctx.lab, exe)
    ctx.program.wait_ready()
    expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", 30).ok, "no message box came up")
    time.sleep(0.5)
    on_sink = _dismiss_box(ctx, move_to_sink=True)
    expect(on_sink, "the foreground left the sink after the box went: %s" %
           ctx.injector.call("list").lines)
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down after the notice was dismissed")
    ctx.close_program()
    return "dismissed, moved to the sink: it keeps the foreground, 0xAE -> Down reaches it"


def focus_after_error_box(ctx):
    """The range-error box (a layout without "c", -A, the 255 key): dismissed while it is in
    front, the foreground goes back to the sink that had it when the box opened; dismissed and
    the user moves to the sink at once, the sink keeps it. Either way volume down reaches the
    sink afterwards."""
    display = ctx.lab.display.name
    layout = _keyboard_layout(display)
    try:
        expect(_keyboard_layout(display, "ru") == "ru", "the display's layout did not change")
        ctx.start(["-A"])
        results = []
        for move in (False, True):
            ctx.sink.take_foreground()
            ctx.injector.keys(VK_255)
            expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", 15).ok, "no error box came up")
            time.sleep(0.5)
            on_sink = _dismiss_box(ctx, move_to_sink=move)
            what = "moved to the sink" if move else "stayed"
            expect(on_sink, "dismissed, %s: the sink has not the foreground" % what)
            ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down after the error box (%s)" % what)
            results.append(what)
        ctx.close_program()
    finally:
        _keyboard_layout(display, layout)
    return "dismissed and %s: the sink has the foreground, 0xAE -> Down reaches it" % \
        ", then ".join(results)


def _in_front(ctx, sink):
    return ctx.injector.wait(sink.selector, "foreground", 0).ok


def focus_back_to_reader(ctx):
    """The key map's warning comes up at start while the key sink is in front. The user does not
    answer it at once: they go to another program (reader.exe, a copy of the sink), where volume
    down types, and later come back to the box and close it. The keyboard goes back to the
    reader, the window they left for the box, and the next press types there, not into the sink
    that was in front when the box opened. The same when the user goes to the reader straight
    from the box. A box that a program closes while the user works in the reader leaves the
    keyboard there."""
    exe = _beside_copy(ctx, "keymap-back-app", KEY_MAP_BAD_NAME)
    reader = _start_reader(ctx, "reader-back-app")
    results = []
    try:
        for way in ("from the sink", "straight from the box", "closed by a program"):
            ctx.sink.take_foreground()
            ctx.program = Program(ctx.lab, exe)
            ctx.program.wait_ready()
            expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", 30).ok,
                   "%s: no message box came up" % way)
            time.sleep(0.5)
            if way == "straight from the box":
                expect(ctx.injector.foreground(ERROR_BOX_CLASS, 10, 0.3),
                       "the message box could not be brought to the front")
            else:
                ctx.sink.take_foreground()
            _expect_keys_in(ctx, reader, [VK_VOLUME_DOWN], DOWN, "%s: volume down in the reader"
                            % way)
            if way == "closed by a program":
                box = _our_boxes(ctx)[0].hwnd
                expect(ctx.injector.close(ERROR_BOX_CLASS), "the message box could not be closed")
                expect(_box_gone(ctx, box, 8), "the message box did not go after WM_CLOSE")
                time.sleep(box_hide_s(ctx))
            else:
                _dismiss_box(ctx, move_to_sink=False)
            expect(_in_front(ctx, reader), "%s: the reader has not the foreground after the box "
                   "went: %s" % (way, ctx.injector.call("list").lines))
            mark = ctx.sink.mark()
            _expect_keys_at(ctx, reader, [VK_VOLUME_DOWN], DOWN, "%s: volume down after the box "
                            "went" % way)
            got = describe(ctx.sink.keys(mark))
            expect(not got, "%s: the sink got [%s]" % (way, got))
            ctx.close_program()
            results.append(way)
    finally:
        _stop_reader(ctx, reader)
    return ("the box closed after the user went to reader.exe %s: the reader has the "
            "foreground, 0xAE -> Down reaches it, nothing the sink" % ", ".join(results))


def _restart_sink(ctx):
    """A key sink started anew in place of one that closed, while the reader runs: a newer window
    than the others, told by its title."""
    ctx.injector.wait("title=keysink", "gone", 10)
    ctx.sink = KeySink(ctx.lab)
    ctx.sink.selector = "title=keysink"
    if not ctx.injector.wait(ctx.sink.selector, "exists", 30).ok:
        raise LabError("the key sink did not come up again")
    ctx.sink.take_foreground()


def focus_when_left_window_closes(ctx):
    """The key map's warning is up; the user works in a window of another program, comes to the
    box, and that window closes before they answer it (the sink, then the reader). Once the box
    has gone, the keyboard is with the frontmost window of another program that is left (the
    reader, then the sink started anew), and the next press types there, not into the
    program's invisible windows."""
    exe = _beside_copy(ctx, "keymap-closes-app", KEY_MAP_BAD_NAME)
    reader = _start_reader(ctx, "reader-closes-app")
    results = []
    try:
        for closing in ("keysink", "reader"):
            worked_in, left = (ctx.sink, reader) if closing == "keysink" else (reader, ctx.sink)
            other = "reader" if closing == "keysink" else "sink"
            ctx.sink.take_foreground()
            ctx.program = Program(ctx.lab, exe)
            ctx.program.wait_ready()
            _one_box(ctx, "at start (the %s closes)" % closing, 30)
            _expect_keys_in(ctx, worked_in, [VK_VOLUME_DOWN], DOWN, "volume down in the %s" %
                            closing)
            expect(ctx.injector.foreground(ERROR_BOX_CLASS, 10, 0.3),
                   "the message box could not be brought to the front")
            expect(ctx.injector.close("title=" + closing), "the %s could not be closed" % closing)
            expect(ctx.injector.wait("title=" + closing, "gone", 10).ok,
                   "the %s did not close" % closing)
            _dismiss_box(ctx, move_to_sink=False)
            expect(_in_front(ctx, left), "the %s closed: the %s has not the foreground after the "
                   "box went: %s" % (closing, other, ctx.injector.call("list").lines))
            _expect_keys_at(ctx, left, [VK_VOLUME_DOWN], DOWN, "the %s closed: volume down after "
                            "the box went" % closing)
            ctx.close_program()
            if closing == "keysink":
                _restart_sink(ctx)
            results.append("the %s closed: the %s has the keyboard" % (closing, other))
    finally:
        if ctx.sink.proc.poll() is not None:
            _restart_sink(ctx)
        _stop_reader(ctx, reader)
    return "; ".join(results) + "; 0xAE -> Down reaches it"


def focus_back_to_older_reader(ctx):
    """The reader was started before the key sink, so the sink stands in front of it; the user
    switches to the reader, which is activated where it stands (as Wine does), and a save with a
    problem brings a box up while they work there. Once they have closed the box, the keyboard is
    with the reader, not with the sink in front of it."""
    exe = _beside_copy(ctx, "keymap-older-app", KEY_MAP)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    expect(ctx.injector.close(SINK_CLASS), "the key sink could not be closed")
    try:
        reader = _start_reader(ctx, "reader-older-app")
    finally:
        _restart_sink(ctx)
    try:
        ctx.start(exe=exe)
        expect(ctx.injector.activate("title=" + READER_TITLE, 20, 0.5),
               "the reader could not be activated")
        _expect_keys_at(ctx, reader, [VK_VOLUME_DOWN], PAGE_DOWN, "volume down in the reader")
        _save_in_steps(beside, KEY_MAP_BAD_NAME)
        _one_box(ctx, "after the save")
        _dismiss_box(ctx, move_to_sink=False)
        expect(_in_front(ctx, reader), "the reader has not the foreground after the box went: %s"
               % ctx.injector.call("list").lines)
        mark = ctx.sink.mark()
        _expect_keys_at(ctx, reader, [VK_VOLUME_DOWN], PAGE_DOWN, "volume down after the box went")
        got = describe(ctx.sink.keys(mark))
        expect(not got, "the sink got [%s]" % got)
        ctx.close_program()
    finally:
        _stop_reader(ctx, reader)
    return ("the reader older than the sink and activated behind it: after the box it has the "
            "foreground, 0xAE -> Page Down reaches it, nothing the sink")


def notice_goes_with_nested_error_box(ctx):
    """The key map's warning is up at start, and a failing send (a layout without "c", -A, the
    255 key) opens the range-error box inside it. The file is then saved without problems: the
    warning is out of date, and once the user has closed the error box it goes too, by itself;
    the file's keys apply."""
    exe = _beside_copy(ctx, "keymap-nested-app", KEY_MAP_BAD_NAME)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    display = ctx.lab.display.name
    layout = _keyboard_layout(display)
    try:
        expect(_keyboard_layout(display, "ru") == "ru", "the display's layout did not change")
        ctx.start(["-A"], exe=exe)
        notice = _one_box(ctx, "at start").hwnd
        ctx.sink.take_foreground()
        ctx.injector.keys(VK_255)
        deadline = time.monotonic() + 15
        while len(_our_boxes(ctx)) < 2 and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.5)
        boxes = _our_boxes(ctx)
        expect(len(boxes) == 2, "not the warning and the error box: %s" % boxes)
        error = next(box.hwnd for box in boxes if box.hwnd != notice)
        _save_in_steps(beside, b"[A]\r\nVolumeDown = {PGDN}\r\n")
        time.sleep(APPLY_S + 1)
        expect({box.hwnd for box in _our_boxes(ctx)} == {notice, error},
               "the boxes after the good save, with the error box up: %s" % _our_boxes(ctx))
        expect(ctx.injector.close(ERROR_BOX_CLASS), "the error box could not be closed")
        expect(_box_gone(ctx, error, 8), "the error box did not go after WM_CLOSE (the warning "
               "went first: %s)" % (notice not in {box.hwnd for box in _our_boxes(ctx)}))
        expect(_box_gone(ctx, notice, box_hide_s(ctx) + 5),
               "the warning stayed up after the error box went")
        time.sleep(box_hide_s(ctx))
        expect(not _our_boxes(ctx), "a box is left: %s" % _our_boxes(ctx))
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down once saved without problems")
        ctx.close_program()
    finally:
        _keyboard_layout(display, layout)
    return ("the good save with the error box up inside the warning: the error box closed, the "
            "warning went by itself; 0xAE -> Page Down")


HOLDS_VOLUME_DOWN = "title=MGSysCtrl holds volume down"
TAKE_BUTTONS_S = 10.0


def _start_holder(ctx, exe, log_name):
    """A stand-in that registers volume down as its own hot key; returns once it holds it."""
    proc = ctx.lab.prefix.start(exe, ["--hold-volume-down"], log_name=log_name)
    if not ctx.injector.wait(HOLDS_VOLUME_DOWN, "exists", 30).ok:
        proc.kill()
        raise Fail("the stand-in did not take volume down: %s" % ctx.injector.windows(DECOY_CLASS))
    return proc


def button_freed_by_taskkill(ctx):
    """The vendor's utility (a stand-in named MGSysCtrl.exe) holds volume down when the program
    starts; the taskkill at the first activation ends it, and the program takes the button then:
    volume down is remapped without a restart, and no box says anything."""
    holder = _start_holder(ctx, ctx.lab.decoy, "holder-mgsysctrl.log")
    try:
        started = time.monotonic()
        ctx.start()
        try:
            holder.wait(30)
        except subprocess.TimeoutExpired:
            raise Fail("MGSysCtrl.exe still running 30s after the program started")
        ended = time.monotonic() - started
        time.sleep(1.5)  # a few fires of the retry timer
        ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down after MGSysCtrl.exe ended")
        ctx.expect_keys([VK_VOLUME_UP], UP, "volume up")
        expect(not _our_boxes(ctx), "a message box: %s" % _our_boxes(ctx))
        ctx.close_program()
    finally:
        if holder.poll() is None:
            holder.kill()
    return "MGSysCtrl.exe held 0xAE, ended %.1fs after start; then 0xAE -> Down, no box" % ended


def button_held_by_another_program(ctx):
    """Another program (the stand-in under another name, which the taskkill leaves alone) keeps
    volume down: the other buttons work, and 10 s after start exactly one box, captioned with the
    application title, names volume down and says that another program holds it."""
    folder = os.path.join(ctx.lab.work_dir, "holder")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    exe = os.path.join(folder, "HotKeyHolder.exe")
    shutil.copy(ctx.lab.decoy, exe)
    holder = _start_holder(ctx, exe, "holder-other.log")
    try:
        started = time.monotonic()
        ctx.start()
        ctx.expect_keys([VK_VOLUME_UP], UP, "volume up while volume down is held elsewhere")
        ctx.expect_keys([VK_255], BACKSPACE, "key 255 while volume down is held elsewhere")
        expect(not _our_boxes(ctx), "a message box before 10 s: %s" % _our_boxes(ctx))
        expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", 30).ok, "no message box came up")
        shown = time.monotonic() - started
        time.sleep(2.0)
        boxes = _our_boxes(ctx)
        expect(len(boxes) == 1, "%d message boxes: %s" % (len(boxes), boxes))
        whole = "\n".join(ctx.injector.call("state", ERROR_BOX_CLASS).lines)
        expect(boxes[0].title == APPLICATION_TITLE, "the box's caption is %r" % boxes[0].title)
        expect("volume down" in whole and "Another program holds" in whole,
               "the box does not name volume down: %r" % whole)
        expect(shown >= TAKE_BUTTONS_S - 1, "the box came %.1fs after start" % shown)
        expect(holder.poll() is None, "the other program was ended")
        ctx.close_program()
    finally:
        if holder.poll() is None:
            holder.kill()
    return "0xAF, 0xFF remapped meanwhile; one box %.1fs after start naming volume down" % shown


ALT_GR_AT = "down 17, down 18, down 81, up 81, up 18, up 17"


def alt_gr_key_map(ctx):
    """A German layout, where "@" is AltGr+Q (VkKeyScanA answers Ctrl and Alt): the 255 button
    mapped to "@" holds Ctrl and Alt around the Q key and releases them in reverse order; no
    message at start. The display's layout is restored afterwards."""
    display = ctx.lab.display.name
    layout = _keyboard_layout(display)
    try:
        expect(_keyboard_layout(display, "de") == "de", "the display's layout did not change")
        exe = _beside_copy(ctx, "keymap-altgr-app", b"[Default]\r\nButton255 = @\r\n")
        ctx.start(exe=exe)
        ctx.expect_keys([VK_255], ALT_GR_AT, "key 255 mapped to @ on a German layout")
        time.sleep(0.5)
        expect(not _our_boxes(ctx), "a message box: %s" % _our_boxes(ctx))
        ctx.close_program()
    finally:
        _keyboard_layout(display, layout)
    return "0xFF -> Ctrl+Alt+Q (AltGr+Q, @), released in reverse order; no message; layout %s " \
           "again" % layout


PAGE_UP = "down 33, up 33"
KEY_MAP_PROGRAMS = (b"[Default]\r\nVolumeUp = {PGUP}\r\n"
                    b"[reader.exe]\r\nVolumeDown = {PGDN}\r\n")
READER_TITLE = "reader"


def _expect_keys_at(ctx, sink, keys, expected, label):
    """ctx.expect_keys with the log of `sink`, wherever the foreground is."""
    main = ctx.sink
    ctx.sink = sink
    try:
        ctx.expect_keys(keys, expected, label)
    finally:
        ctx.sink = main


def _expect_keys_in(ctx, sink, keys, expected, label):
    """ctx.expect_keys with `sink` in front, whose log is read."""
    sink.take_foreground()
    _expect_keys_at(ctx, sink, keys, expected, label)


def _start_reader(ctx, folder):
    """reader.exe, a copy of the key sink under another name: another program the user works
    in. While it runs, the sink (a window of the same class) is told by its title."""
    path = os.path.join(ctx.lab.work_dir, folder)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    reader_exe = os.path.join(path, "reader.exe")
    shutil.copy(ctx.lab.helper("keysink.exe"), reader_exe)
    reader = KeySink(ctx.lab, name="reader", exe=reader_exe, title=READER_TITLE)
    ctx.sink.selector = "title=keysink"
    if not ctx.injector.wait("title=" + READER_TITLE, "exists", 30).ok:
        raise Fail("the reader did not come up")
    return reader


def _stop_reader(ctx, reader):
    if reader.proc.poll() is None:
        reader.proc.kill()
    ctx.injector.wait("title=" + READER_TITLE, "gone", 10)
    ctx.sink.selector = SINK_CLASS
    ctx.sink.take_foreground()


def keys_per_program(ctx):
    """Two key sinks, copies of one program under two names (the sink and reader.exe), and
    `[reader.exe] VolumeDown = {PGDN}`: volume down sends Page Down while the reader is in front
    and the mode's Down while the sink is, switching at the next press each time; volume up, which
    the reader's section does not name, sends the mode's entry in both. The toggle gesture made in
    the reader switches the remapping off for every program, and on again."""
    exe = _beside_copy(ctx, "keymap-programs-app", KEY_MAP_PROGRAMS)
    reader = _start_reader(ctx, "reader-app")
    try:
        ctx.start(exe=exe)
        sink = ctx.sink
        _expect_keys_in(ctx, sink, [VK_VOLUME_DOWN], DOWN, "volume down in the sink")
        _expect_keys_in(ctx, reader, [VK_VOLUME_DOWN], PAGE_DOWN, "volume down in reader.exe")
        _expect_keys_in(ctx, reader, [VK_VOLUME_UP], PAGE_UP, "volume up in reader.exe")
        _expect_keys_in(ctx, sink, [VK_VOLUME_DOWN], DOWN, "volume down in the sink again")
        _expect_keys_in(ctx, sink, [VK_VOLUME_UP], PAGE_UP, "volume up in the sink")
        _expect_keys_in(ctx, reader, [VK_VOLUME_DOWN], PAGE_DOWN, "volume down in reader.exe again")
        expect(not _our_boxes(ctx), "a message box at start: %s" % _our_boxes(ctx))

        # The gesture in the reader: its mute is the mode's (five Downs), and the 255 key toggles.
        reader.take_foreground()
        mark = reader.mark()
        ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
        expect(ctx.injector.wait(BANNER_CLASS, "visible", 15).ok,
               "the banner did not show after mute + key 255 in reader.exe")
        seen = time.monotonic()
        panels = [w.title for w in ctx.injector.wait(BANNER_CLASS, "visible", 0).windows[0].children]
        expect(panels == [FACTS["kToggleOff"]], "the banner shows %s" % panels)
        expect(ctx.injector.wait(BANNER_CLASS, "hidden", 10).ok, "the banner did not hide again")
        got = describe(reader.collect(mark, 10))
        expect(got == ", ".join([DOWN] * 5),
               "mute + key 255 in reader.exe: it got [%s], expected five Downs" % got)
        _expect_keys_in(ctx, reader, [VK_VOLUME_DOWN], unremapped(VK_VOLUME_DOWN),
                        "volume down in reader.exe while OFF")
        _expect_keys_in(ctx, sink, [VK_VOLUME_DOWN], unremapped(VK_VOLUME_DOWN),
                        "volume down in the sink while OFF")
        time.sleep(max(0.0, seen + TOGGLE_GUARD_S + 0.3 - time.monotonic()))
        reader.take_foreground()
        ctx.injector.keys(VK_VOLUME_MUTE, VK_255)
        expect(ctx.injector.wait(BANNER_CLASS, "visible", 15).ok, "the banner did not show again")
        expect(ctx.injector.wait(BANNER_CLASS, "hidden", 10).ok, "the banner did not hide again")
        _expect_keys_in(ctx, reader, [VK_VOLUME_DOWN], PAGE_DOWN, "volume down in reader.exe, ON")
        ctx.close_program()
    finally:
        _stop_reader(ctx, reader)
    return ("0xAE -> Page Down in reader.exe, Down in the sink, switching at each next press; "
            "0xAF -> Page Up ([Default]) in both; the gesture in reader.exe: OFF for both, then ON")


HOME, END = "down 36, up 36", "down 35, up 35"
APPLY_S = 1.5  # a save is to apply within a second; the emulated 32-bit program gets a margin


def _save_in_steps(path, key_map):
    """Saves as an editor does: the file truncated, half of it written, a pause, the rest."""
    with open(path, "wb") as f:
        f.write(key_map[:len(key_map) // 2])
        f.flush()
        time.sleep(0.05)
        f.write(key_map[len(key_map) // 2:])


def _prefix_appdata(ctx):
    """The prefix's %APPDATA%, without a NUBRIC folder."""
    appdata = ctx.lab.prefix.roaming()
    shutil.rmtree(os.path.join(appdata, "NUBRIC"), ignore_errors=True)
    return appdata


def key_map_saved_while_running(ctx):
    """nubric.ini beside the exe, saved in steps while the program runs: the next press after the
    save sends the new keys; deleted, the built-in keys; saved again, its keys; a NUBRIC folder made
    in %APPDATA% afterwards with a nubric.ini in it takes over from the one beside the exe; that
    folder removed, the one beside the exe is back; made again, a save into it applies, and so does
    an edit of that file, which only a watch of the new folder hears. No box at any step."""
    exe = _beside_copy(ctx, "keymap-saved-app", KEY_MAP)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    appdata = _prefix_appdata(ctx)
    try:
        return _saved_while_running(ctx, exe, beside, appdata)
    finally:
        shutil.rmtree(os.path.join(appdata, "NUBRIC"), ignore_errors=True)


def _saved_while_running(ctx, exe, beside, appdata):
    ctx.start(exe=exe)
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down at start")
    steps = [
        ("edited", lambda: _save_in_steps(beside, b"[Default]\r\nVolumeDown = {PGUP}\r\n"),
         PAGE_UP),
        ("deleted", lambda: os.remove(beside), DOWN),
        ("saved anew", lambda: _save_in_steps(beside, b"[Default]\r\nVolumeDown = {END}\r\n"),
         END),
        ("made in %APPDATA%\\NUBRIC", lambda: (
            os.makedirs(os.path.join(appdata, "NUBRIC")),
            _save_in_steps(os.path.join(appdata, "NUBRIC", "nubric.ini"),
                           b"[Default]\r\nVolumeDown = {HOME}\r\n")), HOME),
        ("removed with %APPDATA%\\NUBRIC", lambda: shutil.rmtree(os.path.join(appdata, "NUBRIC")),
         END),
        ("saved into %APPDATA%\\NUBRIC made again", lambda: (
            os.makedirs(os.path.join(appdata, "NUBRIC")),
            time.sleep(APPLY_S),
            _save_in_steps(os.path.join(appdata, "NUBRIC", "nubric.ini"),
                           b"[Default]\r\nVolumeDown = {PGUP}\r\n")), PAGE_UP),
        ("edited in the new %APPDATA%\\NUBRIC", lambda: _save_in_steps(
            os.path.join(appdata, "NUBRIC", "nubric.ini"), b"[Default]\r\nVolumeDown = {HOME}\r\n"),
         HOME),
    ]
    for what, change, keys in steps:
        change()
        time.sleep(APPLY_S)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], keys, "volume down after the file was %s" % what)
        ctx.expect_keys([VK_VOLUME_UP], UP, "volume up after the file was %s" % what)
    expect(not _our_boxes(ctx), "a message box: %s" % _our_boxes(ctx))
    ctx.close_program()
    return ("0xAE -> Page Down; edited -> Page Up; deleted -> Down; saved -> End; "
            "%APPDATA%\\NUBRIC\\nubric.ini made -> Home; the folder removed -> End; made again, "
            "saved into -> Page Up, edited -> Home; no box")


def _box_text(ctx):
    return "\n".join(ctx.injector.call("state", ERROR_BOX_CLASS).lines)


KEPT_HEADING = ("The key map file has problems. The keys from before stay until it is saved without "
                "problems.")


def _one_box(ctx, label, seconds=15):
    """Our one message box, once it has come up and Wine has shown it whole."""
    expect(ctx.injector.wait(ERROR_BOX_CLASS, "visible", seconds).ok, "no message box %s" % label)
    time.sleep(0.5)
    boxes = _our_boxes(ctx)
    expect(len(boxes) == 1, "%d message boxes %s: %s" % (len(boxes), label, boxes))
    return boxes[0]


def key_map_bad_save(ctx):
    """A save with a misspelt name changes nothing: one box names the line and says that the keys
    from before stay, and they do (the file's good entry is not applied either). A second bad save
    replaces the box: the first goes by itself and the second's comes, one at a time. Saved
    without problems, the file applies and the box, out of date, goes by itself. A file saved
    beside the key map brings no box back."""
    exe = _beside_copy(ctx, "keymap-badsave-app", KEY_MAP)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    ctx.start(exe=exe)
    _save_in_steps(beside, b"[Default]\r\nVolumeDwn = {PGDN}\r\nVolumeUp = {PGUP}\r\n")
    first = _one_box(ctx, "after the save")
    whole = _box_text(ctx)
    expect(KEPT_HEADING in whole and "VolumeDwn = {PGDN}" in whole,
           "the message box reads %r" % whole)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down with the box up: the keys from before")
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up with the box up: the bad file's not applied")

    _save_in_steps(beside, b"[Default]\r\nVolumeUp = {END}\r\nBotton255 = {HOME}\r\n")
    expect(_box_gone(ctx, first.hwnd, APPLY_S + box_hide_s(ctx) + 5),
           "the first box stayed up after a second bad save")
    _one_box(ctx, "after the second save")
    whole = _box_text(ctx)
    expect("Botton255 = {HOME}" in whole and "VolumeDwn" not in whole,
           "the second box reads %r" % whole)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up after the second bad save")

    second = _our_boxes(ctx)[0]
    started = time.monotonic()
    _save_in_steps(beside, b"[Default]\r\nVolumeUp = {END}\r\n")
    expect(_box_gone(ctx, second.hwnd, APPLY_S + box_hide_s(ctx) + 5),
           "the box stayed up after the file was saved without problems")
    gone = time.monotonic() - started
    time.sleep(box_hide_s(ctx))
    expect(not _our_boxes(ctx), "a box after the good save: %s" % _our_boxes(ctx))
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_UP], END, "volume up once saved without problems")

    with open(os.path.join(os.path.dirname(exe), "notes.txt"), "wb") as f:
        f.write(b"not a key map\r\n")
    time.sleep(APPLY_S)
    expect(not _our_boxes(ctx), "a box after another file was saved: %s" % _our_boxes(ctx))
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_UP], END, "volume up after another file was saved")
    ctx.close_program()
    return ("one box naming line 2, 0xAE -> Page Down and 0xAF -> Up meanwhile; a second bad save "
            "-> its box in place of the first, 0xAF -> Up; saved without problems -> the box gone "
            "by itself %.1fs after the save, 0xAF -> End; another file -> no box" % gone)


HOLD_MS = 2500


def key_map_saved_while_held(ctx):
    """nubric.ini saved while another program holds it open without sharing it for 2.5 s, as a
    backup tool or a virus scanner does (holdfile.exe opens it with share mode 0; the write comes
    from Linux, under that lock): the keys from before stay while it is held, no box comes up, and
    the new keys apply once it is let go."""
    exe = _beside_copy(ctx, "keymap-held-app", KEY_MAP)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    ctx.start(exe=exe)
    holder = ctx.lab.prefix.start(ctx.lab.helper("holdfile.exe"), [win_path(beside), str(HOLD_MS)],
                                  pipes=True, log_name="holdfile.log")
    try:
        line, rest = read_line(holder.stdout.fileno(), b"", time.monotonic() + 30)
        expect(line == "held", "holdfile.exe did not get the file: %r" % line)
        held = time.monotonic()
        with open(beside, "wb") as f:
            f.write(b"[Default]\r\nVolumeDown = {HOME}\r\n")
        time.sleep(1.0)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN,
                        "volume down while the file is held: the keys from before")
        pressed = time.monotonic() - held
        line, _ = read_line(holder.stdout.fileno(), rest, time.monotonic() + 30)
        expect(line == "let go", "holdfile.exe wrote %r" % line)
        expect(pressed < HOLD_MS / 1000.0, "the press came %.1fs after the file was held, after "
               "it was let go" % pressed)
        time.sleep(APPLY_S)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], HOME, "volume down after the file was let go")
        expect(not _our_boxes(ctx), "a message box: %s" % _our_boxes(ctx))
    finally:
        if holder.poll() is None:
            holder.kill()
        holder.wait()
    ctx.close_program()
    return ("held %.1fs, saved under the lock: 0xAE -> Page Down %.1fs into the hold, Home after "
            "it; no box" % (HOLD_MS / 1000.0, pressed))


def key_map_saved_in_busy_folder(ctx):
    """Another file beside the exe written every 100 ms, as in a downloads folder or %APPDATA%: a
    save of the key map applies within a second all the same, while the writer goes on."""
    exe = _beside_copy(ctx, "keymap-busy-app", KEY_MAP)
    folder = os.path.dirname(exe)
    ctx.start(exe=exe)
    stop = threading.Event()
    written = []

    def write():
        while not stop.is_set():
            with open(os.path.join(folder, "busy.log"), "ab") as f:
                f.write(b"%d\r\n" % len(written))
            written.append(time.monotonic())
            stop.wait(0.1)

    writer = threading.Thread(target=write, daemon=True)
    writer.start()
    try:
        time.sleep(1.0)
        _save_in_steps(os.path.join(folder, "nubric.ini"), b"[Default]\r\nVolumeDown = {HOME}\r\n")
        time.sleep(APPLY_S)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], HOME, "volume down %.1fs after the save, another file "
                        "written every 100 ms" % APPLY_S)
        expect(writer.is_alive(), "the writer stopped")
    finally:
        stop.set()
        writer.join()
    expect(not _our_boxes(ctx), "a message box: %s" % _our_boxes(ctx))
    ctx.close_program()
    return ("0xAE -> Home %.1fs after the save while busy.log was written every 100 ms (%d writes)"
            % (APPLY_S, len(written)))


BURST_FILES = 3000


def key_map_saved_amid_a_burst(ctx):
    """Thousands of other files made beside the exe at once, the key map saved among them: more
    changes than the system keeps between two looks, so that it reports only that it lost track of
    them. The save applies all the same: a lost change may have been the key map's."""
    exe = _beside_copy(ctx, "keymap-burst-app", KEY_MAP)
    folder = os.path.dirname(exe)
    ctx.start(exe=exe)
    try:
        with open(os.path.join(folder, "first.log"), "wb") as f:
            f.write(b"a file before the burst\r\n")
        time.sleep(0.1)
        started = time.monotonic()
        for n in range(BURST_FILES):
            with open(os.path.join(folder, "burst-with-a-long-name-%05d.tmp" % n), "wb") as f:
                f.write(b"x")
            if n == BURST_FILES // 10:
                with open(os.path.join(folder, "nubric.ini"), "wb") as f:
                    f.write(b"[Default]\r\nVolumeDown = {HOME}\r\n")
        took = time.monotonic() - started
        time.sleep(APPLY_S)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], HOME, "volume down after the save amid %d other files"
                        % BURST_FILES)
        expect(not _our_boxes(ctx), "a message box: %s" % _our_boxes(ctx))
    finally:
        for name in os.listdir(folder):
            if name.startswith("burst-"):
                os.remove(os.path.join(folder, name))
    ctx.close_program()
    return ("0xAE -> Home %.1fs after the key map was saved amid %d other files made in %.2fs"
            % (APPLY_S, BURST_FILES, took))


PAUSE_MS = 800
# How far the first step of a save goes that a Windows program writes in two, keeping the file open
# in the pause: nothing, whole lines in order, into the middle of a name ("|" is a line end for
# slowsave.exe). None of them may apply.
FIRST_STEPS = [("empty", ""), ("whole lines", "[Default]|VolumeUp = {END}|"),
               ("cut inside a line", "[Default]|VolumeUp = {END}|VolumeDo")]


def key_map_saved_in_two_steps(ctx):
    """slowsave.exe writes nubric.ini in two steps 800 ms apart and keeps it open in the pause: a
    press in the pause sends the keys from before, whatever the first step holds (nothing, whole
    lines, a cut line); once the file is closed the whole save applies; no box at any time."""
    exe = _beside_copy(ctx, "keymap-twostep-app", KEY_MAP)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    ctx.start(exe=exe)
    before, seen = PAGE_DOWN, []
    for (what, first), (name, keys) in zip(FIRST_STEPS,
                                           [("HOME", HOME), ("END", END), ("PGUP", PAGE_UP)]):
        whole = "[Default]|VolumeUp = {END}|VolumeDown = {%s}|" % name
        cut = len(first)
        ctx.sink.take_foreground()
        saver = ctx.lab.prefix.start(ctx.lab.helper("slowsave.exe"),
                                     [win_path(beside), str(PAUSE_MS), whole[:cut], whole[cut:]],
                                     pipes=True, log_name="slowsave.log")
        try:
            line, rest = read_line(saver.stdout.fileno(), b"", time.monotonic() + 30)
            expect(line == "first step", "slowsave.exe: %r" % line)
            stepped = time.monotonic()
            time.sleep(0.45)  # the first step has been read by now, had it counted
            pressed = time.monotonic() - stepped
            ctx.expect_keys([VK_VOLUME_DOWN], before, "volume down in the pause after a first step "
                            "%s (%r): the keys from before" % (what, whole[:cut]))
            line, _ = read_line(saver.stdout.fileno(), rest, time.monotonic() + 30)
            expect(line == "saved", "slowsave.exe: %r" % line)
        finally:
            if saver.poll() is None:
                saver.kill()
            saver.wait()
        expect(pressed < PAUSE_MS / 1000.0, "the press came %.2fs after the first step, after the "
               "pause" % pressed)
        time.sleep(APPLY_S)
        expect(not _our_boxes(ctx), "a box after a first step %s: %r" % (what, _box_text(ctx)))
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], keys, "volume down once the save after a first step %s "
                        "was closed" % what)
        before = keys
        seen.append("%s: the keys from before %.2fs into the pause" % (what, pressed))
    ctx.close_program()
    return "first step, 800 ms open, the rest: " + "; ".join(seen) + "; then the new keys, no box"


KEY_MAP_LIMIT = 64 * 1024
TOO_LARGE_TEXT = "It is larger than 64 KiB."


def key_map_at_the_size_limit(ctx):
    """A key map of exactly 64 KiB with 32 programs applies at start: the keys of its last line
    arrive, and no box comes up. Saved in place at the same length ({PGDN} written over with
    {PGUP}, the file neither truncated nor grown), the new keys apply. Saved one byte larger, one
    box says that it is larger than 64 KiB and that the keys from before stay, and they do."""
    key_map = large_key_map(KEY_MAP_LIMIT, b"VolumeDown = {PGDN}")
    exe = _beside_copy(ctx, "keymap-limit-app", key_map)
    beside = os.path.join(os.path.dirname(exe), "nubric.ini")
    ctx.start(exe=exe)
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down from the last line of 64 KiB")
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up, not in [Default]")
    expect(not _our_boxes(ctx), "a message box at start: %r" % _box_text(ctx))

    with open(beside, "r+b") as f:
        f.seek(key_map.rindex(b"{PGDN}"))
        f.write(b"{PGUP}")
    expect(os.path.getsize(beside) == KEY_MAP_LIMIT,
           "the save in place left %d bytes" % os.path.getsize(beside))
    time.sleep(APPLY_S)
    expect(not _our_boxes(ctx), "a message box after the save in place: %r" % _box_text(ctx))
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_UP, "volume down after the save in place")

    with open(beside, "wb") as f:
        f.write(large_key_map(KEY_MAP_LIMIT + 1, b"VolumeDown = {HOME}"))
    _one_box(ctx, "after a save one byte over 64 KiB")
    whole = _box_text(ctx)
    expect(TOO_LARGE_TEXT in whole and "The keys from before stay" in whole,
           "the message box reads %r" % whole)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_UP, "volume down with the box up: the keys from before")
    ctx.close_program()
    return ("65536 bytes: 0xAE -> Page Down, no box; {PGUP} written in place -> Page Up; 65537 "
            "bytes -> one box (larger than 64 KiB, the keys from before stay), 0xAE -> Page Up")


def key_map_over_the_size_limit_at_start(ctx):
    """A key map one byte over 64 KiB at start: one box says that it is larger than 64 KiB and
    that NUBRIC runs with its built-in keys, and the buttons send them, none of the file's."""
    exe = _beside_copy(ctx, "keymap-over-limit-app",
                       large_key_map(KEY_MAP_LIMIT + 1, b"VolumeDown = {PGDN}"))
    ctx.start(exe=exe)
    _one_box(ctx, "at start")
    whole = _box_text(ctx)
    expect(TOO_LARGE_TEXT in whole and "NUBRIC runs with its built-in keys." in whole,
           "the message box reads %r" % whole)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down: built in")
    ctx.expect_keys([VK_VOLUME_UP], UP, "volume up: built in")
    ctx.close_program()
    return "65537 bytes: one box (larger than 64 KiB, built-in keys), 0xAE -> Down, 0xAF -> Up"


def _icon_menu_items(ctx, icon, right=False):
    """Opens the icon's menu; its window."""
    menu = tray.open_menu(ctx.injector, icon, right)
    left, top, right_edge, bottom = menu.rect
    expect(right_edge - left > 50 and bottom - top > 40, "the menu is %r" % menu)
    return menu


def _shoot_corner(ctx, name, rect, below=10):
    """A screenshot of the screen's top left corner down to rect and a little more, in the lab's
    logs: the pictures of the README's icon and menu."""
    full = os.path.join(ctx.lab.log_dir, "full-" + name)
    ctx.lab.display.screenshot(full)
    width, height = rect[2] + 10, rect[3] + below
    subprocess.run(["convert", full, "-crop", "%dx%d+0+0" % (max(width, 180), height), "+repage",
                    "-strip", os.path.join(ctx.lab.log_dir, name)], check=True, timeout=60)


def icon_menu_switches_remapping(ctx):
    """The icon shows while NUBRIC runs, green for ON; a click opens its menu, whose first item
    switches the remapping as the gesture does: the OFF banner, the volume keys the system's, the
    icon grey; a right click and the same item switch it back. The main window is not activated."""
    ctx.start()
    icon = tray.wait_icon(ctx.injector, True)
    expect(tray.look(ctx.lab, icon, "icon-on.png") == "on",
           "the icon at start looks %s" % tray.look(ctx.lab, icon, "icon-on.png"))
    shots = []
    for caption, right, remapped, vk_down in ((FACTS["kToggleOff"], False, "off", None),
                                              (FACTS["kToggleOn"], True, "on", DOWN)):
        menu = _icon_menu_items(ctx, icon, right)
        time.sleep(0.5)  # painted
        _shoot_corner(ctx, "icon-menu-before-%s.png" % remapped, menu.rect)
        shots.append(menu)
        tray.pick(ctx.injector, [tray.VK_DOWN])
        reply = ctx.injector.wait(BANNER_CLASS, "visible", 10)
        expect(reply.ok, "no banner after the menu's remapping item")
        panels = [w.title for w in reply.windows[0].children]
        expect(panels == [caption], "the banner shows %s, expected [%r]" % (panels, caption))
        expect(ctx.injector.wait(BANNER_CLASS, "hidden", 10).ok, "the banner did not hide")
        expect(not ctx.injector.wait(MAIN_CLASS, "foreground", 0).ok,
               "the menu's choice activated the main window")
        state = tray.look(ctx.lab, icon, "icon-%s.png" % remapped)
        expect(state == remapped, "after the switch the icon looks %s, expected %s" %
               (state, remapped))
        time.sleep(1.0)  # the pointer rests on the icon: its tooltip shows
        _shoot_corner(ctx, "icon-tooltip-%s.png" % remapped, icon.rect, 110)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], vk_down or unremapped(VK_VOLUME_DOWN),
                        "volume down after the menu switched the remapping %s" % remapped)
    ctx.close_program()
    tray.wait_icon(ctx.injector, False)
    return "icon green at start, menu at %r: OFF banner, icon grey, volume keys the system's; " \
           "right click, ON again; the icon goes at the close" % (shots[0].rect,)


def _editor_on(ctx, name, seconds=20.0):
    """Notepad's window once its title names the file (it reads "Untitled" for a moment)."""
    deadline = time.monotonic() + seconds
    editors = []
    while time.monotonic() < deadline:
        editors = [w for w in ctx.injector.windows("Notepad") if w.visible]
        if any(name in w.title.lower() for w in editors):
            return editors[0]
        time.sleep(0.2)
    for editor in editors:
        ctx.injector.close("Notepad")
    raise Fail("no editor on %s came up: %s" % (name, editors))


def icon_menu_key_map(ctx):
    """Without a key map, the menu's key map item makes %APPDATA%\\NUBRIC\\nubric.ini with the
    commented example (UTF-8 with BOM, every entry commented out) and opens it in an editor; the
    example changes nothing and gives no box."""
    appdata = _prefix_appdata(ctx)
    key_map = os.path.join(appdata, "NUBRIC", "nubric.ini")
    ctx.start()
    icon = tray.wait_icon(ctx.injector, True)
    _icon_menu_items(ctx, icon)
    tray.pick(ctx.injector, [tray.VK_DOWN, tray.VK_DOWN])
    editor = _editor_on(ctx, "nubric.ini")
    expect(os.path.isfile(key_map), "no %s" % key_map)
    with open(key_map, "rb") as f:
        data = f.read()
    expect(data == dist.windows_text(dist.EXAMPLE),
           "the example is not the one the setup program installs")
    expect(data.startswith(UTF8_BOM), "the example has no byte-order mark")
    lines = [line for line in data[len(UTF8_BOM):].decode("utf-8").split("\r\n") if line]
    expect(lines and all(line.startswith(";") for line in lines),
           "a line of the example is not a comment: %s" %
           [line for line in lines if not line.startswith(";")][:1])
    expect(any("[Default]" in line for line in lines) and any(".exe]" in line for line in lines),
           "the example explains no mode or no program section")
    ctx.injector.close("Notepad")
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], DOWN, "volume down with the example key map")
    expect(not _our_boxes(ctx), "a box about the example: %s" % _our_boxes(ctx))
    ctx.close_program()
    return "%d commented lines in %s, opened in %r; keys unchanged, no box" % (
        len(lines), key_map, editor.title)


def icon_menu_exit(ctx):
    """The menu's last item ends NUBRIC as the Close command does: exit code 0, the hot keys the
    system's again, the icon gone."""
    ctx.start()
    icon = tray.wait_icon(ctx.injector, True)
    _icon_menu_items(ctx, icon)
    tray.pick(ctx.injector, [tray.VK_UP])
    code = ctx.program.wait_exit(20)
    expect(code == 0, "exit code %s after the menu's exit" % code)
    tray.wait_icon(ctx.injector, False)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], unremapped(VK_VOLUME_DOWN), "volume down after the exit")
    return "exit code 0, icon gone, volume down the system's"


# The key settings window: its title by language, its controls by their identifiers
# (src/resources/resource_ids.h), the items of a button's list by index (built-in, then the
# offered keys in src/settings/offered_keys.h).
SETTINGS_TITLES = {"English": "NUBRIC key settings", "Japanese": "NUBRIC キーの設定"}
SETTINGS_SECTION, SETTINGS_PROGRAM, SETTINGS_ADD, SETTINGS_SAVE = 1020, 1021, 1004, 1010
SETTINGS_KEYS, SETTINGS_OWN, SETTINGS_SHOWN = 1030, 1040, 1050
CHOICE_PAGE_DOWN, CHOICE_SPACE, CHOICE_OWN = 5, 9, 20
SETTINGS_REMOVE = 1002
VK_HOME, VK_ESCAPE = 0x24, 0x1B
WS_DISABLED = 0x08000000
SETTLE_S = 1.5
SPACE = "down 32, up 32"
# A file written by hand: comments, a blank line, spacing of its own, a section the window does not
# show. A line the reader does not know is a problem, and a file saved with one does not apply.
HAND_WRITTEN = (b"; my own comment, kept as I wrote it\r\n[Default]\r\nVolumeUp\t=  {UP}   \r\n"
                b"\r\n# [B] is for the other tablet\r\n[B]\r\nMute = {ESC}\r\n")


class Settings:
    """The key settings window as a finger uses it: taps on its controls, the lists' items chosen
    with the arrows of the list a tap opened."""

    def __init__(self, ctx, language="English"):
        self.ctx = ctx
        self.selector = "title=" + SETTINGS_TITLES[language]
        self.taps_again = []  # the controls a tap was not taken on, in order

    def open(self):
        icon = tray.wait_icon(self.ctx.injector, True)
        _icon_menu_items(self.ctx, icon)
        tray.pick(self.ctx.injector, [tray.VK_DOWN] * 3)
        reply = self.ctx.injector.wait(self.selector, "visible", 15)
        expect(reply.ok, "no key settings window after the menu's item")
        self.wait_in_front()
        return reply.windows[0]

    def wait_in_front(self):
        """The window in front, and given the time Wine 10's desktop takes to hand it the mouse
        and the keyboard after an activation (without it, the next tap goes nowhere)."""
        expect(self.ctx.injector.foreground(self.selector, 10),
               "the key settings window is not in front")
        time.sleep(SETTLE_S)

    def window(self):
        windows = self.ctx.injector.windows(self.selector)
        expect(len(windows) == 1, "key settings windows: %s" % windows)
        return windows[0]

    def control(self, ident):
        found = [c for c in self.window().children if c.id == ident]
        expect(found, "no control %d in the key settings window" % ident)
        return found[0]

    def tap(self, ident, arrow=False):
        """A tap in the middle of the control, or on the arrow at the right of a list with a
        field."""
        left, top, right, bottom = self.control(ident).rect
        x = right - (bottom - top) // 2 if arrow else (left + right) // 2
        self.ctx.injector.call("click", x, (top + bottom) // 2)
        time.sleep(0.3)

    def tap_until(self, ident, done, what, arrow=False):
        """Taps the control until done() holds, as a user taps again when a tap was not taken:
        Wine 10's desktop now and then drops a tap that comes soon after a window or a list
        closed."""
        for attempt in range(3):
            if attempt > 0:
                self.taps_again.append(ident)
            self.tap(ident, arrow)
            if _within(3, done):
                return
        raise Fail(what)

    def press(self, ident, done, what):
        """Taps a button once a user sees it usable, until done() holds."""
        expect(_within(5, lambda: not self.control(ident).style & WS_DISABLED),
               "%s: the button is disabled" % what)
        self.tap_until(ident, done, what)

    def open_list(self, ident, arrow=False):
        """Opens the list with a tap."""
        self.tap_until(ident, lambda: self.items(ident)[2], "the list %d did not open" % ident,
                       arrow)

    def choose(self, ident, index):
        """Opens the list with a tap and picks its item at index."""
        self.open_list(ident)
        self.ctx.injector.keys(VK_HOME, *([tray.VK_DOWN] * index), tray.VK_RETURN)
        self.wait_chosen(ident, index)

    def wait_chosen(self, ident, index):
        """The list closed on its item at index."""
        _within(5, lambda: self.items(ident)[1:] == (index, False))
        _, chosen, dropped = self.items(ident)
        expect((chosen, dropped) == (index, False),
               "the list %d: item %d chosen, open %s, not item %d" % (ident, chosen, dropped, index))
        time.sleep(0.3)

    def items(self, ident):
        """The list's items, the index of the one selected and whether the list is open."""
        lines = self.ctx.injector.call("items", self.control(ident).hwnd).lines
        parts = lines[-1].split()
        return lines[:-1], int(parts[1]), parts[3] == "1"

    def selected(self, ident):
        items, index, _ = self.items(ident)
        return items[index] if 0 <= index < len(items) else None

    def focused(self):
        """The identifier of the control with the keyboard focus, None when it is not one of the
        window's."""
        line = self.ctx.injector.call("focus", self.window().hwnd).lines[0]
        return next((c.id for c in self.window().children if line.startswith("hwnd=" + c.hwnd)),
                    None)

    def shown(self, row):
        return self.control(SETTINGS_SHOWN + row).title

    def save(self, key_map, before):
        """Taps Save; the file's bytes once they differ from before. A Save that finds nothing
        to change writes nothing, so a second tap is harmless."""
        self.press(SETTINGS_SAVE, lambda: _bytes_of(key_map) != before,
                   "Save did not change %s from %r" % (key_map, before))
        return _bytes_of(key_map)

    def save_seen(self, key_map, before):
        """The file's bytes once they differ from before."""
        expect(_within(10, lambda: _bytes_of(key_map) != before),
               "Save did not change %s from %r" % (key_map, before))
        return _bytes_of(key_map)


def _bytes_of(path):
    with open(path, "rb") as f:
        return f.read()


def _dump_map(ctx, key_map):
    """keystring-dump --map's exit status and output for the file."""
    expect(ctx.dump, "no keystring-dump.exe given (--dump)")
    proc = ctx.lab.prefix.start(ctx.dump, ["--map", win_path(key_map)], pipes=True,
                                log_name="dump.log")
    out, _ = proc.communicate(timeout=120)
    return proc.returncode, out.decode("utf-8", errors="replace").replace("\r\n", "\n")


def _settings_key_map(ctx, data):
    """%APPDATA%\\NUBRIC\\nubric.ini written by hand."""
    key_map = os.path.join(_prefix_appdata(ctx), "NUBRIC", "nubric.ini")
    os.makedirs(os.path.dirname(key_map))
    with open(key_map, "wb") as f:
        f.write(data)
    return key_map


def key_settings_window(ctx):
    """The menu's key settings item opens the window in front without activating the main window;
    a second choice brings the same one back. Page Down chosen for volume down in the mode, Save:
    a press sends Page Down. The reader added from the programs with a window open, Space for its
    volume down, Save: a press in the reader sends Space, in the sink Page Down. The hand-written
    comments, blank line, spacing and other mode's section are still there byte for byte, and
    keystring-dump reads back what the window wrote."""
    key_map = _settings_key_map(ctx, HAND_WRITTEN)
    reader = _start_reader(ctx, "settings-reader-app")
    try:
        ctx.start()
        settings = Settings(ctx)
        dialog = settings.open()
        expect(not ctx.injector.wait(MAIN_CLASS, "foreground", 0).ok,
               "the menu's choice activated the main window")
        rows = [settings.control(SETTINGS_KEYS + row).rect for row in range(4)]
        expect(all(bottom - top >= 26 for _, top, _, bottom in rows) and
               all(b[1] - a[1] >= 40 for a, b in zip(rows, rows[1:])),
               "the buttons' rows are not a finger's: %s" % rows)
        ctx.sink.take_foreground()
        settings.open()
        expect(ctx.injector.count(settings.selector) == 1, "a second window")

        settings.choose(SETTINGS_KEYS, CHOICE_PAGE_DOWN)
        expect(settings.shown(0) == "A press sends Page Down.",
               "volume down's row says %r" % settings.shown(0))
        first = settings.save(key_map, HAND_WRITTEN)
        time.sleep(APPLY_S)
        ctx.sink.take_foreground()
        ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down after the window's save")
        ctx.expect_keys([VK_VOLUME_UP], UP, "volume up, as the file has it")

        settings.wait_in_front()
        settings.open_list(SETTINGS_PROGRAM, arrow=True)
        items, _, _ = settings.items(SETTINGS_PROGRAM)
        expect("reader.exe" in items, "the open programs offered: %s" % items)
        ctx.injector.keys(*([tray.VK_DOWN] * (items.index("reader.exe") + 1)), tray.VK_RETURN)
        settings.wait_chosen(SETTINGS_PROGRAM, items.index("reader.exe"))
        settings.press(SETTINGS_ADD, lambda: settings.selected(SETTINGS_SECTION) == "reader.exe",
                       "Add did not show the reader's section")
        settings.choose(SETTINGS_KEYS, CHOICE_SPACE)
        expect(settings.shown(0) == "A press sends Space.",
               "the reader's volume down says %r" % settings.shown(0))
        expect(settings.shown(1) == "A press sends Up.",
               "the reader's volume up says %r" % settings.shown(1))
        data = settings.save(key_map, first)
        time.sleep(APPLY_S)
        _expect_keys_in(ctx, reader, [VK_VOLUME_DOWN], SPACE, "volume down in the reader")
        _expect_keys_in(ctx, ctx.sink, [VK_VOLUME_DOWN], PAGE_DOWN, "volume down in the sink")

        expect(data == b"; my own comment, kept as I wrote it\r\n[Default]\r\n"
               b"VolumeUp\t=  {UP}   \r\nVolumeDown = {PGDN}\r\n\r\n"
               b"# [B] is for the other tablet\r\n[B]\r\nMute = {ESC}\r\n"
               b"[reader.exe]\r\nVolumeDown = {SPACE}\r\n",
               "the file saved, its own lines byte for byte: %r" % data)
        code, dumped = _dump_map(ctx, key_map)
        expect(code == 0 and dumped.startswith("# VolumeDown (line 4)\ndown 34\nup 34\n"
                                               "# VolumeUp (line 3)\ndown 38\nup 38\n"),
               "keystring-dump --map: status %s, %r" % (code, dumped))
        boxes = [b for b in _our_boxes(ctx) if b.title != SETTINGS_TITLES["English"]]
        expect(not boxes, "a message box: %s" % boxes)
        ctx.close_program()
    finally:
        _stop_reader(ctx, reader)
    return ("window %r; Page Down saved and sent; reader.exe added with Space; file %r; "
            "taps not taken: %s" % (dialog, data, settings.taps_again))


def key_settings_own_keys_refused(ctx):
    """Own keys with a character the keyboard layout cannot type: the reason in words beside
    them, Save disabled; put right, what a press sends, Save enabled again."""
    _settings_key_map(ctx, HAND_WRITTEN)
    ctx.start()
    settings = Settings(ctx)
    settings.open()
    settings.tap_until(SETTINGS_OWN + 3, lambda: settings.focused() == SETTINGS_OWN + 3,
                       "the own keys' field did not take the focus")
    ctx.injector.call("type", "\u00e9")
    time.sleep(0.5)
    reason = settings.shown(3)
    expect(reason == "The keyboard layout in use cannot type a character of the value "
           "(範囲チェックエラー).", "the refused own keys say %r" % reason)
    expect(settings.control(SETTINGS_SAVE).style & WS_DISABLED, "Save is enabled")
    _shoot_window(ctx, settings, "key-settings-refused.png")
    ctx.injector.keys(0x08, 0x45)  # Backspace, e
    time.sleep(0.5)
    expect(settings.shown(3) == "A press sends e.", "put right: %r" % settings.shown(3))
    expect(not settings.control(SETTINGS_SAVE).style & WS_DISABLED, "Save is still disabled")
    ctx.close_program()
    return "refused: %r" % reason


def key_settings_overwrite_and_remove(ctx):
    """Own keys chosen from the list start from what the button sends: mute's built-in keys are
    saved as "{DOWN 5}". Another program saves the
    file while the window is open: Save asks before it writes, and Yes puts the choice into the
    file as that program left it. The reader's section removed and saved: its lines go, the
    comments stay, and the window shows the mode alone."""
    reader_lines = b"; the reader's keys\r\n[reader.exe]\r\nVolumeDown = {SPACE}\r\n"
    key_map = _settings_key_map(ctx, HAND_WRITTEN + reader_lines)
    ctx.start()
    settings = Settings(ctx)
    settings.open()
    settings.choose(SETTINGS_KEYS + 2, CHOICE_OWN)
    expect(settings.shown(2) == "A press sends Down ×5.",
           "own keys of mute say %r" % settings.shown(2))
    settings.choose(SETTINGS_KEYS, CHOICE_PAGE_DOWN)

    another = HAND_WRITTEN + reader_lines + b"; saved by another program\r\n"
    with open(key_map, "wb") as f:
        f.write(another)
    time.sleep(APPLY_S)
    question = "Another program changed the key map file since this window read it."

    def question_box():
        return next((w for w in ctx.injector.windows(settings.selector)
                     if any(question in c.title for c in w.children)), None)

    settings.press(SETTINGS_SAVE, lambda: question_box() is not None,
                   "no question before the save over another program's")
    box = question_box()
    with open(key_map, "rb") as f:
        expect(f.read() == another, "written before the user said yes")
    expect(ctx.injector.foreground("hwnd=" + box.hwnd, 10), "the question is not in front")
    ctx.injector.keys(tray.VK_RETURN)  # Yes, the first button
    data = settings.save_seen(key_map, another)
    expect(data == HAND_WRITTEN.replace(b"   \r\n", b"   \r\nVolumeDown = {PGDN}\r\nMute = {DOWN 5}\r\n", 1) +
           reader_lines + b"; saved by another program\r\n",
           "saved over another program's save: %r" % data)
    time.sleep(APPLY_S)
    ctx.sink.take_foreground()
    ctx.expect_keys([VK_VOLUME_DOWN], PAGE_DOWN, "volume down after the save")

    settings.wait_in_front()
    settings.choose(SETTINGS_SECTION, 1)
    section = settings.selected(SETTINGS_SECTION)
    expect(section == "reader.exe", "the section chosen: %r" % section)
    settings.press(SETTINGS_REMOVE,
                   lambda: settings.items(SETTINGS_SECTION)[0] == ["Default mode"],
                   "Remove left the reader's section in the list")
    removed = settings.save(key_map, data)
    expect(removed == HAND_WRITTEN.replace(b"   \r\n", b"   \r\nVolumeDown = {PGDN}\r\nMute = {DOWN 5}\r\n", 1) +
           b"; the reader's keys\r\n; saved by another program\r\n",
           "the reader's section removed: %r" % removed)
    items, _, _ = settings.items(SETTINGS_SECTION)
    expect(items == ["Default mode"], "the sections after the save: %s" % items)
    ctx.close_program()
    return ("own keys {DOWN 5}; asked, then saved over another's; reader.exe removed: %r; "
            "taps not taken: %s" % (removed, settings.taps_again))


def key_settings_pictures(ctx):
    """The window in English and in Japanese, for the README."""
    shots = []
    for language in ("English", "Japanese"):
        _settings_key_map(ctx, HAND_WRITTEN + b"[reader.exe]\r\nVolumeDown = {SPACE}\r\n")
        ctx.start(extra_env=ui_locale(ctx, language))
        settings = Settings(ctx, language)
        settings.open()
        time.sleep(0.5)
        name = "key-settings-%s.png" % language.lower()
        _shoot_window(ctx, settings, name)
        shots.append(name)
        ctx.close_program()
    return "pictures %s" % shots


def _shoot_window(ctx, settings, name):
    """A picture of the key settings window alone, in the lab's logs."""
    full = os.path.join(ctx.lab.log_dir, "full-" + name)
    ctx.lab.display.screenshot(full)
    crop(full, settings.window().rect, os.path.join(ctx.lab.log_dir, name))


MAIN_SCENARIOS = [
    ("taskkill ends MGSysCtrl.exe", taskkill_ends_decoy),
    ("start-up windows", startup_windows),
    ("default mode keys", default_keys),
    ("repeat filter", repeat_filter),
    ("toggle gesture", toggle_gesture),
    ("presses behind the banner", presses_behind_banner),
    ("banner screenshot", banner_screenshot),
    ("second instance", second_instance),
    ("WM_CLOSE", close_ends_program),
    ("instances started together", instances_together),
    ("mode -A", mode_a),
    ("mode -B", mode_b),
    ("option -R", resource_monitor),
    ("started minimized", minimized_start),
    ("one error box at a time", one_error_box),
    ("key map beside the exe", key_map_beside_exe),
    ("key map saved as UTF-8 with BOM", key_map_utf8_bom),
    ("key map with a bad name", key_map_bad_name),
    ("key map with a bad name, for a Japanese user", key_map_bad_name_japanese),
    ("keystring-dump in the user's language", keystring_dump_languages),
    ("keys per program", keys_per_program),
    ("AltGr characters in a key map", alt_gr_key_map),
    ("focus after the key map notice", focus_after_notice),
    ("key map saved while running", key_map_saved_while_running),
    ("key map saved with problems while running", key_map_bad_save),
    ("key map saved while another program holds it", key_map_saved_while_held),
    ("key map saved in a busy folder", key_map_saved_in_busy_folder),
    ("key map saved amid a burst of other files", key_map_saved_amid_a_burst),
    ("key map saved in two steps with a pause", key_map_saved_in_two_steps),
    ("key map of 64 KiB, saved in place and one byte over", key_map_at_the_size_limit),
    ("key map over 64 KiB at start", key_map_over_the_size_limit_at_start),
    ("focus after the error box", focus_after_error_box),
    ("focus back to the window the user left", focus_back_to_reader),
    ("focus when the window the user left closes", focus_when_left_window_closes),
    ("focus back to a reader older than the sink", focus_back_to_older_reader),
    ("key map warning goes with the error box inside it", notice_goes_with_nested_error_box),
    ("a button MGSysCtrl.exe held at start", button_freed_by_taskkill),
    ("a button another program holds", button_held_by_another_program),
    ("icon menu switches the remapping", icon_menu_switches_remapping),
    ("icon menu opens the key map", icon_menu_key_map),
    ("icon menu exits", icon_menu_exit),
    ("key settings window", key_settings_window),
    ("key settings own keys refused", key_settings_own_keys_refused),
    ("key settings ask before overwriting, remove a program", key_settings_overwrite_and_remove),
    ("key settings pictures", key_settings_pictures),
]

# Scenarios that go on with the program that the one before them started.
NEEDS_RUNNING = {startup_windows, default_keys, repeat_filter, toggle_gesture,
                 presses_behind_banner, second_instance, close_ends_program}
# Scenarios that start a program of their own: one left running by a failure is ended first.
STARTS_PROGRAM = {taskkill_ends_decoy, instances_together, mode_a, mode_b, resource_monitor,
                  minimized_start, one_error_box, key_map_beside_exe, key_map_utf8_bom,
                  key_map_bad_name, key_map_bad_name_japanese, keys_per_program, alt_gr_key_map,
                  focus_after_notice, key_map_saved_while_running, key_map_bad_save,
                  key_map_saved_while_held, key_map_saved_in_busy_folder,
                  key_map_saved_amid_a_burst,
                  key_map_saved_in_two_steps, key_map_at_the_size_limit,
                  key_map_over_the_size_limit_at_start, focus_after_error_box, focus_back_to_reader,
                  focus_when_left_window_closes, focus_back_to_older_reader,
                  notice_goes_with_nested_error_box,
                  button_freed_by_taskkill, button_held_by_another_program,
                  icon_menu_switches_remapping, icon_menu_key_map, icon_menu_exit}


def memory_trim(lab, exe):
    """-M: about 30 s after start the memory banner shows at the top right while the process's
    peak memory passes the 600 MiB block; runs in a lab of its own (it takes half a minute)."""
    started = time.monotonic()
    program = Program(lab, exe, ["-M"])
    try:
        program.wait_ready()
        reply = lab.injector.wait(MEMORY_BANNER_CLASS, "visible", 50)
        shown = time.monotonic() - started
        expect(reply.ok, "the memory banner did not show within 50s")
        banner = reply.windows[0]
        width, margin = FACTS["kMemoryBanner"]["clientWidth"], FACTS["kMemoryBannerMargin"]
        expect(banner.rect[:2] == (SCREEN[0] - width - margin, margin),
               "the memory banner stands at %s" % (banner.rect[:2],))
        panels = [w.title for w in banner.children]
        expect(panels == [FACTS["kMemoryBannerPanel"]["caption"]],
               "the memory banner shows %s" % panels)
        expect(lab.injector.wait(MEMORY_BANNER_CLASS, "hidden", 60).ok,
               "the memory banner did not hide")
        peak = program.memory_peak_kib()
        expect(peak >= MEMORY_BLOCK_KIB, "peak memory %d KiB, below the block's %d KiB" %
               (peak, MEMORY_BLOCK_KIB))
        expect(25 <= shown <= 45, "the memory banner showed %.1fs after start" % shown)
        code = program.close()
        expect(code == 0, "exit code %s after WM_CLOSE" % code)
        return "banner %r %.1fs after start; peak memory %d MiB; exit code 0" % (
            banner, shown, peak // 1024)
    finally:
        if program.running():
            lab.injector.close(MAIN_CLASS)
