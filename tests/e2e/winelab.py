"""Wine in a private X display: the pieces that the end-to-end suite and the demo are built from.

A Lab is one Xvfb display of our own plus one Wine prefix of our own. Everything that it starts runs
with that display and that prefix, and its teardown ends exactly those processes: the prefix's
wineserver takes its programs down with it, and the Xvfb is the one whose process we hold.

A lab for a 32-bit program uses the 32-bit Wine that scripts/wine32-setup.sh prepares: the prefix
is a WoW64 one (the folder's wine64 makes it, 32-bit programs run from syswow64), wineserver and the
64-bit programs run natively, and every 32-bit process runs under qemu-i386. Every prefix is made by
scripts/wine-prefix.sh, as the set-up's own check makes its one.

A lab of Wine 10 (Wine10) runs every Wine command inside the Debian 13 root of
scripts/wine10-setup.sh, through scripts/wine10-run.sh, in Wine's own desktop with its taskbar: there
a box hides at once and hands the foreground back as on Windows.
"""

import fcntl
import os
import re
import select
import shutil
import struct
import subprocess
import time

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
SCREEN = (1280, 800)
PE_MACHINE_BITS = {0x14C: 32, 0x8664: 64}
# Wine 8 without a window manager takes 2 s to hide a dialog and only then activates its owner.
BOX_HIDE_S = 3.0


class LabError(Exception):
    """A step of the set-up or of a scenario that did not happen in time."""


# The locales of a Japanese and an English Windows session, with the LOCPATH of japanese_locale.
JAPANESE = {"LANG": "ja_JP.UTF-8", "LC_ALL": "ja_JP.UTF-8"}
ENGLISH = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}


def japanese_locale(work_dir, wine10=None):
    """LOCPATH of a ja_JP.UTF-8 of our own: Wine takes a Japanese Windows locale only from a
    locale the C library can load, and without one it also reads non-ASCII file names wrongly.
    For a Wine 10 lab it is made by the root's own localedef, for the root's C library."""
    root = os.path.join(work_dir, "locale-wine10" if wine10 else "locale")
    if not os.path.isfile(os.path.join(root, "ja_JP.UTF-8", "LC_CTYPE")):
        os.makedirs(root, exist_ok=True)
        argv = ["localedef", "-i", "ja_JP", "-f", "UTF-8", os.path.join(root, "ja_JP.UTF-8")]
        made = subprocess.run(wine10.inside(argv) if wine10 else argv, cwd=root,
                              capture_output=True, text=True, timeout=120, check=False)
        if made.returncode not in (0, 1) or not os.path.isfile(
                os.path.join(root, "ja_JP.UTF-8", "LC_CTYPE")):
            raise LabError("localedef could not make ja_JP.UTF-8 (the locales package?): %s" %
                           (made.stderr.strip() or made.returncode))
    return root


