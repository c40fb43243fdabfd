#!/usr/bin/env python3
"""Writes the farm building app's art: its phone icon, one icon per catalogue tab and the grounds
the description panel stands a crop or an animal on.

  Assets/UI/FarmApp/icon.svg                      the app's icon, 128 x 128
  Assets/UI/FarmApp/tab_<kind>.svg                a tab's icon, 64 x 64: grain, root, vegetable,
                                                  fruit, flower, land, water
  Assets/UI/FarmApp/plot.svg                      tilled soil under a crop, 160 x 64
  Assets/UI/FarmApp/stable.svg                    a straw pen under a land animal, 160 x 96
  Assets/UI/FarmApp/pond.svg                      a pond under a water animal, 160 x 80
  Assets/UI/FarmApp/tool_<tool>.svg               a tool button, 64 x 64: sell, move, copy, clear
  Assets/UI/FarmApp/slot.svg                      a catalogue entry's card, 64 x 84

Same hand as the phone's art: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/farm_app.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write, stroke

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
LEAF = "#7fb069"
LEAF_DARK = "#4f7f45"
SOIL = "#9a6a44"
SOIL_DARK = "#6f4a2e"
STRAW = "#f0cf7a"
WOOD = "#c08a5a"
WATER = "#7ec4e0"
BERRY = "#e0585b"
CARROT = "#f0934a"
BUTTER = "#f5cf6b"
PETAL = "#f3a7c4"


def line(d, colour=INK, w=3.0):
    return '<path d="%s" fill="none" %s/>' % (d, stroke(w, colour))


def tile(fill, body):
    """A rounded tab backing with its shadow, then the drawing."""
    return svg(64, 64, [rect(5, 7, 54, 54, 14, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(4, 4, 54, 54, 14, fill, sw=3)] + body)


def grain():
    ear = [path("M 31 52 L 31 18", "none", sw=3)]
    for i, y in enumerate((20, 28, 36)):
        ear.append(path("M 31 %d q -9 -2 -10 -9 q 8 0 10 7 Z" % (y + 6), BUTTER, sw=2.5))
        ear.append(path("M 31 %d q 9 -2 10 -9 q -8 0 -10 7 Z" % (y + 6), BUTTER, sw=2.5))
    return tile(mix(CREAM, BUTTER, 0.35), ear)


def root():
    return tile(mix(CREAM, LEAF, 0.25), [
        line("M 24 14 q 2 8 7 10 M 31 12 l 0 12 M 38 14 q -2 8 -7 10", LEAF_DARK, 3.5),
        path("M 22 26 Q 31 20 40 26 L 32 54 Q 31 56 30 54 Z", CARROT, sw=3),
        path("M 27 34 l 5 1 M 29 42 l 4 1", "none", sw=2)])


def vegetable():
    return tile(mix(CREAM, BERRY, 0.2), [
        circ(31, 36, 15, BERRY, sw=3),
        path("M 23 22 l 8 5 l 8 -5 l -3 7 l -5 -2 l -5 2 Z", LEAF, sw=2.5),
        circ(25, 32, 3, "#ffffff", s=False, extra='fill-opacity="0.6"')])


def fruit():
    # two cherries on one stalk: the tutorial's coffee cherries live here too
    return tile(mix(CREAM, PETAL, 0.25), [
        line("M 22 40 Q 26 22 36 14 Q 38 28 42 40", LEAF_DARK, 3),
        path("M 36 14 q 8 -4 12 2 q -6 4 -12 -2 Z", LEAF, sw=2.5),
        circ(22, 44, 9, BERRY, sw=3),
        circ(42, 44, 9, BERRY, sw=3),
        circ(19, 41, 2.5, "#ffffff", s=False, extra='fill-opacity="0.6"'),
        circ(39, 41, 2.5, "#ffffff", s=False, extra='fill-opacity="0.6"')])


def flower():
    petals = [circ(31 + dx, 28 + dy, 7, PETAL, sw=2.5)
              for dx, dy in ((0, -9), (9, -2), (5, 8), (-5, 8), (-9, -2))]
    return tile(mix(CREAM, LEAF, 0.2), [line("M 31 34 L 31 54", LEAF_DARK, 3.5)]
                + petals + [circ(31, 28, 5, BUTTER, sw=2.5)])


def land():
    # a hen: round body, comb, beak, a wing
    return tile(mix(CREAM, STRAW, 0.4), [
        path("M 16 40 Q 16 24 32 24 Q 42 24 44 16 Q 50 18 48 28 Q 50 48 32 50 Q 18 50 16 40 Z", "#ffffff", sw=3),
        path("M 42 15 q 2 -6 5 -2 q 3 -4 4 2", BERRY, sw=2.5),
        path("M 49 22 l 6 2 l -6 2 Z", BUTTER, sw=2),
        circ(45, 20, 1.8, INK, s=False),
        path("M 24 36 q 8 6 14 0", "none", sw=2.5)])


def water():
    return tile(mix(CREAM, WATER, 0.35), [
        path("M 14 36 Q 26 22 40 34 L 50 26 L 50 44 L 40 38 Q 26 50 14 36 Z", "#f6a35c", sw=3),
        circ(22, 34, 2, INK, s=False),
        line("M 12 52 q 6 -4 12 0 q 6 4 12 0 q 6 -4 12 0", mix(WATER, INK, 0.3), 2.5)])


def icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, mix(LEAF, CREAM, 0.35)),
                      # a field: soil rows and a sprout, a little red barn behind
                      path("M 70 62 L 88 46 L 106 62 L 106 84 L 70 84 Z", BERRY),
                      rect(82, 68, 12, 16, 2, CREAM, sw=3),
                      rect(18, 84, 92, 22, 8, SOIL),
                      line("M 26 92 L 102 92 M 26 99 L 102 99", SOIL_DARK, 3),
                      line("M 42 84 L 42 64", LEAF_DARK, 4),
                      path("M 42 70 q -14 -2 -16 -14 q 14 0 16 12 Z", LEAF),
                      path("M 42 66 q 12 -4 16 -16 q -14 2 -16 14 Z", LEAF)])


def plot():
    rows = [line("M %d 18 Q %d 12 %d 18" % (x, x + 10, x + 20), SOIL_DARK, 3)
            for x in range(18, 130, 28)]
    return svg(160, 64, [rect(6, 10, 148, 48, 18, SHADOW, s=False, extra='fill-opacity="0.2"'),
                         rect(4, 6, 148, 48, 18, SOIL)] + rows +
               [line("M 20 40 L 136 40", SOIL_DARK, 3)])


def stable():
    posts = [rect(x, 20, 10, 56, 3, WOOD, sw=3) for x in (10, 75, 140)]
    return svg(160, 96, [rect(6, 60, 150, 34, 14, SHADOW, s=False, extra='fill-opacity="0.2"'),
                         rect(4, 56, 150, 34, 14, STRAW),
                         line("M 20 70 l 10 -4 M 60 76 l 12 -3 M 110 68 l 10 4", mix(STRAW, INK, 0.4), 2.5),
                         rect(8, 30, 144, 8, 3, WOOD, sw=3),
                         rect(8, 48, 144, 8, 3, WOOD, sw=3)] + posts)


def pond():
    return svg(160, 80, [path("M 10 44 Q 14 10 80 12 Q 150 10 152 42 Q 150 74 80 72 Q 12 74 10 44 Z", mix(LEAF, CREAM, 0.3)),
                         path("M 20 44 Q 24 20 80 22 Q 140 20 142 42 Q 140 64 80 62 Q 22 64 20 44 Z", WATER, sw=3),
                         line("M 44 40 q 10 -5 20 0 M 92 48 q 10 -5 20 0", "#ffffff", 3)])


def tool(body):
    return svg(64, 64, [circ(32, 35, 27, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        circ(32, 32, 27, CREAM, sw=3)] + body)


def sell():
    return tool([circ(32, 32, 14, BUTTER, sw=3), line("M 32 24 L 32 40 M 27 28 L 37 28 M 27 36 L 37 36", INK, 2.5)])


def move():
    return tool([line("M 32 14 L 32 50 M 14 32 L 50 32", INK, 3.5),
                 path("M 32 10 l 6 8 l -12 0 Z M 32 54 l 6 -8 l -12 0 Z M 10 32 l 8 6 l 0 -12 Z M 54 32 l -8 6 l 0 -12 Z", INK, s=False)])


def copy():
    return tool([rect(16, 14, 22, 28, 4, mix(CREAM, LEAF, 0.4), sw=3), rect(26, 22, 22, 28, 4, LEAF, sw=3)])


def clear():
    # a spade in the soil
    return tool([rect(14, 40, 36, 10, 4, SOIL, sw=3), line("M 40 14 L 30 36", WOOD, 4),
                 path("M 24 32 L 36 38 L 30 48 L 20 42 Z", "#c9c9c9", sw=3)])


def slot():
    return svg(64, 84, [rect(3, 5, 58, 77, 12, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(2, 2, 58, 77, 12, CREAM, sw=3),
                        rect(8, 60, 46, 16, 8, mix(CREAM, BUTTER, 0.5), s=False)])


def main():
    out = "Assets/UI/FarmApp/"
    write(out + "icon.svg", icon())
    for name, draw in (("grain", grain), ("root", root), ("vegetable", vegetable), ("fruit", fruit),
                       ("flower", flower), ("land", land), ("water", water)):
        write(out + "tab_%s.svg" % name, draw())
    write(out + "plot.svg", plot())
    write(out + "stable.svg", stable())
    write(out + "pond.svg", pond())
    for name, draw in (("sell", sell), ("move", move), ("copy", copy), ("clear", clear)):
        write(out + "tool_%s.svg" % name, draw())
    write(out + "slot.svg", slot())


if __name__ == "__main__":
    main()
