#!/usr/bin/env python3
"""Draws the program icon (a moth with glowing wings) into an .ico file.

Usage: draw_icon.py OUTPUT.ico
"""
import math
import struct
import sys


def moth_pixel(x, y, size):
    """Straight-alpha RGBA of the moth at pixel (x, y) of a size x size icon."""
    cx = (size - 1) / 2.0
    u = (x - cx) / (size / 2.0)          # -1 .. 1, left to right
    v = (y - (size - 1) / 2.0) / (size / 2.0)  # -1 .. 1, top to bottom
    au = abs(u)
    # Body: a narrow ellipse down the middle.
    if (au / 0.12) ** 2 + (v / 0.75) ** 2 <= 1.0:
        return (70, 45, 30, 255)
    # Antennae: two short strokes above the head.
    for side in (-1, 1):
        ax, ay = side * (0.1 + (-(v) - 0.7) * 0.6), v
        if -0.98 <= v <= -0.68 and abs(u - ax) < 0.07:
            return (70, 45, 30, 255)
    # Upper wings: large rounded lobes; lower wings: smaller.
    upper = ((au - 0.5) / 0.48) ** 2 + ((v + 0.2) / 0.5) ** 2
    lower = ((au - 0.38) / 0.32) ** 2 + ((v - 0.42) / 0.32) ** 2
    if upper <= 1.0 or lower <= 1.0:
        glow = max(0.0, 1.0 - min(upper, lower))
        r = int(230 + 25 * glow)
        g = int(150 + 90 * glow)
        b = int(40 + 60 * glow)
        # Eye spots on the upper wings.
        if ((au - 0.55) / 0.12) ** 2 + ((v + 0.25) / 0.12) ** 2 <= 1.0:
            return (120, 60, 20, 255)
        return (min(r, 255), min(g, 255), min(b, 255), 255)
    return (0, 0, 0, 0)


def icon_image(size):
    """One BITMAPINFOHEADER image (32-bit BGRA, bottom-up) with its AND mask."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in range(size - 1, -1, -1):
        row = b''
        for x in range(size):
            r, g, b, a = moth_pixel(x, y, size)
            row += bytes((b, g, r, a))
        rows.append(row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)
    return header + b''.join(rows) + mask


def main():
    sizes = (16, 32, 48)
    images = [icon_image(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, image in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out += b''.join(images)
    with open(sys.argv[1], 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main()
