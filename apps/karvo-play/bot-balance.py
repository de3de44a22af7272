#!/usr/bin/env python3
"""A first look at balance: the bot plays every level of a city on several seeds and the table
shows its money against both goals (min, median, max), its win count and the flower orders.

usage: bot-balance.py [--game-dir DIR] [--city N] [--levels N] [--seeds N] [--jobs N]
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys


def run(play, city, level, seed):
    out = subprocess.run([play, "--level", f"{city}:{level}", "--bot", "--seed", str(seed)],
                         capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        return {"error": out.stderr.strip()[-200:]}
    return json.loads(out.stdout.strip().splitlines()[-1])


def goals(play, city, level):
    # One short run with a state file reads the level's goals as the game loaded them.
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "s.txt")
        with open(script, "w") as f:
            f.write("5 state g\n")
        subprocess.run([play, "--level", f"{city}:{level}", "--script", script, "--ticks", "6", "--out", tmp],
                       capture_output=True, check=True, timeout=60)
        with open(os.path.join(tmp, "g.json")) as f:
            s = json.load(f)
    return s["normalGoal"], s["expertGoal"], s["levelRecord"]["DayLength"]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("--game-dir", default=os.path.join(here, "..", "..", "build-bot", "game"))
    p.add_argument("--city", type=int, default=1)
    p.add_argument("--levels", type=int, default=10)
    p.add_argument("--seeds", type=int, default=10)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    a = p.parse_args()
    play = os.path.join(a.game_dir, "karvo-play")

    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for level in range(1, a.levels + 1):
            for seed in range(1, a.seeds + 1):
                jobs[(level, seed)] = pool.submit(run, play, a.city, level, seed)
        print(f"city {a.city}, {a.seeds} seeds per level")
        print("level  day  normal expert |   min median    max | won  normal expert | flower served lost")
        for level in range(1, a.levels + 1):
            normal, expert, day = goals(play, a.city, level)
            rs = [jobs[(level, s)].result() for s in range(1, a.seeds + 1)]
            bad = [r for r in rs if "error" in r]
            rs = [r for r in rs if "error" not in r]
            if not rs:
                print(f"{level:5}  failed: {bad[0]['error'] if bad else '?'}")
                continue
            money = sorted(r["money"] for r in rs)
            won = sum(r["result"] == "won" for r in rs)
            nr = sum(r["money"] >= normal for r in rs)
            er = sum(r["money"] >= expert for r in rs)
            flower = statistics.median(r["miniGames"]["flower"] for r in rs)
            served = statistics.median(r["served"] for r in rs)
            lost = statistics.median(r["lost"] for r in rs)
            print(f"{level:5} {day:4}s {normal:6} {expert:6} | {money[0]:5} {statistics.median(money):6} "
                  f"{money[-1]:6} | {won:3} {nr:7} {er:6} | {flower:6} {served:6} {lost:4}"
                  + (f"  ({len(bad)} runs failed)" if bad else ""))


if __name__ == "__main__":
    sys.exit(main())
