"""install.cmd and uninstall.cmd of the release zip, end to end under Wine.

The zip is the one `make dist` writes (scripts/dist.py), made from the nubric.exe under test and
unpacked into a folder whose name has spaces and Japanese in it. The lab's Windows user is
"山田 太郎", so every path of the user's own folders has them too. Each script runs in a console of
its own (`start /wait cmd /c`), as a double click runs it, through a small batch file of the test
that sends its output to a log and its input from NUL; its console reads Japanese (code page 932)
under a Japanese locale, compiled here from the system's locale sources, and code page 437 under
the English one.

  1. install.cmd -A, in Japanese: says so in Japanese, writes the Run value, copies the files,
     starts NUBRIC in mode A; a Startup shortcut to NUBRIC is pointed out;
  2. a new sign-in (wineserver -k, then wineboot, which runs the user's Run entries): NUBRIC runs
     in mode A again;
  3. install.cmd -B over a running NUBRIC, in English: that NUBRIC closes with exit code 0, the
     Run value and NUBRIC change to mode B, which now reads the user's key map;
  4. uninstall.cmd, in Japanese: NUBRIC closes with exit code 0, the Run value and the folder are
     gone, the key map is kept and named, the buttons are the system's again.
With --failures, steps that must fail and leave nothing registered that was not before: an
unknown option, a file where the folder is to go, a nubric.exe that does not close, an update
whose copy fails.
"""

import os
import shutil
import subprocess
import sys
import time
import zipfile

from program import MAIN_CLASS, OFFSCREEN_TOP, VK_255, Program
from scenarios import CTRL_C, Fail, expect, unremapped
from sink import SINK_CLASS, KeySink, describe
from winelab import ENGLISH, JAPANESE, Lab, LabError, japanese_locale, win_path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import dist  # noqa: E402

USER = "山田 太郎"
UNPACK_FOLDER = "ダウンロード した ファイル"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
CONSOLE_CODE_PAGE = {"ja_JP.UTF-8": "cp932", "C.UTF-8": "cp437"}
INSTALLED = ("README.md", "README.ja.md", "keystring-dump.exe", "nubric.exe")
PAGE_DOWN = "down 34, up 34"
KEY_MAP = "[B]\r\nButton255 = {PGDN}\r\n"


