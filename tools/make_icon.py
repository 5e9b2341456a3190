#!/usr/bin/env python3
"""Writes an .ico from pixel art in text form (src/resources/icons/*.txt).

Each picture becomes a two-colour image with a transparency mask, the smallest form Windows
draws at any size: black and the file's colour. A transparent pixel is black under a set mask
bit, so that the mask leaves the screen as it was there. The output depends on the text alone.

usage: make_icon.py ART.txt OUT.ico
"""
import struct
import sys


def read_art(path):
    colour = None
    pictures = []
    rows = None
    for line in open(path, encoding="utf-8").read().splitlines():
        if line.startswith("#") or not line.strip():
            continue
        if line.startswith("colour "):
            colour = int(line.split()[1], 16)
        elif line.startswith("size "):
            rows = []
            pictures.append((int(line.split()[1]), rows))
        else:
            rows.append(line)
    for size, picture in pictures:
        if len(picture) != size or any(len(r) != size or set(r) - set(".+#") for r in picture):
            sys.exit(f"{path}: the {size} px picture is not {size} rows of {size} of '.', '+', '#'")
    if colour is None or not pictures:
        sys.exit(f"{path}: no colour or no picture")
    return colour, pictures


def bit_rows(picture, is_set):
    """Rows bottom up, one bit a pixel from the left, each padded to 32 bits."""
    out = b""
    for row in reversed(picture):
        bits = 0
        for ch in row:
            bits = (bits << 1) | (1 if is_set(ch) else 0)
        width = len(row)
        padded = (width + 31) // 32 * 32
        out += (bits << (padded - width)).to_bytes(padded // 8, "big")
    return out


def image(size, picture, colour):
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<II", 0, colour)  # index 0 black, 1 the colour (as B, G, R, 0)
    colours = bit_rows(picture, lambda ch: ch == "+")
    mask = bit_rows(picture, lambda ch: ch == ".")
    return header + palette + colours + mask


def main():
    art, out = sys.argv[1], sys.argv[2]
    colour, pictures = read_art(art)
    images = [(size, image(size, picture, colour)) for size, picture in pictures]
    ico = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        ico += struct.pack("<BBBBHHII", size % 256, size % 256, 2, 0, 1, 1, len(data), offset)
        offset += len(data)
    for _, data in images:
        ico += data
    with open(out, "wb") as f:
        f.write(ico)


if __name__ == "__main__":
    main()
