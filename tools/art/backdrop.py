#!/usr/bin/env python3
"""Writes the starting location's backdrop art: Assets/Background/Hillside/<Season>/<Period>/{rear,front}.svg.

Rear: sky, sun or moon, clouds, far hills with a hamlet (64 x 24 world units at 25 px a unit).
Front: near hills, trees, fence, path, lamps and season details (96 x 16 units).
Only shapes, paths, gradients and opacity are used, so SDL_image draws every part.
Run from the repository root: python3 tools/art/backdrop.py
"""
import math
import os
import random
import zlib

from colours import hexrgb, mix, rgbhex

SEASONS = ["Fall", "Rainy", "Summer", "Winter"]
PERIODS = ["Dawn", "Day", "Dusk", "Night"]
PPU = 25
# The sun and the moon stand at one place at every hour, so a cross-fade between two times of
# day shows one body changing, never two.
BODY = (990, 226, 19)
REAR_W, REAR_H = 1600, 600    # rear top is world y 15, bottom -9
FRONT_W, FRONT_H = 2400, 400  # front top is world y 4, bottom -12


def mul(a, m):
    a = hexrgb(a)
    return rgbhex(tuple(x * y for x, y in zip(a, m)))


SKY = {  # top, middle, horizon
    "Dawn": ("#8c87d2", "#f0a9bb", "#ffd6a6"),
    "Day": ("#5fa9e6", "#9fd3f3", "#d8f1fb"),
    "Dusk": ("#3f3778", "#bb5f8c", "#f8a25e"),
    "Night": ("#0f1533", "#1c2650", "#34467a"),
}
LIGHT = {  # multiply, haze colour, haze amount
    "Dawn": ((1.0, 0.9, 0.9), "#f3b9ab", 0.16),
    "Day": ((1.0, 1.0, 1.0), "#ffffff", 0.0),
    "Dusk": ((0.93, 0.74, 0.72), "#a9587a", 0.22),
    "Night": ((0.34, 0.4, 0.62), "#1a2452", 0.12),
}
PALETTE = {
    "Summer": dict(far="#93c7a0", mid="#73b178", near="#5fa25b", ground="#79b566", tree=["#3f8a4c", "#57a357", "#2f7a45"],
                   trunk="#7a5236", accent=["#f6a8ba", "#ffe08a", "#ffffff", "#c9a7f0"], roof="#c8643f"),
    "Fall": dict(far="#c7ab82", mid="#cf9a5c", near="#c58743", ground="#b98c52", tree=["#e07b39", "#dba23a", "#b9502f"],
                 trunk="#6e4a30", accent=["#e4843a", "#c9552d", "#e8b340"], roof="#9c4a34"),
    "Winter": dict(far="#d9e3ee", mid="#e8eff6", near="#f2f6fa", ground="#f7f9fc", tree=["#4b7868", "#3e6b5d", "#5b8777"],
                   trunk="#6a5040", accent=["#ffffff", "#dbe7f3"], roof="#8a5a4a"),
    "Rainy": dict(far="#8ca99c", mid="#719783", near="#608871", ground="#6f8f6b", tree=["#4e7a5c", "#3f6c50", "#5b8766"],
                  trunk="#5e4634", accent=["#a8bfcc", "#c4d4dd"], roof="#8a5646"),
}


def lit(colour, period, extra_haze=0.0, haze_to=None):
    m, haze, amount = LIGHT[period]
    c = mul(colour, m)
    c = mix(c, haze, amount)
    if extra_haze:
        c = mix(c, haze_to, extra_haze)
    return c


def sky_colours(season, period):
    top, mid, hor = SKY[period]
    if season == "Rainy":
        grey = {"Dawn": "#9a93a3", "Day": "#9aa6b1", "Dusk": "#7d6f86", "Night": "#1b2236"}[period]
        top, mid, hor = mix(top, grey, 0.6), mix(mid, grey, 0.6), mix(hor, grey, 0.55)
    if season == "Winter" and period != "Night":
        top, mid, hor = mix(top, "#e8f0f7", 0.18), mix(mid, "#eef4f9", 0.25), mix(hor, "#f4f8fb", 0.3)
    if season == "Fall" and period == "Day":
        hor = mix(hor, "#fbe6c4", 0.35)
    return top, mid, hor


