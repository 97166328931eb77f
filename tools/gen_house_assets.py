#!/usr/bin/env python3
"""Writes the content of the house kitchen (map 1) under assets/: the
backgrounds, decorations, belt, station and item pictures and the hit boxes
the stations test touches against (and the candy jars of maps 2 to 4, whose
code the house jar shares); the studio files of the trash can, the
magic circle, the candles, the guide figure and the pointing arrows; the grill
particles; the candy jar's pictures and price font; and the house's tutorial texts
in "GameFonts/GameTeach.xml" in the six languages (the dictionary all maps'
tutorials share: the other maps' keys in it are kept).

Every picture is a placeholder in a colour of its own with its name written on
it. Hit boxes are sized so that the boxes of neighbouring stations do not
overlap at their layout points.

Run from anywhere: python3 tools/gen_house_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

CLEAR = (255, 255, 255, 0)

# (file, width, height); the colour comes from the name. The three kitchen
# backgrounds lie over each other and over the decorations, with station
# pictures on each, so they are see-through; the front one keeps a solid
# counter edge at its foot: (top row of the solid band, band colour).
BACKGROUNDS = [
    ("GameScene/BackGround/bg_2.png", 1280, 444, (255, 255, 255, 30), (420, (150, 110, 70))),
    ("GameScene/BackGround/bg_1.png", 1206, 332, (200, 170, 120, 40), None),
    ("GameScene/BackGround/bg_0.png", 1280, 374, (205, 180, 140, 60), None),
    ("GameScene/Decotate/Desktop_Set.png", 1280, 720, (230, 215, 190), None),
]

# (file, width, height, name shown[, colour]): each picture says what it is,
# in the player's words; the colour, where given, is the goods' own.
PICTURES = [
    # scenery
    ("GameScene/BackGround/bg_0_0.png", 200, 160, "GRILL"),
    ("GameScene/BackGround/bg_2_0.png", 300, 120, "DRINK SHELF"),
    ("GameScene/BackGround/unlock_kaolu.png", 100, 80, "LOCKED GRILL"),
    ("GameScene/BackGround/saizi.png", 76, 90, "NO BOTTLE"),
    ("GameScene/BackGround/Num_0.png", 30, 34, "1"),
    ("GameScene/BackGround/Num_1.png", 30, 34, "2"),
    ("GameScene/BackGround/Num_2.png", 30, 34, "3"),
    # decorations: bought (id_*) and the plain pieces shown until then (w_*)
    ("GameScene/Decotate/id_0.png", 1100, 120, "LANTERNS"),
    ("GameScene/Decotate/id_0_0.png", 160, 60, "LANTERN GLOW"),
    ("GameScene/Decotate/id_1.png", 220, 120, "NEW RUG"),
    ("GameScene/Decotate/id_2.png", 200, 140, "NEW CHEST"),
    ("GameScene/Decotate/id_3.png", 160, 150, "PLANT"),
    ("GameScene/Decotate/id_4.png", 150, 160, "CUPBOARD"),
    ("GameScene/Decotate/id_5.png", 180, 200, "BOOKCASE"),
    ("GameScene/Decotate/id_6.png", 220, 110, "TABLECLOTH"),
    ("GameScene/Decotate/w_table_ditan2.png", 200, 100, "OLD RUG"),
    ("GameScene/Decotate/w_box.png", 150, 120, "OLD BOX"),
    ("GameScene/Decotate/w_shugen_saozhu.png", 170, 140, "STUMP AND BROOM"),
    ("GameScene/Decotate/w_books.png", 160, 150, "OLD BOOKS"),
    ("GameScene/Decotate/w_table_ditan.png", 220, 100, "OLD CLOTH"),
    ("GameScene/Decotate/d_huo.png", 120, 90, "HEARTH FIRE"),
    ("GameScene/Decotate/d_ri.png", 220, 160, "WINDOW DAY"),
    ("GameScene/Decotate/d_ye.png", 220, 160, "WINDOW NIGHT"),
    # conveyor belt: the back table is see-through above the belt, so the
    # customers' patience bars behind it stay in sight
    ("GameScene/Conveyor/csd_1.png", 1280, 60, "BELT"),
    ("GameScene/Conveyor/table_1.png", 1280, 40, "BELT EDGE"),
    # station pictures
    ("GameScene/MovGoods/Goods_0_pile.png", 130, 80, "PLATES", (215, 215, 205)),
    ("GameScene/MovGoods/Goods_3_pile.png", 160, 100, "FRYING"),
    ("GameScene/MovGoods/Goods_4_pile.png", 120, 100, "RAW MEAT", (200, 90, 80)),
    ("GameScene/MovGoods/Goods_5_pile.png", 120, 100, "RAW DRAGON", (150, 90, 180)),
    ("GameScene/MovGoods/Goods_6.png", 60, 50, "FRIES", (240, 200, 60)),
    ("GameScene/MovGoods/Goods_7.png", 100, 60, "RED CHILI", (220, 40, 40)),
    ("GameScene/MovGoods/Goods_7_m.png", 70, 50, "CHILI", (220, 40, 40)),
    ("GameScene/MovGoods/Goods_8.png", 100, 60, "GREENS", (70, 170, 60)),
    ("GameScene/MovGoods/Goods_8_m.png", 70, 50, "GREENS", (70, 170, 60)),
    ("GameScene/MovGoods/Goods_9.png", 70, 90, "RED DUST", (220, 50, 50)),
    ("GameScene/MovGoods/Goods_10.png", 70, 90, "BLUE DUST", (60, 110, 230)),
    ("GameScene/MovGoods/Goods_11.png", 70, 90, "GOLD DUST", (235, 185, 40)),
    ("GameScene/MovGoods/qiu_1.png", 50, 50, "BALL 1"),
    ("GameScene/MovGoods/qiu_2.png", 50, 50, "BALL 2"),
    ("GameScene/MovGoods/qiu_3.png", 50, 50, "BALL 3"),
    ("GameScene/MovGoods/tang_0.png", 34, 30, "CANDY"),
    ("GameScene/MovGoods/tang_1.png", 34, 30, "CANDY"),
    ("GameScene/MovGoods/tang_2.png", 34, 30, "CANDY"),
    ("GameScene/MovGoods/Kaolu/pt_0.png", 100, 70, "MEAT RAW"),
    ("GameScene/MovGoods/Kaolu/pt_1.png", 100, 70, "MEAT DONE"),
    ("GameScene/MovGoods/Kaolu/pt_2.png", 100, 70, "MEAT BURNT"),
    ("GameScene/MovGoods/Kaolu/long_0.png", 100, 70, "DRAGON RAW"),
    ("GameScene/MovGoods/Kaolu/long_1.png", 100, 70, "DRAGON DONE"),
    ("GameScene/MovGoods/Kaolu/long_2.png", 100, 70, "DRAGON BURNT"),
    ("GameScene/MovGoods/Kaorou/pro_bg.png", 42, 42, ""),
    ("GameScene/MovGoods/Kaorou/pro_ripe.png", 36, 36, "COOK"),
    ("GameScene/MovGoods/Kaorou/pro_burnt.png", 36, 36, "BURN"),
    ("GameScene/MovGoods/Panzi/unlock_panzi.png", 160, 86, "LOCKED PLATE"),
    ("GameScene2/MovGoods/tang_0.png", 34, 30, "CANDY"),
    ("GameScene2/MovGoods/tang_1.png", 34, 30, "CANDY"),
    ("GameScene3/MovGoods/tang.png", 34, 30, "CANDY"),
    ("GameScene4/MovGoods/table_candies.png", 34, 30, "CANDY"),
    # tutorials
    ("GameTeach/teach_info_bg.png", 270, 180, ""),
    ("GameTeach/teach_info_bg_big.png", 355, 180, ""),
    ("GameTeach/arrow.png", 40, 60, ""),
    # candy jar
    ("GameCommon/CandiesMater/CandNeed.png", 90, 110, "MORE CANDY"),
    ("GameCommon/CandiesMater/Price_Drill.png", 40, 40, "GEM"),
    # pictures inside the studio files
    ("GameAct/Communal/TrashRes/trash_can.png", 110, 90, "TRASH"),
    ("GameAct/Communal/TrashRes/trash_lid.png", 120, 24, "LID"),
    ("GameAct/Communal/LazhuRes/flame.png", 26, 44, ""),
    ("GameAct/Communal/ElfinRes/elfin.png", 90, 110, "GUIDE"),
    ("GameAct/Scene_1_Act/MofaRes/circle.png", 200, 110, "MAGIC CIRCLE"),
    ("GameAct/Scene_1_Act/MofaRes/spark.png", 60, 60, ""),
    ("GameAct/NewTeachAct/TeachArrowsRes/arrows.png", 80, 60, ">>"),
    ("GameTeach/finger.png", 50, 70, "TAP"),
]

# A plate and the parts of its dish share one picture size, and every part
# has its own place on it, so a dish shows all its parts wherever it is drawn
# (on a kitchen plate, on the belt, in an order box): (file, part box
# (left, top, width, height) on the plate, colour, name).
PLATE = (160, 86)
PLATE_PARTS = [
    ("GameScene/MovGoods/Panzi/panzi_table.png", (0, 0, 160, 86), (235, 235, 225), "PLATE"),
    ("GameScene/MovGoods/Panzi/panzi_shui.png", (0, 0, 160, 86), (200, 225, 240), "PLATE"),
    ("GameScene/MovGoods/Panzi/tang_base.png", (34, 66, 92, 18), (225, 170, 90), "BUN"),
    ("GameScene/MovGoods/Panzi/tang_top.png", (34, 66, 92, 18), (205, 145, 60), "BUN"),
    ("GameScene/MovGoods/Panzi/mater_4.png", (18, 34, 124, 30), (170, 70, 50), "MEAT"),
    ("GameScene/MovGoods/Panzi/mater_5.png", (18, 34, 124, 30), (120, 60, 150), "DRAGON"),
    ("GameScene/MovGoods/Panzi/mater_6.png", (18, 34, 124, 30), (240, 200, 60), "FRIES"),
    ("GameScene/MovGoods/Panzi/mater_7.png", (6, 4, 72, 26), (220, 40, 40), "CHILI"),
    ("GameScene/MovGoods/Panzi/mater_8.png", (82, 4, 72, 26), (70, 170, 60), "GREEN"),
]

# A bottle is glass: its drink shows through it, in the bottle (behind it)
# and in an order box (on it).
BOTTLE = ("GameScene/MovGoods/Pingzi/ping_null.png", 68, 84, (120, 160, 190))
DRINKS = [
    ("GameScene/MovGoods/Pingzi/w_null.png", (0, 0, 0, 0), ""),
    ("GameScene/MovGoods/Pingzi/w_0.png", (220, 50, 50, 255), "RED"),
    ("GameScene/MovGoods/Pingzi/w_1.png", (60, 110, 230, 255), "BLUE"),
    ("GameScene/MovGoods/Pingzi/w_2.png", (235, 185, 40, 255), "GOLD"),
]
DRINK_SIZE = (50, 52)

# Backgrounds and the belt's back table: see-through with a solid band at the
# foot; (file, width, height, colour, band (top row, colour) or None, name).
BANDED = [
    ("GameScene/Conveyor/table_0.png", 1280, 90, (255, 255, 255, 0), (45, (110, 80, 60)), "BELT TABLE"),
]

# Hit boxes: the pictures the stations test touches against, each at the
# point named beside it (on bg_2 unless said otherwise). Most lie on a
# station's own picture and are not drawn; the few with nothing under them
# say what they are: (file, width, height, name or None for unseen).
HIT_BOXES = [
    ("GameScene/GoodsTouch/t_trash.png", 110, 100, None),        # (240, 50)
    ("GameScene/GoodsTouch/mofazhen.png", 180, 100, None),       # (690, 337)
    ("GameScene/GoodsTouch/panzi_pile.png", 100, 70, None),      # plates (578, 59), chili (695, 57), green (809, 57)
    ("GameScene/GoodsTouch/panzi_table.png", 160, 86, None),     # plates (597, 159) (799, 159) (608, 251) (781, 251)
    ("GameScene/GoodsTouch/rou_pile.png", 110, 100, None),       # (122, 290), (98, 162)
    ("GameScene/GoodsTouch/k_rou.png", 96, 66, None),            # on each grill piece
    ("GameScene/GoodsTouch/pingzi.png", 76, 60, None),           # bottles, row 11 + b up 5
    ("GameScene/GoodsTouch/pingzi2.png", 76, 60, None),          # bottles, row 11 + b up 25
    ("GameScene/GoodsTouch/t_dust.png", 85, 90, None),           # (974, 244) (1067, 244) (1160, 244)
    ("GameScene/GoodsTouch/k_mianbao.png", 140, 50, "FRYER"),    # fryer (1000, 97)
    ("GameScene/GoodsTouch/t_mianbao.png", 170, 40, "FRIES TABLE"),   # fries table (1010, 136)
    ("GameScene/GoodsTouch/t_qiu.png", 56, 60, None),            # balls (356, 46) (485, 46)
    ("GameScene/GoodsTouch/t_qiu2.png", 56, 60, None),           # ball (420, 46)
    ("GameScene/GoodsTouch/t_candies.png", 90, 120, None),       # candy jar (1190, 92)
    ("GameScene/GoodsTouch/t_lazhu.png", 40, 70, "CANDLE"),      # candles (551, 315) (832, 313)
    # the candy jars of maps 2 to 4 share the house jar's code
    ("GameScene2/GoodsTouch/t_candies.png", 110, 90, None),      # (1085, 66)
    ("GameScene3/GoodsTouch/tp_panzi.png", 150, 70, None),       # (974, 57)
    ("GameScene4/GoodsTouch/t_candies.png", 110, 90, None),      # (523, 61)
]
HIT_ALPHA = 90

# Character maps: (file, glyph width, glyph height, characters).
NUMBER_FONTS = [
    ("NumBer/lv_num.png", 27, 30, "/0123456789"),
]


# --- studio files ---

def trash_can():
    """The trash can: "open" lifts the lid (frames 0-15), frames 15-45 shut
    it again, "normal" (45-145) is the idle wobble; frames 15 to 145 are the
    closing followed by the idle."""
    can = node("sprite", name="Can", image="GameAct/Communal/TrashRes/trash_can.png", y=0)
    lid = node("sprite", name="Lid", image="GameAct/Communal/TrashRes/trash_lid.png", y=52, z=1,
               keys=[key(0, y=52, rotation=0), key(15, y=70, rotation=-30), key(45, y=52, rotation=0),
                     key(95, y=54, rotation=0), key(145, y=52, rotation=0)])
    return node(children=[can, lid], name="TrashAct"), [("open", 0, 15), ("normal", 45, 145)], 145


def magic_circle():
    """The belt's magic circle: "normal" (0-50) a slow glow, frames 55 to 155
    the busy loop after a drop, "dropfood" (160-200) a circle that opens where
    the dish comes out and fades away with it."""
    circle = node("sprite", name="Circle", image="GameAct/Scene_1_Act/MofaRes/circle.png",
                  keys=[key(0, opacity=200, scale=1.0), key(25, opacity=255, scale=1.02),
                        key(50, opacity=200, scale=1.0), key(55, opacity=255, scale=1.0),
                        key(105, opacity=255, scale=1.06), key(155, opacity=255, scale=1.0),
                        key(160, opacity=255, scale=0.6), key(180, opacity=255, scale=1.0),
                        key(200, opacity=0, scale=1.0)])
    spark = node("sprite", name="Spark", image="GameAct/Scene_1_Act/MofaRes/spark.png", z=1,
                 keys=[key(0, visible=False), key(55, visible=True, y=0, opacity=255),
                       key(155, y=40, opacity=0), key(160, visible=True, y=60, opacity=255, scale=1.0),
                       key(200, y=0, opacity=0, scale=0.3)])
    return (node(children=[circle, spark], name="MofaAct"),
            [("normal", 0, 50), ("dropfood", 160, 200)], 200)


def candle():
    """A candle flame flickering over 60 frames."""
    flame = node("sprite", name="Flame", image="GameAct/Communal/LazhuRes/flame.png",
                 keys=[key(0, scale=1.0), key(20, scale=1.08), key(40, scale=0.95), key(60, scale=1.0)])
    return node(children=[flame], name="LazhuAct"), [("normal", 0, 60)], 60


def elfin():
    """The guide figure of the tutorial bubbles, bobbing."""
    figure = node("sprite", name="Elfin", image="GameAct/Communal/ElfinRes/elfin.png",
                  keys=[key(0, y=0), key(30, y=6), key(60, y=0)])
    return node(children=[figure], name="ElfinAct"), [("normal", 0, 60)], 60


def teach_arrows():
    """The pointing arrows beside a taught station, nudging towards it."""
    arrows = node("sprite", name="Arrows", image="GameAct/NewTeachAct/TeachArrowsRes/arrows.png",
                  keys=[key(0, x=0, y=0), key(20, x=12, y=-12), key(40, x=0, y=0)])
    return node(children=[arrows], name="TeachArrowsAct2"), [("normal", 0, 40)], 40


def finger():
    """The pointing finger: it taps at its point, down and up twice a second."""
    tip = node("sprite", name="Finger", image="GameTeach/finger.png", x=20, y=-40,
               keys=[key(0, x=20, y=-40, scale=1.0), key(15, x=12, y=-28, scale=0.9),
                     key(30, x=20, y=-40, scale=1.0)])
    return node(children=[tip], name="FingerNode"), [("normal", 0, 30)], 30


STUDIO = [
    ("GameAct/Communal/TrashAct.csb", trash_can),
    ("GameAct/Scene_1_Act/MofaAct.csb", magic_circle),
    ("GameAct/Communal/LazhuAct.csb", candle),
    ("GameAct/Communal/ElfinAct.csb", elfin),
    ("GameAct/NewTeachAct/TeachArrowsAct2.csb", teach_arrows),
    ("GameAct/FingerAct/FingerNode.csb", finger),
]


# --- particles ---

PARTICLES = [
    # the grill's fire, its smoke, and the black smoke of a burnt piece
    ("Plist/kaolu_1.plist", assetlib.particle_emitter("kaolu_1.png", (255, 150, 40, 255), 40, 0.8, 12, 30,
                                                      spread=90, end_size=4, additive=True)),
    ("Plist/yan_b.plist", assetlib.particle_emitter("yan_b.png", (235, 235, 235, 180), 30, 1.2, 16, 12,
                                                    spread=12, end_size=34)),
    ("Plist/yan_h.plist", assetlib.particle_emitter("yan_h.png", (60, 60, 60, 220), 35, 1.4, 18, 14,
                                                    spread=12, end_size=38)),
]
PARTICLE_PICTURES = ["Plist/kaolu_1.png", "Plist/yan_b.png", "Plist/yan_h.png"]


# --- tutorial texts ---
# Key "Scene_1_Teach_ID_<text>_<step>" after each language's prefix
# (assetlib.TEACH_PREFIXES); texts in English, Chinese, Japanese, Korean, German.

TEACH_TEXTS = {
    (1, 0): ["Welcome to the kitchen! Let's make a burger together.",
             "欢迎来到厨房！我们一起来做个汉堡吧。",
             "キッチンへようこそ！一緒にハンバーガーを作りましょう。",
             "주방에 오신 걸 환영해요! 함께 햄버거를 만들어 봐요.",
             "Willkommen in der Küche! Machen wir zusammen einen Burger."],
    (1, 1): ["Tap the plate pile to set out plates.",
             "点击盘子堆，摆出盘子。",
             "お皿の山をタップしてお皿を並べましょう。",
             "접시 더미를 눌러 접시를 놓으세요.",
             "Tippe auf den Tellerstapel, um Teller aufzustellen."],
    (1, 2): ["Tap the meat to put it on the grill.",
             "点击肉，把它放到烤架上。",
             "お肉をタップしてグリルにのせましょう。",
             "고기를 눌러 그릴에 올리세요.",
             "Tippe auf das Fleisch, um es auf den Grill zu legen."],
    (1, 3): ["The meat is cooking. Wait a moment...",
             "肉正在烤，稍等一下……",
             "お肉を焼いています。少し待ってね……",
             "고기가 익고 있어요. 잠시 기다려요...",
             "Das Fleisch brät. Einen Moment..."],
    (1, 4): ["It's done! Tap the meat to put it on a plate.",
             "烤好了！点击肉，把它放到盘子上。",
             "焼けました！お肉をタップしてお皿にのせましょう。",
             "다 익었어요! 고기를 눌러 접시에 올리세요.",
             "Fertig! Tippe auf das Fleisch, um es auf einen Teller zu legen."],
    (1, 5): ["Drag the burger onto the magic circle to send it out.",
             "把汉堡拖到魔法阵上，送给客人。",
             "ハンバーガーを魔法陣までドラッグして届けましょう。",
             "햄버거를 마법진으로 끌어다 보내세요.",
             "Zieh den Burger auf den Zauberkreis, um ihn loszuschicken."],
    (1, 6): ["The belt carries the burger to the customer.",
             "传送带会把汉堡送到客人面前。",
             "ベルトがハンバーガーをお客さんに運びます。",
             "벨트가 햄버거를 손님에게 날라요.",
             "Das Band bringt den Burger zum Gast."],
    (1, 7): ["The customer paid! Tap the money to collect it.",
             "客人付钱了！点击钱收起来。",
             "お客さんが支払いました！お金をタップして受け取りましょう。",
             "손님이 돈을 냈어요! 돈을 눌러 받으세요.",
             "Der Gast hat bezahlt! Tippe auf das Geld, um es einzusammeln."],
    (1, 8): ["This customer wants a drink.",
             "这位客人想要一杯饮料。",
             "このお客さんは飲み物が欲しいようです。",
             "이 손님은 음료를 원해요.",
             "Dieser Gast möchte ein Getränk."],
    (1, 9): ["Tap the seasoning to pour it into a bottle.",
             "点击调料，倒进瓶子里。",
             "調味料をタップしてボトルに入れましょう。",
             "양념을 눌러 병에 부으세요.",
             "Tippe auf das Gewürz, um es in eine Flasche zu füllen."],
    (1, 10): ["Drag the drink to the customer.",
              "把饮料拖给客人。",
              "飲み物をお客さんまでドラッグしましょう。",
              "음료를 손님에게 끌어다 주세요.",
              "Zieh das Getränk zum Gast."],
    (1, 11): ["Well done! Serve every customer before they lose patience.",
              "做得好！在客人失去耐心之前为他们上菜吧。",
              "よくできました！お客さんが待ちきれなくなる前に出しましょう。",
              "잘했어요! 손님이 지치기 전에 음식을 내주세요.",
              "Gut gemacht! Bediene jeden Gast, bevor ihm die Geduld ausgeht."],
    (1, 12): ["Bring it to a plate!",
              "把它放到盘子上！",
              "お皿に持っていきましょう！",
              "접시로 가져가세요!",
              "Bring es zu einem Teller!"],
    (2, 0): ["This customer wants red chili on the burger.",
             "这位客人想要加红辣椒的汉堡。",
             "このお客さんは赤唐辛子入りのハンバーガーが欲しいようです。",
             "이 손님은 빨간 고추를 올린 햄버거를 원해요.",
             "Dieser Gast möchte roten Chili auf dem Burger."],
    (2, 1): ["Drag the red chili onto the plate.",
             "把红辣椒拖到盘子上。",
             "赤唐辛子をお皿にドラッグしましょう。",
             "빨간 고추를 접시로 끌어다 놓으세요.",
             "Zieh den roten Chili auf den Teller."],
    (3, 0): ["Fries are open! Tap the fryer, then tap the fries to put them on a plate.",
             "薯条开放了！点击炸锅，再点击薯条放到盘子上。",
             "ポテトが使えます！フライヤーをタップして、ポテトをタップでお皿へ。",
             "감자튀김이 열렸어요! 튀김기를 누르고 감자튀김을 눌러 접시에 올리세요.",
             "Pommes sind da! Tippe auf die Fritteuse, dann auf die Pommes für den Teller."],
    (4, 0): ["A new seasoning is open. Some drinks need it!",
             "新的调料开放了，有些饮料需要它！",
             "新しい調味料が使えます。必要な飲み物もありますよ！",
             "새 양념이 열렸어요. 필요한 음료도 있어요!",
             "Ein neues Gewürz ist da. Manche Getränke brauchen es!"],
    (5, 0): ["Burnt food can't be served. Drag it into the trash can.",
             "烤焦的食物不能上菜，把它拖进垃圾桶。",
             "焦げた料理は出せません。ゴミ箱にドラッグしましょう。",
             "탄 음식은 낼 수 없어요. 쓰레기통에 끌어다 버리세요.",
             "Verbranntes kann man nicht servieren. Zieh es in den Mülleimer."],
    (6, 0): ["Customers can sit at any seat now.",
             "现在客人可以坐在任何座位上了。",
             "お客さんはどの席にも座れるようになりました。",
             "이제 손님이 아무 자리에나 앉을 수 있어요.",
             "Gäste können jetzt auf jedem Platz sitzen."],
    (6, 1): ["Tap the plate pile.",
             "点击盘子堆。",
             "お皿の山をタップしましょう。",
             "접시 더미를 누르세요.",
             "Tippe auf den Tellerstapel."],
    (6, 2): ["Drag a number ball onto a plate: it picks the seat.",
             "把数字球拖到盘子上，它决定送到哪个座位。",
             "番号ボールをお皿にドラッグすると、届ける席が決まります。",
             "번호 공을 접시에 끌어다 놓으면 자리가 정해져요.",
             "Zieh eine Nummernkugel auf einen Teller: sie wählt den Platz."],
    (6, 3): ["Tap the meat to put it on the grill.",
             "点击肉，把它放到烤架上。",
             "お肉をタップしてグリルにのせましょう。",
             "고기를 눌러 그릴에 올리세요.",
             "Tippe auf das Fleisch, um es auf den Grill zu legen."],
    (6, 4): ["It's done! Tap the meat to put it on the plate.",
             "烤好了！点击肉，把它放到盘子上。",
             "焼けました！お肉をタップしてお皿にのせましょう。",
             "다 익었어요! 고기를 눌러 접시에 올리세요.",
             "Fertig! Tippe auf das Fleisch, um es auf den Teller zu legen."],
    (6, 5): ["Drag the plate onto the magic circle.",
             "把盘子拖到魔法阵上。",
             "お皿を魔法陣までドラッグしましょう。",
             "접시를 마법진으로 끌어다 놓으세요.",
             "Zieh den Teller auf den Zauberkreis."],
    (6, 6): ["The belt stops at the seat with the ball's number.",
             "传送带会停在球上号码对应的座位。",
             "ベルトはボールの番号の席で止まります。",
             "벨트는 공의 번호와 같은 자리에서 멈춰요.",
             "Das Band hält am Platz mit der Nummer der Kugel."],
}


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, band in BACKGROUNDS:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text="", band=band)
    for name, width, height, colour, band, text in BANDED:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=text, border=False,
                                 band=band)
    for name, width, height, text, *colour in PICTURES:
        colour = colour[0] if colour else assetlib.colour_of(name)
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=text)
    for name, box, colour, text in PLATE_PARTS:
        assetlib.write_part_png(os.path.join(root, name), PLATE[0], PLATE[1], box, colour, text)
    name, width, height, colour = BOTTLE
    assetlib.write_framed_png(os.path.join(root, name), width, height, colour, "BOTTLE")
    for name, colour, text in DRINKS:
        assetlib.write_named_png(os.path.join(root, name), DRINK_SIZE[0], DRINK_SIZE[1], colour, text=text,
                                 border=colour[3] > 0)
    for name, width, height, text in HIT_BOXES:
        colour = assetlib.colour_of(name)[:3] + ((HIT_ALPHA,) if text else (0,))
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=text or "",
                                 border=bool(text))
    for name, width, height, chars in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), (255, 255, 255), chars)
    assetlib.write_studios(root, STUDIO)
    for name, values in PARTICLES:
        assetlib.write_plist(os.path.join(root, name), values)
    for name in PARTICLE_PICTURES:
        assetlib.write_dot_png(os.path.join(root, name))
    assetlib.write_teach_texts(root, 1, TEACH_TEXTS)


if __name__ == "__main__":
    main()
