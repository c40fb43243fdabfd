#!/usr/bin/env python3
"""Writes the dress-up app's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/DressUpApp/tab_face.svg, tab_hair.svg, tab_cloth.svg, tab_hat.svg   the four tabs, 40 x 40
  Assets/UI/DressUpApp/entry.svg                 a part entry's frame, 72 x 72 (sliced 14)
  Assets/UI/DressUpApp/try_on.svg, try_on_worn.svg   the try-on button of a bought part, 64 x 64
  Assets/UI/DressUpApp/locked.svg, locked_worn.svg   the same for a part still to buy, 64 x 48
  Assets/UI/DressUpApp/none.svg                  the "no hat" picture, 40 x 40
  Assets/UI/DressUpApp/price_money.svg, price_star.svg   price tags, 60 x 20 (sliced 10)
  Assets/UI/DressUpApp/quest.svg                 the quest-reward mark, 20 x 20
  Assets/UI/DressUpApp/swatch.svg                a colour swatch (white, tinted in game), 24 x 24
  Assets/UI/DressUpApp/skin.svg, eye.svg         the face tab's skin and eye switch, 28 x 28
  Assets/UI/DressUpApp/confirm.svg               the confirm button, 120 x 30 (sliced 14)
  Assets/UI/DressUpApp/coin.svg, star.svg        the totals' marks, 16 x 16
  Assets/UI/DressUpApp/name_field.svg            the name field, 160 x 26 (sliced 12)
  Assets/UI/DressUpApp/panel.svg                 the look panel, 200 x 250 (sliced 24)

Run from the repository root: python3 tools/art/dressup_app.py
"""
from svgkit import rect, circ, path, svg, write

from phone import INK, SHADOW, CREAM, PAPER, MINT, SKY, BUTTER, BERRY

OUT = "Assets/UI/DressUpApp/"
SKIN = "#f3c9a5"
HAIR = "#8a6442"
GOLD = "#e6b43c"


def tab(kind):
    fill = {"face": SKY, "hair": BUTTER, "cloth": MINT, "hat": "#f7c6d4"}[kind]
    parts = [rect(2, 2, 36, 36, 10, fill, extra='stroke-width="3"')]
    if kind == "face":
        parts += [circ(20, 20, 11, SKIN, extra='stroke-width="2.5"'), circ(16, 19, 1.6, INK, s=False),
                  circ(24, 19, 1.6, INK, s=False),
                  path("M 16 24 C 18 26 22 26 24 24", "none", extra='stroke-width="2" stroke-linecap="round"')]
    elif kind == "hair":
        parts += [path("M 9 26 C 7 12 13 8 20 8 C 27 8 33 12 31 26 C 29 20 26 17 20 16 C 14 17 11 20 9 26 Z", HAIR,
                       extra='stroke-width="2.5" stroke-linejoin="round"')]
    elif kind == "cloth":
        parts += [path("M 10 14 L 15 9 L 25 9 L 30 14 L 27 17 L 26 31 L 14 31 L 13 17 Z", CREAM,
                       extra='stroke-width="2.5" stroke-linejoin="round"')]
    else:
        parts += [path("M 9 26 L 31 26 M 13 26 C 12 14 28 14 27 26", BERRY,
                       extra='stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"')]
    return svg(40, 40, parts)


def frame(w, h, fill, r=14):
    return svg(w, h, [rect(3, 5, w - 6, h - 7, r, SHADOW, s=False, extra='fill-opacity="0.18"'),
                      rect(3, 3, w - 6, h - 7, r, fill, extra='stroke-width="3"')])


def try_on(worn, locked):
    h = 48 if locked else 64
    fill = "#d9efe2" if worn else (PAPER if locked else CREAM)
    parts = [rect(3, 3, 58, h - 6, 12, fill, extra='stroke-width="3"')]
    if worn:
        parts.append(path("M 44 %d L 49 %d L 57 %d" % (h - 16, h - 11, h - 21), "none",
                          extra='stroke="%s" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"' % "#4f9a6a"))
    if locked:
        parts += [rect(6, 6, 12, 10, 3, BUTTER, extra='stroke-width="2"'),
                  path("M 9 6 C 9 1 15 1 15 6", "none", extra='stroke-width="2"')]
    return svg(64, h, parts)


def none():
    return svg(40, 40, [circ(20, 20, 14, CREAM, extra='stroke-width="3"'),
                        path("M 11 29 L 29 11", "none", extra='stroke="%s" stroke-width="3.5" stroke-linecap="round"' % BERRY)])


def price(fill):
    return svg(60, 20, [rect(2, 2, 56, 16, 8, fill, extra='stroke-width="2.5"')])


def star(cx, cy, r, fill, width=2):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return path("M " + " L ".join(pts) + " Z", fill, extra='stroke-width="%s" stroke-linejoin="round"' % width)


def quest():
    return svg(20, 20, [circ(10, 10, 8, BERRY, extra='stroke-width="2"'), star(10, 10.5, 5, BUTTER, 1)])


def swatch():
    return svg(24, 24, [circ(12, 13, 10, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        circ(12, 12, 10, "#ffffff", extra='stroke-width="2.5"')])


def switch(kind):
    parts = [rect(2, 2, 24, 24, 8, CREAM, extra='stroke-width="2.5"')]
    if kind == "skin":
        parts += [circ(14, 14, 7, SKIN, extra='stroke-width="2"')]
    else:
        parts += [path("M 5 14 C 9 8 19 8 23 14 C 19 20 9 20 5 14 Z", "#ffffff", extra='stroke-width="2"'),
                  circ(14, 14, 3.5, SKY, extra='stroke-width="1.5"')]
    return svg(28, 28, parts)


def coin():
    return svg(16, 16, [circ(8, 8, 6.5, GOLD, extra='stroke-width="1.8"'),
                        path("M 8 5 L 8 11", "none", extra='stroke-width="1.6" stroke-linecap="round"')])


def main():
    for kind in ("face", "hair", "cloth", "hat"):
        write(OUT + "tab_%s.svg" % kind, tab(kind))
    write(OUT + "entry.svg", frame(72, 72, CREAM))
    write(OUT + "try_on.svg", try_on(False, False))
    write(OUT + "try_on_worn.svg", try_on(True, False))
    write(OUT + "locked.svg", try_on(False, True))
    write(OUT + "locked_worn.svg", try_on(True, True))
    write(OUT + "none.svg", none())
    write(OUT + "price_money.svg", price(BUTTER))
    write(OUT + "price_star.svg", price("#f7c6d4"))
    write(OUT + "quest.svg", quest())
    write(OUT + "swatch.svg", swatch())
    write(OUT + "skin.svg", switch("skin"))
    write(OUT + "eye.svg", switch("eye"))
    write(OUT + "confirm.svg", frame(120, 30, MINT, 12))
    write(OUT + "coin.svg", coin())
    write(OUT + "star.svg", svg(16, 16, [star(8, 8.5, 6.5, BUTTER, 1.6)]))
    write(OUT + "name_field.svg", frame(160, 26, "#ffffff", 10))
    write(OUT + "panel.svg", frame(200, 250, PAPER, 22))


if __name__ == "__main__":
    main()
