#!/usr/bin/env python3
"""Writes the content of the vortex kitchen (map 5) under assets/: the
counter sheets, the top sheet and the scenery behind the customers, the
station and item pictures, the recipe book, the skill book and the hit boxes
the stations test touches against; the studio files of the bubbles, the big
fish, the pot's lid and fire, the skill book, its banner, the seaweed and the
new-recipe badge; and the map's tutorial texts in "GameFonts/GameTeach.xml" in
the six languages (the other maps' keys in it are kept).

Also the pictures other kitchens take from this map: the trash can's hit box
"GameScene5/GoodsTouch/t_trash.png" (maps 6 and 7 use it too) and the candy
jar of map 6, whose code the vortex jar shares.

Every picture is a placeholder in a colour of its own with its name written on
it. The counter sheets are sized so that their own coordinates are the
kitchen layout's: tb_bg_0 (1280 x 430) stands at (width / 2, 215) on the
layer, tb_bg_1 (1278 x 392) at (639, 196) and tb_bg_2 (800 x 386) at (400, 193)
on tb_bg_0, so a layout row placed on any of them lies where the top sheet
(1280 x 720, centred) puts the same point. Hit boxes are sized so that the
boxes of neighbouring stations do not overlap at their layout points.

Run from anywhere: python3 tools/gen_vortex_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

CLEAR = (255, 255, 255, 0)
S5 = "GameScene5/"
ACT = "GameAct/Scene_5_Act/"

# (file, width, height, colour, band): see-through sheets that lie over the
# customers, and the opaque scenery behind them.
SHEETS = [
    (S5 + "BackGround/tb_bg_0.png", 1280, 430, (120, 150, 190, 45), (410, (70, 90, 130))),
    (S5 + "BackGround/tb_bg_1.png", 1278, 392, (140, 170, 200, 25), None),
    (S5 + "BackGround/tb_bg_2.png", 800, 386, (160, 190, 210, 25), None),
    (S5 + "BackGround/bg_top.png", 1280, 720, CLEAR, None),
    (S5 + "Decorate/bg_0.png", 1280, 374, (40, 90, 140), None),
    (S5 + "Decorate/bg_3.png", 900, 150, (120, 200, 230, 90), None),
    # the sea floor and the two rock pillars, quiet behind the customers
    (S5 + "Decorate/bg_1.png", 1000, 160, (50, 110, 150), None),
    (S5 + "Decorate/bg_2_0.png", 160, 300, (35, 75, 115), None),
    (S5 + "Decorate/bg_2_1.png", 160, 300, (35, 75, 115), None),
]

PICTURES = [
    # scenery and counters
    (S5 + "BackGround/tb_bg_1_0.png", 280, 200),       # grill glow, (928, 240) on tb_bg_0
    (S5 + "BackGround/tb_bg_1_1.png", 200, 44),        # bread oven fire, (1035, 37) on tb_bg_1
    (S5 + "BackGround/lockrou.png", 96, 80),           # a grill place not open yet
    (S5 + "Decorate/goods_0.png", 70, 40),              # the small fish
    (S5 + "Decorate/goods_2.png", 150, 110),
    (S5 + "Decorate/goods_3.png", 150, 110),
    (S5 + "Decorate/goods_4.png", 150, 110),
    (S5 + "Decorate/goods_5.png", 150, 110),
    (S5 + "Decorate/goods_6.png", 60, 60),              # the water plants
    # vegetables and the board
    (S5 + "MovGoods/Goods_7_pile.png", 96, 76),
    (S5 + "MovGoods/Goods_8_pile.png", 96, 76),
    (S5 + "MovGoods/Goods_9_pile.png", 96, 76),
    (S5 + "MovGoods/Goods_7_Move.png", 64, 50),
    (S5 + "MovGoods/Goods_8_Move.png", 64, 50),
    (S5 + "MovGoods/Goods_9_Move.png", 64, 50),
    (S5 + "MovGoods/VeggieWork.png", 170, 130),
    (S5 + "MovGoods/VeggieWork_7.png", 54, 38),
    (S5 + "MovGoods/VeggieWork_8.png", 54, 38),
    (S5 + "MovGoods/VeggieWork_9.png", 54, 38),
    # the pot
    (S5 + "MovGoods/Goods_0_pile.png", 340, 200),
    (S5 + "MovGoods/comwork/button_com_0.png", 110, 66),
    (S5 + "MovGoods/comwork/button_com_1.png", 110, 66),
    (S5 + "MovGoods/comwork/dabao.png", 130, 100),
    # meat, bread and seaweed
    (S5 + "MovGoods/Goods_10_pile.png", 150, 80),
    (S5 + "MovGoods/Goods_11_pile.png", 150, 80),
    (S5 + "MovGoods/table_td_0.png", 62, 40),
    (S5 + "MovGoods/table_td_1.png", 62, 40),
    (S5 + "MovGoods/table_td_2.png", 62, 40),
    (S5 + "MovGoods/Goods_6_bg.png", 150, 150),
    (S5 + "MovGoods/Goods_6_pile.png", 120, 56),
    # skill book
    (S5 + "MovGoods/skill_logo.png", 120, 110),
    (S5 + "MovGoods/skill_bg.png", 96, 96),
    (S5 + "MovGoods/skill_0.png", 96, 96),
    (S5 + "MovGoods/skill_1.png", 96, 96),
    (S5 + "MovGoods/skill_2.png", 96, 96),
    # candy jar
    (S5 + "MovGoods/candies.png", 34, 30),
    # recipe book
    (S5 + "MovGoods/recipe/recipe_button.png", 96, 96),
    (S5 + "MovGoods/recipe/recipe_bg.png", 1040, 620),
    (S5 + "MovGoods/recipe/text_recipe.png", 200, 60),
    (S5 + "MovGoods/recipe/text_recipe_cn.png", 200, 60),
    (S5 + "MovGoods/recipe/close_1.png", 70, 70),
    (S5 + "MovGoods/recipe/close_2.png", 70, 70),
    (S5 + "MovGoods/recipe/label_0.png", 170, 100),
    (S5 + "MovGoods/recipe/label_1.png", 170, 100),
    (S5 + "MovGoods/recipe/food_bg.png", 760, 100),
    (S5 + "MovGoods/recipe/food_equal.png", 40, 30),
    (S5 + "MovGoods/recipe/food_null.png", 110, 90),
    (S5 + "MovGoods/recipe/food_q.png", 60, 60),
    (S5 + "MovGoods/recipe/food_add.png", 30, 30),
    (S5 + "MovGoods/recipe/bg_quan.png", 76, 76),
    # the candy jar of map 6, whose code the vortex jar shares
    ("GameScene6/MovGoods/candies_0.png", 34, 30),
    ("GameScene6/MovGoods/candies_1.png", 34, 30),
    # pictures inside the studio files
    (ACT + "BubbleRes/bubble.png", 30, 30),
    (ACT + "DayuRes/dayu.png", 200, 110),
    (ACT + "GuogaiRes/lid.png", 220, 90),
    (ACT + "HuoRes/fire.png", 200, 60),
    (ACT + "SkillbooksRes/book.png", 90, 80),
    (ACT + "SkillEndActRes/banner.png", 260, 80),
    (ACT + "SkillEndActRes/skill_0.png", 70, 70),
    (ACT + "SkillEndActRes/skill_1.png", 70, 70),
    (ACT + "SkillEndActRes/skill_2.png", 70, 70),
    (ACT + "HaizaoRes/haizao.png", 60, 90),
    (ACT + "ClearMenuFoodRes/new.png", 70, 40),
]

# What a picture shows, where its file name does not say it.
LABELS = {
    S5 + "MovGoods/Goods_7_pile.png": "greens 7 pile",
    S5 + "MovGoods/Goods_8_pile.png": "tomato 8 pile",
    S5 + "MovGoods/Goods_9_pile.png": "wheat 9 pile",
    S5 + "MovGoods/Goods_7_Move.png": "greens",
    S5 + "MovGoods/Goods_8_Move.png": "tomato",
    S5 + "MovGoods/Goods_9_Move.png": "wheat",
    S5 + "MovGoods/VeggieWork.png": "vegetable board",
    S5 + "MovGoods/VeggieWork_7.png": "greens",
    S5 + "MovGoods/VeggieWork_8.png": "tomato",
    S5 + "MovGoods/VeggieWork_9.png": "wheat",
    S5 + "MovGoods/Goods_0_pile.png": "cooking pot",
    S5 + "MovGoods/comwork/button_com_0.png": "cook",
    S5 + "MovGoods/comwork/button_com_1.png": "cook pressed",
    S5 + "MovGoods/comwork/dabao.png": "raw bundle",
    S5 + "MovGoods/Goods_10_pile.png": "beef 10 pile",
    S5 + "MovGoods/Goods_11_pile.png": "fowl 11 pile",
    S5 + "MovGoods/table_td_0.png": "bread",
    S5 + "MovGoods/table_td_1.png": "bread",
    S5 + "MovGoods/table_td_2.png": "bread",
    S5 + "MovGoods/Goods_6_bg.png": "seaweed rock",
    S5 + "MovGoods/Goods_6_pile.png": "seaweed bed",
    S5 + "MovGoods/skill_logo.png": "skill book",
    S5 + "MovGoods/skill_bg.png": "skill",
    S5 + "MovGoods/skill_0.png": "stop clock",
    S5 + "MovGoods/skill_1.png": "patience",
    S5 + "MovGoods/skill_2.png": "money",
    S5 + "MovGoods/candies.png": "candy",
    S5 + "MovGoods/recipe/recipe_button.png": "recipe book",
    S5 + "MovGoods/recipe/recipe_bg.png": "recipe book",
    S5 + "MovGoods/recipe/text_recipe.png": "recipes",
    S5 + "MovGoods/recipe/text_recipe_cn.png": "recipes cn",
    S5 + "MovGoods/recipe/close_1.png": "close",
    S5 + "MovGoods/recipe/close_2.png": "close",
    S5 + "MovGoods/recipe/food_equal.png": "=",
    S5 + "MovGoods/recipe/food_null.png": "unknown dish",
    S5 + "MovGoods/recipe/food_q.png": "?",
    S5 + "MovGoods/recipe/food_add.png": "+",
    S5 + "BackGround/lockrou.png": "grill place locked",
    S5 + "BackGround/tb_bg_1_0.png": "grill glow",
    S5 + "BackGround/tb_bg_1_1.png": "oven fire",
    S5 + "GoodsTouch/t_skill.png": "skill button",
    S5 + "GoodsTouch/t_recipe.png": "recipe button",
    ACT + "SkillbooksRes/book.png": "skill book",
    ACT + "GuogaiRes/lid.png": "pot lid",
    ACT + "HuoRes/fire.png": "pot fire",
    ACT + "HaizaoRes/haizao.png": "seaweed",
    ACT + "ClearMenuFoodRes/new.png": "new recipe",
    ACT + "DayuRes/dayu.png": "big fish",
    S5 + "Decorate/goods_0.png": "fish",
}

# The vegetables, meats, bread and seaweed as they lie in the pot and in the
# recipe book, by ingredient kind 7 to 13.
INGREDIENTS = {7: "greens", 8: "tomato", 9: "wheat", 10: "beef", 11: "fowl", 12: "bread",
               13: "seaweed"}
# Meat on the grill: raw, ripe and burnt.
MEAT_STAGES = ["s", "shu", "bad"]
# The pot dishes 0 to 11 and the failed one.
POT_DISHES = list(range(12)) + [404]
# Recipe book tab captions: released and pressed.
TABS = 3

# Hit boxes: see-through pictures the stations test touches against, each at
# the layout point named beside it (on the top sheet).
HIT_BOXES = [
    (S5 + "GoodsTouch/t_trash.png", 110, 100),            # (284, 58); maps 6 and 7 too
    (S5 + "GoodsTouch/t_candies.png", 120, 80),           # (473, 58)
    (S5 + "GoodsTouch/t_veggie_shucai.png", 120, 120),    # (69, 75)
    (S5 + "GoodsTouch/t_veggie_xihongshi.png", 120, 120), # (84, 215)
    (S5 + "GoodsTouch/t_veggie_xiaomai.png", 120, 120),   # (86, 356)
    (S5 + "GoodsTouch/t_veggie_work.png", 160, 130),      # (333, 294)
    (S5 + "GoodsTouch/t_workcom.png", 200, 160),          # (612, 281)
    (S5 + "GoodsTouch/t_rou.png", 140, 90),               # (645, 59), (826, 59)
    (S5 + "GoodsTouch/t_vessel_rou.png", 130, 110),       # (1118, 340), (1134, 206)
    (S5 + "GoodsTouch/t_kaolu_rou.png", 100, 90),         # (855, 282) (969, 282) (860, 181) (974, 181)
    (S5 + "GoodsTouch/t_kaomianbao.png", 200, 100),       # (1036, 67)
    (S5 + "GoodsTouch/t_shuguo.png", 180, 180),           # (1180, 597)
    ("GameScene6/GoodsTouch/t_tangguo.png", 120, 80),     # map 6's jar, (460, 56)
]
# The two buttons are pictures the player sees, so they are not see-through.
BUTTONS = [
    (S5 + "GoodsTouch/t_skill.png", 110, 100),            # (365, 169)
    (S5 + "GoodsTouch/t_recipe.png", 100, 100),           # (242, 172)
]
HIT_ALPHA = 70
# A hit box over its station's own picture carries no name of its own; the
# few with nothing under them say what they are.
HIT_BOX_NAMES = {
    S5 + "GoodsTouch/t_kaolu_rou.png": "grill",
    S5 + "GoodsTouch/t_vessel_rou.png": "meat bowl",
    S5 + "GoodsTouch/t_kaomianbao.png": "oven table",
    "GameScene6/GoodsTouch/t_tangguo.png": None,
}


# --- studio files ---

def bubbles():
    """One rising bubble; "1", "2" and "3" rise along three paths."""
    keys = []
    for n, (start, dx) in enumerate([(0, 0), (61, -30), (122, 30)]):
        keys += [key(start, x=0, y=0, opacity=0), key(start + 10, opacity=220),
                 key(start + 50, x=dx, y=220, opacity=200), key(start + 60, x=dx, y=260, opacity=0)]
    bubble = node("sprite", name="Bubble", image=ACT + "BubbleRes/bubble.png", keys=keys)
    return node(children=[bubble], name="BubbleNode"), [("1", 0, 60), ("2", 61, 121), ("3", 122, 182)], 182


def big_fish():
    """The big fish: "1" hovers in place, "2" (7.75 s) swims across from the
    left, "3" (7.4167 s) from the right."""
    keys = [key(0, x=0, y=0), key(60, y=10), key(119, y=0),
            key(120, x=-900, y=0, scaleX=-1), key(585, x=900, y=20, scaleX=-1),
            key(586, x=900, y=0, scaleX=1), key(1031, x=-900, y=-20, scaleX=1)]
    fish = node("sprite", name="Dayu", image=ACT + "DayuRes/dayu.png", keys=keys)
    return node(children=[fish], name="DayuNode"), [("1", 0, 119), ("2", 120, 585), ("3", 586, 1031)], 1031


def pot_lid():
    """The pot's lid: frames 0 to 15 lift it, 15 to 54 it rattles while the
    pot cooks; frame 10 is the half-open lid of a finished dish; "3" (55-80)
    settles it again."""
    lid = node("sprite", name="Lid", image=ACT + "GuogaiRes/lid.png",
               keys=[key(0, y=0, rotation=0), key(10, y=14, rotation=-6), key(15, y=18, rotation=-8),
                     key(25, y=22, rotation=-4), key(35, y=18, rotation=-8), key(45, y=22, rotation=-4),
                     key(54, y=18, rotation=-8), key(55, y=14, rotation=-6), key(80, y=0, rotation=0)])
    return node(children=[lid], name="GuogaiNode"), [("3", 55, 80)], 80


def pot_fire():
    """The fire under the cooking pot, flickering."""
    fire = node("sprite", name="Fire", image=ACT + "HuoRes/fire.png",
                keys=[key(0, scaleY=1.0), key(15, scaleY=1.15), key(30, scaleY=1.0)])
    return node(children=[fire], name="HuoNode"), [], 30


def skill_book():
    """The skill book over its logo: "appear" (0-30) glows in, "vanish"
    (31-50) fades out while the menu is open or the book rests. It stands at
    (99, 102.5) on the logo; the book sits at the logo's middle."""
    book = node("sprite", name="Book", image=ACT + "SkillbooksRes/book.png", x=-39, y=-47.5,
                keys=[key(0, opacity=0, scale=0.6), key(20, opacity=255, scale=1.1), key(30, scale=1.0),
                      key(31, opacity=255), key(50, opacity=0)])
    return node(children=[book], name="SkillbooksNode"), [("appear", 0, 30), ("vanish", 31, 50)], 50