def ridge(rng, width, base, amp, waves, step=40):
    phases = [(rng.uniform(0, 6.28), rng.uniform(0.6, 1.4)) for _ in range(waves)]
    pts = []
    for x in range(-step, width + 2 * step, step):
        y = base
        for i, (ph, k) in enumerate(phases):
            y -= amp / (i + 1) * math.sin(x / width * math.pi * (i + 1.3) * k * 2 + ph)
        pts.append((x, y))
    return pts


def smooth_path(pts, bottom):
    d = ["M %.1f %.1f" % pts[0]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        if i == 1:
            d.append("L %.1f %.1f" % p1)
        d.append("C %.1f %.1f %.1f %.1f %.1f %.1f" % (c1 + c2 + p2))
    d.append("L %.1f %.1f L %.1f %.1f Z" % (pts[-2][0], bottom, pts[0][0], bottom))
    return " ".join(d)


def height_at(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def glow(gid, cx, cy, r, colour, opacity):
    return ('<radialGradient id="%s" cx="%.1f" cy="%.1f" r="%.1f" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="%s" stop-opacity="%.2f"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient>' % (gid, cx, cy, r, colour, opacity, colour), '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#%s)"/>' % (cx, cy, r, gid))


def cloud(rng, cx, cy, scale, colour, opacity):
    parts = []
    for dx, dy, r in [(-1.2, 0.25, 0.7), (-0.4, -0.2, 0.95), (0.5, -0.05, 0.85), (1.25, 0.3, 0.6), (0, 0.35, 0.8)]:
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f"/>' % (
            cx + dx * 30 * scale, cy + dy * 30 * scale, r * 34 * scale, r * 26 * scale))
    return '<g fill="%s" fill-opacity="%.2f">%s</g>' % (colour, opacity, "".join(parts))


def house(x, y, colour, roof, window_lit, period):
    w, h = 16, 11
    win = "#ffd27a" if window_lit else mix(colour, "#2a3550", 0.45)
    s = ['<rect x="%.1f" y="%.1f" width="%d" height="%d" fill="%s"/>' % (x - w / 2, y - h, w, h, colour),
         '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (x - w / 2 - 2, y - h, x + w / 2 + 2, y - h, x, y - h - 8, roof),
         '<rect x="%.1f" y="%.1f" width="4" height="4" fill="%s"/>' % (x - 5, y - h + 3, win),
         '<rect x="%.1f" y="%.1f" width="4" height="4" fill="%s"/>' % (x + 1.5, y - h + 3, win)]
    return "".join(s)


def windmill(x, y, wall, roof, window_lit):
    out = ['<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (x - 7, y, x + 7, y, x + 4, y - 26, x - 4, y - 26, wall),
           '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (x - 6, y - 26, x + 6, y - 26, x, y - 34, roof),
           '<rect x="%.1f" y="%.1f" width="3" height="5" fill="%s"/>' % (x - 1.5, y - 14, "#ffd27a" if window_lit else mix(wall, "#2a3550", 0.45))]
    hub = (x, y - 27)
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        dx, dy = math.cos(r), math.sin(r)
        px, py = -dy, dx
        tip = (hub[0] + dx * 20, hub[1] + dy * 20)
        out.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s" fill-opacity="0.9"/>' % (
            hub[0] + px * 1, hub[1] + py * 1, tip[0] + px * 1, tip[1] + py * 1, tip[0] + px * 5, tip[1] + py * 5,
            hub[0] + dx * 6 + px * 5, hub[1] + dy * 6 + py * 5, mix(wall, "#6b5a4a", 0.35)))
    out.append('<circle cx="%.1f" cy="%.1f" r="2" fill="%s"/>' % (hub[0], hub[1], roof))
    return "".join(out)


