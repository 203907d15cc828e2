#!/usr/bin/env python3
"""Draws the shop's floors and wall coverings and their shop-card pictures.

Writes assets/sprites/shop/floors/*.svg, assets/sprites/shop/walls/*.svg and a card picture
for each (…_card.svg). The default floor and walls are the shop's own floor.svg and wall.svg;
every other wall is the default wall with its wallpaper and wainscot redrawn, so the door,
window, sign, lamps and clock stay where the routes and the street expect them.

Floors are drawn on the shop floor's own perspective: a point (u, v) of the floor plane,
u across in pixels of the back edge and v in pixels of depth, lands on the picture at
x = 1100 + (u - 1100) * s, y = (s - 1) / K with s = 1 / (1 - v / DEPTH). Straight lines stay
straight, so every tile is a polygon with an even outline.

Run it after changing a pattern: python3 tools/decor/make_decor.py
"""
import math
import os
import random
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHOP = os.path.join(ROOT, "assets", "sprites", "shop")
OUTLINE = "#3a2820"

# ---------------------------------------------------------------- floors

W, H = 2200, 450
CX = W / 2       # the vanishing point is straight above the middle
K = 0.000686      # growth of the scale per pixel down the picture
DEPTH = 5083.0    # plane depth that scales the back edge's tile squares


def project(u, v):
    s = 1.0 / (1.0 - v / DEPTH)
    return CX + (u - CX) * s, (s - 1) / K


V_MAX = DEPTH * (1 - 1 / (1 + K * H)) + 2   # depth of the bottom edge


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def poly(points, fill, stroke, width=2.0, plane=True, extra=""):
    pts = [project(u, v) for u, v in points] if plane else points
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>' % (
        " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fill, stroke, fmt(width), extra)


U_MIN, U_MAX = -400, 2600


def checker(colors, grout, size=92, offset=0.0):
    out = []
    rows = int(V_MAX / size) + 2
    for r in range(rows):
        v0, v1 = r * size, (r + 1) * size
        c0 = int((U_MIN - offset) // size)
        for c in range(c0, c0 + int((U_MAX - U_MIN) / size) + 2):
            u0 = c * size + offset
            out.append(poly([(u0, v0), (u0 + size, v0), (u0 + size, v1), (u0, v1)],
                            colors[(r + c) % len(colors)], grout))
    return out


def diagonal(colors, grout, size=80):
    """Diamonds standing on their points, in rows that alternate colour."""
    out = []
    half = size / 2
    for r in range(-1, int(V_MAX / half) + 3):
        for c in range(int(U_MIN / size) - 2, int(U_MAX / size) + 2):
            cu = c * size + (half if r % 2 else 0)
            cv = r * half
            out.append(poly([(cu, cv - half), (cu + half, cv), (cu, cv + half), (cu - half, cv)],
                            colors[r % len(colors)], grout))
    return out


def parquet(colors, seam, block=96, strips=3):
    """Basket-weave parquet: square blocks of strips, turned a quarter in every other block."""
    out = []
    w = block / strips
    for r in range(int(V_MAX / block) + 2):
        for c in range(int(U_MIN / block) - 1, int(U_MAX / block) + 2):
            u0, v0 = c * block, r * block
            for k in range(strips):
                if (r + c) % 2:
                    pts = [(u0 + k * w, v0), (u0 + (k + 1) * w, v0), (u0 + (k + 1) * w, v0 + block), (u0 + k * w, v0 + block)]
                else:
                    pts = [(u0, v0 + k * w), (u0 + block, v0 + k * w), (u0 + block, v0 + (k + 1) * w), (u0, v0 + (k + 1) * w)]
                out.append(poly(pts, colors[(k + r + c) % len(colors)], seam))
    return out


def planks(colors, seam, row_h=46, length=300, seed=1, grain=None):
    rnd = random.Random(seed)
    out = []
    for r in range(int(V_MAX / row_h) + 2):
        v0, v1 = r * row_h, (r + 1) * row_h
        u = U_MIN - rnd.uniform(0, length)
        while u < U_MAX:
            ln = length * rnd.uniform(0.7, 1.25)
            col = rnd.choice(colors)
            out.append(poly([(u, v0), (u + ln, v0), (u + ln, v1), (u, v1)], col, seam))
            if grain:
                gv = v0 + row_h * rnd.uniform(0.35, 0.65)
                a, b = project(u + ln * 0.15, gv), project(u + ln * 0.8, gv)
                out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2" stroke-linecap="round" stroke-opacity="0.55"/>'
                           % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1]), grain))
            u += ln
    return out


