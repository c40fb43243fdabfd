#!/usr/bin/env python3
"""Writes the diner building app's art, in the phone's hand (phone.py): flat warm colours, the soft
dark-brown rim, one highlight, rounded.

  Assets/UI/Apps/diner_building.svg            the app's icon, 128 x 128
  Assets/UI/Building/tool_<name>.svg, tool_<name>_pressed.svg
                                              sell, move, copy, flip, clear: 56 x 56
  Assets/UI/Building/group_<name>.svg          one tab icon per group, 44 x 44
  Assets/UI/Building/tab.svg                   a tab's backing, 48 x 48
  Assets/UI/Building/slot.svg                  a catalogue slot's frame, 96 x 112
  Assets/UI/Building/price_coin.svg, price_star.svg   the price backgrounds, 84 x 26
  Assets/UI/Building/badge_colour.svg, badge_new.svg, badge_amount.svg, badge_quest.svg   28 x 28
  Assets/UI/Building/panel.svg                 the description panel, 300 x 176
  Assets/UI/Building/place_floor.svg, place_wall.svg, place_both.svg   where a piece stands, 32 x 32
  Assets/UI/Building/swatch.svg                a palette choice's frame, 44 x 44
  Assets/UI/Building/strip.svg                 the catalogue's paper strip, 64 x 64 (sliced)

Run from the repository root: python3 tools/art/building_app.py
"""
from colours import mix
from phone import INK, SHADOW, CREAM, PAPER, BODY, BODY_DARK, MINT, SKY, BUTTER, BERRY, round_button
from svgkit import rect, circ, path, svg, write

WOOD = "#c58a5c"
WOOD_DARK = "#9b6640"
LEAF = "#7fb069"
COIN = "#f2c14e"
CLAY = "#d9825b"
OUT = "Assets/UI/Building/"


def line(d, w=4.0, colour=INK):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"/>' % (
        d, colour, w)


# ---- tool icons: drawn on the 56 px round button, dy is the pressed drop ----

def sell_icon(size, dy):
    s = size / 56
    # a coin with a little arrow leaving it: the piece goes back for money
    return [circ(25 * s, (30 + dy) * s, 12 * s, COIN, sw=3),
            circ(25 * s, (30 + dy) * s, 6 * s, mix(COIN, "#ffffff", 0.4), s=False),
            line("M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (
                35 * s, (20 + dy) * s, 43 * s, (12 + dy) * s, 36 * s, (12 + dy) * s, 43 * s, (12 + dy) * s,
                43 * s, (19 + dy) * s), 3)]


def move_icon(size, dy):
    s = size / 56
    c, y = 28 * s, (28 + dy) * s
    a = 13 * s
    d = ("M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" % (c - a, y, c + a, y, c, y - a, c, y + a))
    heads = ""
    for (x0, y0, dx, dy2) in ((c - a, y, 1, 0), (c + a, y, -1, 0), (c, y - a, 0, 1), (c, y + a, 0, -1)):
        h = 5 * s
        heads += " M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (
            x0 + dx * h - dy2 * h, y0 + dy2 * h - dx * h, x0, y0, x0 + dx * h + dy2 * h, y0 + dy2 * h + dx * h)
    return [line(d + heads, 3.5)]


def copy_icon(size, dy):
    s = size / 56
    return [rect(14 * s, (13 + dy) * s, 20 * s, 24 * s, 4 * s, mix(PAPER, SKY, 0.5), sw=3),
            rect(22 * s, (20 + dy) * s, 20 * s, 24 * s, 4 * s, CREAM, sw=3),
            line("M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" % (
                32 * s, (27 + dy) * s, 32 * s, (37 + dy) * s, 27 * s, (32 + dy) * s, 37 * s, (32 + dy) * s), 3)]


def flip_icon(size, dy):
    s = size / 56
    # two halves of a chair-back either side of a dashed mirror line
    return [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (24 * s, (16 + dy) * s, 24 * s, (40 + dy) * s, 12 * s,
                                                           (40 + dy) * s), mix(BODY, "#ffffff", 0.2), sw=3),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (32 * s, (16 + dy) * s, 32 * s, (40 + dy) * s, 44 * s,
                                                           (40 + dy) * s), CREAM, sw=3),
            '<path d="M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="2.5" stroke-dasharray="3 3"/>' % (
                28 * s, (10 + dy) * s, 28 * s, (46 + dy) * s, INK)]


def clear_icon(size, dy):
    s = size / 56
    # a broom: handle, band and bristles
    return [line("M %.1f %.1f L %.1f %.1f" % (38 * s, (10 + dy) * s, 27 * s, (27 + dy) * s), 4, WOOD_DARK),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (
                22 * s, (25 + dy) * s, 32 * s, (31 + dy) * s, 27 * s, (45 + dy) * s, 11 * s, (38 + dy) * s), BUTTER, sw=3),
            line("M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" % (
                18 * s, (33 + dy) * s, 15 * s, (40 + dy) * s, 24 * s, (35 + dy) * s, 21 * s, (43 + dy) * s), 2)]


