#!/usr/bin/env python3
"""Writes the content of the home map's rewards under assets/: the award
pop-ups and the feature banners, the hero level-up, the map unlocking, the
lucky box, the daily tasks and the timed earnings: their pictures, studio
files and texts in the six languages ("GameFonts/GameTask.xml",
"GameFonts/GameEarnings.xml" and their keys of "GameFonts/GameLevelInfo.xml",
whose other keys are kept).

Pictures are plain files in a colour of their own with their name written on
them; a sheet frame of the same name, when loaded, is shown instead.

Run from anywhere: python3 tools/gen_home_rewards_assets.py [assets-dir]"""

import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

LANGUAGES = 6
COMMUNAL = "GameAct/Communal/"
MAP_BOX = "GameAct/MapBoxNode/"
HERO = COMMUNAL + "HeroLevelRes/"
AWARD_FONT = "NumBer/GetMoney_Num.png"

# --- award pop-ups, banners and the hero level-up ---

# (file, width, height, colour, text): pictures that show their name.
PICTURES = [
    (COMMUNAL + "DiamondRes/diamond.png", 76, 64, (120, 210, 250), "Diamonds"),
    (COMMUNAL + "TaskExpRes/exp.png", 84, 60, (140, 220, 120), "Hero XP"),
    (MAP_BOX + "MapBoxRes/suipian.png", 76, 64, (236, 150, 200), "Fragments"),
    (COMMUNAL + "KitchenUnlocRes/banner.png", 560, 300, (250, 224, 150), "New feature"),
    ("SceneHome/task_unlock_0.png", 240, 150, (240, 196, 90), "Timed earnings are open"),
    ("SceneHome/task_unlock_1.png", 240, 150, (120, 190, 240), "Daily tasks are open"),
    ("SceneHome/task_unlock_2.png", 240, 150, (236, 140, 190), "The wardrobe is open"),
    (HERO + "badge.png", 170, 150, (250, 196, 80), "Hero badge"),
    (HERO + "Level_UP.png", 300, 70, (250, 150, 60), "Level up"),
    (HERO + "Level_UP2.png", 240, 44, (250, 206, 120), "New hero level"),
    (HERO + "Level_UP_cn.png", 300, 70, (250, 140, 60), "Level up CN"),
    (HERO + "Level_UP2_cn.png", 240, 44, (250, 200, 120), "New hero level CN"),
]

# (file, width, height, colour, text): windows and plates the game writes
# over, their name in a corner.
WINDOWS = []

# (file, width, height, (r, g, b, a)): see-through glows.
GLOWS = [
    (COMMUNAL + "KitchenUnLightRes/light.png", 220, 220, (255, 246, 190, 70)),
]


