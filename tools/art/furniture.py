#!/usr/bin/env python3
"""Writes the furniture and farm art, their sprite libraries and the kinds that use them.

  Assets/Furniture/<Category>/<Kind>_<variant>.svg   one picture per colour variant
  Assets/Furniture/<Category>/<Kind>_<variant>.json  sprite library of an animated piece or door
  Data/Clips/Furniture/WallIdle.json                 the clip an animated wall piece plays
  Assets/Farm/Plant/<Plant>_<stage>.svg              plot stages (main sprites, then back layer)
  Assets/Farm/Animal/<Animal>/<Clip>_<n>.svg         animal frames; <Animal>.json is the library
  Data/Assets/Furniture/*.json, Data/Assets/Farm/*.json   the kinds, the catalogue, expansion prices
  Data/Localization/Furniture|Farm/<code>.json        names and descriptions in five languages

Same hand as the backdrops and the food: flat warm colours, a soft darker rim, one highlight,
rounded shapes. Only shapes, paths, gradients and opacity. Run from the repository root:
python3 tools/art/furniture.py
"""
import json
import math
import re
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from food import INK, SHADOW, circ, dark, ell, light, path, rect, shine, star_d, stroke, svg  # noqa: E402

LANGS = [("en", "English"), ("ja", "日本語"), ("zh-CN", "简体中文"), ("zh-TW", "繁體中文"), ("ru", "Русский")]


def shadow(cx=48, cy=92, rx=40, ry=5):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" fill-opacity="0.18"/>' % (cx, cy, rx, ry, SHADOW)


def is_shadow(element):
    return element.startswith("<ellipse") and 'fill-opacity="0.18"' in element and SHADOW in element


def ground_shadow(element):
    """A shadow picture of its own: at least 18 by 4 px, so even a candle's reads on the floor."""
    def grow(m):
        return '%s="%.1f"' % (m.group(1), max(float(m.group(2)), 18.0 if m.group(1) == "rx" else 4.0))
    return re.sub(r'(rx|ry)="([0-9.]+)"', grow, element)


# Kinds whose ground shadow is a picture of its own, drawn under every piece of the row.
SHADOWED = ("Table", "Chair", "FloorDecoration", "LobbyCounter")


def line(d, w=3.0, colour=INK):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, w)


# --- diner furniture (96 x 96 unless noted) -----------------------------------------------------

# A table's top is one row deep (34 px at 100 px a unit), so tables in neighbouring rows meet
# edge to edge like tables pushed together, and no leg shows between their tops.
def round_table(c):
    return [shadow(48, 88, 34, 5), rect(43, 56, 10, 30, 3, dark(c, 0.2)), ell(48, 86, 18, 4, dark(c, 0.2)),
            ell(48, 48, 40, 18, c), ell(48, 45, 40, 15, light(c, 0.2)), shine(34, 39, 12, 4)]


def long_table(c):
    return [shadow(48, 88, 44, 5), rect(10, 56, 8, 30, 2, dark(c, 0.2)), rect(78, 56, 8, 30, 2, dark(c, 0.2)),
            rect(4, 26, 88, 34, 5, c), rect(4, 26, 88, 24, 4, light(c, 0.25), extra='stroke-width="2.5"'), shine(24, 33, 12, 3)]


# Chairs have low backs, so the seat of a chair one row behind shows over the back of the one in
# front and a row of chairs reads as chairs, not as one tall back.
def wood_chair(c):
    return [shadow(48, 90, 24, 4), rect(30, 28, 36, 26, 8, c), rect(36, 33, 24, 14, 5, light(c, 0.25), s=False),
            rect(28, 50, 40, 12, 4, light(c, 0.15)), rect(30, 60, 6, 28, 2, dark(c, 0.2)), rect(60, 60, 6, 28, 2, dark(c, 0.2))]


def arm_chair(c):
    return [shadow(48, 90, 30, 4), rect(24, 30, 48, 30, 12, c), rect(20, 52, 56, 18, 7, light(c, 0.15)),
            rect(26, 68, 6, 20, 2, "#8a5a3a"), rect(64, 68, 6, 20, 2, "#8a5a3a"), shine(40, 37, 10, 3, 0.4)]


def arm_rest(c, slim=False):
    if slim:  # a wooden chair's rails
        return [rect(24, 40, 8, 24, 3, dark(c, 0.1)), rect(64, 40, 8, 24, 3, dark(c, 0.1))]
    return [rect(14, 42, 14, 26, 6, dark(c, 0.1)), rect(68, 42, 14, 26, 6, dark(c, 0.1))]


def door(c, open_t=0.0):
    # One cell wide (48 px) and standing on the floor line (the pivot, 90 px down), so it never
    # reaches past the diner's edge or below its floor.
    body = [rect(26, 6, 44, 82, 4, dark(c, 0.35))]  # frame and dark opening
    w = 38 * (1 - open_t * 0.75)
    body += [rect(29, 10, w, 76, 3, c), rect(33, 16, max(w - 8, 4), 30, 3, light(c, 0.3), extra='stroke-width="2.5"')]
    if open_t < 0.5:
        body.append(circ(29 + w - 7, 54, 3.5, "#f3c74e"))
    return body


def food_pass(c):
    return [shadow(48, 92, 44, 4), rect(4, 44, 88, 46, 5, c), rect(0, 34, 96, 12, 4, "#e8e2d8"),
            rect(12, 56, 72, 6, 2, dark(c, 0.2), s=False), ell(30, 30, 12, 4, "#ffffff"), ell(62, 30, 12, 4, "#ffffff"),
            path("M 42 10 L 54 10 L 56 22 L 40 22 Z", "#f3c74e", extra='stroke-width="2.5"'), circ(48, 8, 3, "#f3c74e")]


def dish_return(c):
    out = [shadow(48, 92, 36, 4), rect(12, 40, 72, 50, 6, c), rect(8, 32, 80, 12, 4, light(c, 0.3))]
    for k in range(4):
        out.append(ell(48, 28 - k * 5, 22, 5, "#f4f1ea", extra='stroke-width="2.5"'))
    return out


def fridge(c):
    # One cell wide with its outline, so it stays inside the kitchen at either end.
    return [shadow(48, 88, 24, 2), rect(26, 4, 44, 84, 8, c), line("M 26 36 L 70 36"),
            rect(60, 14, 5, 16, 2, "#b7bcc4", extra='stroke-width="2"'), rect(60, 44, 5, 24, 2, "#b7bcc4", extra='stroke-width="2"'),
            shine(35, 20, 5, 10, 0.45)]


def lobby_counter(c):
    return [shadow(48, 92, 44, 4), rect(4, 40, 88, 50, 5, c), rect(0, 32, 96, 12, 4, light(c, 0.35)),
            rect(60, 14, 24, 18, 3, "#4b4b52"), rect(63, 17, 18, 9, 2, "#9fe0b4", s=False), rect(14, 52, 30, 26, 3, dark(c, 0.12), extra='stroke-width="2.5"'),
            circ(24, 26, 5, "#f3c74e")]


# --- carpets (128 x 64) --------------------------------------------------------------------------

def round_rug(c):
    return [ell(64, 32, 60, 28, c), ell(64, 32, 44, 19, light(c, 0.3), extra='stroke-width="2.5"'), ell(64, 32, 22, 9, dark(c, 0.15), extra='stroke-width="2"')]


def striped_rug(c):
    out = [rect(6, 6, 116, 52, 6, c)]
    for k in range(5):
        out.append(rect(14 + k * 22, 10, 10, 44, 2, light(c, 0.35), s=False))
    return out


def woven_mat(c):
    out = [rect(10, 10, 108, 44, 10, c)]
    for k in range(4):
        out.append(line("M %d 18 L %d 46" % (26 + k * 26, 26 + k * 26), 2.5, dark(c, 0.25)))
    out.append(line("M 18 32 L 110 32", 2.5, dark(c, 0.25)))
    return out


# --- floor decorations ---------------------------------------------------------------------------

def pot(c="#d8875a", w=30):
    return [path("M %.1f 64 L %.1f 64 L %.1f 90 L %.1f 90 Z" % (48 - w / 2, 48 + w / 2, 48 + w / 2 - 5, 48 - w / 2 + 5), c), rect(48 - w / 2 - 3, 60, w + 6, 8, 3, light(c, 0.2))]


def leafy(cx, cy, n, size, colour):
    out = []
    for i in range(n):
        a = math.pi * (0.15 + 0.7 * i / max(n - 1, 1))
        x, y = cx - math.cos(a) * size, cy - math.sin(a) * size
        out.append(ell(x, y, size * 0.42, size * 0.22, colour, extra='transform="rotate(%.1f %.1f %.1f)"' % (-math.degrees(a), x, y)))
    return out


def fern(c):
    return [shadow(48, 92, 20, 3)] + leafy(48, 58, 7, 26, c) + pot()


def cactus(c):
    return [shadow(48, 92, 18, 3), rect(38, 20, 20, 46, 10, c), rect(22, 34, 12, 20, 6, c), rect(62, 28, 12, 18, 6, c),
            circ(48, 18, 4, "#f08aa8")] + pot("#c96f4a", 26)


