#!/usr/bin/env python3
"""Writes the content of the snowfield kitchen (map 4) under assets/: the
counter, table top, overlay and decoration pictures, the station and item
pictures with the names of the goods they show, the hit boxes the stations
test touches against, the studio files of the oven doors, the cutting board,
the merchant, the purchases, the potion burst and the tree fruit, the
merchant's price font, and the snowfield's tutorial texts in
"GameFonts/GameTeach.xml" in the six languages (the other maps' keys in that
shared dictionary are kept).

Every picture is a placeholder in a colour of its own with the name of what
it is written on it. The three full-screen sheets lie over the customers, so
they are see-through wherever the customers, their orders and patience bars
stand; the counter front is solid below the customers. Hit boxes are sized so
that the boxes of neighbouring stations meet without overlapping where the
same touch could reach both.

Run from anywhere: python3 tools/gen_snowfield_assets.py [assets-dir]"""

import os
import plistlib
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

S4 = "GameScene4"
ACT = "GameAct/Scene_4_Act"
CLEAR = (255, 255, 255, 0)

CHEESE = (250, 215, 80)
APPLE = (220, 50, 50)
BLUEBERRY = (70, 90, 200)
PUMPKIN = (240, 140, 30)
FRUITS = [("apple", APPLE), ("blueberry", BLUEBERRY), ("pumpkin", PUMPKIN)]
POWDERS = [("fire powder", (255, 60, 30)), ("sun powder", (255, 205, 40)), ("sea powder", (40, 150, 255))]
# The liquid of each potion picture (0 to 5) and the powders it is made of.
POTION_LIQUIDS = [("fire", (255, 22, 0)), ("sun", (255, 204, 0)), ("sea", (0, 145, 255)),
                  ("fire sun", (255, 93, 0)), ("fire sea", (255, 0, 241)), ("sun sea", (85, 255, 0))]

# The counter board: see-through above the counter, whose top edge is this
# far above the bottom of the screen (the seated customers stand above it).
COUNTER_TOP = 355


def patch_png(width, height, rect, rgba, label):
    """A see-through picture with one labelled patch (x, y, w, h; y from the top)."""
    x0, y0, w, h = rect
    patch = assetlib.labelled_pixels(w, h, rgba, label)
    pixels = bytearray(bytes(CLEAR) * (width * height))
    for y in range(h):
        row = (y0 + y) * width + x0
        pixels[row * 4:(row + w) * 4] = patch[y * w * 4:(y + 1) * w * 4]
    return assetlib.pixels_png(width, height, pixels)


