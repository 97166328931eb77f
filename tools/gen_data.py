#!/usr/bin/env python3
"""Writes every data table of the game under assets/Data (run from anywhere).

The output is deterministic (a fixed-seed generator of our own, no library
randomness) and uses LF line ends. Row 0 of every file is a header; column 0 is
a label unless said otherwise. The reader skips empty lines, so rows that only
keep the numbering in step are written as "-" rows, never left blank.

Per map m (folders "Data/Level_1_House" ... "Data/Level_7_Forest"; map 6 keeps
its levels in "Vortex_Level", map 7's folders are named "Forest"):

  Kitchen_<m>.csv      header: label + the 13 station record names. Station g
                       takes rows 1+4g .. 4+4g, its upgrade levels 0 to 3.
                       InitLevel and ClearLevel are read from the level-0 row
                       only (written 0 elsewhere). UpMoney/UpDiamond/UpExperice
                       of row j are the price and hero experience of the upgrade
                       j -> j+1 (0 on row 3).
  F_Level_<n>.csv      (level folder) one row per customer, n = 1 .. 40:
                       1 presence (1), 2-4 dishes filled from the left (0 = none),
                       5 dish count (informative), 6 arrival second counted from
                       the start of the schedule, 7 gap to the previous arrival
                       (informative), 8 customer kind. On map 5 levels 20 and 40
                       rows 1-10 also hold the boss: 11-13 the boss order of that
                       row, 15-17 the dishes its rage swaps in.
  Decorate_<m>_*.csv   decoration d, level j on row 1+4d+j: 1 level, 2 coins and
                       3 diamonds of the upgrade j -> j+1, 4 hero experience of
                       it, 5-8 bonus percentages (level time, customer wait, tip
                       money, tip window). Row 0 (nothing bought) gives no bonus.
                       Maps 6 and 7 also have a *_Night file.
  F_2..F_6_NeedFood    (level folder) recipe rows, row = dish id:
    F_2: 1 bowl kind + 1, 2 powder goods, 3-5 vegetable goods 9/10/11, 6 bread
         goods 12. Rows 1-2 the ready dishes (not read), 3-10 bread plates,
         11-73 soups.
    F_3: 1 plate main (1 raw fish, 2 cut fish, 3 raw octopus, 4 cut octopus,
         5/7/9/11 frosted, 6/8/10/12 flamed), 2 coconut (11 or 0), 3 sauce
         (12 or 0), 4 drink look (1 plain, 2 hot, 3 iced). Row 1 wheat, 2-4
         drinks, 5-36 plated dishes.
    F_4: 1-3 slices of goods 9/10/11, 4 strawberry (14 or 0), 5 chocolate
         (15 or 0), 6 potion picture + 1. Row 1 tree fruit, 2-7 potions,
         8-71 bowls.
    F_5: 1-7 counts of ingredient kinds 7..13. Rows 1-14 vegetable boards
         (columns 1-3), 15-26 pot dishes.
    F_6: 1 base code (main x magic, 1-9), 2-4 condiments 12/13/14 (1 or 0).
         Row 1 the chocolate alone (not read), rows 2-64 plate dishes: dish
         2 + 3j + magic for combination j.
  ClearFoodLevel.csv   (map 5 level folder) rows 1-12, no label column:
                       0 recipe number (dish 15 + n), 1 level that introduces it.
  Kitchen_1_UpGoods    (map 1 folder) rows 1-13: 1/2, 3/4, 5/6 the level limit
                       and goods of the hot-upgrade hint's passes 1, 2, 3.

Data/SceneData:
  Scene_<m>_Data.csv   row = level: 1 level seconds, 2 money target, 3 two-star
                       money, 4 three-star money.
  Hero_Level.csv       row = hero level 1-100: 1 experience to the next level,
                       2 coin reward, 3 diamond reward of reaching that level.
  Shop_Info.csv        rows 1-3: 1 coins bought, 2 diamond price; rows 6-8:
                       1 diamonds offered, 2 dollars.
  Shop_Info_PayBag.csv rows 1-3 packs: 1-3 coins, diamonds, fragments,
                       4 former price, 5 price (dollars).
  Shop_Info_PayBag_Kind.csv  no label column; rows 1-3 coins, 5-7 diamonds,
                       9-11 fragments: 0 amount, 1 former price, 2 price.
  Clothing_Info_0_Money.csv / Clothing_Info_1_Mood.csv  row = customer kind
                       + 1 (1-20), column = costume 1-15: coin bonus / patience
                       seconds of that costume.
  Clothing_ID_Price.csv  row = costume 1-15, column = kind + 1: fragments.
  Clothing_Scene_Unlock.csv  row = map 1-7, column = kind + 1: 1 when the
                       wardrobe offers the kind once that map is open.
  Task_Info.csv        task targets by kind (row kind + 1): 1 level task,
                       3 customer task, 5 + 2(m-1) the map task of map m.
  Task_Scene_Info.csv  rows 4(m-1)+1..3 the reward tiers of map m: 1 diamonds,
                       2 experience, 3 coins, 4 fragments.
  Scene_Earnings.csv   row = map: 1 coins per claim at 120 stars, 3-10 the
                       diamonds and coins of the four star bags.
  UnLock_Scene_Level.csv  row = map: 1 hero level, 2 diamonds, 3 coins needed.
Data/Resolution.csv    no label column: 0 width, 1 height, 2 scale, 3 use
                       (1 as is, 2 swapped, 0 skipped).
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
OUT = os.path.normpath(os.path.join(ROOT, "assets"))

MAP_DIRS = {
    1: ("Data/Level_1_House", "Data/Level_1_House/House_Level"),
    2: ("Data/Level_2_Forest", "Data/Level_2_Forest/Forest_Level"),
    3: ("Data/Level_3_Ocean", "Data/Level_3_Ocean/Ocean_Level"),
    4: ("Data/Level_4_Snowfield", "Data/Level_4_Snowfield/Snowfield_Level"),
    5: ("Data/Level_5_Vortex", "Data/Level_5_Vortex/Vortex_Level"),
    6: ("Data/Level_6_City", "Data/Level_6_City/Vortex_Level"),
    7: ("Data/Level_7_Forest", "Data/Level_7_Forest/Forest_Level"),
}
DECORATE_FILES = {
    1: ["Decorate_1_House.csv"],
    2: ["Decorate_2_Forest.csv"],
    3: ["Decorate_3_Ocean.csv"],
    4: ["Decorate_4_Snowfield.csv"],
    5: ["Decorate_5_Vortex.csv"],
    6: ["Decorate_6_City.csv", "Decorate_6_City_Night.csv"],
    7: ["Decorate_7_Forest.csv", "Decorate_7_Forest_Night.csv"],
}
LEVELS = 40
RECORD_NAMES = ["Level", "UpMoney", "UpDiamond", "InitLevel", "ClearLevel", "UpExperice",
                "GamePrice", "GameRubbish", "MakeTime", "BadTime", "Num", "Sell", "Skill"]
BOSS_LEVELS = (20, 40)
BOSS_WAVE_CUSTOMERS = 15     # the intro wave and four waves between the five phases
BOSS_ORDER_ROWS = 10         # two orders in each of the five phases


class Rng:
    """splitmix64: the same numbers on every machine and Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def weighted(self, items):
        """items: list of (value, weight > 0)."""
        total = sum(w for _, w in items)
        r = (self.next() % 1000003) / 1000003.0 * total
        for value, w in items:
            r -= w
            if r < 0:
                return value
        return items[-1][0]