def monstera(c):
    return [shadow(48, 92, 24, 3)] + leafy(48, 60, 5, 32, c) + [line("M 48 64 L 48 40", 3, dark(c, 0.3))] + pot("#e7d2b0", 32)


def flower_pot(c):
    return [shadow(48, 92, 20, 3)] + leafy(48, 62, 4, 16, "#6fb35a") + [circ(36, 38, 7, c), circ(58, 34, 7, c), circ(48, 28, 7, light(c, 0.2)),
                                                                        circ(36, 38, 2.5, "#f3c74e", s=False), circ(58, 34, 2.5, "#f3c74e", s=False)] + pot()


def bookshelf(c):
    out = [shadow(48, 94, 34, 4), rect(16, 6, 64, 86, 4, c)]
    books = ["#d9435a", "#4f86d9", "#3fb37a", "#f3c74e", "#a678d8"]
    for row in range(3):
        y = 12 + row * 26
        out.append(rect(20, y, 56, 22, 2, dark(c, 0.3), s=False))
        for k in range(5):
            out.append(rect(22 + k * 10, y + 4, 8, 18, 1.5, books[(k + row) % 5], extra='stroke-width="1.5"'))
    return out


def sideboard(c):
    return [shadow(48, 92, 42, 4), rect(6, 40, 84, 44, 5, c), rect(12, 46, 34, 32, 3, light(c, 0.15), extra='stroke-width="2.5"'),
            rect(50, 46, 34, 32, 3, light(c, 0.15), extra='stroke-width="2.5"'), rect(10, 84, 6, 8, 1, dark(c, 0.3)), rect(80, 84, 6, 8, 1, dark(c, 0.3)),
            ell(28, 34, 8, 6, "#f4f1ea")]


def radio_cabinet(c):
    return [shadow(48, 92, 30, 4), rect(18, 30, 60, 58, 6, c), rect(24, 36, 48, 24, 4, "#e7d2b0", extra='stroke-width="2.5"'),
            line("M 28 42 L 68 42 M 28 48 L 68 48 M 28 54 L 68 54", 2, dark(c, 0.3)), circ(34, 72, 6, "#f3c74e"), circ(62, 72, 6, "#f3c74e"),
            line("M 58 30 L 70 8", 3), circ(70, 8, 3, "#d9435a")]


def vase(c):
    return [shadow(48, 92, 16, 3), path("M 40 20 L 56 20 L 54 34 C 70 46 68 80 56 90 L 40 90 C 28 80 26 46 42 34 Z", c),
            line("M 34 60 C 44 54 52 66 62 60", 2.5, light(c, 0.4)), shine(40, 52, 3, 8, 0.5)]


def urn(c):
    return [shadow(48, 92, 22, 3), path("M 30 30 L 66 30 C 76 48 74 76 62 90 L 34 90 C 22 76 20 48 30 30 Z", c),
            rect(26, 24, 44, 8, 3, light(c, 0.25)), line("M 26 44 C 18 44 18 58 28 58 M 70 44 C 78 44 78 58 68 58", 3), shine(38, 50, 4, 10)]


def teapot_stand(c):
    return [shadow(48, 92, 24, 3), rect(28, 60, 40, 6, 2, "#8a5a3a"), rect(32, 66, 4, 24, 1, "#8a5a3a"), rect(60, 66, 4, 24, 1, "#8a5a3a"),
            ell(48, 46, 18, 14, c), path("M 64 44 L 78 34 L 76 40 L 66 50 Z", c), line("M 32 40 C 22 40 22 54 32 52", 3), circ(48, 30, 4, light(c, 0.3)), shine(42, 42, 5, 3)]


def floor_lamp(c):
    return [shadow(48, 92, 16, 3), ell(48, 90, 14, 4, "#6b6b72"), rect(46, 30, 4, 60, 2, "#8a8a90", extra='stroke-width="2"'),
            path("M 30 34 L 66 34 L 58 10 L 38 10 Z", c), ell(48, 36, 14, 4, "#fff3b0", s=False, extra='fill-opacity="0.8"')]


def candle_stand(c):
    return [shadow(48, 92, 14, 3), ell(48, 90, 12, 4, c), rect(45, 44, 6, 46, 2, c), ell(48, 44, 12, 4, c),
            rect(42, 24, 12, 20, 3, "#f4f1ea"), path("M 48 8 C 54 16 52 22 48 22 C 44 22 42 16 48 8 Z", "#f8b933", extra='stroke-width="2"')]


def lantern(c):
    return [shadow(48, 92, 16, 3), rect(32, 30, 32, 56, 6, c), rect(38, 38, 20, 40, 4, "#fff3b0", extra='stroke-width="2.5"'),
            path("M 30 30 L 48 14 L 66 30 Z", dark(c, 0.15)), line("M 48 14 L 48 6"), rect(30, 84, 36, 6, 2, dark(c, 0.2))]


def fountain(c):
    return [shadow(48, 92, 40, 5), ell(48, 78, 40, 12, c), ell(48, 74, 34, 8, "#8fd0f0", extra='stroke-width="2.5"'),
            rect(44, 40, 8, 34, 3, c), ell(48, 40, 16, 5, c), line("M 48 36 C 48 20 36 22 34 34 M 48 36 C 48 20 60 22 62 34", 3, "#8fd0f0")]


def bird_bath(c):
    return [shadow(48, 92, 24, 3), ell(48, 88, 18, 5, c), path("M 42 88 L 44 50 L 52 50 L 54 88 Z", c), ell(48, 48, 28, 8, c),
            ell(48, 46, 22, 5, "#8fd0f0", s=False), circ(66, 38, 6, "#e5533d"), path("M 71 37 L 77 39 L 71 41 Z", "#f3c74e", extra='stroke-width="1.5"')]


# --- wall decorations and windows (96 x 96) ------------------------------------------------------

def picture_frame(c):
    return [rect(16, 16, 64, 54, 4, c), rect(24, 24, 48, 38, 2, "#bfe3f2"), path("M 24 62 L 40 42 L 52 54 L 60 46 L 72 62 Z", "#6fb35a", extra='stroke-width="2"'), circ(62, 32, 5, "#f3c74e", s=False)]


def wall_clock(c, t=0):
    a = math.radians(t * 90)
    return [circ(48, 44, 30, c), circ(48, 44, 24, "#f4f1ea"), line("M 48 44 L 48 28", 3.5),
            line("M 48 44 L %.1f %.1f" % (48 + 16 * math.sin(a + 1.6), 44 - 16 * math.cos(a + 1.6)), 2.5, "#d9435a"), circ(48, 44, 3, INK, s=False)]


def wall_shelf(c):
    return [rect(12, 52, 72, 8, 2, c), path("M 20 60 L 20 70 L 30 60 Z", dark(c, 0.2), extra='stroke-width="2"'), path("M 76 60 L 76 70 L 66 60 Z", dark(c, 0.2), extra='stroke-width="2"'),
            rect(20, 34, 14, 18, 3, "#d9435a"), ell(54, 46, 10, 6, "#f3c74e"), rect(66, 30, 10, 22, 2, "#4f86d9")]


def menu_board(c):
    return [rect(16, 10, 64, 72, 4, c), rect(22, 16, 52, 60, 2, "#3e4a44"), line("M 30 28 L 66 28 M 30 40 L 58 40 M 30 52 L 62 52 M 30 64 L 52 64", 2.5, "#f4f1ea")]


def wreath(c):
    out = [circ(48, 46, 26, "none", extra='stroke-width="0"')]
    for i in range(12):
        a = i * math.pi / 6
        out.append(circ(48 + 24 * math.cos(a), 46 + 24 * math.sin(a), 8, c if i % 2 else dark(c, 0.15), extra='stroke-width="2"'))
    out.append(path("M 40 70 L 48 62 L 56 70 L 52 80 L 48 72 L 44 80 Z", "#d9435a", extra='stroke-width="2"'))
    return out


def plate_rack(c):
    out = [rect(10, 24, 76, 48, 4, c)]
    for k, col in enumerate(["#f4f1ea", "#bfe3f2", "#f4f1ea"]):
        out += [circ(26 + k * 22, 46, 10, col, extra='stroke-width="2.5"'), circ(26 + k * 22, 46, 5, light(col, 0.5), s=False)]
    return out


def mirror(c):
    return [ell(48, 46, 26, 36, c), ell(48, 46, 19, 29, "#d8eef6"), line("M 38 30 L 52 22 M 40 42 L 58 30", 3, "#ffffff")]


def cuckoo_clock(c, t=0):
    bird = [circ(48, 30 - t * 4, 6, "#f3c74e"), path("M 53 29 L 60 30 L 53 32 Z", "#f08a35", extra='stroke-width="1.5"')] if t else []
    return [path("M 22 34 L 48 10 L 74 34 Z", dark(c, 0.2)), rect(26, 32, 44, 40, 4, c), rect(42, 24, 12, 12, 2, "#3b2418")] + bird + [
        circ(48, 52, 12, "#f4f1ea"), line("M 48 52 L 48 44 M 48 52 L 54 54", 2.5), line("M 40 72 L 40 %d M 56 72 L 56 %d" % (86 + t * 4, 90 - t * 4), 2), circ(40, 88 + t * 4, 4, "#f3c74e"), circ(56, 92 - t * 4, 4, "#f3c74e")]


