#!/usr/bin/env python3
"""Writes the customers' content under assets/: the figure of each customer
kind 0 to 12 (studio files with the faces "zc", "bnf", "sq", "kx" and, for
kind 7, "boom"), the clothing pictures the wardrobe puts on them, and the
effects that serving, skills, bites, doubling and thrown items show on a
customer.

A figure hangs 180 right of its hit area's corner and, once it has walked in
(350 up from where it starts), 10 below it; its parts stand 150 above that
point, in the right part of the hit area, beside the order box that fills its
left part. The clothing sprite of kind k
is the child with tag B[k] of the figure's child with tag A[k].

Run from anywhere: python3 tools/gen_people_assets.py [assets-dir]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402
from assetlib import studio_key as key, studio_node as node  # noqa: E402

KINDS = 13
CLOTHES = 15
TAG_A = [22, 27, 17, 25, 44, 5, 52, 38, 22, 22, 15, 97, 20]
TAG_B = [20, 25, 19, 23, 46, 3, 54, 39, 19, 19, 16, 98, 20]
RES = "GameAct/PeopleAct/PeopleRes"

# Face animations by frame range; kind 7 also explodes.
FACES = [("zc", 0, 20, (250, 230, 200)), ("bnf", 21, 41, (250, 200, 120)),
         ("sq", 42, 62, (240, 110, 90)), ("kx", 63, 83, (150, 230, 140))]
BOOM = ("boom", 84, 120, (255, 150, 40))
FACE_NAMES = {"zc": "CALM", "bnf": "WAITING", "sq": "ANGRY", "kx": "HAPPY", "boom": "BOOM"}
FACE_SIZE = (90, 70)
CLOTHES_SIZE = (100, 230)


def kind_colour(kind, cloth):
    return (40 + (kind * 53) % 200, 60 + (cloth * 37) % 180, 90 + (kind * 29 + cloth * 11) % 150)


def cloth_picture(kind, cloth):
    return "%s/PeopleRes_%02d/id_%d_f%d.png" % (RES, kind, kind, cloth)


def figure(kind):
    faces = FACES + ([BOOM] if kind == 7 else [])
    face_keys = [key(start, image="%s/face_%s.png" % (RES, name)) for name, start, _, _ in faces]
    face = node("sprite", name="Face", image="%s/face_zc.png" % RES, x=0, y=90, z=2, keys=face_keys)
    parts = [face]
    if kind == 9:
        parts.append(node("sprite", tag=90, name="Tail", image="%s/PeopleRes_09/id_9_tf1.png" % RES,
                          x=40, y=-70, z=0))
    # Kind 12 uses one tag for both: the clothes are found as the holder's child.
    clothes = node("sprite", tag=TAG_B[kind], name="Clothes", image=cloth_picture(kind, 1), z=1)
    body = node(tag=TAG_A[kind], name="Body", x=0, y=150, children=[clothes] + parts)
    # A gentle bob while the customer waits, a shake when it is angry.
    body["keys"] = [key(0, y=150), key(10, y=156), key(20, y=150),
                    key(42, x=0), key(47, x=-6), key(52, x=6), key(57, x=0)]
    root = node(children=[body], name="PeopleAct_%02d" % kind)
    animations = [(name, start, end) for name, start, end, _ in faces]
    return root, animations, faces[-1][2]


EFFECTS = [
    # (file, sprite name, picture, frames, picture size, colour, keys)
    ("GameAct/PeopleAct/AddHpAct.csb", "AddHp", "GameAct/PeopleAct/EffectRes/add_hp.png", 80, (60, 60),
     (120, 230, 120), [key(0, y=0, opacity=0), key(15, opacity=255), key(60, y=60), key(80, y=80, opacity=0)]),
    ("GameAct/Scene_5_Act/YurenAddHpNode.csb", "YurenAddHp", "GameAct/Scene_5_Act/YurenRes/add_hp.png", 30,
     (50, 50), (120, 200, 255), [key(0, scale=0.5, opacity=255), key(30, scale=1.2, opacity=0)]),
    ("GameAct/PeopleAct/AddMoneyAct.csb", "AddMoney", "GameAct/PeopleAct/EffectRes/add_money.png", 60,
     (50, 50), (255, 210, 60), [key(0, scale=1.0), key(30, scale=1.15), key(60, scale=1.0)]),
    ("GameAct/PeopleAct/BuffQsSgAct.csb", "Double", "GameAct/PeopleAct/EffectRes/double.png", 60, (120, 40),
     (200, 140, 255), [key(0, opacity=200), key(30, opacity=255), key(60, opacity=200)]),
    ("GameAct/PeopleAct/BuffXxgXxAct.csb", "Bite", "GameAct/PeopleAct/EffectRes/bite.png", 100, (50, 40),
     (200, 30, 60), [key(0, scale=0.2, opacity=0), key(35, scale=1.0, opacity=255), key(68, scale=1.1),
                     key(100, scale=1.0)]),
    ("GameAct/PeopleAct/BuffXxgBfAct.csb", "Bat", "GameAct/PeopleAct/EffectRes/bat.png", 115, (80, 40),
     (70, 40, 90), [key(0, x=-60, y=0, opacity=0), key(20, opacity=255), key(90, x=60, y=40),
                    key(115, x=100, y=60, opacity=0)]),
    ("GameAct/PeopleAct/RunLangAct.csb", "RunLang", "GameAct/PeopleAct/EffectRes/sweat.png", 30, (24, 30),
     (140, 200, 255), [key(0, y=0, opacity=255), key(30, y=-30, opacity=0)]),
    ("GameAct/Communal/FireBoomAct.csb", "FireBoom", "GameAct/Communal/EffectRes/fire_boom.png", 30,
     (120, 120), (255, 120, 30), [key(0, scale=0.3, opacity=255), key(30, scale=1.4, opacity=0)]),
    ("GameAct/Communal/IceboomAct.csb", "IceBoom", "GameAct/Communal/EffectRes/ice_boom.png", 30,
     (120, 120), (170, 230, 255), [key(0, scale=0.3, opacity=255), key(30, scale=1.4, opacity=0)]),
    ("GameAct/Communal/FrozenAct.csb", "Frozen", "GameAct/Communal/EffectRes/frozen.png", 20, (180, 260),
     (190, 235, 255), [key(0, scale=0.6, opacity=0), key(20, scale=1.0, opacity=180)]),
    ("GameAct/Scene_6_Act/ThunderBoomAct.csb", "ThunderBoom", "GameAct/Scene_6_Act/EffectRes/thunder.png", 30,
     (80, 160), (255, 250, 120), [key(0, opacity=255), key(5, opacity=80), key(10, opacity=255),
                                  key(30, opacity=0)]),
]


def main():
    root = assetlib.assets_root()
    for name, _, _, colour in FACES + [BOOM]:
        assetlib.write_named_png(os.path.join(root, "%s/face_%s.png" % (RES, name)), FACE_SIZE[0], FACE_SIZE[1],
                                 colour, text=FACE_NAMES[name])
    for kind in range(KINDS):
        for cloth in range(1, CLOTHES + 1):
            # The name stands in the middle: the face covers the coat's top corner.
            assetlib.write_bytes(os.path.join(root, cloth_picture(kind, cloth)),
                                 assetlib.labelled_png(CLOTHES_SIZE[0], CLOTHES_SIZE[1], kind_colour(kind, cloth),
                                                       "GUEST_%d_COAT_%d" % (kind, cloth)))
        tree, animations, duration = figure(kind)
        assetlib.write_studio(os.path.join(root, "GameAct/PeopleAct/PeopleAct_%02d.csb" % kind), tree, animations,
                              duration=duration)
    for tail in range(1, 4):
        assetlib.write_named_png(os.path.join(root, "%s/PeopleRes_09/id_9_tf%d.png" % (RES, tail)), 50, 90,
                                 (180, 120 + 30 * tail, 90), text="TAIL %d" % tail)
    for path, name, image, frames, size, colour, keys in EFFECTS:
        assetlib.write_png(os.path.join(root, image), size[0], size[1], colour)
        sprite = node("sprite", name=name, image=image, keys=keys)
        assetlib.write_studio(os.path.join(root, path), node(children=[sprite], name=name + "Act"), duration=frames)


if __name__ == "__main__":
    main()