class Installation:
    """The lab, the unpacked zip, and the places install.cmd writes to."""

    def __init__(self, lab, unpacked, zip_files):
        self.lab = lab
        self.unpacked = unpacked
        self.zip_files = zip_files
        profile = os.path.join(lab.prefix.path, "drive_c", "users", USER)
        self.profile = profile
        self.windows_profile = "C:\\users\\" + USER
        self.folder = os.path.join(profile, "AppData", "Local", "Programs", "NUBRIC")
        self.windows_folder = self.windows_profile + r"\AppData\Local\Programs\NUBRIC"
        self.key_map = os.path.join(profile, "AppData", "Roaming", "NUBRIC", "nubric.ini")
        self.windows_key_map = self.windows_profile + r"\AppData\Roaming\NUBRIC\nubric.ini"
        self.startup = os.path.join(profile, "AppData", "Roaming", "Microsoft", "Windows",
                                    "Start Menu", "Programs", "Startup")
        self.sink = None

    def run(self, script, args, locale, timeout=180):
        """Runs the unpacked script in a console of its own; returns (exit code, its output)."""
        name = os.path.basename(self.unpacked)
        wrapper = os.path.join(os.path.dirname(self.unpacked), "run-" + script)
        log = os.path.join(os.path.dirname(self.unpacked), script + ".log")
        with open(wrapper, "wb") as f:
            f.write(('@"%%~dp0%s\\%s" %%* <nul >"%%~dp0%s.log" 2>&1\r\n' %
                     (name, script, script)).encode("ascii"))
        if os.path.exists(log):
            os.remove(log)
        code = self.lab.prefix.run_builtin(["start", "/wait", "cmd", "/c", win_path(wrapper),
                                            *args], extra_env=locale, timeout=timeout)
        with open(log, "rb") as f:
            output = f.read().decode(CONSOLE_CODE_PAGE[locale["LANG"]], "replace")
        with open(os.path.join(self.lab.log_dir, "scripts.log"), "a", encoding="utf-8") as f:
            f.write("== %s %s (%s): exit %s\n%s\n" % (script, " ".join(args), locale["LANG"],
                                                     code, output))
        return code, output

    def run_value(self):
        """The Run value NUBRIC as the registry holds it, or None."""
        exported = os.path.join(self.lab.log_dir, "run-key.reg")
        if os.path.exists(exported):
            os.remove(exported)
        self.lab.prefix.run_builtin(["reg", "export", RUN_KEY, win_path(exported), "/y"])
        with open(exported, "rb") as f:
            text = f.read().decode("utf-16")
        for line in text.splitlines():
            if line.startswith('"NUBRIC"="'):
                return line[len('"NUBRIC"="'):-1].replace('\\"', '"').replace("\\\\", "\\")
        return None

    def expected_run_value(self, options):
        return '"%s\\nubric.exe" %s' % (self.windows_folder, options)

    def start_sink(self):
        """The key sink, brought to the foreground: a NUBRIC that a sign-in starts at the same
        time takes the foreground when its window is shown (Wine has no window manager here)."""
        self.sink = KeySink(self.lab)
        if not self.lab.injector.wait(SINK_CLASS, "exists", 30).ok:
            raise LabError("the key sink did not come up")
        self.sink.take_foreground()

    def nubric_up(self, timeout=60):
        """NUBRIC's Form1, once FormShow has put it out of sight and it is shown."""
        injector = self.lab.injector
        reply = injector.wait(MAIN_CLASS, "top=%d" % OFFSCREEN_TOP, timeout)
        if reply.ok:
            reply = injector.wait(MAIN_CLASS, "visible", timeout)
        expect(reply.ok, "NUBRIC did not come up within %ds" % timeout)
        return reply.windows[0]

    def press_255(self, expected, label):
        self.sink.take_foreground()
        mark = self.sink.mark()
        self.lab.injector.keys(VK_255)
        got = describe(self.sink.collect(mark, expected.count(",") + 1))
        expect(got == expected, "%s: key 255 gave [%s], expected [%s]" % (
            label, got or "nothing", expected))

    def expect_installed(self, options):
        value = self.run_value()
        expect(value == self.expected_run_value(options),
               "the Run value is %r, expected %r" % (value, self.expected_run_value(options)))
        expect(os.path.isdir(self.folder), "no folder %s" % self.folder)
        names = sorted(os.listdir(self.folder))
        expect(names == sorted(INSTALLED), "the folder holds %s" % names)
        for name in INSTALLED:
            with open(os.path.join(self.folder, name), "rb") as f:
                expect(f.read() == self.zip_files[name], "%s differs from the zip's" % name)

    def expect_nothing_installed(self, why):
        value = self.run_value()
        expect(value is None, "%s: a Run value %r is left" % (why, value))
        expect(not os.path.exists(self.folder), "%s: %s is left" % (why, self.folder))

    def harness_nubric(self, args):
        """NUBRIC started by the test from the installed file, so that its exit code is seen."""
        program = Program(self.lab, os.path.join(self.folder, "nubric.exe"), args)
        program.wait_ready(60)
        return program

    def nubric_processes(self):
        """The Linux processes of the lab's nubric.exe: a NUBRIC whose windows are gone still
        holds its single-instance mutex until its process ends."""
        prefix = ("WINEPREFIX=" + self.lab.prefix.path).encode()
        pids = []
        for entry in os.listdir("/proc"):
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    env = f.read().split(b"\0")
                with open("/proc/%s/cmdline" % entry, "rb") as f:
                    command = f.read().lower()
            except (OSError, ValueError):
                continue
            if prefix in env and b"nubric.exe" in command:
                pids.append(int(entry))
        return pids

    def close_nubric(self, timeout=30):
        """WM_CLOSE to the running NUBRIC, once it is up; returns when its process has ended."""
        if self.nubric_processes():
            self.nubric_up()
            self.lab.injector.close(MAIN_CLASS)
        deadline = time.monotonic() + timeout
        while self.nubric_processes() and time.monotonic() < deadline:
            time.sleep(0.2)
        expect(not self.nubric_processes(), "NUBRIC did not end on WM_CLOSE")


def install_japanese(inst):
    shortcut = os.path.join(inst.startup, "nubric.exe - ショートカット.lnk")
    os.makedirs(inst.startup, exist_ok=True)
    with open(shortcut, "wb"):
        pass
    try:
        code, output = inst.run("install.cmd", ["-a"], JAPANESE)
    finally:
        os.remove(shortcut)
    expect(code == 0, "exit code %s: %s" % (code, output.strip()))
    for said in ("NUBRIC を次のフォルダーにインストールしました:", '"%s"' % inst.windows_folder,
                 "サインインすると NUBRIC が次のオプションで起動します: -A",
                 "スタートアップ フォルダーにも NUBRIC へのショートカットがあります",
                 "NUBRIC を起動しました。"):
        expect(said in output, "the output lacks %r: %s" % (said, output.strip()))
    inst.expect_installed("-A")
    inst.nubric_up()
    inst.press_255(CTRL_C, "after the install")
    return ("exit 0, told in Japanese; Run value %s; the four files as in the zip; "
            "0xFF -> Ctrl+C" % inst.run_value())