def rear_svg(season, period):
    rng = random.Random(zlib.crc32((season + "rear").encode()))  # same layout at every hour
    pal = PALETTE[season]
    top, mid, hor = sky_colours(season, period)
    defs, body = [], []
    defs.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="%d" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                '</linearGradient>' % (340, top, mid, hor))
    body.append('<rect width="%d" height="%d" fill="url(#sky)"/>' % (REAR_W, REAR_H))
    if period == "Night":
        srng = random.Random(7)
        stars = []
        for _ in range(220):
            x, y = srng.uniform(0, REAR_W), srng.uniform(0, 300)
            r = srng.choice([0.7, 0.9, 1.1, 1.5])
            o = srng.uniform(0.35, 0.95) * (0.35 if season == "Rainy" else 1)
            stars.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill-opacity="%.2f"/>' % (x, y, r, o))
        body.append('<g fill="#fff8e0">%s</g>' % "".join(stars))
        g = glow("moonglow", BODY[0], BODY[1], 70, "#e8ecff", 0.35)
        defs.append(g[0])
        body.append(g[1])
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#f6f2d8"/>'
                    '<circle cx="%d" cy="%d" r="4" fill="#e4dfc0"/><circle cx="%d" cy="%d" r="3" fill="#e4dfc0"/>' % (
                        BODY[0], BODY[1], BODY[2], BODY[0] - 6, BODY[1] - 5, BODY[0] + 6, BODY[1] + 6))
    else:
        sun = {"Dawn": ("#ffe2a8", 150), "Day": ("#fff4b8", 110), "Dusk": ("#ffb46e", 170)}[period]
        sun = (BODY[0], BODY[1]) + sun
        g = glow("sunglow", sun[0], sun[1], sun[3], sun[2], 0.25 if season == "Rainy" else 0.7)
        defs.append(g[0])
        body.append(g[1])
        if season != "Rainy":
            body.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (sun[0], sun[1], BODY[2], sun[2]))
    # Clouds: a few soft ones, a blanket of them when it rains.
    cloud_col = {"Dawn": "#ffe9ee", "Day": "#ffffff", "Dusk": "#f2b3a8", "Night": "#3a4670"}[period]
    if season == "Rainy":
        dark = {"Dawn": "#a49cab", "Day": "#aeb7c0", "Dusk": "#86768c", "Night": "#262e48"}[period]
        for i in range(26):
            body.append(cloud(rng, i * 66 - 20 + rng.uniform(-15, 15), rng.uniform(150, 250), rng.uniform(1.3, 2.0),
                              mix(dark, "#ffffff", rng.uniform(0, 0.15)), 0.92))
    else:
        sun_x = BODY[0]
        for i in range(12):
            cx = 60 + i * 135 + rng.uniform(-40, 40)
            cy, sc = rng.uniform(140, 250), rng.uniform(0.8, 1.5)
            if abs(cx - sun_x) < 130:
                continue  # keep the sun or moon clear
            body.append(cloud(rng, cx, cy, sc, cloud_col, 0.55 if period == "Night" else 0.75))
    # Distant mountains, then far hills in two bands, hazed towards the horizon colour.
    mountains = ridge(rng, REAR_W, 292, 34, 4, step=30)
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(mountains, REAR_H), lit(mix(pal["far"], "#8fa6c8", 0.5), period, 0.62, hor)))
    if season == "Winter" or season == "Fall":
        body.append('<path d="%s" fill="#ffffff" fill-opacity="%.2f"/>' % (
            smooth_path([(x, y + 2) for x, y in mountains], REAR_H), 0.25 if season == "Fall" else 0.45))
        body.append('<path d="%s" fill="%s"/>' % (smooth_path([(x, y + 9) for x, y in mountains], REAR_H),
                                                   lit(mix(pal["far"], "#8fa6c8", 0.5), period, 0.6, hor)))
    far = ridge(rng, REAR_W, 314, 18, 3)
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(far, REAR_H), lit(pal["far"], period, 0.45, hor)))
    midr = ridge(rng, REAR_W, 336, 12, 3)
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(midr, REAR_H), lit(pal["mid"], period, 0.22, hor)))
    # A hamlet on the middle hills; its windows glow at dusk and night.
    wall = lit("#efe3cf", period, 0.2, hor)
    roof = lit(pal["roof"], period, 0.2, hor)
    for hx in [560, 590, 618, 880, 905, 1150, 1180]:
        body.append(house(hx, height_at(midr, hx) + 6, wall, roof, period in ("Dusk", "Night"), period))
    body.append(windmill(760, height_at(midr, 760) + 4, wall, roof, period in ("Dusk", "Night")))
    ground = ridge(rng, REAR_W, 356, 5, 2)
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(ground, REAR_H), lit(pal["near"], period, 0.12, hor)))
    if season == "Winter":
        body.append('<path d="%s" fill="#ffffff" fill-opacity="0.35"/>' % smooth_path([(x, y + 3) for x, y in far], REAR_H))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pixels-per-unit="%d"><defs>%s</defs>%s</svg>\n' % (REAR_W, REAR_H, REAR_W, REAR_H, PPU, "".join(defs), "".join(body)))


