#!/usr/bin/env python3
"""Writes the game's placeholder sounds under assets/sfx/: a short effect for
every name of the audio table (sfx/01_GameScene/), the customers' happy and
angry voices by kind and the boss's (sfx/PeopleSond/), and a short loop for
each music track (sfx/BGM/).

Plain synthesized tones, chirps and noise, as 8-bit mono WAV at 22050 Hz. The
files keep the names the game plays (".mp3"): SDL's mixer tells a file's kind
from its first bytes, not from its name. The same run writes the same bytes.

Run from anywhere: python3 tools/gen_sounds.py [assets-dir]"""

import io
import math
import os
import sys
import wave
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assetlib  # noqa: E402

RATE = 22050

# The effect names of the audio table, in its order (ids 0 to 69).
EFFECTS = [
    "menufold", "menuout", "tabbutton", "levelup", "upgoods", "shopmoney", "error", "tabdecotable",
    "duigou", "clearkitchen", "button", "beginzhi", "beginding", "kaoroufang", "kaorouok", "mianbaook",
    "yaoshui", "mianbaokao", "movefood", "mofazhen", "fangfood", "fangfood2", "kaojiao", "diaoqian",
    "jianqian", "trash", "needpop", "panzishow", "star", "bgm_win", "zhufanbegin", "zhufanend",
    "fireball", "star1", "star2", "star3", "bgm_lose", "frozenball", "diaoyu", "eatfood",
    "yushanggou", "fashuchuxian", "drinking", "make", "tabyugan", "drinkok", "yaoshuiboom", "lingdang",
    "kaimen", "qiepai", "sellfood", "box_money_gem", "box_null", "fanye", "TapBook", "AddMoneyBuff",
    "RhythYes", "RhythNo", "AttackBoss", "BossSummon", "baoxiang_guan", "baoxiang_kai", "leifaball",
    "s6_fashu_begin", "s6_fashu_end", "xiaofeilong", "xixue", "bianfu", "shengguang", "damiantuan",
]
CUSTOMER_KINDS = 20
MUSIC = ["Bgm_Home", "Bgm_Game", "Bgm_CG"]

# How an effect sounds, by what it stands for.
NOISE = {"trash", "kaojiao", "fireball", "yaoshuiboom", "AttackBoss", "leifaball", "frozenball", "xixue",
         "bianfu", "damiantuan", "baoxiang_kai", "kaoroufang", "mianbaokao", "qiepai", "diaoyu"}
RISING = {"levelup", "upgoods", "duigou", "clearkitchen", "kaorouok", "mianbaook", "drinkok", "star", "star1",
          "star2", "star3", "bgm_win", "shengguang", "RhythYes", "box_money_gem", "AddMoneyBuff", "eatfood",
          "sellfood", "shopmoney", "diaoqian", "lingdang", "BossSummon", "s6_fashu_begin", "fashuchuxian"}
FALLING = {"error", "bgm_lose", "RhythNo", "box_null", "jianqian", "s6_fashu_end", "baoxiang_guan"}
CLICKS = {"button", "tabbutton", "menufold", "menuout", "tabdecotable", "TapBook", "fanye", "tabyugan",
          "movefood", "needpop", "panzishow"}


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def envelope(i, n, attack=0.02, release=0.3):
    """Fades in over the first share of the sound and out over the last."""
    t = i / max(1, n - 1)
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (1 - t) / release) if release > 0 else 1.0
    return a * r


def sweep(f0, f1, seconds, wave_shape="sine", volume=0.6):
    """A tone gliding from f0 to f1 Hz."""
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / max(1, n - 1)
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase)
        if wave_shape == "square":
            s = 1.0 if s >= 0 else -1.0
            s *= 0.5
        out.append(s * volume * envelope(i, n))
    return out


def noise(seconds, seed, volume=0.5, smooth=0.0):
    """Noise from a fixed sequence; smooth > 0 darkens it."""
    n = int(RATE * seconds)
    out, state, last = [], seed or 1, 0.0
    for i in range(n):
        state = (state * 1103515245 + 12345) & 0x7fffffff
        s = state / float(0x3fffffff) - 1.0
        last = last * smooth + s * (1 - smooth)
        out.append(last * volume * envelope(i, n, 0.01, 0.6))
    return out


def notes(freqs, each, wave_shape="sine", volume=0.5):
    out = []
    for f in freqs:
        out += sweep(f, f, each, wave_shape, volume)
    return out


def effect(name):
    h = seed_of(name)
    base = 330 + h % 520
    if name in NOISE:
        return noise(0.25 + (h >> 8) % 20 / 100.0, h, 0.55, smooth=((h >> 4) % 80) / 100.0)
    if name in RISING:
        return notes([base, base * 1.26, base * 1.5], 0.08)
    if name in FALLING:
        return sweep(base * 1.2, base * 0.6, 0.3, "square", 0.45)
    if name in CLICKS:
        return sweep(base * 2, base * 1.8, 0.05, "sine", 0.6)
    return sweep(base, base * (0.9 + (h >> 12) % 30 / 100.0), 0.18)


def voice(kind, happy):
    base = 220 + kind * 23
    if happy:
        return notes([base, base * 1.33], 0.12, "sine", 0.55)
    return sweep(base * 1.1, base * 0.7, 0.3, "square", 0.4)


def music(index):
    """A short loop: an arpeggio over four chords, each track in its own key and pace."""
    root = [262, 196, 220][index]
    beat = [0.25, 0.18, 0.35][index]
    out = []
    for chord in ([0, 4, 7, 12], [5, 9, 12, 17], [7, 11, 14, 19], [0, 4, 7, 12]):
        for step in chord + chord[::-1]:
            out += sweep(root * 2 ** (step / 12.0), root * 2 ** (step / 12.0), beat, "sine", 0.35)
    return out


def wav_bytes(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)   # 8-bit: unsigned, 128 is silence
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * s))) for s in samples))
    return buffer.getvalue()


def main():
    root = assetlib.assets_root()
    for name in EFFECTS:
        assetlib.write_bytes(os.path.join(root, "sfx/01_GameScene/%s.mp3" % name), wav_bytes(effect(name)))
    for kind in range(CUSTOMER_KINDS):
        for happy, prefix in ((True, "kx"), (False, "sq")):
            assetlib.write_bytes(os.path.join(root, "sfx/PeopleSond/%s_%d.mp3" % (prefix, kind)),
                                 wav_bytes(voice(kind, happy)))
    for happy, prefix in ((True, "kx"), (False, "sq")):
        assetlib.write_bytes(os.path.join(root, "sfx/PeopleSond/%s_boss_0.mp3" % prefix),
                             wav_bytes(voice(CUSTOMER_KINDS, happy)))
    for i, name in enumerate(MUSIC):
        assetlib.write_bytes(os.path.join(root, "sfx/BGM/%s.mp3" % name), wav_bytes(music(i)))


if __name__ == "__main__":
    main()
