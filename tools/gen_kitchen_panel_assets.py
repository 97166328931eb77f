#!/usr/bin/env python3
"""Writes the content of the level list's kitchen tab under assets/: the
station grid's cells (open, locked, selected, level plate, top-level badge),
a picture of every station of maps 1 to 7 named after the station (the names
are read from each map's "Kitchen_N.csv"; map 7 has no grid, but a win there
can announce its stations), the station board with its value
icons, the upgrade base and button with the price icons, the hot badge, the
explanation window, the kitchen tutorial's three targets, the number fonts
"Kitchen_Price" and "Kitchen_AddInfo", the upgrade burst
("KitchenUpGoodsAct.csb"), and the texts of the explanation and of tutorial
10 in the six languages ("GameFonts/GameTeachHome.xml" and
"GameFonts/GameTeach.xml", whose other keys stay as they are).

The new-station show plays "GameAct/Communal/KitchenUnlocAct.csb" with its
light, shared with the feature banners (tools/gen_home_rewards_assets.py).

Run from anywhere: python3 tools/gen_kitchen_panel_assets.py [assets-dir]"""

import csv
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

KITCHEN = "SceneHome/ChooseLevels/KitchenS/"
LEVELS = "SceneHome/ChooseLevels/"
TEACH = "GameTeach/"
DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "Data")
MAP_FOLDERS = {1: "Level_1_House", 2: "Level_2_Forest", 3: "Level_3_Ocean", 4: "Level_4_Snowfield",
               5: "Level_5_Vortex", 6: "Level_6_City", 7: "Level_7_Forest"}
STATION = (150, 150)
MAP_COLOURS = {1: (232, 180, 120), 2: (140, 196, 120), 3: (120, 170, 232), 4: (210, 224, 240),
               5: (180, 140, 220), 6: (220, 150, 150), 7: (130, 170, 120)}

# (file, width, height, colour, text): plain pictures named for what they are.
PICTURES = [
    (KITCHEN + "good_bg_un.png", 138, 142, (168, 162, 156), "Locked station. Opens at level"),
    (KITCHEN + "good_bg_un_cn.png", 138, 142, (168, 162, 158), "Locked station CN"),
    (KITCHEN + "kitchen_level.png", 100, 36, (236, 200, 150), "Level CN"),
    (KITCHEN + "Paper_0.png", 60, 60, (250, 214, 90), "Price"),
    (KITCHEN + "Paper_1.png", 60, 60, (150, 210, 250), "Places"),
    (KITCHEN + "Paper_2.png", 60, 60, (180, 230, 150), "Time"),
    (KITCHEN + "Paper_3.png", 60, 60, (240, 170, 110), "Cost"),
    (KITCHEN + "Paper_4.png", 60, 60, (210, 160, 240), "Skill"),
    (KITCHEN + "but_explain_0.png", 60, 60, (120, 180, 240), "?"),
    (KITCHEN + "but_explain_1.png", 60, 60, (90, 150, 210), "?"),
    (KITCHEN + "explain_clear.png", 50, 50, (220, 80, 70), "X"),
    (LEVELS + "Floor2.png", 232, 78, (170, 120, 76), "Upgrade base"),
    (LEVELS + "Price_Gold.png", 30, 30, (250, 204, 60), "$"),
    (LEVELS + "Price_Drill.png", 30, 30, (120, 210, 250), "D"),
    (TEACH + "hot_bg.png", 64, 36, (230, 70, 50), ""),
]

# See-through frames: (file, width, height, colour, text on the top strip).
FRAMES = [
    (KITCHEN + "good_select.png", 150, 152, (255, 210, 40, 255), "Selected"),
    (KITCHEN + "max_bg.png", 138, 142, (250, 190, 30, 255), "MAX"),
    # The tutorial's targets: each covers what it names and lets it show through.
    (TEACH + "KitchenTeachTouch/touch_upgoods.png", 240, 110, (255, 240, 80, 255), "Tap: upgrade"),
    (TEACH + "KitchenTeachTouch/touch_goods.png", 164, 184, (255, 240, 80, 255), "Tap: station 2"),
    (TEACH + "KitchenTeachTouch/touch_level.png", 130, 190, (255, 240, 80, 255), "Tap: levels"),
]

