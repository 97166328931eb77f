#!/usr/bin/env python3
"""Writes the content of the level list's decorations tab under assets/: the
panel's frame, info window (bonus icons and bars), level badge and pips,
day/night toggle; the boards of maps 1 to 6 where the kitchens do not already
draw their pictures (the house wall and the sea strip of the board, the
forest's mirror pair, the vortex's big fish, every decoration of the city by
day and night with its sky and backdrop); the touch area of every decoration,
laid on its picture; the decoration tutorial's two targets; the number font
"Schedule_Num"; the upgrade burst ("DecotateUpGoodsAct.csb"); and the texts
in six languages ("GameFonts/GameDecotate.xml", and the tab's keys of
"GameFonts/GameTeachHome.xml" and "GameFonts/GameTeach.xml", whose other keys
stay as they are).

The other decoration pictures and the backgrounds of maps 2, 4 and 5 are the
kitchens' own (tools/gen_house_assets.py, gen_forest_assets.py,
gen_ocean_assets.py, gen_snowfield_assets.py, gen_vortex_assets.py): run
those first, since a touch area is sized from the picture it lies on.

Run from anywhere: python3 tools/gen_decoration_assets.py [assets-dir]"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

DECO = "SceneHome/ChooseLevels/DecorationS/"
TOUCH = DECO + "TouchGoods_"
CITY = "GameScene6/Decorate/"

# --- the boards: where each decoration shows on the panel ---
#
# A board's background lies on the panel at `at` with `scale`; its size is
# read from the picture. A slot: (picture, place on the background, touch
# area, its place on the panel[, the box the picture shows, panel points]).
# The last is given for the pictures written here, each drawn where its
# touch area lies; the others show their whole picture.

BOARDS = {
    1: {"background": DECO + "Board_House.png", "at": (471, 232), "scale": 0.68, "slots": [
        ("GameScene/Decotate/id_0.png", (640, 290), "1/Decor_0_deng", (727, 309)),
        ("GameScene/Decotate/id_1.png", (797, 121), "1/Decor_1_zhuo", (610, 225)),
        ("GameScene/Decotate/id_2.png", (1087, 67), "1/Decor_2_box", (770, 174)),
        ("GameScene/Decotate/id_3.png", (482, 174), "1/Decor_3_gen", (375, 263)),
        ("GameScene/Decotate/id_4.png", (617, 229), "1/Decor_4_sb", (459, 276)),
        ("GameScene/Decotate/id_5.png", (173, 197), "1/Decor_5_shu", (165, 270)),
        ("GameScene/Decotate/id_6.png", (779, 94), "1/Decor_6_dt", (561, 185)),
    ]},
    2: {"background": "GameScene2/Decotate/bg_0.png", "at": (472, 232), "scale": 0.67, "slots": [
        ("GameScene2/Decotate/good_0.png", (640, 190), "2/Decor_0_fang", (472, 222)),
        ("GameScene2/Decotate/good_1.png", (823, 302), "2/Decor_1_fang2", (576, 299)),
        ("GameScene2/Decotate/good_2.png", (991, 300), "2/Decor_2_fang3", (716, 297)),
        ("GameScene2/Decotate/good_3.png", (640, 165), "2/Decor_3_hulan", (472, 188)),
        ("GameScene2/Decotate/good_4.png", (640, 190), "2/Decor_4_jingzi", (847, 236)),
    ]},
    3: {"background": DECO + "Board_Ocean.png", "at": (472, 181), "scale": 0.68, "slots": [
        ("GameScene3/Decorate/good_0.png", (208, 55), "3/Decor_0_tong", (162, 178)),
        ("GameScene3/Decorate/good_1.png", (616, 151), "3/Decor_1_chuan", (453, 214)),
        ("GameScene3/Decorate/good_2.png", (983, 157), "3/Decor_2_pingzi", (701, 228)),
        ("GameScene3/Decorate/good_3.png", (175, 207), "3/Decor_3_zhangyu", (157, 283)),
        ("GameScene3/Decorate/good_4.png", (937, 219), "3/Decor_4_shan", (666, 288)),
    ]},
    4: {"background": "GameScene4/Decorate/bg.png", "at": (472, 212), "scale": 0.7, "slots": [
        ("GameScene4/Decorate/good_%d.png" % i, at, "4/Touch_Decor_%d" % i, touch)
        for i, (at, touch) in enumerate([((353, 273), (260, 275)), ((401, 200), (304, 207)),
                                         ((746, 222), (540, 217)), ((908, 252), (658, 246)),
                                         ((1112, 194), (800, 205))])]},
    5: {"background": "GameScene5/Decorate/bg_0.png", "at": (476, 221), "scale": 0.7, "slots": [
        ("GameScene5/Decorate/goods_%d.png" % i, at, "5/Touch_Decor_%d" % i, touch)
        for i, (at, touch) in enumerate([((670, 280), (505, 292)), ((623, 300), (511, 195)),
                                         ((334, 257), (239, 285)), ((924, 158), (700, 200)),
                                         ((278, 139), (203, 182)), ((940, 293), (681, 298)),
                                         ((488, 294), (374, 295))])]},
    6: {"background": CITY + "bg.png", "at": (475, 216), "scale": 0.7, "slots": [
        (CITY + "goods_%d.png" % i, at, "6/Touch_Decor_%d" % i, touch)
        for i, (at, touch) in enumerate([((319, 92), (273, 170)), ((581, 143), (436, 174)),
                                         ((236, 292), (177, 278)), ((573, 278), (488, 278)),
                                         ((620, 198), (377, 295))])]},
    # The city's night set on the same background.
    "6n": {"background": CITY + "bg.png", "at": (475, 216), "scale": 0.7, "slots": [
        (CITY + "n_goods_%d.png" % i, at, "6/N_Touch_Decor_%d" % i, touch)
        for i, (at, touch) in enumerate([((266, 197), (265, 192)), ((917, 197), (790, 232)),
                                         ((489, 349), (382, 303)), ((657, 222), (537, 285)),
                                         ((816, 98), (603, 177))])]},
}

# The board's own backgrounds, (file, width, height, colour, name): the
# kitchens draw theirs over the whole screen.
BACKGROUNDS = [
    (DECO + "Board_House.png", 1280, 300, (214, 190, 150), "House wall"),
    (DECO + "Board_Ocean.png", 1280, 150, (70, 130, 190), "Sea"),
    (CITY + "bg.png", 1280, 396, (196, 200, 214), "City street"),
]

# The pictures written here and what each shows: (file, name, colour, size on
# the panel). Each is drawn where its touch area lies.
OWN_PICTURES = {
    "GameScene2/Decotate/good_4.png": ("Mirrors", (170, 200, 220), None),
    "GameScene5/Decorate/goods_1.png": ("Big fish", (90, 120, 200), (150, 62)),
    CITY + "goods_0.png": ("Street lamp", (214, 170, 90), (100, 62)),
    CITY + "goods_1.png": ("Flower stall", (214, 110, 140), (100, 62)),
    CITY + "goods_2.png": ("Awning", (110, 170, 120), (100, 62)),
    CITY + "goods_3.png": ("Shop sign", (200, 140, 80), (100, 62)),
    CITY + "goods_4.png": ("Fountain", (110, 160, 214), (100, 62)),
    CITY + "n_goods_0.png": ("Lanterns", (230, 200, 90), (100, 62)),
    CITY + "n_goods_1.png": ("Neon sign", (200, 90, 200), (100, 62)),
    CITY + "n_goods_2.png": ("Moon", (230, 230, 170), (100, 62)),
    CITY + "n_goods_3.png": ("Fireflies", (170, 220, 110), (100, 62)),
    CITY + "n_goods_4.png": ("Night market", (150, 120, 200), (100, 62)),
}
# The forest's mirrors: the two pieces the forest kitchen shows alone, on
# one wall-wide picture (the wall's own coordinates, y from the foot).
MIRRORS = [((81, 191), (100, 180)), ((1205, 191), (100, 180))]
MIRROR_CANVAS = (1280, 380)

# The city's night glows of slots 0 and 1 and its night sky.
NIGHT_PIECES = [
    (CITY + "n_goods_0_d.png", 200, 150, (255, 230, 140, 90), "Lantern glow"),
    (CITY + "n_goods_1_d.png", 200, 150, (255, 150, 255, 90), "Neon glow"),
    (CITY + "bg_n.png", 1280, 396, (20, 30, 80, 120), "Night"),
]

# A touch area covers its picture around its point, at least a finger's
# width even where the point lies near the picture's edge, at most the cap,
# and keeps clear of the touch areas before it.
TOUCH_HALF = (60, 40)
TOUCH_FINGER = (24, 20)
TOUCH_LEAST = 8

# --- the panel ---

# (file, width, height, colour, text)
PANEL = [
    (DECO + "info_bg.png", 300, 200, (250, 238, 214), ""),
    (DECO + "clear_info.png", 40, 40, (220, 80, 70), "X"),
    (DECO + "Info_logo_0.png", 36, 36, (120, 180, 240), "Time"),
    (DECO + "Info_logo_1.png", 36, 36, (240, 170, 110), "Wait"),
    (DECO + "Info_logo_2.png", 36, 36, (250, 210, 80), "Tip"),
    (DECO + "Info_logo_3.png", 36, 36, (170, 220, 130), "Tip time"),
    (DECO + "prop_bg.png", 170, 16, (110, 86, 66), ""),
    (DECO + "prop_info.png", 166, 12, (110, 200, 90), ""),
    (DECO + "prop_add.png", 166, 12, (250, 230, 120), ""),
    (DECO + "level_bg.png", 82, 26, (110, 80, 56), ""),
    (DECO + "level_bg_logo.png", 20, 20, (250, 210, 60), ""),
    (DECO + "Weather_Day.png", 80, 80, (250, 214, 100), "Day"),
    (DECO + "Weather_Night.png", 80, 80, (60, 70, 140), "Night"),
]
FRAME = (DECO + "deco_bg.png", 890, 255, (150, 110, 76, 255), "Decorations: tap one to upgrade it")
# The tutorial's touch areas lie over its bubbles (the night lesson shows them
# but never asks for them): half see-through, and the decoration's one with no
# name strip, which would sit on the intro's text; the finger shows the way.
TEACH_TARGETS = [
    ("GameTeach/DecotateTeachTouch/touch_goods.png", 160, 100, (255, 240, 80, 120), ""),
    ("GameTeach/DecotateTeachTouch/touch_upgoods.png", 240, 100, (255, 240, 80, 120), "Tap: upgrade"),
]
# '/' is drawn as the per cent sign.
NUMBER_FONT = ("NumBer/Schedule_Num.png", 25, 30, "%0123456789", (120, 86, 50))
BURST = "GameAct/SelectLevel_Act/DecotateUpGoodsRes/burst.png"


def upgrade_burst():
    """A ring that swells and fades over the badge for a second. The node
    lies 140 left of the badge's corner as the game places it on the list's
    window, which on a 1280-wide screen is 115 below and 25 left of the
    window's own point: the ring makes up for it."""
    ring = node("sprite", name="Burst", image=BURST, x=3, y=-106,
                keys=[key(0, scale=0.4, opacity=255), key(36, scale=1.1, opacity=220), key(60, scale=1.4, opacity=0)])
    return node(children=[ring], name="DecotateUpGoodsAct"), [], 60


