#!/usr/bin/env python3
"""Writes the content of the ocean kitchen (map 3) under assets/: the sea,
its water strips and decorations, the see-through backgrounds, every
station and item picture named for what it shows, the hit boxes the
stations test touches against, the studio files of the rods, the board, the
drinks machine and the flame and frost charges (the charges' studio files
serve every kitchen with a charge shelf), and the ocean's tutorial texts in
"GameFonts/GameTeach.xml" (the dictionary all maps' tutorials share: the
other maps' keys in it are kept).

Layout points are the kitchen's 1280 x 720 layout, y upwards. Pictures of
one thing look alike wherever they show (the fish in the trough, on the
plate and in an order). The backgrounds in front of the customers are
see-through so that every seat's customer, order box and patience bar shows.

Run from anywhere: python3 tools/gen_ocean_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

CLEAR = (255, 255, 255, 0)
S3 = "GameScene3"
# The names drawn on pictures are words: a line may break between them.
WORDS = "_-/ "

# --- see-through and scenery backgrounds: (file, width, height, rgba, shown name) ---
BACKGROUNDS = [
    (S3 + "/BackGround/bg_top.png", 1280, 720, CLEAR, "bg_top foreground"),
    (S3 + "/BackGround/bg_0.png", 1280, 422, (200, 180, 140, 50), "bg_0 floor"),
    (S3 + "/Decorate/bg_2.png", 1280, 160, (175, 215, 240, 255), "sky"),
    (S3 + "/Decorate/bg_1.png", 1280, 380, (40, 90, 150, 25), "sea front"),
    (S3 + "/Decorate/water_0.png", 1280, 40, (200, 235, 255, 140), "water"),
    (S3 + "/Decorate/water_1.png", 1280, 30, (230, 245, 255, 100), "water"),
]

# Item pictures: (file, width, height, rgba, name drawn on it).
FISH = (120, 160, 190)
OCTOPUS = (170, 110, 190)
HOT = (230, 110, 70)
ITEMS = [
    (S3 + "/BackGround/bg_fashu.png", 300, 90, (110, 80, 140), "MAGIC SHELF"),
    (S3 + "/BackGround/bg_anban.png", 200, 150, (205, 165, 110), "CHOPPING BOARD"),
    (S3 + "/BackGround/bg_dao.png", 80, 36, (200, 205, 215), "KNIFE"),
    (S3 + "/BackGround/move_dao.png", 80, 36, (200, 205, 215), "KNIFE"),
    (S3 + "/MovGoods/Goods_7_pile.png", 140, 60, (235, 235, 225), "PLATES"),
    (S3 + "/MovGoods/Goods_8_pile.png", 64, 56, (120, 140, 160), "DRINK MACHINE"),
    (S3 + "/MovGoods/Goods_11_pile.png", 80, 70, (150, 110, 60), "COCONUTS"),
    (S3 + "/MovGoods/Goods_12_pile.png", 70, 60, (190, 60, 50), "SAUCE POT"),
    (S3 + "/MovGoods/Goods_14_pile.png", 100, 90, (220, 190, 90), "WHEAT"),
    (S3 + "/MovGoods/Move_Good_11.png", 56, 48, (150, 110, 60), "COCONUT"),
    (S3 + "/MovGoods/Move_Good_12.png", 56, 48, (190, 60, 50), "SAUCE"),
    (S3 + "/MovGoods/Move_Good_14.png", 60, 56, (220, 190, 90), "WHEAT"),
    (S3 + "/MovGoods/YuGan/tab_gan.png", 70, 60, (240, 200, 80), "CHANGE ROD"),
    (S3 + "/MovGoods/PanZi/unlock_panzi.png", 120, 70, (120, 120, 120), "LOCKED PLATE"),
    ("GameAct/Communal/FireballRes/fireball.png", 60, 60, HOT, "FLAME"),
    ("GameAct/Communal/IceballRes/iceball.png", 60, 60, (150, 210, 245), "FROST"),
    ("GameAct/Scene_3_Act/ShuiwenRes/ring.png", 90, 24, (210, 235, 250), "RIPPLE"),
    ("GameAct/Scene_3_Act/YupiaoRes/float.png", 24, 40, (240, 80, 60), "F"),
    ("GameAct/Scene_3_Act/YupiaoRes/bite.png", 70, 30, (255, 230, 60), "BITE"),
    ("GameAct/Scene_3_Act/QiecaiRes/chop.png", 90, 40, (200, 205, 215), "CHOPPING"),
    ("GameAct/Scene_3_Act/QieSuiRes/bits.png", 40, 24, (230, 220, 200), "BITS"),
    ("GameAct/Scene_3_Act/HuoxingRes/spark.png", 16, 16, (255, 220, 90), ""),
    ("GameAct/Scene_3_Act/DrinkRes/pour.png", 14, 40, (250, 210, 120), ""),
]

# The catch, by PlateMain and as it lies in the troughs and on the board
# (food_5 raw fish, food_7 cut fish, food_9 raw octopus, food_11 cut octopus;
# the even ones are hot). An iced food keeps its picture and gets the ice.
FOODS = {1: ("RAW FISH", FISH), 2: ("CUT FISH", FISH), 3: ("RAW OCTOPUS", OCTOPUS),
         4: ("CUT OCTOPUS", OCTOPUS), 5: ("RAW FISH", FISH), 6: ("HOT RAW FISH", HOT),
         7: ("CUT FISH", FISH), 8: ("HOT CUT FISH", HOT), 9: ("RAW OCTOPUS", OCTOPUS),
         10: ("HOT RAW OCTOPUS", HOT), 11: ("CUT OCTOPUS", OCTOPUS), 12: ("HOT CUT OCTOPUS", HOT)}
FOOD_SIZE = (70, 44)

# Hit boxes: invisible pictures whose size is the box, at the point beside each.
HIT_BOXES = [
    (S3 + "/GoodsTouch/t_trash.png", 110, 80),       # (225, 45)
    (S3 + "/GoodsTouch/t_clickyugan.png", 150, 160),  # rod (212, 519)
    (S3 + "/GoodsTouch/t_yucao.png", 110, 90),       # troughs (274, 282), (236, 150)
    (S3 + "/GoodsTouch/t_anban.png", 180, 130),      # board (530, 256)
    (S3 + "/GoodsTouch/t_dao.png", 70, 50),          # knife (426, 195)
    (S3 + "/GoodsTouch/t_fashu.png", 130, 60),       # flame (605, 75), frost (449, 75)
    (S3 + "/GoodsTouch/t_panzi3.png", 130, 74),      # plate drops (817, 152) (728, 229) (910, 229) (817, 305)
    (S3 + "/GoodsTouch/t_panzi2.png", 130, 74),      # plate pick-ups, the same points
    (S3 + "/GoodsTouch/t_drink.png", 70, 80),        # cups (1140, 87) (1120, 202) (1100, 312)
    (S3 + "/GoodsTouch/t_sauce.png", 70, 70),        # coconut (1011, 163), sauce (992, 307)
    (S3 + "/GoodsTouch/t_xiaomai.png", 110, 100),    # wheat (1199, 598)
]

# The plate and what lies on it share one canvas, so each part shows in
# its own place: the main food at (92, 90), the coconut left and the sauce
# right below it, the ice over and under all with its name left of the food.
# Nothing reaches the canvas's top or bottom rows: an order box stacks three
# plates 60 apart at 0.7.
PLATE = (180, 140)


def canvas(width, height):
    return bytearray(bytes(CLEAR) * (width * height))


def blit(pixels, width, height, x, y, w, h, rgba, name):
    """A named patch with its lower left corner at (x, y), y upwards."""
    patch = assetlib.labelled_pixels(w, h, rgba, name, WORDS)
    top = height - y - h
    for row in range(h):
        at = ((top + row) * width + x) * 4
        pixels[at:at + w * 4] = patch[row * w * 4:(row + 1) * w * 4]


def write_canvas(root, name, width, height, patches, base=CLEAR):
    pixels = bytearray(bytes(base) * (width * height))
    for x, y, w, h, rgba, text in patches:
        blit(pixels, width, height, x, y, w, h, rgba, text)
    assetlib.write_bytes(os.path.join(root, name), assetlib.pixels_png(width, height, pixels))


def line_picture(width, height, start, end, thickness, rgba, label, label_at):
    """A see-through picture with one thick straight line (a rod) and its name."""
    pixels = canvas(width, height)
    (x0, y0), (x1, y1) = start, end
    steps = max(abs(x1 - x0), abs(y1 - y0))
    ink = bytes(rgba)
    for i in range(steps + 1):
        cx = x0 + (x1 - x0) * i // steps
        cy = y0 + (y1 - y0) * i // steps
        for dy in range(-thickness, thickness + 1):
            for dx in range(-thickness, thickness + 1):
                px, py = cx + dx, height - 1 - (cy + dy)
                if 0 <= px < width and 0 <= py < height:
                    pixels[(py * width + px) * 4:(py * width + px) * 4 + 4] = ink
    lx, ly, lw, lh = label_at
    blit(pixels, width, height, lx, ly, lw, lh, rgba, label)
    return assetlib.pixels_png(width, height, pixels)


DECK = (120, 95, 70)


def write_pictures(root):
    for name, width, height, rgba, text in BACKGROUNDS:
        assetlib.write_named_png(os.path.join(root, name), width, height, rgba, text=text)
    # At y 471 the sea reaches down to the screen's foot, where it is the deck
    # under the see-through counter; above the sea the sky shows.
    write_canvas(root, S3 + "/Decorate/bg_0.png", 1280, 942,
                 [(0, 351, 1280, 240, (70, 130, 195, 255), "SEA"), (0, 0, 1280, 351, DECK + (255,), "")])
    for name, width, height, rgba, text in ITEMS:
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, rgba + (255,), text, WORDS))
    for main, (text, rgba) in FOODS.items():
        assetlib.write_bytes(os.path.join(root, "%s/MovGoods/YuCao/food_%d.png" % (S3, main)),
                             assetlib.labelled_png(FOOD_SIZE[0], FOOD_SIZE[1], rgba + (255,), text, WORDS))
    for name, width, height in HIT_BOXES:
        assetlib.write_named_png(os.path.join(root, name), width, height, CLEAR, text="", border=False)

    # The counter: see-through, with the two troughs the catch lands in.
    write_canvas(root, S3 + "/BackGround/bg_1.png", 1280, 488,
                 [(222, 240, 104, 84, (60, 120, 160, 255), "FISH TROUGH"),
                  (184, 108, 104, 84, (110, 70, 140, 255), "OCTOPUS TROUGH")], base=(150, 190, 215, 40))
    # The wheat shelf: see-through but for the plank the wheat stands on.
    write_canvas(root, S3 + "/BackGround/bg_2.png", 862, 690,
                 [(740, 540, 122, 22, (150, 110, 70, 255), "SHELF")])
    # The trough's front rim, drawn over the octopus: only its edge.
    assetlib.write_named_png(os.path.join(root, S3 + "/BackGround/bg_1_0.png"), 160, 110, CLEAR, text="")

    w, h = PLATE
    write_canvas(root, S3 + "/MovGoods/PanZi/panzi_0.png", w, h, [(15, 30, 150, 78, (240, 240, 232, 255), ""),
                                                                    (18, 84, 36, 16, (240, 240, 232, 255), "PLATE")])
    write_canvas(root, S3 + "/MovGoods/PanZi/panzi_yezi.png", w, h, [(22, 34, 64, 28, (150, 110, 60, 255),
                                                                       "COCONUT")])
    write_canvas(root, S3 + "/MovGoods/PanZi/panzi_jiang.png", w, h, [(100, 34, 64, 28, (190, 60, 50, 255),
                                                                        "SAUCE")])
    write_canvas(root, S3 + "/MovGoods/PanZi/panzi_bing.png", w, h, [(10, 29, 160, 81, (190, 230, 255, 150), "")])
    write_canvas(root, S3 + "/MovGoods/PanZi/bing_top.png", w, h, [(16, 64, 46, 16, (170, 225, 255, 200),
                                                                     "ICED")])

    # The rods: a line from the pivot (anchor 0.18, 0.22) up to the tip over the water.
    for name, label, rgba in (("yugan", "FISH ROD", (120, 80, 40, 255)), ("zhanggan", "OCTOPUS ROD",
                                                                          (120, 60, 130, 255))):
        assetlib.write_bytes(os.path.join(root, "%s/MovGoods/YuGan/%s.png" % (S3, name)),
                             line_picture(250, 580, (45, 128), (232, 571), 4, rgba, label, (60, 250, 110, 40)))
    assetlib.write_bytes(os.path.join(root, S3 + "/MovGoods/YuGan/xian.png"),
                         assetlib.labelled_png(4, 170, (40, 40, 40, 255), ""))

    # Charges: the drawn flame or frost in the middle of its canvas, so that
    # the glow (at (47.5, 73.5) and (39.5, 70)) is centred on it.
    for name, size, rgba, text in (("flame_0", (95, 147), HOT, "FLAME"), ("frozen_0", (79, 140), (150, 210, 245),
                                                                          "FROST")):
        cw, ch = size
        write_canvas(root, "%s/MovGoods/FaShu/%s.png" % (S3, name), cw, ch,
                     [((cw - 38) // 2, (ch - 52) // 2, 38, 52, rgba + (255,), text)])
        write_canvas(root, "%s/MovGoods/FaShu/%s_bg.png" % (S3, name), cw, ch,
                     [(4, 4, cw - 8, ch - 8, rgba + (110,), "")])

    # The drink in a cup: the same size as the cup, anchored at its corner,
    # under the cup's name; the top and bottom rows stay clear so that an
    # order box's dishes above and below keep theirs.
    write_canvas(root, S3 + "/MovGoods/Drink/drink_0.png", 56, 72, [(0, 7, 56, 58, (235, 240, 245, 255), "CUP")])
    for name, rgba, text in (("drink_z", (250, 200, 90), "DRINK"), ("drink_h", (235, 90, 60), "HOT DRINK"),
                             ("drink_b", (140, 205, 245), "ICED DRINK")):
        write_canvas(root, "%s/MovGoods/Drink/%s.png" % (S3, name), 56, 72, [(4, 10, 48, 38, rgba + (255,), text)])

    for i in range(5):
        assetlib.write_bytes(os.path.join(root, "%s/Decorate/good_%d.png" % (S3, i)),
                             assetlib.labelled_png(160, 110, assetlib.colour_of("ocean decoration %d" % i),
                                                   "DECORATION %d" % (i + 1), WORDS))


# --- studio files ---

def sprite(name, image, **attrs):
    return node("sprite", name=name, image=image, **attrs)


def charge(name, image):
    """A dragged charge: it throbs while held."""
    ball = sprite(name, image, keys=[key(0, scale=1.0), key(15, scale=1.12), key(30, scale=1.0)])
    return lambda: (node(children=[ball], name=name + "Act"), [("normal", 0, 30)], 30)


def water_ring():
    ring = sprite("Ring", "GameAct/Scene_3_Act/ShuiwenRes/ring.png",
                  keys=[key(0, scale=0.6, opacity=255), key(40, scale=1.3, opacity=60)])
    return node(children=[ring], name="ShuiwenAct"), [], 40


def fishing_float():
    """The float: "normal" (0-40) bobs at rest, "yu" (41-71) dips under a bite
    and shows the bite sign."""
    bob = sprite("Float", "GameAct/Scene_3_Act/YupiaoRes/float.png",
                 keys=[key(0, y=0), key(20, y=4), key(40, y=0), key(41, y=0), key(48, y=-14), key(56, y=2),
                       key(64, y=-12), key(71, y=0)])
    bite = sprite("Bite", "GameAct/Scene_3_Act/YupiaoRes/bite.png", y=40, z=1,
                  keys=[key(0, visible=False), key(41, visible=True), key(71, visible=True)])
    return node(children=[bob, bite], name="YupiaoAct"), [("normal", 0, 40), ("yu", 41, 71)], 71


def chopping():
    knife = sprite("Chop", "GameAct/Scene_3_Act/QiecaiRes/chop.png",
                   keys=[key(0, y=30, rotation=-20), key(8, y=0, rotation=0), key(16, y=30, rotation=-20)])
    return node(children=[knife], name="QiecaiAct"), [], 16


def chopped_bits():
    bits = sprite("Bits", "GameAct/Scene_3_Act/QieSuiRes/bits.png",
                  keys=[key(0, y=0, opacity=255, scale=0.6), key(20, y=14, opacity=0, scale=1.1)])
    return node(children=[bits], name="QieSuiAct"), [], 20


def spark():
    flash = sprite("Spark", "GameAct/Scene_3_Act/HuoxingRes/spark.png",
                   keys=[key(0, visible=True, scale=0.4, opacity=255), key(14, scale=1.3, opacity=0),
                         key(15, visible=False)])
    return node(children=[flash], name="HuoxingAct"), [], 15


def pouring():
    stream = sprite("Pour", "GameAct/Scene_3_Act/DrinkRes/pour.png",
                    keys=[key(0, scaleY=0.8), key(15, scaleY=1.1), key(30, scaleY=0.8)])
    return node(children=[stream], name="DrinkAct"), [], 30


STUDIO = [
    ("GameAct/Communal/FireballAct.csb", charge("Fireball", "GameAct/Communal/FireballRes/fireball.png")),
    ("GameAct/Communal/IceballAct.csb", charge("Iceball", "GameAct/Communal/IceballRes/iceball.png")),
    ("GameAct/Scene_3_Act/ShuiwenAct.csb", water_ring),
    ("GameAct/Scene_3_Act/YupiaoAct.csb", fishing_float),
    ("GameAct/Scene_3_Act/QiecaiAct.csb", chopping),
    ("GameAct/Scene_3_Act/QieSuiAct.csb", chopped_bits),
    ("GameAct/Scene_3_Act/HuoxingAct.csb", spark),
    ("GameAct/Scene_3_Act/DrinkAct.csb", pouring),
]


# --- tutorial texts ---
# Keys "Scene_3_Teach_ID_<text>_<step>", the texts in English, Chinese, Japanese, Korean, German.
TEACH_TEXTS = {
    (8, 0): ["Welcome to the ocean kitchen! Let's cook a fish together.",
             "欢迎来到海洋厨房！我们一起来做一道鱼吧。",
             "海のキッチンへようこそ！一緒に魚料理を作りましょう。",
             "바다 주방에 오신 걸 환영해요! 함께 생선 요리를 만들어 봐요.",
             "Willkommen in der Meeresküche! Kochen wir zusammen einen Fisch."],
    (8, 1): ["Tap the plate pile to set out plates.",
             "点击盘子堆，摆出盘子。",
             "お皿の山をタップしてお皿を並べましょう。",
             "접시 더미를 눌러 접시를 놓으세요.",
             "Tippe auf den Tellerstapel, um Teller aufzustellen."],
    (8, 2): ["Tap the fishing rod to cast it.",
             "点击鱼竿，把鱼线抛出去。",
             "釣り竿をタップして投げましょう。",
             "낚싯대를 눌러 던지세요.",
             "Tippe auf die Angel, um sie auszuwerfen."],
    (8, 3): ["Wait for a fish to bite...",
             "等鱼儿上钩……",
             "魚がかかるのを待ちましょう……",
             "물고기가 물 때까지 기다려요...",
             "Warte, bis ein Fisch anbeißt..."],
    (8, 4): ["A bite! Tap the rod to pull it in.",
             "上钩了！点击鱼竿把鱼拉上来。",
             "かかった！竿をタップして釣り上げましょう。",
             "물었어요! 낚싯대를 눌러 끌어올리세요.",
             "Er beißt! Tippe auf die Angel, um ihn einzuholen."],
    (8, 5): ["Drag the fish from the trough onto the chopping board.",
             "把鱼从鱼槽拖到砧板上。",
             "魚を水槽からまな板へドラッグしましょう。",
             "물고기를 수조에서 도마로 끌어다 놓으세요.",
             "Zieh den Fisch aus dem Becken auf das Schneidebrett."],
    (8, 6): ["Drag the knife onto the board to cut the fish.",
             "把刀拖到砧板上切鱼。",
             "包丁をまな板にドラッグして魚を切りましょう。",
             "칼을 도마로 끌어다 생선을 자르세요.",
             "Zieh das Messer auf das Brett, um den Fisch zu schneiden."],
    (8, 7): ["The knife is cutting. Wait a moment...",
             "正在切，稍等一下……",
             "切っています。少し待ってね……",
             "자르는 중이에요. 잠시 기다려요...",
             "Das Messer schneidet. Einen Moment..."],
    (8, 8): ["Drag the cut fish onto the plate.",
             "把切好的鱼拖到盘子上。",
             "切った魚をお皿にドラッグしましょう。",
             "자른 생선을 접시로 끌어다 놓으세요.",
             "Zieh den geschnittenen Fisch auf den Teller."],
    (8, 9): ["Drag a flame onto the plate to cook the fish.",
             "把火焰拖到盘子上把鱼烤熟。",
             "炎をお皿にドラッグして魚を焼きましょう。",
             "불꽃을 접시로 끌어다 생선을 구우세요.",
             "Zieh eine Flamme auf den Teller, um den Fisch zu garen."],
    (8, 10): ["Now drag the plate to the customer.",
              "现在把盘子拖给客人。",
              "お皿をお客さんまでドラッグしましょう。",
              "이제 접시를 손님에게 끌어다 주세요.",
              "Zieh jetzt den Teller zum Gast."],
    (19, 0): ["Flames make drinks hot: drag a flame onto a full cup.",
              "火焰能让饮料变热：把火焰拖到装满的杯子上。",
              "炎で飲み物が温まります。炎を満杯のカップにドラッグしましょう。",
              "불꽃으로 음료를 데울 수 있어요. 불꽃을 가득 찬 컵으로 끌어다 놓으세요.",
              "Flammen machen Getränke heiß: Zieh eine Flamme auf einen vollen Becher."],
    (9, 0): ["A second rod! Tap the rod button to switch between fish and octopus.",
             "第二根鱼竿！点击换竿按钮，在鱼和章鱼之间切换。",
             "2本目の竿です！竿ボタンをタップして魚とタコを切り替えましょう。",
             "두 번째 낚싯대예요! 낚싯대 버튼을 눌러 물고기와 문어를 바꾸세요.",
             "Eine zweite Angel! Tippe auf den Angelknopf, um zwischen Fisch und Krake zu wechseln."],
}

def main():
    root = assetlib.assets_root()
    write_pictures(root)
    assetlib.write_studios(root, STUDIO)
    assetlib.write_teach_texts(root, 3, TEACH_TEXTS)


if __name__ == "__main__":
    main()
