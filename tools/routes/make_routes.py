#!/usr/bin/env python3
"""Lays out the customers' 28 routes through the shop and writes assets/data/routes.json.

Positions are in art units (100 SVG pixels), y up, the person's feet. The shop, left to
right: the three barber chairs, the entrance door, the five waiting chairs, the window.
Customers come along the street behind the wall from the left, through the door.
Run it after moving furniture: python3 tools/routes/make_routes.py
"""
import json
import math
import os

SPAWN = (-3.2, -1.25)           # on the sidewalk, hidden behind the wall left of the door
OUTSIDE = (-0.45, -1.22)        # just outside the door
MAT = (-0.6, -1.95)             # on the door mat, inside
WAIT = [1.2, 2.15, 3.1, 4.05, 5.0]
WAIT_Y = -1.75
BARBER = [-6.6, -4.6, -2.6]
BARBER_Y = -2.4
AISLE_Y = -3.05


def resample(points, count):
    """`count` waypoints along the polyline `points`, keeping its corners and its last point."""
    pts = [tuple(p) for p in points]
    while len(pts) < count:
        # split the longest leg in two
        i = max(range(len(pts) - 1), key=lambda k: math.dist(pts[k], pts[k + 1]))
        mid = ((pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2)
        pts.insert(i + 1, mid)
    assert len(pts) == count, (len(pts), count)
    return [[round(x, 3), round(y, 3), 0] for x, y in pts]


def front_of_wait(n):
    return (WAIT[n - 1] - 0.05, -2.3)


def front_of_barber(m):
    return (BARBER[m - 1] + 0.12, -2.9)


routes = {}
for n in range(1, 6):
    x = WAIT[n - 1]
    seat = (x, WAIT_Y)
    if n in (1, 2):
        pts = [OUTSIDE, MAT, (-0.7, -2.55), (0.0, -2.85), (x - 0.7, -2.75), front_of_wait(n), seat]
        routes["waypoints_WC%d" % n] = resample(pts, 7)
    elif n in (3, 4):
        pts = [OUTSIDE, MAT, (-0.7, -2.55), (-0.85, -2.95), (0.3, -3.15), (x - 1.0, -3.05), front_of_wait(n), seat]
        routes["waypoints_WC%d" % n] = resample(pts, 8)
    else:
        pts = [OUTSIDE, MAT, (-0.7, -2.55), (-0.85, -2.95), (1.5, -3.15), front_of_wait(n), seat]
        routes["waypoints_WC%d" % n] = resample(pts, 7)

    # storming out: back to the door, through it, and away to the left
    if n in (1, 2):
        pts = [front_of_wait(n), (x - 0.9, -2.8), (-0.95, -2.55), MAT, OUTSIDE, SPAWN]
        routes["waypoints_StormOutWC%d" % n] = resample(pts, 6)
    elif n in (3, 4):
        pts = [front_of_wait(n), (x - 1.0, -3.0), (-1.05, -2.85), (-0.85, -2.5), MAT, OUTSIDE, SPAWN]
        routes["waypoints_StormOutWC%d" % n] = resample(pts, 7)
    else:
        pts = [front_of_wait(n), (-1.05, -2.9), (-0.85, -2.5), MAT, OUTSIDE, SPAWN]
        routes["waypoints_StormOutWC%d" % n] = resample(pts, 6)

# waiting chair to barber chair: along the aisle to the left; how many waypoints each needs
ARRIVALS = {(1, 1): 5, (1, 2): 6, (1, 3): 7, (2, 1): 4, (2, 2): 6, (2, 3): 6, (3, 1): 5, (3, 2): 5,
            (3, 3): 5, (4, 1): 5, (4, 2): 5, (4, 3): 6, (5, 1): 5, (5, 2): 4, (5, 3): 5}
for (n, m), count in ARRIVALS.items():
    x = WAIT[n - 1]
    bx = BARBER[m - 1]
    seat = (bx, BARBER_Y)
    if count == 4:
        pts = [front_of_wait(n), (bx + 0.6, AISLE_Y), front_of_barber(m), seat]
    else:
        pts = [front_of_wait(n), (x - 0.6, AISLE_Y), (bx + 0.6, AISLE_Y), front_of_barber(m), seat]
    routes["waypoints_WC%d_to_BarStool%d" % (n, m)] = resample(pts, count)

# barber chair to the exit: stand up, along the aisle to the door, out and away
for m in range(1, 4):
    bx = BARBER[m - 1]
    if m == 1:
        pts = [front_of_barber(m), (bx + 1.0, -3.1), (-0.95, -2.6), MAT, OUTSIDE, SPAWN]
        routes["waypoints_BarStool1_to_exit"] = resample(pts, 6)
    else:
        pts = [front_of_barber(m), (bx + 0.8, -3.1), (bx + 1.6, -3.05), (-0.95, -2.6), MAT, OUTSIDE, SPAWN]
        routes["waypoints_BarStool%d_to_exit" % m] = resample(pts, 7)

out = {
    "units": "art units: 100 SVG pixels; the scene scales them to the world",
    "spawnPoint": [SPAWN[0], SPAWN[1], 0],
    "routes": routes,
}
here = os.path.dirname(os.path.abspath(__file__))
path = os.path.join(here, "..", "..", "assets", "data", "routes.json")
with open(path, "w") as f:
    json.dump(out, f, indent=1)
    f.write("\n")
print("wrote %d routes to %s" % (len(routes), os.path.normpath(path)))