def win_path(path):
    """The Windows name of a host path: Wine maps the host's root to drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def read_line(stream_fd, buffer, deadline):
    """Reads one line from a pipe without blocking past deadline; returns (line, rest of buffer)."""
    while b"\n" not in buffer:
        left = deadline - time.monotonic()
        if left <= 0:
            raise LabError("no answer in time")
        ready, _, _ = select.select([stream_fd], [], [], left)
        if ready:
            chunk = os.read(stream_fd, 65536)
            if not chunk:
                raise LabError("the pipe closed")
            buffer += chunk
    line, _, rest = buffer.partition(b"\n")
    return line.decode("utf-8", "replace").rstrip("\r"), rest


def pe_bits(path):
    """32 or 64: the width of a Windows program, from the machine field of its PE header."""
    with open(path, "rb") as f:
        head = f.read(4096)
    if head[:2] != b"MZ":
        raise LabError("%s is no Windows program" % path)
    pe_offset = struct.unpack_from("<I", head, 0x3C)[0]
    if head[pe_offset:pe_offset + 4] != b"PE\0\0":
        raise LabError("%s has no PE header" % path)
    machine = struct.unpack_from("<H", head, pe_offset + 4)[0]
    if machine not in PE_MACHINE_BITS:
        raise LabError("%s is built for machine 0x%X" % (path, machine))
    return PE_MACHINE_BITS[machine]


class Wine32:
    """The 32-bit Wine of scripts/wine32-setup.sh, in the folder of this clone's recipe.

    Wine execs the loader of the other width from beside the one that runs, so the lab's programs
    start from the set-up's lib/wine: wine runs the real i386 loader under qemu-i386, wine64 is a
    copy of the system's. A 32-bit program is started with wine itself, so that the Linux process
    started is the program's (wine64 would run it as a child of start.exe); a program that runs is
    checked to be under qemu-i386 (see runs_under_qemu). The lab holds a shared lock on the
    folder's .inuse for as long as it lives, so that a set-up of another recipe leaves it alone."""

    def __init__(self):
        setup = os.path.join(SCRIPTS, "wine32-setup.sh")
        self.home = subprocess.run(["bash", setup, "--print-home"], capture_output=True,
                                   text=True, check=True, timeout=60).stdout.strip()
        root = os.path.dirname(self.home)
        if not os.path.isdir(self.home):
            raise LabError("no 32-bit Wine in %s: run scripts/install-deps.sh" % self.home)
        with open(os.path.join(root, ".lock"), "a") as order:
            fcntl.flock(order, fcntl.LOCK_EX)
            self._in_use = open(os.path.join(self.home, ".inuse"), "a")
            fcntl.flock(self._in_use, fcntl.LOCK_SH)
        if not os.path.isfile(os.path.join(self.home, "ready")):
            raise LabError("no 32-bit Wine in %s: run scripts/install-deps.sh" % self.home)
        self.loaders = {bits: os.path.join(self.home, "lib", "wine", name)
                        for bits, name in ((32, "wine"), (64, "wine64"))}
        self.qemu = os.path.join(self.home, "qemu", "qemu-i386")
        self.env = {"WINEDLLPATH": os.path.join(self.home, "lib", "i386-linux-gnu", "wine")}

    def runs_under_qemu(self, pid):
        try:
            return os.path.realpath("/proc/%d/exe" % pid) == os.path.realpath(self.qemu)
        except OSError:
            return False

    def describe(self):
        version = subprocess.run([self.qemu, "--version"], capture_output=True, text=True,
                                 timeout=30).stdout
        return "32-bit Wine under %s (%s)" % (version.split("\n")[0], self.home)


class Wine10:
    """Wine 10 in the Debian 13 root of scripts/wine10-setup.sh, in Wine's own desktop.

    Every Wine command runs inside the root through scripts/wine10-run.sh, with /tmp and
    `folders` (the clone, the work folder, the programs under test) at their own paths, so a path
    names the same file inside and outside; the display stays the host's Xvfb. Only 64-bit
    programs run: Debian's Wine 10 runs a 32-bit program in a 32-bit Linux process, which needs
    a kernel with IA-32 system calls, and the 32-bit programs are the first lab's. The lab holds a
    shared lock on the folder's .inuse for as long as it lives, as with Wine32."""

    # Wine's desktop hides a box within 25 ms and activates its owner at once, as Windows does.
    box_hide_s = 0.0
    # The desktop, the size of the display, with its taskbar (Shell_TrayWnd, tray icons in it).
    DESKTOP_REG = (
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"
        "\"Desktop\"=\"Default\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"
        "\"Default\"=\"%dx%d\"\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops\\Default]\r\n"
        "\"EnableShell\"=dword:00000001\r\n" % SCREEN)

    def __init__(self, folders):
        if os.geteuid() != 0:
            raise LabError("the Wine 10 lab needs root: it enters its root with unshare and chroot")
        setup = os.path.join(SCRIPTS, "wine10-setup.sh")
        self.home = subprocess.run(["bash", setup, "--print-home"], capture_output=True,
                                   text=True, check=True, timeout=60).stdout.strip()
        if not os.path.isdir(self.home):
            raise LabError("no Wine 10 in %s: run scripts/install-deps.sh" % self.home)
        with open(os.path.join(os.path.dirname(self.home), ".lock"), "a") as order:
            fcntl.flock(order, fcntl.LOCK_EX)
            self._in_use = open(os.path.join(self.home, ".inuse"), "a")
            fcntl.flock(self._in_use, fcntl.LOCK_SH)
        if not os.path.isfile(os.path.join(self.home, "ready")):
            raise LabError("no Wine 10 in %s: run scripts/install-deps.sh" % self.home)
        shown = sorted({os.path.abspath(f) for f in folders} | {os.path.dirname(SCRIPTS)})
        self.folders = [f for f in shown
                        if not any(f.startswith(o + "/") for o in shown + ["/tmp"])]

    def inside(self, argv):
        return ["bash", os.path.join(SCRIPTS, "wine10-run.sh"), os.path.join(self.home, "root"),
                *self.folders, "--", *argv]

    def describe(self):
        with open(os.path.join(self.home, "ready")) as ready:
            return "Wine 10 in its desktop (%s; %s)" % (ready.read().strip(), self.home)