def neon_sign(c, t=0):
    glow = 0.35 if t else 0.9
    return [rect(10, 22, 76, 44, 10, "#3b2418"), '<g opacity="%.2f">' % glow, path("M 26 54 C 26 30 46 30 46 44 C 46 30 66 30 66 54 L 46 60 Z", "none", extra='stroke="%s" stroke-width="4"' % c),
            "</g>", circ(74, 32, 3, c if not t else "#6b4532", s=False)]


def wind_chime(c, t=0):
    sway = (t * 2 - 1) * 4
    out = [ell(48, 16, 18, 5, c), line("M 48 6 L 48 12", 2.5)]
    for k in range(4):
        x = 36 + k * 8 + sway * (0.5 + k * 0.2)
        out += [line("M %d 20 L %.1f %d" % (36 + k * 8, x, 50 + k * 6), 1.5), rect(x - 2.5, 50 + k * 6, 5, 16, 2, light(c, 0.3), extra='stroke-width="1.5"')]
    return out


def box_d(x, y, w, h):
    return "M %d %d L %d %d L %d %d L %d %d Z" % (x, y, x + w, y, x + w, y + h, x, y + h)


def disc_d(cx, cy, r):
    return "M %d %d A %d %d 0 1 0 %d %d A %d %d 0 1 0 %d %d Z" % (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)


ARCH_OUT = "M 18 80 L 18 40 C 18 8 78 8 78 40 L 78 80 Z"
ARCH_IN = "M 24 76 L 24 40 C 24 16 72 16 72 40 L 72 76 Z"


def window_frame(c, shape):
    # The frame is a ring and the glass a light tint only: the window's mask cuts the wall, and
    # the backdrop outside shows through the pane.
    glass = "#bfe3f2"
    pane = 'fill-opacity="0.3"'
    ring = 'fill-rule="evenodd"'
    if shape == "square":
        return [path(box_d(20, 20, 56, 48), glass, s=False, extra=pane), path(box_d(14, 14, 68, 60) + " " + box_d(20, 20, 56, 48), c, extra=ring),
                line("M 48 20 L 48 68 M 20 44 L 76 44", 4, c), shine(32, 30, 6, 3)]
    if shape == "arch":
        return [path(ARCH_IN, glass, s=False, extra=pane), path(ARCH_OUT + " " + ARCH_IN, c, extra=ring), line("M 48 18 L 48 76 M 24 48 L 72 48", 4, c)]
    if shape == "round":
        return [path(disc_d(48, 46, 25), glass, s=False, extra=pane), path(disc_d(48, 46, 32) + " " + disc_d(48, 46, 25), c, extra=ring),
                line("M 48 21 L 48 71 M 23 46 L 73 46", 4, c), shine(38, 34, 6, 3)]
    return [path(box_d(33, 11, 30, 74), glass, s=False, extra=pane), path(box_d(28, 6, 40, 84) + " " + box_d(33, 11, 30, 74), c, extra=ring),
            line("M 33 36 L 63 36 M 33 60 L 63 60", 4, c), rect(24, 86, 48, 6, 2, light(c, 0.2))]


def window_mask(shape):
    white = "#ffffff"
    if shape == "square":
        return [rect(20, 20, 56, 48, 2, white, s=False)]
    if shape == "arch":
        return [path("M 24 76 L 24 40 C 24 16 72 16 72 40 L 72 76 Z", white, s=False)]
    if shape == "round":
        return [circ(48, 46, 25, white, s=False)]
    return [rect(33, 11, 30, 74, 2, white, s=False)]


# --- farm ----------------------------------------------------------------------------------------

def soil():
    return [ell(48, 82, 42, 12, "#8a5a3a"), ell(48, 80, 36, 8, "#a06a44", s=False)]


def sprout(h, colour="#6fb35a", leaf=10):
    return [line("M 48 80 L 48 %d" % (80 - h), 3.5, dark(colour, 0.3)), ell(38, 80 - h, leaf, leaf * 0.5, colour),
            ell(58, 82 - h, leaf, leaf * 0.5, colour)]


