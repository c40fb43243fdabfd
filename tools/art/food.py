#!/usr/bin/env python3
"""Writes the catalogue's art: ingredient icons, dishes, dish backgrounds and station counters.

  Assets/Food/Ingredient/<Name>.svg   128 x 128 icons (raw and processed ingredients, gems)
  Assets/Food/Dish/<Name>.svg         128 x 128 dishes, and the empty plate, bowl, cup and glass
  Assets/Food/Background/<Size>.svg   backgrounds of the large dish picture
  Assets/Station/<Station>_<n>.svg    counter looks, one per look level (96 x 96, two cells wide)
  Assets/Station/<Station>_<n>.json   each look's sprite library: "Interact" "0" at rest, "1" and
                                      "2" the frames of the work clip (Data/Clips/Station/Work.json)

Same hand as the backdrops: flat warm colours, a soft darker rim, one highlight, rounded shapes,
thick enough to read at 64 px. Only shapes, paths, gradients and opacity (SDL_image draws them).
Run from the repository root: python3 tools/art/food.py
"""
import os

from colours import hexrgb, mix, rgbhex

INK = "#6b4532"      # outline, warm dark brown
SHADOW = "#3b2418"
W = 128


def dark(c, t=0.25):
    return mix(c, "#3b2418", t)


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def stroke(w=3.5):
    return 'stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round"' % (INK, w)


def ell(cx, cy, rx, ry, fill, s=True, extra=""):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" %s %s/>' % (cx, cy, rx, ry, fill, stroke() if s else "", extra)


def circ(cx, cy, r, fill, s=True, extra=""):
    return ell(cx, cy, r, r, fill, s, extra)


def rect(x, y, w, h, r, fill, s=True, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s %s/>' % (x, y, w, h, r, fill, stroke() if s else "", extra)


def path(d, fill, s=True, extra=""):
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, stroke() if s else "", extra)


def shine(cx, cy, rx, ry, opacity=0.55):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="%.2f"/>' % (cx, cy, rx, ry, opacity)


def ground(cx=64, cy=112, rx=40, ry=7):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.18"/>' % (cx, cy, rx, ry, SHADOW)


def leaf(cx, cy, angle, size, fill="#6fb35a"):
    d = "M 0 0 C %.1f %.1f %.1f %.1f 0 %.1f C %.1f %.1f %.1f %.1f 0 0 Z" % (
        size * 0.55, -size * 0.25, size * 0.55, -size * 0.75, -size, -size * 0.55, -size * 0.75, -size * 0.55, -size * 0.25)
    return '<g transform="translate(%.1f %.1f) rotate(%.1f)">%s</g>' % (cx, cy, angle, path(d, fill, extra='stroke-width="3"'))


def svg(body, w=W, h=W, ppu=200, pivot="0.5 0.5"):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pivot="%s" data-pixels-per-unit="%d">%s</svg>\n' % (w, h, w, h, pivot, ppu, "".join(body)))


# ---------------------------------------------------------------- ingredients

def egg():
    return [ground(), path("M 64 20 C 90 20 100 62 98 78 C 96 100 82 110 64 110 C 46 110 32 100 30 78 C 28 62 38 20 64 20 Z", "#fff3df"),
            shine(52, 48, 9, 14)]


def milk():
    return [ground(), path("M 42 40 L 52 22 L 76 22 L 86 40 L 86 104 C 86 108 84 110 80 110 L 48 110 C 44 110 42 108 42 104 Z", "#fbfbf6"),
            rect(50, 14, 28, 10, 3, "#7fb6e0"), path("M 42 58 L 86 58 L 86 84 L 42 84 Z", "#7fb6e0", extra='stroke-width="3"'),
            circ(64, 71, 7, "#ffffff", s=False), shine(52, 48, 4, 8)]


def wheat():
    out = [ground(rx=28)]
    for dx, rot in ((-14, -14), (0, 0), (14, 14)):
        out.append('<g transform="rotate(%d 64 110)">' % rot)
        out.append(path("M 64 110 L 64 40", "none", extra='stroke-width="4"'))
        for k in range(5):
            y = 34 + k * 11
            out.append(ell(57, y, 6, 9, "#f0c35a", extra='transform="rotate(-25 57 %d)"' % y))
            out.append(ell(71, y, 6, 9, "#e8b44a", extra='transform="rotate(25 71 %d)"' % y))
        out.append(ell(64, 27, 5, 9, "#f5cf6a"))
        out.append("</g>")
    return out


def round_fruit(body, spot=None, stem="#7a5236", leafc="#6fb35a", r=36, cy=70):
    out = [ground(), circ(64, cy, r, body), shine(50, cy - 14, 10, 7)]
    if spot:
        out.append(ell(78, cy + 14, 10, 7, spot, s=False, extra='fill-opacity="0.5"'))
    out.append(path("M 64 %d C 64 %d 66 %d 70 %d" % (cy - r + 4, cy - r - 4, cy - r - 10, cy - r - 14), "none", extra='stroke-width="4"'))
    out.append(leaf(70, cy - r - 6, 60, 16, leafc))
    return out


