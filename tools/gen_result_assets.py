#!/usr/bin/env python3
"""Writes the content of the end of a level and of the boss under assets/:
the pause menu, the win and loss windows of the result screen with their
stars, titles, defeat figure, double-reward burst and particle effects, and the boss of the
vortex with its effects, progress icons and rhythm bar (studio files with the
pictures they show).

Pictures are plain files; when a loaded sheet holds a frame of the same name
the game shows the frame instead.

Run from anywhere: python3 tools/gen_result_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

LANGUAGES = 6
PAUSE = "GameScene/PauseLayer/"
OVER = "GameAct/GameOver/OverRes/"
BOSS = "GameAct/PeopleBossAct/BossRes/"

PICTURES = [
    # pause menu
    (PAUSE + "pause_bg.png", 470, 430, (236, 214, 170)),
    (PAUSE + "panel.png", 120, 100, (214, 186, 140)),
    (PAUSE + "panel_wide.png", 260, 110, (214, 186, 140)),
    (PAUSE + "btn_resume.png", 220, 90, (110, 190, 90)),
    (PAUSE + "btn_resume_p.png", 220, 90, (80, 150, 60)),
    (PAUSE + "btn_restart.png", 96, 80, (240, 170, 60)),
    (PAUSE + "btn_restart_p.png", 96, 80, (200, 130, 40)),
    (PAUSE + "btn_home.png", 96, 80, (90, 150, 230)),
    (PAUSE + "btn_home_p.png", 96, 80, (60, 110, 190)),
    (PAUSE + "btn_sound.png", 96, 80, (200, 120, 200)),
    (PAUSE + "btn_sound_p.png", 96, 80, (160, 90, 160)),
    (PAUSE + "btn_music.png", 96, 80, (120, 200, 210)),
    (PAUSE + "btn_music_p.png", 96, 80, (90, 160, 170)),
    (PAUSE + "off_mark.png", 60, 60, (220, 40, 40, 200)),
    # result windows
    (OVER + "over_bg.png", 640, 520, (245, 228, 190)),
    (OVER + "btn_again.png", 200, 86, (240, 170, 60)),
    (OVER + "btn_again_p.png", 200, 86, (200, 130, 40)),
    (OVER + "btn_continue.png", 200, 86, (110, 190, 90)),
    (OVER + "btn_continue_p.png", 200, 86, (80, 150, 60)),
    (OVER + "btn_double.png", 190, 80, (250, 120, 160)),
    (OVER + "btn_double_p.png", 190, 80, (210, 90, 130)),
    (OVER + "jingyan_3.png", 300, 26, (90, 70, 50)),
    (OVER + "jingyan_4.png", 292, 18, (120, 200, 255)),
    (OVER + "coin.png", 48, 48, (250, 200, 40)),
    (OVER + "hero.png", 60, 60, (230, 150, 90)),
    (OVER + "LV_1.png", 80, 40, (160, 110, 60)),
    (OVER + "LV_1_cn.png", 80, 40, (170, 100, 60)),
    (OVER + "Victory/victory_1.png", 220, 80, (250, 190, 50)),
    (OVER + "Victory/victory_2.png", 220, 80, (250, 170, 40)),
    (OVER + "Victory/victory_cn_1.png", 220, 80, (255, 200, 60)),
    (OVER + "Victory/victory_cn_2.png", 220, 80, (255, 180, 50)),
    (OVER + "Defeat/Defeat_1.png", 220, 80, (140, 140, 160)),
    (OVER + "Defeat/Defeat_2.png", 220, 80, (120, 120, 140)),
    (OVER + "Defeat/Defeat_cn_1.png", 220, 80, (150, 150, 170)),
    (OVER + "Defeat/Defeat_cn_2.png", 220, 80, (130, 130, 150)),
    (OVER + "star_empty.png", 90, 86, (150, 140, 120)),
    (OVER + "star.png", 90, 86, (255, 220, 60)),
    (OVER + "defeat_figure.png", 150, 180, (170, 120, 100)),
    (OVER + "double.png", 160, 110, (255, 120, 170)),
    # boss
    ("Act_Guest/People_Boss_Rect.png", 360, 300, (255, 255, 255, 0)),
    ("Act_Guest/boss_pro/k.png", 38, 38, (90, 60, 110)),
    ("Act_Guest/boss_pro/zt0.png", 30, 30, (120, 220, 120)),
    ("Act_Guest/boss_pro/zt1.png", 30, 30, (240, 210, 80)),
    ("Act_Guest/boss_pro/zt2.png", 30, 30, (240, 90, 80)),
    ("Act_Guest/boss_rhythm/k_base.png", 29, 267, (70, 50, 90)),
    ("Act_Guest/boss_rhythm/k_top.png", 29, 20, (200, 180, 230)),
    ("Act_Guest/boss_rhythm/k_tag.png", 29, 40, (120, 230, 120)),
    ("Act_Guest/boss_rhythm/k.png", 33, 10, (255, 250, 230)),
    (BOSS + "body.png", 260, 300, (120, 80, 160)),
    (BOSS + "face_calm.png", 120, 70, (240, 220, 200)),
    (BOSS + "face_sleep.png", 120, 70, (180, 180, 220)),
    (BOSS + "face_rage.png", 120, 70, (240, 90, 80)),
    (BOSS + "show.png", 320, 320, (200, 160, 255, 160)),
    (BOSS + "zzz.png", 70, 60, (200, 220, 255)),
    (BOSS + "attack.png", 80, 80, (255, 230, 120)),
    (BOSS + "rage.png", 90, 70, (255, 60, 40)),
    (BOSS + "pia.png", 70, 70, (255, 255, 180)),
    (BOSS + "rhythm.png", 90, 90, (230, 200, 255)),
]

# Character maps: (file, glyph width, glyph height, characters, colour).
NUMBER_FONTS = [
    (OVER + "over_num.png", 24, 32, "/0123456789", (255, 245, 220)),
]


def language_pictures():
    """The retry and next captions, one picture a language, each showing its
    word large enough to read on its button."""
    out = []
    for n in range(LANGUAGES):
        out.append((OVER + "text_again_%d.png" % n, 120, 40, (255, 250, 240 - 10 * n), "AGAIN_%d" % n))
        out.append((OVER + "text_continue_%d.png" % n, 120, 40, (250, 255, 240 - 10 * n), "CONTINUE_%d" % n))
    return out


# The buttons under those captions name themselves in a corner only.
CAPTIONED_BUTTONS = {OVER + name for name in ("btn_again.png", "btn_again_p.png", "btn_continue.png",
                                               "btn_continue_p.png")}


def button(tag, x, y, picture, **attrs):
    return node("button", tag=tag, x=x, y=y, normal=picture + ".png", pressed=picture + "_p.png", **attrs)


# --- pause menu ---

def pause_menu():
    """The pause window, centred 106 above the screen's middle: a panel per
    button (resume 4/9, restart 5/14, home 7/12, sound 6/11, music 8/13), the
    off marks 17 (sound) and 18 (music). "begin" opens it (15 frames), "back"
    closes it within the 25 frames before the dimming goes."""
    def panel(tag, x, y, picture, button_tag, wide=False, mark=None):
        # A sprite's children sit in its own picture's coordinates.
        cx, cy = (130, 55) if wide else (60, 50)
        children = [button(button_tag, cx, cy, PAUSE + picture)]
        if mark is not None:
            children.append(node("sprite", tag=mark, image=PAUSE + "off_mark.png", x=cx + 30, y=cy + 24, z=2))
        return node("sprite", tag=tag, x=x, y=y, image=PAUSE + ("panel_wide.png" if wide else "panel.png"),
                    children=children)
    background = node("sprite", name="PauseBg", image=PAUSE + "pause_bg.png", x=0, y=-106)
    root = node(name="GamePauseLayer", children=[
        background,
        panel(4, 0, 10, "btn_resume", 9, wide=True),
        panel(5, -130, -110, "btn_restart", 14),
        panel(7, 130, -110, "btn_home", 12),
        panel(6, -70, -225, "btn_sound", 11, mark=17),
        panel(8, 70, -225, "btn_music", 13, mark=18),
    ], keys=[key(0, scale=0.2, opacity=0), key(10, scale=1.08, opacity=255), key(15, scale=1.0),
             key(16, scale=1.0, opacity=255), key(22, scale=1.08), key(40, scale=0.0, opacity=0)])
    return root, [("begin", 0, 15), ("back", 16, 40)], 40


# --- result screen ---

def result_parts(win):
    """The children of the window's holder 15, as the result screen finds them."""
    retry_text, next_text = (468, 469) if win else (21, 22)
    parts = [
        node("sprite", name="OverBg", image=OVER + "over_bg.png", z=-1),
        button(65, -140, -190, OVER + "btn_again", children=[
            node("sprite", tag=retry_text, image=OVER + "text_again_0.png", x=100, y=62)]),
        button(66, 140, -190, OVER + "btn_continue", children=[
            node("sprite", tag=next_text, image=OVER + "text_continue_0.png", x=100, y=39)]),
        node("sprite", name="Coin", image=OVER + "coin.png", x=-90, y=-40),
        node("charmap", tag=68, image=OVER + "over_num.png", glyphWidth=24, glyphHeight=32, startChar="/",
             text="0", x=-50, y=-40, anchorX=0),
        node("sprite", tag=69, image=OVER + "LV_1.png", x=-200, y=40),
        node("sprite", name="Hero", image=OVER + "hero.png", x=-200, y=-110),
        node("charmap", tag=71, image=OVER + "over_num.png", glyphWidth=24, glyphHeight=32, startChar="/",
             text="1", x=-200, y=-110, z=2),
        node("charmap", tag=75, image=OVER + "over_num.png", glyphWidth=24, glyphHeight=32, startChar="/",
             text="0/0", x=20, y=-80, scale=0.7),
        node("sprite", tag=142 if win else 108, name="ExpFrame", image=OVER + "jingyan_3.png", x=20, y=-110,
             anchorX=0.5, anchorY=0.5),
    ]
    if win:
        parts += [
            node("particle", name="Confetti", file=OVER + "confetti.plist", x=0, y=300, z=3),
            button(72, 0, -270, OVER + "btn_double"),
            node(tag=77, name="StarHolder", x=0, y=110),
            node(tag=91, name="TitleHolder", x=0, y=210),
        ]
    else:
        parts += [
            node(tag=91, name="Title", x=0, y=210, children=[
                node(tag=133, children=[node("sprite", tag=81, image=OVER + "Defeat/Defeat_1.png", x=-110)]),
                node(tag=134, children=[node("sprite", tag=82, image=OVER + "Defeat/Defeat_2.png", x=110)]),
            ]),
            node(tag=92, name="FigureHolder", x=210, y=60),
        ]
    return parts


