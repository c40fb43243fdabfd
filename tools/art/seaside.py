#!/usr/bin/env python3
"""Writes the seaside location's art: Assets/Background/Seaside/<Season>/<Period>/{rear,front}.svg
and its extra land, Assets/Background/Seaside/Land/moreLand{1,2}.svg.

Rear: the same skies as the hillside, a sea to the horizon with an island, a lighthouse and sails.
Front: dunes with beach grass and palms, a boardwalk rail, lamps and season details on the sand.
Same sizes, light and haze as tools/art/backdrop.py, whose helpers it uses.
Run from the repository root: python3 tools/art/seaside.py
"""
import math
import os
import random
import zlib

from backdrop import (BODY, ground_svg, write_location, FRONT_H, FRONT_W, PERIODS, PPU, REAR_H, REAR_W, SEASONS, cloud, glow, height_at, lamp, lit,
                      ridge, sky_colours, smooth_path)
from colours import mix

PALETTE = {
    "Summer": dict(sea="#3f9fc4", far_sea="#7cc3db", island="#6fae7c", sand="#f0d49a", dune="#e6c27f",
                   leaf=["#3f8a4c", "#57a357"], trunk="#9a6b42", accent=["#f6a8ba", "#ffffff", "#ffb27a"]),
    "Fall": dict(sea="#3c7f9c", far_sea="#79a9bb", island="#b99a62", sand="#dcbb84", dune="#cfa86c",
                 leaf=["#7f8f3c", "#a0963a"], trunk="#85603e", accent=["#e4843a", "#c9552d", "#e8b340"]),
    "Winter": dict(sea="#4d7f98", far_sea="#9bbccc", island="#dfe8f0", sand="#eef2f6", dune="#e1e8ef",
                   leaf=["#4b7868", "#5b8777"], trunk="#7a6050", accent=["#ffffff", "#dbe7f3"]),
    "Rainy": dict(sea="#4c7584", far_sea="#8aa3ad", island="#6f8f78", sand="#c4b48f", dune="#b7a67f",
                  leaf=["#4e7a5c", "#3f6c50"], trunk="#6e5440", accent=["#a8bfcc", "#c4d4dd"]),
}
HORIZON = 300


def lighthouse(x, y, period, hor):
    wall, band, roof = lit("#f4efe6", period, 0.25, hor), lit("#c8553f", period, 0.25, hor), lit("#6a4a44", period, 0.25, hor)
    out = ['<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (x - 7, y, x + 7, y, x + 4.5, y - 40, x - 4.5, y - 40, wall)]
    for t in (0.3, 0.65):
        yy = y - 40 * t
        w = 7 - 2.5 * t
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="5" fill="%s"/>' % (x - w, yy - 5, 2 * w, band))
    lamp_on = period in ("Dusk", "Night")
    out.append('<rect x="-4" y="0" width="8" height="6" fill="%s" transform="translate(%.1f %.1f)"/>' % (
        "#ffe08a" if lamp_on else lit("#d9d4c0", period), x, y - 46))
    out.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (x - 6, y - 46, x + 6, y - 46, x, y - 54, roof))
    return "".join(out)


def sail(x, y, s, period, hor):
    hull, cloth = lit("#8a5a3c", period, 0.35, hor), lit("#fbf6ea", period, 0.35, hor)
    return ('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>'
            '<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s"/>' % (
                x - 9 * s, y - 3 * s, x + 9 * s, y - 3 * s, x + 6 * s, y, x - 6 * s, y, hull,
                x, y - 4 * s, x, y - 20 * s, x + 8 * s, y - 4 * s, cloth))


