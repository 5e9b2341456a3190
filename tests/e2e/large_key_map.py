"""A key map of an exact size as large as a user's may be: [A] and [B], 32 programs' sections,
every button with a long key string, comment lines up to the size, and last the [Default] section
whose last line is the caller's entry. Its key strings are typed on a US layout; each sends about
500 key events, fewer than the 1000 allowed at one press."""

PROGRAMS = 32
# 240 bytes: letters, digits and braced keys, none of which needs more than Shift.
VALUE = (b"abcdefghijklmnopqrstuvwxyz0123456789{PGDN 3}+{RIGHT}" * 5)[:240]
BUTTONS = (b"VolumeDown", b"VolumeUp", b"Mute", b"Button255")
LINE_END = b"\r\n"
FILLER_LINE = 80  # bytes of a comment line of the filler, its line end included


def _section(name):
    lines = [b"[" + name + b"]"] + [button + b" = " + VALUE for button in BUTTONS]
    return LINE_END.join(lines) + LINE_END


def _comment(length):
    return b";" + b"-" * (length - 1 - len(LINE_END)) + LINE_END


def _filler(size):
    """Comment lines of exactly `size` bytes in all (at least 3)."""
    lines = []
    while size >= 2 * FILLER_LINE:
        lines.append(_comment(FILLER_LINE))
        size -= FILLER_LINE
    if size > FILLER_LINE:  # the rest in two lines, each long enough for ";" and its line end
        lines.append(_comment(size // 2))
        size -= size // 2
    lines.append(_comment(size))
    return b"".join(lines)


def large_key_map(size, last_entry):
    """`size` bytes whose last line is `last_entry` (b"VolumeDown = {PGDN}") in [Default]."""
    head = _section(b"A") + _section(b"B") + b"".join(
        _section(b"p%02d.exe" % n) for n in range(PROGRAMS))
    tail = b"[Default]" + LINE_END + last_entry + LINE_END
    gap = size - len(head) - len(tail)
    if gap < 3:
        raise ValueError("a key map of %d bytes cannot hold its sections" % size)
    key_map = head + _filler(gap) + tail
    assert len(key_map) == size
    return key_map
