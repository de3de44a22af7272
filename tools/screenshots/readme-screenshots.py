#!/usr/bin/env python3
"""Takes the README's screenshots again: every picture of docs/screenshots/ from a headless run of
karvo-play on the generated content, shown at half size (png-half).

usage: readme-screenshots.py [--build build/release] [--out docs/screenshots] [--jobs N] [NAME...]

Each shot is one run: the harness options, a script of timed events ending in `shot`, and when
it needs one a save folder prepared as a returning player would leave it (a fresh profile made by
the game itself, then the bytes of its progress file set: levels won, boutiques, tokens, items).
The same build gives the same pictures; NAMEs take only those shots. --keep DIR keeps the full
size pictures and the state files there, to look at them.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# The progress file's layout (little-endian, 440 bytes): what the shots set.
OFF_STORY_TOLD = 0
OFF_BEST = 4            # [city][level] int32
OFF_JASMINE = 244       # [city] int32
OFF_RIVAL = 268
OFF_BOUTIQUE = 292      # [city][3] bool: boutiques 3, 4, 5
OFF_CITY_WON = 310
OFF_SHOP = 316          # [30] owned level of each item
OFF_TOKENS = 348
OFF_MODEL_SEEN = 352    # [17] bool
# The highest level of each of the 30 items (items 1..16 the floor's places, 17..30 one each of
# the kinds 6..19: tables, boosts, staff, the manager's training and the television).
MAX_LEVELS = [3] * 16 + [3, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3, 2, 3, 1]
STATIONS_AND_TABLES = list(range(1, 20))
STAFF = [26, 27, 28, 29]  # office boy (25 is kept out), assistants, gardener
ITEM_OFFICE_BOY, ITEM_MANAGER, ITEM_TV = 25, 29, 30


def levels_table():
    with open(os.path.join(ROOT, "content", "levels.json")) as f:
        return json.load(f)["levels"]


def goal(levels, city, level, key="NormalGoal"):
    return levels[(city - 1) * 10 + level - 1][key]


class Save:
    """A progress record to patch."""

    def __init__(self, raw):
        self.b = bytearray(raw)

    def i32(self, off, v):
        struct.pack_into("<i", self.b, off, v)

    def flag(self, off, v=True):
        self.b[off] = 1 if v else 0

    def won(self, levels, city, upto, expert=False):
        for level in range(1, upto + 1):
            g = goal(levels, city, level, "ExpertGoal" if expert else "NormalGoal")
            self.i32(OFF_BEST + ((city - 1) * 10 + level - 1) * 4, g + 40)

    def items(self, items, level=None):
        for item in items:
            self.b[OFF_SHOP + item - 1] = MAX_LEVELS[item - 1] if level is None else min(level, MAX_LEVELS[item - 1])

    def seen_all_models(self):
        for k in range(17):
            self.flag(OFF_MODEL_SEEN + k)


def fresh_save_folder(play, env, folder):
    """A save folder holding one profile, made by the game: the first start's name entry."""
    script = os.path.join(folder, "make.script")
    os.makedirs(folder, exist_ok=True)
    with open(script, "w") as f:
        f.write("640 click WindowOKButton\n700 quit\n")
    save = os.path.join(folder, "save")
    subprocess.run([play, "--save-dir", save, "--script", script, "--out", folder, "--ticks", "710"],
                   env=env, check=True, capture_output=True, timeout=120)
    return save


def patch_profile(save, fn):
    path = os.path.join(save, "PLAYER.sav")
    with open(path, "rb") as f:
        s = Save(f.read())
    s.flag(OFF_STORY_TOLD)
    fn(s)
    with open(path, "wb") as f:
        f.write(s.b)
    bak = path + ".bak"
    if os.path.exists(bak):
        os.remove(bak)


def all_stations(s):
    s.items(STATIONS_AND_TABLES)
    s.seen_all_models()


def everything(s):
    s.items(range(1, 31))
    s.seen_all_models()


def cities_won(n):
    def fn(s):
        lv = levels_table()
        for c in range(1, n + 1):
            s.won(lv, c, 10, expert=c % 2 == 1)
            s.i32(OFF_JASMINE + (c - 1) * 4, 9000 + 1000 * c)
            s.i32(OFF_RIVAL + (c - 1) * 4, 7000 + 800 * c)
            s.flag(OFF_CITY_WON + c - 1)
            for b in range(3):
                s.flag(OFF_BOUTIQUE + (c - 1) * 3 + b)
        all_stations(s)
    return fn