def tomato():
    out = [ground(), ell(64, 72, 40, 34, "#e5533d"), shine(46, 58, 10, 7)]
    star = "M 64 38 L 70 48 L 82 44 L 74 54 L 64 52 L 54 54 L 46 44 L 58 48 Z"
    out.append(path(star, "#5aa24a", extra='stroke-width="3"'))
    return out


def potato():
    return [ground(), path("M 30 70 C 26 46 52 34 72 38 C 96 42 104 60 100 78 C 96 98 70 104 52 100 C 36 96 32 86 30 70 Z", "#d8a760"),
            circ(52, 62, 3, dark("#d8a760", 0.4), s=False), circ(76, 56, 3, dark("#d8a760", 0.4), s=False),
            circ(82, 82, 3, dark("#d8a760", 0.4), s=False), circ(58, 86, 2.5, dark("#d8a760", 0.4), s=False), shine(54, 50, 10, 5)]


def carrot():
    return [ground(rx=28), leaf(60, 34, -20, 22, "#5aa24a"), leaf(68, 34, 20, 22, "#6fb35a"), leaf(64, 32, 0, 26, "#5aa24a"),
            path("M 46 38 C 56 32 74 32 82 38 C 80 64 70 96 64 110 C 58 96 48 64 46 38 Z", "#f08a35"),
            path("M 52 52 L 60 54 M 70 68 L 76 66 M 58 82 L 64 84", "none", extra='stroke-width="3"'), shine(56, 46, 4, 8)]


def strawberry():
    out = [ground(rx=30), path("M 34 50 C 34 36 94 36 94 50 C 94 78 74 106 64 110 C 54 106 34 78 34 50 Z", "#e8434f")]
    for x, y in ((48, 56), (64, 52), (80, 56), (54, 72), (72, 72), (62, 90), (46, 66), (82, 68)):
        out.append(ell(x, y, 2, 3, "#ffe07a", s=False))
    out.append(path("M 44 44 L 54 34 L 60 42 L 64 30 L 68 42 L 74 34 L 84 44 C 74 50 54 50 44 44 Z", "#5aa24a", extra='stroke-width="3"'))
    out.append(shine(46, 58, 4, 8, 0.4))
    return out


def apple():
    return round_fruit("#df4c44", spot="#f6b24a")


def lettuce():
    out = [ground(rx=42)]
    for cx, cy, r, c in ((44, 76, 26, "#8cc866"), (84, 76, 26, "#8cc866"), (64, 62, 30, "#a6d677"), (64, 82, 28, "#7dbd59")):
        out.append(circ(cx, cy, r, c))
    out.append(path("M 64 108 L 64 60 M 64 84 L 48 70 M 64 84 L 80 70", "none", extra='stroke="#e8f6d2" stroke-width="3"'))
    return out


def onion():
    return [ground(rx=32), path("M 64 24 C 70 36 98 48 98 78 C 98 98 82 110 64 110 C 46 110 30 98 30 78 C 30 48 58 36 64 24 Z", "#c98bd0"),
            path("M 64 32 C 56 56 54 84 62 108 M 64 32 C 74 56 76 84 68 108", "none", extra='stroke-width="2.5"'),
            path("M 60 24 L 64 14 L 68 24", "none", extra='stroke-width="3"'), shine(46, 66, 5, 12, 0.4)]


def coffee_bean():
    out = [ground(rx=36)]
    for cx, cy, rot in ((50, 70, -30), (80, 76, 25)):
        out.append('<g transform="rotate(%d %d %d)">' % (rot, cx, cy))
        out.append(ell(cx, cy, 18, 26, "#8a5634"))
        out.append(path("M %d %d C %d %d %d %d %d %d" % (cx, cy - 22, cx - 8, cy - 6, cx + 8, cy + 6, cx, cy + 22), "none", extra='stroke-width="3"'))
        out.append(shine(cx - 7, cy - 10, 3, 6, 0.35))
        out.append("</g>")
    return out


def fish():
    return [ground(rx=44), path("M 22 70 C 36 44 80 44 96 68 C 80 94 36 94 22 70 Z", "#7fb6d9"),
            path("M 94 68 L 114 50 L 110 70 L 114 88 Z", "#6aa3c8"), path("M 50 52 C 58 44 70 44 76 50", "none", extra='stroke-width="3"'),
            circ(38, 66, 4.5, INK, s=False), circ(37, 65, 1.5, "#ffffff", s=False),
            path("M 60 60 C 64 66 64 74 60 80", "none", extra='stroke-width="3"'), shine(56, 60, 10, 4)]


def water():
    return [ground(rx=28), path("M 64 16 C 78 40 94 58 94 78 C 94 96 80 110 64 110 C 48 110 34 96 34 78 C 34 58 50 40 64 16 Z", "#7cc3ec"),
            shine(52, 74, 6, 14)]


def salt():
    return [ground(rx=30), rect(40, 46, 48, 64, 12, "#f4f2ee"), path("M 44 46 C 44 24 84 24 84 46 Z", "#c8ccd4"),
            circ(56, 34, 2.5, INK, s=False), circ(64, 30, 2.5, INK, s=False), circ(72, 34, 2.5, INK, s=False),
            rect(46, 66, 36, 20, 6, "#7fb6e0", extra='stroke-width="2.5"'), shine(50, 80, 3, 12, 0.6)]