TOOLS = (("sell", sell_icon, CREAM), ("move", move_icon, mix(CREAM, MINT, 0.35)), ("copy", copy_icon, CREAM),
         ("flip", flip_icon, CREAM), ("clear", clear_icon, mix(CREAM, BERRY, 0.25)))


# ---- group icons, 44 x 44 ----

def g_tables():
    return [rect(6, 16, 24, 6, 3, WOOD), rect(15, 21, 6, 16, 2, WOOD_DARK),
            rect(30, 12, 9, 18, 3, mix(WOOD, BERRY, 0.3)), rect(28, 27, 13, 5, 2, mix(WOOD, BERRY, 0.3)),
            rect(29, 31, 3, 8, 1, WOOD_DARK, s=False), rect(37, 31, 3, 8, 1, WOOD_DARK, s=False)]


def g_doors():
    return [rect(5, 7, 18, 32, 4, WOOD), circ(18, 24, 2, BUTTER, s=False),
            rect(26, 10, 14, 16, 3, SKY), line("M 33 10 L 33 26 M 26 18 L 40 18", 2.5)]


def g_passes():
    return [rect(5, 22, 34, 16, 4, mix(PAPER, CLAY, 0.3)), rect(5, 18, 34, 6, 3, WOOD),
            path("M 12 18 Q 22 4 32 18 Z", "#dfeef2"), circ(22, 8, 2.5, INK, s=False)]


def g_carpets():
    return [rect(4, 14, 36, 20, 6, BERRY), rect(10, 19, 24, 10, 4, mix(BERRY, BUTTER, 0.6), s=False),
            line("M 4 18 L 1 18 M 4 24 L 1 24 M 4 30 L 1 30 M 40 18 L 43 18 M 40 24 L 43 24 M 40 30 L 43 30", 2)]


def g_plant():
    return [path("M 22 24 Q 8 20 10 8 Q 20 12 22 24 Z", LEAF, sw=3), path("M 22 24 Q 36 20 34 8 Q 24 12 22 24 Z", LEAF, sw=3),
            path("M 12 24 L 32 24 L 29 40 L 15 40 Z", CLAY, sw=3)]


def g_cabinet():
    return [rect(8, 6, 28, 34, 4, WOOD), line("M 8 18 L 36 18 M 8 29 L 36 29", 3),
            rect(12, 9, 6, 7, 1, BERRY, s=False), rect(20, 10, 4, 6, 1, SKY, s=False), rect(27, 21, 5, 6, 1, MINT, s=False)]


def g_ceramic():
    return [path("M 16 6 L 28 6 L 27 12 Q 38 20 32 34 Q 29 40 22 40 Q 15 40 12 34 Q 6 20 17 12 Z", mix(SKY, CREAM, 0.4), sw=3),
            line("M 13 24 Q 22 28 31 24", 2.5, mix(SKY, INK, 0.4))]


def g_light():
    return [path("M 12 18 L 32 18 L 27 6 L 17 6 Z", BUTTER, sw=3), rect(20, 18, 4, 16, 2, WOOD_DARK, s=False),
            rect(13, 34, 18, 6, 3, WOOD), circ(22, 18, 3, "#ffffff", s=False, extra='fill-opacity="0.8"')]


def g_fountain():
    return [path("M 6 30 L 38 30 L 34 40 L 10 40 Z", mix(PAPER, INK, 0.2), sw=3), rect(19, 14, 6, 16, 2, mix(PAPER, INK, 0.2)),
            line("M 22 14 Q 10 10 10 26 M 22 14 Q 34 10 34 26", 3, SKY),
            circ(22, 10, 3, SKY, s=False)]


def g_wall():
    return [rect(6, 8, 32, 26, 3, WOOD), rect(10, 12, 24, 18, 2, SKY, s=False),
            path("M 10 30 L 18 20 L 24 26 L 28 22 L 34 30 Z", LEAF, s=False), circ(28, 16, 2.5, BUTTER, s=False),
            line("M 16 8 L 22 2 L 28 8", 2.5)]


GROUPS = (("tables", g_tables), ("doors", g_doors), ("passes", g_passes), ("carpets", g_carpets),
          ("plants", g_plant), ("cabinets", g_cabinet), ("ceramics", g_ceramic), ("lights", g_light),
          ("fountains", g_fountain), ("wall", g_wall))


def group_icon(draw):
    return svg(44, 44, draw())