def herringbone(colors, seam, w=30, l=120):
    """Boards at right angles in zigzag columns."""
    out = []
    d = w / math.sqrt(2)          # step of one board along its column
    L = l / math.sqrt(2)
    col_w = 2 * L
    for c in range(int(U_MIN / col_w) - 1, int(U_MAX / col_w) + 2):
        cu = c * col_w
        for k in range(-int(L / d) - 2, int(V_MAX / d) + 2):
            v = k * d * 2
            # a board running down to the right from the column's middle, and one down to the left
            a = [(cu, v), (cu + L, v + L), (cu + L, v + L + 2 * d), (cu, v + 2 * d)]
            b = [(cu, v + d), (cu - L, v + d + L), (cu - L, v + d + L + 2 * d), (cu, v + 3 * d)]
            out.append(poly(a, colors[(k + c) % len(colors)], seam))
            out.append(poly(b, colors[(k + c + 1) % len(colors)], seam))
    return out


def hexagons(colors, grout, r=48):
    out = []
    dx, dv = r * math.sqrt(3), r * 1.5
    for row in range(-1, int(V_MAX / dv) + 2):
        for col in range(int(U_MIN / dx) - 1, int(U_MAX / dx) + 2):
            cu = col * dx + (dx / 2 if row % 2 else 0)
            cv = row * dv
            pts = [(cu + r * math.cos(math.radians(30 + 60 * k)), cv + r * math.sin(math.radians(30 + 60 * k)))
                   for k in range(6)]
            out.append(poly(pts, colors[(row * 2 + col) % len(colors)], grout))
    return out


def mosaic(colors, grout, size=30, seed=3):
    rnd = random.Random(seed)
    out = []
    for r in range(int(V_MAX / size) + 2):
        for c in range(int(U_MIN / size) - 1, int(U_MAX / size) + 2):
            u0, v0 = c * size, r * size
            out.append(poly([(u0, v0), (u0 + size, v0), (u0 + size, v0 + size), (u0, v0 + size)],
                            rnd.choice(colors), grout, 1.5))
    return out


def ashlar(colors, grout, row_h=70, seed=5):
    rnd = random.Random(seed)
    out = [poly([(U_MIN, 0), (U_MAX, 0), (U_MAX, V_MAX + 50), (U_MIN, V_MAX + 50)], grout, grout, 0.1)]
    for r in range(int(V_MAX / row_h) + 2):
        v0 = r * row_h
        u = U_MIN - rnd.uniform(0, 120)
        while u < U_MAX:
            ln = rnd.choice([90, 120, 150, 180])
            out.append(poly([(u + 3, v0 + 3), (u + ln - 3, v0 + 3), (u + ln - 3, v0 + row_h - 3), (u + 3, v0 + row_h - 3)],
                            rnd.choice(colors), grout, 2.5))
            u += ln
    return out


def inlay(base, grout, accent, size=184):
    out = [poly([(U_MIN, 0), (U_MAX, 0), (U_MAX, V_MAX + 50), (U_MIN, V_MAX + 50)], grout, grout, 0.1)]
    for r in range(int(V_MAX / size) + 2):
        for c in range(int(U_MIN / size) - 1, int(U_MAX / size) + 2):
            u0, v0 = c * size, r * size
            out.append(poly([(u0 + 4, v0 + 4), (u0 + size - 4, v0 + 4), (u0 + size - 4, v0 + size - 4), (u0 + 4, v0 + size - 4)],
                            base[(r + c) % len(base)], OUTLINE, 1.5, extra=' stroke-opacity="0.35"'))
            d = 18
            out.append(poly([(u0, v0 - d), (u0 + d, v0), (u0, v0 + d), (u0 - d, v0)], accent, OUTLINE, 2))
    return out