# Words laid over a picture of the same size.
WORDS = [
    (TEACH + "hot_txt_en.png", 64, 36, "HOT", (255, 255, 255, 255)),
    (TEACH + "hot_txt_cn.png", 64, 36, "HOT CN", (255, 255, 255, 255)),
]

NUMBER_FONTS = [
    ("NumBer/Kitchen_Price.png", 38, 40, "0123456789", (250, 236, 200)),
    # '/' opens the next level's value: drawn as an arrow.
    ("NumBer/Kitchen_AddInfo.png", 37, 40, ">0123456789", (140, 230, 120)),
]


def station_names(map_number):
    """Station names of a map from its kitchen file, by goods index ("Plates_0" -> "Plates")."""
    path = os.path.join(DATA, MAP_FOLDERS[map_number], "Kitchen_%d.csv" % map_number)
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))[1:]
    return [re.sub(r"_\d+$", "", row[0]) for row in rows[::4]]


def station_pictures(root):
    """Each station's name on the upper half: the cell's level plate covers the lower right."""
    width, height = STATION
    for map_number, colour in sorted(MAP_COLOURS.items()):
        for goods, name in enumerate(station_names(map_number)):
            path = KITCHEN + "Goods_Scene_%d/goods_%d.png" % (map_number, goods)
            board(os.path.join(root, path), width, height, assetlib.own_colour(path, colour), "",
                  [(name, 6, 8, width - 12, height // 2 - 8)])


def blit(pixels, width, part, part_width, part_height, left, top):
    """Copies an RGBA block into pixels at (left, top), rows top first."""
    for y in range(part_height):
        row = ((top + y) * width + left) * 4
        pixels[row:row + part_width * 4] = part[y * part_width * 4:(y + 1) * part_width * 4]


def board(path, width, height, colour, name, words):
    """A picture with its name and further words at fixed places: (text, left, top, w, h)."""
    pixels = assetlib.labelled_pixels(width, height, colour, "")
    corner = assetlib.labelled_pixels(width // 2, 16, colour, name)
    blit(pixels, width, corner, width // 2, 16, 2, 2)
    ink = (70, 45, 30, 255) if sum(colour[:3]) > 360 else (250, 246, 236, 255)
    for text, left, top, w, h in words:
        blit(pixels, width, assetlib.text_pixels(w, h, text, ink, colour), w, h, left, top)
    assetlib.write_bytes(path, assetlib.pixels_png(width, height, pixels))


def boards(root):
    # The station board: "LEVEL" left of the level number the game writes at (359, 270).
    board(os.path.join(root, KITCHEN + "good_info_bg.png"), 460, 300, (246, 226, 190), "Station board",
          [("LEVEL", 230, 14, 90, 32)])
    # The level plate of a cell: "LV" left of the number at (61, 22).
    board(os.path.join(root, KITCHEN + "level_bg.png"), 90, 40, (120, 86, 60), "", [("LV", 4, 6, 36, 28)])
    # The explanation window: the icons at x 55, the texts centred near x 150.
    board(os.path.join(root, KITCHEN + "explain_bg.png"), 290, 320, (252, 240, 214), "Station values", [])
    for pressed, name in enumerate(["Button_1.png", "Button_2.png"]):
        colour = (250, 170, 60) if not pressed else (220, 140, 40)
        # The prices sit in the middle; the word goes on the top strip.
        board(os.path.join(root, LEVELS + name), 220, 76, colour, "", [("UPGRADE", 50, 2, 120, 16)])


def upgrade_burst():
    """A ring that swells and fades over the station on the board: 50 frames."""
    ring = node("sprite", name="Burst", image="GameAct/SelectLevel_Act/KitchenUpGoodsRes/burst.png",
                keys=[key(0, scale=0.4, opacity=255), key(30, scale=1.2, opacity=200), key(50, scale=1.5, opacity=0)])
    return node(children=[ring], name="KitchenUpGoodsAct"), [], 50


STUDIO = [("GameAct/SelectLevel_Act/KitchenUpGoodsAct.csb", upgrade_burst)]

# --- texts; languages in the order English, simplified Chinese, traditional Chinese ---

VALUES = [
    ["Price", "菜品价格", "菜品價格"],
    ["Places", "位置数量", "位置數量"],
    ["Cook time", "制作时间", "製作時間"],
    ["Cost", "进货价格", "進貨價格"],
    ["Skill", "技能效果", "技能效果"],
]
TEACH_INFO = [
    ["Tap UPGRADE!", "点击升级！", "點擊升級！"],
    ["Upgrade this one too!", "再升级这个吧！", "再升級這個吧！"],
]
GO_LEVEL = ["Tap the levels tab to play on!", "点击关卡继续游戏！", "點擊關卡繼續遊戲！"]
# First bubble by key prefix: English, Chinese (both scripts), Japanese, Korean, German.
WELCOME = [
    ("en_", "Welcome to your kitchen! Upgraded stations cook faster and earn more."),
    ("", "欢迎来到厨房！升级厨具，做得更快，赚得更多。"),
    ("jp_", "キッチンへようこそ！設備を強化すると早く作れて、もっと稼げます。"),
    ("ko_", "주방에 오신 걸 환영해요! 조리대를 업그레이드하면 더 빨리 만들고 더 벌어요."),
    ("de_", "Willkommen in deiner Küche! Bessere Stationen kochen schneller und bringen mehr."),
]
HOME_KEYS = re.compile(r"^(kitchen_event_info_langue_\d+_id_\d+|kitchen_teach_langue_\d+_id_\d+|kitchen_teach_level_\d+)$")
WELCOME_KEYS = re.compile(r"^(en_|jp_|ko_|de_)?Scene_teach_kitchen$")


def home_texts():
    entries = {}
    for t in range(3):
        for i, texts in enumerate(VALUES):
            entries["kitchen_event_info_langue_%d_id_%d" % (t, i)] = texts[t]
        for i, texts in enumerate(TEACH_INFO):
            entries["kitchen_teach_langue_%d_id_%d" % (t, i)] = texts[t]
        entries["kitchen_teach_level_%d" % t] = GO_LEVEL[t]
    return entries


def main():
    root = assetlib.assets_root()
    station_pictures(root)
    for name, width, height, colour, text in PICTURES:
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, assetlib.own_colour(name, colour), text))
    # A cell's name goes in its corner: the station's picture covers the middle.
    assetlib.write_named_png(os.path.join(root, KITCHEN + "good_bg.png"), 138, 142, (250, 236, 206), "Station")
    for name, width, height, colour, text in FRAMES:
        assetlib.write_framed_png(os.path.join(root, name), width, height, colour, text)
    for name, width, height, text, ink in WORDS:
        assetlib.write_bytes(os.path.join(root, name), assetlib.text_png(width, height, text, ink))
    assetlib.write_bytes(os.path.join(root, "GameAct/SelectLevel_Act/KitchenUpGoodsRes/burst.png"),
                         assetlib.framed_png(200, 200, (255, 240, 150, 255), "Upgraded!"))
    boards(root)
    for name, width, height, chars, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour, chars)
    assetlib.write_studios(root, STUDIO)
    assetlib.merge_plist(os.path.join(root, "GameFonts/GameTeachHome.xml"), HOME_KEYS, home_texts())
    assetlib.merge_plist(os.path.join(root, "GameFonts/GameTeach.xml"), WELCOME_KEYS,
                         {prefix + "Scene_teach_kitchen": text for prefix, text in WELCOME})


if __name__ == "__main__":
    main()