def sugar():
    out = [ground(rx=40)]
    for x, y in ((34, 78), (64, 78), (94, 78), (49, 50), (79, 50)):
        out.append(path("M %d %d L %d %d L %d %d L %d %d Z" % (x - 15, y - 8, x, y - 16, x + 15, y - 8, x, y), "#ffffff", extra='stroke-width="3"'))
        out.append(path("M %d %d L %d %d L %d %d L %d %d Z" % (x - 15, y - 8, x, y, x, y + 16, x - 15, y + 8), "#ece6dc", extra='stroke-width="3"'))
        out.append(path("M %d %d L %d %d L %d %d L %d %d Z" % (x + 15, y - 8, x, y, x, y + 16, x + 15, y + 8), "#ddd4c6", extra='stroke-width="3"'))
    return out


def gem(colour, cut):
    c1, c2, c3 = light(colour, 0.35), colour, dark(colour, 0.3)
    if cut == "stone":
        return [ground(), path("M 30 84 C 24 62 42 38 66 38 C 92 38 106 60 100 82 C 94 104 40 106 30 84 Z", "#a9a39a"),
                path("M 44 60 C 52 52 62 50 70 52", "none", extra='stroke-width="3"'), ell(80, 80, 8, 5, "#8f887e", s=False), shine(52, 54, 9, 5, 0.4)]
    top, mid, bottom = 34, 56, 108
    return [ground(rx=34),
            path("M 40 %d L 88 %d L 106 %d L 64 %d L 22 %d Z" % (top, top, mid, bottom, mid), c2),
            path("M 40 %d L 52 %d L 64 %d L 76 %d L 88 %d L 106 %d L 22 %d Z" % (top, mid, top, mid, top, mid, mid), c1, extra='stroke-width="3"'),
            path("M 52 %d L 64 %d L 76 %d Z" % (mid, bottom, mid), c3, s=False, extra='fill-opacity="0.6"'),
            path("M 22 %d L 64 %d L 52 %d Z" % (mid, bottom, mid), c3, s=False, extra='fill-opacity="0.35"'),
            shine(46, 44, 6, 4, 0.7)]


def flour():
    return [ground(rx=36), path("M 36 50 C 30 70 30 96 38 108 L 90 108 C 98 96 98 70 92 50 Z", "#efe2c8"),
            path("M 36 50 C 44 40 50 44 56 36 C 62 44 68 36 74 40 C 80 44 86 40 92 50 Z", "#e2d0ad"),
            path("M 42 36 C 50 22 78 22 86 36", "#ffffff", extra='stroke-width="3"'),
            ell(64, 80, 14, 10, "#f0c35a", extra='stroke-width="3"'), path("M 64 72 L 64 88", "none", extra='stroke-width="2.5"')]


def dough():
    return [ground(rx=44), path("M 20 88 C 20 60 40 46 64 46 C 88 46 108 60 108 88 C 108 100 20 100 20 88 Z", "#f3d9a6"),
            path("M 40 66 C 48 60 56 60 62 64", "none", extra='stroke-width="3"'), shine(46, 62, 10, 5, 0.5)]


def butter():
    return [ground(rx=42), path("M 18 88 L 34 100 L 110 100 L 110 92 L 94 80 L 18 80 Z", "#f4f1ea", extra='stroke-width="3"'),
            path("M 28 60 L 92 60 L 100 70 L 100 90 L 36 90 L 28 80 Z", "#f8dc6a"),
            path("M 28 60 L 36 70 L 100 70", "none", extra='stroke-width="3"'), path("M 36 70 L 36 90", "none", extra='stroke-width="3"'),
            shine(56, 64, 14, 2.5, 0.6)]


def cheese():
    return [ground(rx=40), path("M 24 60 L 100 40 L 104 56 L 104 96 L 24 96 Z", "#f7c948"),
            path("M 24 60 L 104 56", "none", extra='stroke-width="3"'),
            circ(44, 76, 7, "#e0a92c", s=False), circ(72, 84, 5, "#e0a92c", s=False), circ(88, 70, 6, "#e0a92c", s=False),
            circ(58, 62, 3, "#e0a92c", s=False)]


def juice():
    return [ground(rx=28), path("M 40 34 L 88 34 L 82 108 L 46 108 Z", "#ffffff", extra='fill-opacity="0.85"'),
            path("M 42 52 L 86 52 L 82 104 L 46 104 Z", "#f6b24a", s=False),
            path("M 76 34 L 86 12", "none", extra='stroke="#e5533d" stroke-width="6"'),
            circ(82, 44, 11, "#df4c44"), leaf(84, 34, 30, 10), path("M 40 34 L 88 34 L 82 108 L 46 108 Z", "none"),
            shine(50, 70, 3, 14, 0.6)]


