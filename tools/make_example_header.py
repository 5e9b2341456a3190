#!/usr/bin/env python3
"""Writes the C++ header of the commented example key map that the program makes when there is
none: release/nubric.ini.example as Notepad reads it, the same bytes the setup program installs.

usage: make_example_header.py OUT.h
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import dist  # noqa: E402


def main():
    data = dist.windows_text(dist.EXAMPLE)
    escaped = "".join(f"\\x{byte:02x}" for byte in data)
    lines = [escaped[at:at + 96] for at in range(0, len(escaped), 96)]
    body = "\n".join(f'    "{line}"' for line in lines)
    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write("// Made by tools/make_example_header.py from release/nubric.ini.example.\n"
                  "#pragma once\n\nnamespace nubric {\n\n"
                  f"inline constexpr char kExampleKeyMap[] =\n{body};\n\n}}  // namespace nubric\n")


if __name__ == "__main__":
    main()
