"""The setup program of the release, end to end under Wine.

The release is the one `make dist` writes (scripts/dist.py), made from the nubric.exe under test:
the zip, unpacked into a folder whose name has spaces and Japanese in it, and the setup program
beside it. A second release, of version 1.0.0.1, is made from copies of the builds whose version
records say so, so that an update really replaces every program file. The lab's Windows user is
"山田 太郎", so every path of the user's own folders has them too. A Japanese user runs Wine under
a Japanese locale (compiled here from the system's locale sources), which gives a Japanese display
language; an English user under the C locale. A run driven by the keyboard gets its keys from the
injector, as a user's typing, and the texts it reads are those of the setup's windows.

  1. a keyboard-driven first install, in Japanese, while a NUBRIC runs from the unpacked zip with
     a nubric.ini beside it: the options page names that NUBRIC and the key map that will no
     longer apply; mode A chosen with the arrow keys; that NUBRIC closes with exit code 0; the
     files, the Run value, the Start menu's shortcuts and their targets, the Apps entry; no key map
     example is written where the user is to move theirs; a press gives Ctrl+C;
  2. a new sign-in (wineserver -k, then wineboot, which runs the user's Run entries): a press;
  3. a silent update to 1.0.0.1 with /MODE=B over a running NUBRIC, in English: it closes with
     exit code 0, every file is the new release's, the Apps entry says 1.0.0.1, the user's key map
     is as it was and applies;
  4. an update back to 1.0.0.0 while another program holds keystring-dump.exe, in Japanese and
     driven by the keyboard: the box says in Japanese which file, exit code 4, every installed
     file is byte for byte the 1.0.0.1 one, the Run value and the Apps entry as they were, the
     NUBRIC that was closed runs again with its options;
  5. the uninstall by the Apps entry's own command, in Japanese: NUBRIC closes with exit code 0;
     the folder, the Run value, the Start menu folder and the Apps entry are gone; the key map
     stays and its path is named; the buttons are the system's again.
With --failures, steps that must fail and change nothing: an unknown option; a first install whose
start at sign-in cannot be registered (the Run key read-only); a nubric.exe that does not close,
for the setup and for the uninstaller; a first install where a file takes the folder's place.
"""

import os
import shutil
import struct
import subprocess
import sys
import time
import zipfile

from program import MAIN_CLASS, OFFSCREEN_TOP, VK_255, Program
from scenarios import CTRL_C, Fail, expect, unremapped
from sink import SINK_CLASS, KeySink, describe
from winelab import (ENGLISH, JAPANESE, WINDOW_LINE, Lab, LabError, Window, japanese_locale,
                     win_path)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import dist  # noqa: E402

USER = "山田 太郎"
UNPACK_FOLDER = "ダウンロード した ファイル"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
APPS_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NUBRIC"
APP_NAME = "NUBRIC(QV508用)"
DIALOG_CLASS = "#32770"
UNINSTALLER_COPY = "~nsu"  # the folder in %TEMP% from which the uninstaller runs on
INSTALLED = ("README.ja.txt", "README.txt", "keystring-dump.exe", "nubric.exe", "uninstall.exe")
PROGRAM_FILES = ("README.ja.txt", "README.txt", "keystring-dump.exe", "nubric.exe")
SECOND_VERSION = "1.0.0.1"
PAGE_DOWN = "down 34, up 34"
KEY_MAP = "[B]\r\nButton255 = {PGDN}\r\n"
VK_RETURN, VK_ESCAPE, VK_DOWN = 0x0D, 0x1B, 0x28
WS_DISABLED = 0x08000000
CLOSE_BUTTON = {"ja": "閉じる(&C)", "en": "&Close"}
CANCEL_BUTTON = {"ja": "キャンセル", "en": "Cancel"}
SHORTCUTS = {
    "NUBRIC の説明.lnk": ("{folder}\\README.ja.txt", ""),
    "キー割り当て (nubric.ini).lnk": ("C:\\windows\\notepad.exe", '"{key_map}"'),
    "NUBRIC のアンインストール.lnk": ("{folder}\\uninstall.exe", ""),
}


