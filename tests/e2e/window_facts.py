"""The facts of the program that the suite checks, read from the places the program itself takes
them from: src/platform/window_facts.h (the windows' names, texts, sizes and colours), the application
title of src/shell/program.h and the block of the memory trim in src/trim/memory_trim.h.

FACTS maps each constant's name to its value: a text, a number, or for a table (WindowFacts,
PanelFacts) a dict of its fields. A constant that the headers do not have is a KeyError here, so a
renamed fact fails the suite at once."""

import os
import re

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"))
HEADERS = [os.path.join(SOURCE, *part.split("/"))
           for part in ("platform/window_facts.h", "shell/program.h", "trim/memory_trim.h")]

_SCALAR = re.compile(r"^inline constexpr (?:const )?[\w:]+\*? (k\w+) = (.+);$", re.M)
_TABLE = re.compile(r"^inline constexpr \w+ (k\w+)\{\n(.*?)\n\};$", re.M | re.S)
_FIELD = re.compile(r"^\s*\.(\w+) = (.+),$", re.M)


def _value(text, known):
    text = text.strip()
    if text.startswith('"'):
        return text[1:-1]
    if re.fullmatch(r"-?(0x[0-9A-Fa-f]+|\d+)", text):
        return int(text, 0)
    if text in known:
        return known[text]
    return text  # an enumerator such as Background::Black


def read_facts(paths=HEADERS):
    source = ""
    for path in paths:
        with open(path, encoding="utf-8") as header:
            source += header.read()
    facts = {}
    for name, value in _SCALAR.findall(source):
        facts[name] = _value(value, facts)
    for name, body in _TABLE.findall(source):
        facts[name] = {field: _value(value, facts) for field, value in _FIELD.findall(body)}
    return facts


def rgb(colour):
    """A Windows colour reference (0x00BBGGRR) as (red, green, blue)."""
    return colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF


FACTS = read_facts()