def leaf(x, y, angle, length, colour):
    """A pointed leaf from (x, y) along angle (degrees, 0 = right), with its midrib."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy * length * 0.32, dx * length * 0.32
    tx, ty = x + dx * length, y + dy * length
    mx, my = x + dx * length * 0.5, y + dy * length * 0.5
    return [path("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (x, y, mx + px, my + py, tx, ty, mx - px, my - py, x, y),
                 colour, extra='stroke-width="2"'),
            line("M %.1f %.1f L %.1f %.1f" % (x, y, mx + dx * length * 0.3, my + dy * length * 0.3), 1.2, dark(colour, 0.3))]


def plant_back(kind, stage):
    """Tomato: a staked vine; coffee: a glossy shrub. Stage 0 planted, 1 growing, 2 ripe, 3 regrown."""
    size = {0: 0.35, 1: 0.6, 2: 1.0, 3: 0.8}[stage]
    out = []
    if kind == "Tomato":
        out.append(rect(45, 80 - 66 * size, 5, 66 * size, 2, "#b98c52"))  # the stake
        vine = "#4f9a45"
        out.append(line("M 48 80 C 38 %.1f 58 %.1f 47 %.1f" % (80 - 30 * size, 80 - 44 * size, 80 - 62 * size), 3, dark(vine, 0.25)))
        for k, (ox, oy, ang) in enumerate([(-2, 0.25, 200), (2, 0.35, -20), (-2, 0.5, 215), (2, 0.62, -35), (-1, 0.78, 235), (1, 0.88, -55)]):
            if k >= 2 + int(4 * size):
                break
            out += leaf(48 + ox, 80 - 66 * size * oy, ang, 14 + 10 * size, light(vine, 0.12 * (k % 2)))
    else:
        shrub = "#3f7f4a"
        out.append(line("M 48 80 L 48 %.1f" % (80 - 40 * size), 4, "#7a5236"))
        for k, (oy, ang) in enumerate([(0.3, 200), (0.3, -20), (0.55, 215), (0.55, -35), (0.8, 240), (0.8, -60), (0.95, 270),
                                       (0.45, 180), (0.45, 0)]):
            if k >= 3 + int(6 * size):
                break
            out += leaf(48, 80 - 52 * size * oy, ang, 12 + 14 * size, light(shrub, 0.15 * (k % 3)))
        if stage == 3:  # blossoms before the beans come again
            out += [circ(x, y, 3.5, "#fbf7ee", s=False) for x, y in ((34, 48), (62, 44), (50, 34))]
    return out


def plant_stage(kind, stage, back=False):
    """stage 0 planted, 1 growing, 2 ripe, 3 regrown-after-harvest."""
    if back:  # the back layer: the vine or shrub behind the fruit
        return plant_back(kind, stage)
    out = soil()
    if stage == 0:
        return out + [circ(36, 78, 3.5, "#6b4532", s=False), circ(48, 76, 3.5, "#6b4532", s=False), circ(60, 78, 3.5, "#6b4532", s=False)]
    if stage == 1 or stage == 3:
        return out + sprout(20 if stage == 1 else 34, leaf=9 if stage == 1 else 12)
    fruit = {"Wheat": "#e8c55a", "Carrot": "#f08a35", "Potato": "#c9a06a", "Tomato": "#e5533d", "Strawberry": "#e5334d", "Coffee": "#8a3a2a"}[kind]
    if kind == "Wheat":
        out += [line("M %d 80 L %d 24" % (x, x + 4), 3.5, "#c9a040") for x in (32, 48, 64)]
        out += [ell(x + 4, 24, 6, 14, fruit) for x in (32, 48, 64)]
    elif kind in ("Carrot", "Potato"):
        out += sprout(40, leaf=14)
        out += [ell(48, 78, 13 if kind == "Potato" else 9, 8, fruit), shine(44, 76, 3, 2)]
    else:
        out += sprout(50, "#5a9a4a", leaf=15)
        for x, y in ((32, 44), (62, 38), (48, 56), (40, 28)):
            out += [circ(x, y, 9 if kind != "Coffee" else 6, fruit), shine(x - 2, y - 3, 2.5, 1.5)]
    return out


# A plot is drawn at 200 px a unit, one cell wide, with its soil resting on the cell's floor line,
# so a field of plots stays inside the farm and inside the building tool's frame.
PLANT_PIVOT = "0.5 0.02"

PLANTS = [  # name, plant type, regrows, two sprites, product, grow seconds, amount, price
    ("Wheat", "Grain", False, False, "Wheat", 60, 3, 20),
    ("Carrot", "Root", False, False, "Carrot", 90, 2, 30),
    ("Potato", "Root", False, False, "Potato", 120, 3, 35),
    ("Tomato", "Vegetable", True, True, "Tomato", 150, 2, 60),
    ("Strawberry", "Fruit", True, False, "Strawberry", 180, 2, 80),
    ("Coffee", "Flower", True, True, "CoffeeBean", 240, 2, 120),
]


def animal_body(kind, frame, ready=False, product=None):
    bob = (frame % 2) * 2
    if kind == "Hen":
        out = [shadow(48, 88, 20, 3), ell(48, 62 - bob, 20, 16, "#f4f1ea"), circ(64, 44 - bob, 10, "#f4f1ea"),
               path("M 60 34 L 64 28 L 68 34 Z", "#e5533d", extra='stroke-width="2"'), path("M 73 44 L 80 46 L 73 48 Z", "#f3c74e", extra='stroke-width="2"'),
               circ(66, 42 - bob, 2, INK, s=False), line("M 42 78 L 40 86 M 54 78 L 56 86", 3, "#f08a35")]
        return out  # the egg is its own picture beside the hen
    if kind == "Cow":
        legs = "M 28 70 L 28 %d M 40 70 L 40 86 M 60 70 L 60 %d M 72 70 L 72 86" % (86 - bob, 86 - bob)
        out = [shadow(50, 88, 32, 4), line(legs, 5), ell(50, 58, 30, 16, "#f4f1ea"), ell(40, 54, 8, 6, "#3b2418", s=False),
               ell(62, 62, 6, 5, "#3b2418", s=False), ell(80, 46, 12, 10, "#f4f1ea"), ell(86, 50, 7, 5, "#f0b8b0"), circ(78, 42, 2, INK, s=False),
               path("M 72 36 L 70 30 M 86 36 L 90 30", "none", extra='stroke-width="3"')]
        if ready:
            out.append(rect(14, 72, 12, 14, 3, "#bfe3f2"))
        return out
    if kind == "Oyster":
        opened = ready and frame % 2 == 0
        out = [shadow(48, 86, 30, 4), ell(48, 72, 30, 12, "#b7a89a")]
        if opened:
            out += [path("M 18 70 C 22 40 74 40 78 70 Z", "#c9bcae")] + oyster_product(product)
        else:
            lid = 54 - (frame % 2) * 3  # a slow breath of the shell
            out += [path("M 18 70 C 22 %d 74 %d 78 70 Z" % (lid, lid), "#c9bcae"), line("M 30 66 C 40 60 56 60 66 66", 2, dark("#c9bcae", 0.2))]
        return out
    return fish(frame, ready)


def animal_facing(kind, frame, up):
    """A walker seen from the front (walking down the screen) or from behind (walking up)."""
    bob = (frame % 2) * 2
    if kind == "Hen":
        out = [shadow(48, 88, 18, 3), line("M 42 %d L 42 86 M 54 %d L 54 86" % (78, 78), 3, "#f08a35"),
               ell(48, 62 - bob, 17, 16, "#f4f1ea")]
        if up:  # tail feathers over the back, the comb on the far side of the head
            out += [path("M 40 54 L 48 40 L 56 54 Z", "#e8e2d4", extra='stroke-width="2.5"'),
                    circ(48, 40 - bob, 9, "#f4f1ea"), path("M 44 32 L 48 26 L 52 32 Z", "#e5533d", extra='stroke-width="2"')]
        else:
            out += [circ(48, 40 - bob, 10, "#f4f1ea"), path("M 44 31 L 48 25 L 52 31 Z", "#e5533d", extra='stroke-width="2"'),
                    path("M 45 44 L 51 44 L 48 50 Z", "#f3c74e", extra='stroke-width="2"'),
                    circ(44, 39 - bob, 1.8, INK, s=False), circ(52, 39 - bob, 1.8, INK, s=False)]
        return out
    legs = "M 36 70 L 36 %d M 44 72 L 44 86 M 54 72 L 54 %d M 62 70 L 62 86" % (86 - bob, 86 - bob)
    out = [shadow(49, 88, 22, 4), line(legs, 5), ell(49, 58, 20, 18, "#f4f1ea"), ell(42, 52, 6, 5, "#3b2418", s=False),
           ell(58, 64, 5, 4, "#3b2418", s=False)]
    if up:  # the rump and its tail, the horns peeking over
        out += [path("M 40 28 L 36 22 M 58 28 L 62 22", "none", extra='stroke-width="3"'), line("M 49 64 C 52 72 50 76 52 80", 3)]
    else:
        out += [ell(49, 44 - bob, 12, 11, "#f4f1ea"), ell(49, 50 - bob, 8, 5, "#f0b8b0"), circ(45, 41 - bob, 2, INK, s=False),
                circ(53, 41 - bob, 2, INK, s=False), path("M 41 34 L 37 28 M 57 34 L 61 28", "none", extra='stroke-width="3"')]
    return out


OYSTER_PRODUCTS = {"Pearl": "#f4f1ea", "Stone": "#9a958f", "Amethyst": "#a77bd0", "Sapphire": "#4f7fd8", "Star": "#f3c74e"}


def oyster_product(product):
    colour = OYSTER_PRODUCTS[product or "Pearl"]
    if product == "Star":
        return [path(star_d(48, 62, 9), colour, extra='stroke-width="2"'), shine(46, 59, 2, 2, 0.9)]
    if product in ("Amethyst", "Sapphire"):
        return [path("M 48 54 L 56 62 L 48 71 L 40 62 Z", colour, extra='stroke-width="2"'), shine(46, 59, 2, 2, 0.9)]
    return [circ(48, 64, 7, colour), shine(46, 62, 2, 2, 0.9)]


def pond():
    return [ell(48, 68, 42, 18, "#6fb8d8"), ell(48, 66, 36, 13, "#8fd0f0", s=False)]


def fish_shape(x, y, colour="#f08a35", flip=False):
    d = -1 if flip else 1
    return [ell(x, y, 12, 6, colour), path("M %d %d L %d %d L %d %d Z" % (x - 11 * d, y, x - 20 * d, y - 6, x - 20 * d, y + 6), colour,
                                           extra='stroke-width="2"'), circ(x + 6 * d, y - 1, 1.5, INK, s=False)]


def fish(frame, ready=False, clip="Idle"):
    """The fish in its pond: idling, swimming across, jumping out and splashing, or begging at the surface."""
    bob = (frame % 2) * 2
    out = []  # the pond is its own picture under the fish, so the fish moves alone
    if clip == "Move":
        out += fish_shape(30 + frame * 18, 66)
    elif clip in ("Jump", "JumpMove"):
        dx = frame * 10 if clip == "JumpMove" else 0
        heights = [60, 38, 64]
        out += fish_shape(42 + dx, heights[frame % 3])
        if frame % 3 == 2:
            out += [line("M %d 60 L %d 52 M %d 60 L %d 50 M %d 60 L %d 52" % (34 + dx, 30 + dx, 42 + dx, 42 + dx, 50 + dx, 54 + dx), 2.5, "#ffffff")]
    elif clip in ("Hungry", "HungryMove"):
        x = 44 + (frame * 8 if clip == "HungryMove" else 0)
        out += fish_shape(x, 58 - bob)
        out += [circ(x + 10, 46 - bob * 2, 2.5, "#ffffff", extra='stroke-width="1.5"'), circ(x + 15, 38 - bob, 3.5, "#ffffff", extra='stroke-width="1.5"')]
    else:
        out += fish_shape(40 + frame * 6, 66 - bob)
    if ready:
        out.append(circ(70, 56, 3, "#ffffff", extra='stroke-width="1.5"'))
    return out


def pond_sign():
    """The pond's little wooden sign on its post; its icon sits on the board."""
    return [shadow(48, 92, 14, 3), rect(44, 44, 8, 48, 2, "#9a6a44"),
            rect(18, 14, 60, 40, 8, "#c8915e"), rect(24, 19, 48, 30, 5, "#ddb07c", s=False), shine(30, 22, 10, 2)]


def pond_icon():
    """The fish on its sign, and the pond's second picture."""
    return [circ(48, 48, 30, "#fff4dc")] + fish_shape(50, 50, flip=False)


def hen_egg():
    return [shadow(48, 88, 10, 2), ell(48, 78, 8, 10, "#f8ecd0"), shine(45, 73, 2, 3, 0.8)]


ANIMALS = [  # name, type, product, grow seconds, amount, price, feed/ready/collect sounds
    ("Hen", "Walk2", "Egg", 45, 1, 150, 3, 3, 5),
    ("Cow", "Walk4", "Milk", 180, 1, 300, 4, 4, 6),
    ("Oyster", "StayStill", None, 240, 1, 400, 2, 2, 3),
    ("FishPond", "Water", "Fish", 200, 2, 250, 1, 1, 1),
]


# --- the kinds -----------------------------------------------------------------------------------

ZONES = {"TableSO": ["Diner"], "ChairSO": ["Diner"], "DoorSO": ["Diner"], "FoodDeliverSO": ["Diner", "Kitchen"],
         "DishDeliverSO": ["Diner"], "FridgeSO": ["Kitchen"], "LobbyCounterSO": ["Diner"], "CarpetFurnitureSO": ["Diner"],
         "FloorDecorationSO": ["Diner"]}

WOODS = [("Oak", "#c99462"), ("Walnut", "#8a5a3a"), ("Mint", "#8cc8a8")]
FABRICS = [("Rose", "#e58a9a"), ("Sky", "#7fb2e0"), ("Sage", "#9cbf84")]

