#!/usr/bin/env python3
"""Writes the HUD's art: the counters, the tip jar's stages, the day clock, the open/close
button, the windows, the help and pointer pieces and the transition's wipe.

  Assets/UI/Hud/counter.svg             a counter's pill, 240 x 64 (sliced)
  Assets/UI/Hud/coin.svg, star.svg      the counters' icons, 64 x 64
  Assets/UI/Hud/tip_jar_0..3.svg        the jar empty, with a few coins, half full, brimming, 112 x 128
  Assets/UI/Hud/clock_face.svg          the day circle's half dial, 200 x 120
  Assets/UI/Hud/clock_dawn.svg ... clock_night.svg   one quarter segment per time of day, 200 x 120
  Assets/UI/Hud/clock_hand.svg          the hand, 16 x 84 (pivot at its foot)
  Assets/UI/Hud/date_tag.svg            the date and time tag, 200 x 72 (sliced)
  Assets/UI/Hud/open.svg, close.svg     the café's open and close buttons, 200 x 84
  Assets/UI/Hud/window.svg, window_error.svg   the windows' paper, normal and error, 96 x 96 (sliced)
  Assets/UI/Hud/button_yes.svg, button_no.svg  the confirm and cancel buttons, 160 x 64
  Assets/UI/Hud/help.svg                the help button, 72 x 72
  Assets/UI/Hud/arrow.svg               the tutorial's pointing hand, 72 x 72
  Assets/UI/Hud/page_pin.svg, page_pin_current.svg   page pins, 24 x 24
  Assets/UI/Hud/next.svg, previous.svg  the paging buttons, 64 x 64
  Assets/UI/Hud/burst.svg               the unlock window's sunburst, 320 x 320
  Assets/UI/Hud/wipe.svg                the transition's cover, 64 x 64 (stretched over the screen)

Same hand as the phone: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/hud.py
"""
import math
import os

from colours import mix
from svgkit import stroke, rect, circ, path, svg, write

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
TERRA = "#e58f6a"
MINT = "#8fc9a9"
SKY = "#9fd0e8"
BUTTER = "#f5cf6b"
BERRY = "#e0585b"
GLASS = "#d7eef0"
COIN = "#f2b84b"
NIGHT = "#5b5f97"
DUSK = "#e7936f"


def shine(cx, cy, rx, ry):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.45"/>' % (cx, cy, rx, ry)


def counter():
    return svg(240, 64, [rect(3, 7, 234, 54, 27, SHADOW, s=False, extra='fill-opacity="0.22"'),
                         rect(3, 3, 234, 54, 27, CREAM, sw=3),
                         rect(14, 9, 120, 10, 5, "#ffffff", s=False, extra='fill-opacity="0.5"')])


def coin():
    return svg(64, 64, [circ(32, 35, 24, SHADOW, s=False, extra='fill-opacity="0.22"'),
                        circ(32, 32, 24, COIN, sw=3.5),
                        circ(32, 32, 15, mix(COIN, "#ffffff", 0.25), s=False),
                        path("M 32 21 L 32 43 M 26 26 Q 32 21 38 26 Q 38 31 32 32 Q 26 33 26 38 Q 32 43 38 38", "none", sw=3),
                        shine(24, 22, 7, 4)])


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def star():
    return svg(64, 64, [path(star_points(32, 36, 26, 12), SHADOW, s=False, extra='fill-opacity="0.22"'),
                        path(star_points(32, 33, 26, 12), BUTTER, sw=3.5),
                        shine(25, 24, 6, 3.5)])


def tip_jar(stage):
    w, h = 112, 128
    body = [rect(14, 118, 84, 8, 4, SHADOW, s=False, extra='fill-opacity="0.2"')]
    jar = "M 24 30 Q 18 40 18 60 L 18 104 Q 18 120 34 120 L 78 120 Q 94 120 94 104 L 94 60 Q 94 40 88 30 Z"
    body.append(path(jar, GLASS, extra='fill-opacity="0.9"'))
    # coins inside, more with each stage
    levels = {0: 0, 1: 1, 2: 3, 3: 5}[stage]
    for row in range(levels):
        y = 108 - row * 13
        for i, x in enumerate((32, 48, 64, 80)):
            if (row + i) % 2 == 0 or row < levels - 1:
                body.append('<ellipse cx="%.1f" cy="%.1f" rx="10" ry="6" fill="%s" %s/>' % (x, y, COIN, stroke(2.5)))
    if stage == 3:
        # coins spill over the rim
        for x, y in ((44, 26), (62, 22), (76, 28)):
            body.append(circ(x, y, 8, COIN, sw=2.5))
    body += [rect(20, 18, 72, 16, 7, "#c98b5a"),
             '<path d="M 28 48 Q 24 70 28 96" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>',
             rect(34, 64, 44, 28, 6, CREAM, sw=2.5),
             # a small heart on the label
             path("M 56 86 L 47 77 Q 43 72 47 69 Q 52 66 56 71 Q 60 66 65 69 Q 69 72 65 77 Z", BERRY, sw=2)]
    return svg(w, h, body)