def write(name, rows):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        for row in rows:
            f.write(",".join(str(c) for c in row) + "\n")


def round_to(value, step):
    return int(step * round(float(value) / step))


# ---------------------------------------------------------------- stations

def station(name, clear, price=0, make=0, bad=0, num=0, sell=0, skill=0, art=None,
            weight=1):
    """One goods; price/make/... are a scalar (same on every level) or 4 values."""
    def four(v):
        return list(v) if isinstance(v, (list, tuple)) else [v] * 4
    return {"name": name, "clear": clear, "price": four(price), "make": four(make),
            "bad": four(bad), "num": four(num), "sell": four(sell), "skill": four(skill),
            "art": four(art) if art is not None else [0, 1, 2, 3], "weight": weight}


def prices(p):
    """A price that grows by about a fifth per upgrade."""
    return [p, int(round(p * 1.2)), int(round(p * 1.45)), int(round(p * 1.75))]


# Upgrade coins by map: the later maps earn more per level.
COIN_SCALE = {1: 150, 2: 300, 3: 500, 4: 800, 5: 1200, 6: 1700, 7: 2000}

STATIONS = {
    1: [
        station("Plates", 1, num=[2, 3, 3, 4]),
        station("Grill", 1, make=[6, 5, 5, 4], bad=[6, 7, 8, 10], num=[2, 3, 3, 4], weight=2),
        station("Drinks", 1, make=[3, 3, 2, 2], num=[1, 2, 2, 3]),
        # Art level picks the fries layout; it holds 1, 2, 2, 3 portions.
        station("Fryer", 5, make=[6, 5, 4, 4], num=[1, 2, 2, 3], weight=2),
        station("MeatPile", 1, price=prices(12)),
        station("DragonPile", 7, price=prices(15)),
        station("Fries", 5, price=prices(10)),
        station("RedChili", 3, price=prices(4)),
        station("Green", 9, price=prices(4)),
        station("DustRed", 1, price=prices(10)),
        station("DustBlue", 12, price=prices(12)),
        station("DustGold", 24, price=prices(14)),
        # MakeTime sets the belt's speed: lower is faster (1280 / (v - 1) units a second).
        station("Belt", 1, make=[12, 11, 10, 9], weight=2),
    ],
    2: [
        station("BowlPlaces", 1, num=[3, 4, 5, 6]),
        station("Pots", 1, make=[8, 7, 6, 5], bad=[8, 10, 12, 14], num=[1, 2, 2, 3], weight=2),
        station("BreadPlates", 4, price=prices(2), num=[1, 1, 2, 2]),
        station("BowlWood", 1, price=prices(3)),
        station("BowlStone", 10, price=prices(4)),
        station("BowlGold", 21, price=prices(5)),
        station("PowderMoss", 1, price=prices(8)),
        station("PowderBerry", 8, price=prices(10)),
        station("PowderStar", 17, price=prices(12)),
        station("Mushroom", 1, price=prices(5)),
        station("Carrot", 3, price=prices(6)),
        station("Pepper", 13, price=prices(7)),
        station("Bread", 4, price=prices(8)),
        station("ReadyCake", 2, price=prices(15)),
        station("ReadyEgg", 6, price=prices(20)),
    ],
    3: [
        station("FishRod", 1, make=[5, 4, 4, 3], bad=[5, 6, 7, 8], weight=2),
        station("OctopusRod", 8, make=[6, 5, 5, 4], bad=[5, 6, 7, 8], weight=2),
        station("FishTrough", 1, num=[2, 3, 4, 6]),
        station("OctopusTrough", 8, num=[2, 3, 4, 6]),
        station("Board", 1, make=[4, 3, 3, 2], num=[1, 2, 2, 3], weight=2),
        station("Flame", 1, make=[8, 7, 6, 5], num=[2, 3, 4, 5]),
        station("Frost", 6, make=[8, 7, 6, 5], num=[2, 3, 4, 5]),
        station("Plates", 1, num=[2, 3, 3, 4]),
        station("DrinksMachine", 4, make=[6, 5, 4, 4], num=[1, 2, 2, 3]),
        station("Fish", 1, price=prices(15)),
        station("Octopus", 8, price=prices(18)),
        station("Coconut", 3, price=prices(5)),
        station("Sauce", 11, price=prices(6)),
        station("Drink", 4, price=prices(10)),
        station("Wheat", 2, price=prices(8)),
    ],
    4: [
        station("Plates", 1, price=prices(2), num=[2, 3, 3, 4]),
        station("Oven", 1, make=[8, 7, 6, 5], bad=[8, 10, 12, 14], num=[1, 1, 2, 2], weight=2),
        station("Fireball", 1, make=[6, 5, 4, 4], num=[2, 3, 4, 5]),
        # MakeTime is the number of cuts; below 4 the cut never finishes.
        station("PieCutting", 1, make=[8, 7, 6, 5]),
        station("Cheese", 1, num=[3, 4, 5, 6], sell=[5, 5, 4, 4]),
        station("Apple", 1, num=[3, 4, 5, 6], sell=[6, 6, 5, 5]),
        station("Blueberry", 6, num=[3, 4, 5, 6], sell=[7, 7, 6, 6]),
        station("Pumpkin", 15, num=[3, 4, 5, 6], sell=[8, 8, 7, 7]),
        station("Bottles", 4, num=[2, 3, 4, 5], sell=[4, 4, 3, 3]),
        station("AppleSlices", 1, price=prices(10), num=[3, 4, 5, 6]),
        station("BlueberrySlices", 6, price=prices(12), num=[3, 4, 5, 6]),
        station("PumpkinSlices", 15, price=prices(14), num=[3, 4, 5, 6]),
        station("FruitTree", 2, make=[10, 9, 8, 7], num=[1, 2, 3, 4]),
        station("Crust", 1, price=prices(3)),
        station("Strawberry", 3, price=prices(5)),
        station("Chocolate", 9, price=prices(6)),
        station("PowderFire", 4, price=prices(6)),
        station("PowderSun", 4, price=prices(7)),
        station("PowderSea", 12, price=prices(8)),
        station("TreeFruit", 2, price=prices(12)),
    ],
    5: [
        station("Pot", 1, make=[8, 7, 6, 5], weight=2),
        station("Grill", 1, make=[6, 5, 5, 4], bad=[8, 9, 10, 12], num=[2, 3, 3, 4], weight=2),
        station("VesselBeef", 1, num=[2, 3, 4, 5]),
        station("VesselFowl", 6, num=[2, 3, 4, 5]),
        station("BreadOven", 14, make=[6, 5, 5, 4], num=[2, 3, 4, 5], weight=2),
        # Skill raises the three skills by Skill %; MakeTime is the cooldown.
        station("SkillBooks", 8, make=[40, 35, 30, 25], skill=[0, 20, 40, 60], weight=3),
        station("Seaweed", 11, make=[8, 7, 6, 5], num=[1, 2, 3, 4]),
        station("Greens", 1, price=prices(6)),
        station("Tomato", 1, price=prices(7)),
        station("Wheat", 4, price=prices(8)),
        station("Beef", 1, price=prices(12)),
        station("Fowl", 6, price=prices(14)),
        station("BreadLoaf", 14, price=prices(10)),
        station("SeaweedLeaf", 11, price=prices(12)),
    ],
    6: [
        station("Plates", 1, num=[2, 3, 3, 4]),
        station("Roaster", 5, make=[6, 5, 5, 4], bad=[8, 9, 10, 12], num=[1, 2, 2, 3], weight=2),
        station("MagicTable", 1, make=[5, 4, 4, 3], weight=2),
        station("Dough", 1, make=[5, 4, 4, 3], num=[1, 2, 2, 3], weight=2),
        station("FireCharges", 1, num=[2, 3, 4, 5]),
        station("IceCharges", 2, num=[2, 3, 4, 5]),
        station("ThunderCharges", 18, num=[2, 3, 4, 5]),
        # At most 12 s so the tutorial's first chocolate comes at once.
        station("ChocolateSupply", 10, make=[12, 11, 10, 8], num=[1, 2, 3, 5]),
        station("Crystal", 2, price=prices(4)),
        station("Ember", 1, price=prices(5)),
        station("Spark", 1, price=prices(6)),
        station("RoastApple", 5, price=prices(14)),
        station("Cream", 3, price=prices(5)),
        station("Syrup", 7, price=prices(6)),
        station("Nuts", 13, price=prices(7)),
        station("DoughBall", 1, price=prices(10)),
        station("ChocolatePiece", 10, price=prices(12)),
    ],
    7: [
        station("Maker", 1, make=[6, 5, 4, 4]),
        station("VesselA", 1, num=[3, 4, 5, 5]),
        station("VesselB", 6, num=[3, 4, 5, 5]),
        station("VesselC", 12, num=[3, 4, 5, 5]),
        station("Spare4", 15),
        station("Combiner", 3, make=[5, 4, 4, 3]),
        station("PileA", 3, num=[3, 4, 5, 5]),
        station("PileB", 6, num=[3, 4, 5, 5]),
        station("PileC", 12, num=[3, 4, 5, 5]),
        station("Trees", 1, make=[9, 8, 7, 6], bad=[10, 12, 14, 16], num=[3, 4, 5, 5]),
        station("MaterialA", 1),
        station("MaterialB", 1),
        station("MaterialC", 8),
        station("LeftoverA", 1),
        station("LeftoverB", 5),
        station("LeftoverC", 10),
        station("Spare16", 18),
        station("Spare17", 22),
        station("Spare18", 26),
        station("Spare19", 30),
    ],
}