def round_tree(x, y, s, leaf, trunk, period, season):
    out = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 2.5 * s, y - 16 * s, 5 * s, 16 * s, lit(trunk, period))]
    dark, light = lit(mix(leaf, "#203020", 0.2), period), lit(mix(leaf, "#ffffff", 0.18), period)
    for dx, dy, r, c in [(-7, -22, 11, dark), (7, -23, 11, dark), (0, -31, 13, lit(leaf, period)), (-3, -34, 6, light)]:
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + dx * s, y + dy * s, r * s, c))
    return "".join(out)


def pine(x, y, s, leaf, trunk, period, snow):
    out = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x - 2 * s, y - 8 * s, 4 * s, 8 * s, lit(trunk, period))]
    for i, (w, top, bot) in enumerate([(15, -26, -6), (12, -36, -16), (8, -45, -27)]):
        c = lit(mix(leaf, "#ffffff", 0.06 * i), period)
        out.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
            x - w * s, y + bot * s, x + w * s, y + bot * s, x, y + top * s, c))
        if snow:
            out.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
                x - w * 0.45 * s, y + (top + (bot - top) * 0.45) * s, x + w * 0.45 * s, y + (top + (bot - top) * 0.45) * s,
                x, y + top * s, lit("#ffffff", period)))
    return "".join(out)


def lamp(x, y, period, defs, idx):
    out = ['<rect x="%.1f" y="%.1f" width="3" height="34" fill="%s"/>' % (x - 1.5, y - 34, lit("#4a4a55", period)),
           '<rect x="%.1f" y="%.1f" width="9" height="8" rx="2" fill="%s"/>' % (x - 4.5, y - 42, lit("#3c3c46", period))]
    on = period in ("Dusk", "Night")
    out.append('<rect x="%.1f" y="%.1f" width="5" height="5" fill="%s"/>' % (x - 2.5, y - 40.5, "#ffe08a" if on else lit("#d9d4c0", period)))
    if on:
        g = glow("lamp%d" % idx, x, y - 38, 42, "#ffd27a", 0.45)
        defs.append(g[0])
        out.append(g[1])
    return "".join(out)