def clock_face():
    w, h = 200, 120
    return svg(w, h, [path("M 10 108 A 90 90 0 0 1 190 108 Z", SHADOW, s=False, extra='fill-opacity="0.2" transform="translate(0 4)"'),
                      path("M 10 108 A 90 90 0 0 1 190 108 Z", CREAM),
                      path("M 30 108 A 70 70 0 0 1 170 108", "none", sw=2, extra='stroke-dasharray="2 14"'),
                      circ(100, 108, 9, INK, s=False)])


def clock_segment(colour, quarter):
    # quarters run left to right over the half dial: 0 is the leftmost 45 degrees
    w, h = 200, 120
    a0 = math.radians(180 + quarter * 45)
    a1 = math.radians(180 + (quarter + 1) * 45)
    r_out, r_in = 84, 56
    p = "M %.1f %.1f A %d %d 0 0 1 %.1f %.1f L %.1f %.1f A %d %d 0 0 0 %.1f %.1f Z" % (
        100 + r_out * math.cos(a0), 108 + r_out * math.sin(a0), r_out, r_out,
        100 + r_out * math.cos(a1), 108 + r_out * math.sin(a1),
        100 + r_in * math.cos(a1), 108 + r_in * math.sin(a1), r_in, r_in,
        100 + r_in * math.cos(a0), 108 + r_in * math.sin(a0))
    return svg(w, h, [path(p, colour, sw=2.5)])


def clock_hand():
    return svg(16, 84, [path("M 8 4 L 13 72 Q 8 82 3 72 Z", BERRY, sw=2.5)])


def date_tag():
    return svg(200, 72, [rect(3, 7, 194, 62, 18, SHADOW, s=False, extra='fill-opacity="0.2"'),
                         rect(3, 3, 194, 62, 18, PAPER, sw=3)])


def wide_button(fill, label_icon):
    w, h = 200, 84
    body = [rect(4, 10, 192, 70, 32, SHADOW, s=False, extra='fill-opacity="0.25"'),
            rect(4, 4, 192, 70, 32, fill),
            rect(20, 12, 110, 12, 6, "#ffffff", s=False, extra='fill-opacity="0.45"')]
    return svg(w, h, body + label_icon)


def open_icon():
    # a little shop sign swinging on its hook
    return [path("M 34 26 L 50 16 L 66 26", "none", sw=3), rect(24, 26, 52, 34, 8, CREAM, sw=3),
            circ(50, 43, 7, MINT, sw=2.5)]


def close_icon():
    return [path("M 34 26 L 50 16 L 66 26", "none", sw=3), rect(24, 26, 52, 34, 8, CREAM, sw=3),
            path("M 44 37 L 56 49 M 56 37 L 44 49", "none", sw=3)]


def window(fill, rim=INK):
    return svg(96, 96, [rect(4, 8, 88, 84, 22, SHADOW, s=False, extra='fill-opacity="0.25"'),
                        '<rect x="4" y="4" width="88" height="84" rx="22" fill="%s" stroke="%s" stroke-width="4"/>' % (fill, rim),
                        rect(14, 12, 68, 8, 4, "#ffffff", s=False, extra='fill-opacity="0.5"')])


def small_button(fill, icon):
    w, h = 160, 64
    return svg(w, h, [rect(4, 9, 152, 52, 24, SHADOW, s=False, extra='fill-opacity="0.25"'),
                      rect(4, 4, 152, 52, 24, fill), rect(16, 10, 70, 9, 4.5, "#ffffff", s=False, extra='fill-opacity="0.45"')] + icon)


