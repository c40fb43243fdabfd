#!/usr/bin/env python3
"""Writes the phone's art: its frame, its buttons, the HUD buttons and the app icons.

  Assets/UI/Phone/frame.svg            the phone held sideways, 640 x 360 (screen inset 40 / 28)
  Assets/UI/Phone/screen.svg           the screen's paper, 560 x 304
  Assets/UI/Phone/open.svg, open_selected.svg     the HUD's phone button, 120 x 120
  Assets/UI/Phone/close.svg, close_selected.svg   the phone's close button, 64 x 64
  Assets/UI/Phone/back.svg, back_selected.svg     the phone's back button, 64 x 64
  Assets/UI/Phone/page_up.svg, page_down.svg       the app grid's paging arrows, 48 x 48
  Assets/UI/Phone/new_mark.svg         the "new" mark, 32 x 32
  Assets/UI/Phone/bg_open.svg, bg_sky.svg, bg_closed.svg   the background button's three stages, 96 x 96
  Assets/UI/Phone/storage.svg, settings.svg        HUD buttons, 96 x 96
  Assets/UI/Phone/hover.svg            the hover text's bubble, 240 x 64
  Assets/UI/Phone/strip.svg            the full-screen strip's backing, 64 x 64 (sliced)
  Assets/UI/Apps/cafe_info.svg         the café notes app's icon, 128 x 128

Same hand as the catalogue: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/phone.py
"""
import os

from colours import mix
from svgkit import stroke, rect, circ, path, svg, write

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
BODY = "#e58f6a"      # the phone's shell, terracotta
BODY_DARK = "#b9624a"
MINT = "#8fc9a9"
SKY = "#9fd0e8"
BUTTER = "#f5cf6b"
BERRY = "#e0585b"


def frame():
    w, h = 640, 360
    body = [
        rect(6, 10, w - 12, h - 16, 46, SHADOW, s=False, extra='fill-opacity="0.25"'),
        rect(4, 4, w - 12, h - 14, 44, BODY),
        rect(16, 14, w - 36, 30, 14, mix(BODY, "#ffffff", 0.35), s=False, extra='fill-opacity="0.55"'),
        rect(36, 24, w - 76, h - 58, 18, mix(PAPER, INK, 0.25), s=False),
        # the camera dot and the speaker slit on the left rim, the home pill on the right
        circ(20, h / 2 - 6, 6, BODY_DARK, s=False),
        rect(14, h / 2 + 14, 10, 34, 5, BODY_DARK, s=False),
        rect(w - 26, h / 2 - 30, 10, 54, 5, BODY_DARK, s=False),
    ]
    return svg(w, h, body)


def screen():
    w, h = 560, 304
    return svg(w, h, [rect(0, 0, w, h, 16, PAPER, s=False),
                      rect(0, 0, w, 44, 16, mix(PAPER, BUTTER, 0.35), s=False),
                      rect(0, 30, w, 14, 0, mix(PAPER, BUTTER, 0.35), s=False)])


def round_button(size, fill, icon, pressed=False):
    c = size / 2
    body = [circ(c, c + 3, c - 5, SHADOW, s=False, extra='fill-opacity="0.25"'),
            circ(c, c + (2 if pressed else 0), c - 6, mix(fill, SHADOW, 0.15) if pressed else fill),
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.45"/>' % (
                c - size * 0.12, c - size * 0.2, size * 0.16, size * 0.08)]
    return svg(size, size, body + icon(size, 2 if pressed else 0))


def phone_icon(size, dy):
    s = size / 120
    return [rect(38 * s, (22 + dy) * s, 44 * s, 74 * s, 10 * s, BODY),
            rect(45 * s, (32 + dy) * s, 30 * s, 48 * s, 4 * s, PAPER, s=False),
            circ(60 * s, (88 + dy) * s, 3.5 * s, BODY_DARK, s=False)]


def cross_icon(size, dy):
    a, b = size * 0.34, size * 0.66
    return ['<path d="M %.1f %.1f L %.1f %.1f M %.1f %.1f L %.1f %.1f" %s stroke-width="%.1f" fill="none"/>' % (
        a, a + dy, b, b + dy, b, a + dy, a, b + dy, 'stroke="%s" stroke-linecap="round"' % INK, size * 0.1)]


def back_icon(size, dy):
    s = size / 64
    return [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (36 * s, (18 + dy) * s, 22 * s, (32 + dy) * s, 36 * s, (46 + dy) * s),
                 "none", extra='stroke-width="%.1f"' % (6 * s))]