def clear_of(m):
    return [s["clear"] for s in STATIONS[m]]


def price0(m, g):
    return STATIONS[m][g]["price"][0]


def kitchen_rows(m):
    rows = [["Goods"] + RECORD_NAMES]
    scale = COIN_SCALE[m]
    for g, s in enumerate(STATIONS[m]):
        for j in range(4):
            w = s["weight"]
            up_money = round_to(scale * w * (1, 2.5, 5)[j], 10) if j < 3 else 0
            up_diamond = w * m if j == 2 else 0
            up_exp = round_to(scale * w * (1, 2, 3)[j] / 20.0, 1) if j < 3 else 0
            record = {
                "Level": s["art"][j],
                "UpMoney": up_money,
                "UpDiamond": up_diamond,
                "InitLevel": 0,
                "ClearLevel": s["clear"] if j == 0 else 0,
                "UpExperice": up_exp,
                "GamePrice": s["price"][j],
                "GameRubbish": s["price"][j] // 2,
                "MakeTime": s["make"][j],
                "BadTime": s["bad"][j],
                "Num": s["num"][j],
                "Sell": s["sell"][j],
                "Skill": s["skill"][j],
            }
            rows.append(["%s_%d" % (s["name"], j)] + [record[n] for n in RECORD_NAMES])
    return rows


# ---------------------------------------------------------------- recipes

VEG_SETS = [(9,), (10,), (11,), (9, 10), (9, 11), (10, 11), (9, 10, 11)]

FOREST_BREAD = [()] + VEG_SETS                  # rows 3-10, every plate has bread