def sign_in_again(inst):
    inst.lab.end_session()
    code = inst.lab.prefix.run_builtin(["wineboot"], extra_env=JAPANESE)
    expect(code == 0, "wineboot exit code %s" % code)
    form = inst.nubric_up()
    inst.start_sink()
    inst.press_255(CTRL_C, "after the sign-in")
    return "wineserver -k, wineboot: the Run value started NUBRIC (pid %d); 0xFF -> Ctrl+C" % (
        form.pid)


def update_english(inst):
    inst.close_nubric()
    running = inst.harness_nubric(["-A"])
    inst.sink.take_foreground()
    os.makedirs(os.path.dirname(inst.key_map), exist_ok=True)
    with open(inst.key_map, "w", newline="") as f:
        f.write(KEY_MAP)
    code, output = inst.run("install.cmd", ["-B"], ENGLISH)
    expect(code == 0, "exit code %s: %s" % (code, output.strip()))
    for said in ("Closing the running NUBRIC...", "NUBRIC is installed in:",
                 "It starts when you sign in, with the options -B", "NUBRIC is running now."):
        expect(said in output, "the output lacks %r: %s" % (said, output.strip()))
    closed = running.wait_exit(30)
    expect(closed == 0, "the NUBRIC that ran ended with %s" % closed)
    inst.expect_installed("-B")
    inst.nubric_up()
    inst.press_255(PAGE_DOWN, "after the update, with the key map's [B]")
    return "the running NUBRIC closed with exit code 0; Run value -B; 0xFF -> Page Down (key map)"


def uninstall_japanese(inst):
    inst.close_nubric()
    running = inst.harness_nubric(["-B"])
    inst.sink.take_foreground()
    code, output = inst.run("uninstall.cmd", [], JAPANESE)
    expect(code == 0, "exit code %s: %s" % (code, output.strip()))
    for said in ("実行中の NUBRIC を終了しています...", "サインイン時に NUBRIC が起動しないようにしました。",
                 "NUBRIC のフォルダーを削除しました:", "キー割り当てファイルは残してあります。",
                 '"%s"' % inst.windows_key_map):
        expect(said in output, "the output lacks %r: %s" % (said, output.strip()))
    closed = running.wait_exit(30)
    expect(closed == 0, "the NUBRIC that ran ended with %s" % closed)
    inst.expect_nothing_installed("after the uninstall")
    with open(inst.key_map, newline="") as f:
        expect(f.read() == KEY_MAP, "the key map changed")
    inst.press_255(unremapped(VK_255), "after the uninstall")
    return ("NUBRIC closed with exit code 0; Run value and folder gone; the key map kept and "
            "named; 0xFF reaches the sink as itself")


def unknown_option(inst):
    code, output = inst.run("install.cmd", ["-A", "-Q"], ENGLISH)
    expect(code == 1, "exit code %s" % code)
    expect('Unknown option: "-Q"' in output, "the output: %s" % output.strip())
    inst.expect_nothing_installed("after -Q")
    return "exit 1, the option named, nothing installed"


def folder_taken_by_a_file(inst):
    os.makedirs(os.path.dirname(inst.folder), exist_ok=True)
    with open(inst.folder, "w") as f:
        f.write("not a folder")
    try:
        code, output = inst.run("install.cmd", [], JAPANESE)
        expect(code == 1, "exit code %s" % code)
        expect("次のフォルダーを作成できませんでした:" in output, "the output: %s" % output.strip())
        value = inst.run_value()
        expect(value is None, "a Run value %r is left" % value)
        with open(inst.folder) as f:
            expect(f.read() == "not a folder", "the file in the folder's place changed")
    finally:
        os.remove(inst.folder)
    return "exit 1, told in Japanese; no Run value; the file untouched"


