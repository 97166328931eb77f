#!/usr/bin/env python3
"""Writes the content of the marsh-forest kitchen (map 7) under assets/: the
counter with the frames of the maker, its vessels, the combiner and its
product piles and the grove of fruit trees painted on it, the see-through top
sheet, every station and item picture named for what it shows, and the hit
boxes the stations test touches against. The map loads single pictures, no
sheets; its trash can is the vortex's ("GameScene5/GoodsTouch/t_trash.png",
written by tools/gen_vortex_assets.py) and it plays no studio file of its own.

The counter and the top sheet hang in front of the customers: both are
see-through where the customers stand (x 150 to 1060, above y 380), so every
seat's customer, order box and patience bar shows. Their own coordinates are
the kitchen's 1280 x 720 layout, y upwards. Hit boxes are sized so that the
boxes a touch tests one after another do not overlap; the tree boxes lie
inside the grove's box, which takes a touch on the trees that missed them.

Run from anywhere: python3 tools/gen_marshforest_assets.py [assets-dir]"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import layout_box  # noqa: E402

CLEAR = (0, 0, 0, 0)
S7 = "GameScene7/"
MOV = S7 + "MovGoods/"
TOUCH = S7 + "GoodsTouch/"
LAYOUT_H = 720
COUNTER_TOP = 380

# The goods of map 7 as the player reads them.
MAKER_PRODUCTS = ["TONIC", "SYRUP", "ELIXIR"]                        # vessels 0 to 2
MATERIALS = {10: "HERB", 11: "MUSHROOM", 12: "ROOT"}
COMBINED = {6: "HERB STEW", 7: "MUSHROOM PIE", 8: "ROOT TEA"}         # 10+11, 11+12, 10+12
LEFTOVERS = {13: "FISH BONES", 14: "FRUIT PEEL", 15: "BREAD CRUST"}
ON_TABLE = {13: "BONES", 14: "PEEL", 15: "CRUST"}

VESSELS = [(430, 323), (548, 323), (667, 323)]
PRODUCT_PILES = [(826, 82), (815, 209), (796, 329)]
MATERIAL_PILES = [(945, 88), (1062, 88), (1179, 88)]
LEFTOVER_PILES = [(110, 80), (128, 175), (145, 270)]
TREES = [(1111, 604), (1203, 603), (1155, 572), (1105, 523), (1199, 516)]
GROVE = (1165, 550)
MAKER = (291, 248)
WORK_TABLE = (528, 168)
WORK_PLACES = [(987, 260), (1097, 260)]

# Hit boxes: see-through pictures, each at the layout points beside it.
HIT_BOXES = [
    (TOUCH + "t_YcMake.png", 120, 110),        # the maker
    (TOUCH + "t_YcVessel.png", 110, 70),       # VESSELS
    (TOUCH + "t_FoodPile.png", 110, 100),      # MATERIAL_PILES
    (TOUCH + "t_TableMaterial.png", 120, 100), # PRODUCT_PILES
    (TOUCH + "t_FoodLeft.png", 100, 86),       # LEFTOVER_PILES
    (TOUCH + "t_TreeFood.png", 42, 40),        # TREES
    (TOUCH + "t_TreePile.png", 180, 160),      # GROVE
    (TOUCH + "t_GuoCom.png", 200, 120),        # the work table
]
HIT_ALPHA = 70

DISC = (109, 100)   # the selector; its pointer turns about (54.5, 50)


def colour(name):
    return assetlib.colour_of(name)


def product_colour(c):
    return colour(MOV + "Zhiyao/cy_logo_%d.png" % c)


def counter_boxes():
    """The counter: its body below COUNTER_TOP and, on it, the frames of the
    stations that have no picture of their own; the marsh and the grove at
    the sides, clear of the seats."""
    def box(x, y, w, h, rgba, text=""):
        return layout_box(LAYOUT_H, x, y, w, h, rgba, text)

    boxes = [box(640, COUNTER_TOP / 2, 1280, COUNTER_TOP, (96, 84, 52)),
             box(70, 550, 140, 340, (52, 82, 62), "MARSH"),
             box(GROVE[0], 560, 200, 200, (62, 100, 54)),
             box(GROVE[0], 667, 200, 14, (40, 70, 36), "FRUIT TREES"),
             box(MAKER[0], MAKER[1], 140, 130, (120, 104, 80), "MAKER")]
    for n, (x, y) in enumerate(TREES):
        boxes.append(box(x, y, 46, 44, (48, 120, 48), "T%d" % (n + 1)))
    for c, (x, y) in enumerate(VESSELS):
        boxes.append(box(x, y, 116, 90, (128, 118, 92)))
        boxes.append(box(x, y - 38, 116, 14, product_colour(c), MAKER_PRODUCTS[c] + " VESSEL"))
    for k, (x, y) in enumerate(PRODUCT_PILES):
        boxes.append(box(x, y, 126, 106, (116, 106, 84)))
        boxes.append(box(x, y - 46, 126, 14, colour(MOV + "Goods_%d_Pile.png" % (6 + k)),
                         COMBINED[6 + k].split()[-1] + " PILE"))
    middle = (WORK_PLACES[0][0] + WORK_PLACES[1][0]) / 2
    boxes.append(box(middle, WORK_PLACES[0][1], 250, 120, (110, 96, 112)))
    boxes.append(box(middle, WORK_PLACES[0][1] + 67, 250, 14, (80, 64, 90), "COMBINER"))
    return boxes


def disc_pixels():
    """The selector: three sectors by the pointer's clockwise angle from
    straight up, 0 to 120 degrees the tonic, to 240 the syrup, the rest the
    elixir, each named in its own colour."""
    width, height = DISC
    pixels = bytearray(bytes(CLEAR) * (width * height))
    cx, cy = 54.5, 50.0
    for row in range(height):
        for x in range(width):
            dx, dy = x + 0.5 - cx, (height - row - 0.5) - cy
            if dx * dx + dy * dy > 48 * 48:
                continue
            bearing = math.degrees(math.atan2(dx, dy)) % 360
            sector = 0 if bearing <= 120 else 1 if bearing <= 240 else 2
            rgba = product_colour(sector)
            if dx * dx + dy * dy > 45 * 45:
                rgba = tuple(c * 3 // 5 for c in rgba[:3]) + (255,)
            at = (row * width + x) * 4
            pixels[at:at + 4] = bytes(rgba)
    labels = []
    for sector, bearing in enumerate((60, 180, 300)):
        x = cx + 29 * math.sin(math.radians(bearing))
        y = cy + 29 * math.cos(math.radians(bearing))
        labels.append(layout_box(height, x, y, 40, 14, product_colour(sector), MAKER_PRODUCTS[sector]))
    assetlib.blit_boxes(pixels, width, height, labels)
    return pixels


def pictures():
    """(file, width, height, rgba, name shown) of every item and station picture."""
    out = [
        (MOV + "Zhiyao/zhiyao_jiantou.png", 12, 44, (250, 250, 240), "PTR"),
        (MOV + "Zhiyao/zhiyao_ing.png", 100, 60, (150, 120, 170), "BREWING"),
        (MOV + "Goods_4_Pile.png", 300, 180, (150, 120, 80), "WORK TABLE"),
        (MOV + "ComWork/dabao.png", 130, 100, (170, 140, 100), "TABLE BUNDLE"),
        (MOV + "Goods_16_Pile.png", 40, 38, (200, 60, 110), "BERRY"),
    ]
    for c, name in enumerate(MAKER_PRODUCTS):
        out.append((MOV + "Zhiyao/cy_logo_%d.png" % c, 40, 44, product_colour(c), name))
    for goods, name in MATERIALS.items():
        out.append((MOV + "Goods_%d_Pile.png" % goods, 110, 90, None, name))
    for goods, name in COMBINED.items():
        out.append((MOV + "Goods_%d_Pile.png" % goods, 90, 60, None, name))
    for goods, name in LEFTOVERS.items():
        out.append((MOV + "Goods_%d_Pile.png" % goods, 96, 80, None, name))
    for kind, name in ON_TABLE.items():
        out.append((MOV + "ComWork/com_%d_mater.png" % kind, 58, 48, None, "%d %s" % (kind, name)))
    return out


def main():
    root = assetlib.assets_root()

    def path(name):
        return os.path.join(root, name)

    assetlib.write_canvas(path(S7 + "BackGround/tb_bg_0.png"), 1280, LAYOUT_H, counter_boxes())
    assetlib.write_canvas(path(S7 + "BackGround/bg_top.png"), 1280, LAYOUT_H, [])
    assetlib.write_bytes(path(MOV + "Zhiyao/zhiyao_bg.png"), assetlib.pixels_png(DISC[0], DISC[1], disc_pixels()))
    for name, width, height, rgba, text in pictures():
        assetlib.write_canvas(path(name), width, height, [(0, 0, width, height, rgba or colour(name), text)])
    for name, width, height in HIT_BOXES:
        assetlib.write_canvas(path(name), width, height, [], fill=colour(name)[:3] + (HIT_ALPHA,))


if __name__ == "__main__":
    main()
