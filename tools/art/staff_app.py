#!/usr/bin/env python3
"""Writes the employee app's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/Apps/staff.svg                       the app's icon, 128 x 128
  Assets/UI/StaffApp/tab_staff.svg, tab_hire.svg, tab_hire_nope.svg   the two tab buttons, 40 x 40
  Assets/UI/StaffApp/row.svg, row_part_timer.svg, row_selected.svg   a staff row's backing, 300 x 56 (sliced 16)
  Assets/UI/StaffApp/job_waiter.svg, job_cook.svg, job_farmer.svg     the job buttons, 36 x 36
  Assets/UI/StaffApp/dress_up.svg, part_timer.svg                     the dress-up button and part-timer mark, 28 x 28
  Assets/UI/StaffApp/priority_<kind>.svg         the eight farm priorities, 28 x 28
  Assets/UI/StaffApp/work.svg, rest.svg          the work and rest buttons, 120 x 32 (sliced 14)
  Assets/UI/StaffApp/panel.svg, panel_part_timer.svg   the detail panel's backings, 190 x 270 (sliced 24)
  Assets/UI/StaffApp/card.svg, hire.svg          the candidate's card 300 x 230 and the hire button 120 x 34
  Assets/UI/StaffApp/popup.svg                   the part-timers' farewell, 260 x 220 (sliced 24)

Run from the repository root: python3 tools/art/staff_app.py
"""
from svgkit import rect, circ, path, svg, write

from phone import INK, SHADOW, CREAM, PAPER, BODY, MINT, SKY, BUTTER, BERRY

GREY = "#b8aea3"
LEAF = "#7fb069"
WATER = "#5fa8d3"
OUT = "Assets/UI/StaffApp/"


def person(cx, cy, k, shirt):
    """A little bust: head and shoulders, k the scale."""
    return [path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (cx - 22 * k, cy + 26 * k, cx - 20 * k, cy + 2 * k,
                                                                   cx + 20 * k, cy + 2 * k, cx + 22 * k, cy + 26 * k),
                 shirt, extra='stroke-width="%.1f"' % (3.5 * k + 0.5)),
            circ(cx, cy - 6 * k, 12 * k, "#f3c9a5", extra='stroke-width="%.1f"' % (3.5 * k + 0.5))]


def icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, MINT)] + person(44, 62, 1.05, SKY) + person(84, 62, 1.05, BUTTER)
               + [path("M 44 96 L 84 96", "none", extra='stroke-width="4" stroke-linecap="round"')])


def tab(kind, nope=False):
    fill = GREY if nope else {"staff": SKY, "hire": BUTTER}[kind]
    parts = [rect(2, 2, 36, 36, 10, fill, extra='stroke-width="3"')] + person(20, 22, 0.55, CREAM)
    if kind == "hire":
        parts.append(path("M 29 8 L 29 16 M 25 12 L 33 12", "none", extra='stroke-width="3" stroke-linecap="round"'))
    return svg(40, 40, parts)


def row(fill):
    return svg(300, 56, [rect(3, 5, 294, 48, 14, SHADOW, s=False, extra='fill-opacity="0.18"'),
                         rect(3, 3, 294, 48, 14, fill, extra='stroke-width="3"')])


def job(kind):
    fill = {"waiter": SKY, "cook": BUTTER, "farmer": LEAF}[kind]
    parts = [circ(18, 18, 15, fill, extra='stroke-width="3"')]
    if kind == "waiter":  # a tray with a cloche
        parts += [path("M 9 22 L 27 22", "none", extra='stroke-width="3" stroke-linecap="round"'),
                  path("M 11 21 C 11 12 25 12 25 21 Z", CREAM, extra='stroke-width="2.5"')]
    elif kind == "cook":  # a toque
        parts += [path("M 12 24 L 12 18 C 7 17 8 10 13 11 C 14 7 22 7 23 11 C 28 10 29 17 24 18 L 24 24 Z", CREAM,
                       extra='stroke-width="2.5" stroke-linejoin="round"')]
    else:  # a sprout
        parts += [path("M 18 27 L 18 16", "none", extra='stroke-width="3" stroke-linecap="round"'),
                  path("M 18 17 C 12 17 10 12 11 9 C 16 9 18 12 18 17 Z", CREAM, extra='stroke-width="2.5"'),
                  path("M 18 15 C 24 15 26 10 25 7 C 20 7 18 10 18 15 Z", CREAM, extra='stroke-width="2.5"')]
    return svg(36, 36, parts)


def dress_up():
    return svg(28, 28, [rect(2, 2, 24, 24, 8, BERRY, extra='stroke-width="2.5"'),
                        path("M 8 10 L 11 7 L 17 7 L 20 10 L 18 12 L 18 21 L 10 21 L 10 12 Z", CREAM,
                             extra='stroke-width="2" stroke-linejoin="round"')])