def window(win):
    """The win or the loss window: holder 15 drops in over 20 frames."""
    holder = node(tag=15, name="Parts", children=result_parts(win),
                  keys=[key(0, scale=0.3, opacity=0), key(12, scale=1.06, opacity=255), key(20, scale=1.0)])
    return node(name="VictoryLayer" if win else "DefeatLayer", children=[holder]), [], 20


def over_star():
    """Three stars; "animation0" to "animation2" light one to three, one
    every 25 frames (the sounds come 5/12 s apart)."""
    stars = []
    for i, x in enumerate((-110, 0, 110)):
        lit = [key(0, opacity=0, scale=0.2)]
        stars.append(node("sprite", name="Empty%d" % i, image=OVER + "star_empty.png", x=x, y=-10 if i != 1 else 0))
        for n in range(3):
            start = n * 100
            if i <= n:
                lit += [key(start, opacity=0, scale=0.2), key(start + 25 * i, opacity=0, scale=0.2),
                        key(start + 25 * i + 12, opacity=255, scale=1.3), key(start + 25 * i + 20, scale=1.0),
                        key(start + 99, opacity=255, scale=1.0)]
            else:
                lit += [key(start, opacity=0, scale=0.2), key(start + 99, opacity=0, scale=0.2)]
        stars.append(node("sprite", name="Star%d" % i, image=OVER + "star.png", x=x, y=-10 if i != 1 else 0,
                          z=1, keys=lit))
    return node(name="OverStar", children=stars), [("animation0", 0, 99), ("animation1", 100, 199),
                                                   ("animation2", 200, 299)], 299


