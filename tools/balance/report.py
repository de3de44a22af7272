#!/usr/bin/env python3
"""Turns the balance runs into docs/balance.md and the plot's data.

The runs are the ones tools/balance/run.sh leaves in its work folder:

  WORK/<pace>/<seed>/days.jsonl   the campaign bot's days, one JSON line each, for every pace
  WORK/items-<pace>/<city>-<level>-<seed>.json   one day on a fresh profile with the starting
                                  items only (the harness's summary line), for every pace

A day line holds city, level, seed, money, normalGoal, expertGoal, result, medal, served,
lost, tokensEarned, tokens (the purse after the day), bought (the upgrades bought before it,
"name:level") and ticks (from the clock's start to the day's decision). A level played again
after a loss gives a second line; the figures of a level are those of its first day, the
replays are counted apart.

usage: report.py --work DIR --levels content/levels.json --out docs/balance.md --plot-data FILE
"""
import argparse
import glob
import json
import os
import statistics
import sys

TICK_S = 0.03
CITIES, LEVELS = 6, 10
PACES = ("human", "fast")

# An items-only run's summary counts the ticks of the whole program: the day title before the
# clock starts (longer when a new customer is introduced first) and the comment and result
# window after the day's decision. Measured once; what is left is the day itself.
ITEMS_TICKS_BEFORE = 60
ITEMS_TICKS_BEFORE_NEW_KIND = 28
ITEMS_TICKS_AFTER = {"won": 152, "lost": 221}

# The targets the table is tuned to.
HUMAN_NORMAL_SHARE = 0.9
HUMAN_RATIO = (1.1, 1.4)
HUMAN_EXPERT_SHARE = (0.2, 0.8)
SMOOTH_STEP = 0.15
OVERTIME_S = 30
ITEMS_CITY1_RATIO = 1.1
ITEMS_SHOP_NEEDED_FROM = (2, 10)  # from here on a shop-less profile falls short on most seeds
ITEMS_TARGET_PACE = "human"  # the starting-items targets are a person's, not the fast bot's
# A lively floor: customers served a day (median over the city's levels) at least this many in
# city 1 and in city 6.
CUSTOMERS_CITY1, CUSTOMERS_CITY6 = 8, 20


def load_levels(path):
    with open(path) as f:
        doc = json.load(f)
    return {(l["city"], l["level"]): l for l in doc["levels"]}


def read_jsonl(path):
    days = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line:
                days.append(json.loads(line))
    return days


def campaign_runs(work, pace):
    """{seed: [day, ...]} in the order played."""
    runs = {}
    for path in sorted(glob.glob(os.path.join(work, pace, "*", "days.jsonl"))):
        days = read_jsonl(path)
        if days:
            runs[days[0].get("seed", os.path.basename(os.path.dirname(path)))] = days
    return runs


def items_runs(work, levels, pace):
    """The starting-items days at one pace as day lines, {seed: [day, ...]}."""
    runs = {}
    for path in sorted(glob.glob(os.path.join(work, f"items-{pace}", "*.json"))):
        name = os.path.basename(path)[:-5]
        try:
            city, level, seed = (int(x) for x in name.split("-"))
            with open(path) as f:
                s = json.loads(f.read().strip().splitlines()[-1])
        except (ValueError, IndexError, json.JSONDecodeError):
            print(f"report.py: {path}: not a run summary, left out", file=sys.stderr)
            continue
        rec = levels[(city, level)]
        result = s.get("result", "none")
        before = ITEMS_TICKS_BEFORE + (ITEMS_TICKS_BEFORE_NEW_KIND if rec["NewModelKind"] else 0)
        day = {"city": city, "level": level, "seed": seed, "money": s["money"],
               "normalGoal": rec["NormalGoal"], "expertGoal": rec["ExpertGoal"], "result": result,
               "medal": "expert" if s.get("expertReached") else "normal" if s.get("normalReached") else "none",
               "served": s["served"], "lost": s["lost"], "tokensEarned": s.get("tokens", 0),
               "bought": [], "ticks": s["ticks"] - before - ITEMS_TICKS_AFTER.get(result, 0)}
        runs.setdefault(seed, []).append(day)
    for days in runs.values():
        days.sort(key=lambda d: (d["city"], d["level"]))
    return runs


def median(values):
    return statistics.median(values) if values else None


class LevelFigures:
    """One level over the seeds of one kind of run."""

    def __init__(self):
        self.first = []      # each seed's first day of the level
        self.replays = 0     # days played again after a loss
        self.spent = []      # tokens spent in the shop before the first day, per seed
        self.owned = []      # upgrade levels bought so far, per seed
        self.tokens = []     # the purse after the first day


