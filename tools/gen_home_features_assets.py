#!/usr/bin/env python3
"""Writes the content of the home map's second set of features under assets/:
the video gifts, the daily sign-in, the settings and the exit question, the
wardrobe with its tutorial, the pay bag and the shop: their pictures, the
studio file "GameAct/ClothSceneAct/BuyClothAct.csb", the number font
"NumBer/Shop_Num.png" and texts in the six languages
("GameFonts/GameClothing.xml" and their keys of "GameFonts/GameLevelInfo.xml",
whose other keys are kept).

The rate prompt's window and buttons and the stamp of the days and gifts
taken ("GameAct/Communal/SigninTrueAct.csb") come from
gen_home_rewards_assets.py, "SceneHome/SettingLayer/button_true.png" from
gen_loading_assets.py and the wardrobe's price font "NumBer/Kitchen_Price.png"
from gen_kitchen_panel_assets.py.

Pictures are plain files in a colour of their own with their name written on
them; a sheet frame of the same name, when loaded, is shown instead. Touch
areas and highlights that lie over other pictures are see-through.

Run from anywhere: python3 tools/gen_home_features_assets.py [assets-dir]"""

import os
import plistlib
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

LANGUAGE_NAMES = ["English", "Simplified Chinese", "Traditional Chinese", "Japanese", "Korean", "Deutsch"]
DRESSABLE_KINDS = 12    # customer kinds 0 to 11 have wardrobe art
SHOWN_COSTUMES = 6      # the wardrobe shows costumes 1 to 6

# (file, width, height, colour, text): pictures that show their name big.
LABELLED = []
# (file, width, height, colour, text): pictures the game writes over, their name in a corner.
NAMED = []
# (file, width, height, colour, text): see-through frames (a highlight, a marker), the name on a strip.
FRAMED = []
# (file, width, height, (r, g, b, a)): see-through touch areas and glows.
SEE_THROUGH = []

# --- the video gifts ---

TV = "SceneHome/WatchTv/"
NAMED += [(TV + "WatchTv_Bg.png", 1110, 380, (180, 150, 230), "Video gifts")]
LABELLED += [
    (TV + "button_clear.png", 60, 60, (220, 80, 70), "X"),
    (TV + "watch_text_en.png", 420, 44, (250, 236, 200), "Watch a video, take a gift"),
    (TV + "watch_text_cn.png", 420, 44, (250, 230, 200), "Watch a video CN"),
    (TV + "Tv_logo_0.png", 130, 80, (246, 206, 90), "Coins"),
    (TV + "Tv_logo_1.png", 130, 80, (236, 150, 200), "Fragments"),
    (TV + "Tv_logo_2.png", 130, 80, (130, 200, 246), "Diamonds"),
    (TV + "button_null.png", 150, 56, (170, 170, 170), "Wait"),
    (TV + "button_play.png", 150, 56, (110, 200, 90), "Play video"),
]

# --- the daily sign-in ---

SIGNIN = "SceneHome/SigninLayer/"
SIGNIN_WINDOWS = [(SIGNIN + "sig_bg.png", (246, 214, 160), "Daily sign-in"),
                  (SIGNIN + "sig_bg_cn.png", (246, 210, 160), "Daily sign-in CN")]
SIGNIN_SIZE = (800, 420)
# Each day's place on the window (its picture's centre) and what it pays.
SIGNIN_DAYS = [((144, 319), "coins"), ((316, 322), "coins"), ((487, 318), "diamonds"), ((660, 323), "coins"),
               ((209, 131), "diamonds"), ((402, 136), "coins"), ((594, 131), "diamonds")]
# Short enough to leave each day's amount below them in view.
LABELLED += [
    (SIGNIN + "unlock_0.png", 140, 58, (170, 160, 150), "Later"),
    (SIGNIN + "unlock_1.png", 170, 58, (160, 150, 150), "Later"),
    (SIGNIN + "light_0.png", 140, 58, (250, 220, 90), "Take today"),
    (SIGNIN + "light_1.png", 170, 58, (250, 210, 90), "Take today"),
    (SIGNIN + "true_logo.png", 30, 30, (110, 200, 90), "V"),
]

# --- the settings and the exit question ---