class Display:
    """An Xvfb of our own on a display number that the X server picks free at start."""

    def __init__(self, log_path):
        read_fd, write_fd = os.pipe()
        with open(log_path, "ab") as log:
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % SCREEN,
                 "-nolisten", "tcp"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write_fd)
        try:
            number, _ = read_line(read_fd, b"", time.monotonic() + 30)
        except LabError:
            self.close()
            raise LabError("Xvfb did not report its display")
        finally:
            os.close(read_fd)
        self.name = ":" + number.strip()

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.name, "-window", "root", path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Prefix:
    """A Wine prefix of our own, and the Windows processes started in it. `base_env` goes to every
    process of the prefix, its making included (USER names the prefix's user)."""

    def __init__(self, path, display, log_dir, wine32=None, base_env=None, wine10=None):
        self.path = os.path.abspath(path)
        self.display = display
        self.log_dir = log_dir
        self.wine32 = wine32
        self.wine10 = wine10
        self.base_env = dict(base_env or {})
        self.procs = []

    def _argv(self, argv):
        """A command as it runs in this prefix's Wine: inside the Wine 10 root for such a lab."""
        return self.wine10.inside(argv) if self.wine10 else list(argv)

    def roaming(self):
        """The prefix user's %APPDATA% (Wine sets it from the user's profile, whatever the
        environment says)."""
        users = os.path.join(self.path, "drive_c", "users")
        found = [os.path.join(users, user, "AppData", "Roaming") for user in os.listdir(users)
                 if user != "Public"]
        found = [folder for folder in found if os.path.isdir(folder)]
        if len(found) != 1:
            raise LabError("not one user's AppData\\Roaming in %s: %s" % (users, found))
        return found[0]

    def env(self, extra=None):
        env = dict(os.environ)
        env.update(WINEPREFIX=self.path, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                   DISPLAY=self.display.name)
        if self.wine32:
            env.update(self.wine32.env)
        env.update(self.base_env)
        env.update(extra or {})
        return env

    def loader(self, exe):
        return self.wine32.loaders[pe_bits(exe)] if self.wine32 else WINE

    def create(self):
        """A cold prefix, made by scripts/wine-prefix.sh; a broken one is this lab's error."""
        argv = ["bash", os.path.join(SCRIPTS, "wine-prefix.sh"), self.path]
        if self.wine32:
            argv.append(self.wine32.home)
        log_path = os.path.join(self.log_dir, "wine-setup.log")
        with open(log_path, "ab") as log:
            made = subprocess.run(self._argv(argv), env=self.env(), stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=log, timeout=300, check=False)
        code = made.returncode
        if code == 0 and self.wine10:
            desktop = os.path.join(self.log_dir, "desktop.reg")
            with open(desktop, "w", newline="") as f:
                f.write(self.wine10.DESKTOP_REG)
            code = self.run_builtin(["reg", "import", win_path(desktop)])
            self.end_session()
        if code != 0:
            with open(log_path, "rb") as log:
                last = log.read().decode("utf-8", "replace").strip().splitlines()[-1:]
            raise LabError("making the Wine prefix failed (%s): %s" % (
                log_path, last[0] if last else "no output"))

    def clone(self, path, display, log_dir):
        """A copy of this (idle) prefix: its own wineserver, so its own mutexes and hot keys."""
        shutil.rmtree(path, ignore_errors=True)
        subprocess.run(["cp", "-a", self.path, path], check=True, timeout=300)
        return Prefix(path, display, log_dir, self.wine32, self.base_env, self.wine10)

    def start(self, exe, args=(), cwd=None, extra_env=None, pipes=False, log_name=None):
        """Starts a Windows program; `wine64 prog.exe` turns into that program's own process."""
        log_name = log_name or os.path.basename(exe) + ".log"
        with open(os.path.join(self.log_dir, log_name), "ab") as log:
            proc = subprocess.Popen(
                self._argv([self.loader(exe), exe, *args]), cwd=cwd or self.log_dir,
                env=self.env(extra_env),
                stdin=subprocess.PIPE if pipes else subprocess.DEVNULL,
                stdout=subprocess.PIPE if pipes else log, stderr=log)
        self.procs.append(proc)
        return proc

    def run_builtin(self, argv, extra_env=None, timeout=120):
        """Runs one of Wine's own 64-bit programs (`start`, `reg`, `wineboot`) to its end; returns
        its exit code."""
        loader = self.wine32.loaders[64] if self.wine32 else WINE
        with open(os.path.join(self.log_dir, "builtin.log"), "ab") as log:
            return subprocess.run(self._argv([loader, *argv]), cwd=self.log_dir,
                                  env=self.env(extra_env),
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                  timeout=timeout, check=False).returncode

    def end_session(self):
        """wineserver -k: every Windows process of the prefix ends at once, as at a sign-out."""
        subprocess.run(self._argv([WINESERVER, "-k"]), env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=False)
        subprocess.run(self._argv([WINESERVER, "-w"]), env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=False)

    def shutdown(self):
        subprocess.run(self._argv([WINESERVER, "-k"]), env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=False)
        for proc in self.procs:
            try:
                proc.wait(20)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        subprocess.run(self._argv([WINESERVER, "-w"]), env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=False)