def per_level(runs, prices_known=True):
    figures = {(c, l): LevelFigures() for c in range(1, CITIES + 1) for l in range(1, LEVELS + 1)}
    for days in runs.values():
        seen = set()
        purse = 0
        owned = 0
        for d in days:
            key = (d["city"], d["level"])
            if key not in figures:
                continue
            owned += len(d.get("bought", []))
            # The purse before the day, the day's bonus and the purse after it tell what the
            # shop took: the tokens are added when the day is won, after the shop.
            after = d.get("tokens")
            spent = None if after is None else purse + d.get("tokensEarned", 0) - after
            if after is not None:
                purse = after
            f = figures[key]
            if key in seen:
                f.replays += 1
                continue
            seen.add(key)
            f.first.append(d)
            f.owned.append(owned)
            if spent is not None:
                f.spent.append(spent)
                f.tokens.append(after)
    return figures


def summarise(f, rec):
    if not f.first:
        return None
    normal, expert = rec["NormalGoal"], rec["ExpertGoal"]
    money = sorted(d["money"] for d in f.first)
    n = len(money)
    overtime = [d["ticks"] * TICK_S - rec["DayLength"] for d in f.first if "ticks" in d]
    return {
        "n": n,
        "min": money[0], "median": median(money), "max": money[-1],
        "ratio": median(money) / normal,
        "normalShare": sum(m >= normal for m in money) / n,
        "expertShare": sum(m >= expert for m in money) / n,
        "served": median([d["served"] for d in f.first]),
        "lost": median([d["lost"] for d in f.first]),
        "earned": median([d.get("tokensEarned", 0) for d in f.first]),
        "spent": median(f.spent) if f.spent else 0,
        "owned": median(f.owned) if f.owned else 0,
        "purse": median(f.tokens) if f.tokens else None,
        "overtime": median(overtime) if overtime else None,
        "overtimeMax": max(overtime) if overtime else None,
        "replays": f.replays,
    }


def pct(x):
    return "—" if x is None else f"{round(100 * x)} %"


def num(x, digits=0):
    if x is None:
        return "—"
    if digits == 0:
        return f"{x:.0f}" if isinstance(x, float) and x != int(x) else f"{int(x)}"
    return f"{x:.{digits}f}"


def level_table(title, stats, levels, shop=True):
    out = [f"### {title}", ""]
    head = "| Level | Day s | Normal | Expert | Money min / median / max | ÷ normal | Normal | Expert | Served | Lost | After clock s (max) |"
    rule = "|---|---|---|---|---|---|---|---|---|---|---|"
    if shop:
        head += " Tokens earned | Spent | Purse | Upgrades owned | Replays |"
        rule += "---|---|---|---|---|"
    out += [head, rule]
    for (c, l), s in sorted(stats.items()):
        rec = levels[(c, l)]
        if s is None:
            out.append(f"| {c}:{l} | {rec['DayLength']} | {rec['NormalGoal']} | {rec['ExpertGoal']} | not played |"
                       + " |" * (6 + (5 if shop else 0)))
            continue
        row = (f"| {c}:{l} | {rec['DayLength']} | {rec['NormalGoal']} | {rec['ExpertGoal']} | "
               f"{s['min']} / {num(s['median'])} / {s['max']} | {s['ratio']:.2f} | {pct(s['normalShare'])} | "
               f"{pct(s['expertShare'])} | {num(s['served'])} | {num(s['lost'])} | "
               f"{num(s['overtime'])} ({num(s['overtimeMax'])}) |")
        if shop:
            row += (f" {num(s['earned'])} | {num(s['spent'])} | {num(s['purse'])} | {num(s['owned'])} | "
                    f"{s['replays']} |")
        out.append(row)
    out.append("")
    return out


def owned_at_city_end(runs):
    """Per city, the upgrades (name:level) most seeds own by the city's last day."""
    result = {}
    for city in range(1, CITIES + 1):
        counts = {}
        seeds = 0
        for days in runs.values():
            owned = set()
            reached = False
            for d in days:
                if d["city"] > city:
                    break
                owned.update(d.get("bought", []))
                reached = reached or d["city"] == city
            if reached:
                seeds += 1
                for item in owned:
                    counts[item] = counts.get(item, 0) + 1
        result[city] = (seeds, sorted(i for i, k in counts.items() if seeds and k * 2 >= seeds))
    return result