# (file, width, height, colour, name shown)
PICTURES = [
    # scenery: the snowy sky and the bought decorations on it
    ("Decorate/bg.png", 1280, 404, (205, 225, 245), "snowfield sky"),
    ("Decorate/good_0.png", 140, 110, (245, 245, 250), "snowman"),
    ("Decorate/good_1.png", 120, 130, (60, 140, 90), "pine tree"),
    ("Decorate/good_2.png", 110, 120, (160, 220, 250), "ice lamp"),
    ("Decorate/good_3.png", 160, 90, (170, 90, 60), "sled"),
    ("Decorate/good_4.png", 170, 120, (225, 240, 250), "igloo"),
    ("BackGround/table_top_lan.png", 440, 60, (150, 110, 80), "slice shelf"),
    ("BackGround/table_top_pingzi.png", 150, 24, (120, 90, 70), "bottle crate"),
    ("BackGround/huo_0.png", 130, 40, (255, 120, 30), "oven fire"),
    ("BackGround/huo_1.png", 130, 40, (255, 130, 40), "oven fire"),
    ("BackGround/suo.png", 150, 110, (90, 90, 100), "oven locked"),
    ("small_bell.png", 70, 200, (230, 190, 60), "merchant bell"),
    # the crust pile, the crust and its toppings (see pies below), the bins' items
    ("MovGoods/Goods_13_pile.png", 130, 70, (210, 170, 110), "crust pile"),
    ("MovGoods/Goods_4_pile_0.png", 52, 40, CHEESE, "cheese"),
    ("MovGoods/Goods_4_pile_1.png", 52, 40, (245, 200, 60), "cheese"),
    ("MovGoods/Goods_5_pile_0.png", 46, 46, APPLE, "apple"),
    ("MovGoods/Goods_5_pile_1.png", 46, 46, (200, 40, 40), "apple"),
    ("MovGoods/Goods_6_pile.png", 42, 42, BLUEBERRY, "blueberry"),
    ("MovGoods/Goods_7_pile.png", 52, 46, PUMPKIN, "pumpkin"),
    ("MovGoods/Goods_12_pile.png", 260, 240, (90, 150, 80), "fruit tree"),
    ("MovGoods/Goods_12_pile_0.png", 50, 50, (230, 90, 160), "tree fruit"),
    ("MovGoods/Goods_14_pile.png", 90, 60, (235, 70, 90), "strawberry"),
    ("MovGoods/Goods_15_pile.png", 90, 60, (120, 70, 40), "chocolate"),
    ("MovGoods/Goods_16_pile.png", 80, 60, POWDERS[0][1], POWDERS[0][0]),
    ("MovGoods/Goods_17_pile.png", 80, 60, POWDERS[1][1], POWDERS[1][0]),
    ("MovGoods/Goods_18_pile.png", 80, 60, POWDERS[2][1], POWDERS[2][0]),
    ("MovGoods/unlock_panzi.png", 120, 100, (110, 110, 120), "bowl locked"),
    ("MovGoods/flame_0.png", 40, 60, (255, 100, 20), "fireball"),
    ("MovGoods/flame_0_bg.png", 70, 90, (255, 200, 80), "glow"),
    ("MovGoods/Pingzi/p_8.png", 116, 96, (200, 230, 240), "bottle"),
    # the merchant's stall and the purchases
    (ACT + "/MerchantRes/stall.png", 290, 250, (170, 120, 80), "merchant stall"),
    (ACT + "/MerchantRes/body1.png", 100, 130, (240, 200, 160), "merchant"),
    (ACT + "/MerchantRes/body2.png", 100, 130, (230, 180, 150), "merchant"),
    (ACT + "/MerchantRes/body3.png", 100, 130, (220, 190, 170), "merchant"),
    (ACT + "/MerchantRes/cover.png", 64, 56, (100, 80, 60), "sold out"),
    (ACT + "/MerchantRes/ware_0.png", 56, 48, CHEESE, "cheese"),
    (ACT + "/MerchantRes/ware_1.png", 56, 48, APPLE, "apple"),
    (ACT + "/MerchantRes/ware_2.png", 56, 48, BLUEBERRY, "blueberry"),
    (ACT + "/MerchantRes/ware_3.png", 56, 48, PUMPKIN, "pumpkin"),
    (ACT + "/MerchantRes/ware_4.png", 56, 48, (200, 230, 240), "bottle"),
    (ACT + "/SrFruitsRes/nl.png", 60, 50, CHEESE, "cheese"),
    (ACT + "/SrFruitsRes/ap.png", 60, 50, APPLE, "apple"),
    (ACT + "/SrFruitsRes/bb.png", 60, 50, BLUEBERRY, "blueberry"),
    (ACT + "/SrFruitsRes/pp.png", 60, 50, PUMPKIN, "pumpkin"),
    (ACT + "/SrFruitsRes/pz.png", 60, 50, (200, 230, 240), "bottle"),
    (ACT + "/OvenMenRes/door.png", 170, 130, (90, 60, 40, 90), "oven door"),
    (ACT + "/YaoshuiRes/burst.png", 110, 110, (255, 255, 255, 200), "burst"),
    (ACT + "/FrutRes/sprout.png", 30, 30, (120, 200, 90), "sprout"),
    (ACT + "/FrutRes/ripe.png", 50, 50, (230, 90, 160), "tree fruit"),
]
for _n, (_name, _colour) in enumerate(FRUITS):
    _k = 5 + _n
    PICTURES += [
        ("MovGoods/Pai/E_%d.png" % _k, 120, 80, _colour, "%s pie" % _name),
        ("MovGoods/Pai/B_%d.png" % _k, 120, 80, (60, 45, 40), "burnt %s pie" % _name),
    ]
    for _i in range(11):
        PICTURES.append((ACT + "/QiePaiRes/p_%d_%d.png" % (_n, _i), 44, 34, _colour, "%s pie" % _name))
    for _m in range(3):
        PICTURES.append(("MovGoods/Wan/f_%d_%d.png" % (_n, _m), 56, 40, _colour, "%s slice" % _name))