def city_days_won(city, upto, cities_before=None):
    def fn(s):
        lv = levels_table()
        if cities_before:
            cities_won(cities_before)(s)
        s.won(lv, city, upto)
        all_stations(s)
    return fn


def floor(city, level, tick, extra=(), profile=all_stations, seed=3):
    return dict(args=["--level", f"{city}:{level}", "--bot", "--skip-shop", "--seed", str(seed), *extra],
                script=[f"{tick} shot S"], profile=profile)


BOOST_DAY = ["--boosts", "2,2,2,2", "--field", "1,2", "--tables", "2,2,2"]

def CHEAT_DAY(level):
    return ["--level", level, "--skip-shop", "--cheats", "--seed", "3"]


# name: run. `script` lines are the harness's; the line `T shot S` takes the picture.
SHOTS = {
    "floor-city1": floor(1, 8, 3600),
    "floor-city2": floor(2, 8, 11100),
    "floor-city3": floor(3, 8, 8900),
    "floor-city4": floor(4, 8, 11600),
    "floor-city5": floor(5, 8, 10600),
    "floor-city6": floor(6, 8, 11800),
    "floor-tables": floor(1, 7, 2400, ["--tables", "3,3,3"]),
    "floor-staff": floor(2, 5, 2600, ["--staff", "3,3,3,2"], profile=everything),
    # A crowded third-city day on the starting items: the bot uses each boost in turn (the
    # radio, the spray, the rain, the cage) and harvests the field its trained gardener tends.
    "floor-boost-radio": floor(3, 8, 3700, BOOST_DAY, profile=None),
    "floor-boost-spray": floor(3, 8, 4500, BOOST_DAY, profile=None),
    "floor-boost-rain": floor(3, 8, 5000, BOOST_DAY, profile=None),
    "floor-boost-cage": floor(3, 8, 5300, BOOST_DAY, profile=None),
    "floor-field-seeding": floor(2, 8, 1800, BOOST_DAY, profile=None),
    # Nobody harvests when nobody plays: the field stands in flower.
    "floor-field-grown": dict(args=["--level", "2:8", "--skip-shop", "--seed", "3", "--field", "1,2",
                                    "--tables", "2,2,2"], script=["1500 shot S"], profile=None),
    # Then the player harvests it: the flowers fly to the flower stations.
    "floor-field-harvest": dict(args=["--level", "2:8", "--skip-shop", "--seed", "3", "--field", "1,2",
                                      "--tables", "2,2,2"], script=["1500 click FieldButtonHarvest", "1565 shot S"],
                                profile=None),
    "day-title": dict(args=["--level", "1:2", "--skip-shop", "--seed", "3"], script=["40 shot S"],
                      profile=None),
    "flower-minigame": floor(3, 8, 2110, BOOST_DAY, profile=None),
    "vase-minigame-wrong": floor(2, 8, 360, BOOST_DAY, profile=None),
    "vase-minigame-right": floor(2, 8, 372, BOOST_DAY, profile=None),
    "accessories-minigame": floor(3, 8, 1208, BOOST_DAY, profile=None),
    "result-window": dict(args=CHEAT_DAY("1:10"), script=["200 key F2", "590 shot S"], profile=city_days_won(1, 9)),
    "citymap-usa": floor(1, 6, 9005, profile=everything),
    "new-customer": dict(args=["--level", "1:3", "--skip-shop", "--seed", "3"], script=["60 shot S"],
                         profile=lambda s: s.i32(OFF_TOKENS, 0)),
    "shop-city1": dict(args=["--level", "1:4", "--seed", "3"], script=["200 move 900 700", "260 shot S"],
                       profile=lambda s: s.i32(OFF_TOKENS, 45)),
    "shop-card": dict(args=["--level", "1:4", "--seed", "3"], script=["200 move 380 400", "204 move 386 410",
                                                                      "260 shot S"],
                      profile=lambda s: s.i32(OFF_TOKENS, 45)),
    "shop-buy": dict(args=["--level", "1:4", "--seed", "3"], script=["200 click ShopItem6", "300 shot S"],
                     profile=lambda s: s.i32(OFF_TOKENS, 45)),
    "shop-buy-short": dict(args=["--level", "3:2", "--seed", "3"], script=["200 click ShopItem6", "300 shot S"],
                           profile=lambda s: (cities_won(2)(s), s.items(range(5, 9), 1), s.i32(OFF_TOKENS, 4))),
    "shop-city4": dict(args=["--level", "4:3", "--seed", "3"], script=["200 move 900 700", "260 shot S"],
                       profile=lambda s: (cities_won(3)(s), s.i32(OFF_TOKENS, 0))),
    "options": dict(args=[], script=["700 click OptionsButton", "760 click CheckBoxMusic",
                                     "762 click VolumeMinusButton 1", "764 click VolumeMinusButton 1",
                                     "800 shot S"], profile=all_stations),
    "ingame-options": dict(args=["--level", "1:2", "--skip-shop", "--seed", "3"],
                           script=["300 key Escape", "330 click InGameOptionsButton", "400 shot S"], profile=None),
    "screen-mode-question": dict(args=[], script=["700 click OptionsButton", "760 click CheckBoxFullScreen",
                                                  "762 click WindowOKButton", "820 shot S"], profile=all_stations),
    "profiles": dict(args=[], script=["700 click ChangePlayerLink", "780 shot S"], profile=all_stations),
    "credits": dict(args=[], script=["700 click OptionsButton", "760 click CreditsButton", "1100 shot S"],
                    profile=all_stations),
    "logo-1": dict(args=[], script=["40 shot S"], profile=all_stations),
    "logo-2": dict(args=[], script=["100 shot S"], profile=all_stations),
    "logo-3": dict(args=[], script=["160 shot S"], profile=all_stations),
    "city-won": dict(args=CHEAT_DAY("1:10"), script=["200 key F2", "600 click WindowOKButton", "1900 shot S"],
                     profile=city_days_won(1, 9)),
    "victory": dict(args=CHEAT_DAY("1:10"), script=["200 key F2", "600 click WindowOKButton", "2200 shot S"],
                    profile=city_days_won(1, 9)),
    # After a winter day in the fifth city the bot is back on the map while a boutique rises.
    "citymap-japan": floor(5, 8, 21910, profile=city_days_won(5, 7, cities_before=4)),
    "name-entry": dict(args=[], script=["600 char A", "602 char N", "604 char N", "606 char A", "640 shot S"],
                       profile=None),
    "menu": dict(args=[], script=["700 shot S"], profile=all_stations),
    "worldmap": dict(args=[], script=["640 click PlayButton", "760 move 560 330", "800 shot S"],
                     profile=cities_won(2)),
}


