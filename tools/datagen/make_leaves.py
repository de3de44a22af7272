#!/usr/bin/env python3
"""Writes content/leaves.json: the paths autumn leaves drift along over the city map.

A leaf moves one point of its path per tick and is gone when the path ends, so a path is the
whole flight of one leaf: it comes in at the top or the right edge, drifts down and to the left
across the map while swaying from side to side, and leaves by the left or bottom edge. Five
paths, the ones the season effect picks from, each with its own wind, sway and fall; the other
slots of Leaves.dat stay empty. Run it from the repository root:
    python3 tools/datagen/make_leaves.py
"""
import json
import math
import os

WIDTH, HEIGHT = 1024, 768
MAX_POINTS = 400

# start (x, y), wind per tick (dx, dy), sway amplitude and period (ticks), sway phase,
# flutter: a second, quicker sway laid over the first.
PATHS = [
    ((1010, 40), (-2.55, 1.05), 34, 150, 0.0, (6, 37)),
    ((1015, 190), (-2.70, 0.80), 26, 120, 1.3, (5, 29)),
    ((760, 30), (-1.85, 1.55), 40, 170, 2.1, (7, 41)),
    ((1005, 330), (-2.85, 0.55), 22, 105, 0.6, (4, 33)),
    ((520, 40), (-1.30, 1.75), 46, 190, 3.4, (8, 45)),
]


def path_points(start, wind, amp, period, phase, flutter):
    (x0, y0), (dx, dy) = start, wind
    famp, fperiod = flutter
    # The sway runs across the wind, so the leaf rocks sideways as it falls.
    norm = math.hypot(dx, dy)
    nx, ny = -dy / norm, dx / norm
    points = []
    for t in range(MAX_POINTS):
        s = amp * (math.sin(2 * math.pi * t / period + phase) - math.sin(phase))
        s += famp * math.sin(2 * math.pi * t / fperiod)
        # A leaf rises a little at the top of each swing, as a leaf does when it tips.
        lift = -0.25 * amp * (abs(math.cos(2 * math.pi * t / period + phase)) - abs(math.cos(phase)))
        x = x0 + dx * t + nx * s
        y = y0 + dy * t + ny * s + lift
        xi, yi = round(x), round(y)
        if not (0 <= xi < WIDTH and 0 <= yi < HEIGHT):
            break
        points.append([xi, yi])
    return points


COMMENT = ("Written by tools/datagen/make_leaves.py. Up to 20 paths of at most 400 points [x, y] on "
           "the 1024 x 768 screen; an autumn leaf follows one path a point per tick and is gone at its end.")


def main():
    paths = [{"points": path_points(*p)} for p in PATHS]
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "content", "leaves.json")
    with open(out, "w") as f:
        f.write("{\n  \"_comment\": %s,\n  \"paths\": [\n" % json.dumps(COMMENT))
        for i, p in enumerate(paths):
            rows = []
            pts = p["points"]
            for k in range(0, len(pts), 10):
                rows.append("      " + ", ".join("[%d, %d]" % (x, y) for x, y in pts[k:k + 10]))
            f.write("    {\"points\": [\n%s\n    ]}%s\n" % (",\n".join(rows), "," if i + 1 < len(paths) else ""))
        f.write("  ]\n}\n")
    for i, p in enumerate(paths):
        print("path %d: %d points, %s -> %s" % (i + 1, len(p["points"]), p["points"][0], p["points"][-1]))


if __name__ == "__main__":
    main()