def one_shot(name, image, frames=30):
    """A prize popping in once: from small to a little big, then its size."""
    prize = node("sprite", name=name, image=image,
                 keys=[key(0, scale=0.3), key(frames * 2 // 3, scale=1.15), key(frames, scale=1.0)])
    return prize


def diamonds():
    return node(children=[one_shot("Diamonds", COMMUNAL + "DiamondRes/diamond.png")], name="DiamondAct"), [], 30


def hero_experience():
    return node(children=[one_shot("HeroXP", COMMUNAL + "TaskExpRes/exp.png")], name="TaskExpAct"), [], 30


def fragments():
    return node(children=[one_shot("Fragments", MAP_BOX + "MapBoxRes/suipian.png")], name="LuckBoxSuipian"), [], 30


def light_ring():
    """The light behind a prize, turning once every two seconds."""
    ring = node("sprite", name="Light", image=COMMUNAL + "KitchenUnLightRes/light.png",
                keys=[key(0, rotation=0), key(120, rotation=360)])
    return node(children=[ring], name="KitchenUnLight"), [], 120


def feature_banner():
    """A newly opened feature: the board drops in over 50 frames, then rocks
    gently from frame 50 to 565. Tag 30 holds the light (on 35), tag 4 the
    feature's picture."""
    light = node(tag=30, name="LightHolder", y=10, children=[node(tag=35, name="Light")])
    board = node("sprite", name="Board", image=COMMUNAL + "KitchenUnlocRes/banner.png", z=1,
                 keys=[key(0, scale=0.2, opacity=0), key(30, scale=1.08, opacity=255), key(50, scale=1.0),
                       key(300, scale=1.02), key(565, scale=1.0)])
    picture = node("sprite", tag=4, name="Feature", image="SceneHome/task_unlock_0.png", y=-10, z=2,
                   keys=[key(0, opacity=0), key(40, opacity=255)])
    return node(children=[light, board, picture], name="KitchenUnlocAct"), [], 565


def hero_level():
    """The hero badge: "show" pops it in, "faout" takes it away. Tag 5 holds
    the title (94 / 2), the subtitle (95 / 3) and the level number (235)."""
    title = node(tag=94, name="TitleHolder", y=86, children=[
        node("sprite", tag=2, name="Title", image=HERO + "Level_UP.png")])
    subtitle = node(tag=95, name="SubtitleHolder", y=-88, children=[
        node("sprite", tag=3, name="Subtitle", image=HERO + "Level_UP2.png")])
    badge = node("sprite", name="Badge", image=HERO + "badge.png")
    number = node("charmap", tag=235, name="Level", image=AWARD_FONT, glyphWidth=30, glyphHeight=35,
                  startChar=".", text="1", y=-6, z=2)
    body = node(tag=5, name="Body", children=[badge, title, subtitle, number],
                keys=[key(0, scale=0.2, opacity=0), key(20, scale=1.1, opacity=255), key(30, scale=1.0),
                      key(31, scale=1.0, opacity=255), key(50, scale=0.6, opacity=0)])
    return node(children=[body], name="HeroLevelAct"), [("show", 0, 30), ("faout", 31, 50)], 50


STUDIO = [
    (COMMUNAL + "DiamondAct.csb", diamonds),
    (COMMUNAL + "TaskExpAct.csb", hero_experience),
    (MAP_BOX + "LuckBoxSuipian.csb", fragments),
    (COMMUNAL + "KitchenUnLight.csb", light_ring),
    (COMMUNAL + "KitchenUnlocAct.csb", feature_banner),
    (COMMUNAL + "HeroLevelAct.csb", hero_level),
]


# --- map unlocking ---

UNLOCK = "SelectLevel/UnLockLayer/"
EARNINGS = "SceneHome/Earnings/"
LUCKY_FOLDER = "LuckyBox/"
# The maps by slot; slots 7 to 9 are still to come.
MAP_NAMES = ["House", "Forest", "Ocean", "Snowfield", "Vortex", "City", "Marsh forest", "Soon", "Soon", "Soon"]
MAP_COLOURS = [(222, 170, 112), (112, 172, 92), (92, 150, 222), (214, 226, 242), (162, 112, 202),
               (204, 122, 122), (112, 142, 102), (172, 172, 152), (172, 172, 152), (172, 172, 152)]

PICTURES += [
    (UNLOCK + "price_0.png", 44, 40, (250, 190, 60), "Lv"),
    (UNLOCK + "price_0_cn.png", 44, 40, (250, 180, 60), "Lv CN"),
    (UNLOCK + "price_1.png", 44, 40, (130, 200, 246), "Gem"),
    (UNLOCK + "price_2.png", 44, 40, (246, 206, 90), "Coin"),
    (UNLOCK + "price_bg.png", 160, 44, (120, 92, 66), ""),
    (UNLOCK + "button_Buy_0.png", 186, 64, (110, 190, 70), ""),
    (UNLOCK + "button_Buy_1.png", 186, 64, (80, 150, 50), ""),
    (UNLOCK + "button_clear.png", 44, 44, (220, 80, 70), "X"),
    # the notice of a map in the making, and the rate prompt's window
    (UNLOCK + "unlock_bg.png", 400, 280, (240, 222, 186), ""),
    (UNLOCK + "button_true_1.png", 162, 56, (110, 190, 70), ""),
    (UNLOCK + "button_true_2.png", 162, 56, (80, 150, 50), ""),
] + [("SceneHome/SettingLayer/true_%d.png" % n, 140, 50, (250, 246, 220), word)
     for n, word in enumerate(["OK", "OK CN", "OK TW", "OK JP", "OK KO", "OK DE"])] + [
    (EARNINGS + "logo_%d.png" % slot, 150, 110, MAP_COLOURS[slot], "Map %d %s" % (slot + 1, MAP_NAMES[slot]))
    for slot in range(len(MAP_NAMES))]

WINDOWS += [
    (UNLOCK + "unlock_bg_need.png", 540, 360, (240, 218, 176), "Unlock map"),
    (LUCKY_FOLDER + "Reset_bg.png", 170, 100, (150, 110, 200), "New set"),
]

# the bag preview of the earnings
WINDOWS += [(EARNINGS + "info_bg.png", 120, 90, (90, 64, 44), "Bag")]
PICTURES += [
    (EARNINGS + "Price_Drill.png", 40, 40, (130, 200, 246), "Gem"),
    (EARNINGS + "Price_Gold.png", 40, 40, (246, 206, 90), "Coin"),
]

UNLOCK_TEXT = ["Unlock", "解锁", "解鎖", "解放", "잠금 해제", "Freischalten"]
DEVELOPMENT = ["This map is still being built. Come back soon!", "这张地图还在建设中，敬请期待！",
               "這張地圖還在建設中，敬請期待！", "このマップはまだ準備中です。お楽しみに！",
               "이 지도는 아직 준비 중이에요. 곧 만나요!", "Diese Karte wird noch gebaut. Bis bald!"]

# --- the lucky box ---

LUCKY = LUCKY_FOLDER
BOX_RES = MAP_BOX + "MapBoxRes/"

PICTURES += [
    (LUCKY + "box_button.png", 150, 150, (226, 166, 70), "Lucky box"),
    (LUCKY + "box_button_null.png", 150, 150, (170, 150, 130), "Opened"),
    (LUCKY + "price_bg.png", 92, 100, (120, 80, 50), ""),
    (LUCKY + "Info_logo_0.png", 40, 40, (246, 206, 90), "Coin"),
    (LUCKY + "button_break.png", 90, 90, (220, 80, 70), "Close"),
    (LUCKY + "Reset_price.png", 50, 50, (130, 200, 246), "Gem"),
    (BOX_RES + "diamond.png", 40, 36, (120, 210, 250), "Gem"),
    (BOX_RES + "suipian_throw.png", 40, 36, (236, 150, 200), "Frag"),
    (BOX_RES + "coin.png", 40, 36, (246, 206, 90), "Coin"),
    (BOX_RES + "box_open.png", 170, 130, (226, 166, 70), "Open box"),
    (BOX_RES + "empty.png", 170, 130, (170, 160, 150), "Empty"),
    (BOX_RES + "begin_title.png", 420, 70, (250, 206, 120), "A new lucky set"),
    (BOX_RES + "begin_0.png", 200, 220, (130, 200, 246), "Diamonds"),
    (BOX_RES + "begin_1.png", 200, 220, (246, 206, 90), "Coins"),
    (BOX_RES + "begin_2.png", 200, 220, (236, 150, 200), "Fragments"),
]
GLOWS += [
    (LUCKY + "box_button_s.png", 170, 170, (255, 240, 200, 40)),
    (LUCKY + "reset_button_s.png", 200, 120, (200, 180, 255, 40)),
    (LUCKY + "Reset_sx.png", 90, 90, (255, 250, 210, 90)),
    (BOX_RES + "sparkle.png", 120, 120, (255, 250, 200, 110)),
]


def lucky_begin():
    """The totals of a new set: "xianshi" brings the three panels in,
    "shouhui" takes them away. Panels 35 (diamonds), 43 (coins) and 39
    (fragments) hold their number (110, 111, 112) and light (32, 40, 36)."""
    panels = []
    for n, (panel, number, light) in enumerate([(35, 110, 32), (43, 111, 40), (39, 112, 36)]):
        panels.append(node(tag=panel, name="Panel%d" % n, x=-250 + 250 * n, y=-20, opacity=0, children=[
            node(tag=light, name="Light", y=30, z=-1),
            node("sprite", name="Card", image=BOX_RES + "begin_%d.png" % n),
            node("charmap", tag=number, name="Total", image=AWARD_FONT, glyphWidth=30, glyphHeight=35,
                 startChar=".", text="0", y=-70, z=2),
        ], keys=[key(0, scale=0.3, opacity=0), key(20 + 6 * n, scale=1.1, opacity=255), key(40, scale=1.0),
                 key(41, scale=1.0, opacity=255), key(70, scale=0.2, opacity=0)]))
    title = node("sprite", name="Title", image=BOX_RES + "begin_title.png", y=170)
    return node(children=[title] + panels, name="LuckBoxBeginNode"), [("xianshi", 0, 40), ("shouhui", 41, 80)], 80


# The twelve items that fly out of an opened box: (outer tag, inner tag, x, y).
BOX_ITEMS = [(58, 56, -70, 60), (59, 60, 70, 60), (63, 64, -110, 10), (65, 66, 110, 10), (69, 70, -90, -40),
             (71, 72, 90, -40), (73, 74, -40, 90), (75, 76, 40, 90), (77, 78, -30, -70), (79, 80, 30, -70),
             (83, 84, -130, 70), (85, 86, 130, 70)]


def lucky_play():
    """A box bursts open and its prizes fly out; 12 is the sparkle."""
    items = [node(tag=outer, name="Item%d" % outer, children=[
        node("sprite", tag=inner, name="Piece", image=BOX_RES + "coin.png",
             keys=[key(0, x=0, y=0, opacity=255), key(30, x=x, y=y), key(48, x=x * 1.2, y=y * 1.2, opacity=0)])])
        for outer, inner, x, y in BOX_ITEMS]
    box = node("sprite", name="Box", image=BOX_RES + "box_open.png", keys=[key(0, scale=1.0), key(8, scale=1.15),
                                                                          key(16, scale=1.0), key(48, opacity=0)])
    sparkle = node("sprite", tag=12, name="Sparkle", image=BOX_RES + "sparkle.png", z=2,
                   keys=[key(0, scale=0.2, opacity=255), key(30, scale=1.4), key(48, opacity=0)])
    return node(children=[box] + items + [sparkle], name="LuckBoxPlay"), [], 48


def lucky_null():
    """An empty box: a puff and nothing in it."""
    puff = node("sprite", name="Empty", image=BOX_RES + "empty.png",
                keys=[key(0, scale=0.5, opacity=0), key(15, scale=1.1, opacity=255), key(30, scale=1.0),
                      key(76, opacity=255)])
    return node(children=[puff], name="MapBoxNull"), [], 76


STUDIO += [
    (MAP_BOX + "LuckBoxBeginNode.csb", lucky_begin),
    (MAP_BOX + "LuckBoxPlay.csb", lucky_play),
    (MAP_BOX + "MapBoxNull.csb", lucky_null),
]

# --- texts ---

# Keys of "GameFonts/GameLevelInfo.xml" written here; the others are kept.
LEVEL_INFO = {}
LEVEL_INFO.update(assetlib.per_language("Lang_%d_UnLock_Text", UNLOCK_TEXT))
LEVEL_INFO.update(assetlib.per_language("Lang_%d_development", DEVELOPMENT))


def merged_dictionary(path, own):
    """The dictionary at path with own's keys written over it; the other keys stay."""
    entries = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            entries = plistlib.load(f)
    entries.update(own)
    return {k: entries[k] for k in sorted(entries)}


# --- daily tasks ---

TASK = "SceneHome/Task/"
DONE = COMMUNAL + "SigninTrueRes/"

WINDOWS += [
    (TASK + "task_bg.png", 780, 540, (238, 216, 176), "Daily tasks"),
    (TASK + "task_base.png", 780, 24, (170, 120, 76), ""),
    (TASK + "price_bg.png", 110, 40, (120, 92, 66), ""),
]
PICTURES += [
    (TASK + "button_clear.png", 60, 60, (220, 80, 70), "X"),
    (TASK + "button_base.png", 140, 90, (200, 160, 110), ""),
    (TASK + "button_top.png", 140, 90, (250, 200, 120), ""),
    (TASK + "info_finish.png", 150, 50, (110, 190, 70), "Claim"),
    (TASK + "info_pro.png", 240, 22, (110, 200, 80), ""),
    (TASK + "task_null.png", 500, 120, (220, 210, 190), "No map here is open yet"),
    (TASK + "price_0.png", 40, 40, (130, 200, 246), "Gem"),
    (TASK + "price_1.png", 40, 40, (140, 220, 120), "XP"),
    (TASK + "price_2.png", 40, 40, (246, 206, 90), "Coin"),
    (TASK + "price_3.png", 40, 40, (236, 150, 200), "Frag"),
    (DONE + "done.png", 84, 64, (90, 180, 80), "Done"),
    ("SceneHome/ChooseLevels/Name_level_8.png", 176, 44, (250, 230, 190), "Map 8 Soon"),
    ("SceneHome/ChooseLevels/Name_level_9.png", 176, 44, (250, 230, 190), "Map 9 Soon"),
    ("SceneHome/ChooseLevels/Name_level_10.png", 176, 44, (250, 230, 190), "Map 10 Soon"),
]
# Icons the level number or nothing is written over: name in a corner.
WINDOWS += [(TASK + "Task_Kind_0/S_Task_%d.png" % m, 90, 90, MAP_COLOURS[m], "%s levels" % MAP_NAMES[m])
            for m in range(6)]
WINDOWS += [(TASK + "Task_Kind_0/S_Task_5_N.png", 90, 90, (120, 90, 140), "City night levels")]
PICTURES += [(TASK + "Task_Kind_1/P_Task_0.png", 90, 90, (246, 206, 90), "Coins")]
PICTURES += [(TASK + "Task_Kind_1/P_Task_%d.png" % k, 90, 90,
              (40 + ((k - 1) * 53) % 200, 120, 90 + ((k - 1) * 29) % 150), "Guest %d" % (k - 1))
             for k in range(1, 13)]

# The kitchen events each map's third task counts, in the six languages.
MAP_TASKS = [
    [["Serve drinks", "上饮料", "上飲料", "ドリンクを出す", "음료 서빙", "Getränke servieren"],
     ["Serve from the belt", "从传送带上菜", "從輸送帶上菜", "ベルトから出す", "벨트에서 서빙", "Vom Band servieren"],
     ["Grill meat", "烤肉", "烤肉", "肉を焼く", "고기 굽기", "Fleisch grillen"],
     ["Grill dragon skewers", "烤龙串", "烤龍串", "ドラゴン串を焼く", "드래곤 꼬치 굽기", "Drachenspieße grillen"],
     ["Fry fries", "炸薯条", "炸薯條", "ポテトを揚げる", "감자튀김 튀기기", "Pommes frittieren"]],
    [["Serve stews", "上炖菜", "上燉菜", "シチューを出す", "스튜 서빙", "Eintöpfe servieren"],
     ["Serve at the tables", "在餐桌上菜", "在餐桌上菜", "テーブルに出す", "테이블에 서빙", "An den Tischen servieren"],
     ["Serve tea", "上茶", "上茶", "お茶を出す", "차 서빙", "Tee servieren"],
     ["Serve milk", "上牛奶", "上牛奶", "ミルクを出す", "우유 서빙", "Milch servieren"]],
    [["Catch fish", "钓鱼", "釣魚", "魚を釣る", "물고기 낚기", "Fische fangen"],
     ["Catch octopus", "钓章鱼", "釣章魚", "タコを釣る", "문어 낚기", "Kraken fangen"],
     ["Use fire magic", "使用火焰魔法", "使用火焰魔法", "炎の魔法を使う", "불 마법 쓰기", "Feuermagie wirken"],
     ["Use ice magic", "使用冰冻魔法", "使用冰凍魔法", "氷の魔法を使う", "얼음 마법 쓰기", "Eismagie wirken"],
     ["Serve seafood plates", "上海鲜拼盘", "上海鮮拼盤", "海鮮の皿を出す", "해산물 접시 서빙", "Meeresteller servieren"]],
    [["Refill potions", "补充药水", "補充藥水", "ポーションを補充", "물약 채우기", "Tränke auffüllen"],
     ["Fill the apple jar", "装满苹果罐", "裝滿蘋果罐", "リンゴの瓶を満たす", "사과 병 채우기", "Apfelglas füllen"],
     ["Fill the berry jar", "装满莓果罐", "裝滿莓果罐", "ベリーの瓶を満たす", "베리 병 채우기", "Beerenglas füllen"],
     ["Fill the lemon jar", "装满柠檬罐", "裝滿檸檬罐", "レモンの瓶を満たす", "레몬 병 채우기", "Zitronenglas füllen"],
     ["Bake pies", "烤派", "烤派", "パイを焼く", "파이 굽기", "Kuchen backen"],
     ["Serve potions", "上药水", "上藥水", "ポーションを出す", "물약 서빙", "Tränke servieren"]],
    [["Grill beef", "烤牛肉", "烤牛肉", "牛肉を焼く", "소고기 굽기", "Rind grillen"],
     ["Grill chicken", "烤鸡肉", "烤雞肉", "鶏肉を焼く", "닭고기 굽기", "Huhn grillen"],
     ["Use a skill book", "使用技能书", "使用技能書", "スキル本を使う", "기술서 쓰기", "Ein Zauberbuch nutzen"],
     ["Roll seaweed", "卷海苔", "捲海苔", "のりを巻く", "김 말기", "Algen rollen"],
     ["Bake bread", "烤面包", "烤麵包", "パンを焼く", "빵 굽기", "Brot backen"],
     ["Serve board dishes", "上砧板菜", "上砧板菜", "まな板料理を出す", "도마 요리 서빙", "Brettgerichte servieren"]],
    [["Serve fire plates", "上火焰拼盘", "上火焰拼盤", "炎の皿を出す", "불꽃 접시 서빙", "Feuerteller servieren"],
     ["Serve ice plates", "上冰霜拼盘", "上冰霜拼盤", "氷の皿を出す", "얼음 접시 서빙", "Eisteller servieren"],
     ["Serve thunder plates", "上雷电拼盘", "上雷電拼盤", "雷の皿を出す", "번개 접시 서빙", "Donnerteller servieren"]],
]
PICTURES += [(TASK + "Task_Kind_2/Task_Scene_%d/task_s_%d.png" % (m, k), 90, 90, MAP_COLOURS[m], texts[0])
             for m, tasks in enumerate(MAP_TASKS) for k, texts in enumerate(tasks)]

TASK_TEXTS = {}
TASK_TEXTS.update(assetlib.per_language("Lang_%d_Task_Teach", [
    "Finish these tasks today for rewards! Every open map has three new ones each day.",
    "完成今天的任务就能领奖！每张开放的地图每天都有三个新任务。",
    "完成今天的任務就能領獎！每張開放的地圖每天都有三個新任務。",
    "今日のタスクを終えると報酬がもらえます！開いたマップごとに毎日3つ。",
    "오늘의 임무를 마치면 보상을 받아요! 열린 지도마다 매일 세 개씩.",
    "Erledige heutige Aufgaben für Belohnungen! Jede offene Karte hat täglich drei neue."]))
TASK_TEXTS.update(assetlib.per_language("Lang_%d_Task_Level_0", [
    "Win this level", "通关这一关", "通關這一關", "このレベルをクリア", "이 레벨 클리어", "Dieses Level gewinnen"]))
TASK_TEXTS.update(assetlib.per_language("Lang_%d_Task_People_0", [
    "Earn coins in levels", "在关卡中赚金币", "在關卡中賺金幣", "レベルでコインを稼ぐ", "레벨에서 코인 벌기",
    "Münzen in Levels verdienen"]))
TASK_TEXTS.update(assetlib.per_language("Lang_%d_Task_People_1", [
    "Serve these guests", "服务这些客人", "服務這些客人", "このお客さんに出す", "이 손님 서빙", "Diese Gäste bedienen"]))
for m, tasks in enumerate(MAP_TASKS):
    for k, texts in enumerate(tasks):
        for language, text in enumerate(texts):
            TASK_TEXTS["Lang_%d_Task_Scene_%d_%d" % (language, m, k)] = text


def top_band(path, width, height, solid, rgba):
    """A window's header: a solid band over its top rows, see-through below,
    so what lies under its lower part stays in view."""
    pixels = bytearray(width * height * 4)
    pixels[:width * solid * 4] = bytes(rgba) * (width * solid)
    assetlib.write_bytes(path, assetlib.pixels_png(width, height, pixels))


def task_top(path):
    """The board's header, the countdown in its band over the first row's top."""
    width, height, solid = 780, 130, 62
    pixels = bytearray(width * height * 4)
    pixels[:width * solid * 4] = bytes((176, 126, 80, 255)) * (width * solid)
    assetlib.write_bytes(path, assetlib.pixels_png(width, height, pixels))


def task_row(path):
    """A task's row, with the dark groove its white progress text and bar lie in."""
    width, height = 740, 150
    pixels = assetlib.labelled_pixels(width, height, (250, 238, 214), "")
    groove = bytes((120, 84, 56, 255))
    # The bar (240 x 22) stands at (323, 43) from the bottom left.
    for y in range(height - 55, height - 31):
        for x in range(202, 444):
            pixels[(y * width + x) * 4:(y * width + x) * 4 + 4] = groove
    assetlib.write_bytes(path, assetlib.pixels_png(width, height, pixels))


def task_done():
    """The stamp of a claimed task."""
    stamp = node("sprite", name="Done", image=DONE + "done.png",
                 keys=[key(0, scale=2.0, opacity=0), key(12, scale=0.9, opacity=255), key(18, scale=1.0)])
    return node(children=[stamp], name="SigninTrueAct"), [], 18


STUDIO += [(COMMUNAL + "SigninTrueAct.csb", task_done)]


# --- timed earnings ---

WINDOWS += [
    (EARNINGS + "ear_bg.png", 850, 560, (238, 220, 184), "Timed earnings"),
    (EARNINGS + "logo_bg.png", 240, 230, (250, 240, 220), ""),
    (EARNINGS + "ear_bg_base.png", 830, 28, (170, 120, 76), ""),
]
PICTURES += [
    (EARNINGS + "button_clear.png", 60, 60, (220, 80, 70), "X"),
    (EARNINGS + "text_name.png", 260, 36, (250, 220, 140), "Timed earnings"),
    (EARNINGS + "text_name_cn.png", 260, 36, (250, 214, 140), "Timed earnings CN"),
    (EARNINGS + "logo_716.png", 150, 110, (160, 156, 150), "Locked map"),
    (EARNINGS + "logo_bar_bg.png", 220, 22, (110, 84, 60), ""),
    (EARNINGS + "logo_bar_pro.png", 200, 14, (250, 200, 60), ""),
    (EARNINGS + "star_logo.png", 30, 30, (255, 214, 40), "Star"),
    (EARNINGS + "star_gang.png", 4, 22, (90, 60, 40), ""),
    (EARNINGS + "get_button_0.png", 160, 52, (110, 190, 70), ""),
    (EARNINGS + "get_button_1.png", 160, 52, (80, 150, 50), ""),
    (EARNINGS + "get_time_bg.png", 160, 52, (90, 70, 56), ""),
    ("GameAct/SelectLevel_Act/EarningsBoxRes/bag.png", 64, 64, (236, 170, 70), "Star bag"),
]
GLOWS += [(EARNINGS + "star_award_shadow.png", 60, 60, (255, 240, 200, 40))]
NUMBER_FONTS = [("NumBer/Ear_Tag_Num.png", 16, 14, "0123456789", (90, 60, 40))]


def star_bag():
    """A star bag: still at frame 0 while it is not earned, bouncing once it is."""
    bag = node("sprite", name="Bag", image="GameAct/SelectLevel_Act/EarningsBoxRes/bag.png",
               keys=[key(0, scale=1.0, rotation=0), key(15, scale=1.12, rotation=-8), key(30, scale=1.0, rotation=0),
                     key(45, scale=1.12, rotation=8), key(60, scale=1.0, rotation=0)])
    return node(children=[bag], name="EarningsBox"), [], 60


STUDIO += [("GameAct/SelectLevel_Act/EarningsBox.csb", star_bag)]

EARNINGS_TEXTS = {}
EARNINGS_TEXTS.update(assetlib.per_language("Lang_%d_Earning_CLAIM", [
    "Claim", "领取", "領取", "受け取る", "받기", "Abholen"]))
EARNINGS_TEXTS.update(assetlib.per_language("Lang_%d_Earning_Teach", [
    "Every open map earns coins for you: the more stars, the more coins, every 22 hours. Star bags wait at 30, 60, "
    "90 and 120 stars!",
    "每张开放的地图都会为你赚金币：星星越多金币越多，每22小时领一次。30、60、90、120星还有星星袋！",
    "每張開放的地圖都會為你賺金幣：星星越多金幣越多，每22小時領一次。30、60、90、120星還有星星袋！",
    "開いたマップはコインを稼ぎます。星が多いほど多く、22時間ごとに受け取れます。星30・60・90・120で星袋も！",
    "열린 지도는 코인을 벌어요. 별이 많을수록 더 많이, 22시간마다 받아요. 별 30, 60, 90, 120에는 별 주머니도!",
    "Jede offene Karte verdient Münzen: je mehr Sterne, desto mehr, alle 22 Stunden. Sternbeutel bei 30, 60, 90 "
    "und 120 Sternen!"]))


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, text in PICTURES:
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, assetlib.own_colour(name, colour), text))
    for name, width, height, colour, text in WINDOWS:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text)
    for name, width, height, colour in GLOWS:
        assetlib.write_bytes(os.path.join(root, name), assetlib.solid_png(width, height, colour))
    assetlib.write_studios(root, STUDIO)
    for name, width, height, chars, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour, chars)
    assetlib.write_plist(os.path.join(root, "GameFonts/GameEarnings.xml"), EARNINGS_TEXTS)
    task_top(os.path.join(root, TASK, "task_top.png"))
    # The earnings' header stands over the window's top edge, its title on it.
    top_band(os.path.join(root, EARNINGS, "ear_bg_top.png"), 830, 120, 42, (200, 150, 90, 255))
    task_row(os.path.join(root, TASK, "info_bg.png"))
    assetlib.write_plist(os.path.join(root, "GameFonts/GameTask.xml"), TASK_TEXTS)
    info = os.path.join(root, "GameFonts/GameLevelInfo.xml")
    assetlib.write_plist(info, merged_dictionary(info, LEVEL_INFO))


if __name__ == "__main__":
    main()
