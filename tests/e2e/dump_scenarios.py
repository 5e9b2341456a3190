"""The end-to-end scenarios of keystring-dump.exe: the paths it reads, the reasons it gives for a
file it cannot read, and a key string too long to walk, each under an English and a Japanese
Windows."""

import os
import time

from scenarios import KEY_MAP_BAD_NAME, expect, ui_locale
from winelab import read_line, win_path

LANGUAGES = ("English", "Japanese")
# The line of the message that names the file, and the misspelt name, in each language.
PROBLEM_TEXTS = {
    "English": ("%s, line 2:\n", 'Unknown button "VolumeDwn"'),
    "Japanese": ("%s の 2 行目:\n", "不明なボタン名「VolumeDwn」"),
}
# Folder names outside code page 932 ("é") and outside every ANSI code page ("𠮷", outside the
# basic plane too), and a Japanese one outside code page 1252.
FOLDERS = ("José", "山田 𠮷", "山田 太郎")
# Why a file cannot be read, as NUBRIC's box says it.
FOLDER_REASON = {"English": "A folder has its name.\n", "Japanese": "同じ名前のフォルダーがあります。\n"}
HELD_REASON = {"English": "Another program has it open.\n",
               "Japanese": "ほかのプログラムがファイルを開いています。\n"}
DUMP_HOLD_MS = 20000
MAX_KEY_STRING_BYTES = 256
TOO_LONG_STATUS = 3
LONG_SIGNS = 32000
_runs = 0


def run_dump(ctx, args, language):
    """keystring-dump.exe with args, its output into a pipe: (exit status, stdout, stderr) as
    text; stderr (Wine's lines included) from a log of this run's own."""
    global _runs
    _runs += 1
    log_name = "keystring-dump-%d.log" % _runs
    proc = ctx.lab.prefix.start(ctx.dump, args, pipes=True, extra_env=ui_locale(ctx, language),
                                log_name=log_name)
    proc.stdin.close()
    out = proc.stdout.read()
    proc.wait(timeout=120)
    with open(os.path.join(ctx.lab.prefix.log_dir, log_name), "rb") as log:
        err = log.read()
    decode = lambda data: data.decode("utf-8", errors="replace").replace("\r\n", "\n")
    return proc.returncode, decode(out), decode(err)


def dump_reads_every_path(ctx):
    """--map in folders whose names the ANSI code page lacks: the file is read (the misspelt
    name is found on its line) and the message names the path whole, in UTF-8."""
    expect(ctx.dump, "no keystring-dump.exe given (--dump)")
    for language in LANGUAGES:
        line, problem = PROBLEM_TEXTS[language]
        for name in FOLDERS:
            folder = os.path.join(ctx.lab.work_dir, "dump-paths", name)
            os.makedirs(folder, exist_ok=True)
            key_map = os.path.join(folder, "nubric.ini")
            with open(key_map, "wb") as f:
                f.write(KEY_MAP_BAD_NAME)
            status, out, err = run_dump(ctx, ["--map", win_path(key_map)], language)
            what = "%s, %s" % (language, name)
            expect(status == 1, "%s: exit status %s, stderr %r" % (what, status, err))
            expect(line % win_path(key_map) in out and problem in out and "\ufffd" not in out,
                   "%s: keystring-dump printed %r" % (what, out))
    return "%d folders (é, 𠮷, 山田) read and named whole, in English and in Japanese" % len(FOLDERS)


def dump_gives_the_reasons(ctx):
    """--map on a folder and on a file another program holds without sharing it: NUBRIC's
    message with NUBRIC's reason, exit status 1."""
    expect(ctx.dump, "no keystring-dump.exe given (--dump)")
    folder = os.path.join(ctx.lab.work_dir, "dump-reasons", "nubric.ini")
    os.makedirs(folder, exist_ok=True)
    held = os.path.join(ctx.lab.work_dir, "dump-reasons", "held.ini")
    with open(held, "wb") as f:
        f.write(b"[Default]\r\nVolumeDown = {HOME}\r\n")
    holder = ctx.lab.prefix.start(ctx.lab.helper("holdfile.exe"), [win_path(held), str(DUMP_HOLD_MS)],
                                  pipes=True, log_name="holdfile.log")
    try:
        line, _ = read_line(holder.stdout.fileno(), b"", time.monotonic() + 30)
        expect(line == "held", "holdfile.exe did not get the file: %r" % line)
        for language in LANGUAGES:
            for path, reason in ((folder, FOLDER_REASON), (held, HELD_REASON)):
                status, out, err = run_dump(ctx, ["--map", win_path(path)], language)
                what = "%s, %s" % (language, os.path.basename(path))
                expect(status == 1, "%s: exit status %s, stderr %r" % (what, status, err))
                expect(win_path(path) in out and reason[language] in out,
                       "%s: keystring-dump printed %r" % (what, out))
    finally:
        holder.kill()
        holder.wait(timeout=30)
    return "a folder and a held file: NUBRIC's reasons, in English and in Japanese"