# name, category, type, draw, variants, price, starPrice, stylePoint, place sound, extra fields, size, loc (en, ja, zh-CN, zh-TW, ru) name and description
KINDS = []


def kind(name, category, type_, draw, variants, price, style, sound, extra=None, star=0, size=(96, 96), pivot="0.5 0.06", names=None, descs=None, unlock=False):
    KINDS.append(dict(name=name, category=category, type=type_, draw=draw, variants=variants, price=price, star=star, style=style,
                      sound=sound, extra=extra or {}, size=size, pivot=pivot, names=names, descs=descs, unlock=unlock))


# SoundMaterial: SmallWood 1, LargeWood 2, SmallMetal 3, LargeMetal 4, SmallSolid 5, LargeSolid 6, SmallPlant 7,
# LargePlant 8, Wallpaper 9, Porcelain 10, Carpet 13
# Where the two diners' dishes stand on a two-seat table top.
TABLE_FOOD = {"FoodPositions": [[-0.12, 0.1], [0.36, 0.1]]}


def define_kinds():
    kind("101_Table_Round", "Table", "TableSO", round_table, WOODS, 120, 2, 2, unlock=True, extra=TABLE_FOOD,
         names=["Round Table", "丸テーブル", "圆桌", "圓桌", "Круглый стол"],
         descs=["Seats two over a shared slice of cake.", "ケーキを分け合う二人席。", "两人分享蛋糕的小圆桌。", "兩人分享蛋糕的小圓桌。", "Столик на двоих для общего пирога."])
    kind("102_Table_Long", "Table", "TableSO", long_table, WOODS, 220, 3, 2, extra=TABLE_FOOD,
         names=["Long Table", "長テーブル", "长桌", "長桌", "Длинный стол"],
         descs=["Room for the whole family.", "家族みんなで座れる。", "全家人都坐得下。", "全家人都坐得下。", "Места хватит всей семье."])
    kind("111_Chair_Wood", "Chair", "ChairSO", wood_chair, WOODS, 60, 1, 1, unlock=True,
         names=["Wooden Chair", "木の椅子", "木椅", "木椅", "Деревянный стул"],
         descs=["Simple, sturdy and warm.", "素朴で丈夫。", "朴素又结实。", "樸素又結實。", "Простой и крепкий."])
    kind("112_Chair_Arm", "Chair", "ChairSO", arm_chair, FABRICS, 140, 3, 1,
         names=["Armchair", "アームチェア", "扶手椅", "扶手椅", "Кресло"],
         descs=["Guests linger a little longer.", "お客さんが長居したくなる。", "客人会多坐一会儿。", "客人會多坐一會兒。", "Гости задерживаются подольше."])
    kind("121_Door_Wood", "Door", "DoorSO", door, WOODS, 0, 1, 2, {"blocksPath": False}, unlock=True,
         names=["Wooden Door", "木の扉", "木门", "木門", "Деревянная дверь"],
         descs=["The first thing every guest sees.", "お客さんが最初に見るもの。", "每位客人最先看到的地方。", "每位客人最先看到的地方。", "Первое, что видит гость."])
    kind("131_FoodDeliver", "FoodDeliver", "FoodDeliverSO", food_pass, [("Steel", "#b7bcc4")], 500, 1, 3, unlock=True,
         names=["Food Pass", "料理受け渡し台", "传菜台", "傳菜台", "Раздача"],
         descs=["Cooks set dishes here; waiters carry them out.", "料理人が置き、店員が運ぶ。", "厨师放菜，服务员端走。", "廚師放菜，服務生端走。", "Повар ставит блюда, официант уносит."])
    kind("141_DishDeliver", "DishDeliver", "DishDeliverSO", dish_return, [("Steel", "#b7bcc4")], 300, 1, 3, unlock=True,
         names=["Dish Return", "返却台", "餐具回收台", "餐具回收台", "Мойка для посуды"],
         descs=["Used plates wait here for a wash.", "使った皿を置く場所。", "用过的盘子放在这里。", "用過的盤子放在這裡。", "Грязная посуда ждёт здесь мойки."])
    kind("151_Fridge", "Fridge", "FridgeSO", fridge, [("Cream", "#f4ecd8"), ("Mint", "#bfe6d4")], 400, 1, 4, {"priceRatio": 20}, unlock=True,
         names=["Fridge", "冷蔵庫", "冰箱", "冰箱", "Холодильник"],
         descs=["Keeps the stock cold. Each extra one costs more.", "食材を冷やす。増やすほど高くなる。", "冷藏食材，越多越贵。", "冷藏食材，越多越貴。", "Хранит продукты. Каждый следующий дороже."])
    kind("161_LobbyCounter", "LobbyCounter", "LobbyCounterSO", lobby_counter, WOODS, 350, 2, 2, unlock=True,
         names=["Lobby Counter", "レジカウンター", "前台收银台", "前台收銀台", "Стойка кассы"],
         descs=["Guests pay and say goodbye here.", "お会計とお見送りの場所。", "客人在这里结账道别。", "客人在這裡結帳道別。", "Здесь гости платят и прощаются."])
    carpet = dict(size=(128, 64), pivot="0.5 0.5")
    kind("201_Carpet_Round", "Carpet", "CarpetFurnitureSO", round_rug, FABRICS, 90, 2, 13, {"furnitureSize": "X2Y2"}, **carpet,
         names=["Round Rug", "丸ラグ", "圆地毯", "圓地毯", "Круглый коврик"], descs=["Soft underfoot.", "足元ふんわり。", "脚下软软的。", "腳下軟軟的。", "Мягко под ногами."])
    kind("202_Carpet_Striped", "Carpet", "CarpetFurnitureSO", striped_rug, FABRICS, 110, 2, 13, {"furnitureSize": "X3Y2"}, **carpet,
         names=["Striped Rug", "ストライプのラグ", "条纹地毯", "條紋地毯", "Полосатый ковёр"], descs=["Cheerful stripes for a bright room.", "明るい部屋に元気な縞模様。", "明快的条纹。", "明快的條紋。", "Весёлые полоски."])
    kind("203_Carpet_Woven", "Carpet", "CarpetFurnitureSO", woven_mat, WOODS, 80, 1, 13, {"furnitureSize": "X2Y1"}, **carpet,
         names=["Woven Mat", "編みマット", "编织垫", "編織墊", "Плетёный коврик"], descs=["Hand-woven from reeds.", "葦で編んだ手作り。", "芦苇手工编织。", "蘆葦手工編織。", "Сплетён вручную из камыша."])

    GREENS = [("Leaf", "#6fb35a"), ("Deep", "#3f8a4a")]
    BLOOMS = [("Red", "#e5533d"), ("Pink", "#f08aa8"), ("Yellow", "#f3c74e")]
    CLAYS = [("Blue", "#4f86d9"), ("Jade", "#6fbf9a"), ("Rust", "#c96f4a")]
    LIGHTS = [("Cream", "#f4e3b0"), ("Rose", "#f0b8b0")]
    STONES = [("Stone", "#b7b2a8"), ("Sand", "#e0cfa8")]
    floor = [
        ("301_Floor_Fern", fern, GREENS, "Plant", 60, 2, 7, ["Fern", "シダ", "蕨类盆栽", "蕨類盆栽", "Папоротник"], ["Green and easy to keep.", "育てやすい緑。", "好养的绿植。", "好養的綠植。", "Зелень без хлопот."]),
        ("302_Floor_Cactus", cactus, GREENS, "Plant", 50, 1, 7, ["Cactus", "サボテン", "仙人掌", "仙人掌", "Кактус"], ["Needs almost nothing, blooms anyway.", "手がかからないのに花が咲く。", "几乎不用照顾也会开花。", "幾乎不用照顧也會開花。", "Почти не требует ухода."]),
        ("303_Floor_Monstera", monstera, GREENS, "Plant", 120, 3, 8, ["Monstera", "モンステラ", "龟背竹", "龜背竹", "Монстера"], ["Big leaves, big mood.", "大きな葉で気分も上々。", "大叶子好心情。", "大葉子好心情。", "Большие листья, хорошее настроение."]),
        ("304_Floor_FlowerPot", flower_pot, BLOOMS, "Plant", 70, 2, 7, ["Flower Pot", "植木鉢の花", "花盆", "花盆", "Цветочный горшок"], ["A splash of colour by the window.", "窓辺に彩りを。", "窗边的一抹色彩。", "窗邊的一抹色彩。", "Яркое пятно у окна."]),
        ("311_Floor_Bookshelf", bookshelf, WOODS, "Cabinet", 200, 3, 2, ["Bookshelf", "本棚", "书架", "書架", "Книжная полка"], ["Stories to read with coffee.", "コーヒーのお供に物語を。", "配咖啡读的故事。", "配咖啡讀的故事。", "Истории к чашке кофе."]),
        ("312_Floor_Sideboard", sideboard, WOODS, "Cabinet", 180, 2, 2, ["Sideboard", "サイドボード", "餐边柜", "餐邊櫃", "Буфет"], ["Holds the good china.", "とっておきの食器入れ。", "收着好瓷器。", "收著好瓷器。", "Для парадного фарфора."]),
        ("313_Floor_Radio", radio_cabinet, WOODS, "Cabinet", 250, 3, 1, ["Radio Cabinet", "ラジオキャビネット", "收音机柜", "收音機櫃", "Радиола"], ["Click it to tune the café's music.", "クリックで店内の音楽を選べる。", "点击选择店里的音乐。", "點擊選擇店裡的音樂。", "Нажмите, чтобы выбрать музыку."]),
        ("321_Floor_Vase", vase, CLAYS, "Ceramic", 80, 2, 10, ["Tall Vase", "花瓶", "长颈花瓶", "長頸花瓶", "Высокая ваза"], ["Glazed by a local potter.", "地元の陶芸家の作品。", "本地陶艺师上釉。", "本地陶藝師上釉。", "Работа местного гончара."]),
        ("322_Floor_Urn", urn, CLAYS, "Ceramic", 110, 2, 10, ["Urn", "壺", "陶瓮", "陶甕", "Амфора"], ["Round, heavy and handsome.", "丸くて重くて立派。", "圆润厚重。", "圓潤厚重。", "Круглая и солидная."]),
        ("323_Floor_Teapot", teapot_stand, CLAYS, "Ceramic", 90, 2, 10, ["Teapot Stand", "ティーポット台", "茶壶架", "茶壺架", "Подставка с чайником"], ["Always ready for a pot of tea.", "いつでもお茶の用意。", "随时可以泡茶。", "隨時可以泡茶。", "Чайник всегда наготове."]),
        ("331_Floor_Lamp", floor_lamp, LIGHTS, "Light", 130, 2, 3, ["Floor Lamp", "フロアランプ", "落地灯", "落地燈", "Торшер"], ["A warm pool of light.", "あたたかな灯り。", "一片温暖的光。", "一片溫暖的光。", "Тёплое пятно света."]),
        ("332_Floor_Candle", candle_stand, [("Brass", "#d8a740"), ("Iron", "#6b6b72")], "Light", 70, 1, 3, ["Candle Stand", "燭台", "烛台", "燭台", "Подсвечник"], ["For cosy evenings.", "くつろぎの夜に。", "温馨的夜晚。", "溫馨的夜晚。", "Для уютных вечеров."]),
        ("333_Floor_Lantern", lantern, [("Red", "#d9435a"), ("Black", "#4b4b52")], "Light", 100, 2, 3, ["Lantern", "ランタン", "灯笼", "燈籠", "Фонарь"], ["Glows softly by the door.", "入口でやさしく光る。", "在门口柔柔发光。", "在門口柔柔發光。", "Мягко светит у входа."]),
        ("341_Floor_Fountain", fountain, STONES, "Fountain", 400, 5, 6, ["Fountain", "噴水", "喷泉", "噴泉", "Фонтан"], ["The sound of water calms everyone.", "水音でみんな落ち着く。", "水声让人平静。", "水聲讓人平靜。", "Журчание воды успокаивает."]),
        ("342_Floor_BirdBath", bird_bath, STONES, "Fountain", 220, 3, 6, ["Bird Bath", "水盤", "鸟浴盆", "鳥浴盆", "Поилка для птиц"], ["A little friend stops by.", "小さなお客さんがやってくる。", "小鸟会来做客。", "小鳥會來做客。", "Сюда заглядывает пташка."]),
    ]
    # A floor decoration's picture stands two cells above its cell's centre; this pivot keeps its foot on the
    # cell's bottom edge (5.76 px + 2.5 cells of 34 px, of 96 px).
    floor_pivot = "0.5 0.945"
    for name, draw, variants, group, price, style, sound, names, descs in floor:
        extra = {"floorDecorationType": group, "furnitureSize": "X1Y1", "realFurnitureSize": "X1Y1"}
        if group == "Light":
            extra["subFurnitureType"] = "Light"
        if name == "313_Floor_Radio":
            extra.update({"isRadio": True, "radioOffset": [0, 0.3], "radioSize": [0.5, 0.5]})
        if group == "Fountain":
            extra.update({"furnitureSize": "X2Y2", "realFurnitureSize": "X2Y2"})
        kind(name, "FloorDecoration", "FloorDecorationSO", draw, variants, price, style, sound, extra, pivot=floor_pivot, names=names, descs=descs,
             star=3 if name == "341_Floor_Fountain" else 0)

    wall = [
        ("401_Wall_Picture", picture_frame, WOODS, False, 80, 2, ["Picture Frame", "額縁の絵", "装饰画", "裝飾畫", "Картина"], ["A sunny meadow, framed.", "額に入った晴れた野原。", "框起来的阳光草地。", "框起來的陽光草地。", "Солнечный луг в рамке."]),
        ("402_Wall_Clock", wall_clock, WOODS, False, 90, 2, ["Wall Clock", "掛け時計", "挂钟", "掛鐘", "Настенные часы"], ["Tick, tock, time for tea.", "チクタク、お茶の時間。", "滴答滴答，喝茶时间。", "滴答滴答，喝茶時間。", "Тик-так, пора пить чай."]),
        ("403_Wall_Shelf", wall_shelf, WOODS, False, 70, 1, ["Wall Shelf", "壁掛け棚", "墙上置物架", "牆上置物架", "Настенная полка"], ["Little treasures on display.", "小さな宝物を飾る。", "摆放小宝贝。", "擺放小寶貝。", "Для маленьких сокровищ."]),
        ("404_Wall_MenuBoard", menu_board, WOODS, False, 100, 2, ["Menu Board", "メニューボード", "菜单板", "菜單板", "Доска меню"], ["Today's specials in chalk.", "今日のおすすめをチョークで。", "粉笔写的今日特餐。", "粉筆寫的今日特餐。", "Блюда дня мелом."]),
        ("405_Wall_Wreath", wreath, [("Pine", "#4f9a5a"), ("Olive", "#8aa04a")], False, 60, 1, ["Wreath", "リース", "花环", "花環", "Венок"], ["Welcomes every season.", "季節を迎えるリース。", "迎接每个季节。", "迎接每個季節。", "Встречает каждый сезон."]),
        ("406_Wall_PlateRack", plate_rack, WOODS, False, 90, 2, ["Plate Rack", "皿立て", "盘架", "盤架", "Полка для тарелок"], ["Grandmother's plates, proudly shown.", "祖母の皿を飾って。", "展示奶奶的盘子。", "展示奶奶的盤子。", "Бабушкины тарелки напоказ."]),
        ("407_Wall_Mirror", mirror, [("Gold", "#d8a740"), ("Silver", "#b7bcc4")], False, 120, 2, ["Mirror", "鏡", "镜子", "鏡子", "Зеркало"], ["Makes the room feel bigger.", "部屋が広く見える。", "让房间显得更大。", "讓房間顯得更大。", "Комната кажется больше."]),
        ("411_Wall_CuckooClock", cuckoo_clock, WOODS, True, 260, 4, ["Cuckoo Clock", "鳩時計", "布谷鸟钟", "布穀鳥鐘", "Часы с кукушкой"], ["The bird pops out to say hello.", "鳩が顔を出してあいさつ。", "小鸟探出头打招呼。", "小鳥探出頭打招呼。", "Кукушка выглядывает поздороваться."]),
        ("412_Wall_NeonSign", neon_sign, [("Pink", "#f08aa8"), ("Cyan", "#6fd8e8")], True, 300, 4, ["Neon Heart", "ネオンハート", "霓虹爱心", "霓虹愛心", "Неоновое сердце"], ["Blinks a warm welcome.", "点滅してお出迎え。", "闪烁着欢迎。", "閃爍著歡迎。", "Мигает приветливо."]),
        ("413_Wall_WindChime", wind_chime, [("Brass", "#d8a740"), ("Glass", "#9fd0e0")], True, 150, 3, ["Wind Chime", "風鈴", "风铃", "風鈴", "Музыка ветра"], ["Rings with every breeze.", "風が吹くたびに鳴る。", "微风吹过就叮当。", "微風吹過就叮噹。", "Звенит от каждого ветерка."]),
    ]
    for name, draw, variants, animated, price, style, names, descs in wall:
        kind(name, "WallDecoration", "WallDecorationSO", draw, variants, price, style, 9,
             {"isAnimation": animated, "furnitureSize": "X1Y1", "zoneCanPlace": ["Diner"]}, pivot="0.5 0.5", names=names, descs=descs)
    windows = [("501_Window_Square", "square", ["Square Window", "四角い窓", "方窗", "方窗", "Квадратное окно"], ["Lets the daylight in.", "日差しを取り込む。", "引入阳光。", "引入陽光。", "Впускает дневной свет."]),
               ("502_Window_Arch", "arch", ["Arched Window", "アーチ窓", "拱形窗", "拱形窗", "Арочное окно"], ["A graceful curve of sky.", "空を切り取る優雅な曲線。", "优雅的拱形天空。", "優雅的拱形天空。", "Изящная арка неба."]),
               ("503_Window_Round", "round", ["Round Window", "丸窓", "圆窗", "圓窗", "Круглое окно"], ["Like a ship's porthole.", "船の窓のよう。", "像船上的舷窗。", "像船上的舷窗。", "Как корабельный иллюминатор."]),
               ("504_Window_Tall", "tall", ["Tall Window", "縦長の窓", "长窗", "長窗", "Высокое окно"], ["From floor to ceiling, nearly.", "床から天井近くまで。", "几乎从地板到天花板。", "幾乎從地板到天花板。", "Почти от пола до потолка."])]
    for name, shape, names, descs in windows:
        kind(name, "Window", "WindowSO", (lambda s: (lambda c: window_frame(c, s)))(shape), [("White", "#f4f1ea"), ("Oak", "#c99462")], 150, 2, 1,
             {"furnitureSize": "X1Y1", "zoneCanPlace": ["Diner"], "spriteMask": "Furniture/Window/%s_Mask.svg" % name}, pivot="0.5 0.5",
             names=names, descs=descs, unlock=name == "501_Window_Square")
        KINDS[-1]["mask"] = shape