SETTING = "SceneHome/SettingLayer/"
NAMED += [(SETTING + "set_bg.png", 660, 470, (220, 200, 170), "Settings")]
LABELLED += [
    (SETTING + "button_language.png", 250, 100, (240, 226, 196), ""),
    (SETTING + "button_language2.png", 250, 100, (200, 186, 156), ""),
    (SETTING + "true_logo.png", 30, 30, (110, 200, 90), "V"),
    (SETTING + "pro_bai.png", 300, 24, (120, 110, 100), ""),
    (SETTING + "pro_sound.png", 300, 24, (110, 190, 240), "Sound"),
    (SETTING + "pro_music.png", 300, 24, (240, 170, 90), "Music"),
    (SETTING + "header.png", 44, 44, (250, 250, 240), "+"),
    (SETTING + "pro_bg.png", 40, 320, (90, 80, 70), ""),
    (SETTING + "button_true2.png", 266, 94, (80, 150, 40), ""),
    (SETTING + "error_button_true.png", 266, 94, (220, 90, 70), ""),
    (SETTING + "error_button_true2.png", 266, 94, (180, 60, 50), ""),
] + [(SETTING + "langue_%d.png" % n, 220, 60, (252, 246, 230), name) for n, name in enumerate(LANGUAGE_NAMES)]

# --- the pay bag ---

BAG = "Paybag/"
NAMED += [(BAG + "pay_bg.png", 1150, 640, (240, 170, 110), "Pay bag"),
          (BAG + "option_bg.png", 240, 400, (250, 226, 190), "Offer")]
LABELLED += [
    (BAG + "button_clear.png", 64, 64, (220, 80, 70), "X"),
    (BAG + "cn_name_text.png", 400, 60, (250, 200, 120), "Pay bag CN"),
    (BAG + "option_kuang.png", 200, 46, (200, 160, 120), ""),
    (BAG + "price_0.png", 40, 40, (246, 206, 90), "C"),
    (BAG + "price_1.png", 40, 40, (130, 200, 246), "D"),
    (BAG + "price_2.png", 40, 40, (236, 150, 200), "F"),
    (BAG + "buy_logo.png", 110, 60, (210, 50, 50), "Bought"),
    (BAG + "option_or.png", 100, 6, (200, 30, 30), ""),
] + [(BAG + "logo_%s_%d.png" % (what, i), 150, 100, colour, "%s %d" % (label, i + 1))
     for what, colour, label in (("money", (246, 206, 90), "Coins"), ("diamond", (130, 200, 246), "Diamonds"),
                                 ("clothing", (236, 150, 200), "Fragments"))
     for i in range(3)]
SEE_THROUGH += [(BAG + "option_button.png", 240, 400, (255, 255, 255, 0))]
FRAMED += [(BAG + "option_buy.png", 250, 410, (255, 250, 150, 255), "Chosen")]

# --- the shop ---

SHOP = "SceneHome/ShopLayer/"
NAMED += [(SHOP + "shop_bg.png", 1050, 600, (230, 200, 160), "Shop")]
LABELLED += [
    (SHOP + "cn_name_shop.png", 300, 60, (250, 210, 140), "Shop CN"),
    (SHOP + "hand.png", 80, 80, (250, 220, 200), "Pick"),
    (SHOP + "select_off.png", 110, 170, (190, 160, 120), ""),
    (SHOP + "select_on.png", 110, 170, (240, 210, 160), ""),
    (SHOP + "Price_Money.png", 50, 50, (246, 206, 90), "C"),
    (SHOP + "Price_Drill.png", 50, 50, (130, 200, 246), "D"),
    (SHOP + "button_clear.png", 64, 64, (220, 80, 70), "X"),
    (SHOP + "dazhe.png", 70, 90, (220, 60, 60), ""),
    (SHOP + "dazhe_1.png", 56, 30, (250, 240, 200), "Off 10"),
    (SHOP + "dazhe_2.png", 56, 30, (250, 240, 200), "Off 20"),
] + [(SHOP + "logo_%s_%d.png" % (what, i), 150, 120, colour, "%s %d" % (label, i + 1))
     for what, colour, label in (("money", (246, 206, 90), "Coins"), ("diamond", (130, 200, 246), "Diamonds"))
     for i in range(3)]
NAMED += [(SHOP + "info_bg.png", 230, 380, (250, 236, 210), "Offer")]
FRAMED += [(SHOP + "info_bg_on.png", 236, 386, (255, 250, 150, 255), "Chosen")]

# --- the wardrobe ---

