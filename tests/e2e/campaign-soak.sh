#!/usr/bin/env bash
# The whole campaign on one seed at both paces: each run must end at the final ending or with
# the bot giving up (never stuck), with a well-formed line for every day it played. Not part of
# the default test command: `ctest --preset release -C soak -L soak`.
set -euo pipefail
game="$1"
seed="${2:-7}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for pace in fast human; do
  start=$(date +%s)
  "$game/karvo-play" --bot --campaign --pace "$pace" --seed "$seed" --out "$out/$pace" >"$out/$pace.summary"
  echo "$pace: $(wc -l <"$out/$pace/days.jsonl") days in $(($(date +%s) - start)) s"
  python3 - "$out/$pace" <<'PY'
import json, sys
folder = sys.argv[1]
summary = json.loads(open(folder + ".summary").readline())
c = summary["campaign"]
assert not c["stalled"], c
assert c["finished"] or c["gaveUp"], c
keys = ["city", "level", "seed", "money", "normalGoal", "expertGoal", "result", "medal", "served", "lost",
        "tokensEarned", "tokens", "bought", "ticks"]
days = [json.loads(line) for line in open(folder + "/days.jsonl")]
assert len(days) == c["days"], (len(days), c)
for d in days:
    assert list(d) == keys, d
    assert d["result"] in ("won", "lost") and d["medal"] in ("none", "normal", "expert"), d
if c["finished"]:
    assert (days[-1]["city"], days[-1]["level"], days[-1]["result"]) == (6, 10, "won"), days[-1]
print("  last day:", json.dumps(days[-1]))
PY
done
