"""Colours in a screenshot: does the ON/OFF banner show where its window stands?"""

import subprocess


def read_ppm(data):
    """(width, height, rgb bytes) of a binary PPM with 8-bit samples."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError("not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def crop(png_path, rect, out):
    """Cuts rect = (left, top, right, bottom) out of the picture; returns what convert wrote."""
    left, top, right, bottom = rect
    return subprocess.run(["convert", png_path, "-crop", "%dx%d+%d+%d" % (
        right - left, bottom - top, left, top), "+repage", "-strip", out],
        capture_output=True, check=True, timeout=60).stdout


def pixels(png_path, rect):
    """The (r, g, b) of each pixel inside rect of the picture, row by row."""
    width, height, rgb = read_ppm(crop(png_path, rect, "ppm:-"))
    return [tuple(rgb[i:i + 3]) for i in range(0, width * height * 3, 3)]


def colour_counts(png_path, rect):
    """Pixels of (yellow, red, all) inside rect = (left, top, right, bottom) of the screenshot."""
    yellow = red = 0
    inside = pixels(png_path, rect)
    for r, g, b in inside:
        if r >= 200 and g >= 200 and b <= 100:
            yellow += 1
        elif r >= 150 and g <= 90 and b <= 90:
            red += 1
    return yellow, red, len(inside)


def shows_banner(png_path, rect):
    """(verdict, detail): mostly yellow with some red text inside the banner's rect."""
    yellow, red, total = colour_counts(png_path, rect)
    detail = "banner at %d,%d %d%% yellow, %d red pixels" % (rect[0], rect[1],
                                                             100 * yellow // max(total, 1), red)
    return yellow * 2 >= total and red >= 20, detail
