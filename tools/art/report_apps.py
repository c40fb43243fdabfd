#!/usr/bin/env python3
"""Writes the art of the day's report, the review app and the time-and-location app, in the
phone's hand (tools/art/phone.py).

  Assets/UI/Apps/summary.svg, reviews.svg, location.svg      the three icons, 128 x 128
  Assets/UI/SummaryApp/page.svg          the report's page, 320 x 400 (sliced 24)
  Assets/UI/SummaryApp/row.svg           a dish or ingredient row, 240 x 40 (sliced 14)
  Assets/UI/SummaryApp/tab_on.svg, tab_off.svg   a page tab, 120 x 36 (sliced 14)
  Assets/UI/SummaryApp/point_plus.svg, point_minus.svg   a day's point, 20 x 20
  Assets/UI/SummaryApp/line.svg, zero_line.svg   a graph line and the zero line, 16 x 4
  Assets/UI/SummaryApp/bar_back.svg, bar_fill.svg  the impression bar, 200 x 16
  Assets/UI/ReviewApp/star_full.svg, star_blank.svg   a star, 24 x 24
  Assets/UI/ReviewApp/row_customer.svg, row_viewer.svg   row backgrounds, 300 x 96 (sliced 20)
  Assets/UI/ReviewApp/remove.svg         the viewer row's remove button, 28 x 28
  Assets/UI/ReviewApp/switch_on.svg, switch_off.svg   the viewer-only switch, 56 x 28
  Assets/UI/ReviewApp/backdrop_0..2.svg  backdrops behind a reviewer, 64 x 64
  Assets/UI/ReviewApp/score_bar.svg      a score's bar, 120 x 10
  Assets/UI/LocationApp/place.svg        a place button's frame, 136 x 88 (sliced 16)
  Assets/UI/LocationApp/here.svg         the here mark, 32 x 32
  Assets/UI/LocationApp/move.svg         the move button, 160 x 40 (sliced 16)
  Assets/UI/LocationApp/picker.svg       the period picker, 280 x 72 (sliced 18)
  Assets/UI/LocationApp/position.svg     a period position's frame, 64 x 64

Run from the repository root: python3 tools/art/report_apps.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write

from phone import INK, SHADOW, CREAM, PAPER, BODY, MINT, SKY, BUTTER, BERRY

GREY = "#b8aea3"
LEAF = "#7fb069"


def tile(fill, body):
    return svg(128, 128, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(8, 8, 108, 108, 26, fill)] + body)


def summary_icon():
    # a receipt with a rising line
    return tile(SKY, [rect(34, 22, 56, 84, 6, CREAM),
                      path("M 42 40 L 82 40 M 42 50 L 72 50", "none", extra='stroke-width="3.5"'),
                      path("M 42 92 L 54 78 L 64 84 L 80 64", "none", extra='stroke="%s" stroke-width="4"' % LEAF),
                      circ(80, 64, 4, LEAF, s=False)])


def star_path(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def reviews_icon():
    # a speech bubble holding a star
    return tile(BERRY, [path("M 26 30 L 102 30 L 102 84 L 56 84 L 40 100 L 42 84 L 26 84 Z", CREAM),
                        path(star_path(64, 57, 19), BUTTER, extra='stroke-width="3"')])


def location_icon():
    # a pin over two hills, with a little clock
    return tile(MINT, [path("M 16 100 C 36 70 52 70 66 92 C 80 74 96 74 112 100 Z", mix(MINT, LEAF, 0.6)),
                       path("M 64 24 C 48 24 40 36 40 46 C 40 62 64 84 64 84 C 64 84 88 62 88 46 C 88 36 80 24 64 24 Z", BERRY),
                       circ(64, 46, 9, CREAM, extra='stroke-width="3"')])


def page():
    return svg(320, 400, [rect(8, 12, 304, 380, 24, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(6, 6, 304, 380, 24, PAPER)])


def plain(w, h, r, fill, sw=3):
    return svg(w, h, [rect(2, 2, w - 4, h - 4, r, fill, extra='stroke-width="%d"' % sw)])


def point(sign):
    fill = LEAF if sign > 0 else BERRY
    bar = "M 6 10 L 14 10" + (" M 10 6 L 10 14" if sign > 0 else "")
    return svg(20, 20, [circ(10, 10, 8, fill, extra='stroke-width="2.5"'),
                        path(bar, "none", extra='stroke="#ffffff" stroke-width="2.5"')])


def line(colour):
    return svg(16, 4, [rect(0, 0, 16, 4, 2, colour, s=False)])


def bar(fill):
    return svg(200, 16, [rect(1.5, 1.5, 197, 13, 6.5, fill, extra='stroke-width="2"')])


def star(full):
    return svg(24, 24, [path(star_path(12, 12.5, 10.5), BUTTER if full else CREAM, extra='stroke-width="2.2"')])


def review_row(fill):
    return svg(300, 96, [rect(3, 5, 294, 88, 20, SHADOW, s=False, extra='fill-opacity="0.16"'),
                         rect(3, 3, 294, 88, 20, fill, extra='stroke-width="3"')])


def remove():
    return svg(28, 28, [circ(14, 14, 11, CREAM, extra='stroke-width="2.5"'),
                        path("M 9.5 9.5 L 18.5 18.5 M 18.5 9.5 L 9.5 18.5", "none", extra='stroke="%s" stroke-width="3"' % BERRY)])


def switch(on):
    return svg(56, 28, [rect(2, 3, 52, 22, 11, BERRY if on else GREY, extra='stroke-width="3"'),
                        circ(42 if on else 14, 14, 9, CREAM, extra='stroke-width="3"')])


def backdrop(i):
    sky = [SKY, mix(BUTTER, CREAM, 0.4), mix(MINT, CREAM, 0.3)][i]
    hill = [mix(MINT, LEAF, 0.5), mix(BODY, BUTTER, 0.4), mix(SKY, MINT, 0.5)][i]
    return svg(64, 64, [rect(2, 2, 60, 60, 14, sky, extra='stroke-width="3"'),
                        path("M 3.5 48 C 16 36 26 36 36 46 C 44 40 54 40 60.5 46 L 60.5 50 C 60.5 56 56 60.5 50 60.5 "
                             "L 14 60.5 C 8 60.5 3.5 56 3.5 50 Z", hill, s=False)])


def here():
    return svg(32, 32, [path("M 16 3 C 9 3 5 8 5 13 C 5 21 16 29 16 29 C 16 29 27 21 27 13 C 27 8 23 3 16 3 Z", BERRY,
                             extra='stroke-width="3"'),
                        circ(16, 13, 4.5, CREAM, s=False)])


def main():
    apps = "Assets/UI/Apps/"
    write(apps + "summary.svg", summary_icon())
    write(apps + "reviews.svg", reviews_icon())
    write(apps + "location.svg", location_icon())
    out = "Assets/UI/SummaryApp/"
    write(out + "page.svg", page())
    write(out + "row.svg", plain(240, 40, 14, CREAM))
    write(out + "tab_on.svg", plain(120, 36, 14, BUTTER))
    write(out + "tab_off.svg", plain(120, 36, 14, CREAM))
    write(out + "point_plus.svg", point(1))
    write(out + "point_minus.svg", point(-1))
    write(out + "line.svg", line(INK))
    write(out + "zero_line.svg", line(GREY))
    write(out + "bar_back.svg", bar(CREAM))
    write(out + "bar_fill.svg", bar(LEAF))
    out = "Assets/UI/ReviewApp/"
    write(out + "star_full.svg", star(True))
    write(out + "star_blank.svg", star(False))
    write(out + "row_customer.svg", review_row(CREAM))
    write(out + "row_viewer.svg", review_row(mix(PAPER, SKY, 0.45)))
    write(out + "remove.svg", remove())
    write(out + "switch_on.svg", switch(True))
    write(out + "switch_off.svg", switch(False))
    for i in range(3):
        write(out + "backdrop_%d.svg" % i, backdrop(i))
    write(out + "score_bar.svg", svg(120, 10, [rect(1, 1, 118, 8, 4, BUTTER, extra='stroke-width="1.5"')]))
    out = "Assets/UI/LocationApp/"
    write(out + "place.svg", plain(136, 88, 16, CREAM))
    write(out + "here.svg", here())
    write(out + "move.svg", plain(160, 40, 16, MINT))
    write(out + "picker.svg", plain(280, 72, 18, PAPER))
    write(out + "position.svg", svg(64, 64, [rect(2, 2, 60, 60, 14, "none", extra='stroke-width="3"')]))


if __name__ == "__main__":
    main()