UI = "ClothingLayer/ClothingUi/"
FACE = "ClothingLayer/TouXiang/"
LOGO = "ClothingLayer/ColothingLogo/"
NAMED += [
    (UI + "bg.png", 1280, 620, (214, 190, 226), "Wardrobe"),
    (UI + "lan_right.png", 180, 500, (180, 150, 200), "Outfit slots"),
    (UI + "people_bg.png", 372, 380, (236, 222, 240), "Customer"),
    (UI + "price_bg.png", 200, 50, (110, 80, 120), ""),
    # the price stands on the buy button: its name in the corner
    (UI + "get_button_0.png", 170, 60, (110, 200, 90), "Buy"),
    (UI + "get_button_1.png", 170, 60, (80, 160, 60), "Buy"),
]
LABELLED += [
    (UI + "lan_below.png", 1280, 30, (160, 130, 180), ""),
    (UI + "button_break.png", 140, 80, (220, 120, 90), "Back"),
    (UI + "button_people_0.png", 80, 100, (250, 200, 110), "Prev"),
    (UI + "button_people_1.png", 80, 100, (250, 200, 110), "Next"),
    (UI + "button_0.png", 140, 140, (240, 230, 244), ""),
    (UI + "button_2.png", 140, 140, (250, 220, 130), ""),
    (UI + "button_null.png", 140, 140, (190, 184, 196), "Empty"),
    (UI + "people_caidai.png", 500, 70, (230, 90, 120), ""),
    (UI + "price_button.png", 40, 40, (236, 150, 200), "F"),
    (UI + "price_logo.png", 44, 44, (236, 150, 200), "F"),
    (UI + "Info_logo_0.png", 40, 40, (246, 206, 90), "C"),
    (UI + "Info_logo_1.png", 40, 40, (150, 220, 120), "P"),
    (FACE + "t_logo_bg.png", 120, 120, (200, 170, 220), ""),
    (LOGO + "logo_star.png", 30, 30, (255, 214, 40), "6"),
    ("GameAct/ClothSceneAct/BuyClothRes/burst.png", 120, 120, (255, 230, 120), "New"),
] + [(FACE + "t_logo_%02d.png" % kind, 96, 96, (60 + (kind * 53) % 180, 120, 170), "Guest %d" % kind)
     for kind in range(DRESSABLE_KINDS)]
FRAMED += [(UI + "button_1.png", 150, 150, (255, 240, 120, 255), "")]
SEE_THROUGH += [
    ("ClothingLayer/touch_below_logo.png", 150, 150, (255, 255, 255, 0)),
    (FACE + "t_logo_bg_s.png", 120, 120, (40, 20, 50, 110)),
    (UI + "people_light.png", 300, 80, (255, 250, 210, 60)),
    # The strip's holder: the screen's size, the strip along its bottom.
    ("design_bg.png", 1280, 720, (255, 255, 255, 0)),
]


def signin_window(path, colour, title):
    """The sign-in window with a caption over each day's place: the day and
    what it pays, so that the amounts read as coins or diamonds."""
    width, height = SIGNIN_SIZE
    pixels = assetlib._named_pixels(width, height, colour, title, True, None)
    box_w, box_h = 150, 22
    for day, ((x, y), pays) in enumerate(SIGNIN_DAYS, start=1):
        caption = assetlib.labelled_pixels(box_w, box_h, (250, 240, 220), "Day %d %s" % (day, pays))
        left, top = x - box_w // 2, height - (y + 40) - box_h // 2
        for row in range(box_h):
            at = ((top + row) * width + left) * 4
            pixels[at:at + box_w * 4] = caption[row * box_w * 4:(row + 1) * box_w * 4]
    assetlib.write_bytes(path, assetlib.pixels_png(width, height, pixels))


def costume_logos():
    """A logo per dressable kind and shown costume, named as the clothing pictures are."""
    out = []
    for kind in range(DRESSABLE_KINDS):
        for costume in range(1, SHOWN_COSTUMES + 1):
            colour = (40 + (kind * 53) % 200, 60 + (costume * 37) % 180, 90 + (kind * 29 + costume * 11) % 150)
            out.append((LOGO + "logo_%d_%d.png" % (kind, costume), 110, 110, colour,
                        "Guest %d coat %d" % (kind, costume)))
    return out


# --- studio files ---