def sauce():
    return [ground(rx=30), path("M 42 56 L 86 56 L 86 104 C 86 108 84 110 80 110 L 48 110 C 44 110 42 108 42 104 Z", "#e5533d"),
            rect(40, 40, 48, 18, 6, "#f4e4c4"), path("M 40 40 L 88 40 L 82 30 L 46 30 Z", "#d9c49c", extra='stroke-width="3"'),
            ell(64, 80, 14, 12, "#ffffff", extra='stroke-width="3"'), tomato_mini(64, 80), shine(50, 78, 3, 12, 0.5)]


def tomato_mini(cx, cy):
    return '<circle cx="%d" cy="%d" r="7" fill="#e5533d"/><path d="M %d %d l 3 -4 l 3 4 z" fill="#5aa24a"/>' % (cx, cy + 1, cx - 3, cy - 5)


# ---------------------------------------------------------------- dishes

PLATE = "#fff7ec"


def plate(rx=52, ry=18, cy=88):
    return [ground(rx=rx + 4, cy=cy + 16), ell(64, cy, rx, ry, PLATE), ell(64, cy - 2, rx - 14, ry - 7, "#f3e6d2", s=False)]


def bowl(fill=None, cy=70):
    out = [ground(rx=48, cy=108)]
    out.append(path("M 14 %d C 14 %d 114 %d 114 %d C 114 %d 96 106 64 106 C 32 106 14 %d 14 %d Z" % (cy, cy, cy, cy, cy + 28, cy + 28, cy), "#f5efe4"))
    out.append(path("M 20 %d C 30 %d 98 %d 108 %d" % (cy + 12, cy + 16, cy + 16, cy + 12), "none", extra='stroke="#7fb6e0" stroke-width="4"'))
    out.append(ell(64, cy, 50, 12, fill or "#f3e6d2"))
    return out


def cup(fill="#7a4a2c", foam=None):
    out = [ground(rx=44, cy=110), ell(64, 104, 46, 10, PLATE),
           path("M 30 52 L 98 52 C 98 82 88 100 64 100 C 40 100 30 82 30 52 Z", "#fbf3e6"),
           path("M 96 60 C 116 60 116 84 92 84", "none", extra='stroke-width="5"'),
           ell(64, 52, 34, 8, fill)]
    if foam:
        out.append(ell(64, 51, 26, 5, foam, s=False))
        out.append(path("M 54 51 C 60 47 68 55 74 51", "none", extra='stroke="%s" stroke-width="2.5"' % dark(fill, 0.1)))
    out.append(shine(40, 70, 3, 12, 0.6))
    return out


def glass(fill, top=None, straw="#e5533d"):
    out = [ground(rx=28, cy=112), path("M 38 28 L 90 28 L 84 108 L 44 108 Z", "#e9f5fb", extra='fill-opacity="0.9"'),
           path("M 41 46 L 87 46 L 84 104 L 44 104 Z", fill, s=False)]
    if top:
        out.append(ell(64, 46, 23, 4, top, s=False))
    out += [path("M 76 40 L 92 8", "none", extra='stroke="%s" stroke-width="6"' % straw),
            path("M 38 28 L 90 28 L 84 108 L 44 108 Z", "none"), shine(48, 70, 3, 18, 0.6)]
    return out


def steam():
    return ['<path d="M 50 30 C 44 22 56 16 50 8 M 64 28 C 58 20 70 14 64 6 M 78 30 C 72 22 84 16 78 8" fill="none" '
            'stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>']


def fried_egg():
    return plate() + [path("M 34 84 C 28 70 46 62 58 68 C 70 58 96 66 94 82 C 96 96 70 98 58 96 C 44 100 30 96 34 84 Z", "#ffffff"),
                      circ(64, 80, 12, "#f8b933"), shine(60, 76, 4, 3, 0.7)]


def omelette():
    return plate() + [path("M 24 86 C 24 62 104 62 104 86 C 90 94 38 94 24 86 Z", "#f7cf4f"),
                      path("M 30 84 C 50 78 80 78 98 84", "none", extra='stroke-width="2.5"'),
                      path("M 54 68 C 60 62 70 62 76 68", "#e5533d", extra='stroke-width="3"'), shine(44, 74, 8, 3)]


def soup(colour, bits):
    out = bowl(colour)
    for x, y, c in bits:
        out.append(ell(x, y, 6, 3.5, c, extra='stroke-width="2.5"'))
    return steam() + out


def pancake():
    out = plate(cy=94)
    for k in range(3):
        y = 86 - k * 14
        out.append(ell(64, y, 40, 11, "#e8b067"))
        out.append(ell(64, y - 3, 38, 8, "#f3c98a", s=False))
    out += [path("M 40 54 C 50 46 78 46 88 54 C 86 66 80 72 76 76 C 72 64 56 64 52 70 C 48 62 42 60 40 54 Z", "#b8642e", extra='stroke-width="3"'),
            rect(56, 40, 16, 10, 3, "#f8dc6a", extra='stroke-width="3"')]
    return out


def bread():
    return plate() + [path("M 22 84 C 18 56 40 46 64 46 C 88 46 110 56 106 84 Z", "#d99a4e"),
                      path("M 40 60 L 48 72 M 58 56 L 64 70 M 76 56 L 82 70", "none", extra='stroke-width="3.5"'),
                      shine(44, 58, 10, 4, 0.4)]


