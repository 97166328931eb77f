#!/usr/bin/env python3
"""Writes the shared screen content under assets/: the public text dictionary,
the font files the labels name and the money number fonts.

Run from anywhere: python3 tools/gen_common_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402

# Language order: English, simplified Chinese, traditional Chinese, Japanese, Korean, German.
WAIT_HINT = [
    "Please wait...",
    "请稍候……",
    "請稍候……",
    "少々お待ちください……",
    "잠시 기다려 주세요...",
    "Bitte warten...",
]

# One "%d": the seconds still to wait.
VIDEO_WAIT = [
    "The next video is ready in %d s",
    "下一个视频还需等待%d秒",
    "下一個影片還需等待%d秒",
    "次の動画まであと%d秒",
    "다음 동영상까지 %d초 남았습니다",
    "Das nächste Video ist in %d s bereit",
]

PUBLIC_INFO = {}
PUBLIC_INFO.update(assetlib.per_language("Pay_WaitHint_Language_%d", WAIT_HINT))
PUBLIC_INFO.update(assetlib.per_language("Ads_WaitFail_Info_Language_%d", VIDEO_WAIT))
PUBLIC_INFO["Pay_NetworkHint_Language"] = "Network error, please try again"
PUBLIC_INFO["Begin_Game_Info"] = "Start"

FONTS = ["fonts_en.ttf", "fonts_cn.ttf", "fonts_ct.ttf", "fonts_jp.ttf", "fonts_ko.ttf"]

# Money fonts start at '.', drawn as a plus; then '/' (minus), the digits and ':'.
MONEY_GLYPHS = "+-0123456789:"
NUMBER_FONTS = [
    ("NumBer/GetMoney_Num.png", 30, 35, (255, 214, 64)),
    ("NumBer/GetMoney_Num_Tip.png", 20, 30, (255, 170, 40)),
]


def main():
    root = assetlib.assets_root()
    assetlib.write_plist(os.path.join(root, "GameFonts/PublicInfo.xml"), PUBLIC_INFO)
    for font in FONTS:
        assetlib.write_placeholder(os.path.join(root, "GameFonts", font), "TrueType font " + font)
    for name, width, height, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(MONEY_GLYPHS), colour,
                                   MONEY_GLYPHS)


if __name__ == "__main__":
    main()