WINDOW_LINE = re.compile(
    r"(?P<child>child )?hwnd=(?P<hwnd>\S+) pid=(?P<pid>\d+) visible=(?P<visible>\d) "
    r"rect=(?P<l>-?\d+),(?P<t>-?\d+),(?P<r>-?\d+),(?P<b>-?\d+) client=(?P<cw>\d+),(?P<ch>\d+) "
    r"style=(?P<style>0x[0-9A-F]+) exstyle=(?P<exstyle>0x[0-9A-F]+) id=(?P<id>-?\d+) "
    r"class=(?P<cls>\S*) "
    r"title=(?P<title>.*)$")


class Window:
    def __init__(self, match):
        self.hwnd = match["hwnd"]
        self.pid = int(match["pid"])
        self.visible = match["visible"] == "1"
        self.rect = tuple(int(match[k]) for k in "ltrb")
        self.client = (int(match["cw"]), int(match["ch"]))
        self.style = int(match["style"], 16)
        self.exstyle = int(match["exstyle"], 16)
        self.id = int(match["id"])
        self.cls = match["cls"]
        self.title = match["title"]
        self.children = []

    def __repr__(self):
        return "%s %r %s at %d,%d size %dx%d" % (
            self.cls, self.title, "visible" if self.visible else "hidden", self.rect[0],
            self.rect[1], self.rect[2] - self.rect[0], self.rect[3] - self.rect[1])


def parse_windows(lines):
    windows = []
    for line in lines:
        match = WINDOW_LINE.match(line)
        if not match:
            continue
        if match["child"] and windows:
            windows[-1].children.append(Window(match))
        elif not match["child"]:
            windows.append(Window(match))
    return windows


class Reply:
    def __init__(self, ok, lines):
        self.ok = ok
        self.lines = lines

    @property
    def windows(self):
        return parse_windows(self.lines)