def pie(filling):
    out = plate()
    out += [path("M 18 82 C 18 60 110 60 110 82 L 104 92 L 24 92 Z", "#e0a25a"), ell(64, 74, 42, 12, filling),
            path("M 30 74 L 98 74 M 46 66 L 46 84 M 64 63 L 64 86 M 82 66 L 82 84", "none", extra='stroke="#e8b067" stroke-width="5"'),
            ell(64, 74, 42, 12, "none")]
    return out


def pizza():
    out = plate()
    out += [ell(64, 80, 48, 17, "#e8b067"), ell(64, 79, 41, 13, "#e5533d", s=False), ell(64, 78, 38, 11, "#f7d56a", s=False)]
    for x, y in ((46, 76), (66, 72), (82, 80), (58, 86)):
        out.append(ell(x, y, 6, 4, "#c8453a", extra='stroke-width="2"'))
    out.append(leaf(72, 86, 100, 8))
    out.append(path("M 64 64 L 64 96 M 24 80 L 104 80", "none", extra='stroke-width="2" stroke-opacity="0.5"'))
    return out


def cake():
    out = plate(cy=96)
    out += [path("M 30 56 L 98 56 L 98 90 C 98 96 30 96 30 90 Z", "#fbe3d8"),
            path("M 30 72 L 98 72", "none", extra='stroke="#e8434f" stroke-width="5"'),
            ell(64, 56, 34, 10, "#ffffff"), path("M 30 56 L 30 90 M 98 56 L 98 90", "none")]
    for x in (46, 64, 82):
        out.append(path("M %d 44 C %d 38 %d 38 %d 44 C %d 52 %d 56 %d 58 C %d 56 %d 52 %d 44 Z" % (x - 7, x - 7, x + 7, x + 7, x + 7, x + 2, x, x - 2, x - 7, x - 7), "#e8434f", extra='stroke-width="2.5"'))
    return out


def baked_potato():
    return plate() + [path("M 26 80 C 24 58 50 52 66 54 C 92 56 104 66 102 82 C 100 96 32 98 26 80 Z", "#c98c4a"),
                      path("M 42 68 C 54 60 76 60 88 68 C 80 80 50 80 42 68 Z", "#fff3c8"),
                      rect(58, 60, 14, 9, 2.5, "#f8dc6a", extra='stroke-width="2.5"'), leaf(80, 66, 60, 6)]


def cookies():
    out = plate()
    for cx, cy in ((46, 80), (82, 80), (64, 66)):
        out.append(circ(cx, cy, 18, "#d99a4e"))
        for dx, dy in ((-6, -4), (5, -6), (2, 6), (-7, 6)):
            out.append(circ(cx + dx, cy + dy, 2.8, "#6b4532", s=False))
    return out


def coffee():
    return steam() + cup("#7a4a2c")


def latte():
    return steam() + cup("#c99a6e", foam="#fbf1e2")


def salad():
    out = bowl("#8cc866", cy=66)
    for x, y, r, c in ((44, 62, 12, "#a6d677"), (80, 62, 12, "#7dbd59"), (62, 58, 12, "#8cc866")):
        out.append(circ(x, y, r, c, extra='stroke-width="2.5"'))
    out += [circ(54, 64, 7, "#e5533d", extra='stroke-width="2.5"'), circ(76, 66, 7, "#e5533d", extra='stroke-width="2.5"'),
            ell(66, 68, 7, 3, "#f08a35", extra='stroke-width="2"')]
    return out


def grilled_fish():
    return plate() + [path("M 22 80 C 36 62 80 62 94 78 C 80 96 36 96 22 80 Z", "#d9955a"),
                      path("M 92 78 L 110 64 L 106 80 L 110 94 Z", "#c98046"),
                      path("M 44 70 L 52 88 M 58 68 L 66 88 M 72 70 L 80 86", "none", extra='stroke="%s" stroke-width="3.5"' % dark("#d9955a", 0.5)),
                      circ(34, 76, 3.5, INK, s=False), path("M 96 96 L 106 90 L 108 100 Z", "#f8dc6a", extra='stroke-width="2"')]


def fish_and_chips():
    out = plate()
    for k, x in enumerate(range(62, 104, 8)):
        out.append(rect(x, 58 + (k % 2) * 6, 7, 28, 2, "#f7cf4f", extra='stroke-width="2.5" transform="rotate(%d %d 80)"' % (12 - k * 5, x)))
    out += [path("M 22 84 C 24 68 54 64 62 78 C 62 92 28 96 22 84 Z", "#e0a03c"),
            path("M 30 78 L 36 84 M 44 74 L 48 82", "none", extra='stroke-width="2.5"')]
    return out


def skewer():
    out = plate() + [path("M 16 92 L 112 66", "none", extra='stroke="#b77c48" stroke-width="5"')]
    for k, c in enumerate(("#f08a35", "#c98bd0", "#d8a760", "#f08a35", "#c98bd0")):
        x = 32 + k * 16
        y = 88 - k * 4.3
        out.append(rect(x - 7, y - 9, 14, 18, 5, c, extra='stroke-width="3"'))
    return out