def run_shot(name, shot, build, out, keep, env):
    play = os.path.join(build, "game", "karvo-play")
    half = os.path.join(build, "bin", "png-half")
    with tempfile.TemporaryDirectory(prefix=f"shot-{name}-") as tmp:
        args = list(shot["args"])
        if shot.get("profile") is not None:
            save = fresh_save_folder(play, env, os.path.join(tmp, "make"))
            patch_profile(save, shot["profile"])
            args += ["--save-dir", save]
        script = os.path.join(tmp, "shot.script")
        lines = list(shot["script"])
        last = max(int(line.split()[0]) for line in lines)
        lines.append(f"{last} state S")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        run = subprocess.run([play, *args, "--script", script, "--out", tmp, "--ticks", str(last + 2)],
                             env=env, capture_output=True, text=True, timeout=600)
        picture = os.path.join(tmp, "S.png")
        if run.returncode != 0 or not os.path.exists(picture):
            return f"{name}: karvo-play failed ({run.returncode}): {run.stderr.strip()[-300:]}"
        subprocess.run([half, picture, os.path.join(out, name + ".png")], check=True)
        if keep:
            shutil.copy(picture, os.path.join(keep, name + ".png"))
            shutil.copy(os.path.join(tmp, "S.json"), os.path.join(keep, name + ".json"))
        with open(os.path.join(tmp, "S.json")) as f:
            state = json.load(f)
        return f"{name}: {state.get('scene')}"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    p.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    p.add_argument("--keep")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("names", nargs="*")
    a = p.parse_args()
    unknown = [n for n in a.names if n not in SHOTS]
    if unknown:
        sys.exit(f"unknown shot(s): {', '.join(unknown)}; known: {', '.join(SHOTS)}")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    os.makedirs(a.out, exist_ok=True)
    if a.keep:
        os.makedirs(a.keep, exist_ok=True)
    names = a.names or list(SHOTS)
    failed = False
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        futures = {n: pool.submit(run_shot, n, SHOTS[n], a.build, a.out, a.keep, env) for n in names}
        for n in names:
            line = futures[n].result()
            failed |= "failed" in line
            print(line)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