def forest_soups():
    """Rows 11-73: bowl kind x powder x vegetable set."""
    soups = []
    for kind in range(3):
        for powder in (6, 7, 8):
            for vegs in VEG_SETS:
                soups.append((kind, powder, vegs))
    return soups


# Sauce goes on cut food, plain or hot: cut fish, cut octopus and their
# flamed forms.
OCEAN_SAUCED = (2, 4, 8, 12)
OCEAN_PLATES = ([(m, 0, 0) for m in range(1, 13)] +          # rows 5-16
                [(m, 11, 0) for m in range(1, 13)] +         # rows 17-28
                [(m, 0, 12) for m in OCEAN_SAUCED] +         # rows 29-32
                [(m, 11, 12) for m in OCEAN_SAUCED])         # rows 33-36


def slice_combos():
    combos = []
    for total in (1, 2, 3):
        for a in range(total, -1, -1):
            for b in range(total - a, -1, -1):
                combos.append((a, b, total - a - b))
    return combos


def snow_bowls():
    """Rows 8-71: every slice mix with no topping, strawberry or chocolate, and
    both toppings on the one-kind mixes of up to two slices and on the mixed three."""
    bowls = []
    for combo in slice_combos():
        for topping in ((0, 0), (14, 0), (0, 15)):
            bowls.append(combo + topping)
    for combo in slice_combos():
        if (sum(combo) == 1 or (sum(combo) == 2 and max(combo) == 2) or combo == (1, 1, 1)):
            bowls.append(combo + (14, 15))
    return bowls


POTIONS = [(0,), (1,), (2,), (0, 1), (0, 2), (1, 2)]           # dishes 2-7

VORTEX_BOARDS = [(1, 0, 0), (0, 1, 0), (0, 0, 1), (2, 0, 0), (1, 1, 0), (1, 0, 1), (0, 2, 0),
                 (0, 1, 1), (0, 0, 2), (1, 1, 1), (2, 1, 0), (1, 2, 0), (2, 0, 1), (0, 2, 1)]

# Pot recipe n (dish 15 + n): ingredient kind -> count, and the level that
# introduces it in the recipe book; its ingredients are open by then.
VORTEX_POTS = [
    ({7: 1, 8: 1, 10: 1}, 1),
    ({7: 2, 10: 1}, 2),
    ({8: 1, 9: 1, 10: 1}, 4),
    ({9: 2, 10: 1}, 5),
    ({7: 1, 8: 1, 11: 1}, 6),
    ({8: 1, 9: 1, 11: 1}, 7),
    ({9: 1, 10: 1, 11: 1}, 9),
    ({7: 1, 9: 1, 13: 1}, 11),
    ({10: 1, 12: 1}, 14),
    ({8: 1, 11: 1, 13: 1}, 16),
    ({9: 1, 10: 1, 12: 1, 13: 1}, 22),
    ({7: 1, 8: 1, 11: 1, 12: 1, 13: 1}, 28),
]

CITY_CONDIMENTS = [(), (12,), (13,), (14,), (12, 13), (12, 14), (13, 14)]
CITY_MAINS = [15, 11, 16]             # dough ball, roasted apple, chocolate


def city_dish(main_index, magic, combo):
    return 2 + 3 * (main_index * len(CITY_CONDIMENTS) + combo) + magic


def recipe_files():
    files = {}
    f2 = [["Dish", "Bowl", "Powder", "Veg9", "Veg10", "Veg11", "Bread"],
          [1, 0, 0, 0, 0, 0, 0], [2, 0, 0, 0, 0, 0, 0]]
    for i, vegs in enumerate(FOREST_BREAD):
        f2.append([3 + i, 0, 0] + [g if g in vegs else 0 for g in (9, 10, 11)] + [12])
    for i, (kind, powder, vegs) in enumerate(forest_soups()):
        f2.append([11 + i, kind + 1, powder] + [g if g in vegs else 0 for g in (9, 10, 11)] + [0])
    files[2] = ("F_2_NeedFood.csv", f2)

    f3 = [["Dish", "Main", "Coconut", "Sauce", "Drink"], [1, 0, 0, 0, 0],
          [2, 0, 0, 0, 1], [3, 0, 0, 0, 2], [4, 0, 0, 0, 3]]
    for i, (main, coconut, sauce) in enumerate(OCEAN_PLATES):
        f3.append([5 + i, main, coconut, sauce, 0])
    files[3] = ("F_3_NeedFood.csv", f3)

    f4 = [["Dish", "Slice9", "Slice10", "Slice11", "Strawberry", "Chocolate", "Potion"],
          [1, 0, 0, 0, 0, 0, 0]]
    for i in range(len(POTIONS)):
        f4.append([2 + i, 0, 0, 0, 0, 0, i + 1])
    for i, bowl in enumerate(snow_bowls()):
        f4.append([8 + i] + list(bowl) + [0])
    files[4] = ("F_4_NeedFood.csv", f4)

    f5 = [["Dish", "Greens7", "Tomato8", "Wheat9", "Beef10", "Fowl11", "Bread12", "Seaweed13"]]
    for i, counts in enumerate(VORTEX_BOARDS):
        f5.append([1 + i] + list(counts) + [0, 0, 0, 0])
    for i, (need, _) in enumerate(VORTEX_POTS):
        f5.append([15 + i] + [need.get(k, 0) for k in range(7, 14)])
    files[5] = ("F_5_NeedFood.csv", f5)

    f6 = [["Dish", "Base", "Cond12", "Cond13", "Cond14"], [1, 0, 0, 0, 0]]
    rows = {}
    for main_index in range(3):
        for combo, conds in enumerate(CITY_CONDIMENTS):
            for magic in range(3):
                rows[city_dish(main_index, magic, combo)] = (
                    [main_index * 3 + magic + 1] + [1 if c in conds else 0 for c in (12, 13, 14)])
    for dish in sorted(rows):
        f6.append([dish] + rows[dish])
    files[6] = ("F_6_NeedFood.csv", f6)
    return files


# ---------------------------------------------------------------- dishes
#
# Every dish of a map: the goods it needs open, its price with every goods at
# level 0 (the rules of the game's price readers), what its ingredients cost
# the player in the level, its menu group and, on map 5, the level that
# introduces a pot recipe.