class Injector:
    """inject.exe in its serve mode: one Wine process answers every request of a lab."""

    def __init__(self, prefix, helpers):
        self.proc = prefix.start(os.path.join(helpers, "inject.exe"), ["serve"], pipes=True)
        self.buffer = b""

    def call(self, *tokens, timeout=15.0):
        line = " ".join('"%s"' % t if " " in str(t) else str(t) for t in tokens)
        self.proc.stdin.write((line + "\n").encode("utf-8"))
        self.proc.stdin.flush()
        deadline = time.monotonic() + timeout
        lines = []
        while True:
            text, self.buffer = read_line(self.proc.stdout.fileno(), self.buffer, deadline)
            if text.startswith(". "):
                return Reply(text == ". ok", lines)
            lines.append(text)

    def keys(self, *keys):
        self.call("key", *("0x%X" % k if isinstance(k, int) else k for k in keys))

    def wait(self, selector, condition, seconds):
        return self.call("wait", selector, condition, int(seconds * 1000), timeout=seconds + 15)

    def foreground(self, selector, seconds, steady_seconds=0.0):
        return self.call("foreground", selector, int(seconds * 1000), int(steady_seconds * 1000),
                         timeout=seconds + 15).ok

    def activate(self, selector, seconds, steady_seconds=0.0):
        """foreground() without bringing the window to the front: it is activated where it
        stands, behind the windows in front of it."""
        return self.call("activate", selector, int(seconds * 1000), int(steady_seconds * 1000),
                         timeout=seconds + 15).ok

    def windows(self, selector):
        return self.call("state", selector).windows

    def count(self, selector):
        return int(self.call("count", selector).lines[0])

    def close(self, selector):
        return self.call("close", selector).ok

    def quit(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write(b"quit\n")
                self.proc.stdin.close()
            except OSError:
                pass


class Lab:
    """A display, a prefix and an injector, torn down together. `wine32` (a Wine32) makes the
    prefix a WoW64 one in which 32-bit programs run; a clone of `source` is what its source is.
    `decoy` is the MGSysCtrl.exe to start, by default the one among the helpers. `env` goes to every
    process of the lab's prefix (see Prefix)."""

    def __init__(self, work_dir, helpers, name, source=None, wine32=None, decoy=None, env=None,
                 wine10=None):
        self.work_dir = os.path.abspath(work_dir)
        self.helpers = os.path.abspath(helpers)
        self.decoy = os.path.abspath(decoy or self.helper("MGSysCtrl.exe"))
        self.log_dir = os.path.join(self.work_dir, name + "-logs")
        shutil.rmtree(self.log_dir, ignore_errors=True)
        os.makedirs(self.log_dir)
        self.display = None
        self.prefix = None
        self._injector = None
        try:
            self.display = Display(os.path.join(self.log_dir, "xvfb.log"))
            prefix_path = os.path.join(self.work_dir, name + "-prefix")
            if source is None:
                self.prefix = Prefix(prefix_path, self.display, self.log_dir, wine32, env,
                                     wine10)
                self.prefix.create()
            else:
                self.prefix = source.clone(prefix_path, self.display, self.log_dir)
        except BaseException:
            self.close()
            raise

    @property
    def injector(self):
        """Started at first use, so that a prefix stays idle (and copyable) until then."""
        if self._injector is None:
            self._injector = Injector(self.prefix, self.helpers)
        return self._injector

    def end_session(self):
        """Ends every Windows process of the lab, the injector's too (the next use starts one)."""
        self.prefix.end_session()
        self._injector = None

    @property
    def box_hide_s(self):
        """How long this lab's Wine takes to hide a dismissed box and activate its owner."""
        return self.prefix.wine10.box_hide_s if self.prefix.wine10 else BOX_HIDE_S

    def helper(self, name):
        return os.path.join(self.helpers, name)

    def close(self, remove_prefix=False):
        if self._injector:
            self._injector.quit()
        if self.prefix:
            self.prefix.shutdown()
            if remove_prefix:
                shutil.rmtree(self.prefix.path, ignore_errors=True)
        if self.display:
            self.display.close()