def chevron_icon(up):
    def icon(size, dy):
        s = size / 64
        a, b = (40, 26) if up else (26, 40)
        return [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (20 * s, (a + dy) * s, 32 * s, (b + dy) * s, 44 * s, (a + dy) * s),
                     "none", extra='stroke-width="%.1f"' % (6 * s))]
    return icon


def fridge_icon(size, dy):
    s = size / 96
    return [rect(30 * s, (18 + dy) * s, 36 * s, 60 * s, 8 * s, "#dfeef2"),
            path("M %.1f %.1f L %.1f %.1f" % (30 * s, (42 + dy) * s, 66 * s, (42 + dy) * s), "none"),
            rect(36 * s, (28 + dy) * s, 4 * s, 8 * s, 2 * s, INK, s=False),
            rect(36 * s, (50 + dy) * s, 4 * s, 12 * s, 2 * s, INK, s=False)]


def gear_icon(size, dy):
    s = size / 96
    cx, cy = 48 * s, (48 + dy) * s
    teeth = []
    for i in range(8):
        teeth.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s transform="rotate(%d %.1f %.1f)"/>'
                     % (cx - 6 * s, cy - 28 * s, 12 * s, 14 * s, 3 * s, "#c9b8a6", stroke(3.0), i * 45, cx, cy))
    return teeth + [circ(cx, cy, 20 * s, "#c9b8a6"), circ(cx, cy, 8 * s, PAPER)]


def stage_icon(stage):
    def icon(size, dy):
        s = size / 96
        parts = []
        # stage 0 shows sky and walls, 1 walls only, 2 the bare floor
        if stage == 0:
            parts.append(rect(22 * s, (22 + dy) * s, 52 * s, 30 * s, 6 * s, SKY))
            parts.append(circ(62 * s, (32 + dy) * s, 6 * s, BUTTER, s=False))
        if stage <= 1:
            parts.append(rect(22 * s, (46 + dy) * s, 52 * s, 16 * s, 3 * s, "#d9a57a"))
        parts.append(rect(18 * s, (62 + dy) * s, 60 * s, 12 * s, 4 * s, "#b07a52"))
        return parts
    return icon


def new_mark():
    return svg(32, 32, [circ(16, 16, 13, BERRY, extra='stroke-width="3"'),
                        rect(14, 8, 4, 11, 2, "#ffffff", s=False), circ(16, 23.5, 2.3, "#ffffff", s=False)])


def hover():
    return svg(240, 64, [rect(3, 3, 234, 56, 18, CREAM, extra='stroke-width="3"')])


def strip():
    return svg(64, 64, [rect(2, 2, 60, 60, 14, mix(PAPER, BODY, 0.25), extra='stroke-width="3"')])


def cafe_info_icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, MINT),
                      # a little café front: awning stripes, door and window
                      rect(28, 46, 68, 50, 6, CREAM),
                      path("M 24 48 L 30 30 L 94 30 L 100 48 Z", BERRY),
                      path("M 42 30 L 38 48 M 58 30 L 58 48 M 74 30 L 78 48", "none", extra='stroke-width="3"'),
                      rect(38, 62, 18, 34, 4, "#b07a52"),
                      rect(64, 60, 22, 18, 4, SKY)])


def main():
    out = "Assets/UI/Phone/"
    write(out + "frame.svg", frame())
    write(out + "screen.svg", screen())
    for pressed, suffix in ((False, ""), (True, "_selected")):
        write(out + "open%s.svg" % suffix, round_button(120, BUTTER, phone_icon, pressed))
        write(out + "close%s.svg" % suffix, round_button(64, CREAM, cross_icon, pressed))
        write(out + "back%s.svg" % suffix, round_button(64, CREAM, back_icon, pressed))
    write(out + "page_up.svg", round_button(48, CREAM, chevron_icon(True)))
    write(out + "page_down.svg", round_button(48, CREAM, chevron_icon(False)))
    write(out + "new_mark.svg", new_mark())
    for stage, name in ((0, "bg_open"), (1, "bg_sky"), (2, "bg_closed")):
        write(out + name + ".svg", round_button(96, CREAM, stage_icon(stage)))
    write(out + "storage.svg", round_button(96, CREAM, fridge_icon))
    write(out + "settings.svg", round_button(96, CREAM, gear_icon))
    write(out + "hover.svg", hover())
    write(out + "strip.svg", strip())
    write("Assets/UI/Apps/cafe_info.svg", cafe_info_icon())


if __name__ == "__main__":
    main()
