"""The facts of the program's windows, read from the one place the program itself takes them from:
src/platform/form_facts.h (its names, texts, sizes and colours).

FACTS maps each constant's name to its value: a text, a number, or for a table (FormFacts,
PanelFacts) a dict of its fields. A constant that the header does not have is a KeyError here, so a
renamed fact fails the suite at once."""

import os
import re

HEADER = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                       "src", "platform", "form_facts.h"))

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


def read_facts(path=HEADER):
    with open(path, encoding="utf-8") as header:
        source = header.read()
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
