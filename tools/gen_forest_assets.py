#!/usr/bin/env python3
"""Writes the content of the forest kitchen (map 2) under assets/: the
backgrounds and the back wall with its decorations, the station and item
pictures (pots, bowls, soups, bread plates, powders, vegetables, the ready
dishes and the fire), the hit boxes the stations test touches against, the
studio file of the boiling pot (the held fire, "FireballAct.csb", is the
snowfield generator's), and the forest tutorial's
texts in "GameFonts/GameTeach.xml" in the six languages (the other maps'
texts in that dictionary are kept).

Every picture is a placeholder in a colour of its own that names the goods it
shows. Pictures laid over each other (a bowl, its soup and its vegetables; a
bread plate and what lies on it; a pot's materials) each fill only their own
band, so every part of a dish stays readable. The backgrounds hang in front of
the customers and are see-through above the tables. Hit boxes are sized so
that the boxes a touch tests one after another do not overlap.

Run from anywhere: python3 tools/gen_forest_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import layout_box, studio_key as key, studio_node as node  # noqa: E402

S2 = "GameScene2/"
CLEAR = (0, 0, 0, 0)

# The goods of map 2 by index, as the player reads them.
GOODS = {3: "WOOD BOWL", 4: "STONE BOWL", 5: "GOLD BOWL", 6: "MOSS", 7: "BERRY", 8: "STAR",
         9: "MUSHROOM", 10: "CARROT", 11: "PEPPER", 12: "BREAD", 13: "CAKE", 14: "EGG"}
SHORT = {6: "MOSS", 7: "BERY", 8: "STAR", 9: "MUSH", 10: "CARR", 11: "PEPP"}


def write_canvas(root, name, width, height, boxes, fill=CLEAR, frame=None):
    assetlib.write_canvas(os.path.join(root, name), width, height, boxes, fill, frame)


def solid(root, name, width, height, text, alpha=255):
    colour = assetlib.colour_of(name)[:3] + (alpha,)
    write_canvas(root, name, width, height, [(0, 0, width, height, colour, text)])


def ready_dish(root, name, text):
    write_canvas(root, name, 90, 70, [(0, 12, 90, 58, assetlib.colour_of(name), text)])


# --- backgrounds: their own coordinates are the kitchen layout ---

TABLES = [(298, 393), (639, 398), (989, 397)]
FLOOR_TOP = 330


def backgrounds(root):
    # The kitchen floor under the stations (y 0 to 420 at y 210); above y 330
    # it is see-through, so the customers' order boxes show down to the tables.
    floor = (0, 420 - FLOOR_TOP, 1280, FLOOR_TOP, (176, 150, 112), "")
    write_canvas(root, S2 + "BackGround/bg_0.png", 1280, 420,
                 [floor, layout_box(420, 640, FLOOR_TOP - 20, 1280, 40, (150, 125, 90), "BG_0 KITCHEN FLOOR")])
    # The front counter carrying the vegetable boxes (y 0 to 260).
    write_canvas(root, S2 + "BackGround/bg_1.png", 1280, 260,
                 [layout_box(260, 640, 12, 1280, 24, (140, 100, 60), "BG_1 FRONT COUNTER")])
    # The customers' three tables, in front of them (y 0 to 514); the bowls
    # stand on their tops.
    tables = [layout_box(514, x, y - 55, 330, 60, (150, 105, 65), "TABLE %d" % t)
              for t, (x, y) in enumerate(TABLES)]
    write_canvas(root, S2 + "BackGround/bg_2.png", 1280, 514, tables)
    # The sheet every station hangs on: nothing of its own to hide them.
    write_canvas(root, S2 + "BackGround/bg_top.png", 1280, 720,
                 [(2, 2, 120, 14, (90, 120, 70, 120), "BG_TOP")])
    # The back wall behind the customers (at y 530, down to the floor) and its pieces.
    write_canvas(root, S2 + "Decotate/bg_0.png", 1280, 460, [(0, 0, 1280, 460, (196, 214, 168), "FOREST WALL")])
    solid(root, S2 + "Decotate/bg_1.png", 1200, 60, "WALL SHELF")
    solid(root, S2 + "Decotate/bg_2_0.png", 150, 300, "TREE LEFT")
    solid(root, S2 + "Decotate/bg_2_1.png", 150, 300, "TREE RIGHT")
    for name, w, h, text in [("good_0", 260, 70, "DECOR 1 GARLAND"), ("good_1", 110, 90, "DECOR 2 LAMP"),
                             ("good_2", 110, 90, "DECOR 3 CLOCK"), ("good_3", 360, 40, "DECOR 4 BANNER"),
                             ("good_4_0", 100, 180, "DECOR 5 PLANT"), ("good_4_1", 100, 180, "DECOR 5 PLANT")]:
        solid(root, S2 + "Decotate/%s.png" % name, w, h, text)


# --- stations and items ---

BOWL_W, BOWL_H = 110, 80
# Parts of a bowl picture (x, top row, width, height): the bowl below, the
# soup and the vegetables side by side on it. The top rows stay clear: on a
# table they would cover the patience bar of the customer behind it.
BOWL_BANDS = {"bowl": (0, 58, 110, 22), "soup": (0, 36, 40, 22), "veg": (40, 36, 70, 22)}
VARIANTS = {"a_0": [9], "a_1": [10], "a_2": [11], "b_1": [9, 10], "b_2": [9, 11], "b_3": [10, 11],
            "c_0": [9, 10, 11]}


def veg_text(vegs):
    return "-".join(SHORT[v] for v in vegs) if len(vegs) > 1 else GOODS[vegs[0]]


def bowl_band(root, name, band, text):
    x, top, w, h = BOWL_BANDS[band]
    write_canvas(root, name, BOWL_W, BOWL_H, [(x, top, w, h, assetlib.colour_of(name), text)])


# A pot's inside (120 x 44): four quarters for the raw materials, two halves
# for a cooked soup.
POT_IN_W, POT_IN_H = 120, 44
QUARTER = {6: (0, 0), 7: (0, 0), 8: (0, 0), 9: (60, 0), 10: (0, 22), 11: (60, 22)}


def pot_inside(root, name, box, text):
    x, top, w, h = box
    write_canvas(root, name, POT_IN_W, POT_IN_H, [(x, top, w, h, assetlib.colour_of(name), text)])


def stations(root):
    mov = S2 + "MovGoods/"
    for k, goods in enumerate((3, 4, 5)):
        solid(root, mov + "Goods_%d_pile.png" % goods, 90, 80, GOODS[goods] + "S")
        bowl_band(root, mov + "Panzi/panzi_%d.png" % goods, "bowl", GOODS[goods])
    for powder in (6, 7, 8):
        solid(root, mov + "Goods_%d_pile.png" % powder, 90, 80, GOODS[powder] + " POWDER")
        bowl_band(root, mov + "Panzi/panzi_%d_e.png" % powder, "soup", GOODS[powder])
        pot_inside(root, mov + "Guo/tang_%d_L.png" % powder, QUARTER[powder] + (60, 22), SHORT[powder])
        pot_inside(root, mov + "Guo/veggie_%d_e.png" % powder, (0, 22, 120, 22), GOODS[powder] + " SOUP")
    for veg in (9, 10, 11):
        solid(root, mov + "Goods_%d_pile.png" % veg, 150, 80, GOODS[veg] + " BOX")
        solid(root, mov + "Veggie/Veggie_%d.png" % veg, 80, 50, GOODS[veg])
        pot_inside(root, mov + "Guo/veggie_%d.png" % veg, QUARTER[veg] + (60, 22), SHORT[veg])
    for variant, vegs in VARIANTS.items():
        bowl_band(root, mov + "Panzi/panzi_%s.png" % variant, "veg", veg_text(vegs))
        pot_inside(root, mov + "Guo/panzi_%s.png" % variant, (0, 0, 120, 22), veg_text(vegs))
    pot_inside(root, mov + "Guo/tang_0.png", (0, 0, 120, 44), "BROTH")
    pot_inside(root, mov + "Guo/bad_tang.png", (0, 0, 120, 44), "SPOILT SOUP")
    # The pot: its body below the rim, where the broth and materials show.
    write_canvas(root, mov + "Guo/guo_1.png", 140, 150, [(0, 48, 140, 102, (90, 90, 100), "POT")])
    write_canvas(root, mov + "Guo/guo_h.png", 140, 150, [(0, 0, 140, 150, (40, 30, 20, 150), "SPOILING")])
    solid(root, mov + "Guo/cooking.png", 130, 40, "LID COOKING")
    solid(root, mov + "Guo/fire.png", 90, 80, "FIRE")
    # The dish a lifted soup rides on: its rim shows below the soup.
    write_canvas(root, mov + "Panzi/move_tang.png", 110, 90, [(0, 76, 110, 14, (200, 190, 170), "SOUP DISH")])

    # Bread plates: the plate's rim below, the bread and each vegetable in a band of its own.
    # The top rows stay clear, as on a bowl: in an order box a bread plate
    # under a soup would cover the soup's bowl.
    write_canvas(root, mov + "MbPanzi/zhi.png", 130, 80, [(0, 58, 130, 22, (235, 230, 215), "BREAD PLATE")])
    plate_parts = [(0, (0, 10, 130, 23), "BREAD"), (1, (0, 34, 43, 23), "MUSH"), (2, (44, 34, 43, 23), "CARR"),
                   (3, (88, 34, 42, 23), "PEPP")]
    for n, (x, top, w, h), text in plate_parts:
        name = mov + "MbPanzi/mb_%d.png" % n
        write_canvas(root, name, 130, 80, [(x, top, w, h, assetlib.colour_of(name), text)])

    solid(root, mov + "Goods_12_pile.png", 100, 90, "BREAD BASKET")
    solid(root, mov + "Move_12.png", 80, 50, "BREAD")
    solid(root, mov + "Goods_13_pile.png", 100, 80, "CAKES")
    write_canvas(root, mov + "Goods_13_l.png", 110, 30, [(0, 0, 110, 30, (255, 240, 150, 140), "GLOW")])
    # The ready dishes fill their lower rows: an order box shows them full
    # size, just under the dish above.
    ready_dish(root, mov + "Move_13.png", "CAKE")
    solid(root, mov + "Goods_14_pile.png", 110, 90, "EGGS")
    ready_dish(root, mov + "Move_14.png", "EGG")
    # The ready dishes' stands are see-through but for their shelf and post.
    # The shelf lies just under the pile (the pile hangs on the stand).
    write_canvas(root, S2 + "BackGround/bg_fushi.png", 152, 386,
                 [(0, 236, 152, 20, (120, 80, 50), "CAKE STAND"), (66, 256, 20, 130, (120, 80, 50), "")])
    write_canvas(root, S2 + "BackGround/bg_long.png", 184, 258,
                 [(0, 78, 184, 20, (110, 75, 55), "EGG STAND"), (82, 98, 20, 160, (110, 75, 55), "")])
    solid(root, S2 + "BackGround/lazhu.png", 50, 80, "CANDLESTICK")


# Hit boxes: see-through pictures, each at the points named beside it (on bg_top).
HIT_BOXES = [
    ("t_trash.png", 110, 80),     # (250, 30)
    ("t_lazhu.png", 40, 70),      # candles (831, 282) (1190, 50)
    ("t_panzi.png", 90, 80),      # bowl piles (423, 145) (418, 253) (526, 289)
    ("t_twan.png", 330, 40),      # tables (298, 393) (639, 398) (989, 397)
    ("t_mwan.png", 110, 40),      # a bowl on a table, 15 above its row
    ("t_fen.png", 90, 75),        # powder jars (1057, 172) (1183, 229) (1047, 277)
    ("t_veggie.png", 150, 80),    # vegetable boxes (460, 48) (654, 48) (842, 48)
    ("t_mianbao.png", 100, 90),   # bread basket (75, 220)
    ("t_mbpanzi.png", 130, 90),   # bread plates (274, 225) (264, 118)
    ("t_fushi.png", 110, 90),     # cakes (66, 455)
    ("t_longdan.png", 110, 90),   # eggs (1189, 583)
    ("t_fire.png", 90, 80),       # fire (882, 184)
    ("t_guo.png", 90, 70),        # pots 0 and 2 (563, 176) (753, 176), every pot's drop
    ("t_guo2.png", 90, 70),       # pot 1 (653, 270)
]
HIT_ALPHA = 60
# A hit box lies on its station's own picture, which names it; only the
# candles have nothing else marking them.
HIT_BOX_NAMES = {"t_lazhu.png": "CANDLE"}


# --- studio files ---

def boil():
    """Bubbles rising out of a cooking pot, over 40 frames."""
    bubbles = node("sprite", name="Bubbles", image="GameAct/Scene_2_Act/BoilRes/bubbles.png", y=70,
                   keys=[key(0, y=66, opacity=255), key(20, y=76, opacity=180), key(40, y=66, opacity=255)])
    return node(children=[bubbles], name="BoilAct"), [("normal", 0, 40)], 40


STUDIO = [
    ("GameAct/Scene_2_Act/BoilAct.csb", boil),
]
STUDIO_PICTURES = [
    ("GameAct/Scene_2_Act/BoilRes/bubbles.png", 100, 30, "BOILING"),
]


# --- tutorial texts ---
# (7, text) of key "Scene_2_Teach_ID_7_<text>", in the languages of
# assetlib.TEACH_PREFIXES.

TEACH_TEXTS = {
    (7, 0): ["Welcome to the forest kitchen! Let's cook a soup together.",
        "欢迎来到森林厨房！我们一起来煮汤吧。",
        "森のキッチンへようこそ！一緒にスープを作りましょう。",
        "숲속 주방에 오신 걸 환영해요! 함께 수프를 끓여 봐요.",
        "Willkommen in der Waldküche! Kochen wir zusammen eine Suppe."],
    (7, 1): ["Drag a bowl onto the customer's table.",
        "把碗拖到客人的桌子上。",
        "お椀をお客さんのテーブルにドラッグしましょう。",
        "그릇을 손님의 테이블로 끌어다 놓으세요.",
        "Zieh eine Schale auf den Tisch des Gastes."],
    (7, 2): ["Drag a mushroom into the pot.",
        "把蘑菇拖进锅里。",
        "キノコを鍋にドラッグしましょう。",
        "버섯을 냄비에 끌어다 넣으세요.",
        "Zieh einen Pilz in den Topf."],
    (7, 3): ["Now drag the moss powder into the pot.",
        "再把苔藓粉拖进锅里。",
        "次に苔の粉を鍋にドラッグしましょう。",
        "이제 이끼 가루를 냄비에 넣으세요.",
        "Jetzt zieh das Moospulver in den Topf."],
    (7, 4): ["Drag the fire onto the pot to cook the soup.",
        "把火拖到锅上来煮汤。",
        "火を鍋にドラッグしてスープを煮ましょう。",
        "불을 냄비로 끌어다 수프를 끓이세요.",
        "Zieh das Feuer auf den Topf, um die Suppe zu kochen."],
    (7, 5): ["The soup is cooking. Wait a moment...",
        "汤正在煮，稍等一下……",
        "スープを煮ています。少し待ってね……",
        "수프가 끓고 있어요. 잠시 기다려요...",
        "Die Suppe kocht. Einen Moment..."],
    (7, 6): ["Done! Drag the soup into the bowl on the table.",
        "煮好了！把汤拖进桌上的碗里。",
        "できました！スープをテーブルのお椀にドラッグしましょう。",
        "다 됐어요! 수프를 테이블의 그릇에 부으세요.",
        "Fertig! Zieh die Suppe in die Schale auf dem Tisch."],
}

def main():
    root = assetlib.assets_root()
    backgrounds(root)
    stations(root)
    for name, width, height in HIT_BOXES:
        path = S2 + "GoodsTouch/" + name
        colour = assetlib.colour_of(path)[:3] + (HIT_ALPHA,)
        text = HIT_BOX_NAMES.get(name, "")
        assetlib.write_named_png(os.path.join(root, path), width, height, colour, text=text)
    for name, width, height, text in STUDIO_PICTURES:
        solid(root, name, width, height, text)
    assetlib.write_studios(root, STUDIO)
    assetlib.write_teach_texts(root, 2, TEACH_TEXTS)


if __name__ == "__main__":
    main()
