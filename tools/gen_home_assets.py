#!/usr/bin/env python3
"""Writes the content of the home map under assets/: the two areas of the
world map with their map buttons (the hit boxes), map pictures open and grey
and map names; the status bar with its number font; the level list's board,
tabs, level buttons and stars; the feature, rate, settings, area and lucky-box
buttons; the studio files of the candles, the airship, the lucky box and the
pointing finger; the windows of the screens still to come; and the home texts
in the six languages ("GameFonts/GameTeachHome.xml" and the shortage hints in
"GameFonts/GameLevelInfo.xml", whose other keys are kept).

Pictures are plain files in a colour of their own with their name written on
them; a sheet frame of the same name, when loaded, is shown instead.

Run from anywhere: python3 tools/gen_home_assets.py [assets-dir]"""

import os
import plistlib
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

HIT_ALPHA = 70
GLOW_ALPHA = 28

# --- the world map ---

# Slot i stands for map i + 1; slots 7 to 9 stand for maps still to come.
MAPS = [
    ("House", (222, 170, 112)), ("Forest", (112, 172, 92)), ("Ocean", (92, 150, 222)),
    ("Snowfield", (214, 226, 242)), ("Vortex", (162, 112, 202)), ("City", (204, 122, 122)),
    ("Marsh forest", (112, 142, 102)), ("Soon", (172, 172, 152)), ("Soon", (172, 172, 152)),
    ("Soon", (172, 172, 152)),
]
AREA_FOLDERS = ["SelectLevel/Map_Area", "SelectLevel/Map_Area2"]
MAP_PICTURE = [(150, 110), (140, 100)]     # by area: kept apart from their neighbours
NAME_PICTURE = (170, 40)