def carpet(base, stripe, border, band=276):
    out = [poly([(U_MIN, 0), (U_MAX, 0), (U_MAX, V_MAX + 50), (U_MIN, V_MAX + 50)], base, base, 0.1)]
    for c in range(int(U_MIN / band) - 1, int(U_MAX / band) + 2):
        u0 = c * band
        out.append(poly([(u0, 0), (u0 + 30, 0), (u0 + 30, V_MAX + 50), (u0, V_MAX + 50)], stripe, OUTLINE, 1.5,
                        extra=' stroke-opacity="0.4"'))
        out.append(poly([(u0 + 44, 0), (u0 + 52, 0), (u0 + 52, V_MAX + 50), (u0 + 44, V_MAX + 50)], border, border, 0.1))
    for r in range(int(V_MAX / 92) + 2):
        v = r * 92
        out.append(poly([(U_MIN, v), (U_MAX, v), (U_MAX, v + 4), (U_MIN, v + 4)], border, border, 0.1,
                        extra=' fill-opacity="0.35"'))
    return out


def pumpkins(colors, grout, size=92):
    """A pumpkin-orange and night checker with a little jack-o'-lantern face on every dark tile."""
    out = checker(colors, grout, size)
    for r in range(int(V_MAX / size) + 2):
        for c in range(int(U_MIN / size) - 1, int(U_MAX / size) + 2):
            if (r + c) % 2 == 0:
                continue
            cu, cv = c * size + size / 2, r * size + size / 2
            e = 10
            out.append(poly([(cu - 22, cv - 14), (cu - 22 + e, cv - 14 + e * 1.4), (cu - 22 - e, cv - 14 + e * 1.4)], "#f0a33a", "#f0a33a", 0.1))
            out.append(poly([(cu + 22, cv - 14), (cu + 22 + e, cv - 14 + e * 1.4), (cu + 22 - e, cv - 14 + e * 1.4)], "#f0a33a", "#f0a33a", 0.1))
            out.append(poly([(cu - 28, cv + 10), (cu - 14, cv + 20), (cu, cv + 12), (cu + 14, cv + 20), (cu + 28, cv + 10), (cu + 14, cv + 28), (cu - 14, cv + 28)],
                            "#f0a33a", "#f0a33a", 0.1))
    return out


def webs(colors, grout):
    """Dark boards of a haunted house, with cobweb corners."""
    out = planks(colors, grout, row_h=46, length=320, seed=13, grain="#8c6fae")
    for cu in (-400, 300, 1000, 1700, 2300):
        for k in range(5):
            a = project(cu + k * 30, 0)
            b = project(cu + 150, 6 + k * 26)
            out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#e9e2f2" stroke-width="1.5" stroke-opacity="0.5"/>'
                       % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1])))
    return out


FLOORS = [
    # (file stem, scene name, pattern)
    ("floor_oak", "Oak Boards", lambda: planks(["#d9a066", "#cf9458", "#e2ad74"], "#8a5530", grain="#b7794a")),
    ("floor_walnut", "Walnut Herringbone", lambda: herringbone(["#8a5530", "#9c6438", "#7a4a2a"], OUTLINE)),
    ("floor_terracotta", "Terracotta", lambda: checker(["#d98b5f", "#c97a50"], "#f1dfba")),
    ("floor_monochrome", "Black and White", lambda: checker(["#fbf0d9", "#3b2a1e"], "#c9b58e")),
    ("floor_marble", "Brass Marble", lambda: inlay(["#f4e6c7", "#efe0c0"], "#c9b58e", "#dfa840")),
    ("floor_hexteal", "Teal Hexagons", lambda: hexagons(["#86bdb0", "#74c6b8", "#5fa89b"], "#f1dfba")),
    ("floor_cherry", "Cherry Parquet", lambda: parquet(["#b5553c", "#a04a33", "#c0603f"], "#6e3524")),
    ("floor_slate", "Slate Stone", lambda: ashlar(["#6f7a7a", "#7d8886", "#5f6a6b", "#88918c"], "#3b3b36", row_h=92)),
    ("floor_mosaic", "Sunset Mosaic", lambda: mosaic(["#f0a33a", "#dfa840", "#e07a6a", "#fbf0d9", "#2f968a"], "#f4e6c7")),
    ("floor_rose", "Rose Checker", lambda: checker(["#f4e6c7", "#e8a598"], "#c9b58e")),
    ("floor_diamond", "Harlequin", lambda: diagonal(["#2f968a", "#f4e6c7"], "#c9b58e")),
    ("floor_carpet", "Velvet Carpet", lambda: carpet("#9c3b3b", "#dfa840", "#6e2424")),
    ("floor_pumpkin", "Pumpkin Patch", lambda: pumpkins(["#e8892e", "#3a2540"], "#2a1a2e")),
    ("floor_haunted", "Haunted Boards", lambda: webs(["#4a3560", "#3f2d52", "#55406b"], "#22162c")),
]