def nubric_that_does_not_close(inst):
    """A nubric.exe whose window takes no notice of WM_CLOSE (the stand-in with --ignore-close):
    taskkill's WM_CLOSE never ends it, so install.cmd gives up after 20 tries and changes
    nothing."""
    stubborn_dir = os.path.join(inst.lab.work_dir, "stubborn")
    os.makedirs(stubborn_dir, exist_ok=True)
    stubborn = os.path.join(stubborn_dir, "nubric.exe")
    shutil.copy(inst.lab.helper("MGSysCtrl.exe"), stubborn)
    proc = inst.lab.prefix.start(stubborn, ["--ignore-close"], log_name="stubborn.log")
    try:
        started = time.monotonic()
        code, output = inst.run("install.cmd", ["-M"], ENGLISH)
        took = time.monotonic() - started
        expect(code == 1, "exit code %s" % code)
        expect("NUBRIC did not close within 20 seconds" in output, "the output: %s" %
               output.strip())
        expect(proc.poll() is None, "the stubborn nubric.exe ended")
        inst.expect_nothing_installed("after the stubborn nubric.exe")
    finally:
        proc.kill()
        proc.wait()
    return "exit 1 after %.0fs, told so; nothing installed" % took


def update_with_a_file_in_use(inst):
    """An update whose copy fails (a program runs from keystring-dump.exe of the installation, so
    the new file cannot take its place) leaves the installation before it registered and whole."""
    code, output = inst.run("install.cmd", ["-A"], ENGLISH)
    expect(code == 0, "the first install: exit code %s: %s" % (code, output.strip()))
    inst.close_nubric()
    in_use = os.path.join(inst.folder, "keystring-dump.exe")
    shutil.copy(inst.lab.helper("inject.exe"), in_use)
    proc = inst.lab.prefix.start(in_use, ["serve"], pipes=True, log_name="in-use.log")
    try:
        code, output = inst.run("install.cmd", ["-B"], ENGLISH)
        expect(code == 1, "exit code %s" % code)
        for said in ("Could not copy this file to the folder below: keystring-dump.exe",
                     "NUBRIC was not installed and is not running now."):
            expect(said in output, "the output lacks %r: %s" % (said, output.strip()))
        value = inst.run_value()
        expect(value == inst.expected_run_value("-A"), "the Run value is %r" % value)
        with open(os.path.join(inst.folder, "nubric.exe"), "rb") as f:
            expect(f.read() == inst.zip_files["nubric.exe"], "nubric.exe changed")
        left = [n for n in os.listdir(inst.folder) if n.endswith(".new")]
        expect(not left, "files left behind: %s" % left)
    finally:
        proc.kill()
        proc.wait()
    code, output = inst.run("uninstall.cmd", [], ENGLISH)
    expect(code == 0, "the uninstall afterwards: exit code %s: %s" % (code, output.strip()))
    inst.expect_nothing_installed("after the uninstall")
    return "exit 1, the file named; the Run value of the install before (-A) and its exe kept"


STEPS = [
    ("install.cmd -A in Japanese", install_japanese),
    ("a new sign-in runs NUBRIC", sign_in_again),
    ("install.cmd -B over a running NUBRIC, in English", update_english),
    ("uninstall.cmd in Japanese", uninstall_japanese),
]
FAILURES = [
    ("install.cmd with an unknown option", unknown_option),
    ("install.cmd where a file takes the folder's place", folder_taken_by_a_file),
    ("install.cmd while a nubric.exe does not close", nubric_that_does_not_close),
    ("install.cmd over an installation with a file in use", update_with_a_file_in_use),
]


def unpack(args):
    """Makes the release zip of the exe under test and unpacks it; returns (folder, {name: bytes})
    of the files install.cmd copies."""
    zip_path = dist.write_zip(os.path.join(args.work, "zip"), args.exe, args.dump)
    target = os.path.join(args.work, UNPACK_FOLDER)
    shutil.rmtree(target, ignore_errors=True)
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(target)
        files = {os.path.basename(n): archive.read(n) for n in archive.namelist()}
    folder = os.path.join(target, os.path.splitext(os.path.basename(zip_path))[0])
    return folder, {name: files[name] for name in INSTALLED}


def open_lab(args):
    """The zip unpacked, the lab of the Japanese user, the key sink in front; returns the
    Installation (its lab is the caller's to close)."""
    folder, zip_files = unpack(args)
    locale_root = japanese_locale(args.work, args.wine10)
    lab = Lab(args.work, args.helpers, "install", wine32=args.wine32,
              env={"USER": USER, "LOCPATH": locale_root}, wine10=args.wine10)
    try:
        inst = Installation(lab, folder, zip_files)
        inst.start_sink()
    except BaseException:
        lab.close(remove_prefix=not args.keep)
        raise
    return inst