for _v, _prefix in enumerate("pln"):
    for _j in range(6):
        PICTURES.append(("MovGoods/Qie_pai/%s_%d.png" % (_prefix, _j), 50, 36, FRUITS[_v][1],
                         "%s slice" % FRUITS[_v][0]))
for _n, (_name, _colour) in enumerate(POTION_LIQUIDS):
    PICTURES.append(("MovGoods/Pingzi/p_%d.png" % _n, 70, 50, _colour, "%s potion" % _name))

# Pictures laid over a picture of the same size, showing one part of it.
OVERLAYS = [
    # the crust and what goes on it: the crust's name shows above the fruit,
    # the fruit's above the cheese
    ("MovGoods/Pai/P_13.png", 120, 80, (0, 0, 120, 80), (215, 175, 115), "crust"),
    ("MovGoods/Pai/P_4.png", 120, 80, (0, 52, 120, 28), CHEESE, "cheese"),
    ("MovGoods/Pai/P_5.png", 120, 80, (0, 26, 120, 54), APPLE, "apple"),
    ("MovGoods/Pai/P_6.png", 120, 80, (0, 26, 120, 54), BLUEBERRY, "blueberry"),
    ("MovGoods/Pai/P_7.png", 120, 80, (0, 26, 120, 54), PUMPKIN, "pumpkin"),
    # the bowl leaves its bottom rows clear: an order box stacks its dishes
    # 54 apart at 0.75, and a bowl reaching lower would cover the dish below;
    # the toppings lie right of every place a slice takes, in the kitchen and
    # in an order box alike
    ("MovGoods/Wan/w_0.png", 120, 100, (0, 0, 120, 78), (240, 240, 235), "bowl"),
    ("MovGoods/Wan/w_14.png", 120, 100, (71, 36, 48, 20), (235, 70, 90), "strawb"),
    ("MovGoods/Wan/w_15.png", 120, 100, (71, 58, 48, 20), (120, 70, 40), "choco"),
]

# Full-screen sheets: see-through, with a name in their corner.
SHEETS = [
    ("BackGround/back_top.png", 1280, 720, CLEAR, None, "back top"),
    # the counter below the customers, where the bins and the crust pile stand
    ("BackGround/table_money.png", 1280, 720, (255, 255, 255, 0), (720 - COUNTER_TOP, (190, 160, 130)),
     "counter"),
    # the table top carries the slices, pies, doors and bottles over the counter
    ("BackGround/table_top.png", 1026, 414, CLEAR, None, ""),
]

# Hit boxes: see-through pictures the stations test touches against, each at
# the layout point named beside it (on the back-top sprite).
HIT_BOXES = [
    ("GoodsTouch/t_trash.png", 100, 80),        # (184, 58)
    ("GoodsTouch/t_mianbing.png", 140, 80),     # crust pile (378, 56)
    ("GoodsTouch/t_tmianb.png", 200, 110),      # board (701, 186)
    ("GoodsTouch/t_tmianb_max.png", 250, 150),  # board drop area (701, 186)
    ("GoodsTouch/t_rongqi.png", 128, 70),       # vessels (634, 316) (780, 316) (926, 316)
    ("GoodsTouch/t_panzi.png", 120, 90),        # bowls (362, 181) (507, 181) (372, 291) (509, 291)
    ("GoodsTouch/t_caoqiao.png", 110, 50),      # strawberry (384, 393), chocolate (508, 393)
    ("GoodsTouch/t_cheese.png", 150, 100),      # (175, 327)
    ("GoodsTouch/t_pingguo.png", 110, 90),      # (225, 212)
    ("GoodsTouch/t_lanmei.png", 110, 90),       # (107, 212)
    ("GoodsTouch/t_nangua.png", 140, 50),       # (152, 90)
    ("GoodsTouch/t_oven.png", 160, 130),        # (1121, 232) (1121, 89)
    ("GoodsTouch/t_fireball.png", 150, 80),     # (1119, 365)
    ("GoodsTouch/t_pingzi_dui.png", 140, 80),   # bottle stock (665, 58)
    ("GoodsTouch/t_pingzi.png", 80, 100),       # bottle on the table (903, 189)
    ("GoodsTouch/t_yaofen.png", 80, 80),        # powders (789, 57) (875, 57) (961, 57)
    ("GoodsTouch/t_shuguo.png", 70, 70),        # tree spots, and the bell (74, 576)
]
HIT_ALPHA = 50
# The merchant's boxes answer only while he is there, over the tree: unseen.
MERCHANT_BOXES = [
    ("GoodsTouch/t_s_nailao.png", 70, 60),      # wares (256, 603) (168, 573) (80, 557)
    ("GoodsTouch/t_s_pingguo.png", 70, 60),     #   (138, 643) (77, 450)
    ("GoodsTouch/t_s_lanmei.png", 70, 60),
    ("GoodsTouch/t_s_nangua.png", 70, 60),
    ("GoodsTouch/t_s_pingzi.png", 70, 60),
    ("GoodsTouch/t_s_clear.png", 60, 50),       # (230, 490)
    ("GoodsTouch/t_shangren.png", 90, 80),      # merchant body (164, 475)
]

