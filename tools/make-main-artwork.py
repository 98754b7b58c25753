#!/usr/bin/env python3
"""Draws the main window's artwork into resources/: the two tiled backgrounds (24-bit Windows
bitmaps) and the application icon (a 16-colour PNG). Standard library only; the output is the
same on every run, so the committed files can be checked by running it again.

    python3 tools/make-main-artwork.py
"""

import math
import os

from artwork import write_bmp, write_indexed_png

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "resources")


def lattice(ix, iy, period, seed):
    """A repeatable pseudo-random value in [0, 1) on a lattice that wraps every `period` cells."""
    ix %= period
    iy %= period
    h = (ix * 374761393 + iy * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def smooth_noise(x, y, cell, size, seed):
    """Value noise that tiles seamlessly over a square of `size` pixels (cell divides size)."""
    period = size // cell
    fx, fy = x / cell, y / cell
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = lattice(ix, iy, period, seed)
    b = lattice(ix + 1, iy, period, seed)
    c = lattice(ix, iy + 1, period, seed)
    d = lattice(ix + 1, iy + 1, period, seed)
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty


def mix(base, tint, amount):
    return tuple(max(0, min(255, round(b + (t - b) * amount))) for b, t in zip(base, tint))


def initial_background(x, y):
    """Pale blue-grey paper with a soft cloudy grain: calm behind navy and black bold figures."""
    size = 128
    grain = 0.6 * smooth_noise(x, y, 32, size, 1) + 0.3 * smooth_noise(x, y, 16, size, 2) \
        + 0.1 * smooth_noise(x, y, 4, size, 3)
    wave = 0.5 + 0.5 * math.sin(2 * math.pi * (x + y) / size)
    return mix((236, 241, 247), (214, 225, 238), 0.75 * grain + 0.25 * wave)


def second_background(x, y):
    """Light sage linen: fine crossing threads over a gentle mottle, kept light for dark text."""
    size = 150
    mottle = 0.7 * smooth_noise(x, y, 30, size, 7) + 0.3 * smooth_noise(x, y, 10, size, 8)
    threads = 0.5 * (math.sin(2 * math.pi * x * 25 / size) ** 2 + math.sin(2 * math.pi * y * 25 / size) ** 2)
    return mix((240, 244, 234), (216, 228, 206), 0.6 * mottle + 0.4 * threads)


# The icon: a clock face with a red marker at twelve, in sixteen colours.
ICON_PALETTE = [
    (0, 0, 0),        # 0 transparent
    (0, 0, 128),      # 1 navy rim
    (40, 60, 150),    # 2 rim edge
    (255, 255, 255),  # 3 face
    (225, 232, 245),  # 4 face shade
    (20, 20, 40),     # 5 hands
    (200, 30, 30),    # 6 marker
    (120, 130, 160),  # 7 ticks
    (150, 160, 200),  # 8 soft rim edge
    (90, 100, 170),   # 9
    (180, 190, 215),  # 10
    (0, 0, 90),       # 11 rim shadow
    (240, 200, 60),   # 12 centre
    (60, 60, 80),     # 13
    (200, 205, 220),  # 14
    (250, 250, 252),  # 15
]
ICON_ALPHA = [0, 255, 200, 255, 255, 255, 255, 255, 110, 255, 255, 255, 255, 255, 255, 255]


def icon_index(x, y):
    cx = cy = 15.5
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    if r > 15.6:
        return 0
    if r > 15.0:
        return 8
    if r > 14.2:
        return 2
    if r > 12.2:
        return 11 if dy > 0 else 1
    # Inside the face: hour ticks (angles clockwise from twelve), hands, centre.
    for hour in range(12):
        a = hour * math.pi / 6
        tx, ty = math.sin(a), -math.cos(a)
        along = dx * tx + dy * ty
        across = abs(-dx * ty + dy * tx)
        if 9.0 <= along <= 11.5 and across <= (1.0 if hour % 3 == 0 else 0.5):
            return 6 if hour == 0 else 7
    if r <= 1.6:
        return 12

    def on_hand(a, length, half_width):
        hx, hy = math.sin(a), -math.cos(a)
        along = dx * hx + dy * hy
        across = abs(-dx * hy + dy * hx)
        return -1.5 <= along <= length and across <= half_width

    if on_hand(math.radians(300), 6.5, 1.1) or on_hand(math.radians(60), 9.5, 0.8):
        return 5
    return 4 if dx + dy > 8 else 3


def main():
    os.makedirs(os.path.join(RESOURCES, "backgrounds"), exist_ok=True)
    os.makedirs(os.path.join(RESOURCES, "icons"), exist_ok=True)
    write_bmp(os.path.join(RESOURCES, "backgrounds", "initial.bmp"), 128, 128, initial_background)
    write_bmp(os.path.join(RESOURCES, "backgrounds", "second.bmp"), 150, 150, second_background)
    write_indexed_png(os.path.join(RESOURCES, "icons", "dovrel.png"), 32, 32, ICON_PALETTE, icon_index,
                      ICON_ALPHA)


if __name__ == "__main__":
    main()