def dish(needs, price, group, cost=0.0, intro=1):
    return {"needs": sorted(set(needs)), "price": price, "group": group, "cost": cost,
            "intro": intro}


HOUSE_PARTS = {1: [4], 2: [5], 3: [6], 4: [4, 7], 5: [4, 8], 6: [5, 7], 7: [5, 8], 8: [6, 7],
               9: [6, 8], 10: [4, 7, 8], 11: [5, 7, 8], 12: [6, 7, 8], 13: [9], 14: [10],
               15: [11]}
HOUSE_PART_GOODS = {4: [0, 1, 4, 12], 5: [0, 1, 5, 12], 6: [0, 3, 6, 12], 7: [7], 8: [8],
                    9: [2, 9], 10: [2, 9, 10], 11: [2, 9, 10, 11]}


def dishes_of(m):
    p = lambda g: price0(m, g)  # noqa: E731
    out = {}
    if m == 1:
        for d, parts in HOUSE_PARTS.items():
            needs = [g for part in parts for g in HOUSE_PART_GOODS[part]]
            out[d] = dish(needs, sum(p(x) for x in parts), "drink" if d >= 13 else "burger")
    elif m == 2:
        out[1] = dish([13], p(13), "ready")
        out[2] = dish([14], p(14), "ready")
        for i, vegs in enumerate(FOREST_BREAD):
            needs = [2, 12] + list(vegs)
            out[3 + i] = dish(needs, p(2) + p(12) + sum(p(v) for v in vegs), "bread")
        for i, (kind, powder, vegs) in enumerate(forest_soups()):
            needs = [0, 1, 3 + kind, powder] + list(vegs)
            out[11 + i] = dish(needs, p(3 + kind) + p(powder) + sum(p(v) for v in vegs), "soup")
    elif m == 3:
        out[1] = dish([14], p(14), "wheat")
        out[2] = dish([8, 13], p(13), "drink")
        out[3] = dish([8, 13, 5], p(13), "drink")
        out[4] = dish([8, 13, 6], p(13), "drink")
        for i, (main, coconut, sauce) in enumerate(OCEAN_PLATES):
            octopus = main in (3, 4, 9, 10, 11, 12)
            needs = [0, 1, 3, 7, 10] if octopus else [0, 2, 7, 9]
            if main in (2, 4, 7, 8, 11, 12):
                needs.append(4)                         # cut on the board
            if main in (5, 7, 9, 11):
                needs.append(6)
            if main in (6, 8, 10, 12):
                needs.append(5)
            price = p(10) if octopus else p(9)
            if coconut:
                needs.append(11)
                price += p(11)
            if sauce:
                needs.append(12)
                price += p(12)
            out[5 + i] = dish(needs, price, "plate")
    elif m == 4:
        out[1] = dish([12, 19], p(19), "fruit")
        for i, powders in enumerate(POTIONS):
            needs = [8] + [16 + x for x in powders]
            out[2 + i] = dish(needs, 3 + sum(p(16 + x) for x in powders), "potion",
                              cost=STATIONS[4][8]["sell"][0])
        for i, bowl in enumerate(snow_bowls()):
            needs = [0, 1, 2, 3, 4, 13]
            price, cost = 0, 0.0
            for k in range(3):
                if bowl[k] > 0:
                    needs += [5 + k, 9 + k]
                    price += bowl[k] * p(9 + k)
                    pie = STATIONS[4][4]["sell"][0] + STATIONS[4][5 + k]["sell"][0]
                    cost += bowl[k] * pie / float(STATIONS[4][9 + k]["num"][0])
            for topping in bowl[3:]:
                if topping:
                    needs.append(topping)
                    price += p(topping)
            out[8 + i] = dish(needs, price, "bowl", cost=cost)
    elif m == 5:
        for i, counts in enumerate(VORTEX_BOARDS):
            vegs = [7 + k for k in range(3) if counts[k]]
            out[1 + i] = dish(vegs, sum(counts[k] * p(7 + k) for k in range(3)), "board")
        source = {7: [7], 8: [8], 9: [9], 10: [1, 2, 10], 11: [1, 3, 11], 12: [4, 12],
                  13: [6, 13]}
        for i, (need, intro) in enumerate(VORTEX_POTS):
            needs = [0] + [g for kind in need for g in source[kind]]
            out[15 + i] = dish(needs, sum(c * p(kind) for kind, c in need.items()), "pot",
                               intro=intro)
    elif m == 6:
        out[1] = dish([7, 16], p(16), "chocolate")
        main_goods = {15: [3, 15], 11: [1, 11], 16: [7, 16]}
        magic_goods = [[2, 4, 9, 10], [2, 5, 8, 9], [2, 6, 8, 10]]
        magic_pair = [(9, 10), (8, 9), (8, 10)]
        for main_index, main in enumerate(CITY_MAINS):
            for combo, conds in enumerate(CITY_CONDIMENTS):
                for magic in range(3):
                    needs = [0] + main_goods[main] + magic_goods[magic] + list(conds)
                    price = (p(main) + sum(p(x) for x in magic_pair[magic]) +
                             sum(p(c) for c in conds))
                    out[city_dish(main_index, magic, combo)] = dish(needs, price, "plate")
    return out


def makeable(m, d, level):
    info = DISHES[m][d]
    clear = clear_of(m)
    return info["intro"] <= level and all(clear[g] <= level for g in info["needs"])


def newest(m, d):
    info = DISHES[m][d]
    return max([info["intro"]] + [clear_of(m)[g] for g in info["needs"]])


DISHES = {m: dishes_of(m) for m in range(1, 8)}

GROUP_WEIGHTS = {
    1: {"burger": 3.0, "drink": 1.0},
    2: {"ready": 1.0, "bread": 1.5, "soup": 2.5},
    3: {"wheat": 0.8, "drink": 1.5, "plate": 3.0},
    4: {"fruit": 0.8, "potion": 1.5, "bowl": 3.0},
    5: {"board": 1.5, "pot": 2.5},
    6: {"chocolate": 0.6, "plate": 3.0},
    7: {},
}


# ---------------------------------------------------------------- levels