def skill_banner():
    """The banner of a used skill; the children with tags 15, 16 and 17 show
    the skill's picture."""
    banner = node("sprite", name="Banner", image=ACT + "SkillEndActRes/banner.png",
                  keys=[key(0, scale=0.3, opacity=0), key(10, scale=1.1, opacity=255), key(20, scale=1.0),
                        key(36, opacity=255)])
    icons = [node("sprite", tag=tag, name="Skill_%d" % tag, image=ACT + "SkillEndActRes/skill_0.png",
                  x=x, y=0, z=1, keys=[key(0, opacity=0), key(12, opacity=255), key(36, y=8)])
             for tag, x in ((15, -80), (16, 0), (17, 80))]
    return node(children=[banner] + icons, name="SkillEndActNode"), [], 36


def seaweed():
    """A seaweed of the seaweed station: "1" sprouts it, "2" grows it ripe."""
    weed = node("sprite", name="Haizao", image=ACT + "HaizaoRes/haizao.png",
                keys=[key(0, scale=0.2, opacity=120), key(30, scale=0.6, opacity=180),
                      key(31, scale=0.6, opacity=200), key(50, scale=1.1, opacity=255), key(60, scale=1.0)])
    return node(children=[weed], name="HaizaoNode"), [("1", 0, 30), ("2", 31, 60)], 60


