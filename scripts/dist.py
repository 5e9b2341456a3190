#!/usr/bin/env python3
"""The release zip: nubric-<file version>-win32.zip (win64 for a 64-bit build), one folder of that
name holding

  nubric.exe, keystring-dump.exe       the builds given
  README.md, README.ja.md              the READMEs, as they are
  install.cmd, uninstall.cmd           release/*.cmd, in the Japanese code page (932, Shift_JIS)
                                       with CR LF line ends, as cmd reads a batch file on a
                                       Japanese Windows
  SHA256SUMS                           the SHA-256 of each of the six above

The zip is reproducible as the exe is: fixed entry times and order, so the same commit gives the
same zip.

  dist.py OUT_DIR NUBRIC_EXE KEYSTRING_DUMP_EXE   writes OUT_DIR/<name>.zip, prints its name, size
                                                  and SHA-256 and the SHA256SUMS
"""

import hashlib
import os
import struct
import sys
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
READMES = ("README.md", "README.ja.md")
SCRIPTS = ("install.cmd", "uninstall.cmd")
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


def batch_file(path):
    """A script of release/ as cmd reads it on a Japanese Windows: every character must exist in
    code page 932, and lines end in CR LF (cmd finds labels by their place in the file)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp932")
    except UnicodeEncodeError as error:
        line = text.count("\n", 0, error.start) + 1
        raise DistError("%s:%d: %r has no place in code page 932" % (
            path, line, text[error.start:error.end]))


def contents(exe, dump):
    """(name in the zip's folder, bytes) of every file, SHA256SUMS last."""
    files = []
    for path in (exe, dump):
        with open(path, "rb") as f:
            files.append((os.path.basename(path), f.read()))
    for name in READMES:
        with open(os.path.join(ROOT, name), "rb") as f:
            files.append((name, f.read()))
    for name in SCRIPTS:
        files.append((name, batch_file(os.path.join(ROOT, "release", name))))
    sums = "".join("%s  %s\n" % (hashlib.sha256(data).hexdigest(), name) for name, data in files)
    return files + [("SHA256SUMS", sums.encode())]


def write_zip(out_dir, exe, dump):
    """Writes the zip into out_dir; returns its path."""
    with open(exe, "rb") as f:
        exe_bytes = f.read()
    name = "nubric-%s-%s" % (file_version(exe_bytes, exe), platform_name(exe_bytes, exe))
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, name + ".zip")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for file_name, data in contents(exe, dump):
            entry = zipfile.ZipInfo("%s/%s" % (name, file_name), ZIP_TIME)
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, data)
    return path


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        path = write_zip(*sys.argv[1:])
    except (DistError, OSError) as error:
        sys.exit("dist: %s" % error)
    with open(path, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    print("dist: wrote %s (%d bytes, SHA-256 %s)" % (path, os.path.getsize(path), digest))
    with zipfile.ZipFile(path) as archive:
        sums = [n for n in archive.namelist() if n.endswith("/SHA256SUMS")][0]
        print(archive.read(sums).decode(), end="")


if __name__ == "__main__":
    main()
