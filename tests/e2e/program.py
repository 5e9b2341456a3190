"""nubric.exe under Wine: starting it, knowing when it is up, closing it, its exit code."""

import subprocess

from window_facts import FACTS
from winelab import LabError, win_path

APPLICATION_CLASS = FACTS["kApplicationClass"]
APPLICATION_TITLE = FACTS["kApplicationTitle"]
MAIN_CLASS = FACTS["kMainWindow"]["className"]
MAIN_CAPTION = FACTS["kMainWindow"]["text"]
BANNER_CLASS = FACTS["kToggleBanner"]["className"]
MEMORY_BANNER_CLASS = FACTS["kMemoryBanner"]["className"]
OFFSCREEN_TOP = FACTS["kMainWindowHiddenTop"]
SW_SHOWMINNOACTIVE = 7

VK_VOLUME_MUTE, VK_VOLUME_DOWN, VK_VOLUME_UP, VK_255 = 0xAD, 0xAE, 0xAF, 0xFF


class Program:
    def __init__(self, lab, exe, args=(), cwd=None, extra_env=None, show=None):
        """`show`: the show command of the start-up record, as a shortcut's "Run" setting gives
        it. The program is then started by `inject.exe launch`, whose process stands for it here:
        it ends with the program, passes on its exit code and takes the program down when killed
        (so memory_peak_kib is not the program's)."""
        self.lab = lab
        self.launched = show is not None
        if show is None:
            self.proc = lab.prefix.start(exe, list(args), cwd=cwd, extra_env=extra_env,
                                         log_name="nubric.log")
        else:
            self.proc = lab.prefix.start(lab.helper("inject.exe"),
                                         ["launch", str(show), win_path(exe), *args], cwd=cwd,
                                         extra_env=extra_env, log_name="nubric.log")
        self.ready = False

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout):
        """The exit code, or None when the program is still running after `timeout` seconds."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def wait_ready(self, timeout=30.0):
        """Up once FormShow has moved Form1 out of sight (after registering the hot keys) and
        the window is shown; returns Form1's window."""
        injector = self.lab.injector
        reply = injector.wait(MAIN_CLASS, "top=%d" % OFFSCREEN_TOP, timeout)
        if reply.ok:
            reply = injector.wait(MAIN_CLASS, "visible", timeout)
        if not reply.ok:
            code = self.proc.poll()
            state = "exited with %s" % code if code is not None else "running"
            raise LabError("Form1 not shown at top %d within %ds (%s; %s)" % (
                OFFSCREEN_TOP, timeout, state, reply.windows or "no TForm1 window"))
        wine32 = self.lab.prefix.wine32
        if wine32 and not self.launched and not wine32.runs_under_qemu(self.proc.pid):
            raise LabError("the 32-bit program does not run under qemu-i386 but in Wine's own "
                           "WoW64 mode: the 32-bit loader of %s was not found" % wine32.home)
        self.ready = True
        return reply.windows[0]

    def kill(self):
        if self.running():
            self.proc.kill()
            self.proc.wait()

    def close(self, timeout=20.0):
        """WM_CLOSE to Form1; returns the exit code."""
        if not self.lab.injector.close(MAIN_CLASS):
            raise LabError("no TForm1 window to close")
        code = self.wait_exit(timeout)
        if code is None:
            raise LabError("still running %ds after WM_CLOSE" % timeout)
        return code

    def memory_peak_kib(self):
        """VmHWM of the Linux process that runs nubric.exe (wine64 becomes that process, and for a
        32-bit program then qemu-i386, whose figure includes the emulator's own memory)."""
        with open("/proc/%d/status" % self.proc.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise LabError("no VmHWM for process %d" % self.proc.pid)