def new_recipe_badge():
    """The badge over the recipe book on a level that brings a new recipe."""
    badge = node("sprite", name="New", image=ACT + "ClearMenuFoodRes/new.png",
                 keys=[key(0, scale=1.0), key(20, scale=1.15), key(40, scale=1.0)])
    return node(children=[badge], name="ClearMenuFoodNode"), [], 40


STUDIO = [
    (ACT + "BubbleNode.csb", bubbles),
    (ACT + "DayuNode.csb", big_fish),
    (ACT + "GuogaiNode.csb", pot_lid),
    (ACT + "HuoNode.csb", pot_fire),
    (ACT + "SkillbooksNode.csb", skill_book),
    (ACT + "SkillEndActNode.csb", skill_banner),
    (ACT + "HaizaoNode.csb", seaweed),
    (ACT + "ClearMenuFoodNode.csb", new_recipe_badge),
]


# --- tutorial texts ---
# Key "Scene_5_Teach_ID_<text>_<step>" after each language's prefix
# (assetlib.TEACH_PREFIXES); texts in English, Chinese, Japanese, Korean, German.

TEACH_TEXTS = {
    (14, 0): ["Welcome to the vortex kitchen! Here every dish is cooked in the pot.",
              "欢迎来到漩涡厨房！这里的菜都在锅里做。",
              "うずまきキッチンへようこそ！ここでは料理をお鍋で作ります。",
              "소용돌이 주방에 오신 걸 환영해요! 여기서는 냄비로 요리해요.",
              "Willkommen in der Wirbelküche! Hier kocht jedes Gericht im Topf."],
    (14, 1): ["Each pot dish needs its own ingredients.",
              "每道锅菜都需要自己的食材。",
              "お鍋の料理にはそれぞれ決まった材料がいります。",
              "냄비 요리마다 필요한 재료가 달라요.",
              "Jedes Topfgericht braucht seine eigenen Zutaten."],
    (14, 2): ["Tap the recipe book to see what goes into a dish.",
              "点击食谱，看看一道菜要放什么。",
              "レシピ本をタップして、料理の材料を見てみましょう。",
              "요리책을 눌러 요리에 무엇이 들어가는지 보세요.",
              "Tippe auf das Rezeptbuch, um zu sehen, was in ein Gericht gehört."],
    (14, 3): ["The book shows every dish you know and its ingredients.",
              "食谱里有你会做的每道菜和它的食材。",
              "本には知っている料理と材料が載っています。",
              "책에는 아는 요리와 재료가 모두 있어요.",
              "Das Buch zeigt jedes bekannte Gericht und seine Zutaten."],
    (14, 4): ["Turn the pages with these tabs.",
              "用这些标签翻页。",
              "このタブでページをめくります。",
              "이 탭으로 페이지를 넘겨요.",
              "Mit diesen Reitern blätterst du um."],
    (14, 5): ["Close the book and let's cook.",
              "关上食谱，开始做菜吧。",
              "本を閉じて料理を始めましょう。",
              "책을 닫고 요리를 시작해요.",
              "Schließ das Buch, und los geht's."],
    (14, 6): ["Drag the greens into the pot.",
              "把青菜拖进锅里。",
              "青菜をお鍋にドラッグしましょう。",
              "채소를 냄비로 끌어다 넣으세요.",
              "Zieh das Grünzeug in den Topf."],
    (14, 7): ["Now drag the tomato into the pot.",
              "再把番茄拖进锅里。",
              "次はトマトをお鍋にドラッグ。",
              "이번엔 토마토를 냄비에 넣으세요.",
              "Jetzt die Tomate in den Topf."],
    (14, 8): ["Tap the beef to put it on the grill.",
              "点击牛肉，放到烤架上。",
              "牛肉をタップしてグリルにのせましょう。",
              "소고기를 눌러 그릴에 올리세요.",
              "Tippe auf das Rindfleisch, um es auf den Grill zu legen."],
    (14, 9): ["The meat is roasting. Wait a moment...",
              "肉正在烤，稍等一下……",
              "お肉を焼いています。少し待ってね……",
              "고기가 익고 있어요. 잠시 기다려요...",
              "Das Fleisch brät. Einen Moment..."],
    (14, 10): ["It's done! Tap it to put it in its bowl.",
               "烤好了！点击它放进碗里。",
               "焼けました！タップしてお皿に移しましょう。",
               "다 익었어요! 눌러서 그릇에 담으세요.",
               "Fertig! Tippe darauf, um es in seine Schale zu legen."],
    (14, 11): ["Drag the cooked meat into the pot.",
               "把烤好的肉拖进锅里。",
               "焼いたお肉をお鍋にドラッグしましょう。",
               "익은 고기를 냄비로 끌어다 넣으세요.",
               "Zieh das gebratene Fleisch in den Topf."],
    (14, 12): ["Press the button to cook.",
               "按下按钮开始烹饪。",
               "ボタンを押して調理しましょう。",
               "버튼을 눌러 요리하세요.",
               "Drück den Knopf zum Kochen."],
    (14, 13): ["The pot is cooking...",
               "锅里正在煮……",
               "お鍋で煮ています……",
               "냄비에서 요리 중이에요...",
               "Der Topf kocht..."],
    (14, 14): ["Serve the dish to the customer!",
               "把菜端给客人！",
               "料理をお客さんに出しましょう！",
               "요리를 손님에게 내주세요!",
               "Bring das Gericht zum Gast!"],
    (15, 0): ["The skill book is open! Tap it for a skill: stop the clock, calm everyone or earn more.",
              "技能书开放了！点击它选择技能：停住时间、安抚客人或多赚钱。",
              "スキルの本が使えます！タップして時間停止・回復・収入アップを選びましょう。",
              "스킬북이 열렸어요! 눌러서 시간 정지, 인내심 회복, 수입 증가 중 하나를 고르세요.",
              "Das Fähigkeitenbuch ist da! Tippe darauf: Zeit anhalten, Gäste beruhigen oder mehr verdienen."],
    (16, 0): ["The bread oven is open! Tap the empty table to bake bread for the pot.",
              "烤面包炉开放了！点击空桌子烤面包，放进锅里。",
              "パン窯が使えます！空のテーブルをタップしてパンを焼きましょう。",
              "빵 오븐이 열렸어요! 빈 테이블을 눌러 냄비에 넣을 빵을 구우세요.",
              "Der Brotofen ist da! Tippe auf den leeren Tisch, um Brot für den Topf zu backen."],
}

