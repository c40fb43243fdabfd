#!/usr/bin/env python3
"""Writes the expansion signs that stand beside the cafe, one for each side:

  Assets/Background/ExpansionSign_Left.svg    a post with a board, its arrow pointing left
  Assets/Background/ExpansionSign_Right.svg   the same, pointing right

No words on them (they read in every language): a board of warm wood with a plus in a cream
disc and an arrow to the open land. Same hand as the backdrops and the furniture: flat warm
colours, a soft dark-brown rim, one highlight. 120 x 150, the post's foot at the bottom centre.
Run from the repository root: python3 tools/art/signs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import circ, path, rect, svg, write  # noqa: E402

WOOD = "#c99462"
WOOD_DARK = "#a57850"
CREAM = "#fff4dc"
LEAF = "#8cc866"
SHADOW = "#3b2418"


def sign(pointing_right):
    w, h = 120, 150
    body = ['<ellipse cx="60" cy="144" rx="26" ry="5" fill="%s" fill-opacity="0.18"/>' % SHADOW,
            rect(53, 60, 14, 84, 4, WOOD_DARK),
            path("M 46 142 C 50 132 56 134 60 140 C 64 132 72 132 76 142 Z", LEAF, sw=3.0)]
    # The board is an arrow itself: its pointed end shows which way the cafe grows.
    if pointing_right:
        board = "M 10 14 L 90 14 L 112 42 L 90 70 L 10 70 Z"
        tip, disc = (70, 42), (40, 42)
    else:
        board = "M 30 14 L 110 14 L 110 70 L 30 70 L 8 42 Z"
        tip, disc = (50, 42), (80, 42)
    body += ['<path d="%s" transform="translate(2 4)" fill="%s" fill-opacity="0.2"/>' % (board, SHADOW),
             path(board, WOOD),
             path("M 20 22 L %d 22" % (82 if pointing_right else 100), "none", extra='stroke="#ffffff" stroke-opacity="0.4" stroke-width="4" stroke-linecap="round"', s=False),
             circ(disc[0], disc[1], 17, CREAM, sw=3.5),
             path("M %d %d L %d %d M %d %d L %d %d" % (disc[0] - 9, disc[1], disc[0] + 9, disc[1], disc[0], disc[1] - 9, disc[0], disc[1] + 9),
                  "none", sw=5.0)]
    d = 1 if pointing_right else -1
    x, y = tip
    body.append(path("M %d %d L %d %d M %d %d L %d %d L %d %d" % (x - 8 * d, y, x + 12 * d, y, x + 4 * d, y - 9, x + 13 * d, y, x + 4 * d, y + 9),
                     "none", sw=5.0))
    return svg(w, h, body)


def main():
    write("Assets/Background/ExpansionSign_Left.svg", sign(False))
    write("Assets/Background/ExpansionSign_Right.svg", sign(True))


if __name__ == "__main__":
    main()