def floor_svg(shapes):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="2200px" height="450px" viewBox="0 0 2200 450">\n<defs>\n'
            '<linearGradient id="g1" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#3a2010" stop-opacity="0.42"/>'
            '<stop offset="40%" stop-color="#3a2010" stop-opacity="0.16"/><stop offset="100%" stop-color="#3a2010" stop-opacity="0"/></linearGradient>\n'
            '<linearGradient id="g2" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#3a2010" stop-opacity="0"/>'
            '<stop offset="100%" stop-color="#3a2010" stop-opacity="0.12"/></linearGradient>\n</defs>\n'
            '<rect x="0" y="0" width="2200" height="450" fill="#efe0c0"/>\n')
    tail = ('<rect x="0" y="0" width="2200" height="70" fill="url(#g1)"/>\n'
            '<rect x="0" y="230" width="2200" height="220" fill="url(#g2)"/>\n'
            '<line x1="-4" y1="1" x2="2204" y2="1" stroke="#3a2820" stroke-width="4" stroke-linecap="round"/>\n</svg>\n')
    return head + "\n".join(shapes) + "\n" + tail


def card_svg(body, view):
    """A square picture in a brass frame: the part `view` (x, y, w, h) of the drawing, scaled to
    fill the frame's opening. What spills past the opening is covered by the frame itself."""
    x, y, w, h = view
    inner = 172.0
    k = max(inner / w, inner / h)
    tx = 14 + (inner - w * k) / 2 - x * k
    ty = 14 + (inner - h * k) / 2 - y * k
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200px" height="200px" viewBox="0 0 200 200">\n'
            '<g transform="translate(%s %s) scale(%s)">\n%s\n</g>\n'
            '<path d="M0 0H200V200H0ZM14 14H186V186H14Z" fill="#dfa840" fill-rule="evenodd"/>\n'
            '<path d="M4 4H196V196H4ZM14 14H186V186H14Z" fill="#dfa840" fill-rule="evenodd" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            '<rect x="8" y="7" width="184" height="3" rx="1.5" fill="#f7d88a"/>\n'
            '<rect x="14" y="14" width="172" height="172" fill="none" stroke="%s" stroke-width="3"/>\n</svg>\n'
            % (fmt(tx), fmt(ty), fmt(k), body, OUTLINE, OUTLINE))