# The campaign bot's shopping in tiers (what it wants first): room (stations and chairs not
# owned), throughput (first levels of the staff, boosts and the manager's training, stations'
# second level, the tables' second level), then the rest. The levels a new profile owns or is
# given are not bought.
TIER1 = {"chair3:1", "chair4:1", "vaseStation2:1", "vaseStation3:1", "flowerStation3:1", "accessoriesStation2:1"}
TIER2 = ({"manager:1", "officeBoy:1", "vaseAssistant:1", "flowerAssistant:1", "accessoriesAssistant:1",
          "souvenirTable:1", "fragranceSpray:1", "jazzRadio:1", "bouquetRain:1", "butterflyCage:1",
          "drinkDispenser:2", "magazineTable:2", "gardener:1"} |
         {f"vaseStation{n}:2" for n in (1, 2, 3)} | {f"flowerStation{n}:2" for n in (1, 2, 3)} |
         {f"accessoriesStation{n}:2" for n in (1, 2)})
ALL_UPGRADES = 62  # every level the shop sells, the television aside
# By the end of which city each tier should be owned: room once the second city offers every
# station, throughput once the third offers every assistant, the rest by the last.
TIER_DUE = {"room": 2, "throughput": 3, "everything": 6}


def tiers_done(runs):
    """{tier: [the (city, level) of the day each seed first owned the whole tier, or None]}."""
    done = {t: [] for t in TIER_DUE}
    for days in runs.values():
        owned = set()
        first = dict.fromkeys(TIER_DUE)
        for d in days:
            owned.update(d.get("bought", []))
            key = (d["city"], d["level"])
            for tier, ok in (("room", TIER1 <= owned), ("throughput", TIER2 <= owned),
                             ("everything", len(owned) >= ALL_UPGRADES)):
                if ok and first[tier] is None:
                    first[tier] = key
        for tier in TIER_DUE:
            done[tier].append(first[tier])
    return done


