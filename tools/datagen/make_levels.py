#!/usr/bin/env python3
"""Writes content/levels.json: the 60 levels of the campaign (6 cities x 10 levels).

The campaign is designed by the curves below rather than by hand-typing 60 records, so
its difficulty rises evenly and a change of one curve reaches every level. Run it from
the repository root after changing a curve:  python3 tools/datagen/make_levels.py
(--check only compares: a test runs it so the table never drifts from its curves).

Difficulty index p runs 0 (city 1 level 1) to 59 (city 6 level 10); t = p / 59.
"""
import json
import math
import os
import sys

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


def round10(v):
    return int(10 * math.floor(v / 10 + 0.5))


def curve(anchors, p):
    """Piecewise-linear through (p, value) anchors."""
    for (p0, v0), (p1, v1) in zip(anchors, anchors[1:]):
        if p <= p1:
            return v0 + (v1 - v0) * (p - p0) / (p1 - p0)
    return anchors[-1][1]


# The model, from what tools/balance/run.sh measures. Every customer who comes in is served,
# also after the clock, and pays by her hearts; when every entry place is taken the next one
# waits outside until a place frees. So a floor that serves slower than customers come fills
# up, turns arrivals away for a while and runs on after the clock with whoever is inside.
#
# What the campaign bot at a human's pace serves at most, with what its shopping owns by then:
# seconds per customer on a full floor. The starting items alone stay near 40 s all campaign;
# the shop's stations, assistants and boosts bring it down.
SERVE_S = [(0, 34), (4, 38), (9, 36), (10, 35), (14, 34), (16, 30), (19, 25), (20, 23.5), (29, 22.5), (35, 21.5),
           (45, 20.5), (59, 20)]
# Customers come a little faster than that, so the floor stays busy and a floor without the
# shop's upgrades falls behind; from the end of city 2, where the shop's throughput starts to
# tell, to the end of city 3 they come a little faster still, so that the starting items' floor
# fills up.
INTERVAL_SHARE = [(0, 0.97), (14, 0.95), (18, 0.9), (20, 0.88), (29, 0.88), (32, 0.95), (59, 0.97)]
# Customers a day: a city's days grow level by level.
CUSTOMERS = [(0, 7), (9, 9), (10, 10), (19, 14), (20, 16), (29, 19), (30, 19), (39, 19), (49, 21), (59, 22)]
# The last customer comes almost an interval before the clock runs out: the day ends this long
# before the next arrival would come, so whoever came last is served soon after the clock.
NEXT_ARRIVAL_MARGIN_MS = 2000
# What a customer served by that floor pays on average (stars by her hearts, combos, the
# butterfly cage), measured.
PAY = [(0, 185), (10, 205), (30, 212), (59, 225)]
# The normal goal is this share of what all of a day's customers would pay at the bot's pace,
# a little higher where the crowded floor should need the shop; the expert goal a share of it
# too, about 1.15-1.2 x normal; level 10 of a city asks a deliberate small step more for the
# normal goal (its expert goal is already the city's hardest).
SHARE = [(0, 0.8), (14, 0.8), (19, 0.82), (29, 0.82), (30, 0.8), (59, 0.8)]
EXPERT_SHARE = [(0, 0.96), (14, 0.96), (19, 0.945), (29, 0.945), (30, 0.96), (59, 0.96)]
FINALE_STEP = 1.02
FIRST_ARRIVAL_MS = 500  # the arrival trigger's first interval


def arrivals(day_s, interval_ms):
    """Customers the arrival trigger brings in a day the floor keeps up with: the first after
    half a second, then one every interval until the clock runs out."""
    return (day_s * 1000 - FIRST_ARRIVAL_MS - 1) // interval_ms + 1


def schedule(p, before, opening=None):
    """The level's arrival interval, customers and day length. `before` is the city's previous
    level's (interval, customers) or None; `opening` the previous city's first interval or None.
    Within a city the customers never fall, the interval never grows and only shortens as far
    as keeps the day from getting shorter; a city opens no gentler than the last one opened.
    The day is cut to end a little before the next arrival would come."""
    interval = int(round(curve(SERVE_S, p) * 1000 * curve(INTERVAL_SHARE, p) / 50.0)) * 50
    customers = int(math.floor(curve(CUSTOMERS, p) + 0.5))
    if opening is not None:
        interval = min(interval, opening)
    if before is not None:
        last_interval, last_customers = before
        customers = max(customers, last_customers)
        # The day is about customers x interval: it must not fall below the last level's.
        keep = int(math.ceil(last_customers * last_interval / customers / 50.0)) * 50
        interval = min(last_interval, max(interval, keep))
    lead = interval - NEXT_ARRIVAL_MARGIN_MS
    day = int(math.ceil((FIRST_ARRIVAL_MS + (customers - 1) * interval + lead) / 1000.0))
    assert arrivals(day, interval) == customers
    return interval, customers, day


def level(city, lvl, kinds_known, before, opening=None):
    p = (city - 1) * LEVELS + (lvl - 1)
    t = p / (CITIES * LEVELS - 1)
    finale = lvl == LEVELS
    interval, customers, day = schedule(p, before, opening)
    pay = curve(PAY, p)
    # The finale's step is the normal goal's: its expert goal stays where the model puts it.
    share = curve(SHARE, p)
    normal = round10(customers * pay * share * (FINALE_STEP if finale else 1.0))
    expert = round10(customers * pay * curve(EXPERT_SHARE, p))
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
        "RivalryScale": 0, "_customers": customers,
    }


def main():
    kinds = [1, 2, 3]
    levels = []
    for city in range(1, CITIES + 1):
        city_levels = []
        for lvl in range(1, LEVELS + 1):
            before = (city_levels[-1]["ArrivalInterval"], city_levels[-1]["_customers"]) if city_levels else None
            opening = levels[-LEVELS]["ArrivalInterval"] if levels else None
            city_levels.append(level(city, lvl, kinds, before, opening if lvl == 1 else None))
        # A city's rivalry bars are full a little past what a player earns with every
        # expert goal of the city; only level 1's value is read, the rest repeat it.
        scale = int(math.ceil(sum(l["ExpertGoal"] for l in city_levels) * 1.25 / 1000.0)) * 1000
        for l in city_levels:
            l["RivalryScale"] = scale
            del l["_customers"]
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
    path = os.path.join(root, "content", "levels.json")
    text = "\n".join(lines)
    if "--check" in sys.argv[1:]:
        # The table must be what the curves give: a hand edit is lost at the next run.
        with open(path) as f:
            if f.read() != text:
                sys.exit("content/levels.json differs from what tools/datagen/make_levels.py writes; rerun it")
        return
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
