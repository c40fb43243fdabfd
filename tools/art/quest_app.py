#!/usr/bin/env python3
"""Writes the quest app's and the new-dish window's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/Apps/quest.svg                 the app's icon, 128 x 128
  Assets/UI/QuestApp/card.svg              a quest slot's card, 200 x 400 (sliced 24)
  Assets/UI/QuestApp/label.svg             the asked item's label, 96 x 32 (sliced 14)
  Assets/UI/QuestApp/reward_frame.svg      the reward picture's frame, 150 x 130 (sliced 22)
  Assets/UI/QuestApp/money_tag.svg         the money reward's tag, 120 x 36 (sliced 16)
  Assets/UI/QuestApp/coin.svg              the coin on the tag, 28 x 28
  Assets/UI/QuestApp/stamp.svg             the finished stamp, 110 x 110
  Assets/UI/QuestApp/complete.svg          the complete button, 150 x 44 (sliced 18)
  Assets/UI/QuestApp/reroll.svg            the re-roll button, 44 x 44
  Assets/UI/NewMenu/window.svg             the new-dish window, 600 x 480 (sliced 32)
  Assets/UI/NewMenu/arrow_next.svg, arrow_back.svg   the paging arrows, 56 x 56
  Assets/UI/NewMenu/ingredient_slot.svg    an ingredient slot, 64 x 64
  Assets/UI/NewMenu/inset.svg              the base ingredient's inset, 30 x 30
  Assets/UI/NewMenu/new_background.svg, new.svg   the new mark's backing and word badge, 40 x 20
  Assets/UI/NewMenu/sparkle.svg            the celebration behind the dish, 360 x 360
  (pins reuse Assets/UI/Hud/page_pin.svg and page_pin_current.svg)

Run from the repository root: python3 tools/art/quest_app.py
"""
import math

from colours import mix
from svgkit import rect, circ, path, svg, write

from phone import INK, SHADOW, CREAM, PAPER, BODY, MINT, SKY, BUTTER, BERRY

LEAF = "#7fb069"


def icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, MINT),
                      # a clipboard with two ticked lines and a star
                      rect(30, 24, 64, 84, 10, CREAM),
                      rect(48, 16, 28, 14, 5, BUTTER),
                      path("M 40 52 L 46 58 L 56 46", "none", extra='stroke-width="4"'),
                      path("M 62 53 L 84 53", "none", extra='stroke-width="3.5"'),
                      path("M 40 74 L 46 80 L 56 68", "none", extra='stroke-width="4"'),
                      path("M 62 75 L 84 75", "none", extra='stroke-width="3.5"'),
                      path("M 62 88 L 65 95 L 72 95 L 66.5 99.5 L 68.5 106 L 62 102 L 55.5 106 L 57.5 99.5 L 52 95 L 59 95 Z",
                           BERRY, extra='stroke-width="2.5"')])


