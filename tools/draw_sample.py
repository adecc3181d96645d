#!/usr/bin/env python3
"""Draws the sample characters' pictures as PNG sprite sheets.

Usage: draw_sample.py DATA_FOLDER

MAIN_OBJECT/lantern.png: a paper lantern, 2 frames of 96 x 128 (glow low, high).
Moth/moth.png: a moth, 4 frames of 128 x 128, wings opening and closing.
MAIN_OBJECT/balloon.png: the lantern's speech balloon, 220 x 90.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) -> straight-alpha (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def lantern(x, y, glow):
    """One 96 x 128 lantern frame; glow 0..1."""
    cx = 47.5
    u = (x - cx) / 40.0
    # Cap and base: dark wooden bands.
    if 14 <= y < 22 and abs(x - cx) < 22:
        return (60, 40, 25, 255)
    if 106 <= y < 114 and abs(x - cx) < 22:
        return (60, 40, 25, 255)
    # Handle.
    if 4 <= y < 14 and abs(x - cx) < 3:
        return (60, 40, 25, 255)
    # Paper body: an ellipse, brighter at its centre, with ribs.
    v = (y - 64) / 42.0
    d = u * u + v * v
    if d <= 1.0:
        light = (1.0 - d) * (0.55 + 0.45 * glow)
        r = int(200 + 55 * light)
        g = int(80 + 150 * light)
        b = int(30 + 80 * light)
        if (y - 22) % 12 < 2:
            r, g, b = int(r * 0.75), int(g * 0.75), int(b * 0.75)
        return (min(r, 255), min(g, 255), min(b, 255), 255)
    # A soft halo that is drawn transparent enough to show the blend.
    if d <= 1.25:
        a = int(90 * glow * (1.25 - d) / 0.25)
        return (255, 210, 120, a)
    return (0, 0, 0, 0)


def moth(x, y, opening):
    """One 128 x 128 moth frame; opening 0.2..1 is how far the wings spread."""
    cx, cy = 63.5, 66.0
    dx, dy = x - cx, y - cy
    adx = abs(dx)
    if (adx / 6.0) ** 2 + (dy / 34.0) ** 2 <= 1.0:
        return (75, 50, 35, 255)
    for side in (-1, 1):
        for t in range(0, 20):
            ax = cx + side * (3 + t * 0.7)
            ay = cy - 32 - t
            if (x - ax) ** 2 + (y - ay) ** 2 <= 2.2:
                return (75, 50, 35, 255)
    span = 58.0 * opening
    if span < 1:
        return (0, 0, 0, 0)
    wu = (adx - 6 - span * 0.5) / (span * 0.5 + 0.01)
    upper = wu ** 2 + ((dy + 12) / 28.0) ** 2
    lower = ((adx - 6 - span * 0.35) / (span * 0.35 + 0.01)) ** 2 + ((dy - 20) / 18.0) ** 2
    if adx > 5 and (upper <= 1.0 or lower <= 1.0):
        inner = max(0.0, 1.0 - min(upper, lower))
        spot = ((adx - 6 - span * 0.55) ** 2 + (dy + 12) ** 2) <= (7 * opening + 2) ** 2
        if spot:
            return (120, 60, 140, 255)
        return (int(200 + 50 * inner), int(170 + 60 * inner), int(90 + 40 * inner), 255)
    return (0, 0, 0, 0)


def speech_balloon(x, y):
    """The 220 x 90 balloon: a cream rounded card with a dark rim and a tail
    on its left that points down towards the lantern."""
    left, top, right, bottom, radius = 20, 4, 216, 84, 14
    # Distance outside the rounded card (negative inside).
    qx = max(left + radius - x, 0, x - (right - radius))
    qy = max(top + radius - y, 0, y - (bottom - radius))
    card = math.hypot(qx, qy) - radius

    # Distance outside the tail, a triangle from the card's left edge.
    def edge(ax, ay, bx, by):
        nx, ny = by - ay, ax - bx
        n = math.hypot(nx, ny)
        return ((x - ax) * nx + (y - ay) * ny) / n

    tail = max(edge(left + 3, 50, left + 3, 72), edge(left + 3, 72, 3, 86), edge(3, 86, left + 3, 50))
    if card <= -2.0 or (tail <= -2.0 and x <= left + 3):
        return (255, 248, 225, 255)
    if card <= 0.0 or tail <= 0.0:
        return (90, 60, 40, 255)
    return (0, 0, 0, 0)


def main():
    data = sys.argv[1]
    glows = [0.35, 1.0]
    write_png(os.path.join(data, "MAIN_OBJECT", "lantern.png"), 96 * 2, 128,
              lambda x, y: lantern(x % 96, y, glows[x // 96]))
    openings = [1.0, 0.7, 0.4, 0.7]
    write_png(os.path.join(data, "Moth", "moth.png"), 128 * 4, 128,
              lambda x, y: moth(x % 128, y, openings[x // 128]))
    write_balloon(data)


def write_balloon(data):
    write_png(os.path.join(data, "MAIN_OBJECT", "balloon.png"), 220, 90, speech_balloon)


if __name__ == "__main__":
    main()