def body_of(svg, view=None):
    """The drawing inside an svg element; with a view, only the shapes that may reach it
    (polygons, rects and lines entirely outside it are left out, to keep the card small)."""
    m = re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S)
    body = m.group(1)
    if not view:
        return body
    x, y, w, h = view
    kept = []
    for line in body.splitlines():
        pm = re.match(r'<polygon points="([^"]+)"', line)
        rm = re.match(r'<rect x="([-\d.]+)" y="([-\d.]+)" width="([-\d.]+)" height="([-\d.]+)"', line)
        box = None
        if pm:
            pts = [tuple(map(float, p.split(","))) for p in pm.group(1).split()]
            box = (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
        elif rm:
            rx, ry, rw, rh = map(float, rm.groups())
            box = (rx, ry, rx + rw, ry + rh)
        if box and (box[2] < x - 20 or box[0] > x + w + 20 or box[3] < y - 20 or box[1] > y + h + 20):
            continue
        kept.append(line)
    return "\n".join(kept)


# ---------------------------------------------------------------- walls

WALL_TOP, WALL_BOTTOM = 188, 556   # from the picture rail down to the chair rail
HOLES = [(1470, 320, 1710, 560), (760, 370, 940, 650)]   # window and door openings
PATTERN_FILLS = ("#ecd09f", "#e3c38e", "#e6c58f", "#dfc08a")


def cut(x0, y0, x1, y1):
    """The rectangle (x0, y0)-(x1, y1) less the two openings, as a list of rectangles, kept
    inside the room's wall."""
    x0, x1 = max(x0, 0), min(x1, 1800)
    y0, y1 = max(y0, WALL_TOP), min(y1, WALL_BOTTOM)
    if x1 <= x0 or y1 <= y0:
        return []
    parts = [(x0, y0, x1, y1)]
    for hx0, hy0, hx1, hy1 in HOLES:
        nxt = []
        for a0, b0, a1, b1 in parts:
            if a1 <= hx0 or a0 >= hx1 or b1 <= hy0 or b0 >= hy1:
                nxt.append((a0, b0, a1, b1))
                continue
            if b0 < hy0: nxt.append((a0, b0, a1, hy0))
            if b1 > hy1: nxt.append((a0, hy1, a1, b1))
            top, bot = max(b0, hy0), min(b1, hy1)
            if a0 < hx0: nxt.append((a0, top, hx0, bot))
            if a1 > hx1: nxt.append((hx1, top, a1, bot))
        parts = nxt
    return [p for p in parts if p[2] - p[0] > 0.5 and p[3] - p[1] > 0.5]


def clear(x0, y0, x1, y1, margin=6):
    if x0 < 0 or x1 > 1800 or y0 < WALL_TOP or y1 > WALL_BOTTOM:
        return False
    return all(x1 + margin <= hx0 or x0 - margin >= hx1 or y1 + margin <= hy0 or y0 - margin >= hy1
               for hx0, hy0, hx1, hy1 in HOLES)


def rects(x0, y0, x1, y1, fill, extra=""):
    return ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (fmt(a), fmt(b), fmt(c - a), fmt(d - b), fill, extra)
            for a, b, c, d in cut(x0, y0, x1, y1)]


def wall_stripes(wide, thin, w=60, band=30):
    out = []
    for x in range(0, 1800, w):
        out += rects(x + 15, WALL_TOP, x + 15 + band, WALL_BOTTOM, wide)
        out += rects(x + 29, WALL_TOP, x + 31, WALL_BOTTOM, thin)
    return out


def wall_bricks(brick, brick2, mortar_line):
    rnd = random.Random(21)
    out = []
    bh, bw = 34, 88
    for r, y in enumerate(range(WALL_TOP, WALL_BOTTOM, bh)):
        off = 0 if r % 2 == 0 else -bw / 2
        x = off
        while x < 1800:
            col = brick if rnd.random() < 0.6 else brick2
            for a, b, c, d in cut(x + 3, y + 3, x + bw - 3, min(y + bh - 3, WALL_BOTTOM)):
                out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s" stroke="%s" stroke-width="1.5" stroke-opacity="0.5"/>'
                           % (fmt(a), fmt(b), fmt(c - a), fmt(d - b), col, mortar_line))
            x += bw
    return out


def wall_panels(wood, wood2, seam):
    rnd = random.Random(4)
    out = []
    x = 0
    while x < 1800:
        w = rnd.choice([52, 60, 68])
        out += rects(x, WALL_TOP, x + w, WALL_BOTTOM, rnd.choice([wood, wood2]))
        out += rects(x + w - 2, WALL_TOP, x + w + 1, WALL_BOTTOM, seam)
        for _ in range(2):
            ky = rnd.uniform(WALL_TOP + 40, WALL_BOTTOM - 40)
            kx = x + w / 2 + rnd.uniform(-8, 8)
            if clear(kx - 8, ky - 5, kx + 8, ky + 5):
                out.append('<ellipse cx="%s" cy="%s" rx="6" ry="3.5" fill="%s" fill-opacity="0.7"/>' % (fmt(kx), fmt(ky), seam))
        x += w
    return out