FARM_NAMES = {
    "Wheat": (["Wheat", "小麦", "小麦", "小麥", "Пшеница"], ["Golden grain for bread.", "パンになる黄金の穀物。", "做面包的金色谷物。", "做麵包的金色穀物。", "Золотое зерно для хлеба."]),
    "Carrot": (["Carrot", "ニンジン", "胡萝卜", "紅蘿蔔", "Морковь"], ["Sweet and crunchy.", "甘くてシャキシャキ。", "又甜又脆。", "又甜又脆。", "Сладкая и хрустящая."]),
    "Potato": (["Potato", "ジャガイモ", "土豆", "馬鈴薯", "Картофель"], ["Dig it up after the flowers fade.", "花が終わったら掘り出そう。", "花谢后就能挖。", "花謝後就能挖。", "Выкапывайте, когда отцветёт."]),
    "Tomato": (["Tomato Vine", "トマトの株", "番茄藤", "番茄藤", "Томатный куст"], ["Picks again and again.", "何度も収穫できる。", "可以一摘再摘。", "可以一摘再摘。", "Плодоносит снова и снова."]),
    "Strawberry": (["Strawberry Patch", "イチゴ畑", "草莓田", "草莓田", "Клубничная грядка"], ["Red berries return every few days.", "数日ごとに赤い実がなる。", "每隔几天就结红莓。", "每隔幾天就結紅莓。", "Ягоды возвращаются каждые несколько дней."]),
    "Coffee": (["Coffee Shrub", "コーヒーの木", "咖啡树", "咖啡樹", "Кофейный куст"], ["White blossoms, then beans.", "白い花のあとに豆がなる。", "先开白花，再结咖啡豆。", "先開白花，再結咖啡豆。", "Сначала белые цветы, потом зёрна."]),
    "Hen": (["Hen", "ニワトリ", "母鸡", "母雞", "Курица"], ["Lays an egg when well fed.", "ちゃんと食べると卵を産む。", "吃饱就下蛋。", "吃飽就下蛋。", "Сытая курица несёт яйца."]),
    "Cow": (["Cow", "ウシ", "奶牛", "乳牛", "Корова"], ["Gives fresh milk every day.", "毎日新鮮なミルクをくれる。", "每天产新鲜牛奶。", "每天產新鮮牛奶。", "Каждый день даёт свежее молоко."]),
    "Oyster": (["Oyster Bed", "カキの養殖床", "牡蛎床", "牡蠣床", "Устричная отмель"], ["Sometimes hides a gem, sometimes a star.", "宝石や星が隠れていることも。", "有时藏着宝石，有时是星星。", "有時藏著寶石，有時是星星。", "Иногда прячет камень, иногда звезду."]),
    "FishPond": (["Fish Pond", "釣り池", "鱼塘", "魚塘", "Рыбный пруд"], ["Fish grow fat in the shade.", "日陰で魚が育つ。", "鱼儿在树荫下长大。", "魚兒在樹蔭下長大。", "Рыба нагуливает вес в тени."]),
}


