#!/usr/bin/env python3
"""Writes the zone app's and the zone expansion window's art.

  Assets/UI/Apps/zone.svg              the zone app's icon (a paint roller on a striped wall), 128 x 128
  Assets/UI/Apps/expand_zone.svg       the expansion window's icon (a café widened by arrows), 128 x 128
  Assets/UI/Zone/tab_wall.svg          the wall tab (bricks and a picket), 64 x 64
  Assets/UI/Zone/tab_floor.svg         the floor tab (planks), 64 x 64
  Assets/UI/Zone/copy.svg              the eyedropper's button, 64 x 64
  Assets/UI/Zone/slot.svg              a catalogue slot's card, 96 x 112
  Assets/UI/Zone/price_money.svg, price_star.svg   a slot's price tag, 80 x 28
  Assets/UI/Zone/colours_mark.svg      the mark of a style with colour variants, 24 x 24
  Assets/UI/Zone/variant.svg           a colour variant's button (three swatch wells), 112 x 40
  Assets/UI/Zone/zone_diner.svg, zone_kitchen.svg, zone_farm.svg   the zone buttons, 168 x 56
  Assets/UI/Zone/upgrade.svg           the upgrade button, 200 x 60
  Assets/UI/Zone/coin.svg              the coin beside its price, 32 x 32

Same hand as the phone: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/zone_app.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
MINT = "#8fc9a9"
SKY = "#9fd0e8"
BUTTER = "#f5cf6b"
BERRY = "#e0585b"
WOOD = "#b07a52"
WALL = "#d9a57a"
LEAF = "#7fb069"


def card(w, h, fill, r=14):
    return [rect(4, 6, w - 8, h - 8, r, SHADOW, s=False, extra='fill-opacity="0.22"'),
            rect(3, 3, w - 8, h - 9, r, fill),
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.4"/>' % (
                w * 0.3, h * 0.22, w * 0.18, h * 0.08)]


def zone_icon():
    w = 128
    body = [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
            rect(8, 8, 108, 108, 26, SKY)]
    # a wall in two stripes, half painted, and the roller over the line
    body += [rect(22, 26, 80, 76, 6, WALL), rect(22, 26, 40, 76, 6, MINT, s=False),
             path("M 62 26 L 62 102", "none", sw=3),
             rect(22, 88, 80, 14, 4, WOOD)]
    body += [rect(48, 30, 44, 18, 8, BERRY), path("M 92 39 L 100 39 L 100 58 L 72 58 L 72 80", "none", sw=5),
             rect(66, 78, 12, 24, 5, BUTTER)]
    return svg(w, w, body)


def expand_icon():
    w = 128
    body = [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
            rect(8, 8, 108, 108, 26, BUTTER)]
    body += [rect(40, 46, 48, 44, 6, CREAM), path("M 36 48 L 42 32 L 86 32 L 92 48 Z", BERRY),
             rect(56, 64, 16, 26, 3, WOOD)]
    for d in (-1, 1):
        x = 64 + d * 34
        body.append(path("M %d 60 L %d 68 L %d 76" % (x - d * 6, x + d * 4, x - d * 6), "none", sw=5))
        body.append(path("M %d 68 L %d 68" % (64 + d * 26, x + d * 2), "none", sw=5))
    return svg(w, w, body)


def tab_wall():
    body = card(64, 64, CREAM, 12)
    body += [rect(12, 14, 38, 22, 3, WALL)]
    body += [path("M 12 25 L 50 25 M 24 14 L 24 25 M 38 25 L 38 36", "none", sw=2.5)]
    for x in (14, 26, 38):
        body.append(path("M %d 52 L %d 40 L %d 37 L %d 40 L %d 52 Z" % (x, x, x + 4, x + 8, x + 8), "#ffffff", sw=2.5))
    return svg(64, 64, body)


def tab_floor():
    body = card(64, 64, CREAM, 12)
    body += [path("M 10 48 L 18 22 L 46 22 L 54 48 Z", WOOD)]
    body += [path("M 22 22 L 18 48 M 32 22 L 32 48 M 42 22 L 46 48", "none", sw=2.5)]
    return svg(64, 64, body)


def copy_button():
    body = card(64, 64, CREAM, 12)
    body += [path("M 20 46 L 36 30 L 42 36 L 26 52 L 18 54 Z", SKY),
             rect(36, 14, 14, 22, 6, BERRY, extra='transform="rotate(45 43 25)"'),
             circ(18, 54, 3, MINT, s=False)]
    return svg(64, 64, body)


def slot():
    return svg(96, 112, card(96, 112, PAPER, 16) + [rect(12, 84, 72, 4, 2, mix(PAPER, INK, 0.2), s=False)])


def price_tag(fill):
    return svg(80, 28, [rect(2, 2, 76, 24, 12, fill, sw=3)])


def colours_mark():
    return svg(24, 24, [circ(8, 14, 6, BERRY, sw=2.0), circ(16, 14, 6, SKY, sw=2.0), circ(12, 8, 6, BUTTER, sw=2.0)])


def variant():
    body = [rect(2, 2, 108, 36, 12, CREAM, sw=3)]
    body += [circ(28 + 28 * i, 20, 10, mix(PAPER, INK, 0.15), sw=2.5) for i in range(3)]
    return svg(112, 40, body)


def zone_button(fill, icon):
    return svg(168, 56, card(168, 56, fill, 16) + icon)


def diner_glyph():
    return [circ(30, 28, 11, CREAM), rect(24, 38, 12, 6, 2, WOOD)]


def kitchen_glyph():
    return [path("M 20 24 L 40 24 L 38 40 L 22 40 Z", "#dfeef2"), rect(26, 16, 8, 8, 3, "#dfeef2")]


def farm_glyph():
    return [path("M 30 40 L 30 22", "none", sw=3),
            path("M 30 28 C 20 26 18 18 22 14 C 28 16 31 22 30 28 Z", LEAF),
            path("M 30 32 C 40 30 42 22 38 18 C 32 20 29 26 30 32 Z", LEAF)]


def upgrade():
    body = card(200, 60, MINT, 18)
    body += [path("M 26 38 L 34 22 L 42 38", "none", sw=5)]
    return svg(200, 60, body)


def coin():
    return svg(32, 32, [circ(16, 17, 12, SHADOW, s=False, extra='fill-opacity="0.25"'), circ(16, 15, 12, BUTTER, sw=3.0),
                        circ(16, 15, 6, mix(BUTTER, INK, 0.25), s=False),
                        '<ellipse cx="12" cy="10" rx="4" ry="2" fill="#ffffff" fill-opacity="0.5"/>'])


def main():
    write("Assets/UI/Apps/zone.svg", zone_icon())
    write("Assets/UI/Apps/expand_zone.svg", expand_icon())
    out = "Assets/UI/Zone/"
    write(out + "tab_wall.svg", tab_wall())
    write(out + "tab_floor.svg", tab_floor())
    write(out + "copy.svg", copy_button())
    write(out + "slot.svg", slot())
    write(out + "price_money.svg", price_tag(CREAM))
    write(out + "price_star.svg", price_tag(mix(BUTTER, CREAM, 0.4)))
    write(out + "colours_mark.svg", colours_mark())
    write(out + "variant.svg", variant())
    write(out + "zone_diner.svg", zone_button(mix(BERRY, CREAM, 0.45), diner_glyph()))
    write(out + "zone_kitchen.svg", zone_button(mix(SKY, CREAM, 0.35), kitchen_glyph()))
    write(out + "zone_farm.svg", zone_button(mix(LEAF, CREAM, 0.4), farm_glyph()))
    write(out + "upgrade.svg", upgrade())
    write(out + "coin.svg", coin())


if __name__ == "__main__":
    main()
