#!/usr/bin/env python3
"""Writes the menu app's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/Apps/menu.svg                      the app's icon, 128 x 128
  Assets/UI/MenuApp/row_on.svg, row_off.svg, row_locked.svg   row backdrops, 240 x 48 (sliced 16)
  Assets/UI/MenuApp/sale_on.svg, sale_off.svg  the on-sale switch, 56 x 28
  Assets/UI/MenuApp/fav_on.svg, fav_off.svg    the favourite heart, 32 x 32
  Assets/UI/MenuApp/station_ok.svg, station_missing.svg        the row's station mark, 32 x 32
  Assets/UI/MenuApp/ingredient_ok.svg, ingredient_missing.svg, ingredient_infinite.svg  32 x 32
  Assets/UI/MenuApp/arrow_up.svg, arrow_down.svg   a criterion's direction, 20 x 20
  Assets/UI/MenuApp/criterion_on.svg, criterion_off.svg   a criterion button, 96 x 32 (sliced 12)
  Assets/UI/MenuApp/filter_on.svg, filter_off.svg         a filter toggle's backing and check, 96 x 32 (sliced 12)
  Assets/UI/MenuApp/search.svg                 the search field, 160 x 32 (sliced 14)
  Assets/UI/MenuApp/panel.svg                  the dish panel, 360 x 440 (sliced 28)
  Assets/UI/MenuApp/upgrade.svg                the upgrade page, 320 x 150 (sliced 20)
  Assets/UI/MenuApp/gem_slot.svg               the gem's slot, 56 x 56
  Assets/UI/MenuApp/card.svg                   the ingredient card, 240 x 120 (sliced 20)
  Assets/UI/MenuApp/slot.svg, missing.svg      an ingredient slot and its missing mark, 56 x 56 / 24 x 24
  Assets/UI/MenuApp/page_next.svg, page_last.svg, page_previous.svg, page_first.svg   page arrows, 32 x 32
  Assets/UI/MenuApp/star.svg, frame_hover.svg, frame_pressed.svg   the overview's star and frames

Run from the repository root: python3 tools/art/menu_app.py
"""
import re

from colours import mix
from svgkit import rect, circ, path, svg
from svgkit import write as write_svg

from phone import INK, SHADOW, CREAM, PAPER, BODY, MINT, SKY, BUTTER, BERRY

GREY = "#b8aea3"

ATTRIBUTE = re.compile(r'([a-zA-Z-]+)="([^"]*)"')


def one_of_each(tag):
    """A tag's attributes with each name once, the last given winning (an extra overrides the rim)."""
    name = tag.group(1)
    attributes = {}
    for key, value in ATTRIBUTE.findall(tag.group(2)):
        attributes.pop(key, None)
        attributes[key] = value
    return "<%s %s%s>" % (name, " ".join('%s="%s"' % kv for kv in attributes.items()), tag.group(3))


def write(name, text):
    write_svg(name, re.sub(r"<([a-z]+) ([^<>]*?)\s*(/?)>", one_of_each, text))
LEAF = "#7fb069"


def icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, BUTTER),
                      # a menu card with a plate and three lines
                      rect(32, 22, 60, 84, 8, CREAM),
                      circ(62, 48, 15, "#ffffff"),
                      circ(62, 48, 8, BERRY, s=False),
                      path("M 42 74 L 82 74 M 42 84 L 82 84 M 42 94 L 70 94", "none", extra='stroke-width="3.5" stroke-linecap="round"')])


def row(fill):
    return svg(240, 48, [rect(3, 5, 234, 40, 14, SHADOW, s=False, extra='fill-opacity="0.18"'),
                         rect(3, 3, 234, 40, 14, fill, extra='stroke-width="3"')])


def sale(on):
    track = LEAF if on else GREY
    knob = 42 if on else 14
    return svg(56, 28, [rect(2, 3, 52, 22, 11, track, extra='stroke-width="3"'),
                        circ(knob, 14, 9, CREAM, extra='stroke-width="3"')])


def heart(on):
    fill = BERRY if on else CREAM
    return svg(32, 32, [path("M 16 27 C 4 19 3 11 8 7 C 12 4 15 6 16 9 C 17 6 20 4 24 7 C 29 11 28 19 16 27 Z", fill,
                             extra='stroke-width="3" stroke-linejoin="round"')])


def stove(ok):
    fill = MINT if ok else GREY
    parts = [rect(5, 9, 22, 18, 4, fill, extra='stroke-width="3"'), rect(8, 5, 16, 5, 2, INK, s=False),
             circ(12, 18, 3, CREAM, s=False), circ(20, 18, 3, CREAM, s=False)]
    if not ok:
        parts.append(path("M 5 27 L 27 5", "none", extra='stroke="%s" stroke-width="3.5" stroke-linecap="round"' % BERRY))
    return svg(32, 32, parts)


def basket(kind):
    fill = {"ok": BUTTER, "missing": GREY, "infinite": SKY}[kind]
    parts = [path("M 6 14 L 26 14 L 23 27 L 9 27 Z", fill, extra='stroke-width="3" stroke-linejoin="round"'),
             path("M 10 14 C 10 6 22 6 22 14", "none", extra='stroke-width="3"')]
    if kind == "missing":
        parts.append(path("M 6 27 L 26 7", "none", extra='stroke="%s" stroke-width="3.5" stroke-linecap="round"' % BERRY))
    if kind == "infinite":
        parts.append(path("M 11 20 C 11 17 15 17 16 20 C 17 23 21 23 21 20 C 21 17 17 17 16 20 C 15 23 11 23 11 20 Z",
                          "none", extra='stroke-width="2"'))
    return svg(32, 32, parts)


