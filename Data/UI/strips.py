#!/usr/bin/env python3
"""Writes the navigation bar's image strips mnustd30.dat (colour) and mnugry30.dat (disabled):
PNG strips of 32-pixel cells in the order of the bar's icon indexes: back, forward, home, go,
refresh, stop, help. Run it from this folder after changing a glyph."""
import math
import struct
import zlib

CELL = 32
SAMPLES = 4  # per axis, for smooth edges


def arrow(direction):
    def inside(x, y):
        x = x if direction > 0 else 32 - x
        shaft = 7 <= x <= 19 and 12.5 <= y <= 19.5
        head = 17 <= x <= 27 and abs(y - 16) <= (27 - x) * 0.95
        return shaft or head
    return inside


def home(x, y):
    roof = 4 <= y <= 17 and abs(x - 16) <= (y - 4) * 1.0 + 0.5
    body = 8 <= x <= 24 and 15 <= y <= 27 and not (14 <= x <= 18 and 20 <= y <= 27)
    return roof or body


def go(x, y):
    ring = (x - 16) ** 2 + (y - 16) ** 2 <= 13 ** 2
    a = arrow(1)((x - 16) * 1.25 + 16, (y - 16) * 1.25 + 16)
    return ring and not a


def refresh(x, y):
    r = math.hypot(x - 16, y - 16)
    angle = math.degrees(math.atan2(y - 16, x - 16)) % 360
    band = 7.5 <= r <= 11.5 and not (300 <= angle <= 360)
    tip = 22 <= x <= 30 and 4 <= y <= 14 and (x - 22) + (14 - y) >= 6 and x <= 29 and y >= 5
    return band or tip


def stop(x, y):
    dx, dy = abs(x - 16), abs(y - 16)
    octagon = dx <= 12 and dy <= 12 and dx + dy <= 17
    cross = (abs((x - 16) - (y - 16)) <= 2.2 or abs((x - 16) + (y - 16)) <= 2.2) and dx <= 7 and dy <= 7
    return octagon and not cross


def help_(x, y):
    ring = (x - 16) ** 2 + (y - 16) ** 2 <= 13 ** 2
    r = math.hypot(x - 16, y - 12)
    angle = math.degrees(math.atan2(y - 12, x - 16)) % 360
    hook = 3 <= r <= 6.5 and not (100 <= angle <= 200)
    stem = 14.5 <= x <= 17.5 and 16 <= y <= 20
    dot = (x - 16) ** 2 + (y - 23.5) ** 2 <= 2.2 ** 2
    return ring and not (hook or stem or dot)


GLYPHS = [arrow(-1), arrow(1), home, go, refresh, stop, help_]
COLOURS = [(46, 110, 160), (46, 110, 160), (60, 130, 70), (60, 130, 70), (46, 110, 160),
           (190, 50, 40), (46, 110, 160)]


def coverage(glyph, px, py):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if glyph(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def png(width, height, pixels):
    """PNG bytes of an RGBA picture; `pixels` gives (r, g, b, a) for each (x, y)."""
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row += bytes(pixels(x, y))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def strip(grey):
    def pixel(x, y):
        glyph, colour = GLYPHS[x // CELL], COLOURS[x // CELL]
        alpha = coverage(glyph, x % CELL, y)
        r, g, b = colour
        if grey:
            r = g = b = int(0.3 * r + 0.59 * g + 0.11 * b) // 2 + 100
            alpha *= 0.6
        return r, g, b, int(round(alpha * 255))

    return png(CELL * len(GLYPHS), CELL, pixel)


if __name__ == "__main__":
    with open("mnustd30.dat", "wb") as out:
        out.write(strip(False))
    with open("mnugry30.dat", "wb") as out:
        out.write(strip(True))