NUMBER_FONTS = [("NumBer/Merchant_Price.png", 25, 30, "0123456789")]


# --- studio files ---

def oven_door():
    """The oven door: "1" opens, "2" closes, "3" opens on a done pie, "4"
    closes on it, "5" puffs when the pie is done."""
    shut, wide = dict(x=0, opacity=255), dict(x=70, opacity=110)
    door = node("sprite", name="Door", image=ACT + "/OvenMenRes/door.png",
                keys=[key(0, **shut), key(10, **wide), key(11, **wide), key(21, **shut), key(22, **shut),
                      key(32, **wide), key(33, **wide), key(43, **shut), key(44, scale=1.0),
                      key(50, scale=1.06), key(56, scale=1.0)])
    return (node(children=[door], name="OvenMenNode"),
            [("1", 0, 10), ("2", 11, 21), ("3", 22, 32), ("4", 33, 43), ("5", 44, 56)], 56)


CUT_TAGS = [11, 13, 12, 14, 15, 16, 18, 21, 19, 20, 17]


def cutting_pie():
    """The pie on the board in eleven pieces (the apple pie's pictures; the
    kitchen swaps them for another fruit): "1" to "3" spread the pieces."""
    import math
    pieces = []
    for i, tag in enumerate(CUT_TAGS):
        angle = 2 * math.pi * i / len(CUT_TAGS)
        dx, dy = math.cos(angle), math.sin(angle)
        spread = [22, 30, 38, 46]
        keys = [key(f, x=round(dx * s, 1), y=round(dy * s * 0.6, 1))
                for f, s in ((0, spread[0]), (10, spread[1]), (11, spread[1]), (20, spread[2]),
                             (21, spread[2]), (30, spread[3]))]
        pieces.append(node("sprite", tag=tag, name="Piece%d" % i, image=ACT + "/QiePaiRes/p_0_%d.png" % i,
                           x=round(dx * spread[0], 1), y=round(dy * spread[0] * 0.6, 1), keys=keys))
    return node(children=pieces, name="QiePaiNode"), [("1", 0, 10), ("2", 11, 20), ("3", 21, 30)], 30


def purchase():
    """A bought ware rises and fades; the kitchen shows its picture on tag 2."""
    ware = node("sprite", tag=2, name="Ware", image=ACT + "/SrFruitsRes/nl.png",
                keys=[key(0, y=0, opacity=255, scale=0.8), key(15, y=30, scale=1.1), key(35, y=50, opacity=0)])
    return node(children=[ware], name="SrFruitsNode"), [], 35


def potion_burst():
    """The burst over a bottle as a powder falls in, tinted by the kitchen."""
    burst = node("sprite", name="Burst", image=ACT + "/YaoshuiRes/burst.png",
                 keys=[key(0, scale=0.3, opacity=255), key(35, scale=1.2, opacity=0)])
    return node(children=[burst], name="YaoshuiBoomNode"), [], 35


def tree_fruit():
    """A fruit of the tree: nothing at frame 0, "chusheng" a sprout,
    "chengshu" the ripe fruit."""
    sprout = node("sprite", name="Sprout", image=ACT + "/FrutRes/sprout.png", visible=False,
                  keys=[key(0, visible=False), key(1, visible=True, scale=0.4), key(20, scale=1.0),
                        key(21, visible=False), key(40, visible=False)])
    ripe = node("sprite", name="Ripe", image=ACT + "/FrutRes/ripe.png", visible=False,
                keys=[key(0, visible=False), key(20, visible=False), key(21, visible=True, scale=0.5),
                      key(40, scale=1.0)])
    return node(children=[sprout, ripe], name="FrutNode"), [("chusheng", 1, 20), ("chengshu", 21, 40)], 40


