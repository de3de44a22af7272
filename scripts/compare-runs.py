#!/usr/bin/env python3
"""compare-runs.py BEFORE AFTER: every file of BEFORE must be in AFTER byte for byte; state JSON
files and run summaries may only gain keys (listed), never change or lose one."""
import json, os, sys
before, after = sys.argv[1], sys.argv[2]
bad = 0; files = 0; added = set()
for root, _, names in os.walk(before):
    for n in sorted(names):
        p = os.path.join(root, n); rel = os.path.relpath(p, before); q = os.path.join(after, rel)
        if n == "script.txt": continue
        files += 1
        if not os.path.exists(q): print("missing", rel); bad += 1; continue
        a = open(p, 'rb').read(); b = open(q, 'rb').read()
        if n.endswith('.json'):
            ja, jb = json.loads(a), json.loads(b)
            for k in list(jb):
                if k not in ja: added.add(k); del jb[k]
            if ja != jb: print("differs", rel, [k for k in ja if ja.get(k) != jb.get(k)]); bad += 1
        elif n.endswith('.summary'):
            ja, jb = json.loads(a.splitlines()[0]), json.loads(b.splitlines()[0])
            for j in (ja, jb):  # memory figures vary from run to run
                for d in j.get("dayResults", []): d.pop("rssKb", None); d.pop("peakRssKb", None)
            for k in list(jb):
                if k not in ja: added.add(k); del jb[k]
            if ja != jb: print("differs", rel); bad += 1
        elif a != b: print("differs", rel); bad += 1
print(f"{files} files compared, {bad} differ; keys added: {sorted(added)}")
sys.exit(1 if bad else 0)
