#!/usr/bin/env python3
"""Writes the busy clips of the search and mail steps into ../Pictures/AVI as <id>.gif: 601, a
magnifying glass circling over a page (searching), and 603, a letter leaving with motion marks
(sending mail). The animation control plays them from the picture resource file. Run it from
this folder after changing a clip."""
import math
import os

from menuicons import box, disc, line, minus, polygon, ring

SIZE = 32
FRAMES = 12
# Index 0 is transparent; the shades of each colour follow.
PAPER = (255, 255, 255)
INK = (70, 70, 80)
BLUE = (46, 110, 160)
GLASS = (190, 220, 245)
PALETTE = [(0, 0, 0), PAPER, INK, BLUE, GLASS, (150, 150, 160), (120, 160, 200), (210, 210, 215)]


def gif(frames, delay):
    """An animated GIF of palette-index frames, looping. The image data is written as literal
    codes with a clear code before the table would grow: every decoder reads it, and the clips
    are small."""
    out = bytearray(b"GIF89a")
    out += SIZE.to_bytes(2, "little") + SIZE.to_bytes(2, "little")
    out += bytes([0xF2, 0, 0])  # global colour table of 8 entries
    for colour in PALETTE:
        out += bytes(colour)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for pixels in frames:
        # Graphic control: restore to the background, transparent index 0.
        out += b"\x21\xF9\x04\x09" + delay.to_bytes(2, "little") + b"\x00\x00"
        out += b"\x2C\x00\x00\x00\x00" + SIZE.to_bytes(2, "little") + SIZE.to_bytes(2, "little")
        out += b"\x00"
        out += bytes([3]) + blocks(literal_codes(pixels, 3))
    out += b"\x3B"
    return bytes(out)


def literal_codes(pixels, minimum):
    clear, end = 1 << minimum, (1 << minimum) + 1
    width = minimum + 1
    run = (1 << width) - end - 2  # codes after a clear before the decoder's table grows
    codes = []
    for start in range(0, len(pixels), run):
        codes.append(clear)
        codes.extend(pixels[start:start + run])
    codes.append(end)
    data, bits, count = bytearray(), 0, 0
    for code in codes:
        bits |= code << count
        count += width
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 0xFF)
    return bytes(data)


def blocks(data):
    out = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\x00")


def frame(layers):
    """Layers of (shape, palette index) painted in order, sampled at each pixel's centre."""
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            colour = 0
            for shape, index in layers:
                if shape(x + 0.5, y + 0.5):
                    colour = index
            pixels.append(colour)
    return pixels


def searching(step):
    angle = 2 * math.pi * step / FRAMES
    # Whole-pixel centres keep the round glass round at this size.
    cx, cy = round(15 + 5 * math.cos(angle)), round(14 + 4 * math.sin(angle))
    sheet = [(box(5, 3, 24, 28), 1), (minus(box(5, 3, 24, 28), box(6, 4, 23, 27)), 2)]
    text = [(box(8, y, 21, y + 1), 5) for y in (8, 12, 16, 20, 24)]
    glass = [(disc(cx, cy, 6), 4), (ring(cx, cy, 6.5, 1.8), 3),
             (line(cx + 4.5, cy + 4.5, cx + 10, cy + 10, 3), 2)]
    return frame(sheet + text + glass)


def sending(step):
    shift = (step * 2) % 10
    letter = [(box(9, 9, 28, 23), 1), (minus(box(9, 9, 28, 23), box(10, 10, 27, 22)), 2),
              (line(10, 10, 18.5, 17, 1.2), 2), (line(27, 10, 18.5, 17, 1.2), 2)]
    marks = [(line(x - shift, y, x - shift + 4, y, 1.4), 6)
             for x, y in ((5, 12), (2, 16), (5, 20)) if x - shift >= 0]
    return frame(marks + letter)


if __name__ == "__main__":
    folder = os.path.join("..", "Pictures", "AVI")
    os.makedirs(folder, exist_ok=True)
    for picture, draw in ((601, searching), (603, sending)):
        with open(os.path.join(folder, "%d.gif" % picture), "wb") as out:
            out.write(gif([draw(step) for step in range(FRAMES)], 8))