def grilled_cheese():
    return plate() + [path("M 26 84 L 34 56 L 94 50 L 104 78 Z", "#e8b067"), path("M 30 72 L 100 66", "none", extra='stroke="#f7c948" stroke-width="7"'),
                      path("M 26 84 L 34 56 L 94 50 L 104 78 Z", "none"), path("M 50 70 C 50 80 54 80 54 74", "#f7c948", extra='stroke-width="2.5"'),
                      path("M 44 62 L 84 58", "none", extra='stroke="%s" stroke-width="3"' % dark("#e8b067", 0.35))]


def taco():
    return plate() + [path("M 22 84 C 22 48 106 48 106 84 Z", "#f3c98a"),
                      path("M 30 70 C 40 56 88 56 98 70 C 88 64 40 64 30 70 Z", "#8cc866", extra='stroke-width="3"'),
                      ell(56, 64, 10, 5, "#d9955a", extra='stroke-width="2.5"'), ell(76, 64, 8, 4, "#e5533d", extra='stroke-width="2.5"'),
                      path("M 22 84 C 22 48 106 48 106 84 Z", "none")]


def hot_milk():
    return steam() + cup("#fbf5ea")


def sweet_tea():
    return glass("#d9954a", top="#e8ad66", straw="#7fb6e0") + ['<rect x="52" y="56" width="12" height="12" rx="2" fill="#ffffff" fill-opacity="0.6"/>',
                                                              '<rect x="66" y="70" width="12" height="12" rx="2" fill="#ffffff" fill-opacity="0.6"/>']


def apple_soda():
    out = glass("#f6c25a", top="#ffe59a")
    for x, y in ((54, 80), (70, 66), (62, 94), (74, 88)):
        out.append(circ(x, y, 3, "#ffffff", s=False, extra='fill-opacity="0.8"'))
    out.append(circ(40, 32, 10, "#df4c44"))
    return out


def strawberry_milk():
    return glass("#f7b6c0", top="#fcd4da", straw="#ffffff") + [path("M 82 22 C 84 12 100 12 100 22 C 100 32 92 38 91 40 C 88 36 80 32 82 22 Z", "#e8434f", extra='stroke-width="3"')]


def empty_plate():
    return plate() + [path("M 44 86 C 50 82 58 88 64 84", "none", extra='stroke="#e8b067" stroke-width="3" stroke-opacity="0.7"')]


def empty_bowl():
    return bowl()


def empty_cup():
    return cup("#e9dccb")


def empty_glass():
    return [ground(rx=28, cy=112), path("M 38 28 L 90 28 L 84 108 L 44 108 Z", "#e9f5fb", extra='fill-opacity="0.9"'),
            path("M 44 96 L 84 96 L 84 104 L 44 104 Z", "#e9d9b8", s=False, extra='fill-opacity="0.6"'), shine(48, 70, 3, 18, 0.6)]


# ---------------------------------------------------------------- backgrounds and counters

def background(size):
    r = {"Large": 60, "Medium": 50, "Small": 40}[size]
    return ['<defs><radialGradient id="g" cx="64" cy="64" r="%d" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#fff4df"/><stop offset="1" stop-color="#f6d7a8"/></radialGradient></defs>' % r,
            '<circle cx="64" cy="64" r="%d" fill="url(#g)"/>' % r,
            '<circle cx="64" cy="64" r="%d" fill="none" stroke="#e8b067" stroke-width="4" stroke-dasharray="6 8"/>' % (r - 6)]


TRIMS = ["#b98756", "#d88a4a", "#e9c25a", "#9fd0d9", "#f09bb0"]  # plain wood, copper, gold, mint, rose


WOODS = ["#c99462", "#c7775a", "#d9a94a", "#7fb0a8", "#d98a9c"]  # the body warms up with each look


def counter_base(look):
    wood, trim = WOODS[min(look, len(WOODS) - 1)], TRIMS[min(look, len(TRIMS) - 1)]
    top = light(trim, 0.3) if look else "#e7d2b0"
    out = ['<ellipse cx="48" cy="92" rx="46" ry="4" fill="%s" fill-opacity="0.18"/>' % SHADOW,
           rect(4, 48, 88, 44, 5, wood), rect(2, 40, 92, 12, 4, top),
           rect(10, 58, 34, 28, 3, dark(wood, 0.12), extra='stroke-width="2.5"'),
           rect(52, 58, 34, 28, 3, dark(wood, 0.12), extra='stroke-width="2.5"'),
           circ(38, 72, 2.5, trim, s=False), circ(58, 72, 2.5, trim, s=False)]
    for k in range(look):  # one star per look reached, on the counter's front
        out.append(path(star_d(48 - (look - 1) * 8 + k * 16, 72, 7), "#ffe27a", extra='stroke-width="2"'))
    return out


