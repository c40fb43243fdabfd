#!/usr/bin/env python3
"""Writes the collection book's art: its phone icon, the six tab icons, an entry's frame, the
lock picture of a dish not earned yet, the first- and last-page buttons (drawn to stand beside
the HUD's previous and next), the search field, the swatch frame of the outfit colours and the
two kind icons the building apps do not draw (chairs, windows).

  Assets/UI/Apps/book.svg                  the app's icon, 128 x 128
  Assets/UI/BookApp/tab_<kind>.svg         a tab's icon, 64 x 64: dish, farm, kitchen, furniture,
                                           level, outfit
  Assets/UI/BookApp/entry.svg              an entry's frame, 64 x 64
  Assets/UI/BookApp/lock.svg               a locked dish's card, 160 x 120
  Assets/UI/BookApp/page_first.svg         to the first page, 64 x 64
  Assets/UI/BookApp/page_last.svg          to the last page, 64 x 64
  Assets/UI/BookApp/search.svg             the search field, 160 x 28 (sliced)
  Assets/UI/BookApp/swatch.svg             an outfit colour swatch's frame, 32 x 32
  Assets/UI/BookApp/kind_chairs.svg        a kind icon, 48 x 48
  Assets/UI/BookApp/kind_windows.svg       a kind icon, 48 x 48

Same hand as the phone's art: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/book_app.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write, stroke

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
COVER = "#c8553d"
LEAF = "#7fb069"
BUTTER = "#f5cf6b"
WOOD = "#c08a5a"
WATER = "#7ec4e0"
BERRY = "#e0585b"
PETAL = "#f3a7c4"
STONE = "#c9c9c9"


def line(d, colour=INK, w=3.0):
    return '<path d="%s" fill="none" %s/>' % (d, stroke(w, colour))


def tile(fill, body):
    """A rounded tab backing with its shadow, then the drawing."""
    return svg(64, 64, [rect(5, 7, 54, 54, 14, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(4, 4, 54, 54, 14, fill, sw=3)] + body)


def icon():
    # a closed book with a ribbon and a star on the cover
    return svg(128, 128, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(8, 8, 108, 108, 26, mix(BUTTER, CREAM, 0.4)),
                          rect(30, 20, 66, 86, 8, CREAM, sw=4),
                          rect(26, 18, 64, 86, 8, COVER, sw=4),
                          line("M 36 18 L 36 104", mix(COVER, SHADOW, 0.35), 4),
                          path("M 74 18 L 74 40 L 80 34 L 86 40 L 86 18 Z", BUTTER, sw=3),
                          path("M 60 52 l 5 10 l 11 1 l -8 7 l 3 11 l -11 -6 l -11 6 l 3 -11 l -8 -7 l 11 -1 Z",
                               BUTTER, sw=3)])


def tab_dish():
    return tile(mix(CREAM, BUTTER, 0.35), [
        path("M 12 38 Q 32 58 52 38 Z", "#ffffff", sw=3),
        path("M 18 38 Q 22 24 32 24 Q 42 24 46 38 Z", BERRY, sw=3),
        circ(28, 30, 2.5, "#ffffff", s=False, extra='fill-opacity="0.6"')])


def tab_farm():
    return tile(mix(CREAM, LEAF, 0.3), [
        line("M 32 52 L 32 26", mix(LEAF, INK, 0.4), 4),
        path("M 32 34 q -14 -2 -16 -14 q 14 0 16 12 Z", LEAF, sw=3),
        path("M 32 30 q 12 -4 16 -16 q -14 2 -16 14 Z", LEAF, sw=3),
        rect(14, 48, 36, 8, 4, "#9a6a44", sw=3)])


def tab_kitchen():
    # a pot on a flame
    return tile(mix(CREAM, STONE, 0.35), [
        rect(16, 24, 32, 20, 6, STONE, sw=3),
        line("M 12 26 L 16 26 M 48 26 L 52 26", INK, 3.5),
        rect(20, 18, 24, 6, 3, mix(STONE, INK, 0.2), sw=3),
        path("M 26 54 q -4 -6 2 -10 q 0 4 4 4 q 0 -4 4 -6 q 4 6 -2 12 Z", "#f0934a", sw=2.5)])


def tab_furniture():
    # a round table and a chair
    return tile(mix(CREAM, WOOD, 0.3), [
        path("M 12 30 Q 30 22 48 30 Q 30 38 12 30 Z", WOOD, sw=3),
        line("M 30 34 L 30 52 M 22 52 L 38 52", INK, 3.5),
        rect(44, 22, 8, 30, 3, mix(WOOD, CREAM, 0.3), sw=3)])


def tab_level():
    # a wall of bricks over a checkered floor
    return tile(mix(CREAM, PETAL, 0.3), [
        rect(12, 12, 40, 22, 3, PETAL, sw=3),
        line("M 12 23 L 52 23 M 24 12 L 24 23 M 40 12 L 40 23 M 32 23 L 32 34", INK, 2.5),
        rect(12, 36, 40, 16, 3, BUTTER, sw=3),
        rect(12, 36, 10, 8, 1, mix(BUTTER, INK, 0.3), s=False),
        rect(32, 36, 10, 8, 1, mix(BUTTER, INK, 0.3), s=False),
        rect(22, 44, 10, 8, 1, mix(BUTTER, INK, 0.3), s=False),
        rect(42, 44, 10, 8, 1, mix(BUTTER, INK, 0.3), s=False)])


def tab_outfit():
    # an apron on a hanger
    return tile(mix(CREAM, WATER, 0.3), [
        line("M 32 10 q 4 0 4 4 q 0 3 -4 4 L 32 20", INK, 2.5),
        line("M 14 26 L 32 18 L 50 26", INK, 3),
        path("M 22 24 L 42 24 L 46 54 L 18 54 Z", WATER, sw=3),
        rect(26, 36, 12, 8, 3, mix(WATER, CREAM, 0.5), sw=2.5)])


def entry():
    return svg(64, 64, [rect(3, 5, 58, 57, 12, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(2, 2, 58, 57, 12, CREAM, sw=3),
                        rect(8, 8, 46, 45, 8, mix(CREAM, BUTTER, 0.25), s=False)])


def lock():
    return svg(160, 120, [rect(6, 8, 150, 110, 20, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(4, 4, 150, 110, 20, mix(CREAM, STONE, 0.5), sw=3),
                          path("M 62 56 L 62 44 Q 62 28 79 28 Q 96 28 96 44 L 96 56", "none", sw=6),
                          rect(54, 54, 50, 40, 8, BUTTER, sw=4),
                          circ(79, 70, 5, INK, s=False),
                          rect(77, 72, 4, 12, 2, INK, s=False)])


def page_button(body):
    # round like the HUD's previous and next, so the four stand as one row
    return svg(64, 64, ['<circle cx="32.0" cy="35.0" r="26.0" fill="%s" fill-opacity="0.22"/>' % SHADOW,
                        circ(32, 32, 26, CREAM, sw=3.5)] + body)


def page_first():
    return page_button([line("M 20 18 L 20 46", INK, 6), line("M 44 18 L 30 32 L 44 46", INK, 6)])


def page_last():
    return page_button([line("M 20 18 L 34 32 L 20 46", INK, 6), line("M 44 18 L 44 46", INK, 6)])


def search():
    return svg(160, 28, [rect(2, 2, 156, 24, 12, "#ffffff", sw=2.5),
                         circ(144, 13, 5, "none", sw=2.5),
                         line("M 148 17 L 152 21", INK, 2.5)])


def swatch():
    return svg(32, 32, [rect(3, 4, 26, 26, 8, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(2, 2, 26, 26, 8, "#ffffff", sw=2.5)])


def kind_chairs():
    return svg(48, 48, [rect(14, 6, 20, 20, 4, WOOD, sw=3),
                        rect(10, 24, 28, 8, 3, mix(WOOD, CREAM, 0.3), sw=3),
                        line("M 14 32 L 14 44 M 34 32 L 34 44", INK, 3.5)])


def kind_windows():
    return svg(48, 48, [rect(8, 6, 32, 36, 5, WATER, sw=3),
                        line("M 24 6 L 24 42 M 8 24 L 40 24", INK, 3),
                        line("M 13 12 L 18 12", "#ffffff", 2.5)])


def main():
    write("Assets/UI/Apps/book.svg", icon())
    out = "Assets/UI/BookApp/"
    for name, draw in (("dish", tab_dish), ("farm", tab_farm), ("kitchen", tab_kitchen),
                       ("furniture", tab_furniture), ("level", tab_level), ("outfit", tab_outfit)):
        write(out + "tab_%s.svg" % name, draw())
    for name, draw in (("entry", entry), ("lock", lock), ("page_first", page_first), ("page_last", page_last),
                       ("search", search), ("swatch", swatch), ("kind_chairs", kind_chairs),
                       ("kind_windows", kind_windows)):
        write(out + name + ".svg", draw())


if __name__ == "__main__":
    main()
