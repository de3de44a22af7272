#!/usr/bin/env python3
"""Writes content/levels.json: the 60 levels of the campaign (6 cities x 10 levels).

The campaign is designed by the curves below rather than by hand-typing 60 records, so
its difficulty rises evenly and a change of one curve reaches every level. Run it from
the repository root after changing a curve:  python3 tools/datagen/make_levels.py

Difficulty index p runs 0 (city 1 level 1) to 59 (city 6 level 10); t = p / 59.
"""
import json
import math
import os

CITIES = 6
LEVELS = 10

# Levels that order the rose sets (their pools in the level's flower-set choice) show
# the rose concept on the city map.
ROSE_LEVELS = {(1, 5), (1, 10), (2, 5), (2, 8), (3, 1), (3, 7), (4, 1), (4, 7), (5, 1), (5, 7),
               (6, 4), (6, 7), (6, 10)}

# The level that introduces each customer kind (kinds 1..3 are there from the start).
NEW_KIND_AT = {(1, 3): 4, (1, 6): 5, (1, 9): 6, (2, 2): 7, (2, 6): 8, (3, 2): 9, (3, 6): 10,
               (4, 2): 11, (4, 6): 12, (5, 2): 13, (5, 6): 14, (6, 2): 15, (6, 5): 16, (6, 8): 17}

# Patience profile weights (profiles 1..12) at the start and at the end of the campaign.
# Profiles 1, 2, 5, 6, 7 are the patient ones; 4, 8, 11, 12 lose hearts fastest but the
# 9..12 group also pays on the widest star scale.
PATIENCE_START = [20, 20, 10, 0, 15, 15, 15, 0, 5, 0, 0, 0]
PATIENCE_END = [2, 2, 6, 12, 5, 5, 5, 14, 10, 12, 14, 13]

# Digit pools by difficulty: (upper bound of p, flower clicks, accessory items).
POOLS = [(4, "2", "1"), (11, "223", "1"), (19, "23", "1112"), (29, "233", "112"),
         (39, "2334", "12"), (49, "334", "122"), (59, "344", "122")]


def round50(v):
    return int(50 * math.floor(v / 50 + 0.5))


def level(city, lvl, kinds_known):
    p = (city - 1) * LEVELS + (lvl - 1)
    t = p / (CITIES * LEVELS - 1)
    finale = lvl == LEVELS
    day = 120 + 15 * (city - 1) + 3 * (lvl - 1) + (6 if finale else 0)
    interval = int(round((12000 - 110 * p - (400 if finale else 0)) / 50.0)) * 50
    # Money: customers a day times what a customer pays on average, times the share a
    # good player serves (upgrades and assistants raise it through the campaign).
    customers = day * 1000.0 / interval
    pay = 125 + 50 * t
    share = 0.5 + 0.08 * t
    normal = round50(customers * pay * share)
    expert = round50(normal * (1.3 + 0.1 * t))
    rival = round(0.78 + 0.02 * (city - 1) + 0.015 * (lvl - 1) - (0.04 if (city, lvl) in ROSE_LEVELS else 0), 3)

    patience = [int(round(a * (1 - t) + b * t)) for a, b in zip(PATIENCE_START, PATIENCE_END)]

    new_kind = NEW_KIND_AT.get((city, lvl), 0)
    if new_kind:
        kinds_known.append(new_kind)
    # The six newest kinds and three of the older ones, so a level loads at most nine
    # customer picture sets; a newly introduced kind comes more often for two levels.
    newest = kinds_known[-6:]
    older = kinds_known[:-6]
    picked = list(newest)
    step = 0
    while len(picked) < len(newest) + min(3, len(older)):
        k = older[(p * 7 + step * 3) % len(older)] if step < len(older) else older[step % len(older)]
        if k not in picked:
            picked.append(k)
        step += 1
    weights = [0] * 17
    for k in picked:
        weights[k - 1] = 10
    introduced_before = NEW_KIND_AT.get((city, lvl - 1), 0)
    if new_kind:
        weights[new_kind - 1] = 22
    elif introduced_before:
        weights[introduced_before - 1] = 16

    flower_pool, accss_pool = next((f, a) for limit, f, a in POOLS if p <= limit)
    return {
        "city": city, "level": lvl,
        "NormalGoal": normal, "ExpertGoal": expert, "RivalFactor": rival,
        "DayLength": day, "FlowerConcept": 1 if (city, lvl) in ROSE_LEVELS else 0,
        "ArrivalInterval": interval,
        "PatienceWeights": patience, "ModelKindWeights": weights, "NewModelKind": new_kind,
        "FlowerClickPool": flower_pool, "AccessoryCountPool": accss_pool,
        "RivalryScale": 0,
    }


def main():
    kinds = [1, 2, 3]
    levels = []
    for city in range(1, CITIES + 1):
        city_levels = [level(city, lvl, kinds) for lvl in range(1, LEVELS + 1)]
        # A city's rivalry bars are full a little past what a player earns with every
        # expert goal of the city; only level 1's value is read, the rest repeat it.
        scale = int(math.ceil(sum(l["ExpertGoal"] for l in city_levels) * 1.25 / 1000.0)) * 1000
        for l in city_levels:
            l["RivalryScale"] = scale
        levels += city_levels

    lines = ["{",
             '  "_comment": [',
             '    "The level table, compiled into Data/Levels.dat: 60 levels, city by city, level 1 to 10.",',
             '    "Written by tools/datagen/make_levels.py from its difficulty curves; change a curve there and rerun.",',
             '    "NormalGoal/ExpertGoal: money for the level and for the gold medal. RivalFactor: the rival boutique\'s",',
             '    "earnings as a share of the player\'s. DayLength: seconds. FlowerConcept: 1 = rose level (rose sets).",',
             '    "ArrivalInterval: ms between customers. PatienceWeights: draw weights of patience profiles 1..12 (in customers.json);",',
             '    "ModelKindWeights: of customer kinds 1..17 (a kind with weight 0 does not come and is not loaded).",',
             '    "NewModelKind: the kind introduced before the day. FlowerClickPool / AccessoryCountPool: digits drawn",',
             '    "for the clicks of a flower order (2..4) and the items of an accessories order (1..2).",',
             '    "RivalryScale: money that fills a city\'s rivalry bars (level 1 of each city counts)."',
             "  ],",
             '  "levels": [']
    for i, l in enumerate(levels):
        body = ", ".join(f"{json.dumps(k)}: {json.dumps(v)}" for k, v in l.items())
        lines.append("    {" + body + "}" + ("," if i + 1 < len(levels) else ""))
    lines += ["  ]", "}", ""]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with open(os.path.join(root, "content", "levels.json"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
