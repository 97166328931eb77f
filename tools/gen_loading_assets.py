#!/usr/bin/env python3
"""Writes the content of the start and of the curtains under assets/: every
sprite sheet the screens load and release (a ".yps" picture, that is a PNG
with every byte XOR-ed with the game's key, and its ".plist" frame list), the
studio files of the curtains, the intro cartoon and the loading screen, and
the pictures they show.

Run from anywhere: python3 tools/gen_loading_assets.py [assets-dir]"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEY_HEADER = os.path.join(REPO, "src", "loading", "SpriteSheet.h")


def yps_key():
    """The scramble byte, read from the header the game is built with."""
    with open(KEY_HEADER, encoding="utf-8") as f:
        found = re.search(r"kYpsXorKey\s*=\s*(0x[0-9A-Fa-f]+|\d+)\s*;", f.read())
    if not found:
        raise SystemExit("no kYpsXorKey in %s" % KEY_HEADER)
    return int(found.group(1), 0) & 0xFF


# --- sheet lists (the same base names as the game's lists) ---

HOME = [
    "GameAct/ScenePlist",
    "SceneHome/ChooseLevels/DecorationS/DecorationSPlist",
    "SceneHome/ChooseLevels/KitchenS/KitchenSPlist",
    "SceneHome/ChooseLevels/ChooseLevelsPlist",
    "SceneHome/ShopLayer/ShopLayerPlist",
    "SceneHome/SigninLayer/SigninLayerPlist",
    "SelectLevel/OtherButton/OtherButtonPlist",
    "SceneHome/Earnings/EarningsPlist",
    "SceneHome/Task/TaskPlist",
    "SceneHome/SceneHomePlist",
    "SelectLevel/UnLockLayer/UnLockLayerPlist",
    "GameAct/MapBoxNode/MapBoxResPlist",
    "SceneHome/Task/TaskOtherPlist",
    "Paybag/PaybagPlist",
    "SceneHome/WatchTv/WatchTvPlist",
]
AREA = [
    ["GameScene/Decotate/DecotatePlist", "GameScene2/Decotate/DecotatePlist",
     "GameScene3/Decorate/DecoratePlist", "GameScene4/Decorate/DecoratePlist",
     "GameScene5/Decorate/DecoratePlist", "SelectLevel/Map_Area/Map_Area_0_Plist",
     "SelectLevel/Map_Area/Map_Area_1_Plist", "LuckyBox/LuckyBoxPlist"],
    ["GameScene6/Decorate/Decorate_0_Plist", "GameScene6/Decorate/Decorate_1_Plist",
     "SelectLevel/Map_Area2/Map_Area2_0_Plist", "SelectLevel/Map_Area2/Map_Area2_1_Plist"],
]
START = ["GameAct/ShilaimuAct/ShilaimuActPlist", "GameAct/Communal/CommunalPlist"]
LEVEL = [
    "GameAct/ScenePlist",
    "GameAct/PeopleAct/PeopleResPlist2",
    "GameAct/PeopleAct/PeopleResPlist",
    "GameAct/GameOver/OverResPlist",
    "GameScene/PauseLayer/PauseLayerPlist",
    "GameAct/NewTeachAct/NewTeachActPlist",
]
MAPS = [
    ["GameScene/BackGround/BackGroundPlist", "GameScene/Conveyor/ConveyorPlist",
     "GameScene/Decotate/DecotatePlist", "GameScene/MovGoods/MovGoodsPlist"],
    ["GameScene2/BackGround/BackGroundPlist", "GameScene2/Decotate/DecotatePlist",
     "GameScene2/MovGoods/MovGoodsPlist"],
    ["GameScene3/BackGround/BackGroundPlist", "GameScene3/Decorate/DecoratePlist",
     "GameScene3/MovGoods/MovGoodsPlist"],
    ["GameScene4/BackGround/BackGroundPlist", "GameScene4/Decorate/DecoratePlist",
     "GameScene4/MovGoods/MovGoodsPlist", "GameAct/Scene_4_Act/Scene_4_ActPlist"],
    ["GameAct/PeopleBossAct/PeopleBossPlist", "GameScene5/BackGround/BackGroundPlist",
     "GameScene5/Decorate/DecoratePlist", "GameScene5/MovGoods/MovGoodsPlist"],
    ["GameAct/Scene_6_Act/Scene_6_ActPlist", "GameScene6/BackGround/BackGroundPlist",
     "GameScene6/Decorate/Decorate_0_Plist", "GameScene6/Decorate/Decorate_1_Plist",
     "GameScene6/MovGoods/MovGoodsPlist"],
]
WARDROBE = [
    "ClothingLayer/ClothingUi/ClothingUiPlist",
    "ClothingLayer/ColothingLogo/ColothingLogoPlist",
    "ClothingLayer/TouXiang/TouXiangPlist",
    "GameAct/PeopleAct/PeopleResPlist2",
    "GameAct/PeopleAct/PeopleResPlist",
    "GameAct/ClothSceneAct/ClothSceneActPlist",
]


def all_sheets():
    seen = []
    for group in [HOME, START, LEVEL, WARDROBE] + AREA + MAPS:
        for base in group:
            if base not in seen:
                seen.append(base)
    return seen


# Frames of a sheet as (name, width, height); a sheet not listed here holds
# one frame named after it ("<base>.png", 64 x 64). Screens that need named
# frames add their sheet here.
SHEET_FRAMES = {}

DEFAULT_FRAME_SIZE = (64, 64)


def frames_of(base):
    return SHEET_FRAMES.get(base, [(base + ".png",) + DEFAULT_FRAME_SIZE])


def sheet(root, base, xor_key):
    """Packs the frames side by side on one row of the picture."""
    frames = frames_of(base)
    width = sum(w for _, w, _ in frames)
    height = max(h for _, _, h in frames)
    pixels = bytearray(width * height * 4)
    x = 0
    for name, w, h in frames:
        # Each frame in its own colour, showing its name.
        frame = assetlib.labelled_pixels(w, h, assetlib.colour_of(name), assetlib.placeholder_name(name))
        for y in range(h):
            pixels[(y * width + x) * 4:(y * width + x + w) * 4] = frame[y * w * 4:(y + 1) * w * 4]
        x += w
    png = assetlib.pixels_png(width, height, pixels)
    assetlib.write_bytes(os.path.join(root, base + ".yps"), bytes(b ^ xor_key for b in png))

    entries = {}
    x = 0
    for name, w, h in frames:
        entries[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, 0, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
        x += w
    assetlib.write_plist(os.path.join(root, base + ".plist"), {
        "frames": entries,
        "metadata": {
            "format": 2,
            "realTextureFileName": os.path.basename(base) + ".yps",
            "size": "{%d,%d}" % (width, height),
            "textureFileName": os.path.basename(base) + ".yps",
        },
    })


# --- pictures (name, width, height, colour) ---

PICTURES = [
    ("SceneLoading/logo.png", 420, 220, (250, 196, 72)),
    ("SceneLoading/logo_bg.png", 120, 80, (255, 240, 200, 120)),
    ("SceneLoading/skip_en.png", 160, 64, (90, 160, 60)),
    ("SceneLoading/skip_cn.png", 160, 64, (90, 160, 90)),
    ("SceneLoading/loading_bar.png", 1160, 28, (120, 200, 80)),
    ("SceneLoading/loading_head.png", 56, 56, (250, 120, 60)),
    ("SceneLoading/Loading_Level_0.png", 640, 320, (230, 170, 90)),
    ("SceneLoading/Loading_Level_1.png", 640, 320, (200, 150, 220)),
    ("SceneLoading/Loading_chuan.png", 640, 320, (110, 170, 230)),
    ("SceneLoading/HomeRes/bg.png", 1280, 720, (140, 200, 240)),
    ("SceneLoading/HomeRes/logo_en.png", 420, 220, (250, 196, 72)),
    ("SceneLoading/HomeRes/logo_cn.png", 420, 220, (250, 150, 72)),
    ("SceneLoading/HomeRes/slime.png", 140, 110, (110, 210, 120)),
    ("SceneHome/SettingLayer/button_true.png", 266, 94, (110, 190, 60)),
    ("GameAct/LoadingAct/slime_cover.png", 1600, 900, (110, 210, 120)),
    ("GameAct/LoadingAct/cloth_left.png", 800, 760, (170, 60, 80)),
    ("GameAct/LoadingAct/cloth_right.png", 800, 760, (170, 60, 80)),
    ("GameAct/ShilaimuAct/slime_small.png", 120, 96, (110, 210, 120)),
    ("GameAct/GameBeginCg/cg_1.png", 1280, 720, (250, 220, 170)),
    ("GameAct/GameBeginCg/cg_2.png", 1280, 720, (200, 230, 170)),
    ("GameAct/GameBeginCg/cg_3.png", 1280, 720, (170, 210, 240)),
    ("GameAct/GameBeginCg/cg_4.png", 1280, 720, (240, 190, 210)),
    ("GameAct/GameBeginCg/text_en.png", 900, 80, (60, 60, 60, 200)),
    ("GameAct/GameBeginCg/text_cn.png", 900, 80, (60, 40, 40, 200)),
]


# --- studio files ---
# Each length is what a timer of the game waits for: the slime covers the
# screen at frame 40 (its curtain replaces the scene after 8/12 s), the
# wardrobe curtain is shut at frame 47 (10/12 s = 50 frames), both open
# within 0.5 s (30 frames), and the cartoon runs 32.5 s (1950 frames).

SLIME_CLOSED = 40
SLIME_OPENED = 64
CLOTH_CLOSED = 47
CLOTH_OPENED = 75
CARTOON_FRAMES = 1950


def slime_curtain():
    # Tag 13 spans the 1280 x 720 layout from the bottom-left, so the loading
    # picture at (640, 413) sits a little above the centre.
    off = 900
    cover = node("sprite", name="cover", x=640, y=360, image="GameAct/LoadingAct/slime_cover.png")
    holder = node("node", [cover], [key(0, y=-360 + off), key(SLIME_CLOSED, y=-360),
                                    key(SLIME_OPENED, y=-360 + off)],
                  tag=13, name="SlimeHolder", x=-640, y=-360 + off, width=1280, height=720)
    return (node("node", [holder], name="ShilaimuNode"),
            [("1", 0, SLIME_CLOSED), ("2", SLIME_CLOSED, SLIME_OPENED)], SLIME_OPENED)


def cloth_curtain():
    left = node("sprite", [], [key(0, x=-1200), key(CLOTH_CLOSED, x=-400), key(CLOTH_OPENED, x=-1200)],
                tag=11, name="left", x=-1200, image="GameAct/LoadingAct/cloth_left.png")
    right = node("sprite", [], [key(0, x=1200), key(CLOTH_CLOSED, x=400), key(CLOTH_OPENED, x=1200)],
                 tag=12, name="right", x=1200, image="GameAct/LoadingAct/cloth_right.png")
    return (node("node", [left, right], name="ClothingNode"),
            [("1", 0, CLOTH_CLOSED), ("2", CLOTH_CLOSED, CLOTH_OPENED)], CLOTH_OPENED)


def small_slime():
    body = node("sprite", [], [key(0, scaleY=1.0), key(30, scaleY=0.8), key(60, scaleY=1.0)],
                name="slime", image="GameAct/ShilaimuAct/slime_small.png", anchorY=0)
    return node("node", [body], name="ShilaimuNode"), [("loop", 0, 60)], 60


def cartoon():
    scene_frames = CARTOON_FRAMES // 4
    pictures = []
    for i in range(4):
        start, end = i * scene_frames, (i + 1) * scene_frames
        keys = [key(0, visible=(i == 0), opacity=0 if i else 255, tween=False)]
        if i:
            keys += [key(start, visible=True, opacity=0), key(start + 30, opacity=255)]
        if i < 3:
            keys.append(key(end + 30, visible=False, tween=False))
        pictures.append(node("sprite", [], keys, tag=100 + i, name="cg_%d" % (i + 1), visible=(i == 0),
                             image="GameAct/GameBeginCg/cg_%d.png" % (i + 1)))
    english = node("sprite", tag=109, name="text_en", y=-300, z=5, image="GameAct/GameBeginCg/text_en.png")
    chinese = node("sprite", tag=110, name="text_cn", y=-300, z=5, image="GameAct/GameBeginCg/text_cn.png")
    return (node("node", pictures + [english, chinese], name="GameBeginCgNode"),
            [("play", 0, CARTOON_FRAMES)], CARTOON_FRAMES)


def loading_background():
    bg = node("sprite", name="bg", x=640, y=360, image="SceneLoading/HomeRes/bg.png")
    logo = node("sprite", tag=16, name="logo", image="SceneLoading/HomeRes/logo_en.png")
    holder = node("node", [logo], [key(0, scale=1.0), key(60, scale=1.05), key(120, scale=1.0)],
                  tag=105, name="LogoHolder", x=640, y=470)
    slime = node("sprite", [], [key(0, y=150), key(30, y=190), key(60, y=150), key(120, y=150)],
                 tag=20, name="slime", x=980, y=150, image="SceneLoading/HomeRes/slime.png")
    return node("node", [bg, holder, slime], name="HomeScene"), [("loop", 0, 120)], 120


STUDIO = [
    ("GameAct/LoadingAct/ShilaimuNode.csb", slime_curtain),
    ("GameAct/LoadingAct/ClothingNode.csb", cloth_curtain),
    ("GameAct/ShilaimuAct/ShilaimuNode.csb", small_slime),
    ("GameAct/GameBeginCgNode.csb", cartoon),
    ("SceneLoading/HomeScene.csb", loading_background),
]


# Buttons the game writes its own caption on ("Start", "OK"): their names go in a corner.
CAPTIONED = {"SceneHome/SettingLayer/button_true.png"}


def main():
    root = assetlib.assets_root()
    xor_key = yps_key()
    for base in all_sheets():
        sheet(root, base, xor_key)
    for name, width, height, colour in PICTURES:
        if name in CAPTIONED:
            assetlib.write_named_png(os.path.join(root, name), width, height, colour)
        else:
            assetlib.write_png(os.path.join(root, name), width, height, colour)
    assetlib.write_studios(root, STUDIO)


if __name__ == "__main__":
    main()