def arrow(up):
    d = "M 4 14 L 10 6 L 16 14 Z" if up else "M 4 6 L 10 14 L 16 6 Z"
    return svg(20, 20, [path(d, INK, s=False)])


def pill(w, h, fill):
    return svg(w, h, [rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill, extra='stroke-width="3"')])


def filter_box(on):
    parts = [rect(2, 2, 92, 28, 12, mix(PAPER, MINT, 0.45) if on else CREAM, extra='stroke-width="3"')]
    return svg(96, 32, parts)


def check():
    return svg(20, 20, [path("M 3 10 L 8 15 L 17 4", "none", extra='stroke-width="3.5" stroke-linecap="round"')])


def search():
    return svg(160, 32, [rect(2, 2, 156, 28, 14, "#ffffff", extra='stroke-width="3"'),
                         circ(140, 14, 6, "none", extra='stroke-width="2.5"'),
                         path("M 144 18 L 150 24", "none", extra='stroke-width="3" stroke-linecap="round"')])


def panel():
    return svg(360, 440, [rect(8, 12, 344, 420, 28, SHADOW, s=False, extra='fill-opacity="0.22"'),
                          rect(6, 6, 344, 420, 28, PAPER),
                          rect(18, 16, 320, 24, 12, mix(PAPER, BUTTER, 0.4), s=False)])


def upgrade():
    return svg(320, 150, [rect(3, 3, 314, 144, 20, mix(PAPER, BODY, 0.18), extra='stroke-width="3"')])


def gem_slot():
    return svg(56, 56, [circ(28, 28, 24, mix(PAPER, SKY, 0.35), extra='stroke-width="3"'),
                        path("M 28 14 L 38 24 L 28 42 L 18 24 Z", "#ffffff", s=False, extra='fill-opacity="0.5"')])


def card():
    return svg(240, 120, [rect(3, 5, 234, 112, 20, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(3, 3, 234, 110, 20, CREAM, extra='stroke-width="3"')])


def slot():
    return svg(56, 56, [rect(3, 3, 50, 50, 12, "#ffffff", extra='stroke-width="3"')])


def missing():
    return svg(24, 24, [circ(12, 12, 10, BERRY, extra='stroke-width="2.5"'),
                        path("M 8 8 L 16 16 M 16 8 L 8 16", "none", extra='stroke="#ffffff" stroke-width="3" stroke-linecap="round"')])


def page(last, back=False):
    def x(v):
        return 32 - v if back else v
    parts = [circ(16, 16, 14, CREAM, extra='stroke-width="3"'),
             path("M %d 9 L %d 16 L %d 23" % (x(12), x(20), x(12)), "none", extra='stroke-width="3.5"')]
    if last:
        parts.append(path("M %d 9 L %d 23" % (x(22), x(22)), "none", extra='stroke-width="3.5" stroke-linecap="round"'))
    return svg(32, 32, parts)


def star():
    return svg(24, 24, [path("M 12 2 L 15 9 L 22 9 L 16.5 13.5 L 18.5 21 L 12 16.5 L 5.5 21 L 7.5 13.5 L 2 9 L 9 9 Z", BUTTER,
                             extra='stroke-width="2" stroke-linejoin="round"')])


def frame(colour):
    return svg(96, 96, [rect(3, 3, 90, 90, 18, "none", extra='stroke="%s" stroke-width="5"' % colour)])


def main():
    write("Assets/UI/Apps/menu.svg", icon())
    out = "Assets/UI/MenuApp/"
    write(out + "row_on.svg", row(CREAM))
    write(out + "row_off.svg", row(mix(CREAM, GREY, 0.45)))
    write(out + "row_locked.svg", row(mix(CREAM, INK, 0.35)))
    write(out + "sale_on.svg", sale(True))
    write(out + "sale_off.svg", sale(False))
    write(out + "fav_on.svg", heart(True))
    write(out + "fav_off.svg", heart(False))
    write(out + "station_ok.svg", stove(True))
    write(out + "station_missing.svg", stove(False))
    for kind in ("ok", "missing", "infinite"):
        write(out + "ingredient_%s.svg" % kind, basket(kind))
    write(out + "arrow_up.svg", arrow(True))
    write(out + "arrow_down.svg", arrow(False))
    write(out + "criterion_on.svg", pill(96, 32, mix(PAPER, BUTTER, 0.7)))
    write(out + "criterion_off.svg", pill(96, 32, CREAM))
    write(out + "filter_on.svg", filter_box(True))
    write(out + "filter_off.svg", filter_box(False))
    write(out + "check.svg", check())
    write(out + "search.svg", search())
    write(out + "panel.svg", panel())
    write(out + "upgrade.svg", upgrade())
    write(out + "gem_slot.svg", gem_slot())
    write(out + "card.svg", card())
    write(out + "slot.svg", slot())
    write(out + "missing.svg", missing())
    write(out + "page_next.svg", page(False))
    write(out + "page_last.svg", page(True))
    write(out + "page_previous.svg", page(False, True))
    write(out + "page_first.svg", page(True, True))
    write(out + "star.svg", star())
    write(out + "frame_hover.svg", frame(BUTTER))
    write(out + "frame_pressed.svg", frame(BODY))


if __name__ == "__main__":
    main()
