#!/usr/bin/env python3
"""The release: beside each other in OUT_DIR

  nubric-<file version>-win32.zip        (win64 for a 64-bit build) one folder of that name
                                         holding
      nubric.exe, keystring-dump.exe       the builds given
      README.md, README.ja.md              the READMEs, as they are
      nubric.ini.example                   the commented key map example, as Notepad reads it
      SHA256SUMS                           the SHA-256 of each of the five above
  nubric-setup-<file version>.exe        (-win64 before .exe for a 64-bit build) the setup program
                                         (release/nubric-setup.nsi, made with makensis), holding
                                         the two builds, the READMEs as text files that Windows
                                         opens (README.txt, README.ja.txt) and the example
  SHA256SUMS                             the SHA-256 of the zip and of the setup program

Texts for Windows are written as Notepad reads them on any Windows: UTF-8 with a byte-order mark
(Notepad before Windows 10 1903 reads a text without one in the ANSI code page) and CR LF line ends.
Both files are reproducible as the exe is: fixed entry times and order in the zip, no file times
in the setup program, so the same commit gives the same files.

  dist.py OUT_DIR NUBRIC_EXE KEYSTRING_DUMP_EXE   writes both, prints their names, sizes and
                                                  SHA-256 and the SHA256SUMS
"""

import hashlib
import os
import struct
import subprocess
import sys
import tempfile
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
READMES = ("README.md", "README.ja.md")
EXAMPLE = os.path.join(ROOT, "release", "nubric.ini.example")
SETUP_SCRIPT = os.path.join(ROOT, "release", "nubric-setup.nsi")
NSIS_TARGETS = {"win32": "x86-unicode", "win64": "amd64-unicode"}
BOM = b"\xef\xbb\xbf"
FIXED_FILE_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)
PE_MACHINE_NAMES = {0x14C: "win32", 0x8664: "win64"}
ZIP_TIME = (1980, 1, 1, 0, 0, 0)


class DistError(Exception):
    pass


def file_version(exe_bytes, exe):
    """The file version of the exe's VS_FIXEDFILEINFO: signature, struct version, MS, LS."""
    at = exe_bytes.find(FIXED_FILE_INFO_SIGNATURE)
    if at < 0:
        raise DistError("%s has no version record" % exe)
    ms, ls = struct.unpack_from("<II", exe_bytes, at + 8)
    return "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


def platform_name(exe_bytes, exe):
    """win32 or win64, from the machine field of the PE header."""
    machine = None
    if exe_bytes[:2] == b"MZ":
        pe_offset = struct.unpack_from("<I", exe_bytes, 0x3C)[0]
        machine = struct.unpack_from("<H", exe_bytes, pe_offset + 4)[0]
    if machine not in PE_MACHINE_NAMES:
        raise DistError("%s is no 32-bit or 64-bit Windows program" % exe)
    return PE_MACHINE_NAMES[machine]


def windows_text(path):
    """A UTF-8 text of the sources as Notepad reads it: a byte-order mark, CR LF line ends."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return BOM + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def builds(exe, dump):
    """(file name, bytes) of the two builds."""
    files = []
    for path in (exe, dump):
        with open(path, "rb") as f:
            files.append((os.path.basename(path), f.read()))
    return files


def contents(exe, dump):
    """(name in the zip's folder, bytes) of every file, SHA256SUMS last."""
    files = builds(exe, dump)
    for name in READMES:
        with open(os.path.join(ROOT, name), "rb") as f:
            files.append((name, f.read()))
    files.append(("nubric.ini.example", windows_text(EXAMPLE)))
    return files + [("SHA256SUMS", sha256sums(files))]


def sha256sums(files):
    return "".join("%s  %s\n" % (hashlib.sha256(data).hexdigest(), name)
                   for name, data in files).encode()


def release_names(exe):
    """(zip name without .zip, setup program's file name, NSIS target) of the exe's build."""
    with open(exe, "rb") as f:
        exe_bytes = f.read()
    version = file_version(exe_bytes, exe)
    platform = platform_name(exe_bytes, exe)
    setup = "nubric-setup-%s%s.exe" % (version, "" if platform == "win32" else "-win64")
    return "nubric-%s-%s" % (version, platform), setup, version, NSIS_TARGETS[platform]


def write_setup(out_dir, exe, dump):
    """Writes the setup program into out_dir with makensis; returns its path."""
    _, name, version, target = release_names(exe)
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.abspath(os.path.join(out_dir, name))
    with tempfile.TemporaryDirectory() as stage:
        staged = builds(exe, dump) + [
            ("README.txt", windows_text(os.path.join(ROOT, "README.md"))),
            ("README.ja.txt", windows_text(os.path.join(ROOT, "README.ja.md"))),
            ("nubric.ini", windows_text(EXAMPLE))]
        for file_name, data in staged:
            with open(os.path.join(stage, file_name), "wb") as f:
                f.write(data)
        command = ["makensis", "-V2", "-INPUTCHARSET", "UTF8", "-DVERSION=" + version,
                   "-DTARGET=" + target, "-DSTAGE=" + stage, "-DOUTFILE=" + path, SETUP_SCRIPT]
        try:
            made = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        except OSError as error:
            raise DistError("makensis (Debian package nsis) could not run: %s" % error)
        if made.returncode != 0:
            raise DistError("makensis failed:\n%s" % made.stdout.decode("utf-8", "replace"))
    return path


def write_zip(out_dir, exe, dump):
    """Writes the zip into out_dir; returns its path."""
    name = release_names(exe)[0]
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, name + ".zip")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for file_name, data in contents(exe, dump):
            entry = zipfile.ZipInfo("%s/%s" % (name, file_name), ZIP_TIME)
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, data)
    return path


def write_release(out_dir, exe, dump):
    """The zip, the setup program and the SHA256SUMS of both; returns their paths."""
    paths = [write_zip(out_dir, exe, dump), write_setup(out_dir, exe, dump)]
    files = []
    for path in paths:
        with open(path, "rb") as f:
            files.append((os.path.basename(path), f.read()))
    sums = os.path.join(out_dir, "SHA256SUMS")
    with open(sums, "wb") as f:
        f.write(sha256sums(files))
    return paths + [sums]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        paths = write_release(*sys.argv[1:])
    except (DistError, OSError) as error:
        sys.exit("dist: %s" % error)
    for path in paths[:2]:
        print("dist: wrote %s (%d bytes)" % (path, os.path.getsize(path)))
    with open(paths[2]) as f:
        print(f.read(), end="")


if __name__ == "__main__":
    main()