def victory_title():
    """The win title: two text pictures (135/81 and 136/82) that sway."""
    first = node(tag=135, x=-110, children=[node("sprite", tag=81, image=OVER + "Victory/victory_1.png")],
                 keys=[key(0, y=0), key(30, y=8), key(60, y=0)])
    second = node(tag=136, x=110, children=[node("sprite", tag=82, image=OVER + "Victory/victory_2.png")],
                  keys=[key(0, y=8), key(30, y=0), key(60, y=8)])
    return node(name="VictoryNode", children=[first, second]), [("animation0", 0, 60)], 60


def defeat_figure():
    """The sad figure of a loss; frames 14 to 93 are its loop."""
    figure = node("sprite", name="Figure", image=OVER + "defeat_figure.png",
                  keys=[key(0, opacity=0, y=40), key(14, opacity=255, y=0), key(54, rotation=-4),
                        key(93, rotation=0)])
    return node(name="DefeatNode", children=[figure]), [], 93


def video_double():
    """The double-reward burst, played once."""
    burst = node("sprite", name="Double", image=OVER + "double.png",
                 keys=[key(0, scale=0.2, opacity=0), key(10, scale=1.3, opacity=255), key(20, scale=1.0),
                       key(70, opacity=255), key(90, opacity=0)])
    sparks = node("particle", name="Sparks", file=OVER + "sparks.plist", z=1)
    return node(name="VideoDoubleNode", children=[burst, sparks]), [], 90


