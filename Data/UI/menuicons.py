#!/usr/bin/env python3
"""Writes the 16-pixel icons of the common menu commands into ../Pictures/ICON as <id>.png.
The task map (panels.ini) adds them to the main window's image list under their keys, and the
menu files name them by those keys. Each icon is layers of shapes painted in order, each shape
a test of a point in a 16 by 16 square. Run it from this folder after changing a glyph."""
import math
import os

from strips import coverage, help_, png

SIZE = 16
OUTLINE = (70, 70, 80)
PAPER = (255, 255, 255)
FOLD = (200, 200, 210)
BLUE = (46, 110, 160)
GLASS = (190, 220, 245)


def box(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def frame(left, top, right, bottom, width=1.0):
    outer = box(left, top, right, bottom)
    inner = box(left + width, top + width, right - width, bottom - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def ring(cx, cy, radius, width):
    return lambda x, y: radius - width <= math.hypot(x - cx, y - cy) <= radius


def line(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2
    return inside


def polygon(*points):
    def inside(x, y):
        hit = False
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                hit = not hit
        return hit
    return inside


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def page(left, top, right, bottom, corner=3):
    """A sheet with a folded top right corner: its paper, its outline and its fold."""
    sheet = polygon((left, top), (right - corner, top), (right, top + corner), (right, bottom),
                    (left, bottom))
    inner = polygon((left + 1, top + 1), (right - corner - 0.4, top + 1),
                    (right - 1, top + corner + 0.4), (right - 1, bottom - 1),
                    (left + 1, bottom - 1))
    fold = polygon((right - corner, top), (right - corner, top + corner), (right, top + corner))
    return [(sheet, OUTLINE), (inner, PAPER), (fold, FOLD)]


def text_lines(left, right, tops):
    return [(box(left, top, right, top + 0.9), (150, 160, 175)) for top in tops]


NEW = page(3, 1, 13, 15) + text_lines(5, 11, (6, 8.5, 11)) + [
    (line(11.5, 10, 11.5, 15, 1.6), (40, 150, 60)), (line(9, 12.5, 14, 12.5, 1.6), (40, 150, 60))]

OPEN = [
    (polygon((1, 3), (6, 3), (7, 4.5), (13, 4.5), (13, 14), (1, 14)), (150, 110, 30)),
    (polygon((2, 4), (5.5, 4), (6.5, 5.5), (12, 5.5), (12, 13), (2, 13)), (235, 190, 80)),
    (polygon((3.5, 7.5), (15.5, 7.5), (13, 14), (1, 14)), (150, 110, 30)),
    (polygon((4.2, 8.5), (14.2, 8.5), (12.3, 13), (2.4, 13)), (250, 215, 110)),
]

SAVE_COPY = [
    (polygon((1, 1), (13, 1), (15, 3), (15, 15), (1, 15)), (30, 60, 110)),
    (box(2, 2, 14, 14), BLUE),
    (box(4, 1.5, 12, 7), PAPER),
    (box(9.5, 2.5, 11, 5.5), BLUE),
    (box(4, 10, 12, 15), (40, 50, 70)),
    (box(5, 11, 7, 14), (170, 180, 190)),
]

PRINT = [
    (frame(4, 1, 12, 7), OUTLINE), (box(5, 2, 11, 7), PAPER),
    (polygon((1, 6), (15, 6), (15, 12), (1, 12)), (90, 95, 105)),
    (box(2, 7, 14, 11), (175, 180, 190)),
    (disc(12.5, 8.5, 0.9), (60, 170, 70)),
    (frame(4, 10, 12, 15), OUTLINE), (box(5, 10, 11, 14), PAPER),
] + text_lines(6, 10, (11.5,))

PRINT_PREVIEW = page(1, 1, 11, 15) + text_lines(3, 9, (5, 7.5)) + [
    (disc(10, 10, 4.3), GLASS), (ring(10, 10, 4.3, 1.4), (40, 40, 50)),
    (line(13, 13, 15.3, 15.3, 2.4), (40, 40, 50)),
]

CUT = [
    (line(6.5, 9, 11.5, 1, 1.8), (85, 90, 100)), (line(9.5, 9, 4.5, 1, 1.8), (110, 115, 125)),
    (disc(8, 7.2, 0.8), (60, 60, 70)),
    (ring(5, 12, 3, 1.4), (190, 40, 40)), (ring(11, 12, 3, 1.4), (190, 40, 40)),
]

COPY = page(1, 1, 10, 11) + text_lines(3, 7, (4.5, 7)) + page(6, 5, 15, 15) + text_lines(
    8, 13, (9, 11.5))

PASTE = [
    (box(2, 2.5, 12, 15), (120, 80, 40)), (box(3, 3.5, 11, 14), (185, 140, 80)),
    (box(5, 1, 9, 4.5), (120, 125, 135)), (box(6, 0.5, 8, 2), (60, 60, 70)),
] + page(7, 6, 15, 15, 2) + text_lines(9, 13, (9.5, 12))

DELETE = [
    (line(3, 3, 13, 13, 3.2), (190, 40, 40)), (line(13, 3, 3, 13, 3.2), (190, 40, 40)),
]

FIND = [
    (disc(6.5, 6.5, 5), GLASS), (ring(6.5, 6.5, 5, 1.6), (40, 40, 50)),
    (line(10.3, 10.3, 14.5, 14.5, 2.6), (40, 40, 50)),
    (line(4.5, 4.7, 6, 3.6, 1), PAPER),
]


def gear(x, y):
    r = math.hypot(x - 8, y - 8)
    angle = math.atan2(y - 8, x - 8)
    tooth = math.cos(8 * angle) > 0.25
    return 2.6 <= r <= (7.3 if tooth else 5.6)


OPTIONS = [(gear, (95, 100, 115)), (ring(8, 8, 4.4, 1.1), (160, 165, 180))]

HELP = [(lambda x, y: help_(x * 2, y * 2), BLUE)]

EXIT = [
    (box(2, 1, 10, 15), (110, 70, 35)), (box(3, 2, 9, 14), (170, 120, 70)),
    (disc(8, 8.5, 0.8), (240, 210, 90)),
    (line(8, 8, 13, 8, 2.2), (40, 150, 60)),
    (polygon((12, 4), (16, 8), (12, 12)), (40, 150, 60)),
]

# Picture id (the file name) and the layers of each icon; panels.ini gives their keys.
ICONS = {16101: NEW, 16102: OPEN, 16103: SAVE_COPY, 16104: PRINT, 16105: PRINT_PREVIEW,
         16106: CUT, 16107: COPY, 16108: PASTE, 16109: DELETE, 16110: FIND, 16111: OPTIONS,
         16112: HELP, 16113: EXIT}


def over(below, colour, alpha):
    """Paints `colour` with coverage `alpha` over the premultiplied pixel `below`."""
    r, g, b, a = below
    return (r * (1 - alpha) + colour[0] * alpha, g * (1 - alpha) + colour[1] * alpha,
            b * (1 - alpha) + colour[2] * alpha, a * (1 - alpha) + alpha)


# Windows that show a command's glyph large: the print progress window's 48-pixel icon.
LARGE_ICONS = {30010: PRINT}
LARGE_SIZE = 48


def scaled(shape, size):
    return lambda x, y: shape(x * SIZE / size, y * SIZE / size)


def icon(layers, size=SIZE):
    def pixel(x, y):
        value = (0.0, 0.0, 0.0, 0.0)
        for shape, colour in layers:
            value = over(value, colour, coverage(scaled(shape, size), x, y))
        r, g, b, a = value
        if a == 0:
            return 0, 0, 0, 0
        return tuple(int(round(c / a)) for c in (r, g, b)) + (int(round(a * 255)),)

    return png(size, size, pixel)


if __name__ == "__main__":
    folder = os.path.join("..", "Pictures", "ICON")
    for picture, layers in ICONS.items():
        with open(os.path.join(folder, "%d.png" % picture), "wb") as out:
            out.write(icon(layers))
    for picture, layers in LARGE_ICONS.items():
        with open(os.path.join(folder, "%d.png" % picture), "wb") as out:
            out.write(icon(layers, LARGE_SIZE))
