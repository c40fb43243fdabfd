#!/usr/bin/env python3
"""Writes the tutorial overlay's art and its celebration clips.

  Assets/UI/Tutorial/card.svg           the tutorial's card: a goal ribbon over the instruction paper, 320 x 200 (sliced)
  Assets/UI/Tutorial/goal_ribbon.svg    the goal's ribbon alone, 240 x 48 (sliced)
  Assets/UI/Tutorial/badge.svg          the celebration's badge: a star on a rosette, 96 x 96
  Assets/UI/Tutorial/badge_final.svg    the final badge: the rosette with its ribbons and a crown of sparks, 128 x 128
  Data/Clips/UI/TutorialCelebrate.json  the badge pops up and settles (0.8 s)
  Data/Clips/UI/TutorialCelebrateFinal.json   the final badge grows, turns once and bounces (1.2 s)
  Data/Clips/UI/TutorialIdle.json       the badge breathes slowly (looping)

Same hand as the HUD: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/tutorial.py
"""
import json
import math
import os

from colours import mix
from svgkit import rect, circ, path, svg, write

SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
TERRA = "#e58f6a"
MINT = "#8fc9a9"
BUTTER = "#f5cf6b"
BERRY = "#e0585b"


def shine(cx, cy, rx, ry):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.45"/>' % (cx, cy, rx, ry)


def ribbon(x, y, w, h):
    return [rect(x, y + 4, w, h, h / 2, SHADOW, s=False, extra='fill-opacity="0.22"'),
            rect(x, y, w, h, h / 2, TERRA),
            rect(x + 14, y + 6, w * 0.35, 7, 3.5, "#ffffff", s=False, extra='fill-opacity="0.4"')]


def card():
    w, h = 320, 200
    body = [rect(6, 14, 308, 180, 24, SHADOW, s=False, extra='fill-opacity="0.25"'),
            rect(6, 8, 308, 180, 24, PAPER),
            # faint ruled lines where the instructions are written
            *[rect(26, 86 + 28 * i, 268, 3, 1.5, mix(PAPER, TERRA, 0.25), s=False) for i in range(3)]]
    body += ribbon(20, 22, 280, 44)
    return svg(w, h, body)


def goal_ribbon():
    return svg(240, 48, ribbon(4, 2, 232, 40))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(pts) + " Z"


def rosette(cx, cy, r, fill):
    petals = []
    for i in range(12):
        a = math.radians(i * 30)
        petals.append(circ(cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a), r * 0.32, fill, sw=3))
    return petals + [circ(cx, cy, r * 0.8, mix(fill, CREAM, 0.35), sw=3.5)]


def badge():
    return svg(96, 96, [circ(48, 52, 40, SHADOW, s=False, extra='fill-opacity="0.22"')] + rosette(48, 48, 38, MINT) +
               [path(star_points(48, 48, 22, 9), BUTTER, sw=3), shine(40, 36, 7, 3.5)])


def badge_final():
    tails = [path("M 46 80 L 36 122 L 50 112 L 58 124 L 62 84 Z", BERRY, sw=3),
             path("M 82 80 L 92 122 L 78 112 L 70 124 L 66 84 Z", BERRY, sw=3)]
    sparks = [path(star_points(64 + 54 * math.cos(math.radians(a)), 60 + 54 * math.sin(math.radians(a)), 7, 3), BUTTER, sw=2)
              for a in (-150, -115, -90, -65, -30)]
    return svg(128, 128, tails + [circ(64, 64, 44, SHADOW, s=False, extra='fill-opacity="0.22"')] + rosette(64, 60, 40, BUTTER) +
               [path(star_points(64, 60, 24, 10), BERRY, sw=3), shine(55, 46, 8, 4)] + sparks)


CLIPS = {
    "TutorialCelebrate": {"length": 0.8, "tracks": [
        {"target": "", "property": "alpha", "keys": [[0, 0], [0.1, 1], [0.8, 1]]},
        {"target": "", "property": "scale", "keys": [[0, 0.3], [0.3, 1.2], [0.5, 0.95], [0.8, 1]]},
        {"target": "", "property": "rotation", "keys": [[0, -20], [0.5, 6], [0.8, 0]]}]},
    "TutorialCelebrateFinal": {"length": 1.2, "tracks": [
        {"target": "", "property": "alpha", "keys": [[0, 0], [0.1, 1], [1.2, 1]]},
        {"target": "", "property": "scale", "keys": [[0, 0.2], [0.4, 1.35], [0.7, 0.9], [0.95, 1.08], [1.2, 1]]},
        {"target": "", "property": "rotation", "keys": [[0, -360], [0.7, 0], [1.2, 0]]}]},
    "TutorialIdle": {"length": 3, "loop": True, "tracks": [
        {"target": "", "property": "scale", "keys": [[0, 1], [1.5, 1.05], [3, 1]]}]},
}


def main():
    out = "Assets/UI/Tutorial/"
    write(out + "card.svg", card())
    write(out + "goal_ribbon.svg", goal_ribbon())
    write(out + "badge.svg", badge())
    write(out + "badge_final.svg", badge_final())
    os.makedirs("Data/Clips/UI", exist_ok=True)
    for name, clip in CLIPS.items():
        with open("Data/Clips/UI/%s.json" % name, "w", encoding="utf-8") as f:
            json.dump(clip, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