def with_version(path, out_dir, version):
    """A copy of a build whose version record (VS_FIXEDFILEINFO) says `version`."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    at = data.find(dist.FIXED_FILE_INFO_SIGNATURE)
    parts = [int(p) for p in version.split(".")]
    struct.pack_into("<II", data, at + 8, parts[0] << 16 | parts[1], parts[2] << 16 | parts[3])
    os.makedirs(out_dir, exist_ok=True)
    copy = os.path.join(out_dir, os.path.basename(path))
    with open(copy, "wb") as f:
        f.write(data)
    return copy


def shortcut_target(path):
    """(target path, arguments) of a .lnk file: its LinkInfo's local base path (the Unicode one
    when there is one) and its string data's command-line arguments."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & 0x2:
        size, header = struct.unpack_from("<II", data, at)
        base = struct.unpack_from("<I", data, at + 16)[0]
        if header >= 0x24:
            unicode_base = struct.unpack_from("<I", data, at + 28)[0]
            end = data.index(b"\0\0", at + unicode_base)
            end += (end - at - unicode_base) % 2
            target = data[at + unicode_base:end].decode("utf-16-le")
        else:
            # The ANSI code page of the Japanese user who ran the setup.
            target = data[at + base:data.index(b"\0", at + base)].decode("cp932", "replace")
        at += size
    strings = []
    for bit in (0x4, 0x8, 0x10, 0x20):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            strings.append(data[at + 2:at + 2 + 2 * count].decode("utf-16-le").rstrip("\0"))
            at += 2 + 2 * count
        else:
            strings.append(None)
    return target, strings[3] or ""


class Release:
    """The files of one release as built: {name: bytes} of what the setup installs."""

    def __init__(self, out_dir, exe, dump):
        self.zip, self.setup, _ = dist.write_release(out_dir, exe, dump)
        self.files = dict(dist.builds(exe, dump))
        self.files["README.txt"] = dist.windows_text(os.path.join(dist.ROOT, "README.md"))
        self.files["README.ja.txt"] = dist.windows_text(os.path.join(dist.ROOT, "README.ja.md"))
        self.example = dist.windows_text(dist.EXAMPLE)
        self.version = dist.release_names(exe)[2]


