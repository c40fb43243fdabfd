#!/usr/bin/env python3
"""Writes the art of the station, farm and dish pop-ups.

  Assets/UI/Popup/card_station.svg   a cooking counter's card with its tail, 260 x 150
  Assets/UI/Popup/card_prep.svg      a preparation counter's card, 220 x 130
  Assets/UI/Popup/card_farm.svg      a farm piece's card, 300 x 130
  Assets/UI/Popup/slot.svg           an ingredient's round slot, 48 x 48
  Assets/UI/Popup/arrow.svg          raw -> processed, 36 x 28
  Assets/UI/Popup/clock.svg          the time-left mark, 32 x 32
  Assets/UI/Popup/dish_panel.svg     the dish pop-up's paper, 380 x 460

Same hand as the phone: flat warm colours, a soft dark-brown rim, one highlight, rounded. The
cards' tails point down at the piece they speak for.
Run from the repository root: python3 tools/art/popups.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from colours import mix  # noqa: E402
from svgkit import stroke, svg, write  # noqa: E402

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
BUTTER = "#f5cf6b"
MINT = "#8fc9a9"


def bubble(w, h, r, tail, fill, band=None):
    """A rounded card with a tail at the bottom centre; `tail` is the tail's height."""
    body_h = h - tail - 6
    cx = w / 2
    d = ("M %.1f 4 L %.1f 4 Q %.1f 4 %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f "
         "L %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Q 4 %.1f 4 %.1f L 4 %.1f Q 4 4 %.1f 4 Z") % (
        4 + r, w - 4 - r, w - 4, w - 4, 4 + r, w - 4, body_h - r, w - 4, body_h, w - 4 - r, body_h,
        cx + 14, body_h, cx, body_h + tail, cx - 14, body_h, 4 + r, body_h, body_h, body_h - r, 4 + r, 4 + r)
    out = ['<path d="%s" transform="translate(2 4)" fill="%s" fill-opacity="0.22"/>' % (d, SHADOW),
           '<path d="%s" fill="%s" %s/>' % (d, fill, stroke(3.5))]
    if band:
        out.append('<rect x="10" y="10" width="%.1f" height="%.1f" rx="%.1f" fill="%s" fill-opacity="0.55"/>' % (
            w - 20, body_h * 0.32, r * 0.6, band))
    out.append('<ellipse cx="%.1f" cy="14" rx="%.1f" ry="4" fill="#ffffff" fill-opacity="0.5"/>' % (4 + r + 18, 16))
    return svg(w, h, out)


def slot():
    return svg(48, 48, ['<circle cx="24" cy="25" r="20" fill="%s" fill-opacity="0.2"/>' % SHADOW,
                        '<circle cx="24" cy="23" r="20" fill="%s" %s/>' % (mix(PAPER, INK, 0.12), stroke(2.5))])


def arrow():
    return svg(36, 28, ['<path d="M 4 14 L 24 14 M 18 6 L 28 14 L 18 22" fill="none" %s/>' % stroke(4.5)])


def clock():
    return svg(32, 32, ['<circle cx="16" cy="16" r="12" fill="%s" %s/>' % (BUTTER, stroke(3)),
                        '<path d="M 16 9 L 16 16 L 21 19" fill="none" %s/>' % stroke(2.5)])


def dish_panel():
    w, h = 380, 460
    return svg(w, h, ['<rect x="8" y="12" width="%d" height="%d" rx="28" fill="%s" fill-opacity="0.22"/>' % (w - 12, h - 16, SHADOW),
                      '<rect x="4" y="4" width="%d" height="%d" rx="28" fill="%s" %s/>' % (w - 12, h - 14, CREAM, stroke(4)),
                      '<rect x="16" y="16" width="%d" height="60" rx="18" fill="%s" fill-opacity="0.6"/>' % (w - 36, BUTTER),
                      '<ellipse cx="64" cy="26" rx="26" ry="5" fill="#ffffff" fill-opacity="0.5"/>'])


def main():
    out = "Assets/UI/Popup/"
    write(out + "card_station.svg", bubble(260, 150, 22, 16, CREAM, band=BUTTER))
    write(out + "card_prep.svg", bubble(220, 130, 22, 16, CREAM, band=MINT))
    write(out + "card_farm.svg", bubble(300, 130, 22, 16, CREAM, band=MINT))
    write(out + "slot.svg", slot())
    write(out + "arrow.svg", arrow())
    write(out + "clock.svg", clock())
    write(out + "dish_panel.svg", dish_panel())


if __name__ == "__main__":
    main()