# (file, width, height, colour, text); text None writes the file's name.
SCENERY = [
    ("SelectLevel/Map_Area/zm.png", 1280, 720, (176, 212, 146), "Home map area 1"),
    ("SelectLevel/Map_Area/z1.png", 160, 460, (150, 120, 90), "Left hill"),
    ("SelectLevel/Map_Area/z2.png", 160, 480, (140, 116, 96), "Right hill"),
    ("SelectLevel/Map_Area/tomato.png", 120, 90, (226, 86, 66), "Tomato"),
    ("SelectLevel/Map_Area2/map2.png", 1280, 720, (150, 182, 206), "Home map area 2"),
    ("SelectLevel/Map_Area2/logo_left.png", 200, 300, (120, 140, 170), "Left tower"),
    ("SelectLevel/Map_Area2/logo_right.png", 120, 300, (120, 136, 176), "Right tower"),
    ("SelectLevel/Map_Area2/logo_down.png", 180, 30, (110, 120, 150), "Harbour"),
    ("SelectLevel/Map_Area2/logo_deng.png", 80, 120, (236, 206, 110), "Lamp"),
    ("SelectLevel/Map_Area2/logo_xiaomai.png", 140, 90, (222, 196, 120), "Wheat"),
    ("SelectLevel/Map_Area2/logo_money.png", 120, 80, (236, 200, 80), "Coins"),
    ("SelectLevel/OtherButton/ButtonTouch.png", 180, 114, (250, 206, 96), "Rate button"),
    ("SelectLevel/OtherButton/GoodGame.png", 150, 60, (250, 140, 90), "Rate us"),
    ("SelectLevel/StatusBar/LV_1.png", 96, 36, (250, 190, 60), "LV"),
    ("SelectLevel/StatusBar/LV_1_cn.png", 96, 36, (250, 170, 60), "LV CN"),
    ("SelectLevel/StatusBar/LV_2.png", 200, 24, (92, 70, 50), "XP"),
    ("SelectLevel/StatusBar/LV_3.png", 120, 12, (110, 210, 90), "Hero XP"),
    ("SceneHome/ButtonTouch.png", 110, 113, (246, 222, 170), "Feature"),
    ("SceneHome/task_0.png", 80, 80, (240, 190, 70), "Earnings"),
    ("SceneHome/task_1.png", 80, 80, (110, 190, 240), "Tasks"),
    ("SceneHome/task_2.png", 80, 80, (230, 120, 170), "Wardrobe"),
    ("SceneHome/task_3.png", 80, 80, (150, 110, 230), "Video gift"),
    ("SceneHome/task_5.png", 80, 80, (240, 140, 60), "Pay bag"),
    ("SceneHome/SettingLayer/button_setting.png", 80, 80, (150, 160, 170), "Settings"),
    ("SceneHome/WatchTv/logo_hint.png", 26, 26, (230, 30, 30), "!"),
    ("Shop/processing_EN.png", 420, 120, (250, 240, 220), "Processing..."),
    ("Shop/processing_CN.png", 420, 120, (250, 236, 220), "Processing CN..."),
    ("GameAct/SelectLevel_Act/LazhuRes/candle.png", 30, 60, (250, 230, 170), "Candle"),
    ("GameAct/SelectLevel_Act/FlightRes/flight.png", 110, 70, (200, 120, 200), "Other area"),
    ("GameAct/MapBoxNode/MapBoxRes/box.png", 90, 80, (220, 160, 60), "Lucky box"),
    ("GameAct/Communal/TeachShouzhiRes/finger.png", 70, 80, (250, 220, 200), "Tap"),
    # the level list
    ("SceneHome/ChooseLevels/board_bg.png", 950, 490, (238, 214, 170), "Level board"),
    ("SceneHome/ChooseLevels/board_t.png", 900, 30, (176, 126, 80), "Board top"),
    ("SceneHome/ChooseLevels/board_d.png", 940, 60, (170, 120, 76), "Tabs"),
    ("SceneHome/ChooseLevels/Close_1.png", 70, 70, (220, 80, 70), "X"),
    ("SceneHome/ChooseLevels/Close_2.png", 70, 70, (180, 60, 50), "X"),
    ("SceneHome/ChooseLevels/logo_0.png", 100, 80, (240, 190, 90), "Levels"),
    ("SceneHome/ChooseLevels/logo_1.png", 100, 80, (240, 150, 90), "Kitchen"),
    ("SceneHome/ChooseLevels/logo_2.png", 100, 80, (200, 150, 230), "Decor"),
    ("SceneHome/ChooseLevels/Name_kitchen.png", 300, 50, (250, 230, 190), "Kitchen"),
    ("SceneHome/ChooseLevels/Name_kitchen_cn.png", 300, 50, (250, 230, 190), "Kitchen CN"),
    ("SceneHome/ChooseLevels/Name_decoration.png", 300, 50, (250, 230, 190), "Decorations"),
    ("SceneHome/ChooseLevels/Name_decoration_cn.png", 300, 50, (250, 230, 190), "Decorations CN"),
    ("SceneHome/ChooseLevels/level_u.png", 150, 170, (160, 156, 150), "Locked"),
    ("SceneHome/ChooseLevels/level_u_cn.png", 150, 170, (160, 156, 150), "Locked CN"),
    ("SceneHome/ChooseLevels/star_level.png", 40, 40, (255, 214, 40), "Star"),
    ("GameTeach/hint_text_0.png", 80, 28, (250, 120, 60), "Upgrade!"),
    ("GameTeach/hint_text_1.png", 80, 28, (250, 120, 60), "Upgrade CN"),
]

# Pictures the game writes over: their name in a corner, (file, width, height, colour, text).
CORNER_NAMED = [
    ("SceneHome/ChooseLevels/level_bg.png", 150, 170, (250, 240, 210), "Level"),
    ("SceneHome/ChooseLevels/star_bg.png", 130, 44, (120, 96, 70), "Stars"),
    ("SelectLevel/StatusBar/Gold.png", 260, 50, (246, 206, 90), "Coins"),
    ("SelectLevel/StatusBar/Diamond.png", 260, 50, (130, 200, 246), "Diamonds"),
]