def bought_burst():
    """A costume bought: a burst over its slot, growing and fading out."""
    burst = node("sprite", name="Burst", image="GameAct/ClothSceneAct/BuyClothRes/burst.png",
                 keys=[key(0, scale=0.3, opacity=255), key(20, scale=1.2, opacity=230), key(40, scale=1.4, opacity=0)])
    return node(children=[burst], name="BuyClothAct"), [], 40


STUDIO = [
    ("GameAct/ClothSceneAct/BuyClothAct.csb", bought_burst),
]

# The shop's number font: '.' the point, '/' drawn as the dollar sign.
NUMBER_FONTS = [("NumBer/Shop_Num.png", 45, 50, "./0123456789", "$", (255, 236, 170))]

# --- texts ---
# Language order: English, simplified Chinese, traditional Chinese, Japanese,
# Korean, German.

LEVEL_INFO = {
    "Lang_%d_GoodGame": ["Do you enjoy HearthBrew? Please rate us!", "喜欢这个游戏吗？给我们评个分吧！",
                         "喜歡這個遊戲嗎？給我們評個分吧！", "楽しんでいますか？評価をお願いします！",
                         "게임이 마음에 드세요? 평가해 주세요!", "Gefällt dir HearthBrew? Bewerte uns!"],
    "Lang_%d_Exit_Button_Text": ["Exit", "退出", "退出", "終了", "종료", "Beenden"],
    "Lang_%d_Exit_Text_Yes": ["Yes", "是", "是", "はい", "예", "Ja"],
    "Lang_%d_Exit_Text_No": ["No", "否", "否", "いいえ", "아니요", "Nein"],
    "Lang_%d_Exit_Text": ["Do you want to leave the game?", "确定要退出游戏吗？", "確定要退出遊戲嗎？",
                          "ゲームを終了しますか？", "게임을 종료할까요?", "Willst du das Spiel verlassen?"],
    "Lang_%d_need_ClothingNum": ["Not enough fragments!", "碎片不足！", "碎片不足！", "かけらが足りません！",
                                 "조각이 부족해요!", "Nicht genug Stücke!"],
}
NO_BONUS = ("Clothing_Null_Info_Logo", "None")
OWN_KEY = re.compile(r"^(Lang_\d+_(GoodGame|Exit_Button_Text|Exit_Text_Yes|Exit_Text_No|Exit_Text|need_ClothingNum)"
                     r"|Clothing_Null_Info_Logo)$")

CLOTHING_TEACH = ["Dress your customers! Fine clothes earn more coins and patience.",
                  "给客人换上新衣服吧！漂亮的衣服能带来更多金币和耐心。",
                  "給客人換上新衣服吧！漂亮的衣服能帶來更多金幣和耐心。",
                  "お客さんを着替えさせよう！素敵な服でコインと我慢が増えるよ。",
                  "손님에게 옷을 입혀 보세요! 멋진 옷은 코인과 인내심을 늘려 줘요.",
                  "Zieh deine Gäste an! Schöne Kleider bringen mehr Münzen und Geduld."]


def level_info(path):
    """The level texts with this generator's keys; the other keys stay as they are."""
    entries = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            entries = {k: v for k, v in plistlib.load(f).items() if not OWN_KEY.match(k)}
    for pattern, texts in LEVEL_INFO.items():
        entries.update(assetlib.per_language(pattern, texts))
    entries[NO_BONUS[0]] = NO_BONUS[1]
    return {k: entries[k] for k in sorted(entries)}


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, text in LABELLED + costume_logos():
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, assetlib.own_colour(name, colour), text))
    for name, width, height, colour, text in NAMED:
        assetlib.write_named_png(os.path.join(root, name), width, height, colour, text)
    for name, colour, title in SIGNIN_WINDOWS:
        signin_window(os.path.join(root, name), colour, title)
    for name, width, height, colour, text in FRAMED:
        assetlib.write_framed_png(os.path.join(root, name), width, height, colour, text)
    for name, width, height, colour in SEE_THROUGH:
        assetlib.write_bytes(os.path.join(root, name), assetlib.solid_png(width, height, colour))
    for name, width, height, chars, shown, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour,
                                   chars.replace("/", shown))
    assetlib.write_studios(root, STUDIO)
    assetlib.write_plist(os.path.join(root, "GameFonts/GameClothing.xml"),
                         assetlib.per_language("Lang_%d_Clothing_Teach", CLOTHING_TEACH))
    info = os.path.join(root, "GameFonts/GameLevelInfo.xml")
    assetlib.write_plist(info, level_info(info))


if __name__ == "__main__":
    main()