def help_button():
    return svg(72, 72, [circ(36, 39, 30, SHADOW, s=False, extra='fill-opacity="0.25"'),
                        circ(36, 36, 30, SKY),
                        # the question mark as strokes: SVG text is not drawn by the game's rasteriser
                        path("M 26 28 Q 26 16 36 16 Q 47 16 47 27 Q 47 34 39 38 Q 36 40 36 46", "none", sw=6),
                        circ(36, 56, 4, INK, s=False),
                        shine(26, 22, 8, 4)])


def arrow():
    # a mitten hand pointing down at the control
    return svg(72, 72, [path("M 26 6 L 46 6 L 46 38 L 58 38 L 36 66 L 14 38 L 26 38 Z", SHADOW, s=False,
                             extra='fill-opacity="0.25" transform="translate(2 3)"'),
                        path("M 26 6 L 46 6 L 46 38 L 58 38 L 36 66 L 14 38 L 26 38 Z", BUTTER),
                        rect(30, 10, 6, 20, 3, "#ffffff", s=False, extra='fill-opacity="0.5"')])


def pin(current):
    return svg(24, 24, [circ(12, 12, 8 if current else 6, BERRY if current else mix(PAPER, INK, 0.3), sw=2.5)])


def page_button(left):
    d = "M 38 18 L 24 32 L 38 46" if left else "M 26 18 L 40 32 L 26 46"
    return svg(64, 64, [circ(32, 35, 26, SHADOW, s=False, extra='fill-opacity="0.22"'),
                        circ(32, 32, 26, CREAM, sw=3.5), path(d, "none", sw=6)])


def burst():
    w = 320
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        rays.append(path("M 160 160 L %.1f %.1f L %.1f %.1f Z" % (160 + 160 * math.cos(a0), 160 + 160 * math.sin(a0),
                                                                  160 + 160 * math.cos(a1), 160 + 160 * math.sin(a1)),
                         BUTTER, s=False, extra='fill-opacity="0.55"'))
    return svg(w, w, rays + [circ(160, 160, 70, mix(BUTTER, "#ffffff", 0.5), s=False, extra='fill-opacity="0.7"')])


def wipe():
    # warm paper with a faint checked tablecloth weave; it is stretched over the whole screen
    return svg(64, 64, [rect(0, 0, 64, 64, 0, mix(TERRA, PAPER, 0.35), s=False),
                        rect(0, 0, 32, 32, 0, mix(TERRA, PAPER, 0.55), s=False, extra='fill-opacity="0.6"'),
                        rect(32, 32, 32, 32, 0, mix(TERRA, PAPER, 0.55), s=False, extra='fill-opacity="0.6"')])


def main():
    out = "Assets/UI/Hud/"
    write(out + "counter.svg", counter())
    write(out + "coin.svg", coin())
    write(out + "star.svg", star())
    for stage in range(4):
        write(out + "tip_jar_%d.svg" % stage, tip_jar(stage))
    write(out + "clock_face.svg", clock_face())
    for quarter, (name, colour) in enumerate((("dawn", mix(SKY, BUTTER, 0.5)), ("day", SKY), ("dusk", DUSK), ("night", NIGHT))):
        write(out + "clock_%s.svg" % name, clock_segment(colour, quarter))
    write(out + "clock_hand.svg", clock_hand())
    write(out + "date_tag.svg", date_tag())
    write(out + "open.svg", wide_button(MINT, open_icon()))
    write(out + "close.svg", wide_button(TERRA, close_icon()))
    write(out + "window.svg", window(PAPER))
    write(out + "window_error.svg", window(mix(PAPER, BERRY, 0.18), rim=mix(INK, BERRY, 0.5)))
    write(out + "button_yes.svg", small_button(MINT, [path("M 62 32 L 74 44 L 98 20", "none", sw=6)]))
    write(out + "button_no.svg", small_button(mix(TERRA, CREAM, 0.3), [path("M 68 20 L 92 44 M 92 20 L 68 44", "none", sw=6)]))
    write(out + "help.svg", help_button())
    write(out + "arrow.svg", arrow())
    write(out + "page_pin.svg", pin(False))
    write(out + "page_pin_current.svg", pin(True))
    write(out + "next.svg", page_button(False))
    write(out + "previous.svg", page_button(True))
    write(out + "burst.svg", burst())
    write(out + "wipe.svg", wipe())


if __name__ == "__main__":
    main()