STUDIO = [("GameAct/SelectLevel_Act/DecotateUpGoodsAct.csb", upgrade_burst)]

# --- texts ---

BONUS_NAMES = [
    ["Level time", "关卡时间", "關卡時間", "ステージ時間", "스테이지 시간", "Levelzeit"],
    ["Patience", "顾客耐心", "顧客耐心", "お客の忍耐", "손님 인내심", "Geduld"],
    ["Tips", "小费金额", "小費金額", "チップ額", "팁 금액", "Trinkgeld"],
    ["Tip time", "小费时间", "小費時間", "チップ時間", "팁 시간", "Trinkgeldzeit"],
]
FREE = ["FREE", "免费", "免費"]
STEPS = [
    ["Tap the tablecloth to see what it gives!", "点击桌布，看看它有什么加成！", "點擊桌布，看看它有什麼加成！"],
    ["Bought! Decorations give every level more time, make customers wait longer and raise the tips.",
     "买好了！装饰让每关时间更长，顾客更有耐心，小费更多。",
     "買好了！裝飾讓每關時間更長，顧客更有耐心，小費更多。"],
]
# By key prefix: English, Chinese (both scripts), Japanese, Korean, German.
INTRO = [
    ("en_", "Decorate your restaurant! Each decoration gives more time, more patience and bigger tips.",
     "At night the city has decorations of its own! Tap the sun or the moon to switch."),
    ("", "装饰你的餐厅吧！每件装饰都让时间更长、顾客更耐心、小费更多。",
     "城市的夜晚有自己的装饰！点击太阳或月亮来切换。"),
    ("jp_", "お店を飾りましょう！飾りで時間が延び、お客がより待ってくれて、チップも増えます。",
     "夜の街には夜の飾りがあります！太陽か月をタップして切り替えましょう。"),
    ("ko_", "식당을 꾸며 보세요! 장식마다 시간이 늘고 손님이 더 기다리고 팁이 많아져요.",
     "밤의 도시에는 밤 장식이 따로 있어요! 해나 달을 눌러 바꿔 보세요."),
    ("de_", "Schmücke dein Restaurant! Jede Dekoration bringt mehr Zeit, mehr Geduld und mehr Trinkgeld.",
     "Nachts hat die Stadt eigene Dekorationen! Tippe auf Sonne oder Mond zum Wechseln."),
]
HOME_KEYS = re.compile(r"^decorate_teach_(free_langue_\d+|langue_\d+_id_\d+)$")
INTRO_KEYS = re.compile(r"^(en_|jp_|ko_|de_)?Scene_teach(_night)?_decotate$")


