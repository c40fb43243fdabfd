#!/usr/bin/env python3
"""Writes the employees' work timer: a small dial shown over a worker while it works, filling
clockwise from the top as the work goes on.

  Assets/Character/work_timer_back.svg   the dial: a cream disc with the soft brown rim, 40 x 40
  Assets/Character/work_timer_fill.svg   what fills it: a butter disc with one highlight, 40 x 40

Same hand as the bubbles and the pop-ups: flat warm colours, a soft dark-brown rim, one highlight.
Run from the repository root: python3 tools/art/work_timer.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import circ, svg, write  # noqa: E402

SHADOW = "#3b2418"
CREAM = "#fff4dc"
BUTTER = "#f5cf6b"


def back():
    return svg(40, 40, ['<circle cx="20" cy="21.5" r="16" fill="%s" fill-opacity="0.22"/>' % SHADOW,
                        circ(20, 20, 16, CREAM, sw=3.0),
                        '<path d="M 20 7.5 V 11" fill="none" stroke="#6b4532" stroke-width="2.4" '
                        'stroke-linecap="round"/>'])


def fill():
    return svg(40, 40, [circ(20, 20, 12, BUTTER, s=False),
                        '<ellipse cx="15.5" cy="13.5" rx="4.5" ry="2.2" fill="#ffffff" fill-opacity="0.5"/>'])


def main():
    write("Assets/Character/work_timer_back.svg", back())
    write("Assets/Character/work_timer_fill.svg", fill())


if __name__ == "__main__":
    main()