def card():
    return svg(200, 400, [rect(6, 10, 188, 384, 24, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(4, 4, 188, 384, 24, PAPER, extra='stroke-width="3.5"'),
                          rect(16, 14, 164, 20, 10, mix(PAPER, MINT, 0.45), s=False)])


def label():
    return svg(96, 32, [rect(2, 2, 92, 28, 14, CREAM, extra='stroke-width="3"')])


def reward_frame():
    return svg(150, 130, [rect(3, 3, 144, 124, 22, mix(PAPER, SKY, 0.3), extra='stroke-width="3"'),
                          rect(12, 12, 126, 106, 16, "#ffffff", s=False, extra='fill-opacity="0.45"')])


def money_tag():
    return svg(120, 36, [rect(2, 2, 116, 32, 16, mix(CREAM, BUTTER, 0.45), extra='stroke-width="3"')])


def coin():
    return svg(28, 28, [circ(14, 14, 11, BUTTER, extra='stroke-width="2.5"'),
                        path("M 14 8 L 14 20", "none", extra='stroke-width="2.5"')])


def stamp():
    parts = [circ(55, 55, 46, "none", extra='stroke="%s" stroke-width="6"' % BERRY),
             circ(55, 55, 36, "none", extra='stroke="%s" stroke-width="2.5"' % BERRY),
             path("M 34 56 L 49 71 L 77 40", "none", extra='stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"' % BERRY)]
    return svg(110, 110, ['<g transform="rotate(-14 55 55)" opacity="0.9">'] + parts + ['</g>'])


def complete():
    return svg(150, 44, [rect(3, 5, 144, 36, 18, SHADOW, s=False, extra='fill-opacity="0.2"'),
                         rect(3, 3, 144, 36, 18, LEAF, extra='stroke-width="3"')])


def reroll():
    return svg(44, 44, [circ(22, 22, 19, CREAM, extra='stroke-width="3"'),
                        path("M 13 20 C 14 13 22 10 28 14 L 31 17", "none", extra='stroke-width="3"'),
                        path("M 32 11 L 31 18 L 24 17", "none", extra='stroke-width="3"'),
                        path("M 31 24 C 30 31 22 34 16 30 L 13 27", "none", extra='stroke-width="3"'),
                        path("M 12 33 L 13 26 L 20 27", "none", extra='stroke-width="3"')])


def window():
    return svg(600, 480, [rect(10, 14, 582, 458, 32, SHADOW, s=False, extra='fill-opacity="0.22"'),
                          rect(6, 6, 582, 458, 32, PAPER),
                          rect(22, 18, 550, 44, 18, mix(PAPER, BUTTER, 0.5), s=False)])


def arrow(back):
    def x(v):
        return 56 - v if back else v
    return svg(56, 56, [circ(28, 28, 24, CREAM, extra='stroke-width="3.5"'),
                        path("M %d 16 L %d 28 L %d 40" % (x(22), x(36), x(22)), "none", extra='stroke-width="5"')])


def ingredient_slot():
    return svg(64, 64, [rect(3, 3, 58, 58, 14, "#ffffff", extra='stroke-width="3"')])


def inset():
    return svg(30, 30, [circ(15, 15, 13, CREAM, extra='stroke-width="2.5"')])


def new_background():
    return svg(40, 20, [rect(1, 1, 38, 18, 9, BERRY, s=False)])


def new_mark():
    # three small dots of light on the badge, so it reads as "new" without words
    return svg(40, 20, [rect(1, 1, 38, 18, 9, "none", extra='stroke="#ffffff" stroke-width="2"'),
                        path("M 20 4 L 22 10 L 20 16 L 18 10 Z", "#ffffff", s=False),
                        circ(11, 10, 2.5, "#ffffff", s=False), circ(29, 10, 2.5, "#ffffff", s=False)])


def sparkle():
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        b = a + math.pi / 14
        rays.append(path("M 180 180 L %.1f %.1f L %.1f %.1f Z" % (180 + 170 * math.cos(a), 180 + 170 * math.sin(a),
                                                                 180 + 170 * math.cos(b), 180 + 170 * math.sin(b)),
                         mix(BUTTER, CREAM, 0.35), s=False, extra='fill-opacity="0.55"'))
    return svg(360, 360, rays + [circ(180, 180, 96, mix(BUTTER, CREAM, 0.6), s=False, extra='fill-opacity="0.7"')])


def main():
    write("Assets/UI/Apps/quest.svg", icon())
    out = "Assets/UI/QuestApp/"
    write(out + "card.svg", card())
    write(out + "label.svg", label())
    write(out + "reward_frame.svg", reward_frame())
    write(out + "money_tag.svg", money_tag())
    write(out + "coin.svg", coin())
    write(out + "stamp.svg", stamp())
    write(out + "complete.svg", complete())
    write(out + "reroll.svg", reroll())
    out = "Assets/UI/NewMenu/"
    write(out + "window.svg", window())
    write(out + "arrow_next.svg", arrow(False))
    write(out + "arrow_back.svg", arrow(True))
    write(out + "ingredient_slot.svg", ingredient_slot())
    write(out + "inset.svg", inset())
    write(out + "new_background.svg", new_background())
    write(out + "new.svg", new_mark())
    write(out + "sparkle.svg", sparkle())


if __name__ == "__main__":
    main()
