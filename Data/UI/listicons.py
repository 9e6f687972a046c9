#!/usr/bin/env python3
"""Writes the 16-pixel icons of the recipe list's grid into ../Pictures/ICON as <id>.png: the
ratings of one to five stars (55001-55005), the alcoholic mark (55006), the flag (55007), the
paperclip of a pantry item on a shopping list (55008) and the printed mark (16049). Run it from this folder after changing a glyph."""
import math
import os

from menuicons import box, disc, icon, line, page, polygon, ring

GOLD = (230, 170, 20)
RED = (200, 40, 40)
POLE = (90, 90, 100)
ORANGE = (230, 150, 20)
WHITE = (255, 255, 255)
GREY = (110, 110, 120)


def star(cx, cy, outer, inner):
    points = []
    for corner in range(10):
        radius = outer if corner % 2 == 0 else inner
        angle = math.pi / 2 + corner * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
    return polygon(*points)


def stars(count):
    """Up to five small stars in a row would not fit 16 pixels: the count is shown as filled
    pips under one star."""
    layers = [(star(8, 6.5, 6, 2.6), GOLD)]
    for pip in range(count):
        layers.append((disc(2 + pip * 3, 14, 1.2), GOLD))
    return layers


ALCOHOL = [
    (disc(8, 8, 7), ORANGE),
    (box(7, 3, 9, 9.5), WHITE),
    (box(7, 11, 9, 13), WHITE),
]

FLAG = [
    (box(3, 1, 4.2, 15), POLE),
    (polygon((4.2, 2), (13, 4.5), (4.2, 8)), RED),
]

PRINTED = page(4, 1, 12, 8) + [
    (box(1.5, 7, 14.5, 12.5), GREY),
    (box(4, 10.5, 12, 15), WHITE),
]

# Two loops of wire, the inner one open at the top.
PAPERCLIP = [
    (ring(8, 5, 3.2, 1.3), GREY),
    (box(3.5, 5, 4.8, 12), GREY),
    (box(11.2, 5, 12.5, 12), GREY),
    (ring(8, 12, 3.2, 1.3), GREY),
    (box(4.8, 4, 11.2, 12.5), WHITE),
    (line(6.5, 6, 6.5, 12, 1.2), GREY),
    (line(9.5, 4, 9.5, 11, 1.2), GREY),
]

ICONS = {55001: stars(1), 55002: stars(2), 55003: stars(3), 55004: stars(4), 55005: stars(5),
         55006: ALCOHOL, 55007: FLAG, 55008: PAPERCLIP,
         16049: PRINTED}

if __name__ == "__main__":
    folder = os.path.join("..", "Pictures", "ICON")
    for picture, layers in ICONS.items():
        with open(os.path.join(folder, "%d.png" % picture), "wb") as out:
            out.write(icon(layers))
