#!/usr/bin/env python3
"""Writes the busy clip that lists show while a search runs (601) into ../Pictures/AVI as an
animated GIF: twelve dots on a circle, one of them dark, the ones behind it fading. Run it
from this folder after changing the clip."""
import math
import os
import struct

from menuicons import disc
from strips import coverage

SIZE = 40
FRAMES = 12
DOTS = 12
DELAY = 8  # hundredths of a second per frame
BACK = (255, 255, 255)
DOT = (41, 97, 181)
SHADES = 16  # palette entries from the background to the dot colour


def shade(level):
    return tuple(int(round(b + (d - b) * level / (SHADES - 1))) for b, d in zip(BACK, DOT))


def frame(step):
    """The palette index of every pixel of one frame, row by row."""
    dots = []
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        age = (step - dot) % DOTS  # 0 is the dark dot, then older and lighter
        strength = max(0.0, 1.0 - age / 6.0) * 0.85 + 0.15
        dots.append((disc(SIZE / 2 + 14 * math.cos(angle), SIZE / 2 + 14 * math.sin(angle), 3.2),
                     strength))
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            level = 0.0
            for shape, strength in dots:
                level = max(level, coverage(shape, x, y) * strength)
            pixels.append(int(round(level * (SHADES - 1))))
    return bytes(pixels)


def lzw(indices, min_size):
    """GIF image data: variable-width LZW codes, packed from the low bits up."""
    clear = 1 << min_size
    end = clear + 1
    table = {bytes([i]): i for i in range(clear)}
    size = min_size + 1
    next_code = end + 1
    codes = [(clear, size)]
    current = b""
    for value in indices:
        candidate = current + bytes([value])
        if candidate in table:
            current = candidate
            continue
        codes.append((table[current], size))
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            codes.append((clear, size))
            table = {bytes([i]): i for i in range(clear)}
            size = min_size + 1
            next_code = end + 1
        current = bytes([value])
    codes.append((table[current], size))
    codes.append((end, size))
    data = bytearray()
    bits = 0
    count = 0
    for code, width in codes:
        bits |= code << count
        count += width
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 0xFF)
    blocks = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes([min_size]) + bytes(blocks) + b"\x00"


def gif():
    palette = b"".join(bytes(shade(level)) for level in range(SHADES))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", SIZE, SIZE, 0xF0 | 3, 0, 0)  # 16-colour global palette
    out += palette
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for step in range(FRAMES):
        out += b"\x21\xF9\x04\x00" + struct.pack("<H", DELAY) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        out += lzw(frame(step), 4)
    out += b"\x3B"
    return bytes(out)


if __name__ == "__main__":
    folder = os.path.join("..", "Pictures", "AVI")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "601.gif"), "wb") as clip:
        clip.write(gif())