# --- boss ---

def boss_figure():
    """The boss: a body with three faces; "zhengchang" calm, "shuijiao"
    asleep, "shengqi" raging. The root stands at the hit area's lower
    right; the art reaches up and left."""
    body = node("sprite", name="Body", image=BOSS + "body.png", x=-165, y=160,
                keys=[key(0, scaleY=1.0), key(30, scaleY=1.03), key(60, scaleY=1.0),
                      key(61, scaleY=1.0), key(120, scaleY=0.97), key(121, scaleY=1.0),
                      key(140, scaleY=1.05), key(160, scaleY=1.0)])

    def face(name, picture, frames):
        keys = [key(start, visible=start == frames[0]) for start in (0, 61, 121)]
        return node("sprite", name=name, image=BOSS + picture, x=-165, y=230, z=1, keys=keys)

    faces = [face("Calm", "face_calm.png", (0, 60)), face("Sleep", "face_sleep.png", (61, 120)),
             face("Rage", "face_rage.png", (121, 160))]
    return (node(name="PeopleBoss_0", children=[body] + faces),
            [("zhengchang", 0, 60), ("shuijiao", 61, 120), ("shengqi", 121, 160)], 160)


def one_picture(name, picture, keys, duration):
    return node(name=name, children=[node("sprite", name="Look", image=BOSS + picture, keys=keys)]), [], duration