# (kind, first level) per map: the kinds that the daily customer tasks of the
# map ask for, brought in one after another.
KINDS = {
    1: [(0, 1), (1, 3), (2, 6), (3, 10), (4, 15), (5, 20)],
    2: [(0, 1), (1, 1), (2, 3), (3, 6), (4, 10), (5, 14), (6, 18)],
    3: [(0, 1), (1, 1), (2, 1), (3, 4), (4, 8), (5, 12), (6, 16), (7, 20)],
    4: [(0, 1), (1, 1), (2, 1), (3, 1), (4, 5), (5, 8), (6, 12), (7, 16)],
    5: [(3, 1), (2, 1), (4, 3), (5, 6), (6, 9), (7, 12), (8, 15), (9, 18)],
    6: [(3, 1), (2, 1), (5, 1), (6, 4), (7, 8), (10, 12), (11, 16)],
    7: [(0, 1), (1, 1), (2, 4), (3, 7), (4, 10), (5, 13), (6, 16), (7, 19), (8, 22),
        (9, 25), (10, 28), (11, 31)],
}

# Customers of a level: from first to last level, before a little jitter.
CUSTOMERS = {1: (6, 22), 2: (7, 22), 3: (7, 22), 4: (6, 20), 5: (7, 22), 6: (7, 22), 7: (6, 18)}
# Seconds the kitchen needs per dish at the first level (they shrink to 65 %).
DISH_SECONDS = {1: 6, 2: 7, 3: 8, 4: 9, 5: 9, 6: 8, 7: 5}

# What the customers of tutorial levels order: (map, level) -> {customer: dishes}.
# Their kind is the map's plainest kind.
TUTORIAL_ORDERS = {
    (1, 1): {1: [1], 2: [13]},          # burger on the belt, then a seasoned drink
    (1, 2): {1: [1], 2: [1]},           # burgers sent to a seat with a ball
    (1, 3): {1: [4]},                   # burger with red chili
    (1, 5): {1: [3]},                   # fries
    (1, 24): {1: [15]},                 # the third dust
    (2, 1): {1: [11]},                  # moss soup with mushroom in a wooden bowl
    (3, 1): {1: [12]},                  # cut fish with a flame
    (3, 4): {1: [3]},                   # a hot drink
    (3, 8): {1: [8]},                   # cut octopus: the second rod
    (4, 1): {1: [8 + snow_bowls().index((2, 0, 0, 0, 0))]},    # two apple slices
    (4, 4): {1: [5]},                   # potion of powders 0 and 1
    (5, 1): {1: [15]},                  # the first pot recipe
    (5, 14): {1: [23]},                 # the bread recipe
    (6, 1): {1: [city_dish(0, 0, 0)]},  # dough with fire
    (6, 2): {1: [city_dish(0, 1, 0)]},  # dough with ice
    (6, 3): {1: [city_dish(0, 0, 1)]},  # the first condiment
    (6, 5): {1: [city_dish(1, 0, 0)]},  # roasted apple with fire
    (6, 10): {1: [1]},                  # the chocolate alone
    (6, 18): {1: [city_dish(0, 2, 0)]}, # dough with thunder
}
TUTORIAL_KIND = {1: 0, 2: 0, 3: 0, 4: 0, 5: 3, 6: 3, 7: 0}


def dish_count(rng, level):
    if level <= 3:
        return 1
    if level <= 8:
        return rng.weighted([(1, 0.7), (2, 0.3)])
    if level <= 20:
        return rng.weighted([(1, 0.45), (2, 0.4), (3, 0.15)])
    return rng.weighted([(1, 0.3), (2, 0.45), (3, 0.25)])


def pick_dish(rng, m, level):
    menu = [d for d in sorted(DISHES[m]) if makeable(m, d, level)]
    groups = sorted({DISHES[m][d]["group"] for d in menu})
    group = rng.weighted([(g, GROUP_WEIGHTS[m][g]) for g in groups])
    # Dishes that the last few levels brought in come up more often.
    choices = [(d, 3.0 if newest(m, d) >= level - 4 else 1.0)
               for d in menu if DISHES[m][d]["group"] == group]
    return rng.weighted(choices)


def pick_kind(rng, m, level):
    pool = [k for k, first in KINDS[m] if first <= level]
    base = pool[:2]
    return rng.weighted([(k, 3.0 if k in base else 1.0) for k in pool])


def order_value(m, dishes, kind):
    """Money of a served order at level-0 prices, less what its ingredients cost."""
    if m == 7:
        return 10.0
    total = sum(DISHES[m][d]["price"] for d in dishes)
    cost = sum(DISHES[m][d]["cost"] for d in dishes)
    if kind == 2:
        total *= 1.5
    if kind == 4:
        total *= 2
        cost *= 2
    return total - cost


