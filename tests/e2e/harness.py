#!/usr/bin/env python3
"""End-to-end tests of nubric.exe under Wine, and the demo that `make run` shows.

  harness.py test --exe nubric.exe --dump keystring-dump.exe --helpers DIR --work DIR
                                                              the suite: one line per scenario, then
                                                              "N passed, N failed"; exit 1 on a failure
  harness.py demo --exe nubric.exe --helpers DIR --work DIR   presses each button once and tells what
                                                              the focused application received
  harness.py screenshots --exe nubric.exe --helpers DIR --work DIR
                                                              pictures of the two banners, to docs/
  harness.py install --exe nubric.exe --dump keystring-dump.exe --helpers DIR --work DIR
                                                              the setup program and the uninstaller
                                                              of the release made of those two, with
                                                              a sign-in and updates between
                                                              (tests/e2e/install.py); --failures:
                                                              the steps that must fail
  test|install --only TEXT ...                                only the scenarios whose names hold one
                                                              of the texts (the memory trim's too),
                                                              for a quick round while working
  ... --lab wine10                                            any mode in the second lab: Wine 10 of
                                                              scripts/wine10-setup.sh in Wine's own
                                                              desktop, the 64-bit twin only

DIR of the helpers holds keysink.exe, inject.exe, MGSysCtrl.exe, holdfile.exe, slowsave.exe,
keyaccess.exe (built by the win64 preset). The work
folder gets the Wine prefixes (fresh each run), the logs, the key logs and the screenshots.

The width of nubric.exe picks the Wine: a 64-bit build runs in a plain 64-bit prefix, a 32-bit one
in a WoW64 prefix under the 32-bit Wine of scripts/wine32-setup.sh. The helpers are 64-bit either way,
except the decoy MGSysCtrl.exe that the program's taskkill is to end: Wine's taskkill sees only the
processes of its own width, so a 32-bit nubric.exe needs a 32-bit decoy (--decoy, built by the win32
preset).
"""

import argparse
import os
import signal
import sys
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import demo  # noqa: E402
import dump_scenarios  # noqa: E402
import install  # noqa: E402
import scenarios  # noqa: E402
import screenshots  # noqa: E402
from winelab import Lab, LabError, Wine10, Wine32, pe_bits  # noqa: E402


def say(line):
    print(line, flush=True)


def outcome(name, scenario, *args):
    """(passed, line) of one scenario."""
    try:
        return True, "PASS %s: %s" % (name, scenario(*args))
    except scenarios.Fail as fail:
        return False, "FAIL %s: %s" % (name, fail)
    except Exception as error:  # a broken step of the lab is that scenario's failure, not the run's
        return False, "FAIL %s: %s: %s" % (name, type(error).__name__, error)


def run_memory(lab, exe, result):
    result.append(outcome("option -M memory trim", scenarios.memory_trim, lab, exe))


class _Skipped(Exception):
    """The memory trim's lab is not made: --only left it out."""


def run_suite(args):
    started = time.monotonic()
    results = []
    memory_result = []
    main_lab = memory_lab = memory_thread = None
    try:
        main_lab = Lab(args.work, args.helpers, "main", wine32=args.wine32, decoy=args.decoy,
                       wine10=args.wine10)
        chosen = [(name, scenario) for name, scenario in
                  scenarios.MAIN_SCENARIOS + dump_scenarios.DUMP_SCENARIOS
                  if not args.only or any(text in name for text in args.only)]
        with_memory = not args.only or any(text in "option -M memory trim" for text in args.only)
        try:
            if not with_memory:
                raise _Skipped()
            memory_lab = Lab(args.work, args.helpers, "memory", source=main_lab.prefix)
            memory_thread = threading.Thread(target=run_memory, daemon=True,
                                             args=(memory_lab, args.exe, memory_result))
            memory_thread.start()
        except _Skipped:
            pass
        except Exception as error:
            memory_result.append((False, "FAIL option -M memory trim: lab: %s" % error))

        ctx = scenarios.Context(main_lab, args.exe, args.dump)
        ctx.start_sink()
        for name, scenario in chosen:
            running = ctx.program is not None and ctx.program.running()
            if scenario in scenarios.NEEDS_RUNNING and not (running and ctx.program.ready):
                ok, line = False, "FAIL %s: the program is not up" % name
            else:
                if running and scenario in scenarios.STARTS_PROGRAM:
                    ctx.stop_program()
                ok, line = outcome(name, scenario, ctx)
                if not ok:
                    shoot_failure(ctx.lab, name)
            results.append(ok)
            say(line)
        if memory_thread:
            memory_thread.join(120)
        if with_memory:
            ok, line = memory_result[0] if memory_result else (
                False, "FAIL option -M memory trim: did not finish")
            results.append(ok)
            say(line)
    except Exception:
        results.append(lab_failed())
    finally:
        for lab in (memory_lab, main_lab):
            if lab:
                lab.close(remove_prefix=not args.keep)
    return summary(results, started)