def tab():
    return svg(48, 48, [rect(3, 5, 42, 41, 12, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(2, 2, 44, 42, 12, CREAM, sw=3),
                        rect(8, 6, 24, 6, 3, "#ffffff", s=False, extra='fill-opacity="0.5"')])


def slot():
    w, h = 96, 112
    return svg(w, h, [rect(4, 6, w - 7, h - 8, 16, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(3, 3, w - 7, h - 9, 16, CREAM, sw=3),
                      rect(9, 9, w - 19, h - 42, 12, mix(PAPER, BUTTER, 0.25), s=False)])


def price(kind):
    w, h = 84, 26
    fill = mix(PAPER, COIN, 0.35) if kind == "coin" else mix(PAPER, SKY, 0.45)
    body = [rect(2, 2, w - 4, h - 4, 11, fill, sw=3)]
    if kind == "coin":
        body += [circ(14, 13, 8, COIN, sw=2.5), rect(12.5, 9, 3, 8, 1.5, mix(COIN, INK, 0.4), s=False)]
    else:
        body += [star(14, 13, 9, 4, BUTTER)]
    return svg(w, h, body)


def star(cx, cy, r1, r2, fill, sw=2.5):
    import math
    pts = []
    for i in range(10):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return path("M " + " L ".join(pts) + " Z", fill, sw=sw)


def badge_colour():
    return svg(28, 28, [circ(14, 14, 11, CREAM, sw=3), circ(10, 11, 3.2, BERRY, s=False), circ(18, 11, 3.2, SKY, s=False),
                        circ(14, 18, 3.2, LEAF, s=False)])


def badge_new():
    return svg(28, 28, [circ(14, 14, 11, BERRY, sw=3), rect(12.5, 7, 3, 9, 1.5, "#ffffff", s=False),
                        circ(14, 20, 1.9, "#ffffff", s=False)])


def badge_amount():
    return svg(28, 28, [circ(14, 14, 11, MINT, sw=3)])


def badge_quest():
    return svg(28, 28, [circ(14, 14, 11, BUTTER, sw=3), star(14, 14.5, 7, 3, "#ffffff", sw=1.5)])


def panel():
    w, h = 300, 176
    return svg(w, h, [rect(5, 8, w - 8, h - 10, 20, SHADOW, s=False, extra='fill-opacity="0.25"'),
                      rect(3, 3, w - 8, h - 10, 20, PAPER),
                      rect(12, 12, 110, h - 28, 14, mix(PAPER, BUTTER, 0.3), s=False),
                      rect(130, 14, w - 150, 6, 3, "#ffffff", s=False, extra='fill-opacity="0.6"')])


def place(kind):
    body = [rect(2, 2, 28, 28, 8, CREAM, sw=2.5)]
    if kind in ("wall", "both"):
        body.append(rect(7, 6, 18, 12, 2, mix(WOOD, PAPER, 0.3), sw=2))
    if kind in ("floor", "both"):
        body.append(rect(6, 21, 20, 5, 2, WOOD_DARK, s=False))
    if kind == "floor":
        body.append(rect(11, 12, 10, 9, 2, mix(WOOD, BERRY, 0.3), sw=2))
    return svg(32, 32, body)


def swatch():
    return svg(44, 44, [rect(3, 4, 38, 38, 10, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(2, 2, 38, 38, 10, CREAM, sw=3),
                        rect(7, 7, 28, 28, 6, "#ffffff", s=False)])


def strip():
    return svg(64, 64, [rect(2, 2, 60, 60, 14, mix(PAPER, WOOD, 0.15), sw=3)])


def app_icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, mix(BUTTER, CLAY, 0.25)),
                      # a round table with a chair beside it and a little hammer over them
                      rect(26, 66, 50, 10, 5, WOOD), rect(46, 74, 10, 26, 3, WOOD_DARK),
                      rect(80, 52, 14, 28, 4, BERRY), rect(76, 76, 22, 8, 3, BERRY),
                      rect(78, 82, 5, 16, 2, WOOD_DARK, s=False), rect(92, 82, 5, 16, 2, WOOD_DARK, s=False),
                      line("M 36 50 L 58 26", 6, WOOD_DARK),
                      rect(50, 16, 26, 14, 4, mix(PAPER, INK, 0.3), extra='transform="rotate(42 63 23)"')])


def main():
    write("Assets/UI/Apps/diner_building.svg", app_icon())
    for name, icon, fill in TOOLS:
        write(OUT + "tool_%s.svg" % name, round_button(56, fill, icon))
        write(OUT + "tool_%s_pressed.svg" % name, round_button(56, fill, icon, True))
    for name, draw in GROUPS:
        write(OUT + "group_%s.svg" % name, group_icon(draw))
    write(OUT + "tab.svg", tab())
    write(OUT + "slot.svg", slot())
    write(OUT + "price_coin.svg", price("coin"))
    write(OUT + "price_star.svg", price("star"))
    write(OUT + "badge_colour.svg", badge_colour())
    write(OUT + "badge_new.svg", badge_new())
    write(OUT + "badge_amount.svg", badge_amount())
    write(OUT + "badge_quest.svg", badge_quest())
    write(OUT + "panel.svg", panel())
    for kind in ("floor", "wall", "both"):
        write(OUT + "place_%s.svg" % kind, place(kind))
    write(OUT + "swatch.svg", swatch())
    write(OUT + "strip.svg", strip())


if __name__ == "__main__":
    main()