def check_targets(stats, items_stats, levels, human_runs=None):
    """[(target, met, detail)] for the human pace with its shop and for the starting items."""
    checks = []
    played = {k: s for k, s in stats.get("human", {}).items() if s}
    if played:
        bad = [f"{c}:{l} ({pct(s['normalShare'])})" for (c, l), s in sorted(played.items())
               if s["normalShare"] < HUMAN_NORMAL_SHARE]
        checks.append((f"human pace: the normal goal in ≥ {pct(HUMAN_NORMAL_SHARE)} of seeds on every level",
                       not bad, "missed on " + ", ".join(bad) if bad else
                       f"lowest {pct(min(s['normalShare'] for s in played.values()))}"))
        lo, hi = HUMAN_RATIO
        bad = [f"{c}:{l} ({s['ratio']:.2f})" for (c, l), s in sorted(played.items())
               if not lo <= s["ratio"] <= hi]
        ratios = [s["ratio"] for s in played.values()]
        checks.append((f"human pace: median money {lo}–{hi} × the normal goal", not bad,
                       ("outside on " + ", ".join(bad) + "; " if bad else "") +
                       f"range {min(ratios):.2f}–{max(ratios):.2f}"))
        lo, hi = HUMAN_EXPERT_SHARE
        bad = [f"{c}:{l} ({pct(s['expertShare'])})" for (c, l), s in sorted(played.items())
               if not lo <= s["expertShare"] <= hi]
        checks.append((f"human pace: the expert goal in {pct(lo)}–{pct(hi)} of seeds", not bad,
                       "outside on " + ", ".join(bad) if bad else "every level"))
        seq = sorted(played.items())
        bad = []
        worst = 0.0
        for i, ((c, l), s) in enumerate(seq):
            for j in (i - 1, i + 1):
                if 0 <= j < len(seq):
                    step = abs(s["ratio"] - seq[j][1]["ratio"])
                    worst = max(worst, step)
            if i + 1 < len(seq) and abs(s["ratio"] - seq[i + 1][1]["ratio"]) > SMOOTH_STEP:
                bad.append(f"{c}:{l}→{seq[i + 1][0][0]}:{seq[i + 1][0][1]}")
        checks.append((f"human pace: no median ratio more than {SMOOTH_STEP} off its neighbours'", not bad,
                       ("steps " + ", ".join(bad) + "; " if bad else "") + f"largest step {worst:.2f}"))
        served = {}
        for (c, _), s in played.items():
            served.setdefault(c, []).append(s["served"])
        city_served = {c: median(v) for c, v in served.items()}
        if 1 in city_served and CITIES in city_served:
            checks.append((f"human pace: a lively floor (median customers a day ≥ {CUSTOMERS_CITY1} in city 1, "
                           f"≥ {CUSTOMERS_CITY6} in city {CITIES})",
                           city_served[1] >= CUSTOMERS_CITY1 and city_served[CITIES] >= CUSTOMERS_CITY6,
                           "per city " + ", ".join(f"{num(v)}" for _, v in sorted(city_served.items()))))
        over = [(k, s["overtime"]) for k, s in played.items() if s["overtime"] is not None]
        if over:
            bad = [f"{c}:{l} ({o:.0f} s)" for (c, l), o in sorted(over) if o > OVERTIME_S]
            checks.append((f"human pace: days end within about {OVERTIME_S} s after the clock (median)", not bad,
                           ("over on " + ", ".join(bad) + "; " if bad else "") +
                           f"longest median {max(o for _, o in over):.0f} s"))
    if human_runs:
        parts, met = [], True
        for tier, firsts in tiers_done(human_runs).items():
            due = TIER_DUE[tier]
            late = [f for f in firsts if f is None or f[0] > due]
            met &= not late
            reached = sorted(f for f in firsts if f is not None)
            median_at = reached[len(firsts) // 2] if len(reached) > len(firsts) // 2 else None
            parts.append(f"{tier} by the end of city {due}: {len(firsts) - len(late)} of {len(firsts)} seeds"
                         + (f" (median seed at {median_at[0]}:{median_at[1]})" if median_at else ""))
        checks.append(("human pace: the tokens buy what the bot's shopping wants by the city it needs it", met,
                       "; ".join(parts)))
    items = {k: s for k, s in items_stats.items() if s}
    if items:
        c1 = [(k, s) for k, s in sorted(items.items()) if k[0] == 1]
        bad = [f"1:{l} ({s['ratio']:.2f}, {pct(s['normalShare'])})" for (_, l), s in c1
               if s["ratio"] < ITEMS_CITY1_RATIO or s["normalShare"] < 1.0]
        checks.append((f"starting items, {ITEMS_TARGET_PACE} pace: comfortable in city 1 (every seed wins, median ≥ {ITEMS_CITY1_RATIO} × normal)",
                       not bad and len(c1) == LEVELS, "short on " + ", ".join(bad) if bad else
                       f"lowest median {min(s['ratio'] for _, s in c1):.2f}" if c1 else "not played"))
        later = [(k, s) for k, s in sorted(items.items()) if k >= ITEMS_SHOP_NEEDED_FROM]
        bad = [f"{c}:{l} ({pct(s['normalShare'])})" for (c, l), s in later if s["normalShare"] >= 0.5]
        first_short = next((k for k, s in sorted(items.items()) if k[0] >= 2 and s["normalShare"] < 0.5), None)
        checks.append((f"starting items, {ITEMS_TARGET_PACE} pace: from city 2 on the shop is needed (normal goal on fewer than half "
                       "the seeds from the end of city 2 on)", not bad and bool(later),
                       ("still reached on " + ", ".join(bad) + "; " if bad else "") +
                       (f"first short at {first_short[0]}:{first_short[1]}" if first_short else "never short")))
    return checks


def write_plot_data(path, stats, items_stats, levels):
    """One line per level: index, city, level, expert ÷ normal, then the median money ÷ normal
    goal of the human-pace, fast-pace and starting-items runs (at the pace its targets use), then their median seconds after
    the clock, in the same order ("-" where a run did not play the level)."""
    with open(path, "w") as f:
        f.write("# index city level expert/normal human fast items human-after fast-after items-after\n")
        for i, (c, l) in enumerate(sorted(levels)):
            rec = levels[(c, l)]
            cols = [str(i + 1), str(c), str(l), f"{rec['ExpertGoal'] / rec['NormalGoal']:.4f}"]
            runs = (stats.get("human", {}).get((c, l)), stats.get("fast", {}).get((c, l)), items_stats.get((c, l)))
            for key in ("ratio", "overtime"):
                for s in runs:
                    cols.append("-" if s is None or s[key] is None else f"{s[key]:.4f}")
            f.write(" ".join(cols) + "\n")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--work", required=True)
    p.add_argument("--levels", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--plot-data", required=True)
    p.add_argument("--note", default="", help="a paragraph added under the title")
    a = p.parse_args()

    levels = load_levels(a.levels)
    stats, runs_by_pace = {}, {}
    for pace in PACES:
        runs = campaign_runs(a.work, pace)
        runs_by_pace[pace] = runs
        if runs:
            figs = per_level(runs)
            stats[pace] = {k: summarise(f, levels[k]) for k, f in figs.items()}
            # A day line carries the goals the game played with: a stale build shows here.
            for days in runs.values():
                for d in days:
                    rec = levels.get((d["city"], d["level"]))
                    if rec and (d["normalGoal"], d["expertGoal"]) != (rec["NormalGoal"], rec["ExpertGoal"]):
                        sys.exit(f"report.py: {pace} seed {d['seed']} played {d['city']}:{d['level']} with goals "
                                 f"{d['normalGoal']}/{d['expertGoal']}, the table says "
                                 f"{rec['NormalGoal']}/{rec['ExpertGoal']}: rebuild before measuring")
    items_by_pace = {}
    for pace in PACES:
        irun = items_runs(a.work, levels, pace)
        if irun:
            items_by_pace[pace] = ({k: summarise(f, levels[k]) for k, f in per_level(irun).items()}, len(irun))
    items_stats = items_by_pace.get(ITEMS_TARGET_PACE, ({}, 0))[0]

    seeds = {pace: len(r) for pace, r in runs_by_pace.items()}
    lines = ["# Balance report", "",
             "Written by `tools/balance/run.sh` (see the README's balance section); do not edit by hand.", ""]
    if a.note:
        lines += [a.note, ""]
    lines += ["Runs: " + ", ".join(
        [f"the campaign bot at {pace} pace on {seeds[pace]} seeds" for pace in PACES if seeds.get(pace)] +
        [f"every level on a fresh profile with the starting items only at {pace} pace on {n} seeds"
         for pace, (_, n) in items_by_pace.items()]) +
        ". A level's figures are each seed's first day of it; a lost level played again counts as a replay. "
        "'After clock' is how long the day runs on after the clock has run out (the customers still inside "
        "are served); 'upgrades owned' counts the levels bought in the shop so far.", "",
        "![Median money ÷ normal goal over the 60 levels](balance.png)", "",
        "How a day earns: every customer who comes in is served, also after the clock has run out, "
        "and pays by her hearts (the bot keeps them near full), so a day's money is about its "
        "customers × what one pays. Upgrades change how fast the floor serves, which shows as how long "
        "the day runs on after the clock, and change the money only when customers come faster than the "
        "floor serves them, so that new ones find no free entry place.", "",
        "## Targets", ""]
    for target, met, detail in check_targets(stats, items_stats, levels, runs_by_pace.get("human")):
        lines.append(f"- {'met' if met else '**missed**'}: {target} — {detail}")
    lines.append("")

    lines += ["## Per level", ""]
    for pace in PACES:
        if pace in stats:
            lines += level_table(f"Campaign bot, {pace} pace, with its shop", stats[pace], levels)
    for pace, (istats, _) in items_by_pace.items():
        lines += level_table(f"Starting items only, {pace} pace (every level on a fresh profile, shop passed by)",
                             istats, levels, shop=False)

    if stats or items_by_pace:
        kinds = [(f"campaign, {pace}", stats[pace]) for pace in PACES if pace in stats] + \
                [(f"starting items, {pace}", st) for pace, (st, _) in items_by_pace.items()]
        lines += ["## Customers and time after the clock per city", "",
                  "Medians over the city's levels of each level's median: customers served a day, and the "
                  "seconds the day runs on after the clock (its longest level's median in brackets).", "",
                  "| City | " + " | ".join(f"Customers, {n}" for n, _ in kinds) + " | " +
                  " | ".join(f"After clock s, {n}" for n, _ in kinds) + " |",
                  "|---|" + "---|" * (2 * len(kinds))]
        for city in range(1, CITIES + 1):
            cells, after = [], []
            for _, st in kinds:
                got = [s for (c, _), s in st.items() if c == city and s]
                cells.append(num(median([s["served"] for s in got])) if got else "—")
                ot = [s["overtime"] for s in got if s["overtime"] is not None]
                after.append(f"{num(median(ot))} ({num(max(ot))})" if ot else "—")
            lines.append(f"| {city} | " + " | ".join(cells) + " | " + " | ".join(after) + " |")
        lines.append("")

    if runs_by_pace.get("human"):
        lines += ["## What the human-pace bot owns", "",
                  "Upgrades that at least half of the seeds have bought by the end of each city.", "",
                  "| City | Seeds there | Owned |", "|---|---|---|"]
        for city, (n, items) in owned_at_city_end(runs_by_pace["human"]).items():
            lines.append(f"| {city} | {n} | {', '.join(items) if items else '—'} |")
        lines.append("")

    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    with open(a.out, "w") as f:
        f.write("\n".join(lines))
    write_plot_data(a.plot_data, stats, items_stats, levels)


if __name__ == "__main__":
    main()