def home_texts():
    entries = assetlib.per_language("decorate_teach_free_langue_%d", FREE)
    for text_id, texts in enumerate(STEPS):
        for language, text in enumerate(texts):
            entries["decorate_teach_langue_%d_id_%d" % (language, text_id)] = text
    return entries


def intro_texts():
    entries = {}
    for prefix, day, night in INTRO:
        entries[prefix + "Scene_teach_decotate"] = day
        entries[prefix + "Scene_teach_night_decotate"] = night
    return entries


def bonus_names():
    entries = {}
    for row, texts in enumerate(BONUS_NAMES):
        for language, text in enumerate(texts):
            entries["Lang_%d_info_name_%d" % (language, row)] = text
    return entries


# --- geometry ---

def background_size(root, board):
    for name, width, height, _, _ in BACKGROUNDS:
        if name == board["background"]:
            return width, height
    return assetlib.png_size(os.path.join(root, board["background"]))


def to_panel(board, size, point):
    """A point of the background on the panel."""
    (cx, cy), s, (w, h) = board["at"], board["scale"], size
    return cx + (point[0] - w / 2) * s, cy + (point[1] - h / 2) * s


def to_background(board, size, point):
    (cx, cy), s, (w, h) = board["at"], board["scale"], size
    return w / 2 + (point[0] - cx) / s, h / 2 + (point[1] - cy) / s