def shoot_failure(lab, name):
    """The screen as the scenario left it, beside the lab's logs."""
    slug = "".join(c if c.isalnum() else "-" for c in name)
    try:
        lab.display.screenshot(os.path.join(lab.log_dir, "failed-%s.png" % slug))
    except Exception as error:  # the failure's line matters more than its picture
        say("no picture of the failure: %s" % error)


def lab_failed():
    """A lab that broke down is one failure, its traceback on one line."""
    say("FAIL lab: %s" % traceback.format_exc().strip().replace("\n", " | "))
    return False


def summary(results, started):
    """Prints the run's time and counts; the exit status: 0 when every result passed."""
    passed = sum(results)
    say("run time %.0fs" % (time.monotonic() - started))
    say("%d passed, %d failed" % (passed, len(results) - passed))
    return 0 if results and passed == len(results) else 1


def run_install(args):
    started = time.monotonic()
    results = []
    inst = None
    try:
        inst = install.open_lab(args)
        for name, step in install.STEPS + (install.FAILURES if args.failures else []):
            if args.only and not any(text in name for text in args.only):
                continue
            ok, line = outcome(name, step, inst)
            results.append(ok)
            say(line)
    except Exception:
        results.append(lab_failed())
    finally:
        if inst:
            inst.lab.close(remove_prefix=not args.keep)
    return summary(results, started)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["test", "demo", "screenshots", "install"])
    parser.add_argument("--exe", required=True, help="nubric.exe to run")
    parser.add_argument("--helpers", required=True, help="folder of the helper programs")
    parser.add_argument("--work", required=True, help="folder for prefixes, logs and pictures")
    parser.add_argument("--decoy", help="the MGSysCtrl.exe to end, as wide as nubric.exe "
                        "(default: the one among the helpers)")
    parser.add_argument("--dump", help="keystring-dump.exe to test (test) and for the release "
                        "(install)")
    parser.add_argument("--failures", action="store_true",
                        help="install: also the steps that must fail and leave nothing behind")
    parser.add_argument("--only", nargs="+", metavar="TEXT",
                        help="test, install: only the scenarios (steps) whose names hold one of the "
                        "texts")
    parser.add_argument("--keep", action="store_true", help="keep the Wine prefixes afterwards")
    parser.add_argument("--lab", choices=["wine8", "wine10"], default="wine8",
                        help="the host's Wine on a bare X server (default), or Wine 10 in its "
                        "desktop")
    args = parser.parse_args()
    args.exe = os.path.abspath(args.exe)
    args.dump, args.decoy = (p and os.path.abspath(p) for p in (args.dump, args.decoy))
    if args.mode == "install" and not args.dump:
        parser.error("install needs --dump")
    os.makedirs(args.work, exist_ok=True)
    for path in [args.exe] + [os.path.join(args.helpers, h) for h in
                              ("keysink.exe", "inject.exe", "MGSysCtrl.exe", "holdfile.exe",
                               "slowsave.exe", "keyaccess.exe")]:
        if not os.path.isfile(path):
            say("missing %s: build the win64 preset first" % path)
            return 2
    try:
        bits = pe_bits(args.exe)
        args.wine10 = None
        if args.lab == "wine10":
            if bits != 64:
                raise LabError("the Wine 10 lab runs the 64-bit twin only (see winelab.Wine10)")
            args.wine10 = Wine10([args.work, args.helpers] + [
                os.path.dirname(os.path.abspath(p)) for p in (args.exe, args.dump, args.decoy)
                if p])
        args.wine32 = Wine32() if bits == 32 else None
        decoy = args.decoy or os.path.join(args.helpers, "MGSysCtrl.exe")
        if args.mode == "test" and pe_bits(decoy) != bits:
            raise LabError("the decoy %s is not %d-bit like nubric.exe: give one with --decoy" %
                           (decoy, bits))
    except LabError as error:
        say("FAIL lab: %s" % error)
        return 2
    wine = args.wine10 or args.wine32
    say("%s: %d-bit, %s" % (args.exe, bits, wine.describe() if wine else "64-bit Wine"))
    # A stop by ctest's timeout or ^C still tears the labs down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    modes = {"test": run_suite, "demo": demo.run, "screenshots": screenshots.run,
             "install": run_install}
    return modes[args.mode](args)


if __name__ == "__main__":
    sys.exit(main())
