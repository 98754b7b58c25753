#!/usr/bin/env python3
"""Draws the dialogs' artwork into resources/dialogs/: the time picker's 24-hour bar (500 x 42,
16 colours), its two 11 x 6 pointers, the sun and moon strips and the editor's clock glyph strip
(32 x 16 each: a coloured glyph, then its grey twin). Standard library only; the output is the same
on every run, so the committed files can be checked by running it again.

    python3 tools/make-dialog-artwork.py
"""

import math
import os

from artwork import write_indexed_png

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources", "dialogs")

# The classic 16-colour palette; the glyphs add a transparent entry of their own.
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
CLEAR = 16  # the transparent entry of the glyph palette
GLYPH_PALETTE = PALETTE16 + [(255, 255, 255)]
GLYPH_ALPHA = [0 if i == CLEAR else 255 for i in range(len(GLYPH_PALETTE))]

# Bar geometry: 20 pixels per hour, hour marks at 7 + 20 h, daylight from 7 a.m. to 7 p.m.
BAR_WIDTH, BAR_HEIGHT = 500, 42
POINTER_ROWS = 6  # the pointers cover the top and bottom six rows
HOUR_ORIGIN, PIXELS_PER_HOUR = 7, 20

# A 5 x 7 pixel font for the hour labels.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
}


def hour_label(hour):
    """Hours on the 12-hour clock; both midnights are marked M."""
    if hour % 24 == 0:
        return "M"
    return str((hour - 1) % 12 + 1)


def bar():
    pixels = [[SILVER] * BAR_WIDTH for _ in range(BAR_HEIGHT)]
    band_top, band_bottom = POINTER_ROWS, BAR_HEIGHT - POINTER_ROWS - 1
    day_start = HOUR_ORIGIN + 7 * PIXELS_PER_HOUR
    day_end = HOUR_ORIGIN + 19 * PIXELS_PER_HOUR
    for y in range(band_top, band_bottom + 1):
        for x in range(BAR_WIDTH):
            pixels[y][x] = YELLOW if day_start <= x < day_end else AQUA
    for x in range(BAR_WIDTH):
        pixels[band_top][x] = BLACK
        pixels[band_bottom][x] = BLACK
    for x in range(HOUR_ORIGIN % 5, BAR_WIDTH, 5):
        on_hour = (x - HOUR_ORIGIN) % PIXELS_PER_HOUR == 0 and x >= HOUR_ORIGIN
        length = 12 if on_hour else 5
        for y in range(band_top, band_top + length):
            pixels[y][x] = BLACK
    for hour in range(25):
        text = hour_label(hour)
        width = 6 * len(text) - 1
        left = HOUR_ORIGIN + hour * PIXELS_PER_HOUR - width // 2
        for i, ch in enumerate(text):
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    x = left + 6 * i + col
                    if bit == "1" and 0 <= x < BAR_WIDTH:
                        pixels[band_top + 15 + row][x] = NAVY if ch != "M" else MAROON
    write_indexed_png(os.path.join(OUTPUT, "timebar.png"), BAR_WIDTH, BAR_HEIGHT, PALETTE16,
                      lambda x, y: pixels[y][x])


def pointer(name, pointing_down):
    """An 11 x 6 triangle whose tip is the middle column."""
    def index(x, y):
        row = y if pointing_down else 5 - y
        if abs(x - 5) > 5 - row:
            return CLEAR
        edge = abs(x - 5) == 5 - row or (row == 0)
        return BLACK if edge else RED
    write_indexed_png(os.path.join(OUTPUT, name), 11, 6, GLYPH_PALETTE, index, GLYPH_ALPHA)


def strip(name, glyph):
    """A 32 x 16 strip: the glyph in colour, then the same glyph in grey."""
    grey = {BLACK: GREY, WHITE: SILVER, CLEAR: CLEAR}

    def index(x, y):
        if x < 16:
            return glyph(x, y)
        colour = glyph(x - 16, y)
        return grey.get(colour, GREY if colour in (NAVY, MAROON, RED, BLUE) else SILVER)
    write_indexed_png(os.path.join(OUTPUT, name), 32, 16, GLYPH_PALETTE, index, GLYPH_ALPHA)


def sun(x, y):
    dx, dy = x - 7.5, y - 7.5
    r = math.hypot(dx, dy)
    if r <= 3.6:
        return YELLOW
    if r <= 4.4:
        return OLIVE
    angle = math.degrees(math.atan2(dy, dx)) % 45
    if 5.5 <= r <= 7.4 and (angle < 9 or angle > 36):
        return RED
    return CLEAR


def moon(x, y):
    outer = math.hypot(x - 7.5, y - 7.5)
    inner = math.hypot(x - 10.5, y - 5.5)
    if outer <= 6.4 and inner > 5.2:
        return BLACK if outer > 5.6 or inner < 6.0 else YELLOW
    return CLEAR


def clock(x, y):
    dx, dy = x - 7.5, y - 7.5
    r = math.hypot(dx, dy)
    if r > 7.4:
        return CLEAR
    if r > 6.2:
        return BLACK
    # Hands at nine o'clock: the minute hand up, the hour hand to the left.
    if (x in (7, 8) and 2 <= y <= 8) or (y in (7, 8) and 4 <= x <= 8):
        return NAVY
    if r > 5.0 and (x in (7, 8) or y in (7, 8)):
        return RED
    return WHITE


def main():
    os.makedirs(OUTPUT, exist_ok=True)
    bar()
    pointer("pointer-down.png", True)
    pointer("pointer-up.png", False)
    strip("sun.png", sun)
    strip("moon.png", moon)
    strip("clock.png", clock)


if __name__ == "__main__":
    main()