WARE_AT = [(256.16, 603.36), (167.74, 572.54), (80, 557), (137.98, 643.13), (77.38, 450.44)]
MERCHANT_AT = (148, 320)       # where the node stands once he has risen
COVER_TAGS = {2: 31, 3: 30, 4: 29}


def merchant():
    """The merchant behind his stall: tag 28 his body, holding his face (26),
    the price board (25) whose origin is the layout's (0, 275), the wares and
    the covers (29, 30, 31) over the bottles, pumpkin and blueberry shown
    while those are not sold; "1" a gentle bob."""
    mx, my = MERCHANT_AT
    parts = [node("sprite", name="Stall", image=ACT + "/MerchantRes/stall.png", x=-3, y=225, z=0),
             node("sprite", tag=26, name="Face", image=ACT + "/MerchantRes/body1.png", x=16, y=150, z=1)]
    for i, (x, y) in enumerate(WARE_AT):
        parts.append(node("sprite", name="Ware%d" % i, image=ACT + "/MerchantRes/ware_%d.png" % i,
                          x=round(x - mx, 2), y=round(y - my, 2), z=2))
        if i in COVER_TAGS:
            parts.append(node("sprite", tag=COVER_TAGS[i], name="Cover%d" % i, image=ACT + "/MerchantRes/cover.png",
                              x=round(x - mx, 2), y=round(y - my, 2), z=3))
    parts.append(node(tag=25, name="Prices", x=-mx, y=275 - my, z=4))
    body = node(tag=28, name="Body", children=parts,
                keys=[key(0, y=0), key(30, y=4), key(60, y=0)])
    return node(children=[body], name="MerchantNode"), [("1", 0, 60)], 60


def spark():
    """A spark where the knife meets the pie."""
    sparks = node("sprite", name="Spark", image="GameAct/Scene_3_Act/HuoxingRes/spark.png",
                  keys=[key(0, scale=0.4, opacity=255), key(20, scale=1.2, opacity=0)])
    return node(children=[sparks], name="HuoxingAct"), [], 20


def fireball():
    """The fireball under the finger, flickering."""
    flame = node("sprite", name="Fireball", image="GameAct/Communal/FireballRes/fireball.png",
                 keys=[key(0, scale=1.0), key(10, scale=1.1), key(20, scale=1.0)])
    return node(children=[flame], name="FireballAct"), [], 20


STUDIO = [
    (ACT + "/OvenMenNode.csb", oven_door),
    (ACT + "/QiePaiNode.csb", cutting_pie),
    (ACT + "/SrFruitsNode.csb", purchase),
    (ACT + "/YaoshuiBoomNode.csb", potion_burst),
    (ACT + "/FrutNode.csb", tree_fruit),
    (ACT + "/MerchantNode.csb", merchant),
]
# Files another map owns; written here only while they are missing.
SHARED_STUDIO = [("GameAct/Scene_3_Act/HuoxingAct.csb", spark), ("GameAct/Communal/FireballAct.csb", fireball)]
SHARED_PICTURES = [("GameAct/Scene_3_Act/HuoxingRes/spark.png", 40, 40, (255, 230, 120), "spark"),
                   ("GameAct/Communal/FireballRes/fireball.png", 60, 60, (255, 90, 20), "fireball")]


# --- tutorial texts ---
# Key "Scene_4_Teach_ID_<text>_<step>" with the language's prefix: "en_"
# English, none for both Chinese scripts, "Jp_", "Ko_", "De_".
PREFIXES = [("en_", 0), ("", 1), ("Jp_", 2), ("Ko_", 3), ("De_", 4)]