def rear_svg(season, period):
    rng = random.Random(zlib.crc32((season + "seaside rear").encode()))
    pal = PALETTE[season]
    top, mid, hor = sky_colours(season, period)
    defs, body = [], []
    defs.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="%d" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                '</linearGradient>' % (HORIZON, top, mid, hor))
    body.append('<rect width="%d" height="%d" fill="url(#sky)"/>' % (REAR_W, REAR_H))
    sun_x, sun_y, sun_r = BODY[0], 200, BODY[2]  # one place at every hour, as on the hillside
    if period == "Night":
        srng = random.Random(11)
        stars = []
        for _ in range(220):
            x, y = srng.uniform(0, REAR_W), srng.uniform(0, 270)
            o = srng.uniform(0.35, 0.95) * (0.35 if season == "Rainy" else 1)
            stars.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill-opacity="%.2f"/>' % (x, y, srng.choice([0.7, 0.9, 1.1, 1.5]), o))
        body.append('<g fill="#fff8e0">%s</g>' % "".join(stars))
        g = glow("moonglow", sun_x, sun_y, 70, "#e8ecff", 0.35)
        defs.append(g[0])
        body.append(g[1])
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#f6f2d8"/>'
                    '<circle cx="%d" cy="%d" r="4" fill="#e4dfc0"/><circle cx="%d" cy="%d" r="3" fill="#e4dfc0"/>' % (
                        sun_x, sun_y, sun_r, sun_x - 6, sun_y - 5, sun_x + 6, sun_y + 6))
        glint = "#f6f2d8"
    else:
        sun = (sun_x, sun_y) + {"Dawn": ("#ffe2a8", 150), "Day": ("#fff4b8", 110), "Dusk": ("#ffb46e", 170)}[period]
        g = glow("sunglow", sun[0], sun[1], sun[3], sun[2], 0.25 if season == "Rainy" else 0.7)
        defs.append(g[0])
        body.append(g[1])
        if season != "Rainy":
            body.append('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (sun[0], sun[1], sun_r, sun[2]))
        glint = sun[2]
    cloud_col = {"Dawn": "#ffe9ee", "Day": "#ffffff", "Dusk": "#f2b3a8", "Night": "#3a4670"}[period]
    if season == "Rainy":
        dark = {"Dawn": "#a49cab", "Day": "#aeb7c0", "Dusk": "#86768c", "Night": "#262e48"}[period]
        for i in range(26):
            body.append(cloud(rng, i * 66 - 20 + rng.uniform(-15, 15), rng.uniform(130, 230), rng.uniform(1.3, 2.0),
                              mix(dark, "#ffffff", rng.uniform(0, 0.15)), 0.92))
    else:
        for i in range(10):
            cx = 80 + i * 160 + rng.uniform(-40, 40)
            if abs(cx - sun_x) < 130:
                continue
            body.append(cloud(rng, cx, rng.uniform(110, 230), rng.uniform(0.8, 1.4), cloud_col, 0.55 if period == "Night" else 0.75))
    # The sea: lighter towards the horizon, a path of light under the sun or moon.
    defs.append('<linearGradient id="sea" x1="0" y1="%d" x2="0" y2="%d" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (
                    HORIZON, REAR_H, lit(pal["far_sea"], period, 0.45, hor), lit(pal["sea"], period, 0.1, hor)))
    # A far island with a headland and its lighthouse, sitting on the horizon.
    # Tapered at both ends so it sits on the water rather than being cut off.
    island = ridge(rng, 520, HORIZON - 14, 10, 2, step=26)
    island = [(x + 180, HORIZON + 2 - (HORIZON + 2 - y) * math.sin(math.pi * x / 520) ** 0.6) for x, y in island if 0 <= x <= 520]
    flat = HORIZON + 2
    island = [(140, flat), (160, flat)] + island + [(720, flat), (740, flat)]
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(island, HORIZON + 4), lit(mix(pal["island"], "#8fa6c8", 0.45), period, 0.55, hor)))
    head = [(1180 + x, HORIZON - 4 - 22 * math.sin(min(1, x / 160) * math.pi / 2) + (x > 300) * (x - 300) * 0.2) for x in range(-20, 420, 20)]
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(head, HORIZON + 4), lit(mix(pal["island"], "#6e7f74", 0.25), period, 0.35, hor)))
    body.append(lighthouse(1300, height_at(head, 1300) + 3, period, hor))
    if period in ("Dusk", "Night"):
        g = glow("beam", 1300, height_at(head, 1300) - 40, 60, "#ffe08a", 0.4)
        defs.append(g[0])
        body.append(g[1])
    body.append('<rect x="0" y="%d" width="%d" height="%d" fill="url(#sea)"/>' % (HORIZON, REAR_W, REAR_H - HORIZON))
    shimmer = []
    for i in range(70):
        y = HORIZON + 4 + (i % 14) * 5 + rng.uniform(-1, 1)
        w = rng.uniform(10, 40) * (1 + (y - HORIZON) / 60)
        x = sun_x + rng.gauss(0, 30 + (y - HORIZON) * 1.2)
        shimmer.append('<rect x="%.1f" y="%.1f" width="%.1f" height="1.6" rx="0.8"/>' % (x - w / 2, y, w))
    body.append('<g fill="%s" fill-opacity="%.2f">%s</g>' % (glint, 0.25 if season == "Rainy" else 0.55, "".join(shimmer)))
    waves = []
    for _ in range(90):
        x, y = rng.uniform(0, REAR_W), rng.uniform(HORIZON + 6, 372)
        waves.append('<rect x="%.1f" y="%.1f" width="%.1f" height="1.3" rx="0.6"/>' % (x, y, rng.uniform(6, 18)))
    body.append('<g fill="#ffffff" fill-opacity="0.35">%s</g>' % "".join(waves))
    if season == "Winter":
        floes = "".join('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="1.8"/>' % (rng.uniform(0, REAR_W), rng.uniform(HORIZON + 10, 360), rng.uniform(8, 20)) for _ in range(18))
        body.append('<g fill="%s" fill-opacity="0.8">%s</g>' % (lit("#f4f8fb", period), floes))
    if season != "Rainy" or period == "Day":
        for sx, sy, s in [(420, HORIZON + 14, 0.9), (760, HORIZON + 8, 0.7), (1480, HORIZON + 20, 1.0)]:
            body.append(sail(sx, sy, s, period, hor))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pixels-per-unit="%d"><defs>%s</defs>%s</svg>\n' % (REAR_W, REAR_H, REAR_W, REAR_H, PPU, "".join(defs), "".join(body)))