def make_level(m, level):
    rng = Rng(m * 1000003 + level * 7919 + 20240601)
    boss = m == 5 and level in BOSS_LEVELS
    n0, n1 = CUSTOMERS[m]
    count = n0 + int(round((n1 - n0) * (level - 1) / 39.0))
    if level > 1:
        count += rng.below(2)
    if boss:
        count = BOSS_WAVE_CUSTOMERS
    tutorial = TUTORIAL_ORDERS.get((m, level), {})
    customers = []
    for n in range(1, count + 1):
        if n in tutorial:
            customers.append((list(tutorial[n]), TUTORIAL_KIND[m]))
            continue
        kind = pick_kind(rng, m, level)
        dishes = [] if m == 7 else [pick_dish(rng, m, level)
                                    for _ in range(dish_count(rng, level))]
        customers.append((dishes, kind))

    # Arrivals: a gap after each customer that fits the dishes it ordered, and
    # the kitchen gets quicker with the level.
    speed = 1.0 - 0.35 * (level - 1) / 39.0
    times, gaps, t = [], [], 1
    for n, (dishes, _) in enumerate(customers):
        if n > 0:
            prev = max(1, len(customers[n - 1][0]))
            gap = max(3, int(round(DISH_SECONDS[m] * prev * speed)) + rng.below(4))
            t += gap
            gaps.append(gap)
        else:
            gaps.append(0)
        times.append(t)

    rows = []
    for n, (dishes, kind) in enumerate(customers):
        cells = (dishes + [0, 0, 0])[:3]
        rows.append([n + 1, 1] + cells + [len(dishes), times[n], gaps[n], kind])

    # The boss scares the first wave away before anyone is served.
    paying = customers[3:] if boss else customers
    value = sum(order_value(m, d, k) for d, k in paying)
    if boss:
        # The boss waits 35 s (24.5 in a rage) for a whole order and its rage
        # swaps the open dishes when its bar turns red: an order holds one pot
        # dish at most, the rest and every swap are quick vegetable boards.
        menu = [d for d in sorted(DISHES[m]) if makeable(m, d, level)]
        boards = [d for d in menu if DISHES[m][d]["group"] == "board"]
        pots = [d for d in menu if DISHES[m][d]["group"] == "pot"]
        boss_orders = []
        for r in range(BOSS_ORDER_ROWS):
            size = 2 if r < 4 else 3
            order = [pots[rng.below(len(pots))]] + [boards[rng.below(len(boards))] for _ in range(size - 1)]
            rage = []
            for d in order:
                other = [x for x in boards if x != d]
                rage.append(other[rng.below(len(other))])
            boss_orders.append((order, rage))
            value += sum(DISHES[m][d]["price"] for d in order)
        for r, row in enumerate(rows):
            row += [0, 0]
            if r < BOSS_ORDER_ROWS:
                order, rage = boss_orders[r]
                row += (order + [0, 0, 0])[:3] + [0] + (rage + [0, 0, 0])[:3]
            else:
                row += [0, 0, 0, 0, 0, 0, 0]

    last_dishes = max(1, len(customers[-1][0]))
    seconds = int(math.ceil((times[-1] + 35 + 5 * last_dishes) / 5.0)) * 5
    if boss:
        seconds = max(seconds, 420)        # five phases and the waves between them
    return rows, seconds, value


def level_header(boss):
    header = ["Id", "Show", "Food1", "Food2", "Food3", "Dishes", "Time", "Gap", "Kind"]
    if boss:
        header += ["Spare9", "Spare10", "BossFood1", "BossFood2", "BossFood3", "Spare14",
                   "RageFood1", "RageFood2", "RageFood3"]
    return header


def money_marks(value):
    target = max(10, round_to(0.5 * value, 10))
    two = max(target + 10, round_to(0.75 * value, 10))
    three = max(two + 10, round_to(1.0 * value, 10))
    return target, two, three


# ---------------------------------------------------------------- decorations

DECORATE_COUNT = {1: 7, 2: 5, 3: 5, 4: 5, 5: 7, 6: 5, 7: 1}
DECORATE_SCALE = {1: 300, 2: 600, 3: 1000, 4: 1500, 5: 2200, 6: 3000, 7: 3500}
BONUS_STEP = (2, 3, 5, 5)        # level time, customer wait, tip money, tip window


def decoration_rows(m, night):
    rows = [["Decorate", "Level", "UpMoney", "UpDiamond", "UpExperice", "TimeBonus",
             "WaitBonus", "TipMoneyBonus", "TipWindowBonus"]]
    count = DECORATE_COUNT[m]
    scale = DECORATE_SCALE[m] * (1.3 if night else 1.0)
    for d in range(count):
        weight = 1 + (d % 3)
        if m == 1 and d == 6:
            weight = 1                 # the decoration tutorial buys it after level 4
        if count == 1:
            kinds = {0: 1.0, 1: 1.0, 2: 1.0, 3: 1.0}
        else:
            kinds = {(d + (1 if night else 0)) % 4: 1.0, (d + 2) % 4: 0.5}
        for j in range(4):
            coins = round_to(scale * weight * (1, 2, 4)[j], 10) if j < 3 else 0
            diamonds = (m + weight - 1) if j == 2 else 0
            exp = round_to(coins / 20.0, 1)
            bonus = [0, 0, 0, 0]
            if j > 0:
                for b, share in kinds.items():
                    bonus[b] = max(1, int(round(BONUS_STEP[b] * share)))
            rows.append(["Decorate_%d_%d" % (d, j), j, coins, diamonds, exp] + bonus)
    return rows


# ---------------------------------------------------------------- scene data