def front_svg(season, period):
    rng = random.Random(zlib.crc32((season + "front").encode()))
    pal = PALETTE[season]
    _, _, hor = sky_colours(season, period)
    defs, body = [], []
    near = ridge(rng, FRONT_W, 84, 22, 3, step=60)
    defs.append('<linearGradient id="hill" x1="0" y1="90" x2="0" y2="400" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (
                    lit(pal["ground"], period), lit(mix(pal["ground"], "#2d3b28", 0.3), period)))
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(near, FRONT_H), lit(mix(pal["near"], "#ffffff", 0.08), period, 0.08, hor)))
    body.append('<path d="M -20 96 C 600 90 1800 100 2420 92 L 2420 400 L -20 400 Z" fill="url(#hill)"/>')
    # Trees along the ridge, leaving the middle clear for the café.
    for tx in list(range(40, FRONT_W, 55)) + list(range(20, FRONT_W, 90)):
        if 1030 < tx < 1370:
            continue
        tx += rng.uniform(-18, 18)
        ty = height_at(near, tx) + rng.uniform(4, 16)
        s = rng.uniform(0.8, 1.25)
        leaf = rng.choice(pal["tree"])
        if season == "Winter" or rng.random() < 0.3:
            body.append(pine(tx, ty, s, leaf, pal["trunk"], period, season == "Winter"))
        else:
            body.append(round_tree(tx, ty, s, leaf, pal["trunk"], period, season))
    # The path and a low fence at the foot of the hill.
    path_col = lit({"Winter": "#e3e6ea", "Rainy": "#9b8b74"}.get(season, "#d9c49a"), period)
    body.append('<path d="M -20 120 C 500 110 900 126 1200 122 C 1500 118 1900 128 2420 116 L 2420 140 '
                'C 1900 152 1500 142 1200 146 C 900 150 500 134 -20 146 Z" fill="%s"/>' % path_col)
    fence = lit("#a07a52" if season != "Winter" else "#8f7561", period)
    posts = []
    for fx in range(0, FRONT_W, 26):
        if 1040 < fx < 1360:
            continue
        posts.append('<rect x="%d" y="88" width="4" height="20"/>' % fx)
    body.append('<g fill="%s">%s</g>' % (fence, "".join(posts)))
    for lo, hi in [(0, 1040), (1360, FRONT_W)]:
        body.append('<rect x="%d" y="92" width="%d" height="3" fill="%s"/><rect x="%d" y="100" width="%d" height="3" fill="%s"/>' % (
            lo, hi - lo, fence, lo, hi - lo, fence))
    # Bushes along the fence line.
    for bx in range(10, FRONT_W, 70):
        if 1030 < bx < 1370:
            continue
        bx += rng.uniform(-20, 20)
        leaf = lit(mix(rng.choice(pal["tree"]), "#ffffff", 0.1), period)
        if season == "Winter":
            leaf = lit("#e9eff6", period)
        body.append('<g fill="%s"><circle cx="%.1f" cy="108" r="9"/><circle cx="%.1f" cy="105" r="11"/><circle cx="%.1f" cy="109" r="8"/></g>' % (
            leaf, bx - 9, bx, bx + 10))
    for i, lx in enumerate([1000, 1400, 420, 1980]):
        body.append(lamp(lx, 118, period, defs, i))
    # Season details on the ground.
    det = []
    for _ in range(260):
        x, y = rng.uniform(0, FRONT_W), rng.uniform(152, 392)
        if season == "Summer":
            c = lit(rng.choice(pal["accent"]), period)
            for _ in range(3):
                det.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
                    x + rng.uniform(-5, 5), y + rng.uniform(-2, 2), rng.uniform(1.4, 2.4), c))
        elif season == "Fall":
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="1.3" fill="%s"/>' % (x, y, rng.uniform(2, 3.2), lit(rng.choice(pal["accent"]), period)))
        elif season == "Winter":
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.7"/>' % (
                x, y, rng.uniform(8, 18), rng.uniform(2, 4), lit(rng.choice(["#ffffff", "#dbe6f2"]), period)))
        elif season == "Rainy" and rng.random() < 0.25:
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.55"/>' % (
                x, y, rng.uniform(10, 24), rng.uniform(2, 4), lit("#b9ccd8", period)))
    body.append("".join(det))
    grass = lit(mix(pal["near"], "#ffffff", 0.1), period)
    tufts = []
    for _ in range(140):
        x, y = rng.uniform(0, FRONT_W), rng.uniform(150, 395)
        tufts.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f"/>' % (x - 3, y, x + 3, y, x + rng.uniform(-2, 2), y - rng.uniform(5, 9)))
    if season != "Winter":
        body.append('<g fill="%s" fill-opacity="0.8">%s</g>' % (grass, "".join(tufts)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pixels-per-unit="%d"><defs>%s</defs>%s</svg>\n' % (FRONT_W, FRONT_H, FRONT_W, FRONT_H, PPU, "".join(defs), "".join(body)))


LAND = {  # ground, ground top, hedge, hedge light, tree, flowers (none when covered), flower-bed soil
    "Summer": ("#6fa85e", "#86bd6f", "#4f8a4a", "#66a35a", "#3f8a4c", ("#f4a6b8", "#ffe08a"), "#8c6240"),
    "Fall": ("#b98c52", "#caa063", "#c9552d", "#e07b39", "#dba23a", ("#e8b340", "#c9552d"), "#7a5236"),
    "Rainy": ("#5f8f57", "#74a268", "#3f6c50", "#4e7a5c", "#3f6c50", ("#c9a7f0", "#a8bfcc"), "#6e4a30"),
    "Winter": ("#eef3f8", "#ffffff", "#7f9e90", "#dbe7f3", "#5b8777", None, "#e3e9f0"),
}


def land_svg(season, which):
    """The extra land beside the café: 1 a hedge and a flower bed, 2 a tree, a bench and stones."""
    ground, top, hedge, hedge_light, tree, flowers, bed = LAND[season]
    snow = season == "Winter"
    b = ['<rect x="0" y="200" width="480" height="72" fill="%s"/>' % ground,
         '<rect x="-8" y="196" width="496" height="8" rx="4" fill="%s"/>' % top]
    if which == 1:
        b.append('<g fill="%s"><circle cx="40" cy="196" r="26"/><circle cx="82" cy="186" r="32"/><circle cx="128" cy="194" r="26"/>'
                 '<circle cx="360" cy="192" r="28"/><circle cx="404" cy="184" r="34"/><circle cx="448" cy="194" r="26"/></g>' % hedge)
        if snow:  # snow lying on the hedge tops
            b.append('<g fill="#ffffff"><ellipse cx="82" cy="162" rx="24" ry="10"/><ellipse cx="40" cy="176" rx="18" ry="8"/>'
                     '<ellipse cx="128" cy="174" rx="18" ry="8"/><ellipse cx="404" cy="158" rx="26" ry="10"/>'
                     '<ellipse cx="360" cy="170" rx="20" ry="8"/><ellipse cx="448" cy="174" rx="18" ry="8"/></g>')
        else:
            b.append('<g fill="%s"><circle cx="76" cy="176" r="12"/><circle cx="398" cy="172" r="12"/></g>' % hedge_light)
        b.append('<rect x="180" y="214" width="124" height="30" rx="8" fill="%s"/>' % bed)
        if flowers:
            b.append('<g fill="%s"><circle cx="196" cy="214" r="7"/><circle cx="236" cy="210" r="7"/><circle cx="276" cy="214" r="7"/></g>'
                     '<g fill="%s"><circle cx="216" cy="208" r="6"/><circle cx="256" cy="206" r="6"/><circle cx="292" cy="208" r="5"/></g>'
                     '<g fill="%s"><rect x="214" y="214" width="3" height="14"/><rect x="254" y="212" width="3" height="16"/></g>'
                     % (flowers[0], flowers[1], hedge_light))
        else:
            b.append('<rect x="180" y="210" width="124" height="10" rx="5" fill="#ffffff"/>')
    else:
        b.append('<rect x="330" y="120" width="14" height="84" fill="#7a5236"/>')
        b.append('<g fill="%s"><circle cx="316" cy="112" r="40"/><circle cx="362" cy="108" r="40"/><circle cx="338" cy="78" r="44"/></g>' % tree)
        if snow:
            b.append('<g fill="#ffffff"><ellipse cx="338" cy="44" rx="30" ry="12"/><ellipse cx="306" cy="84" rx="22" ry="8"/>'
                     '<ellipse cx="372" cy="80" rx="22" ry="8"/></g>')
        else:
            b.append('<circle cx="326" cy="70" r="16" fill="%s"/>' % mix(tree, "#ffffff", 0.2))
        b.append('<g fill="#a07a52"><rect x="120" y="168" width="110" height="10" rx="3"/><rect x="120" y="184" width="110" height="8" rx="3"/>'
                 '<rect x="128" y="192" width="8" height="16"/><rect x="214" y="192" width="8" height="16"/></g>')
        if snow:
            b.append('<rect x="120" y="164" width="110" height="6" rx="3" fill="#ffffff"/>')
        stones = "#b9c3cc" if snow else "#cdbfa4"
        b.append('<g fill="%s"><ellipse cx="60" cy="236" rx="22" ry="8"/><ellipse cx="120" cy="248" rx="20" ry="7"/>'
                 '<ellipse cx="180" cy="238" rx="22" ry="8"/></g>' % stones)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="272" viewBox="0 0 480 272" data-pivot="0.5 0">%s</svg>\n'
            % "".join(b))


GROUND_W, GROUND_H = 1600, 250  # 64 x 10 units, hung from the café's floor line, past the bottom of any view
GROUND = {  # top grass, soil below it, path, details
    "Summer": ("#6fa85e", "#5f9652", "#d9c49a"),
    "Fall": ("#b98c52", "#a47a45", "#d9c49a"),
    "Rainy": ("#5f8f57", "#547f4d", "#9b8b74"),
    "Winter": ("#eef3f8", "#dfe7f0", "#cfd8e2"),
}


def ground_svg(season, colours=None, accents=None):
    """The ground the café and its extra land stand on: it moves with them, so nothing of the
    backdrop shows under the café. Lit by the scene's light, like the land beside the café."""
    rng = random.Random(zlib.crc32((season + "ground").encode()))
    grass, soil, path = colours or GROUND[season]
    pal = {"accent": accents or PALETTE[season]["accent"]}
    b = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="%d" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>' % (GROUND_H, grass, soil),
         '<rect width="%d" height="%d" fill="url(#g)"/>' % (GROUND_W, GROUND_H),
         '<rect width="%d" height="3" fill="%s"/>' % (GROUND_W, mix(grass, "#3a2a22", 0.18)),
         '<path d="M 0 30 C 400 26 800 36 1200 30 C 1400 27 1500 32 1600 30 L 1600 48 C 1200 52 800 44 400 50 C 200 52 100 48 0 50 Z" '
         'fill="%s"/>' % path]
    det = []
    for _ in range(520):
        x, y = rng.uniform(0, GROUND_W), rng.uniform(58, GROUND_H - 4)
        if season == "Summer":
            c = rng.choice(pal["accent"])
            det.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, rng.uniform(1.0, 1.8), c))
        elif season == "Fall":
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="1" fill="%s"/>' % (x, y, rng.uniform(1.6, 2.6), rng.choice(pal["accent"])))
        elif season == "Winter":
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.8"/>' % (
                x, y, rng.uniform(5, 12), rng.uniform(1.5, 3)))
        elif rng.random() < 0.3:
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#b9ccd8" fill-opacity="0.55"/>' % (
                x, y, rng.uniform(6, 14), rng.uniform(1.5, 3)))
    b.append("".join(det))
    if season != "Winter" and not colours:
        tufts = []
        for _ in range(300):
            x, y = rng.uniform(0, GROUND_W), rng.choice([rng.uniform(8, 28), rng.uniform(56, GROUND_H - 2)])
            tufts.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f"/>' % (x - 2, y, x + 2, y, x + rng.uniform(-1.5, 1.5), y - rng.uniform(3, 6)))
        b.append('<g fill="%s" fill-opacity="0.8">%s</g>' % (mix(grass, "#ffffff", 0.15), "".join(tufts)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pixels-per-unit="%d" data-pivot="0.5 1">%s</svg>\n' % (GROUND_W, GROUND_H, GROUND_W, GROUND_H, PPU, "".join(b)))


def write_location(root, rear, front):
    """Writes a location's rear and front picture for every season and time of day."""
    for season in SEASONS:
        for period in PERIODS:
            folder = os.path.join(root, season, period)
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "rear.svg"), "w") as f:
                f.write(rear(season, period))
            with open(os.path.join(folder, "front.svg"), "w") as f:
                f.write(front(season, period))


def main():
    root = os.path.join("Assets", "Background", "Hillside")
    write_location(root, rear_svg, front_svg)
    for season in SEASONS:
        folder = os.path.join(root, "Land", season)
        os.makedirs(folder, exist_ok=True)
        for which in (1, 2):
            with open(os.path.join(folder, "moreLand%d.svg" % which), "w") as f:
                f.write(land_svg(season, which))
        with open(os.path.join(folder, "ground.svg"), "w") as f:
            f.write(ground_svg(season))


if __name__ == "__main__":
    main()