TEACH_TEXTS = {
    (12, 0): ["Welcome to the snowfield! Let's bake a fruit pie.",
              "欢迎来到雪原！我们来烤一个水果派吧。",
              "雪原へようこそ！フルーツパイを焼きましょう。",
              "설원에 오신 걸 환영해요! 과일 파이를 구워 봐요.",
              "Willkommen im Schneefeld! Backen wir einen Obstkuchen."],
    (12, 1): ["A pie needs a crust, cheese and a fruit, baked with a fireball.",
              "派需要派皮、奶酪和水果，再用火球烤熟。",
              "パイには生地とチーズと果物がいります。火の玉で焼きましょう。",
              "파이에는 반죽, 치즈, 과일이 필요하고 불덩이로 구워요.",
              "Ein Kuchen braucht Teig, Käse und Obst und wird mit einem Feuerball gebacken."],
    (12, 2): ["Tap the crust pile to lay a crust on the board.",
              "点击派皮堆，把派皮放到案板上。",
              "生地の山をタップして台に生地を置きましょう。",
              "반죽 더미를 눌러 도마에 반죽을 놓으세요.",
              "Tippe auf den Teigstapel, um Teig aufs Brett zu legen."],
    (12, 3): ["Drag the cheese onto the crust.",
              "把奶酪拖到派皮上。",
              "チーズを生地までドラッグしましょう。",
              "치즈를 반죽 위로 끌어다 놓으세요.",
              "Zieh den Käse auf den Teig."],
    (12, 4): ["Now drag an apple onto the crust.",
              "再把苹果拖到派皮上。",
              "次はリンゴを生地にドラッグしましょう。",
              "이제 사과를 반죽 위로 끌어다 놓으세요.",
              "Zieh jetzt einen Apfel auf den Teig."],
    (12, 5): ["Drag the pie into the oven.",
              "把派拖进烤箱。",
              "パイをオーブンにドラッグしましょう。",
              "파이를 오븐에 끌어다 넣으세요.",
              "Zieh den Kuchen in den Ofen."],
    (12, 6): ["Throw a fireball into the oven to light it.",
              "把火球扔进烤箱点火。",
              "火の玉をオーブンに投げて火をつけましょう。",
              "불덩이를 오븐에 던져 불을 붙이세요.",
              "Wirf einen Feuerball in den Ofen, um ihn anzuzünden."],
    (12, 7): ["The pie is baking. Wait a moment...",
              "派正在烤，稍等一下……",
              "パイを焼いています。少し待ってね……",
              "파이가 구워지고 있어요. 잠시 기다려요...",
              "Der Kuchen backt. Einen Moment..."],
    (12, 8): ["It's done! Drag the pie onto the board before it burns.",
              "烤好了！在烤焦前把派拖到案板上。",
              "焼けました！焦げる前にパイを台にドラッグしましょう。",
              "다 구워졌어요! 타기 전에 파이를 도마로 끌어오세요.",
              "Fertig! Zieh den Kuchen aufs Brett, bevor er verbrennt."],
    (12, 9): ["Tap the pie again and again to cut it.",
              "连续点击派，把它切开。",
              "パイを何度もタップして切りましょう。",
              "파이를 여러 번 눌러 자르세요.",
              "Tippe immer wieder auf den Kuchen, um ihn zu schneiden."],
    (12, 10): ["Tap a bowl place to set out bowls.",
               "点击碗的位置，摆出碗。",
               "お椀の場所をタップしてお椀を並べましょう。",
               "그릇 자리를 눌러 그릇을 놓으세요.",
               "Tippe auf einen Schalenplatz, um Schalen aufzustellen."],
    (12, 11): ["Drag a slice of apple pie into the bowl.",
               "把一块苹果派拖进碗里。",
               "アップルパイを一切れお椀にドラッグしましょう。",
               "사과 파이 한 조각을 그릇에 끌어다 놓으세요.",
               "Zieh ein Stück Apfelkuchen in die Schale."],
    (12, 12): ["Drag the bowl to the customer.",
               "把碗拖给客人。",
               "お椀をお客さんまでドラッグしましょう。",
               "그릇을 손님에게 끌어다 주세요.",
               "Zieh die Schale zum Gast."],
    (12, 13): ["The customer paid! Tap the money to collect it.",
               "客人付钱了！点击钱收起来。",
               "お客さんが支払いました！お金をタップして受け取りましょう。",
               "손님이 돈을 냈어요! 돈을 눌러 받으세요.",
               "Der Gast hat bezahlt! Tippe auf das Geld, um es einzusammeln."],
    (12, 14): ["Out of cheese or fruit? Ring the bell for the merchant.",
               "奶酪或水果用完了？摇铃叫商人来。",
               "チーズや果物がなくなったら？ベルで商人を呼びましょう。",
               "치즈나 과일이 떨어졌나요? 종을 울려 상인을 부르세요.",
               "Kein Käse oder Obst mehr? Läute die Glocke für den Händler."],
    (12, 15): ["Here comes the merchant.",
               "商人来了。",
               "商人がやって来ました。",
               "상인이 와요.",
               "Da kommt der Händler."],
    (12, 16): ["Tap a ware to buy it for its price.",
               "点击货物，按价格购买。",
               "商品をタップすると値段で買えます。",
               "물건을 누르면 가격만큼 내고 사요.",
               "Tippe auf eine Ware, um sie zu ihrem Preis zu kaufen."],
    (12, 17): ["Tap here to send the merchant away. A fireball scares him off!",
               "点击这里让商人离开。火球会把他吓跑！",
               "ここをタップすると商人は帰ります。火の玉で逃げ出しますよ！",
               "여기를 누르면 상인이 떠나요. 불덩이로 쫓아낼 수도 있어요!",
               "Tippe hier, um den Händler wegzuschicken. Ein Feuerball verjagt ihn!"],
    (13, 0): ["Customers want potions now!",
              "客人现在想要药水了！",
              "お客さんがポーションを欲しがっています！",
              "손님들이 이제 물약을 원해요!",
              "Die Gäste wollen jetzt Tränke!"],
    (13, 1): ["Tap the bottles to put one on the table.",
              "点击瓶子，在桌上放一个。",
              "瓶をタップしてテーブルに置きましょう。",
              "병을 눌러 탁자에 하나 놓으세요.",
              "Tippe auf die Flaschen, um eine auf den Tisch zu stellen."],
    (13, 2): ["Tap the fire powder to pour it in.",
              "点击火焰粉，倒进瓶里。",
              "火の粉をタップして入れましょう。",
              "불 가루를 눌러 부으세요.",
              "Tippe auf das Feuerpulver, um es einzufüllen."],
    (13, 3): ["Now tap the sun powder. Two powders make a new potion!",
              "再点击太阳粉。两种粉末能调出新药水！",
              "次は太陽の粉をタップ。二つの粉で新しいポーションに！",
              "이제 태양 가루를 누르세요. 두 가루로 새 물약이 돼요!",
              "Tippe jetzt auf das Sonnenpulver. Zwei Pulver ergeben einen neuen Trank!"],
}

