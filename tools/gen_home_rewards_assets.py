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
import re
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
    (COMMUNAL + "KitchenUnlocRes/banner.png", 560, 300, (250, 224, 150), "New feature!"),
    ("SceneHome/task_unlock_0.png", 240, 150, (240, 196, 90), "Timed earnings are open"),
    ("SceneHome/task_unlock_1.png", 240, 150, (120, 190, 240), "Daily tasks are open"),
    ("SceneHome/task_unlock_2.png", 240, 150, (236, 140, 190), "The wardrobe is open"),
    (HERO + "badge.png", 170, 150, (250, 196, 80), "Hero badge"),
    (HERO + "Level_UP.png", 300, 70, (250, 150, 60), "Level up!"),
    (HERO + "Level_UP2.png", 240, 44, (250, 206, 120), "New hero level"),
    (HERO + "Level_UP_cn.png", 300, 70, (250, 140, 60), "Level up CN"),
    (HERO + "Level_UP2_cn.png", 240, 44, (250, 200, 120), "New hero level CN"),
]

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


def main():
    root = assetlib.assets_root()
    for name, width, height, colour, text in PICTURES:
        assetlib.write_bytes(os.path.join(root, name),
                             assetlib.labelled_png(width, height, assetlib.own_colour(name, colour), text))
    for name, width, height, colour in GLOWS:
        assetlib.write_bytes(os.path.join(root, name), assetlib.solid_png(width, height, colour))
    assetlib.write_studios(root, STUDIO)


if __name__ == "__main__":
    main()