def palm(x, y, s, leaf, trunk, period, snow):
    out = []
    pts = [(x + 6 * s * math.sin(t / 6 * 1.2), y - t * 8 * s) for t in range(7)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (
            x0, y0, x1, y1, lit(trunk, period), 5 * s))
    tx, ty = pts[-1]
    for a in (-160, -125, -90, -55, -20, 200):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * 26 * s, ty + math.sin(r) * 14 * s + 10 * s
        cx, cy = tx + math.cos(r) * 14 * s, ty + math.sin(r) * 14 * s - 6 * s
        out.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s"/>' % (
            tx, ty, cx, cy - 4 * s, ex, ey, cx, cy + 4 * s, tx, ty + 2 * s, lit(leaf, period)))
        if snow:
            out.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" stroke="%s" stroke-width="%.1f" fill="none"/>' % (
                tx, ty, cx, cy - 4 * s, ex, ey, lit("#ffffff", period), 2 * s))
    out.append('<g fill="%s"><circle cx="%.1f" cy="%.1f" r="%.1f"/><circle cx="%.1f" cy="%.1f" r="%.1f"/></g>' % (
        lit("#7a5236", period), tx - 2 * s, ty + 3 * s, 2.5 * s, tx + 3 * s, ty + 4 * s, 2.5 * s))
    return "".join(out)


def umbrella(x, y, colour, period):
    c = lit(colour, period)
    return ('<rect x="%.1f" y="%.1f" width="2" height="30" fill="%s"/>'
            '<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s"/>'
            '<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" fill-opacity="0.9"/>' % (
                x - 1, y - 30, lit("#8a7a6a", period), x - 20, y - 28, x, y - 48, x + 20, y - 28, c,
                x - 6, y - 29, x, y - 46, x + 6, y - 29, lit("#ffffff", period)))


