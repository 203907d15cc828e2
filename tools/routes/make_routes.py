#!/usr/bin/env python3
"""Lays out the customers' 28 routes through the shop and writes assets/data/routes.json.

Positions are in art units (100 SVG pixels), y up, the person's feet. The shop, left to
right: the three barber chairs, the entrance door, the five waiting chairs, the window.
Customers come along the street behind the wall from the left, through the door.
The chairs and the door are read from the scene values (assets/data/shop.json), so the routes
follow the furniture. Run it after moving furniture: python3 tools/routes/make_routes.py
With --check it writes nothing and fails when routes.json is not what the scene values give.
"""
import argparse
import json
import math
import os
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--check", action="store_true", help="fail when routes.json is stale, write nothing")
parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."),
                    help="the game's source folder")
args = parser.parse_args()
data_dir = os.path.join(args.root, "assets", "data")
with open(os.path.join(data_dir, "shop.json")) as f:
    shop = json.load(f)

# The door's middle, between the closed panels; the way in and out is laid out around it.
doors = shop["doors"]
DOOR_X = (doors["leftDoor"]["LeftDoorClose"][0] + doors["rightDoor"]["RightDoorClose"][0]) / 2
SPAWN = (-3.2, -1.25)           # on the sidewalk, hidden behind the wall left of the door
OUTSIDE = (DOOR_X + 0.05, -1.22)  # just outside the door
MAT = (DOOR_X - 0.1, -1.95)       # on the door mat, inside
WAIT = [p[0] for p in shop["waitChairs"]["positions"]]
WAIT_Y = shop["waitChairs"]["positions"][0][1]
BARBER = [p[0] for p in shop["barberChairs"]["positions"]]
BARBER_Y = shop["barberChairs"]["positions"][0][1]
AISLE_Y = -3.05


def inside(dx):
    """A point of the inner way past the door, `dx` from the door's middle."""
    return DOOR_X + dx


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
        pts = [OUTSIDE, MAT, (inside(-0.2), -2.55), (0.0, -2.85), (x - 0.7, -2.75), front_of_wait(n), seat]
        routes["waypoints_WC%d" % n] = resample(pts, 7)
    elif n in (3, 4):
        pts = [OUTSIDE, MAT, (inside(-0.2), -2.55), (inside(-0.35), -2.95), (0.3, -3.15), (x - 1.0, -3.05), front_of_wait(n), seat]
        routes["waypoints_WC%d" % n] = resample(pts, 8)
    else:
        pts = [OUTSIDE, MAT, (inside(-0.2), -2.55), (inside(-0.35), -2.95), (1.5, -3.15), front_of_wait(n), seat]
        routes["waypoints_WC%d" % n] = resample(pts, 7)

    # storming out: back to the door, through it, and away to the left
    if n in (1, 2):
        pts = [front_of_wait(n), (x - 0.9, -2.8), (inside(-0.45), -2.55), MAT, OUTSIDE, SPAWN]
        routes["waypoints_StormOutWC%d" % n] = resample(pts, 6)
    elif n in (3, 4):
        pts = [front_of_wait(n), (x - 1.0, -3.0), (inside(-0.55), -2.85), (inside(-0.35), -2.5), MAT, OUTSIDE, SPAWN]
        routes["waypoints_StormOutWC%d" % n] = resample(pts, 7)
    else:
        pts = [front_of_wait(n), (inside(-0.55), -2.9), (inside(-0.35), -2.5), MAT, OUTSIDE, SPAWN]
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
        pts = [front_of_barber(m), (bx + 1.0, -3.1), (inside(-0.45), -2.6), MAT, OUTSIDE, SPAWN]
        routes["waypoints_BarStool1_to_exit"] = resample(pts, 6)
    else:
        pts = [front_of_barber(m), (bx + 0.8, -3.1), (bx + 1.6, -3.05), (inside(-0.45), -2.6), MAT, OUTSIDE, SPAWN]
        routes["waypoints_BarStool%d_to_exit" % m] = resample(pts, 7)

out = {
    "units": "art units: 100 SVG pixels; the scene scales them to the world",
    "spawnPoint": [SPAWN[0], SPAWN[1], 0],
    "routes": routes,
}
path = os.path.join(data_dir, "routes.json")
text = json.dumps(out, indent=1) + "\n"
if args.check:
    with open(path) as f:
        if f.read() != text:
            sys.exit("%s is stale: run python3 tools/routes/make_routes.py" % os.path.normpath(path))
    print("routes.json follows the scene values")
else:
    with open(path, "w") as f:
        f.write(text)
    print("wrote %d routes to %s" % (len(routes), os.path.normpath(path)))
