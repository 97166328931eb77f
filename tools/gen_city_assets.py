#!/usr/bin/env python3
"""Writes the content of the city kitchen (map 6) under assets/: the counter
sheets and the top sheet, every station and item picture named for what it
shows, the plate and the parts of its dishes, the hit boxes the stations test
touches against, the studio files of the magic station, the roaster's fire,
the kneading, the chocolate dragon and the held thunder ball, and the city's
tutorial texts in "GameFonts/GameTeach.xml" (the dictionary all maps'
tutorials share: the other maps' keys in it are kept).

Not here: the decorations behind the customers (tools/gen_decoration_assets.py
owns "GameScene6/Decorate/"), map 6's candy jar and the trash can's hit box
(tools/gen_vortex_assets.py), the fire and ice balls and their bursts (the
ocean's and the people's generators).

Layout points are the kitchen's 1280 x 720 layout, y upwards. The counter
sheets are sized so that their own coordinates are the layout's: tb_bg_0
(1280 x 408) stands at (width / 2, 204) on the layer, tb_bg_2 (792 x 384) at
(764, 192) and tb_bg_1 (972 x 378) at (486, 189) on it, so both start at the
layout's origin but tb_bg_2, which starts at x 368 (the candy jar's places
are its points + (368, 0)). They are see-through, so every seat's customer,
order box and patience bar shows. Hit boxes are sized so that the boxes of
neighbouring stations do not overlap at their layout points.

A plate and the parts of its dishes share one picture size and each part has
its own place on it, so a dish shows every part wherever it is drawn: on a
plate on the counter and in a customer's order box.

Run from anywhere: python3 tools/gen_city_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

CLEAR = (255, 255, 255, 0)
S6 = "GameScene6/"
MOV = S6 + "MovGoods/"
FOOD = MOV + "FoodCom/"
ACT = "GameAct/Scene_6_Act/"

# (file, width, height, colour, band (top row, colour) or None, name shown)
SHEETS = [
    (S6 + "BackGround/tb_bg_0.png", 1280, 408, (150, 130, 170, 40), (392, (90, 70, 110)), "tb_bg_0 counter"),
    (S6 + "BackGround/tb_bg_1.png", 972, 378, (170, 150, 190, 20), None, "tb_bg_1"),
    (S6 + "BackGround/tb_bg_2.png", 792, 384, (180, 170, 200, 20), None, "tb_bg_2"),
    (S6 + "BackGround/tb_bg_4.png", 300, 40, (120, 100, 140, 120), None, "counter front"),
    (S6 + "BackGround/bg_top.png", 1280, 720, CLEAR, None, ""),
]

DOUGH = (235, 215, 170)
APPLE = (210, 70, 60)
CHOCO = (120, 75, 45)
FIRE = (235, 110, 40)
ICE = (130, 200, 240)
THUNDER = (230, 210, 60)
CREAM = (245, 240, 225)
SYRUP = (200, 130, 60)
NUTS = (160, 120, 80)
SPARK = (250, 200, 90)
EMBER = (200, 80, 50)
CRYSTAL = (150, 170, 230)

# Item pictures: (file, width, height, colour, name drawn on it).
ITEMS = [
    (MOV + "Goods_0_pile.png", 140, 70, (235, 235, 225), "PLATE PILE"),
    (MOV + "unlock_panzi.png", 130, 60, (120, 120, 120), "PLATE NOT BOUGHT"),
    (MOV + "Goods_1_pile.png", 140, 76, APPLE, "APPLE BASKET"),
    (MOV + "Goods_1.png", 110, 70, (90, 60, 50), "ROASTER"),
    (MOV + "apple_show.png", 64, 52, (190, 150, 120), "RAW APPLE"),
    (MOV + "apple_ripe.png", 64, 52, APPLE, "RIPE APPLE"),
    (MOV + "apple_bad.png", 64, 52, (50, 40, 40), "BURNT APPLE"),
    (MOV + "Goods_2_pile.png", 200, 190, (110, 80, 150), "MAGIC TABLE"),
    (MOV + "st.png", 100, 16, (140, 110, 90), "SHELF"),
    (MOV + "Goods_10_pile.png", 110, 90, SPARK, "SPARK 10"),
    (MOV + "Goods_9_pile.png", 110, 90, EMBER, "EMBER 9"),
    (MOV + "Goods_8_pile.png", 110, 90, CRYSTAL, "CRYSTAL 8"),
    (MOV + "Goods_10.png", 64, 52, SPARK, "SPARK"),
    (MOV + "Goods_9.png", 64, 52, EMBER, "EMBER"),
    (MOV + "Goods_8.png", 64, 52, CRYSTAL, "CRYSTAL"),
    (MOV + "magic_4_logo.png", 44, 56, FIRE, "FIRE"),
    (MOV + "magic_5_logo.png", 44, 56, ICE, "ICE"),
    (MOV + "magic_6_logo.png", 44, 56, THUNDER, "THUNDER"),
    (MOV + "magic_4_bg.png", 70, 70, FIRE + (120,), ""),
    (MOV + "magic_5_bg.png", 70, 70, ICE + (120,), ""),
    (MOV + "magic_6_bg.png", 70, 70, THUNDER + (120,), ""),
    (MOV + "Goods_15_pile.png", 120, 80, (225, 220, 200), "FLOUR"),
    (MOV + "Goods_15.png", 44, 40, (240, 235, 215), "RAW DOUGH"),
    (MOV + "Goods_15_m.png", 44, 40, DOUGH, "DOUGH"),
    (MOV + "Goods_12_pile.png", 90, 70, CREAM, "CREAM 12"),
    (MOV + "Goods_13_pile.png", 90, 70, SYRUP, "SYRUP 13"),
    (MOV + "Goods_14_pile.png", 90, 70, NUTS, "NUTS 14"),
    (MOV + "Goods_12.png", 50, 40, CREAM, "CREAM"),
    (MOV + "Goods_13.png", 50, 40, SYRUP, "SYRUP"),
    (MOV + "Goods_14.png", 50, 40, NUTS, "NUTS"),
    (MOV + "Goods_7_pile.png", 120, 60, (160, 110, 80), "CHOCOLATE STAND"),
    (MOV + "Goods_16.png", 50, 40, CHOCO, "CHOCOLATE"),
    # pictures inside the studio files
    (ACT + "FazhenLightRes/Fazhen_huo.png", 150, 150, FIRE + (150,), "FIRE CIRCLE"),
    (ACT + "FazhenLightRes/Fazhen_bing.png", 150, 150, ICE + (150,), "ICE CIRCLE"),
    (ACT + "FazhenLightRes/Fazhen_lei.png", 150, 150, THUNDER + (150,), "THUNDER CIRCLE"),
    (ACT + "FazhenLightRes/Fazhen_zha.png", 150, 150, (90, 90, 90, 150), "WRONG PAIR"),
    (ACT + "FashuRes/made_fire.png", 150, 50, FIRE, "FIRE MADE"),
    (ACT + "FashuRes/made_ice.png", 150, 50, ICE, "ICE MADE"),
    (ACT + "FashuRes/made_thunder.png", 150, 50, THUNDER, "THUNDER MADE"),
    (ACT + "FashuRes/failed.png", 150, 50, (80, 80, 80), "FAILED"),
    (ACT + "AppleFireRes/fire.png", 90, 26, (250, 140, 40), "FIRE"),
    (ACT + "RoumianRes/knead.png", 130, 70, DOUGH, "KNEADING"),
    (ACT + "DragonRes/dragon.png", 110, 60, (60, 150, 90), "DRAGON"),
    (ACT + "ThunderRes/thunder.png", 56, 56, THUNDER, "THUNDER"),
]

# The plate and its dish parts: (file, part box (left, top, width, height)
# on the plate, colour, name). The main on top, the magic and the three
# condiments in a row below it.
PLATE = (136, 64)
MAIN_BOX = (22, 2, 92, 30)
MAGIC_BOX = (2, 36, 40, 26)
CONDIMENT_BOXES = {12: (44, 36, 30, 26), 13: (76, 36, 30, 26), 14: (108, 36, 26, 26)}
MAINS = {15: ("DOUGH", DOUGH), 11: ("APPLE", APPLE), 16: ("CHOCO", CHOCO)}
MAGICS = {4: ("FIRE", FIRE), 5: ("ICE", ICE), 6: ("THUNDER", THUNDER)}
CONDIMENTS = {12: ("CREAM", CREAM), 13: ("SYRUP", SYRUP), 14: ("NUTS", NUTS)}


def plate_parts():
    parts = [(FOOD + "panzi_bg.png", (0, 0) + PLATE, (235, 235, 228), "PLATE")]
    for main, (name, colour) in MAINS.items():
        parts.append((FOOD + "main_food_%d.png" % main, MAIN_BOX, colour, name))
        for magic, (magic_name, _) in MAGICS.items():
            parts.append((FOOD + "main_food_%d_%d.png" % (main, magic), MAIN_BOX, colour,
                          "%s %s" % (name, magic_name)))
    for magic, (name, colour) in MAGICS.items():
        parts.append((FOOD + "main_food_%d.png" % magic, MAGIC_BOX, colour, name))
    for condiment, (name, colour) in CONDIMENTS.items():
        parts.append((FOOD + "main_food_%d.png" % condiment, CONDIMENT_BOXES[condiment], colour, name))
    return parts


# Hit boxes: see-through pictures the stations test touches against, each at
# the layout points named beside it (on the top sheet).
HIT_BOXES = [
    (S6 + "GoodsTouch/t_panzidui.png", 150, 90),     # (624, 67)
    (S6 + "GoodsTouch/t_panzi.png", 140, 96),        # (577, 203) (729, 203) (581, 310) (726, 310)
    (S6 + "GoodsTouch/t_fashutai.png", 200, 190),    # (279, 280)
    (S6 + "GoodsTouch/t_mofacailiao.png", 120, 100), # (98, 100) (98, 207) (98, 313)
    (S6 + "GoodsTouch/t_fashu.png", 90, 76),         # (432, 247) (428, 165) (435, 329)
    (S6 + "GoodsTouch/t_pingguodui.png", 150, 90),   # (794, 55)
    (S6 + "GoodsTouch/t_jianguo.png", 110, 76),      # (885, 162) (878, 242) (870, 322)
    (S6 + "GoodsTouch/t_xiaomaidui.png", 140, 90),   # (1067, 154)
    (S6 + "GoodsTouch/t_mianwork.png", 140, 90),     # (1045, 300)
    (S6 + "GoodsTouch/t_peiliao.png", 100, 80),      # (940, 60) (1048, 60) (1165, 60)
    (S6 + "GoodsTouch/t_qiaokeli.png", 140, 120),    # (1190, 520)
]
HIT_ALPHA = 60


# --- studio files ---

def sprite(name, image, **attrs):
    return node("sprite", name=name, image=image, **attrs)


def magic_circle():
    """The circle under a brewing pair, turning; the sprite with tag 30 in the
    node with tag 86 shows which magic comes (or a wrong pair)."""
    light = node("sprite", tag=30, name="Light", image=ACT + "FazhenLightRes/Fazhen_huo.png",
                 keys=[key(0, rotation=0, opacity=160), key(30, rotation=45, opacity=255),
                       key(60, rotation=90, opacity=160)])
    ring = node(tag=86, name="Ring", children=[light])
    return node(children=[ring], name="FazhenLightNode"), [], 60


def brew_result(picture, name):
    def build():
        banner = sprite("Result", ACT + "FashuRes/" + picture,
                        keys=[key(0, scale=0.4, opacity=0), key(12, scale=1.1, opacity=255), key(20, scale=1.0),
                              key(50, y=10, opacity=255), key(60, y=16, opacity=0)])
        return node(children=[banner], name=name), [], 60
    return build


def apple_fire():
    """The fire under a roaster spot, flickering."""
    fire = sprite("Fire", ACT + "AppleFireRes/fire.png",
                  keys=[key(0, scaleY=1.0), key(10, scaleY=1.2), key(20, scaleY=1.0)])
    return node(children=[fire], name="AppleFireNode"), [], 20


def kneading():
    """Hands kneading the dough: frames 0 to 79 set in, 80 to 153 knead
    (the loop the station plays)."""
    dough = sprite("Knead", ACT + "RoumianRes/knead.png",
                   keys=[key(0, scale=0.6, opacity=0), key(20, scale=1.0, opacity=255), key(80, scaleX=1.0, scaleY=1.0),
                         key(100, scaleX=1.15, scaleY=0.85), key(117, scaleX=0.9, scaleY=1.1),
                         key(135, scaleX=1.15, scaleY=0.85), key(153, scaleX=1.0, scaleY=1.0)])
    return node(children=[dough], name="RoumianNode"), [], 153


def dragon():
    """The dragon that brings a chocolate: it flies down to its place, which
    lies at (-27, -128) of the node, lets the chocolate go at frame 80 (the
    station takes it from 1.4667 s on) and flies off; the chocolate stays."""
    flyer = sprite("Dragon", ACT + "DragonRes/dragon.png",
                   keys=[key(0, x=220, y=140, opacity=0), key(10, opacity=255), key(70, x=-10, y=-90),
                         key(80, x=-20, y=-100), key(110, x=-260, y=60, opacity=255), key(120, opacity=0)])
    chocolate = node("sprite", name="Chocolate", image=MOV + "Goods_16.png", x=-27, y=-128,
                     keys=[key(0, opacity=0), key(78, opacity=0), key(82, opacity=255)])
    return node(children=[chocolate, flyer], name="DragonMoveNode"), [], 120


def thunder_ball():
    """The thunder ball in the hand, crackling."""
    ball = sprite("Thunder", ACT + "ThunderRes/thunder.png",
                  keys=[key(0, scale=1.0, rotation=0), key(8, scale=1.12, rotation=8), key(16, scale=0.95, rotation=-6),
                        key(24, scale=1.0, rotation=0)])
    return node(children=[ball], name="ThunderAct"), [], 24


STUDIO = [
    (ACT + "FazhenLightNode.csb", magic_circle),
    (ACT + "FashuEndHuo.csb", brew_result("made_fire.png", "FashuEndHuo")),
    (ACT + "FashuEndBing.csb", brew_result("made_ice.png", "FashuEndBing")),
    (ACT + "FashuEndLei.csb", brew_result("made_thunder.png", "FashuEndLei")),
    (ACT + "FashuErrorNode.csb", brew_result("failed.png", "FashuErrorNode")),
    (ACT + "AppleFireNode.csb", apple_fire),
    (ACT + "RoumianNode.csb", kneading),
    (ACT + "DragonMoveNode.csb", dragon),
    (ACT + "ThunderAct.csb", thunder_ball),
]


# --- tutorial texts ---
# Key "Scene_6_Teach_ID_<text>_<step>" after each language's prefix
# (assetlib.TEACH_PREFIXES); texts in English, Chinese, Japanese, Korean, German.

TEACH_TEXTS = {
    (20, 0): ["Welcome! A plate with a main and a magic makes a dish.",
              "欢迎来到城市厨房！盘子里放上主食和魔法就是一道菜。",
              "シティキッチンへようこそ！お皿にメインと魔法をのせると料理になります。",
              "도시 주방에 오신 걸 환영해요! 접시에 주재료와 마법을 올리면 요리가 돼요.",
              "Willkommen in der Stadtküche! Ein Teller mit Hauptzutat und Magie wird ein Gericht."],
    (20, 1): ["Mains: dough, roasted apple or chocolate. First, dough.",
              "主食可以是面团、烤苹果或巧克力。先从面团开始吧。",
              "メインは生地、焼きりんご、チョコレート。まずは生地から。",
              "주재료는 반죽, 구운 사과, 초콜릿이에요. 반죽부터 시작해요.",
              "Die Hauptzutat ist Teig, ein Bratapfel oder Schokolade. Fangen wir mit Teig an."],
    (20, 2): ["Tap the plate pile to lay out plates.",
              "点击盘子堆，摆出盘子。",
              "お皿の山をタップしてお皿を並べましょう。",
              "접시 더미를 눌러 접시를 놓으세요.",
              "Tippe auf den Tellerstapel, um Teller aufzustellen."],
    (20, 3): ["Tap the flour to make dough balls.",
              "点击面粉，做出面团。",
              "小麦粉をタップして生地の玉を作りましょう。",
              "밀가루를 눌러 반죽 덩어리를 만드세요.",
              "Tippe auf das Mehl, um Teigkugeln zu machen."],
    (20, 4): ["Tap the dough to knead it.",
              "点击面团开始揉面。",
              "生地をタップしてこねましょう。",
              "반죽을 눌러 치대세요.",
              "Tippe auf den Teig, um ihn zu kneten."],
    (20, 5): ["The dough kneads. Meanwhile, let's brew some magic.",
              "面团正在揉。趁这时来调配魔法吧。",
              "生地をこねています。その間に魔法を作りましょう。",
              "반죽을 치대는 동안 마법을 만들어 봐요.",
              "Der Teig wird geknetet. Brauen wir derweil etwas Magie."],
    (20, 6): ["Tap the spark to lay it on the magic table.",
              "点击火花，放到魔法台上。",
              "スパークをタップして魔法台にのせましょう。",
              "불꽃을 눌러 마법대에 올리세요.",
              "Tippe auf den Funken, um ihn auf den Zaubertisch zu legen."],
    (20, 7): ["Now tap the ember: spark and ember brew fire.",
              "再点击余烬：火花加余烬调出火焰。",
              "次は残り火をタップ。スパークと残り火で炎になります。",
              "이번엔 불씨를 누르세요. 불꽃과 불씨로 불이 만들어져요.",
              "Jetzt die Glut: Funke und Glut brauen Feuer."],
    (20, 8): ["The magic is brewing...",
              "魔法正在调配……",
              "魔法を作っています……",
              "마법을 만드는 중이에요...",
              "Die Magie braut..."],
    (20, 9): ["The dough is ready! Drag a dough ball onto the plate.",
              "面团好了！把一个面团拖到盘子上。",
              "生地ができました！生地の玉をお皿にドラッグ。",
              "반죽이 다 됐어요! 반죽 덩어리를 접시로 끌어다 놓으세요.",
              "Der Teig ist fertig! Zieh eine Teigkugel auf den Teller."],
    (20, 10): ["Drag the fire charge onto the plate with the dough.",
               "把火焰拖到放着面团的盘子上。",
               "炎を生地のお皿にドラッグしましょう。",
               "불을 반죽이 있는 접시로 끌어다 놓으세요.",
               "Zieh die Feuerladung auf den Teller mit dem Teig."],
    (20, 11): ["The dish is done! Drag the plate to the customer.",
               "菜做好了！把盘子拖给客人。",
               "料理の完成！お皿をお客さんにドラッグ。",
               "요리 완성! 접시를 손님에게 끌어다 주세요.",
               "Das Gericht ist fertig! Zieh den Teller zum Gast."],
    (21, 0): ["A new magic: ice! Ember and crystal brew it.",
              "新的魔法：冰！余烬加水晶就能调出来。",
              "新しい魔法、氷！残り火とクリスタルで作ります。",
              "새 마법, 얼음! 불씨와 수정으로 만들어요.",
              "Neue Magie: Eis! Glut und Kristall brauen es."],
    (21, 1): ["Tap the ember.",
              "点击余烬。",
              "残り火をタップ。",
              "불씨를 누르세요.",
              "Tippe auf die Glut."],
    (21, 2): ["Now tap the crystal.",
              "再点击水晶。",
              "次はクリスタルをタップ。",
              "이번엔 수정을 누르세요.",
              "Jetzt auf den Kristall."],
    (21, 3): ["Ice is brewing. It freezes a customer's patience a while.",
              "冰正在调配。冰能让客人暂时冻住，不再失去耐心。",
              "氷を作っています。氷はお客さんをしばらく凍らせて待たせます。",
              "얼음을 만드는 중이에요. 얼음은 손님을 잠시 얼려 기다리게 해요.",
              "Eis braut. Eine Eisladung friert einen Gast eine Weile ein."],
    (22, 0): ["Cream makes new dishes: drag it onto a plate, any time.",
              "配料能做出新菜：把奶油拖到盘子上，魔法前后都可以。",
              "トッピングで新しい料理に。クリームをお皿へ、魔法の前でも後でもOK。",
              "토핑으로 새 요리를 만들어요. 크림을 접시에 올리세요. 마법 전후 모두 좋아요.",
              "Zutaten machen neue Gerichte: Zieh Sahne auf einen Teller, vor oder nach der Magie."],
    (23, 0): ["The roaster is open! Roasted apples make new dishes.",
              "烤炉开放了！烤苹果可以做出新菜。",
              "ロースターが使えます！焼きりんごで新しい料理を。",
              "로스터가 열렸어요! 구운 사과로 새 요리를 만들어요.",
              "Der Röster ist da! Bratäpfel ergeben neue Gerichte."],
    (23, 1): ["Tap the plate pile first.",
              "先点击盘子堆。",
              "まずお皿の山をタップ。",
              "먼저 접시 더미를 누르세요.",
              "Tippe zuerst auf den Tellerstapel."],
    (23, 2): ["Tap the apples to put one on the roaster.",
              "点击苹果，放一个到烤炉上。",
              "りんごをタップしてロースターにのせましょう。",
              "사과를 눌러 로스터에 올리세요.",
              "Tippe auf die Äpfel, um einen auf den Röster zu legen."],
    (23, 3): ["The apple is roasting. Wait until it is ripe.",
              "苹果正在烤，等它烤熟。",
              "りんごを焼いています。焼けるまで待ちましょう。",
              "사과가 구워지고 있어요. 익을 때까지 기다려요.",
              "Der Apfel brät. Warte, bis er gar ist."],
    (23, 4): ["Ripe! Drag it onto a plate before it burns.",
              "熟了！在烤焦前拖到盘子上。",
              "焼けました！焦げる前にお皿へドラッグ。",
              "익었어요! 타기 전에 접시로 끌어다 놓으세요.",
              "Gar! Zieh ihn auf einen Teller, bevor er verbrennt."],
    (23, 5): ["A burnt apple only goes in the trash. Tap to go on.",
              "烤焦的苹果只能扔进垃圾桶。点击继续。",
              "焦げたりんごはゴミ箱へ。タップして続けましょう。",
              "탄 사과는 쓰레기통에만 버릴 수 있어요. 눌러서 계속해요.",
              "Ein verbrannter Apfel kommt nur in den Müll. Tippe, um weiterzumachen."],
    (24, 0): ["A dragon brings chocolate! First tap the plate pile.",
              "龙会送来巧克力！先点击盘子堆。",
              "ドラゴンがチョコレートを運んできます！まずお皿の山をタップ。",
              "용이 초콜릿을 가져와요! 먼저 접시 더미를 누르세요.",
              "Ein Drache bringt Schokolade! Tippe zuerst auf den Tellerstapel."],
    (24, 1): ["Drag the chocolate to the customer or onto a plate.",
              "把巧克力拖给客人，或放到盘子上当主食。",
              "チョコレートをお客さんへ、またはメインとしてお皿へ。",
              "초콜릿을 손님에게 주거나 주재료로 접시에 올리세요.",
              "Zieh die Schokolade zum Gast oder als Hauptzutat auf einen Teller."],
    (25, 0): ["A new magic: thunder! Spark and crystal brew it.",
              "新的魔法：雷电！火花加水晶就能调出来。",
              "新しい魔法、雷！スパークとクリスタルで作ります。",
              "새 마법, 번개! 불꽃과 수정으로 만들어요.",
              "Neue Magie: Donner! Funke und Kristall brauen ihn."],
    (25, 1): ["Tap the spark.",
              "点击火花。",
              "スパークをタップ。",
              "불꽃을 누르세요.",
              "Tippe auf den Funken."],
    (25, 2): ["Now tap the crystal.",
              "再点击水晶。",
              "次はクリスタルをタップ。",
              "이번엔 수정을 누르세요.",
              "Jetzt auf den Kristall."],
    (25, 3): ["Thunder brews: mostly more patience, now and then less.",
              "雷电正在调配。打在客人身上多半会增加耐心，偶尔会减少。",
              "雷を作っています。お客さんに使うとたいてい我慢が増え、たまに減ります。",
              "번개를 만드는 중이에요. 손님에게 쓰면 대개 인내심이 늘지만 가끔 줄어요.",
              "Donner braut. Bei einem Gast bringt er meist Geduld, manchmal kostet er welche."],
}


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, band, text in SHEETS:
        clear = len(colour) == 4 and colour[3] == 0
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=text,
                                 border=not clear, band=band)
    for name, width, height, colour, text in ITEMS:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=text)
    for name, box, colour, text in plate_parts():
        assetlib.write_part_png(os.path.join(root, name), PLATE[0], PLATE[1], box, colour, text)
    for name, width, height in HIT_BOXES:
        colour = assetlib.colour_of(name)[:3] + (HIT_ALPHA,)
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text="")
    assetlib.write_studios(root, STUDIO)
    assetlib.write_teach_texts(root, 6, TEACH_TEXTS)


if __name__ == "__main__":
    main()
