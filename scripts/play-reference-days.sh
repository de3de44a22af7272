#!/usr/bin/env bash
# play-reference-days.sh GAMEDIR OUTDIR: four cities' bot days, two days each, with state files
# every 500 ticks and quad dumps every 97 ticks. A change meant to keep behaviour plays these with
# the build before and the build after and compares the two folders with compare-runs.py.
set -euo pipefail
if [ $# -ne 2 ]; then echo "usage: $0 GAMEDIR OUTDIR (OUTDIR new or empty)" >&2; exit 2; fi
game="$1"; out="$2"
if [ -e "$out" ] && [ -n "$(ls -A "$out")" ]; then echo "$0: $out is not empty" >&2; exit 2; fi
mkdir -p "$out"
script="$out/script.txt"
: > "$script"
for t in $(seq 97 97 20000); do echo "$t dumpquads q$t" >> "$script"; done
for t in $(seq 500 500 20000); do echo "$t state s$t" >> "$script"; done
sort -n -o "$script" "$script"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
pids=()
for c in 1 2 3 4; do
  "$game/karvo-play" --game-dir "$game" --level "$c:4" --days 2 --bot --seed $((c * 11)) \
    --script "$script" --out "$out/city$c" > "$out/city$c.summary" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done