# Pictures drawn only in part of their canvas (left, top, width, height): an
# order box stacks its dishes 60 apart, the boards at 0.63 and the pot dishes
# at 0.75 and raised, so each keeps clear of the dish above and below. A
# vegetable fills its lower rows: the board's first place lies high.
INKED = {
    S5 + "MovGoods/VeggieWork.png": (0, 19, 170, 92),
    S5 + "MovGoods/VeggieWork_7.png": (0, 14, 54, 24),
    S5 + "MovGoods/VeggieWork_8.png": (0, 14, 54, 24),
    S5 + "MovGoods/VeggieWork_9.png": (0, 14, 54, 24),
}
POT_DISH_INK = (0, 32, 130, 68)


def write_picture(root, name, width, height, text):
    region = INKED.get(name, POT_DISH_INK if "/foodgroup/" in name else None)
    if region:
        assetlib.write_part_png(os.path.join(root, name), width, height, region, assetlib.colour_of(name),
                                text or assetlib.placeholder_name(name))
    else:
        assetlib.write_named_png(os.path.join(root, name), width, height, assetlib.colour_of(name), text=text)


def named_pictures():
    """The pictures whose names follow a number: ingredients, meats, dishes,
    recipe tabs."""
    out = []
    for kind, name in INGREDIENTS.items():
        out.append((S5 + "MovGoods/comwork/com_%d_mater.png" % kind, 58, 48, "%d %s" % (kind, name)))
    for meat, name in ((10, "beef"), (11, "fowl")):
        for stage in MEAT_STAGES:
            out.append((S5 + "MovGoods/rou_%d_%s.png" % (meat, stage), 90, 60, "%s %s" % (name, stage)))
    for n in POT_DISHES:
        label = "failed dish" if n == 404 else "pot dish %d" % (15 + n)
        out.append((S5 + "MovGoods/foodgroup/group_%d.png" % n, 130, 100, label))
    for tab in range(TABS):
        for look, size in (("1", (110, 40)), ("0", (110, 40))):
            out.append((S5 + "MovGoods/recipe/text_%d_%s.png" % (tab, look), size[0], size[1],
                        "page %d%s" % (tab + 1, "" if look == "1" else " open")))
    return out


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, band in SHEETS:
        # The top sheet lies over the whole screen: nothing of it may show.
        clear = colour[3:] == (0,)
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text="" if clear else None,
                                 border=not clear, band=band)
    for name, width, height in PICTURES:
        write_picture(root, name, width, height, LABELS.get(name))
    for name, width, height, text in named_pictures():
        write_picture(root, name, width, height, text)
    for name, width, height in HIT_BOXES:
        colour = assetlib.colour_of(name)[:3] + (HIT_ALPHA,)
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text=HIT_BOX_NAMES.get(name, ""))
    for name, width, height in BUTTONS:
        assetlib.write_named_png(os.path.join(root, name), width, height, assetlib.colour_of(name),
                                 text=LABELS.get(name))
    assetlib.write_studios(root, STUDIO)
    assetlib.write_teach_texts(root, 5, TEACH_TEXTS)


if __name__ == "__main__":
    main()