def part_timer():
    return svg(28, 28, [circ(14, 14, 11, BUTTER, extra='stroke-width="2.5"'),
                        path("M 14 8 L 14 14 L 18 17", "none", extra='stroke-width="2.5" stroke-linecap="round"')])


def priority(kind):
    parts = [circ(14, 14, 12, CREAM, extra='stroke-width="2.5"')]
    if kind == "none":
        parts.append(path("M 9 14 L 19 14", "none", extra='stroke-width="3" stroke-linecap="round"'))
    elif kind == "land_animal":  # a hen
        parts += [circ(14, 16, 6, "#ffffff", extra='stroke-width="2"'), circ(18, 9, 3, "#ffffff", extra='stroke-width="2"'),
                  path("M 18 5 L 19 7", "none", extra='stroke="%s" stroke-width="2"' % BERRY)]
    elif kind == "water_animal":  # a fish
        parts += [path("M 6 14 C 10 8 17 8 20 14 C 17 20 10 20 6 14 Z M 20 14 L 24 10 L 24 18 Z", WATER,
                       extra='stroke-width="2" stroke-linejoin="round"')]
    elif kind == "grain":  # a wheat ear
        parts += [path("M 14 23 L 14 7", "none", extra='stroke-width="2"')]
        parts += [path("M 14 %d C 10 %d 10 %d 14 %d C 18 %d 18 %d 14 %d Z" % (y, y - 2, y - 5, y - 5, y - 5, y - 2, y),
                       BUTTER, extra='stroke-width="1.5"') for y in (13, 18)]
    elif kind == "root":  # a carrot
        parts += [path("M 10 10 L 18 10 L 14 24 Z", "#e88a3c", extra='stroke-width="2" stroke-linejoin="round"'),
                  path("M 14 10 L 12 5 M 14 10 L 16 5", "none", extra='stroke="%s" stroke-width="2"' % LEAF)]
    elif kind == "vegetable":  # a cabbage
        parts += [circ(14, 15, 7, LEAF, extra='stroke-width="2"'),
                  path("M 14 9 C 11 13 11 17 14 21", "none", extra='stroke-width="1.5"')]
    elif kind == "fruit":  # an apple
        parts += [circ(14, 16, 7, BERRY, extra='stroke-width="2"'),
                  path("M 14 9 L 15 5", "none", extra='stroke-width="2"')]
    elif kind == "flower":
        parts += [circ(14 + dx, 14 + dy, 3.5, "#f7a8c4", extra='stroke-width="1.5"')
                  for dx, dy in ((0, -5), (5, 0), (0, 5), (-5, 0))] + [circ(14, 14, 3, BUTTER, extra='stroke-width="1.5"')]
    return svg(28, 28, parts)


def pill(w, h, fill):
    return svg(w, h, [rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill, extra='stroke-width="3"')])


def panel(w, h, fill):
    return svg(w, h, [rect(4, 6, w - 8, h - 8, 22, SHADOW, s=False, extra='fill-opacity="0.18"'),
                      rect(4, 4, w - 8, h - 8, 22, fill, extra='stroke-width="3.5"')])


def main():
    write("Assets/UI/Apps/staff.svg", icon())
    write(OUT + "tab_staff.svg", tab("staff"))
    write(OUT + "tab_hire.svg", tab("hire"))
    write(OUT + "tab_hire_nope.svg", tab("hire", True))
    write(OUT + "row.svg", row(CREAM))
    write(OUT + "row_part_timer.svg", row("#fdf0c4"))
    write(OUT + "row_selected.svg", row("#d9efe2"))
    for kind in ("waiter", "cook", "farmer"):
        write(OUT + "job_%s.svg" % kind, job(kind))
    write(OUT + "dress_up.svg", dress_up())
    write(OUT + "part_timer.svg", part_timer())
    for kind in ("none", "land_animal", "water_animal", "grain", "root", "vegetable", "fruit", "flower"):
        write(OUT + "priority_%s.svg" % kind, priority(kind))
    write(OUT + "work.svg", pill(120, 32, MINT))
    write(OUT + "rest.svg", pill(120, 32, SKY))
    write(OUT + "panel.svg", panel(190, 270, PAPER))
    write(OUT + "panel_part_timer.svg", panel(190, 270, "#fdf0c4"))
    write(OUT + "card.svg", panel(300, 230, PAPER))
    write(OUT + "hire.svg", pill(120, 34, BUTTER))
    write(OUT + "popup.svg", panel(260, 220, CREAM))


if __name__ == "__main__":
    main()
