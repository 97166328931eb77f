#!/usr/bin/env python3
"""Writes the content of level play under assets/: the status bar's pictures
and number font, the target banner, the money bag, the stars and the time
stop (studio files with the pictures they show), the customer's hit area,
order box and patience bars, the order holder pictures and the level texts
"GameFonts/GameLevelInfo.xml" in the six languages.

Pictures are plain files; when a loaded sheet holds a frame of the same name
the game shows the frame instead.

Run from anywhere: python3 tools/gen_level_assets.py [assets-dir]"""

import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

# Language order: English, simplified Chinese, traditional Chinese, Japanese,
# Korean, German. The two Chinese scripts share the "cn" entry.
TARGET_NAME = {
    "en_target_name": "Target",
    "cn_target_name": "目标",
    "jp_target_name": "目標",
    "ko_target_name": "목표",
    "de_target_name": "Ziel",
}

PICTURES = [
    # status bar
    ("GameScene/Status/Status_1_Time.png", 170, 56, (92, 64, 40)),
    ("GameScene/Status/Status_2_Gold.png", 340, 56, (92, 64, 40)),
    ("GameScene/Status/Status_3_Character.png", 170, 56, (92, 64, 40)),
    ("GameScene/Status/Status_Logo.png", 44, 44, (250, 200, 40)),
    ("GameScene/Status/Pro_Gold.png", 150, 18, (250, 190, 30)),
    ("GameScene/Status/Star_2.png", 44, 42, (120, 110, 100)),
    ("GameScene/PauseLayer/z_logo.png", 72, 72, (200, 120, 60)),
    ("GameScene/PauseLayer/z2_logo.png", 72, 72, (160, 90, 40)),
    ("GameAct/SelectLevel_Act/TimestopRes/gq.png", 120, 60, (140, 200, 255)),
    ("GameAct/SelectLevel_Act/TimestopRes/clock.png", 56, 56, (90, 160, 240)),
    ("GameAct/Communal/StateStarRes/star.png", 44, 42, (255, 220, 60)),
    # target banner and money bag
    ("GameAct/Communal/GameTargetRes/target_board.png", 450, 320, (240, 222, 180)),
    ("GameAct/Communal/GameMoneyRes/bag.png", 90, 70, (230, 180, 50)),
    ("GameAct/Communal/GameMoneyRes/bag_big.png", 110, 80, (240, 160, 40)),
    ("GameAct/Communal/GameMoneyRes/tip.png", 40, 30, (255, 240, 120)),
    ("GameAct/Communal/GameMoneyRes/gem.png", 30, 30, (90, 200, 255)),
    # customers and orders
    ("bai.png", 100, 100, (255, 255, 255, 0)),
]

# The status bar's plates carry the game's numbers and stars across their
# middle: their names go in a corner.
STATUS_PLATES = {"GameScene/Status/Status_%s.png" % part for part in ("1_Time", "2_Gold", "3_Character")}

# A customer: the hit area (the serving target, parent of the rest) is as
# wide as a seat of the tightest map leaves; the order box stands in its left
# part and the figure in its right part, so neither hides the other, and the
# patience bar at the box's foot clears the belt (gen_people_assets.py).
# (file, width, height, colour, name shown)
CUSTOMER = [
    ("Act_Guest/People_Rect.png", 260, 300, (255, 255, 255, 0), ""),
    ("Act_Guest/box.png", 150, 250, (255, 250, 235), "ORDER"),
    ("Act_Guest/Schedule_bg.png", 136, 18, (70, 60, 50), ""),
    ("Act_Guest/Schedule_1.png", 132, 14, (90, 200, 80), ""),
    ("Act_Guest/Schedule_2.png", 132, 14, (240, 200, 50), ""),
    ("Act_Guest/Schedule_3.png", 132, 14, (230, 70, 50), ""),
    ("Act_Guest/Need_Any_Food.png", 90, 90, (250, 160, 200), "ANY DISH"),
]

# Character maps: (file, glyph width, glyph height, characters, colour).
NUMBER_FONTS = [
    ("GameScene/Status/Num_Price.png", 25, 30, "0123456789", (255, 250, 230)),
    ("NumBer/Kitchen_Unlevel.png", 46, 50, "/0123456789", (140, 90, 50)),
]