def boss_effects():
    return [
        ("GameAct/PeopleBossAct/PeopleBoss_0.csb", boss_figure),
        ("GameAct/PeopleBossAct/BossShowCS.csb", lambda: one_picture(
            "BossShowCS", "show.png", [key(0, scale=0.3, opacity=255), key(30, scale=1.4, opacity=200),
                                       key(50, scale=1.6, opacity=0)], 50)),
        ("GameAct/PeopleBossAct/BossInfoZzzz.csb", lambda: one_picture(
            "BossInfoZzzz", "zzz.png", [key(0, y=0, opacity=255), key(40, y=30, opacity=120),
                                        key(60, y=0, opacity=255)], 60)),
        ("GameAct/PeopleBossAct/BossInfoAttack.csb", lambda: one_picture(
            "BossInfoAttack", "attack.png", [key(0, scale=1.0), key(20, scale=1.2), key(40, scale=1.0)], 40)),
        ("GameAct/PeopleBossAct/BossInfoRage.csb", lambda: one_picture(
            "BossInfoRage", "rage.png", [key(0, scale=0.9), key(15, scale=1.15), key(30, scale=0.9)], 30)),
        ("GameAct/PeopleBossAct/BossInfoPia.csb", lambda: one_picture(
            "BossInfoPia", "pia.png", [key(0, scale=0.4, opacity=255), key(12, scale=1.2),
                                       key(25, scale=1.0, opacity=0)], 25)),
        ("GameAct/PeopleBossAct/BossInfoRhythm.csb", lambda: one_picture(
            "BossInfoRhythm", "rhythm.png", [key(0, rotation=-8), key(30, rotation=8), key(60, rotation=-8)], 60)),
    ]


STUDIO = [
    ("GameScene/PauseLayer/GamePauseLayer.csb", pause_menu),
    ("GameAct/GameOver/VictoryLayer.csb", lambda: window(True)),
    ("GameAct/GameOver/DefeatLayer.csb", lambda: window(False)),
    ("GameAct/GameOver/OverStar.csb", over_star),
    ("GameAct/GameOver/VictoryNode.csb", victory_title),
    ("GameAct/GameOver/DefeatNode.csb", defeat_figure),
    ("GameAct/GameOver/VideoDoubleNode.csb", video_double),
] + boss_effects()


# The result screen's effects: confetti falling over a won window, sparks
# flying out of the double-reward burst (half a second of them).
PARTICLES = [
    (OVER + "confetti.plist", assetlib.particle_emitter("confetti.png", (250, 200, 90, 255), 60, 3.0, 10, 30,
                                                        gravity_y=-60, spread=300, angle=-90, angle_var=30,
                                                        end_size=8, colour_var=(120, 120, 120, 0),
                                                        end_alpha=200)),
    (OVER + "sparks.plist", assetlib.particle_emitter("sparks.png", (255, 230, 120, 255), 220, 0.6, 14, 80,
                                                      angle_var=180, end_size=2, duration=0.5, additive=True,
                                                      spread_y=0, position_type=2)),
]
PARTICLE_PICTURES = [OVER + "confetti.png", OVER + "sparks.png"]


def main():
    root = assetlib.assets_root()
    for name, values in PARTICLES:
        assetlib.write_plist(os.path.join(root, name), values)
    for name in PARTICLE_PICTURES:
        assetlib.write_dot_png(os.path.join(root, name), 12)
    for name, width, height, colour in PICTURES:
        if name in CAPTIONED_BUTTONS:
            assetlib.write_named_png(os.path.join(root, name), width, height, colour)
        else:
            assetlib.write_png(os.path.join(root, name), width, height, colour)
    for name, width, height, colour, text in language_pictures():
        colour = assetlib.own_colour(assetlib.placeholder_name(name), colour)
        assetlib.write_bytes(os.path.join(root, name), assetlib.labelled_png(width, height, colour, text))
    for name, width, height, chars, colour in NUMBER_FONTS:
        assetlib.write_charmap_png(os.path.join(root, name), width, height, len(chars), colour, chars)
    assetlib.write_studios(root, STUDIO)


if __name__ == "__main__":
    main()