def front_svg(season, period):
    rng = random.Random(zlib.crc32((season + "seaside front").encode()))
    pal = PALETTE[season]
    _, _, hor = sky_colours(season, period)
    defs, body = [], []
    dunes = ridge(rng, FRONT_W, 90, 16, 3, step=60)
    defs.append('<linearGradient id="sand" x1="0" y1="96" x2="0" y2="400" gradientUnits="userSpaceOnUse">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (
                    lit(pal["sand"], period), lit(mix(pal["sand"], "#6b5436", 0.28), period)))
    body.append('<path d="%s" fill="%s"/>' % (smooth_path(dunes, FRONT_H), lit(pal["dune"], period, 0.08, hor)))
    body.append('<path d="M -20 98 C 600 92 1800 102 2420 94 L 2420 400 L -20 400 Z" fill="url(#sand)"/>')
    # Palms and dune grass on the ridge, the middle kept clear for the café.
    for tx in list(range(60, FRONT_W, 120)) + list(range(30, FRONT_W, 170)):
        if 1030 < tx < 1370:
            continue
        tx += rng.uniform(-25, 25)
        ty = height_at(dunes, tx) + rng.uniform(6, 14)
        if rng.random() < 0.55:
            body.append(palm(tx, ty, rng.uniform(0.85, 1.2), rng.choice(pal["leaf"]), pal["trunk"], period, season == "Winter"))
        else:
            blades = []
            for _ in range(7):
                bx = tx + rng.uniform(-10, 10)
                blades.append('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f"/>' % (bx - 2, ty, bx + 2, ty, bx + rng.uniform(-6, 6), ty - rng.uniform(12, 22)))
            grass = lit("#e9eff6", period) if season == "Winter" else lit(mix(rng.choice(pal["leaf"]), pal["sand"], 0.3), period)
            body.append('<g fill="%s">%s</g>' % (grass, "".join(blades)))
    # The boardwalk along the foot of the dunes and its rope rail.
    board = lit({"Winter": "#cfc6bb", "Rainy": "#8e7a62"}.get(season, "#b58e62"), period)
    body.append('<path d="M -20 120 C 500 112 900 126 1200 122 C 1500 118 1900 128 2420 116 L 2420 140 '
                'C 1900 152 1500 142 1200 146 C 900 150 500 134 -20 146 Z" fill="%s"/>' % board)
    seams = "".join('<rect x="%d" y="116" width="2" height="34"/>' % x for x in range(0, FRONT_W, 24))
    body.append('<g fill="%s" fill-opacity="0.35">%s</g>' % (lit("#5e4634", period), seams))
    post = lit("#8a6a4a" if season != "Winter" else "#8f7561", period)
    posts, ropes = [], []
    for fx in range(0, FRONT_W, 48):
        if 1040 < fx < 1360:
            continue
        posts.append('<rect x="%d" y="90" width="5" height="22"/>' % fx)
        if fx + 48 <= 1040 or fx >= 1360:
            ropes.append('<path d="M %d 94 Q %d 102 %d 94" />' % (fx + 3, fx + 27, fx + 51))
    body.append('<g fill="%s">%s</g>' % (post, "".join(posts)))
    body.append('<g stroke="%s" stroke-width="2" fill="none">%s</g>' % (lit("#d8c7a4", period), "".join(ropes)))
    for i, lx in enumerate([1000, 1400, 420, 1980]):
        body.append(lamp(lx, 118, period, defs, i))
    if season == "Summer":
        for ux, col in [(300, "#e8615a"), (760, "#4fa3d9"), (1660, "#f2c14e"), (2140, "#e8615a")]:
            body.append(umbrella(ux, 200 + (ux % 7) * 6, col, period))
    # Season details on the sand.
    det = []
    for _ in range(240):
        x, y = rng.uniform(0, FRONT_W), rng.uniform(156, 392)
        if season == "Summer":
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (
                x, y, rng.uniform(1.6, 2.8), rng.uniform(1.2, 2), lit(rng.choice(pal["accent"]), period)))
        elif season == "Fall":
            det.append('<rect x="%.1f" y="%.1f" width="%.1f" height="1.8" rx="0.9" fill="%s"/>' % (
                x, y, rng.uniform(5, 12), lit(rng.choice(["#8a6a4a", "#a08060", "#6e5440"]), period)))
        elif season == "Winter":
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.7"/>' % (
                x, y, rng.uniform(8, 18), rng.uniform(2, 4), lit(rng.choice(["#ffffff", "#dbe6f2"]), period)))
        elif rng.random() < 0.25:
            det.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.55"/>' % (
                x, y, rng.uniform(10, 24), rng.uniform(2, 4), lit("#b9ccd8", period)))
    body.append("".join(det))
    ripples = []
    for _ in range(120):
        x, y = rng.uniform(0, FRONT_W), rng.uniform(160, 395)
        ripples.append('<path d="M %.1f %.1f q 4 -2 8 0" />' % (x, y))
    body.append('<g stroke="%s" stroke-width="1.2" fill="none" stroke-opacity="0.5">%s</g>' % (
        lit(mix(pal["sand"], "#6b5436", 0.35), period), "".join(ripples)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pixels-per-unit="%d"><defs>%s</defs>%s</svg>\n' % (FRONT_W, FRONT_H, FRONT_W, FRONT_H, PPU, "".join(defs), "".join(body)))


LAND1 = """<svg xmlns="http://www.w3.org/2000/svg" width="480" height="272" viewBox="0 0 480 272" data-pivot="0.5 0">
  <!-- Beach beside the café: sand, dune grass, a deck chair and shells. -->
  <rect x="0" y="200" width="480" height="72" fill="#efd39a"/>
  <rect x="0" y="196" width="480" height="8" rx="4" fill="#f6e2b4"/>
  <g fill="#7fa25a"><polygon points="40,200 46,200 38,168"/><polygon points="48,200 54,200 58,162"/><polygon points="56,200 62,200 70,174"/>
    <polygon points="410,200 416,200 404,170"/><polygon points="420,200 426,200 430,160"/><polygon points="430,200 436,200 446,176"/></g>
  <g stroke="#9a6b42" stroke-width="5" stroke-linecap="round"><line x1="200" y1="226" x2="232" y2="188"/><line x1="232" y1="226" x2="200" y2="196"/></g>
  <polygon points="196,200 246,186 258,206 208,220" fill="#4fa3d9"/>
  <polygon points="206,196 228,190 240,210 218,216" fill="#ffffff" fill-opacity="0.7"/>
  <g fill="#f6a8ba"><ellipse cx="300" cy="232" rx="6" ry="4"/><ellipse cx="338" cy="246" rx="5" ry="3"/></g>
  <g fill="#ffffff"><ellipse cx="120" cy="240" rx="5" ry="3"/><ellipse cx="150" cy="228" rx="4" ry="3"/></g>
</svg>
"""
LAND2 = """<svg xmlns="http://www.w3.org/2000/svg" width="480" height="272" viewBox="0 0 480 272" data-pivot="0.5 0">
  <!-- Open beach: sand, a small palm, a sand castle and a bucket. -->
  <rect x="0" y="200" width="480" height="72" fill="#efd39a"/>
  <rect x="0" y="196" width="480" height="8" rx="4" fill="#f6e2b4"/>
  <g stroke="#9a6b42" stroke-width="10" stroke-linecap="round" fill="none"><path d="M 340 204 Q 330 160 346 118"/></g>
  <g fill="#57a357"><path d="M 346 118 Q 310 96 282 124 Q 316 110 346 122 Z"/><path d="M 346 118 Q 380 92 414 118 Q 378 108 346 122 Z"/>
    <path d="M 346 118 Q 344 84 364 70 Q 356 96 348 120 Z"/><path d="M 346 118 Q 318 128 300 156 Q 326 134 348 122 Z"/>
    <path d="M 346 118 Q 378 126 396 154 Q 370 134 346 122 Z"/></g>
  <g fill="#d9b77f"><rect x="110" y="176" width="60" height="28"/><rect x="104" y="164" width="16" height="14"/>
    <rect x="160" y="164" width="16" height="14"/><rect x="130" y="156" width="20" height="22"/></g>
  <rect x="134" y="190" width="12" height="14" fill="#b99a62"/>
  <polygon points="210,204 232,204 236,180 206,180" fill="#e8615a"/>
  <path d="M 206 180 Q 221 166 236 180" stroke="#8a7a6a" stroke-width="2" fill="none"/>
</svg>
"""


def main():
    root = os.path.join("Assets", "Background", "Seaside")
    write_location(root, rear_svg, front_svg)
    os.makedirs(os.path.join(root, "Land"), exist_ok=True)
    for name, text in (("moreLand1.svg", LAND1), ("moreLand2.svg", LAND2)):
        with open(os.path.join(root, "Land", name), "w") as f:
            f.write(text)
    for season in SEASONS:  # the beach the café stands on: sand, a boardwalk, shells or snow
        sand = ("#eef3f8", "#e0d6c0", "#b89870") if season == "Winter" else ("#efd39a", "#e2c283", "#b89870")
        folder = os.path.join(root, "Land", season)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "ground.svg"), "w") as f:
            f.write(ground_svg(season, sand, ["#ffffff", "#f6a8ba", "#e8d7b9"]))


if __name__ == "__main__":
    main()
