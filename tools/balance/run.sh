#!/usr/bin/env bash
# The balance report in one command: the campaign bot plays the whole campaign on every seed at
# both paces, every level is played once more per seed and pace on a fresh profile with the
# starting items only, and the aggregator writes docs/balance.md and docs/balance.png.
#
# usage: tools/balance/run.sh [--seeds N] [--jobs N] [--build DIR] [--work DIR] [--keep]
#                             [--only campaign|items]
#   --seeds  seeds per run kind (16)
#   --jobs   processes at once (the machine's cores)
#   --build  the release build folder (build/release); build it first
#   --work   where the runs go (a temporary folder, removed unless --keep)
#   --only   play only the campaign or only the starting-items days (the report shows what ran)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seeds=16
jobs=$(nproc 2>/dev/null || echo 4)
build="$root/build/release"
work=""
keep=0
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --work) work=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    --only) only=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

play="$build/game/karvo-play"
plot="$build/bin/balance-plot"
for f in "$play" "$plot"; do
  [ -x "$f" ] || { echo "run.sh: $f is missing: build first (cmake --build --preset release)" >&2; exit 1; }
done
if [ -z "$work" ]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/karvo-balance.XXXXXX")
  [ "$keep" = 1 ] || trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# One line per process. The campaigns are the long ones, so they start first.
list="$work/jobs.txt"
: > "$list"
if [ "$only" != items ]; then
  for pace in human fast; do
    for seed in $(seq 1 "$seeds"); do echo "campaign $pace $seed" >> "$list"; done
  done
fi
if [ "$only" != campaign ]; then
  for city in 1 2 3 4 5 6; do
    for level in 1 2 3 4 5 6 7 8 9 10; do
      for pace in human fast; do
        for seed in $(seq 1 "$seeds"); do echo "items $city $level $seed $pace" >> "$list"; done
      done
    done
  done
fi

one() {
  # campaign PACE SEED: its own save folder and out folder; items CITY LEVEL SEED PACE: the
  # summary, in items-PACE.
  local kind=$1
  if [ "$kind" = campaign ]; then
    local pace=$2 seed=$3 dir="$work/$2/$3"
    rm -rf "$dir" && mkdir -p "$dir/save"
    "$play" --bot --campaign --pace "$pace" --seed "$seed" --out "$dir" --save-dir "$dir/save" \
      > "$dir/summary.json" 2> "$dir/stderr.txt" || echo "run.sh: campaign $pace seed $seed exited $?" >&2
  else
    local city=$2 level=$3 seed=$4 pace=$5
    mkdir -p "$work/items-$pace"
    "$play" --level "$city:$level" --bot --pace "$pace" --skip-shop --seed "$seed" \
      > "$work/items-$pace/$city-$level-$seed.json" 2>/dev/null || true
  fi
}
export -f one
export play work

start=$(date +%s)
echo "run.sh: $(wc -l < "$list") runs on $jobs processes in $work"
xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ < "$list"
echo "run.sh: played in $(( $(date +%s) - start )) s"

python3 "$root/tools/balance/report.py" --work "$work" --levels "$root/content/levels.json" \
  --out "$root/docs/balance.md" --plot-data "$work/plot.txt" ${BALANCE_NOTE:+--note "$BALANCE_NOTE"}
"$plot" "$work/plot.txt" "$root/docs/balance.png"
echo "run.sh: wrote docs/balance.md and docs/balance.png"