def dump_refuses_a_long_key_string(ctx):
    """A key string of 32,000 signs, near the most a Windows command line holds (32,767
    characters), deep enough to overflow the stack of a walk that recurses at each sign, is
    refused with a message and an exit status of its own, not a crash; 256 bytes, the most a
    value of the key map may have, are walked. (The host build's golden run tries 40,000.) A
    character the code page lacks is named, with exit status 2, where the C run time's argv
    would have typed a look-alike or "?"."""
    expect(ctx.dump, "no keystring-dump.exe given (--dump)")
    for language in LANGUAGES:
        status, out, err = run_dump(ctx, ["+" * LONG_SIGNS + "a"], language)
        expect(status == TOO_LONG_STATUS and out == "" and str(LONG_SIGNS + 1) in err and
               "256" in err, "%s: %d signs: exit status %s, stdout %r, stderr %r" %
               (language, LONG_SIGNS, status, out[:200], err[-400:]))
    status, out, err = run_dump(ctx, ["a" * (MAX_KEY_STRING_BYTES + 1)], "English")
    expect(status == TOO_LONG_STATUS, "257 bytes: exit status %s, stderr %r" % (status, err))
    status, out, _ = run_dump(ctx, ["+" * (MAX_KEY_STRING_BYTES - 1) + "a"], "English")
    lines = out.splitlines()
    expect(status == 0 and len(lines) == 2 * MAX_KEY_STRING_BYTES and lines[0] == "down 16",
           "256 bytes: exit status %s, %d lines" % (status, len(lines)))
    for language, character, code in (("Japanese", "é", "U+00E9"), ("English", "𠮷", "U+20BB7")):
        status, out, err = run_dump(ctx, ["+" + character], language)
        expect(status == 2 and out == "" and character in err and code in err,
               "%s, %s: exit status %s, stdout %r, stderr %r" %
               (language, character, status, out, err[-400:]))
    return "%d bytes: exit status 3 and the message, in English and in Japanese; " \
        "257 bytes refused, 256 walked; é (Japanese) and 𠮷 (English) outside the code page: " \
        "exit status 2, named" % (LONG_SIGNS + 1)


# Typed with the input method on: ideographic spaces around the name, "=" and the value, and a
# full-width "＾ｚ" for "^z".
KEY_MAP_TYPED_WIDE = "[Default]\r\nVolumeDown\u3000=\u3000{HOME}\u3000\r\nVolumeUp = ＾ｚ\r\n"
WIDE_TEXTS = {"English": '"＾" is a full-width character: write it half-width',
              "Japanese": "「＾」は全角文字です。日本語入力をオフにして、半角で書いてください。"}
HOME_KEY = "down 36\nup 36\n"


def dump_reads_what_the_input_method_types(ctx):
    """A key map typed with the input method on, saved as UTF-8 and as Shift-JIS (code page
    932, read as such under a Japanese system): the ideographic spaces are blanks, so VolumeDown
    sends Home; the full-width ^z is reported with its line and VolumeUp keeps its built-in key."""
    expect(ctx.dump, "no keystring-dump.exe given (--dump)")
    folder = os.path.join(ctx.lab.work_dir, "dump-wide")
    os.makedirs(folder, exist_ok=True)
    runs = [("English", "utf-8"), ("Japanese", "utf-8"), ("Japanese", "cp932")]
    for language, encoding in runs:
        key_map = os.path.join(folder, "%s-%s.ini" % (language, encoding))
        with open(key_map, "wb") as f:
            f.write(KEY_MAP_TYPED_WIDE.encode(encoding))
        status, out, err = run_dump(ctx, ["--map", win_path(key_map)], language)
        what = "%s, %s" % (language, encoding)
        line, _ = PROBLEM_TEXTS[language]
        volume_down = out.split("\n", 1)[1] if "\n" in out else ""
        expect(status == 1, "%s: exit status %s, stderr %r" % (what, status, err))
        expect(volume_down.startswith(HOME_KEY) and WIDE_TEXTS[language] in out and
               line.replace("2", "3") % win_path(key_map) in out,
               "%s: keystring-dump printed %r" % (what, out[out.find("\n\n"):]))
    return "U+3000 as a blank, ＾ｚ reported on its line: UTF-8 in English and Japanese, " \
        "Shift-JIS in Japanese"


DUMP_SCENARIOS = [
    ("keystring-dump reads what the input method types", dump_reads_what_the_input_method_types),
    ("keystring-dump reads every path", dump_reads_every_path),
    ("keystring-dump gives NUBRIC's reasons", dump_gives_the_reasons),
    ("keystring-dump refuses a key string too long", dump_refuses_a_long_key_string),
]