def shown_box(root, board, size, slot):
    """(left, bottom, right, top) on the panel of what a slot's picture shows."""
    picture, at, _, touch = slot
    own = OWN_PICTURES.get(picture)
    if own and own[2]:
        w, h = own[2]
        return touch[0] - w / 2, touch[1] - h / 2, touch[0] + w / 2, touch[1] + h / 2
    if picture == "GameScene2/Decotate/good_4.png":
        boxes = [mirror_box(board, size, piece) for piece in MIRRORS]
        return next(b for b in boxes if b[0] <= touch[0] <= b[2])
    pw, ph = assetlib.png_size(os.path.join(root, picture))
    x, y = to_panel(board, size, at)
    s = board["scale"]
    return x - pw * s / 2, y - ph * s / 2, x + pw * s / 2, y + ph * s / 2


def mirror_box(board, size, piece):
    (x, y), (w, h) = piece
    left, bottom = to_panel(board, size, (x - w / 2, y - h / 2))
    right, top = to_panel(board, size, (x + w / 2, y + h / 2))
    return left, bottom, right, top


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def touch_areas(root, board):
    """Each slot's touch area (file, width, height): as large as its picture
    allows around its point; where two would meet, both stop a point short of
    the middle between their points, across the way they lie furthest apart."""
    size = background_size(root, board)
    placed = []
    for slot in board["slots"]:
        left, bottom, right, top = shown_box(root, board, size, slot)
        tx, ty = slot[3]
        area = [tx, ty, max(TOUCH_FINGER[0], min(tx - left, right - tx, TOUCH_HALF[0])),
                max(TOUCH_FINGER[1], min(ty - bottom, top - ty, TOUCH_HALF[1]))]
        for other in placed:
            if not overlaps(box_of(area), box_of(other)):
                continue
            dx, dy = abs(tx - other[0]), abs(ty - other[1])
            axis = 2 if dx / (area[2] + other[2]) >= dy / (area[3] + other[3]) else 3
            half = (dx if axis == 2 else dy) / 2 - 1
            area[axis] = max(TOUCH_LEAST, min(area[axis], half))
            other[axis] = max(TOUCH_LEAST, min(other[axis], half))
        placed.append(area)
    return [(TOUCH + slot[2] + ".png", int(2 * a[2]), int(2 * a[3])) for slot, a in zip(board["slots"], placed)]