def banner():
    """The target banner: the board (tag 2) fades in, stays, fades out and
    hides the banner; 150 frames, from 1 s to 3.5 s after the level starts."""
    board = node("sprite", tag=2, name="TargetBoard", image="GameAct/Communal/GameTargetRes/target_board.png",
                 anchorX=0, anchorY=0, x=-225, y=-160,
                 keys=[key(0, opacity=0), key(12, opacity=255), key(132, opacity=255), key(148, opacity=0)])
    root = node(children=[board], name="GameTargetAct",
                keys=[key(0, scale=0.6, visible=True), key(10, scale=1.05), key(16, scale=1.0),
                      key(149, visible=True), key(150, visible=False)])
    return root, [], 150


def money_bag():
    """The money left on a table and the bag of the banner: "show" drops it
    in, "drop" takes it away; frames 60 to 160 are its idle bounce. Child 143
    is the bigger bag of a customer who pays extra, 134 the tip mark, 46 the gem."""
    bag = node("sprite", name="Bag", image="GameAct/Communal/GameMoneyRes/bag.png",
               keys=[key(0, y=120, opacity=0), key(20, y=0, opacity=255), key(30, scale=1.0),
                     key(40, opacity=255, y=0), key(55, opacity=0, y=40),
                     key(60, y=0, opacity=255, scale=1.0), key(110, scale=1.05), key(160, scale=1.0)])
    big = node("sprite", tag=143, name="BigBag", image="GameAct/Communal/GameMoneyRes/bag_big.png", z=1)
    tip = node("sprite", tag=134, name="Tip", image="GameAct/Communal/GameMoneyRes/tip.png", x=40, y=30, z=2)
    gem = node("sprite", tag=46, name="Gem", image="GameAct/Communal/GameMoneyRes/gem.png", x=-40, y=25, z=3)
    root = node(children=[bag, big, tip, gem], name="GameMoneyAct")
    return root, [("show", 0, 30), ("drop", 40, 55)], 160


def star():
    """One star of the status bar: "show" pops it in, "fade" takes it out."""
    shine = node("sprite", name="Star", image="GameAct/Communal/StateStarRes/star.png", opacity=0,
                 keys=[key(0, opacity=0, scale=0.2), key(10, opacity=255, scale=1.3), key(20, scale=1.0),
                       key(21, opacity=255), key(40, opacity=0, scale=0.6)])
    return node(children=[shine], name="StateStarAct"), [("show", 0, 20), ("fade", 21, 40)], 40


def time_stop():
    """The clock under the time stop: a turning clock face, 256 frames."""
    face = node("sprite", name="Clock", image="GameAct/SelectLevel_Act/TimestopRes/clock.png",
                keys=[key(0, rotation=0, scale=0.5), key(60, rotation=0, scale=1.0),
                      key(255, rotation=360, scale=1.0)])
    return node(children=[face], name="TimestopAct"), [], 255


STUDIO = [
    ("GameAct/Communal/GameTargetAct.csb", banner),
    ("GameAct/Communal/GameMoneyAct.csb", money_bag),
    ("GameAct/Communal/StateStarAct.csb", star),
    ("GameAct/SelectLevel_Act/TimestopAct.csb", time_stop),
]


def main():
    root = assetlib.assets_root()
    for name, width, height, colour in PICTURES:
        if name in STATUS_PLATES:
            assetlib.write_named_png(os.path.join(root, name), width, height, colour)
        else:
            assetlib.write_png(os.path.join(root, name), width, height, colour)
    for name, width, height, colour, text in CUSTOMER:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=text,
                                 border=len(colour) < 4 or colour[3] > 0)
    for name, width, height, chars, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour, chars)
    assetlib.write_studios(root, STUDIO)
    # Other generators add their keys to the same dictionary: keep them.
    info = os.path.join(root, "GameFonts/GameLevelInfo.xml")
    entries = {}
    if os.path.exists(info):
        with open(info, "rb") as f:
            entries = plistlib.load(f)
    entries.update(TARGET_NAME)
    assetlib.write_plist(info, {k: entries[k] for k in sorted(entries)})
    assetlib.write_placeholder(os.path.join(root, "GameFonts/fonts_en_t.ttf"), "TrueType font fonts_en_t.ttf")


if __name__ == "__main__":
    main()