def wall_subway(tile, tile2, grout_line):
    out = []
    th, tw = 28, 58
    for r, y in enumerate(range(WALL_TOP, WALL_BOTTOM, th)):
        x = 0 if r % 2 == 0 else -tw / 2
        while x < 1800:
            for a, b, c, d in cut(x + 2, y + 2, x + tw - 2, min(y + th - 2, WALL_BOTTOM)):
                out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="%s" stroke="%s" stroke-width="1.5" stroke-opacity="0.45"/>'
                           % (fmt(a), fmt(b), fmt(c - a), fmt(d - b), tile if (x // tw + r) % 5 else tile2, grout_line))
            x += tw
    return out


def bat(x, y, s, fill):
    return ('<path transform="translate(%s %s) scale(%s)" d="M0 -4 q4 -6 8 -2 q6 -8 16 -2 q-8 2 -8 10 q-4 -4 -8 2 '
            'q-4 -6 -8 -2 q0 -8 -8 -10 q10 -6 16 2 z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
            % (fmt(x), fmt(y), fmt(s), fill, OUTLINE))


def wall_haunted(star, batc):
    rnd = random.Random(31)
    out = []
    for x in range(0, 1800, 60):
        out += rects(x + 20, WALL_TOP, x + 40, WALL_BOTTOM, "#463259")
    for _ in range(70):
        x, y = rnd.uniform(10, 1790), rnd.uniform(WALL_TOP + 20, WALL_BOTTOM - 20)
        if clear(x - 20, y - 14, x + 20, y + 14):
            if rnd.random() < 0.35:
                out.append(bat(x - 12, y, rnd.uniform(1.1, 1.6), batc))
            else:
                out.append('<path d="M%s %s l2.5 6 l6 2.5 l-6 2.5 l-2.5 6 l-2.5 -6 l-6 -2.5 l6 -2.5 z" fill="%s" fill-opacity="0.8"/>'
                           % (fmt(x), fmt(y - 8), star))
    # a garland of little pumpkins under the picture rail
    for x in range(30, 1800, 90):
        if not clear(x - 45, 196, x + 45, 228, margin=0):
            continue
        out.append('<path d="M%s 196 q45 22 90 0" fill="none" stroke="#2a1a12" stroke-width="2"/>' % fmt(x - 45))
        out.append('<ellipse cx="%s" cy="214" rx="11" ry="9" fill="#e8892e" stroke="%s" stroke-width="2"/>' % (fmt(x), OUTLINE))
        out.append('<rect x="%s" y="202" width="3" height="5" fill="#2f6b3a"/>' % fmt(x - 1.5))
    return out


# Each wall: (file stem, scene name, base colour, pattern, wainscot colours (panel, dark, light), crown band)
WALLS = [
    ("wall_mint", "Mint Stripes", "#d6ecdf", lambda: wall_stripes("#c3e2d0", "#b1d6c1"),
     ("#b7794a", "#8a5530", "#d9a066"), "#8a5530"),
    ("wall_brick", "Red Brick", "#e9d8bd", lambda: wall_bricks("#b5553c", "#a34a33", OUTLINE),
     ("#6e4429", "#4f2f1c", "#8f5d3a"), "#6e4429"),
    ("wall_panels", "Oak Panels", "#cf9458", lambda: wall_panels("#d9a066", "#cf9458", "#8a5530"),
     ("#f1dfba", "#c9a46a", "#fbf0d9"), "#1f6e66"),
    ("wall_subway", "Cream Tiles", "#c9b58e", lambda: wall_subway("#fbf0d9", "#e4f1ec", "#8a7a5e"),
     ("#1f6e66", "#174f4a", "#2f968a"), "#1f6e66"),
    ("wall_haunted", "Haunted Night", "#3a2a4a", lambda: wall_haunted("#f7d88a", "#2a1a2e"),
     ("#5a3a6e", "#3a2540", "#e8892e"), "#3a2540"),
]

WAINSCOT_MARKS = ('y="574"', 'y="586"', 'y="589"', 'y1="616"')


def wall_svg(template, base, pattern, wainscot, crown):
    panel, dark, light = wainscot
    out = []
    inserted = False
    for line in template.splitlines():
        if any('fill="%s"' % c in line for c in PATTERN_FILLS):
            continue
        if 'fill="#f3dcb2"' in line:
            out.append(line.replace("#f3dcb2", base))
            out += pattern
            inserted = True
            continue
        if any(m in line for m in WAINSCOT_MARKS):
            line = line.replace("#2f968a", panel).replace("#1f6e66", dark).replace("#74c6b8", light)
        if 'y="74" width="1808" height="20"' in line:
            line = line.replace("#1f6e66", crown)
        out.append(line)
    assert inserted, "the default wall has no wallpaper base"
    return "\n".join(out) + "\n"


# The shop's wall is the 1800 x 650 wall of the room, drawn in the middle of a wider picture
# (its copies, mirrored at the left and plain at the right, fill the edges of wide screens) under
# a plain band at the top. Each covering redraws the room's wall and is laid out the same way.
ROOM = '<g transform="translate(200 100)">'


def split_wall(wall):
    """The default wall as (what comes before its copies, the room's own drawing)."""
    start = wall.index(ROOM) + len(ROOM)
    depth, i = 1, start
    while depth:
        m = re.compile(r"<g[ >]|</g>").search(wall, i)
        depth += 1 if m.group(0).startswith("<g") else -1
        i = m.end()
    room = wall[start:i - len("</g>")]
    first = wall.index('<g transform="matrix(-1 0 0 1 200 100)">')
    return wall[:first], room


def compose_wall(head, base, room):
    return (head.replace("#f3dcb2", base) + '<g transform="matrix(-1 0 0 1 200 100)">\n' + room + "\n</g>"
            + '<g transform="translate(2000 100)">\n' + room + "\n</g>" + ROOM + "\n" + room + "\n</g></svg>\n")


def main():
    os.makedirs(os.path.join(SHOP, "floors"), exist_ok=True)
    os.makedirs(os.path.join(SHOP, "walls"), exist_ok=True)
    default_floor = open(os.path.join(SHOP, "floor.svg")).read()
    head, default_room = split_wall(open(os.path.join(SHOP, "wall.svg")).read())

    def write(path, text):
        with open(path, "w") as f:
            f.write(text)

    # Cards show the middle of the floor near the front, and the room's wall left of the door
    # with its wainscot.
    floor_view = (900, 150, 400, 260)
    wall_view = (420, 330, 300, 310)
    room_svg = '<svg xmlns="http://www.w3.org/2000/svg" width="1800px" height="650px" viewBox="0 0 1800 650">%s</svg>'
    defs = head[head.index("<defs>"):head.index("</defs>") + len("</defs>")]
    write(os.path.join(SHOP, "floors", "floor_default_card.svg"), card_svg(body_of(default_floor, floor_view), floor_view))
    write(os.path.join(SHOP, "walls", "wall_default_card.svg"),
          card_svg(defs + body_of(room_svg % default_room, wall_view), wall_view))
    for stem, _name, pattern in FLOORS:
        svg = floor_svg(pattern())
        write(os.path.join(SHOP, "floors", stem + ".svg"), svg)
        write(os.path.join(SHOP, "floors", stem + "_card.svg"), card_svg(body_of(svg, floor_view), floor_view))
    for stem, _name, base, pattern, wainscot, crown in WALLS:
        room = wall_svg(default_room, base, pattern(), wainscot, crown)
        write(os.path.join(SHOP, "walls", stem + ".svg"), compose_wall(head, base, room))
        write(os.path.join(SHOP, "walls", stem + "_card.svg"), card_svg(defs + body_of(room_svg % room, wall_view), wall_view))


if __name__ == "__main__":
    main()