def hero_rows():
    rows = [["HeroLevel", "NextExp", "Coins", "Diamonds"]]
    for level in range(1, 101):
        rows.append([level, 100 + 10 * (level - 1), 100 + 20 * level, 2 + level // 10])
    return rows


def shop_rows():
    return [["Offer", "Amount", "Price"],
            ["Coins_0", 1000, 10], ["Coins_1", 5500, 50], ["Coins_2", 12000, 100],
            ["-", 0, 0], ["-", 0, 0],
            ["Diamonds_0", 12, 1], ["Diamonds_1", 80, 6], ["Diamonds_2", 260, 18]]


def paybag_rows():
    return [["Pack", "Coins", "Diamonds", "Fragments", "FormerPrice", "Price"],
            ["Pack_0", 5000, 20, 10, 3, 1], ["Pack_1", 15000, 60, 30, 9, 3],
            ["Pack_2", 40000, 150, 80, 18, 6]]


def paybag_kind_rows():
    prices_ = [(3, 1), (6, 2), (15, 6)]
    rows = [["Amount", "FormerPrice", "Price"]]
    for amounts in ((21000, 42000, 126000), (72, 144, 432), (16, 32, 96)):
        for amount, (former, price) in zip(amounts, prices_):
            rows.append([amount, former, price])
        rows.append([0, 0, 0])
    return rows[:-1]


COSTUME_MONEY = [0, 0, 1, 2, 4, 6, 9]      # by costume 1-6
COSTUME_MOOD = [0, 0, 1, 2, 3, 4, 6]
COSTUME_PRICE = [0, 0, 0, 0, 30, 60, 100]
DRESSABLE_KINDS = 12                       # kinds 0-11 have wardrobe art


def clothing_bonus_rows(table):
    rows = [["Kind"] + ["Costume_%d" % c for c in range(1, 16)]]
    for kind in range(20):
        cells = []
        for c in range(1, 16):
            cells.append(table[c] + (kind % 3 if table[c] else 0)
                         if kind < DRESSABLE_KINDS and c <= 6 else 0)
        rows.append(["Kind_%d" % kind] + cells)
    return rows


def clothing_price_rows():
    rows = [["Costume"] + ["Kind_%d" % k for k in range(20)]]
    for c in range(1, 16):
        cells = [COSTUME_PRICE[c] if (c <= 6 and k < DRESSABLE_KINDS) else 0 for k in range(20)]
        rows.append(["Costume_%d" % c] + cells)
    return rows


def clothing_unlock_rows():
    rows = [["Map"] + ["Kind_%d" % k for k in range(20)]]
    offered = set()
    for m in range(1, 8):
        cells = []
        for k in range(20):
            new = k < DRESSABLE_KINDS and k not in offered and any(k == x for x, _ in KINDS[m])
            cells.append(1 if new else 0)
            if new:
                offered.add(k)
        rows.append(["Map_%d" % m] + cells)
    return rows


MAP_TASK_KINDS = [5, 4, 5, 6, 6, 3]


def task_info_rows():
    rows = [["Kind", "LevelTask", "-", "CustomerTask", "-"] +
            [x for m in range(1, 7) for x in ("MapTask_%d" % m, "-")]]
    for r in range(1, 21):
        cells = [1, 0]                                   # win the level once
        if r == 1:
            cells += [600, 0]                            # money collected
        elif r <= 13:
            cells += [8 if r - 2 < 2 else 4, 0]          # customers of kind r - 2 served
        else:
            cells += [0, 0]
        for m in range(1, 7):
            cells += [10 + 5 * ((r - 1) % 3) if r <= MAP_TASK_KINDS[m - 1] else 0, 0]
        rows.append([r] + cells)
    return rows


def task_scene_rows():
    rows = [["Reward", "Diamonds", "Experience", "Coins", "Fragments"]]
    for m in range(1, 7):
        rows.append(["Map_%d_Tier_1" % m, 0, 0, 300 * m, 0])
        rows.append(["Map_%d_Tier_2" % m, 0, 30 * m, 500 * m, 0])
        rows.append(["Map_%d_Tier_3" % m, 3 + m // 2, 60 * m, 900 * m, 5 + m])
        rows.append(["-", 0, 0, 0, 0])
    return rows[:-1]


def earnings_rows():
    rows = [["Map", "CoinRate", "-", "Bag1Diamonds", "Bag1Coins", "Bag2Diamonds", "Bag2Coins",
             "Bag3Diamonds", "Bag3Coins", "Bag4Diamonds", "Bag4Coins"]]
    for m in range(1, 8):
        rows.append(["Map_%d" % m, 2000 * m, 0, 5, 1000 * m, 10, 2000 * m, 15, 3000 * m,
                     20, 5000 * m])
    return rows


def unlock_rows():
    rows = [["Map", "HeroLevel", "Diamonds", "Coins"], ["Map_1", 0, 0, 0]]
    for m, (hero, diamonds, coins) in enumerate(
            [(5, 0, 2000), (12, 10, 6000), (20, 20, 12000), (28, 30, 20000),
             (36, 40, 30000), (44, 50, 45000)], start=2):
        rows.append(["Map_%d" % m, hero, diamonds, coins])
    return rows


# The hot-upgrade hint: every station to level 1 first, then 2, then 3.
HOT_ORDER = [0, 1, 12, 2, 4, 9, 7, 3, 6, 5, 8, 10, 11]


def hot_upgrade_rows():
    rows = [["Row", "Limit1", "Goods1", "Limit2", "Goods2", "Limit3", "Goods3"]]
    for r, g in enumerate(HOT_ORDER, start=1):
        rows.append([r, 0, g, 1, g, 2, g])
    return rows


def clear_food_rows():
    rows = [["Recipe", "Level"]]
    for n, (_, intro) in enumerate(VORTEX_POTS):
        rows.append([n, intro])
    return rows


def resolution_rows():
    return [["Width", "Height", "Scale", "Use"], [1560, 720, 0.8, 0], [1180, 720, 1, 1],
            [1280, 720, 1, 0]]


# ---------------------------------------------------------------- main

def main():
    for m in range(1, 8):
        data_dir, level_dir = MAP_DIRS[m]
        write("%s/Kitchen_%d.csv" % (data_dir, m), kitchen_rows(m))
        for i, name in enumerate(DECORATE_FILES[m]):
            write("%s/%s" % (data_dir, name), decoration_rows(m, night=(i == 1)))
        scene = [["Level", "Seconds", "Target", "TwoStar", "ThreeStar"]]
        for level in range(1, LEVELS + 1):
            rows, seconds, value = make_level(m, level)
            boss = m == 5 and level in BOSS_LEVELS
            write("%s/F_Level_%d.csv" % (level_dir, level), [level_header(boss)] + rows)
            scene.append([level, seconds] + list(money_marks(value)))
        write("Data/SceneData/Scene_%d_Data.csv" % m, scene)
    for m, (name, rows) in recipe_files().items():
        write("%s/%s" % (MAP_DIRS[m][1], name), rows)
    write(MAP_DIRS[5][1] + "/ClearFoodLevel.csv", clear_food_rows())
    write(MAP_DIRS[1][0] + "/Kitchen_1_UpGoods.csv", hot_upgrade_rows())
    write("Data/SceneData/Hero_Level.csv", hero_rows())
    write("Data/SceneData/Shop_Info.csv", shop_rows())
    write("Data/SceneData/Shop_Info_PayBag.csv", paybag_rows())
    write("Data/SceneData/Shop_Info_PayBag_Kind.csv", paybag_kind_rows())
    write("Data/SceneData/Clothing_Info_0_Money.csv", clothing_bonus_rows(COSTUME_MONEY))
    write("Data/SceneData/Clothing_Info_1_Mood.csv", clothing_bonus_rows(COSTUME_MOOD))
    write("Data/SceneData/Clothing_ID_Price.csv", clothing_price_rows())
    write("Data/SceneData/Clothing_Scene_Unlock.csv", clothing_unlock_rows())
    write("Data/SceneData/Task_Info.csv", task_info_rows())
    write("Data/SceneData/Task_Scene_Info.csv", task_scene_rows())
    write("Data/SceneData/Scene_Earnings.csv", earnings_rows())
    write("Data/SceneData/UnLock_Scene_Level.csv", unlock_rows())
    write("Data/Resolution.csv", resolution_rows())
    return 0


if __name__ == "__main__":
    sys.exit(main())
