#!/usr/bin/env python3
"""The texts of the release as Windows reads them: the portable zip that scripts/dist.py makes (from
stand-in programs that carry only a PE header and a version record) and the texts its setup
program installs.

  - a text for Notepad (the key map example, the READMEs the Start menu opens) is UTF-8 with a
    byte-order mark, which Notepad before Windows 10 1903 needs to read it as UTF-8 and not in the
    ANSI code page, and has CR LF line ends only;
  - the zip holds the programs, the READMEs, the example and SHA256SUMS, and no script: the setup
    program is the one way to install;
  - the key map example changes nothing: each of its lines is blank or a comment;
  - SHA256SUMS names every other file of the zip with its right hash.
"""

import hashlib
import os
import struct
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import dist  # noqa: E402


def stand_in_program(path, machine):
    """The bytes dist.py reads of a program: MZ, a PE header with `machine`, a version record."""
    data = bytearray(0x200)
    data[:2] = b"MZ"
    struct.pack_into("<I", data, 0x3C, 0x80)
    data[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<H", data, 0x84, machine)
    at = 0x100
    data[at:at + 4] = dist.FIXED_FILE_INFO_SIGNATURE
    struct.pack_into("<III", data, at + 4, 0x10000, 1 << 16 | 2, 3 << 16 | 4)
    with open(path, "wb") as f:
        f.write(data)


def problems_of_windows_text(data):
    problems = []
    if not data.startswith(dist.BOM):
        problems.append("no UTF-8 byte-order mark")
    try:
        text = data[len(dist.BOM):].decode("utf-8")
    except UnicodeDecodeError as error:
        return problems + ["not UTF-8: %s" % error]
    if text.replace("\r\n", "").count("\n") or text.replace("\r\n", "").count("\r"):
        problems.append("a line end that is not CR LF")
    return problems


class ReleaseTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        exe = os.path.join(cls.folder.name, "nubric.exe")
        dump = os.path.join(cls.folder.name, "keystring-dump.exe")
        stand_in_program(exe, 0x14C)
        stand_in_program(dump, 0x14C)
        path = dist.write_zip(os.path.join(cls.folder.name, "out"), exe, dump)
        cls.zip_name = os.path.basename(path)
        with zipfile.ZipFile(path) as archive:
            cls.files = {os.path.basename(n): archive.read(n) for n in archive.namelist()}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_zip_is_named_by_version_and_width(self):
        self.assertEqual(self.zip_name, "nubric-1.2.3.4-win32.zip")

    def test_texts_for_notepad(self):
        texts = {
            "the zip's key map example": self.files["nubric.ini.example"],
            "README.txt": dist.windows_text(os.path.join(dist.ROOT, "README.md")),
            "README.ja.txt": dist.windows_text(os.path.join(dist.ROOT, "README.ja.md")),
        }
        for name, data in texts.items():
            with self.subTest(name):
                self.assertEqual(problems_of_windows_text(data), [])

    def test_the_zip_holds_the_files_of_the_release(self):
        self.assertEqual(sorted(self.files), [
            "README.ja.md", "README.md", "SHA256SUMS", "keystring-dump.exe", "nubric.exe",
            "nubric.ini.example"])

    def test_the_check_sees_what_notepad_would_trip_over(self):
        cases = [
            (problems_of_windows_text, b"; a\r\n; b\r\n", ["no UTF-8 byte-order mark"]),
            (problems_of_windows_text, dist.BOM + b"; a\n; b\r\n", ["a line end that is not CR LF"]),
            (problems_of_windows_text, dist.BOM + b"; a\r; b\r\n", ["a line end that is not CR LF"]),
            (problems_of_windows_text, dist.BOM + "; 日本\r\n".encode("cp932"), None),
            (problems_of_windows_text, dist.BOM + "; 日本\r\n".encode("utf-8"), []),
        ]
        for check, data, expected in cases:
            with self.subTest(data=data):
                found = check(data)
                if expected is None:
                    self.assertNotEqual(found, [])
                else:
                    self.assertEqual(found, expected)

    def test_the_key_map_example_changes_nothing(self):
        text = self.files["nubric.ini.example"][len(dist.BOM):].decode("utf-8")
        entries = [line for line in text.split("\r\n")
                   if line.strip() and not line.lstrip().startswith((";", "#"))]
        self.assertEqual(entries, [])

    def test_sha256sums_names_every_other_file(self):
        lines = self.files["SHA256SUMS"].decode().splitlines()
        listed = dict(reversed(line.split("  ", 1)) for line in lines)
        self.assertEqual(sorted(listed), sorted(n for n in self.files if n != "SHA256SUMS"))
        for name, digest in listed.items():
            self.assertEqual(digest, hashlib.sha256(self.files[name]).hexdigest(), name)


if __name__ == "__main__":
    unittest.main()