def box_of(area):
    tx, ty, hx, hy = area
    return tx - hx, ty - hy, tx + hx, ty + hy


def own_picture(root, board, size, slot):
    """A see-through canvas centred on the slot's place, the thing itself
    drawn under the slot's touch area."""
    picture, at, _, touch = slot
    name, colour, shown = OWN_PICTURES[picture]
    s = board["scale"]
    cx, cy = to_background(board, size, touch)
    w, h = shown[0] / s, shown[1] / s
    half_w = abs(cx - at[0]) + w / 2 + 2
    half_h = abs(cy - at[1]) + h / 2 + 2
    width, height = int(2 * half_w), int(2 * half_h)
    left = int(width / 2 + (cx - at[0]) - w / 2)
    top = int(height / 2 - (cy - at[1]) - h / 2)
    return assetlib.part_png(width, height, (left, top, int(w), int(h)), colour + (255,), name)


def mirrors_picture():
    width, height = MIRROR_CANVAS
    pixels = bytearray(bytes((255, 255, 255, 0)) * (width * height))
    for n, ((x, y), (w, h)) in enumerate(MIRRORS):
        part = assetlib.labelled_pixels(w, h, (170, 200, 220, 255), "Mirror")
        left, top = x - w // 2, height - y - h // 2
        for row in range(h):
            at = ((top + row) * width + left) * 4
            pixels[at:at + w * 4] = part[row * w * 4:(row + 1) * w * 4]
    return assetlib.pixels_png(width, height, pixels)


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, text in BACKGROUNDS:
        assetlib.write_bytes(os.path.join(root, name), assetlib.labelled_png(width, height, colour, text))
    # Their names in a corner: they lie over the day street and its pieces, whose names stay readable.
    for name, width, height, colour, text in NIGHT_PIECES:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text)
    assetlib.write_bytes(os.path.join(root, "GameScene2/Decotate/good_4.png"), mirrors_picture())
    for key_, board in BOARDS.items():
        size = background_size(root, board)
        for slot in board["slots"]:
            if slot[0] in OWN_PICTURES and OWN_PICTURES[slot[0]][2]:
                assetlib.write_bytes(os.path.join(root, slot[0]), own_picture(root, board, size, slot))
    # The touch areas after every picture they lie on.
    for key_, board in BOARDS.items():
        for name, width, height in touch_areas(root, board):
            assetlib.write_bytes(os.path.join(root, name), assetlib.solid_png(width, height, (255, 255, 255, 0)))

    for name, width, height, colour, text in PANEL:
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, assetlib.own_colour(name, colour), text))
    name, width, height, colour, text = FRAME
    assetlib.write_bytes(os.path.join(root, name), assetlib.framed_png(width, height, colour, text, rim=8))
    for name, width, height, colour, text in TEACH_TARGETS:
        assetlib.write_framed_png(os.path.join(root, name), width, height, colour, text)
    name, width, height, chars, colour = NUMBER_FONT
    assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour, chars)
    assetlib.write_bytes(os.path.join(root, BURST), assetlib.framed_png(120, 120, (255, 240, 150, 255), "Up!"))
    assetlib.write_studios(root, STUDIO)

    assetlib.write_plist(os.path.join(root, "GameFonts/GameDecotate.xml"),
                         {k: v for k, v in sorted(bonus_names().items())})
    assetlib.merge_plist(os.path.join(root, "GameFonts/GameTeachHome.xml"), HOME_KEYS, home_texts())
    assetlib.merge_plist(os.path.join(root, "GameFonts/GameTeach.xml"), INTRO_KEYS, intro_texts())


if __name__ == "__main__":
    main()