SNOW_TEACH_KEY = re.compile(r"^(en_|Jp_|Ko_|De_)?Scene_4_Teach_ID_\d+_\d+$")


def teach_dictionary(path):
    """The tutorial dictionary with the snowfield's texts; the other maps'
    texts already in the file stay as they are."""
    entries = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            entries = {k: v for k, v in plistlib.load(f).items() if not SNOW_TEACH_KEY.match(k)}
    for (text_id, step), texts in sorted(TEACH_TEXTS.items()):
        for prefix, n in PREFIXES:
            entries["%sScene_4_Teach_ID_%d_%d" % (prefix, text_id, step)] = texts[n]
    return {k: entries[k] for k in sorted(entries)}


def full(name):
    return name if name.startswith("GameAct/") else "%s/%s" % (S4, name)


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, label in PICTURES:
        assetlib.write_named_png(os.path.join(root, full(name)), width, height, colour, text=label)
    for name, width, height, rect, colour, label in OVERLAYS:
        assetlib.write_bytes(os.path.join(root, full(name)), patch_png(width, height, rect, colour, label))
    for name, width, height, colour, band, label in SHEETS:
        assetlib.write_named_png(os.path.join(root, full(name)), width, height, colour, text=label,
                                 border=False, band=band)
    for name, width, height in HIT_BOXES:
        path = full(name)
        # No name: the station's own picture under it says what it is.
        assetlib.write_named_png(os.path.join(root, path), width, height,
                                 assetlib.colour_of(path)[:3] + (HIT_ALPHA,), text="")
    for name, width, height in MERCHANT_BOXES:
        assetlib.write_bytes(os.path.join(root, full(name)), assetlib.solid_png(width, height, CLEAR))
    for name, width, height, chars in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), (255, 250, 230), chars)
    assetlib.write_studios(root, STUDIO)
    for name, width, height, colour, label in SHARED_PICTURES:
        if not os.path.exists(os.path.join(root, name)):
            assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=label)
    for name, build in SHARED_STUDIO:
        if not os.path.exists(os.path.join(root, name)):
            assetlib.write_studios(root, [(name, build)])
    teach = os.path.join(root, "GameFonts/GameTeach.xml")
    assetlib.write_plist(teach, teach_dictionary(teach))


if __name__ == "__main__":
    main()