# See-through pictures: hit boxes and glows, (file, width, height, colour,
# alpha[, name]); the name defaults to the file's. The lucky box's hit box and
# the upgrade hint's backing carry none: they lie over the box's own name and
# the hint's text.
CLEAR = [
    ("SelectLevel/Map_Area/hg.png", 500, 300, (255, 250, 200), GLOW_ALPHA),
    ("SelectLevel/Map_Area2/light_0.png", 900, 500, (255, 250, 210), GLOW_ALPHA),
    ("SelectLevel/Map_Area2/light_1.png", 200, 100, (255, 240, 180), GLOW_ALPHA),
    ("SelectLevel/OtherButton/FlightTouch.png", 110, 70, (200, 120, 200), HIT_ALPHA),
    ("SelectLevel/OtherButton/MapTouch.png", 90, 80, (220, 160, 60), HIT_ALPHA, ""),
    ("SceneHome/ChooseLevels/level_c.png", 160, 180, (255, 250, 150), 110),
    ("GameTeach/hint_bg.png", 100, 64, (255, 250, 220), 90, ""),
]

NUMBER_FONTS = [
    ("NumBer/Price_Status.png", 25, 30, "0123456789", (255, 250, 230)),
]

def map_pictures():
    """(file, width, height, colour, text) of every slot's map picture, open
    and grey; their text sits in a corner, clear of the name drawn over them."""
    out = []
    for slot, (_, colour) in enumerate(MAPS):
        area = slot // 5
        folder = AREA_FOLDERS[area]
        w, h = MAP_PICTURE[area]
        grey = tuple((c + 150) // 2 for c in colour)
        out.append(("%s/level_%d.png" % (folder, slot), w, h, colour, "Map %d" % (slot + 1)))
        out.append(("%s/level_%d_gray.png" % (folder, slot), w, h, grey, "Map %d locked" % (slot + 1)))
    return out


def map_names():
    out = []
    for slot, (name, _) in enumerate(MAPS):
        folder = AREA_FOLDERS[slot // 5]
        nw, nh = NAME_PICTURE
        out.append(("%s/text_%d.png" % (folder, slot), nw, nh, (252, 246, 226), name))
        out.append(("%s/text_cn_%d.png" % (folder, slot), nw, nh, (252, 240, 226), name + " CN"))
    return out


def map_buttons():
    return [("%s/button_%d_level.png" % (AREA_FOLDERS[slot // 5], slot),) + MAP_PICTURE[slot // 5]
            + (MAPS[slot][1], HIT_ALPHA) for slot in range(len(MAPS))]


def plus_button(path, width, height, colour, pressed):
    """A see-through touch area over a coin or diamond count, its plus sign
    at the right end."""
    sign = assetlib.labelled_pixels(height, height, colour, "+")
    pixels = bytearray(bytes((255, 255, 255, 0)) * (width * height))
    left = width - height - (2 if pressed else 0)
    for y in range(height):
        row = (y * width + left) * 4
        pixels[row:row + height * 4] = sign[y * height * 4:(y + 1) * height * 4]
    assetlib.write_bytes(path, assetlib.pixels_png(width, height, pixels))


# --- studio files ---

def candle():
    """A candle on the map, flickering over 60 frames."""
    flame = node("sprite", name="Candle", image="GameAct/SelectLevel_Act/LazhuRes/candle.png",
                 keys=[key(0, scale=1.0), key(20, scale=1.08), key(40, scale=0.95), key(60, scale=1.0)])
    return node(children=[flame], name="LazhuAct"), [], 60


def airship():
    """The airship to the other area, floating over its button (11 left, 50 up)."""
    ship = node("sprite", name="Flight", image="GameAct/SelectLevel_Act/FlightRes/flight.png", x=-11,
                keys=[key(0, y=50), key(45, y=56), key(90, y=50)])
    return node(children=[ship], name="FlightLevelNode"), [], 90


def lucky_box():
    """The lucky box, over its button (6 right, 18 up), rocking."""
    box = node("sprite", name="Box", image="GameAct/MapBoxNode/MapBoxRes/box.png", x=6, y=18,
               keys=[key(0, rotation=0), key(15, rotation=-6), key(30, rotation=6), key(45, rotation=0),
                     key(120, rotation=0)])
    return node(children=[box], name="MapBoxNode"), [], 120


def finger():
    """The pointing finger of the first tap, nudging towards map 1."""
    hand = node("sprite", name="Finger", image="GameAct/Communal/TeachShouzhiRes/finger.png",
                keys=[key(0, x=0, y=0), key(20, x=24, y=0), key(40, x=0, y=0)])
    return node(children=[hand], name="TeachShouzhiAct"), [], 40


STUDIO = [
    ("GameAct/SelectLevel_Act/LazhuAct.csb", candle),
    ("GameAct/SelectLevel_Act/FlightLevelNode.csb", airship),
    ("GameAct/MapBoxNode/MapBoxNode.csb", lucky_box),
    ("GameAct/Communal/TeachShouzhiAct.csb", finger),
]


# --- texts ---
# Language order: English, simplified Chinese, traditional Chinese, Japanese,
# Korean, German.

TAP_HERE = ["Tap here to enter!", "点击这里进入！", "點擊這裡進入！"]

SHORTAGE = {
    "need_Level": ["Your hero level is too low!", "英雄等级不足！", "英雄等級不足！",
                   "ヒーローレベルが足りません！", "영웅 레벨이 부족해요!", "Deine Heldenstufe ist zu niedrig!"],
    "need_diamond": ["Not enough diamonds!", "钻石不足！", "鑽石不足！", "ダイヤが足りません！",
                     "다이아몬드가 부족해요!", "Nicht genug Diamanten!"],
    "need_money": ["Not enough coins!", "金币不足！", "金幣不足！", "コインが足りません！",
                   "코인이 부족해요!", "Nicht genug Münzen!"],
    "need_Time": ["Not available yet!", "时间未到！", "時間未到！", "まだ受け取れません！",
                  "아직 받을 수 없어요!", "Noch nicht verfügbar!"],
}
SHORTAGE_KEY = re.compile(r"^Lang_\d+_need_(Level|diamond|money|Time)$")


def level_info(path):
    """The level texts with the shortage hints; the other keys stay as they are."""
    entries = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            entries = {k: v for k, v in plistlib.load(f).items() if not SHORTAGE_KEY.match(k)}
    for name, texts in SHORTAGE.items():
        entries.update(assetlib.per_language("Lang_%%d_%s" % name, texts))
    return {k: entries[k] for k in sorted(entries)}


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, text in SCENERY + map_names():
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, assetlib.own_colour(name, colour),
                                                   text or assetlib.placeholder_name(name)))
    for name, width, height, colour, text in CORNER_NAMED + map_pictures():
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text)
    for name, width, height, colour, alpha, *text in CLEAR + map_buttons():
        assetlib.write_named_png(os.path.join(root, name), width, height, colour[:3] + (alpha,), *text)
    for slot in range(1, 8):
        name = "SceneHome/ChooseLevels/Name_level_%d.png" % slot
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(176, 44, (250, 230, 190), "Map %d %s" % (slot, MAPS[slot - 1][0])))
    for pressed, name in enumerate(["Button_1.png", "Button_2.png"]):
        plus_button(os.path.join(root, "SelectLevel/StatusBar", name), 250, 50, (250, 200, 60), pressed)
    for name, width, height, chars, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour, chars)
    assetlib.write_studios(root, STUDIO)
    # The kitchen panel's texts share the dictionary (tools/gen_kitchen_panel_assets.py).
    assetlib.merge_plist(os.path.join(root, "GameFonts/GameTeachHome.xml"), re.compile(r"^tap_here_to_enter_\d+$"),
                         assetlib.per_language("tap_here_to_enter_%d", TAP_HERE))
    info = os.path.join(root, "GameFonts/GameLevelInfo.xml")
    assetlib.write_plist(info, level_info(info))


if __name__ == "__main__":
    main()