def star_d(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def stove(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = counter_base(look)
    out += [ell(30, 38, 14, 4, "#4b4b52"), ell(66, 38, 14, 4, "#4b4b52"),
            path("M 18 36 L 20 18 L 42 18 L 44 36", "#9aa0a8"), ell(31, 18, 12, 3, "#b7bcc4"),
            path("M 44 24 L 54 22", "none", extra='stroke-width="3"'),
            path("M 56 34 C 56 26 76 26 76 34 Z", trim), path("M 76 30 L 88 26", "none", extra='stroke-width="3"'),
            '<path d="M 26 12 C 22 6 30 4 26 -2 M 36 12 C 32 6 40 4 36 -2" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>']
    return out


def oven(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = ['<ellipse cx="48" cy="92" rx="46" ry="4" fill="%s" fill-opacity="0.18"/>' % SHADOW]
    out += [path("M 8 92 L 8 40 C 8 10 88 10 88 40 L 88 92 Z", ["#d8875a", "#c9694f", "#d9a94a"][min(look, 2)]),
            path("M 24 92 L 24 56 C 24 40 72 40 72 56 L 72 92 Z", "#5a3526"),
            '<path d="M 30 90 C 34 74 44 80 48 66 C 52 80 62 74 66 90 Z" fill="#f8b933"/>',
            path("M 8 92 L 88 92", "none", extra='stroke-width="4"'),
            rect(40, 14, 16, 10, 3, trim, extra='stroke-width="2.5"'),
            path("M 16 40 C 20 26 32 22 40 22", "none", extra='stroke="#ffffff" stroke-width="3" stroke-opacity="0.4"')]
    for k in range(look):
        out.append(path(star_d(48 - (look - 1) * 8 + k * 16, 30, 7), "#ffe27a", extra='stroke-width="2"'))
    return out


def drink_bar(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = counter_base(look)
    out += [rect(20, 6, 40, 34, 6, "#8c9aa6"), rect(26, 12, 28, 12, 3, trim, extra='stroke-width="2.5"'),
            path("M 34 26 L 34 32 M 46 26 L 46 32", "none", extra='stroke-width="3"'), ell(40, 38, 10, 2.5, "#fbf3e6", extra='stroke-width="2"'),
            rect(66, 18, 14, 22, 4, "#e9f5fb", extra='stroke-width="2.5"'), rect(68, 26, 10, 12, 2, "#f6b24a", s=False)]
    return out


def grill(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = counter_base(look)
    out += [rect(10, 26, 76, 14, 4, "#4b4b52"), path("M 18 30 L 78 30 M 18 35 L 78 35", "none", extra='stroke="#9aa0a8" stroke-width="2.5"'),
            ell(32, 28, 10, 4, "#d9955a", extra='stroke-width="2.5"'), ell(62, 28, 12, 4, "#f08a35", extra='stroke-width="2.5"'),
            rect(80, 16, 6, 12, 2, trim, extra='stroke-width="2"'),
            '<path d="M 40 20 C 36 14 44 12 40 6 M 56 20 C 52 14 60 12 56 6" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6" stroke-linecap="round"/>']
    return out


def mill(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = counter_base(look)
    out += [path("M 28 38 L 34 10 L 62 10 L 68 38 Z", "#b0a89c"), rect(30, 4, 36, 8, 3, trim, extra='stroke-width="2.5"'),
            path("M 68 22 L 84 22 L 84 14", "none", extra='stroke-width="3.5"'), circ(84, 12, 4, trim, extra='stroke-width="2"'),
            ell(48, 38, 12, 3, "#efe2c8", extra='stroke-width="2"')]
    return out


def churn(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = counter_base(look)
    out += [path("M 30 38 L 34 12 L 62 12 L 66 38 Z", "#d8b486"), path("M 31 30 L 65 30 M 33 18 L 63 18", "none", extra='stroke="%s" stroke-width="3"' % trim),
            path("M 48 12 L 48 -2", "none", extra='stroke-width="4"'), rect(42, -4, 12, 4, 2, trim, extra='stroke-width="2"'),
            rect(70, 22, 18, 16, 3, "#f8dc6a", extra='stroke-width="2.5"')]
    return out


def juicer(look):
    trim = TRIMS[min(look, len(TRIMS) - 1)]
    out = counter_base(look)
    out += [rect(28, 22, 34, 16, 5, trim), path("M 30 22 C 30 6 60 6 60 22 Z", "#e9f5fb"),
            circ(45, 14, 6, "#df4c44", extra='stroke-width="2"'), rect(66, 18, 16, 20, 3, "#e9f5fb", extra='stroke-width="2.5"'),
            rect(68, 26, 12, 10, 2, "#f6b24a", s=False)]
    return out


INGREDIENTS = {
    "Egg": egg, "Milk": milk, "Wheat": wheat, "Tomato": tomato, "Potato": potato, "Carrot": carrot,
    "Strawberry": strawberry, "Apple": apple, "Lettuce": lettuce, "Onion": onion, "CoffeeBean": coffee_bean, "Fish": fish,
    "Water": water, "Salt": salt, "Sugar": sugar,
    "Stone": lambda: gem("#a9a39a", "stone"), "Amethyst": lambda: gem("#a678d8", "cut"), "Sapphire": lambda: gem("#4f86d9", "cut"),
    "Ruby": lambda: gem("#d9435a", "cut"), "Emerald": lambda: gem("#3fb37a", "cut"),
    "Flour": flour, "Dough": dough, "Butter": butter, "Cheese": cheese, "AppleJuice": juice, "TomatoSauce": sauce,
}

DISHES = {
    "FriedEgg": fried_egg, "Omelette": omelette, "Pancake": pancake,
    "PotatoSoup": lambda: soup("#f1d9a0", [(50, 68, "#d8a760"), (74, 70, "#f08a35"), (62, 72, "#8cc866")]),
    "TomatoSoup": lambda: soup("#e5533d", [(52, 68, "#ffffff"), (74, 70, "#8cc866")]),
    "CarrotStew": lambda: soup("#d98a4a", [(48, 68, "#f08a35"), (66, 72, "#d8a760"), (80, 68, "#f08a35")]),
    "Bread": bread, "Cookie": cookies, "BakedPotato": baked_potato, "ApplePie": lambda: pie("#f0b85a"), "Pizza": pizza,
    "StrawberryCake": cake,
    "Coffee": coffee, "SweetTea": sweet_tea, "CafeLatte": latte, "HotMilk": hot_milk, "AppleSoda": apple_soda,
    "StrawberryMilk": strawberry_milk,
    "GrilledFish": grilled_fish, "GardenSalad": salad, "VeggieSkewer": skewer, "FishAndChips": fish_and_chips,
    "GrilledCheese": grilled_cheese, "FishTaco": taco,
    "EmptyPlate": empty_plate, "EmptyBowl": empty_bowl, "EmptyCup": empty_cup, "EmptyGlass": empty_glass,
}

STATIONS = {"Stove": (stove, 3), "Oven": (oven, 2), "DrinkBar": (drink_bar, 2), "Grill": (grill, 2),
            "Mill": (mill, 2), "Churn": (churn, 2), "Juicer": (juicer, 2)}
COOKING_STATIONS = ("Stove", "Oven", "DrinkBar", "Grill")


def working(phase):
    """What a counter at work adds over its look: steam puffs rising and a soft glow on the top,
    the two frames swapping the puffs' heights so the clip reads as a simmer."""
    rise = 6 if phase == 2 else 0
    out = ['<ellipse cx="48" cy="40" rx="40" ry="5" fill="#ffd27a" fill-opacity="%.2f"/>' % (0.35 if phase == 1 else 0.5)]
    for k, (x, y, r) in enumerate(((30, 22, 6), (48, 14, 7.5), (66, 20, 5.5))):
        dy = rise if k % 2 == 0 else 6 - rise
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="0.8" stroke="%s" stroke-width="2" stroke-opacity="0.35"/>' % (x, y - dy, r, INK))
    return out


def write_json(path_, data):
    import json
    write(path_, json.dumps(data, ensure_ascii=False, indent=2) + "\n")


# Counter kinds name their looks' libraries; the script keeps them in step with the pictures.
COUNTER_KINDS = "Data/Assets/Station/Counters.json"


def link_counter_libraries(libraries):
    import json
    with open(COUNTER_KINDS, encoding="utf-8") as f:
        kinds = json.load(f)
    for kind in kinds["assets"]:
        station = kind["fields"]["furnitureName"].split("/")[-1]
        if station in libraries:
            kind["fields"]["spriteLibraryList"] = libraries[station]
    write_json(COUNTER_KINDS, kinds)


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for name, draw in INGREDIENTS.items():
        write("Assets/Food/Ingredient/%s.svg" % name, svg(draw()))
    for name, draw in DISHES.items():  # plates sit low: lift and enlarge them a little
        write("Assets/Food/Dish/%s.svg" % name, svg(['<g transform="translate(-8 -18) scale(1.125)">'] + draw() + ["</g>"]))
    for size in ("Large", "Medium", "Small"):
        write("Assets/Food/Background/%s.svg" % size, svg(background(size)))
    libraries = {}
    for name, (draw, looks) in STATIONS.items():
        # A cooking counter's picture stands one and a half cells above its cell's centre; this pivot keeps its
        # foot on the cell's bottom edge (4.16 px + 2 cells of 34 px, of 104 px). Preparation counters stand on
        # the foot.
        pivot = "0.5 0.694" if name in COOKING_STATIONS else "0.5 0.04"
        for look in range(looks):
            body = ['<g transform="translate(0 6)">'] + draw(look) + ["</g>"]
            rest = "Station/%s_%d.svg" % (name, look)
            write("Assets/" + rest, svg(body, 96, 104, 100, pivot))
            frames = {"0": rest}
            for phase in (1, 2):
                frame = "Station/%s_%d_Work_%d.svg" % (name, look, phase)
                write("Assets/" + frame, svg(body[:-1] + working(phase) + ["</g>"], 96, 104, 100, pivot))
                frames[str(phase)] = frame
            library = "Station/%s_%d.json" % (name, look)
            write_json("Assets/" + library, {"Interact": frames})
            libraries.setdefault(name, []).append(library)
    link_counter_libraries(libraries)
    write_json("Data/Clips/Station/Work.json", {"loop": True, "labels": {"fps": 5, "frames": ["1", "2"]}})


if __name__ == "__main__":
    main()
