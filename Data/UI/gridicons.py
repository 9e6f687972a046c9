#!/usr/bin/env python3
"""Writes the 16-pixel icons of the recipe grids into ../Pictures/ICON as <id>.png: the
nutrient-link mark of a line without nutrient values (109), the three header icons that stand
over the ingredient grids' icon columns (not in the pantry, no supplier, no nutrient values)
the printed mark over the recipe list's last icon column, the favourite picker's star and
the kinds of a cookbook's lines. The task map (panels.ini) adds the header icons to the main window's image list. Run
it from this folder after changing a glyph."""
import os

from menuicons import box, disc, frame, icon, line, minus, polygon, ring

RED = (200, 40, 40)
ORANGE = (230, 150, 20)
POLE = (90, 90, 100)
DARK = (60, 60, 60)
GREEN = (40, 140, 60)

# A broken chain link: the line's nutrients are linked to nothing.
NUTRIENT_LINK = [
    (minus(ring(5.5, 8.5, 4.0, 1.6), box(7.5, 0, 16, 16)), GREEN),
    (minus(ring(10.5, 8.5, 4.0, 1.6), box(0, 0, 8.5, 16)), GREEN),
    (line(3, 14, 13, 3, 1.4), RED),
]

FLAG_HEADER = [
    (box(3, 1, 4.2, 15), POLE),
    (polygon((4.2, 2), (13, 4.5), (4.2, 8)), RED),
]

EXCLAMATION_HEADER = [
    (disc(8, 8, 7), ORANGE),
    (box(7, 3, 9, 9.5), (255, 255, 255)),
    (box(7, 11, 9, 13), (255, 255, 255)),
]

EXCLAMATION_TRIANGLE_HEADER = [
    (polygon((8, 1), (15, 14.5), (1, 14.5)), ORANGE),
    (box(7.2, 5, 8.8, 10), DARK),
    (box(7.2, 11.5, 8.8, 13), DARK),
]

# A printer with a sheet coming out of it.
PRINT_HEADER = [
    (box(4, 1, 12, 6), (255, 255, 255)),
    (frame(4, 1, 12, 6), DARK),
    (box(1, 6, 15, 12), POLE),
    (box(4, 10, 12, 15), (255, 255, 255)),
    (frame(4, 10, 12, 15), DARK),
    (box(12.5, 7.5, 13.5, 8.5), GREEN),
]

# A gold star: a favourite recipe.
FAVORITE_STAR = [
    (polygon((8.00, 1.20), (9.76, 5.97), (14.85, 6.18), (10.85, 9.33), (12.23, 14.22), (8.00, 11.40), (3.77, 14.22), (5.15, 9.33), (1.15, 6.18), (6.24, 5.97)), (230, 180, 30)),
]

# The kinds of a cookbook's lines: a recipe card, a meal plan's calendar page, a wine glass,
# a header's bold bar and a text's lines.
RECIPE_CARD = [
    (box(2, 2, 14, 14), (255, 255, 255)),
    (frame(2, 2, 14, 14), DARK),
    (box(4, 5, 12, 6), GREEN),
    (box(4, 8, 12, 8.8), POLE),
    (box(4, 10.5, 10, 11.3), POLE),
]

MEAL_PLAN_PAGE = [
    (box(1, 3, 15, 15), (255, 255, 255)),
    (frame(1, 3, 15, 15), DARK),
    (box(1, 3, 15, 6), RED),
    (box(4, 1, 5, 4.5), DARK),
    (box(11, 1, 12, 4.5), DARK),
    (box(4, 8, 6, 10), POLE),
    (box(7, 8, 9, 10), POLE),
    (box(10, 8, 12, 10), POLE),
    (box(4, 11, 6, 13), POLE),
]

WINE_GLASS = [
    (minus(disc(8, 4, 5), box(0, 0, 16, 3)), (150, 30, 60)),
    (box(7.4, 8.5, 8.6, 13), DARK),
    (box(4.5, 13, 11.5, 14.2), DARK),
]

HEADER_BAR = [
    (box(1, 4, 15, 8), DARK),
    (box(1, 10.5, 11, 11.5), POLE),
]

TEXT_LINES = [
    (box(1, 3, 15, 4), POLE),
    (box(1, 6.5, 15, 7.5), POLE),
    (box(1, 10, 15, 11), POLE),
    (box(1, 13.5, 9, 14.5), POLE),
]

ICONS = {109: NUTRIENT_LINK, 16211: RECIPE_CARD, 16014: MEAL_PLAN_PAGE, 16015: FAVORITE_STAR,
         16213: WINE_GLASS, 16214: HEADER_BAR, 16215: TEXT_LINES, 16201: FLAG_HEADER, 16202: EXCLAMATION_HEADER,
         16203: EXCLAMATION_TRIANGLE_HEADER, 16204: PRINT_HEADER, 16005: FAVORITE_STAR}

if __name__ == "__main__":
    folder = os.path.join("..", "Pictures", "ICON")
    for picture, layers in ICONS.items():
        with open(os.path.join(folder, "%d.png" % picture), "wb") as out:
            out.write(icon(layers))