class Installation:
    """The lab, the releases, the unpacked zip, and the places the setup writes to."""

    def __init__(self, lab, release, second, unpacked):
        self.lab = lab
        self.release = release
        self.second = second
        self.unpacked = unpacked
        profile = os.path.join(lab.prefix.path, "drive_c", "users", USER)
        self.windows_profile = "C:\\users\\" + USER
        self.folder = os.path.join(profile, "AppData", "Local", "Programs", "NUBRIC")
        self.windows_folder = self.windows_profile + r"\AppData\Local\Programs\NUBRIC"
        self.key_map = os.path.join(profile, "AppData", "Roaming", "NUBRIC", "nubric.ini")
        self.windows_key_map = self.windows_profile + r"\AppData\Roaming\NUBRIC\nubric.ini"
        self.menu = os.path.join(profile, "AppData", "Roaming", "Microsoft", "Windows",
                                 "Start Menu", "Programs", "NUBRIC")
        self.sink = None

    # The setup, silent or driven by the keyboard.

    def run_setup(self, setup, args, locale, timeout=300):
        """The setup program run to its end, silent; returns its exit code."""
        proc = self.lab.prefix.start(setup, args, extra_env=locale, log_name="setup.log")
        try:
            return proc.wait(timeout)
        except Exception:
            proc.kill()
            raise

    def uninstall_in_place(self):
        """The uninstaller run silently where it is installed (its own _?=, which must be the
        last argument, unquoted), so that its exit code is seen: the Apps entry's command runs
        it on from a copy in %TEMP% and ends at once. A batch file of the Japanese code page
        passes the command line as it is; cmd waits for a program that a batch file runs."""
        wrapper = os.path.join(self.lab.work_dir, "uninstall-in-place.cmd")
        with open(wrapper, "wb") as f:
            f.write(('@"%s\\uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' % (
                self.windows_folder, self.windows_folder)).encode("cp932"))
        return self.lab.prefix.run_builtin(["cmd", "/c", win_path(wrapper)], extra_env=JAPANESE,
                                           timeout=120)

    def start_setup(self, exe, args, locale):
        return self.lab.prefix.start(exe, args, extra_env=locale, log_name="setup.log")

    def dialog(self, proc, holds, timeout=120, unless=None):
        """The setup's own window (or box) of process `proc` once one of its children's texts
        holds `holds` (a visible, enabled child for a button) and none holds `unless` (the same):
        (window, the children's texts)."""
        deadline = time.monotonic() + timeout
        seen = []
        while time.monotonic() < deadline:
            seen = ["%r: %s" % (w.title, [(c.title, c.visible, not c.style & WS_DISABLED)
                                          for c in w.children]) for w in self.dialogs()]
            for window in self.dialogs():
                if not window.title.startswith(APP_NAME) or not window.visible:
                    continue
                texts = [c.title for c in window.children if c.visible]
                usable = [c.title for c in window.children
                          if c.visible and not c.style & WS_DISABLED]
                if (any(holds in t for t in usable)
                        and not (unless and any(unless in t for t in usable))):
                    return window, "\n".join(texts)
            expect(proc.poll() is None, "the setup ended (exit code %s) before showing %r" % (
                proc.poll(), holds))
            time.sleep(0.5)
        raise Fail("no window of the setup shows %r within %ds; the dialogs: %s" % (
            holds, timeout, "; ".join(seen) or "none"))

    def dialogs(self):
        """The dialog windows with their children; a text of several lines goes on over the
        lines of the injector's reply that follow its window's line."""
        windows = []
        for line in self.lab.injector.call("state", "class=" + DIALOG_CLASS).lines:
            match = WINDOW_LINE.match(line)
            if match and match["child"] and windows:
                windows[-1].children.append(Window(match))
            elif match:
                windows.append(Window(match))
            elif windows:
                last = windows[-1].children[-1] if windows[-1].children else windows[-1]
                last.title += "\n" + line
        return windows

    def type_into(self, window, *keys):
        """The keys, typed once the window is in the foreground. Under qemu a window just shown
        may not take the foreground at the first try: it is asked again, then clicked. The
        window is named by its handle: the setup's caption changes from page to page."""
        for attempt in range(5):
            if attempt >= 2:
                # As a user would: a click on its caption.
                left, top, right, _ = window.rect
                self.lab.injector.call("click", (left + right) // 2, top + 8)
            reply = self.lab.injector.call("foreground", "hwnd=" + window.hwnd, 20000, 500,
                                           timeout=35)
            if reply.ok:
                self.lab.injector.keys(*keys)
                return
        raise Fail("the setup's window %r did not come to the foreground; %s; the windows: %s" % (
            window.title, " ".join(reply.lines),
            " | ".join(l for l in self.lab.injector.call("list").lines if "visible=1" in l)))

    def last_page(self, proc, language, timeout=120):
        """The window of the setup (or uninstaller) once its work has ended: Close usable and
        Cancel not. As a page is left its button already reads Close, and Cancel is still
        usable, a moment before the work begins."""
        return self.dialog(proc, CLOSE_BUTTON[language], timeout, unless=CANCEL_BUTTON[language])

    def finish(self, proc, language, timeout=300):
        """Waits for the end of the setup's work, presses Enter; returns the exit code and the
        texts of the last page. Under Wine without a window manager a key pressed just as the
        window comes to the foreground may go to the window before, so Enter is pressed again
        while the Close button is still there."""
        window, texts = self.last_page(proc, language, timeout)
        for _ in range(5):
            self.type_into(window, VK_RETURN)
            try:
                return proc.wait(15), texts
            except subprocess.TimeoutExpired:
                window, _ = self.last_page(proc, language, 10)
        proc.kill()
        raise Fail("the setup did not close on Enter")

    # What Windows holds.

    def reg_values(self, key):
        """{name: text} of a key's values as `reg export` writes them, or None without the key."""
        exported = os.path.join(self.lab.log_dir, "key.reg")
        if os.path.exists(exported):
            os.remove(exported)
        if self.lab.prefix.run_builtin(["reg", "export", key, win_path(exported), "/y"]) != 0:
            return None
        with open(exported, "rb") as f:
            text = f.read().decode("utf-16")
        values = {}
        for line in text.splitlines():
            if line.startswith('"') and '"=' in line:
                name, value = line[1:].split('"=', 1)
                if value.startswith('"'):
                    value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
                values[name] = value
        return values

    def run_value(self):
        return (self.reg_values(RUN_KEY) or {}).get("NUBRIC")

    def expected_run_value(self, options):
        return '"%s\\nubric.exe"%s' % (self.windows_folder, options)

    def installed_files(self):
        """{name: bytes} of the installed folder (None for a folder in it)."""
        files = {}
        for name in sorted(os.listdir(self.folder)):
            path = os.path.join(self.folder, name)
            if os.path.isdir(path):
                files[name + "\\"] = None
                continue
            with open(path, "rb") as f:
                files[name] = f.read()
        return files

    def expect_installed(self, release, options):
        value = self.run_value()
        expect(value == self.expected_run_value(options),
               "the Run value is %r, expected %r" % (value, self.expected_run_value(options)))
        files = self.installed_files()
        expect(sorted(files) == sorted(INSTALLED), "the folder holds %s" % sorted(files))
        for name in PROGRAM_FILES:
            expect(files[name] == release.files[name], "%s is not the release's" % name)
        apps = self.reg_values(APPS_KEY) or {}
        uninstaller = '"%s\\uninstall.exe"' % self.windows_folder
        for name, value in (("DisplayName", APP_NAME), ("DisplayVersion", release.version),
                            ("UninstallString", uninstaller),
                            ("QuietUninstallString", uninstaller + " /S")):
            expect(apps.get(name) == value, "the Apps entry's %s is %r, expected %r" % (
                name, apps.get(name), value))
        size = int(apps.get("EstimatedSize", "dword:0").split(":")[1], 16)
        total = sum(len(d) for d in files.values())
        expect(size == (total + 1023) // 1024,
               "the Apps entry's EstimatedSize is %d KiB, the files %d bytes" % (size, total))
        return apps

    def expect_shortcuts(self):
        names = sorted(os.listdir(self.menu)) if os.path.isdir(self.menu) else []
        expect(names == sorted(SHORTCUTS), "the Start menu folder holds %s" % names)
        for name, (target, arguments) in SHORTCUTS.items():
            got = shortcut_target(os.path.join(self.menu, name))
            want = (target.format(folder=self.windows_folder),
                    arguments.format(key_map=self.windows_key_map))
            expect(got[0].lower() == want[0].lower() and got[1] == want[1],
                   "%s opens %r, expected %r" % (name, got, want))

    def clean_slate(self):
        """No NUBRIC running and nothing of it installed, whatever a step before left."""
        for pid in self.processes("nubric.exe") + self.processes(UNINSTALLER_COPY):
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        self.wait_gone("nubric.exe", 30)
        self.lab.prefix.run_builtin(["reg", "delete", RUN_KEY, "/v", "NUBRIC", "/f"])
        self.lab.prefix.run_builtin(["reg", "delete", APPS_KEY, "/f"])
        for path in (os.path.dirname(self.folder), self.menu):
            if os.path.isdir(path):
                shutil.rmtree(path)
            elif os.path.exists(path):
                os.remove(path)

    def expect_nothing_installed(self, why, first_install=True):
        """Nothing of NUBRIC; after a first install that failed, not even the folder Programs
        that it made (an uninstall leaves that folder of the user's, which others share)."""
        value = self.run_value()
        expect(value is None, "%s: a Run value %r is left" % (why, value))
        made = (os.path.dirname(self.folder),) if first_install else ()
        for path in (self.folder, self.menu) + made:
            expect(not os.path.exists(path), "%s: %s is left" % (why, path))
        expect(self.reg_values(APPS_KEY) is None, "%s: an Apps entry is left" % why)

    # NUBRIC and the keys.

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

    def harness_nubric(self, exe, args):
        """NUBRIC started by the test, so that its exit code is seen."""
        program = Program(self.lab, exe, args)
        program.wait_ready(60)
        return program

    def processes(self, name):
        """The Linux processes of the lab's Windows programs whose command line holds `name`."""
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
            if prefix in env and name.lower().encode() in command:
                pids.append(int(entry))
        return pids

    def wait_gone(self, name, timeout):
        deadline = time.monotonic() + timeout
        while self.processes(name) and time.monotonic() < deadline:
            time.sleep(0.2)
        return not self.processes(name)

    def close_nubric(self, timeout=30):
        """WM_CLOSE to the running NUBRIC, once it is up; returns when its process has ended."""
        if self.processes("nubric.exe"):
            self.nubric_up()
            self.lab.injector.close(MAIN_CLASS)
        expect(self.wait_gone("nubric.exe", timeout), "NUBRIC did not end on WM_CLOSE")


def first_install_by_keyboard(inst):
    other = os.path.join(inst.unpacked, "nubric.exe")
    beside = os.path.join(inst.unpacked, "nubric.ini")
    with open(beside, "w", newline="") as f:
        f.write("[A]\r\nButton255 = {PGUP}\r\n")
    running = inst.harness_nubric(other, ["-A"])
    proc = inst.start_setup(inst.release.setup, [], JAPANESE)
    window, texts = inst.dialog(proc, "インストール(&I)")
    for said in ("別のフォルダーから NUBRIC が実行されています。", win_path(other),
                 "その横にある nubric.ini は使われなくなります。",
                 "%s\\NUBRIC\\ に移動してください" % (inst.windows_profile + r"\AppData\Roaming"),
                 "モード A(&A) (-A)", "起動の 30 秒後と 60 秒後にメモリーを整理する(&M) (-M)"):
        expect(said in texts, "the options page lacks %r: %s" % (said, texts))
    inst.type_into(window, VK_DOWN, VK_RETURN)
    code, texts = inst.finish(proc, "ja")
    expect(code == 0, "exit code %s: %s" % (code, texts))
    expect(running.wait_exit(30) == 0, "the NUBRIC from the zip's folder did not end with 0")
    inst.expect_installed(inst.release, " -A")
    inst.expect_shortcuts()
    expect(not os.path.exists(inst.key_map), "a key map example took the place the user's is to "
           "be moved to")
    with open(beside, newline="") as f:
        expect(f.read() == "[A]\r\nButton255 = {PGUP}\r\n", "the nubric.ini beside it changed")
    os.remove(beside)
    inst.nubric_up()
    inst.press_255(CTRL_C, "after the install")
    return ("exit 0; the options page named %s and its nubric.ini; Run value %s; the files, "
            "three shortcuts, the Apps entry; 0xFF -> Ctrl+C" % (win_path(other), inst.run_value()))


def sign_in_again(inst):
    inst.lab.end_session()
    code = inst.lab.prefix.run_builtin(["wineboot"], extra_env=JAPANESE)
    expect(code == 0, "wineboot exit code %s" % code)
    form = inst.nubric_up()
    inst.start_sink()
    inst.press_255(CTRL_C, "after the sign-in")
    return "wineserver -k, wineboot: the Run value started NUBRIC (pid %d); 0xFF -> Ctrl+C" % (
        form.pid)


def silent_update(inst):
    inst.close_nubric()
    running = inst.harness_nubric(os.path.join(inst.folder, "nubric.exe"), ["-A"])
    inst.sink.take_foreground()
    os.makedirs(os.path.dirname(inst.key_map), exist_ok=True)
    with open(inst.key_map, "w", newline="") as f:
        f.write(KEY_MAP)
    code = inst.run_setup(inst.second.setup, ["/S", "/MODE=B"], ENGLISH)
    expect(code == 0, "exit code %s" % code)
    expect(running.wait_exit(30) == 0, "the NUBRIC that ran did not end with 0")
    inst.expect_installed(inst.second, " -B")
    with open(inst.key_map, newline="") as f:
        expect(f.read() == KEY_MAP, "the key map changed")
    inst.nubric_up()
    inst.press_255(PAGE_DOWN, "after the update, with the key map's [B]")
    return ("exit 0; the running NUBRIC closed with 0; every file of %s, Run value -B; the key "
            "map kept: 0xFF -> Page Down" % SECOND_VERSION)


def update_with_a_file_held(inst):
    before = inst.installed_files()
    apps_before = inst.reg_values(APPS_KEY)
    held = os.path.join(inst.folder, "keystring-dump.exe")
    holder = inst.lab.prefix.start(inst.lab.helper("holdfile.exe"), [win_path(held), "600000"],
                                   pipes=True, log_name="holdfile.log")
    try:
        expect(holder.stdout.readline().strip() == b"held", "holdfile did not hold the file")
        proc = inst.start_setup(inst.release.setup, ["/MODE=A"], JAPANESE)
        window, _ = inst.dialog(proc, "インストール(&I)")
        inst.type_into(window, VK_RETURN)
        # The page behind shows the box's first line as its status: the box is the window
        # with the whole text.
        box, texts = inst.dialog(proc, "NUBRIC は更新されませんでした。")
        for said in (inst.windows_folder + "\\keystring-dump.exe", "別のプログラムが使用中のため"):
            expect(said in texts, "the box lacks %r: %s" % (said, texts))
        inst.type_into(box, VK_RETURN)
        # The setup that failed shows its log with Cancel as the one button left: Escape.
        window, _ = inst.dialog(proc, "セットアップは正常に完了しませんでした。")
        inst.type_into(window, VK_ESCAPE)
        code = proc.wait(60)
    finally:
        holder.kill()
        holder.wait()
    expect(code == 4, "exit code %s" % code)
    after = inst.installed_files()
    changed = [n for n in set(before) | set(after) if before.get(n) != after.get(n)]
    expect(not changed, "changed by the failed update: %s" % changed)
    value = inst.run_value()
    expect(value == inst.expected_run_value(" -B"), "the Run value is %r" % value)
    expect(inst.reg_values(APPS_KEY) == apps_before, "the Apps entry changed")
    inst.nubric_up()
    inst.press_255(PAGE_DOWN, "the NUBRIC started again")
    return ("exit 4, the held file named in Japanese; every file byte for byte as before, Run "
            "value and Apps entry of %s; NUBRIC runs again with -B" % SECOND_VERSION)


def uninstall_from_apps(inst):
    inst.close_nubric()
    running = inst.harness_nubric(os.path.join(inst.folder, "nubric.exe"), ["-B"])
    inst.sink.take_foreground()
    command = inst.reg_values(APPS_KEY)["UninstallString"]
    expect(command.startswith('"') and command.endswith('"'), "UninstallString %r" % command)
    uninstaller = os.path.join(inst.folder, "uninstall.exe")
    expect(command[1:-1] == inst.windows_folder + "\\uninstall.exe", "UninstallString %r" % command)
    proc = inst.start_setup(uninstaller, [], JAPANESE)
    # The uninstaller runs on from a copy of itself in the temporary folder.
    window, texts = inst.dialog(proc_of_copy(inst, proc), "ｱﾝｲﾝｽﾄｰﾙ(&U)")
    for said in ("キー割り当てファイル %s は残します。" % inst.windows_key_map,):
        expect(said in texts, "the confirmation lacks %r: %s" % (said, texts))
    inst.type_into(window, VK_RETURN)
    copy = proc_of_copy(inst, proc)
    for _ in range(5):
        window, _ = inst.last_page(copy, "ja")
        inst.type_into(window, VK_RETURN)
        if inst.wait_gone(UNINSTALLER_COPY, 15):
            break
    expect(inst.wait_gone(UNINSTALLER_COPY, 1), "the uninstaller did not end")
    expect(running.wait_exit(30) == 0, "the NUBRIC that ran did not end with 0")
    inst.expect_nothing_installed("after the uninstall", first_install=False)
    with open(inst.key_map, newline="") as f:
        expect(f.read() == KEY_MAP, "the key map changed")
    inst.press_255(unremapped(VK_255), "after the uninstall")
    return ("the Apps entry's command: NUBRIC closed with 0; folder, Run value, Start menu and "
            "Apps entry gone; the key map kept and named; 0xFF reaches the sink as itself")


class CopyProcess:
    """The uninstaller's copy in the temporary folder, as far as dialog() asks about it."""

    def __init__(self, inst):
        self.inst = inst

    def poll(self):
        return None if self.inst.processes(UNINSTALLER_COPY) else 0


def proc_of_copy(inst, proc):
    proc.wait(60)
    return CopyProcess(inst)


def unknown_option(inst):
    inst.clean_slate()
    code = inst.run_setup(inst.release.setup, ["/S", "/MODE=C"], ENGLISH)
    expect(code == 2, "exit code %s" % code)
    inst.expect_nothing_installed("after /MODE=C")
    return "exit 2, nothing installed"


def registration_refused(inst):
    inst.clean_slate()
    key = RUN_KEY.split("\\", 1)[1]
    access = inst.lab.prefix.start(inst.lab.helper("keyaccess.exe"), ["read-only", key])
    expect(access.wait(60) == 0, "keyaccess could not make the Run key read-only")
    try:
        code = inst.run_setup(inst.release.setup, ["/S", "/MODE=A"], JAPANESE)
    finally:
        access = inst.lab.prefix.start(inst.lab.helper("keyaccess.exe"), ["writable", key])
        expect(access.wait(60) == 0, "keyaccess could not make the Run key writable again")
    expect(code == 5, "exit code %s" % code)
    inst.expect_nothing_installed("after the refused registration")
    expect(not inst.processes("nubric.exe"), "a NUBRIC runs")
    return "exit 5; no folder, Run value, shortcut or Apps entry; no NUBRIC running"


def nubric_that_does_not_close(inst):
    """A nubric.exe whose window takes no notice of WM_CLOSE (the stand-in with --ignore-close):
    the setup's WM_CLOSE never ends it, so it gives up after 20 s and changes nothing; the
    uninstaller too."""
    inst.clean_slate()
    stubborn_dir = os.path.join(inst.lab.work_dir, "stubborn")
    os.makedirs(stubborn_dir, exist_ok=True)
    stubborn = os.path.join(stubborn_dir, "nubric.exe")
    shutil.copy(inst.lab.helper("MGSysCtrl.exe"), stubborn)
    code = inst.run_setup(inst.release.setup, ["/S"], ENGLISH)
    expect(code == 0, "the first install: exit code %s" % code)
    inst.close_nubric()
    before = inst.installed_files()
    proc = inst.lab.prefix.start(stubborn, ["--ignore-close"], log_name="stubborn.log")
    try:
        started = time.monotonic()
        code = inst.run_setup(inst.second.setup, ["/S", "/MODE=B"], ENGLISH)
        took = time.monotonic() - started
        expect(code == 3, "the update: exit code %s" % code)
        expect(proc.poll() is None, "the stubborn nubric.exe ended")
        expect(inst.installed_files() == before, "the update changed the files")
        expect(inst.run_value() == inst.expected_run_value(""), "the update changed the Run value")
        code = inst.uninstall_in_place()
        expect(code == 3, "the uninstall: exit code %s" % code)
        expect(inst.installed_files() == before, "the uninstall changed the files")
        expect(inst.run_value() == inst.expected_run_value(""),
               "the uninstall changed the Run value")
        expect(inst.reg_values(APPS_KEY) is not None, "the uninstall removed the Apps entry")
    finally:
        proc.kill()
        proc.wait()
    code = inst.uninstall_in_place()
    expect(code == 0, "the uninstall afterwards: exit code %s" % code)
    os.remove(os.path.join(inst.folder, "uninstall.exe"))
    os.rmdir(inst.folder)
    os.rmdir(os.path.dirname(inst.folder))
    inst.expect_nothing_installed("after the uninstall")
    return "update: exit 3 after %.0fs, nothing changed; uninstall: exit 3, nothing changed" % took


def folder_taken_by_a_file(inst):
    inst.clean_slate()
    os.makedirs(os.path.dirname(inst.folder), exist_ok=True)
    with open(inst.folder, "w") as f:
        f.write("not a folder")
    try:
        code = inst.run_setup(inst.release.setup, ["/S"], JAPANESE)
        expect(code == 4, "exit code %s" % code)
        expect(inst.run_value() is None, "a Run value is left")
        expect(inst.reg_values(APPS_KEY) is None, "an Apps entry is left")
        with open(inst.folder) as f:
            expect(f.read() == "not a folder", "the file in the folder's place changed")
    finally:
        os.remove(inst.folder)
        os.rmdir(os.path.dirname(inst.folder))
    return "exit 4; no Run value, no Apps entry; the file untouched"


STEPS = [
    ("setup driven by the keyboard, in Japanese, over a NUBRIC run from elsewhere",
     first_install_by_keyboard),
    ("a new sign-in runs NUBRIC", sign_in_again),
    ("silent update to another version over a running NUBRIC, in English", silent_update),
    ("update while another program holds an installed file", update_with_a_file_held),
    ("uninstall by the Apps entry's command, in Japanese", uninstall_from_apps),
]
FAILURES = [
    ("setup with an unknown option", unknown_option),
    ("setup whose start at sign-in cannot be registered", registration_refused),
    ("setup and uninstaller while a nubric.exe does not close", nubric_that_does_not_close),
    ("setup where a file takes the folder's place", folder_taken_by_a_file),
]


def unpack(args):
    """Makes the release of the exe under test and a second one of another version, and unpacks
    the first's zip; returns (the two Releases, the unpacked folder)."""
    release = Release(os.path.join(args.work, "release"), args.exe, args.dump)
    second_builds = os.path.join(args.work, "builds-" + SECOND_VERSION)
    second = Release(os.path.join(args.work, "release-" + SECOND_VERSION),
                     with_version(args.exe, second_builds, SECOND_VERSION),
                     with_version(args.dump, second_builds, SECOND_VERSION))
    target = os.path.join(args.work, UNPACK_FOLDER)
    shutil.rmtree(target, ignore_errors=True)
    with zipfile.ZipFile(release.zip) as archive:
        archive.extractall(target)
    folder = os.path.join(target, os.path.splitext(os.path.basename(release.zip))[0])
    return release, second, folder


def open_lab(args):
    """The releases made, the zip unpacked, the lab of the Japanese user, the key sink in front;
    returns the Installation (its lab is the caller's to close)."""
    release, second, folder = unpack(args)
    locale_root = japanese_locale(args.work, args.wine10)
    lab = Lab(args.work, args.helpers, "install", wine32=args.wine32,
              env={"USER": USER, "LOCPATH": locale_root}, wine10=args.wine10)
    try:
        inst = Installation(lab, release, second, folder)
        inst.start_sink()
    except BaseException:
        lab.close(remove_prefix=not args.keep)
        raise
    return inst