def write(path_, text):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path_, data):
    write(path_, json.dumps(data, ensure_ascii=False, indent=2) + "\n")


def write_json_once(path_, data):
    if not os.path.exists(path_):
        write_json(path_, data)


def term(area, name):
    return "%s/%s" % (area, name)


def main():
    define_kinds()
    assets, terms = [], {code: {} for code, _ in LANGS}
    by_category = {}
    for k in KINDS:
        cat, name = k["category"], k["name"]
        w, h = k["size"]
        sprites, palettes, libraries, armrests = [], [], [], []
        for vi, (label, colour) in enumerate(k["variants"]):
            rel = "Furniture/%s/%s_%d.svg" % (cat, name, vi)
            if cat == "Door":
                frames = []
                for f, t in enumerate((0.0, 0.5, 1.0)):
                    frel = "Furniture/%s/%s_%d_Open_%d.svg" % (cat, name, vi, f)
                    write("Assets/" + frel, svg(k["draw"](colour, t), w, h, 100, k["pivot"]))
                    frames.append(frel)
                lib = "Furniture/%s/%s_%d.json" % (cat, name, vi)
                write_json("Assets/" + lib, {"Close": {"Close_0": frames[0]}, "Open": {"Open_%d" % i: fr for i, fr in enumerate(frames)}})
                libraries.append(lib)
                write("Assets/" + rel, svg(k["draw"](colour, 0.0), w, h, 100, k["pivot"]))
            elif k["extra"].get("isAnimation"):
                frames = []
                for f in range(2):
                    frel = "Furniture/%s/%s_%d_Idle_%d.svg" % (cat, name, vi, f)
                    write("Assets/" + frel, svg(k["draw"](colour, f), w, h, 100, k["pivot"]))
                    frames.append(frel)
                lib = "Furniture/%s/%s_%d.json" % (cat, name, vi)
                write_json("Assets/" + lib, {"Idle": {"Idle_%d" % i: fr for i, fr in enumerate(frames)}})
                libraries.append(lib)
                write("Assets/" + rel, svg(k["draw"](colour, 0), w, h, 100, k["pivot"]))
            elif cat in SHADOWED:
                body = k["draw"](colour)
                write("Assets/" + rel, svg([e for e in body if not is_shadow(e)], w, h, 100, k["pivot"]))
                if vi == 0:
                    shadow_rel = "Furniture/%s/%s_Shadow.svg" % (cat, name)
                    write("Assets/" + shadow_rel, svg([ground_shadow(e) for e in body if is_shadow(e)], w, h, 100, k["pivot"]))
            else:
                write("Assets/" + rel, svg(k["draw"](colour), w, h, 100, k["pivot"]))
            if cat == "Chair":
                arel = "Furniture/Chair/%s_%d_Armrest.svg" % (name, vi)
                write("Assets/" + arel, svg(arm_rest(colour, slim=name != "112_Chair_Arm"), w, h, 100, k["pivot"]))
                armrests.append(arel)
            sprites.append(rel)
            palettes.append({"colors": [colour, dark(colour, 0.25)]})
        fields = {"furnitureName": term("Furniture", name), "furnitureSpriteList": sprites, "colorPaletteList": palettes,
                  "price": k["price"], "starPrice": k["star"], "stylePoint": k["style"], "isUnlock": k["unlock"],
                  "furnitureCategoryBase": cat, "placeSound": k["sound"], "destroySound": k["sound"]}
        fields["isKitchen"] = cat == "Fridge"
        if cat == "Carpet":
            fields["blocksPath"] = False
        fields.update(k["extra"])
        if cat in SHADOWED:  # the shadow picture shares the piece's pivot, so it lies right under it
            fields["shadowSprite"] = "Furniture/%s/%s_Shadow.svg" % (cat, name)
            fields["shadowPosition"] = [0, 0]
        # What the editing tool's validation sets: the kind's zones and its number.
        if k["type"] in ZONES:
            fields["zoneCanPlace"] = ZONES[k["type"]]
        fields["furnitureID"] = int(name[:3])
        if libraries:
            fields["spriteLibraryList"] = libraries
        if armrests:
            fields["armrestSpriteList"] = armrests
        if "mask" in k:
            write("Assets/" + fields["spriteMask"], svg(window_mask(k["mask"]), w, h, 100, k["pivot"]))
        assets.append({"type": k["type"], "name": name, "fields": fields})
        by_category.setdefault(cat, []).append(name)
        for (code, _), n, d in zip(LANGS, k["names"], k["descs"]):
            terms[code][term("Furniture", name)] = n
            terms[code][term("Furniture", name) + "/Description"] = d

    farm_assets, farm_terms = [], {code: {} for code, _ in LANGS}
    farm_ids = 801
    for name, ptype, regrows, two, product, grow, amount, price in PLANTS:
        sprites = []
        stages = [0, 1, 2] + ([3] if regrows else [])
        for i, st in enumerate(stages):
            rel = "Farm/Plant/%s_%d.svg" % (name, i)
            write("Assets/" + rel, svg(plant_stage(name, st), 96, 96, 200, PLANT_PIVOT))
            sprites.append(rel)
        if two:
            for j, st in enumerate(stages):
                rel = "Farm/Plant/%s_%d.svg" % (name, len(stages) + j)
                write("Assets/" + rel, svg(plant_stage(name, st, back=True), 96, 96, 200, PLANT_PIVOT))
                sprites.append(rel)
        farm_assets.append({"type": "PlantDataSO", "name": "%d_Plant_%s" % (farm_ids, name), "fields": {
            "furnitureID": farm_ids, "furnitureName": term("Farm", name), "furnitureSpriteList": sprites, "price": price,
            "stylePoint": 0, "isUnlock": name in ("Wheat", "Carrot"), "furnitureCategoryBase": "PlantCrop", "zoneCanPlace": ["Farm"],
            "blocksPath": False, "placeSound": 11, "destroySound": 11, "plantType": ptype, "isOneTimeHarvest": not regrows, "growDuration": grow,
            "productIngredient": product, "collectProductAmount": amount, "isTwoSprite": two}})
        by_category.setdefault("PlantCrop", []).append(farm_assets[-1]["name"])
        farm_ids += 1
    for name, atype, product, grow, amount, price, feed, ready, collect in ANIMALS:
        library = {}
        # Clip -> frames; the animation components play these categories by name.
        clips = {"Idle": 2, "Harvestable": 2}
        if atype == "StayStill":
            clips = {"UnHarvestable": 2, "Harvestable": 2}
        elif atype == "Water":
            clips.update({"Move": 3, "Jump": 3, "JumpMove": 3, "Hungry": 2, "HungryMove": 2})
        else:
            clips["Walk"] = 2
            clips["Up"] = 2
            clips["Down"] = 2
            if atype == "Walk4":
                clips["HarvestableWalk"] = 2

        def frame_art(clip, f, product=None):
            ready = clip.startswith("Harvestable")
            if name == "FishPond":
                return fish(f, ready, clip)
            if clip in ("Up", "Down"):
                return animal_facing(name, f, clip == "Up")
            return animal_body(name, f, ready=ready, product=product)

        for clip, n in clips.items():
            library[clip] = {}
            for f in range(n):
                rel = "Farm/Animal/%s/%s_%d.svg" % (name, clip, f)
                write("Assets/" + rel, svg(frame_art(clip, f), 96, 96, 100, "0.5 0.1"))
                library[clip]["%s_%d" % (clip, f)] = rel
        lib = "Farm/Animal/%s.json" % name
        write_json("Assets/" + lib, library)
        product_looks = {}
        if not product:
            # Each drawn product has its own look: the shell opens on it.
            for drawn in ("Stone", "Amethyst", "Sapphire", "Star"):
                look = {"UnHarvestable": library["UnHarvestable"], "Harvestable": {}}
                for f in range(2):
                    rel = "Farm/Animal/%s/Harvestable%s_%d.svg" % (name, drawn, f)
                    write("Assets/" + rel, svg(frame_art("Harvestable", f, drawn), 96, 96, 100, "0.5 0.1"))
                    look["Harvestable"]["Harvestable_%d" % f] = rel
                product_looks[drawn] = "Farm/Animal/%s%s.json" % (name, drawn)
                write_json("Assets/" + product_looks[drawn], look)
        if atype == "Water":
            write("Assets/Farm/Animal/%s/Pond.svg" % name, svg(pond(), 96, 96, 100, "0.5 0.1"))
        product_lib = None
        if atype == "Walk2":
            rel = "Farm/Animal/%s/Product_0.svg" % name
            write("Assets/" + rel, svg(hen_egg(), 96, 96, 100, "0.5 0.1"))
            product_lib = "Farm/Animal/%sProduct.json" % name
            write_json("Assets/" + product_lib, {"Product": {"Product_0": rel}})
        still = library["Idle" if "Idle" in library else "UnHarvestable"][("Idle" if "Idle" in library else "UnHarvestable") + "_0"]
        # Entry 0 is the preview (and a water kind's pop-up picture); entry 1 is a water kind's
        # sign icon and any other kind's pop-up picture.
        second = still
        if atype == "Water":
            second = "Farm/Animal/%s/Icon.svg" % name
            write("Assets/" + second, svg(pond_icon(), 96, 96, 200, "0.5 0.5"))
            write("Assets/Farm/Animal/%s/Sign.svg" % name, svg(pond_sign(), 96, 96, 200, "0.5 0.06"))
        fields = {"furnitureID": farm_ids, "furnitureName": term("Farm", name),
                  "furnitureSpriteList": [still, second],
                  "price": price, "isUnlock": name == "Hen", "zoneCanPlace": ["Farm"], "blocksPath": False, "placeSound": 11, "destroySound": 11,
                  "furnitureCategoryBase": "WaterAnimals" if atype in ("Water", "StayStill") else "LandAnimals",
                  "growDuration": grow, "animalType": atype, "spriteLibrary": lib, "animalFeed": feed, "animalReady": ready,
                  "animalCollect": collect, "movementSpeed": 0.6 if atype != "StayStill" else 0, "harvestMovementSpeed": 0.3 if atype != "StayStill" else 0,
                  "collectProductAmount": amount}
        if product_lib:
            fields["productSpriteAsset"] = product_lib
            fields["isReplaceBehaviour"] = True  # trots and pecks instead of the plain walk
            fields["behaviourGraph"] = "AnimalWalkTrot"
        if atype == "Water":
            fields["isHaveJumpAnimation"] = True
        if product:
            fields["productIngredient"] = product
        else:
            fields["isRandomProduct"] = True
            fields["productRewardList"] = [
                {"rate": 3, "productIngredient": "Stone", "collectProductAmount": 1, "spriteLibrary": product_looks["Stone"]},
                {"rate": 2, "productIngredient": "Amethyst", "collectProductAmount": 1, "spriteLibrary": product_looks["Amethyst"]},
                {"rate": 1, "productIngredient": "Sapphire", "collectProductAmount": 1, "spriteLibrary": product_looks["Sapphire"]},
                {"rate": 1, "isStar": True, "collectProductAmount": 2, "spriteLibrary": product_looks["Star"]}]
            # The shellfish filters what it is given from the stock: only the player's click feeds it.
            fields["isUseIngredientFeed"] = True
            fields["feedAmount"] = 2
        farm_assets.append({"type": "AnimalDataSO", "name": "%d_Animal_%s" % (farm_ids, name), "fields": fields})
        by_category.setdefault(fields["furnitureCategoryBase"], []).append(farm_assets[-1]["name"])
        farm_ids += 1
    for name, (names, descs) in FARM_NAMES.items():
        for (code, _), n, d in zip(LANGS, names, descs):
            farm_terms[code][term("Farm", name)] = n
            farm_terms[code][term("Farm", name) + "/Description"] = d

    # Station counters are kinds too; their assets live with the stations.
    counters = json.load(open("Data/Assets/Station/Counters.json", encoding="utf-8"))["assets"]
    for c in counters:
        by_category.setdefault(c["fields"]["furnitureCategoryBase"], []).append(c["name"])

    # Templates are laid out by hand once they exist; only a missing one gets a bare start.
    templates = {cat: "Furniture/%s" % cat for cat in by_category}
    for cat, templ in templates.items():
        write_json_once("Data/Templates/%s.json" % templ, {"name": cat, "components": []})
    stables = {t: "Furniture/Stable%s" % t for t in ("StayStill", "Walk4", "Walk2", "Water")}
    for t, templ in stables.items():
        write_json_once("Data/Templates/%s.json" % templ, {"name": "Stable" + t, "components": []})
    order = ["Carpet", "Chair", "CookingCounter", "DishDeliver", "Door", "FloorDecoration", "FoodDeliver", "Fridge", "LobbyCounter",
             "PreparationCounter", "Table", "WallDecoration", "Window", "PlantCrop", "LandAnimals", "WaterAnimals"]
    catalogue = {"type": "FurnitureManageSo", "name": "FurnitureManageSo", "fields": {
        "allFurnitureBaseSo": [n for cat in order for n in by_category.get(cat, [])],
        "allFurnitureDictionary": [{"key": cat, "value": {"furnitureList": [templates[cat]], "furnitureSoList": by_category[cat]}}
                                   for cat in order if cat in by_category],
        "allFurnitureAnimalType": [{"key": t, "value": v} for t, v in stables.items()]}}
    write_json("Data/Assets/Furniture/Furniture.json", {"assets": assets})
    # An animated wall piece's idle clip steps its library's "Idle" frames, whatever its colour.
    write_json("Data/Clips/Furniture/WallIdle.json", {"loop": True, "labels": {"fps": 2, "frames": ["Idle_0", "Idle_1"]}})
    write_json("Data/Assets/Furniture/FurnitureManageSo.json", {"assets": [catalogue]})
    write_json("Data/Assets/Farm/Farm.json", {"assets": farm_assets})
    write_json("Data/Assets/Farm/ExpandZoneData.json", {"assets": [{"type": "ExpandZoneData", "name": "ExpandZoneData", "fields": {
        "expandDinerPriceList": [2000, 5000, 12000, 25000, 50000], "expandFarmPriceList": [1500, 4000, 9000, 20000, 40000], "maxLevel": 5}}]})
    for code, lang in LANGS:
        write_json("Data/Localization/Furniture/%s.json" % code, {"code": code, "name": lang, "terms": terms[code]})
        write_json("Data/Localization/Farm/%s.json" % code, {"code": code, "name": lang, "terms": farm_terms[code]})


if __name__ == "__main__":
    main()
