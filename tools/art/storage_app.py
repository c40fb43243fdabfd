#!/usr/bin/env python3
"""Writes the storage app's art and the ingredient order window's, in the phone's hand
(tools/art/phone.py); the category icons of the farm tabs are the farm app's (tools/art/farm_app.py).

  Assets/UI/Apps/storage.svg                    the app's icon, 128 x 128: the HUD's fridge
  Assets/UI/StorageApp/slot.svg, slot_pinned.svg   a grid button and its pinned look, 64 x 64
  Assets/UI/StorageApp/badge.svg                an amount badge, 40 x 20 (sliced 10)
  Assets/UI/StorageApp/type_all.svg             the category of every ingredient, 64 x 64
  Assets/UI/StorageApp/type_valuable.svg        the valuables (gems an animal drops), 64 x 64
  Assets/UI/StorageApp/sort_descend.svg, sort_ascend.svg   the amount order, 40 x 40
  Assets/UI/StorageApp/panel.svg                the panel, 300 x 340 (sliced 28)
  Assets/UI/StorageApp/min.svg, minus.svg, plus.svg, max.svg   amount buttons, 36 x 32
  Assets/UI/StorageApp/field.svg                the amount field, 80 x 32 (sliced 12)
  Assets/UI/StorageApp/price_money.svg, price_star.svg   price tags, 120 x 36 (sliced 18)
  Assets/UI/StorageApp/sell.svg                 the sell and buy buttons, 120 x 36 (sliced 18)
  Assets/UI/StorageApp/order_panel.svg          the order window, 320 x 240 (sliced 28)

Run from the repository root: python3 tools/art/storage_app.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write

from farm_app import tile, line
from phone import INK, SHADOW, CREAM, PAPER, MINT, SKY, BUTTER, BERRY

FROST = "#dfeef2"
COIN = "#f2c14e"
GEM = "#8f7fd6"


def icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, mix(CREAM, SKY, 0.45)),
                      # the HUD's fridge: two doors, two handles, a little frost
                      rect(38, 20, 48, 88, 10, FROST),
                      path("M 38 54 L 86 54", "none"),
                      rect(46, 32, 5, 12, 2.5, INK, s=False),
                      rect(46, 64, 5, 18, 2.5, INK, s=False),
                      circ(72, 34, 4, "#ffffff", s=False, extra='fill-opacity="0.7"')])


def slot(pinned):
    fill = mix(CREAM, BUTTER, 0.45) if pinned else CREAM
    return svg(64, 64, [rect(3, 5, 58, 56, 14, SHADOW, s=False, extra='fill-opacity="0.16"'),
                        rect(3, 3, 58, 56, 14, fill, sw=3)])


def badge():
    return svg(40, 20, [rect(1.5, 1.5, 37, 17, 8.5, INK, s=False),
                        rect(3, 3, 34, 14, 7, mix(INK, CREAM, 0.12), s=False)])


def every():
    # three jars side by side: the whole larder
    parts = []
    for x, fill in ((12, BERRY), (26, BUTTER), (40, MINT)):
        parts += [rect(x, 24, 13, 26, 4, fill, sw=2.5), rect(x + 1, 19, 11, 6, 2, INK, s=False)]
    return tile(mix(CREAM, SKY, 0.3), parts)


def valuable():
    return tile(mix(CREAM, GEM, 0.25), [
        path("M 20 24 L 26 16 L 38 16 L 44 24 L 32 48 Z", mix(GEM, "#ffffff", 0.2), sw=3),
        line("M 20 24 L 44 24 M 26 16 L 32 24 L 38 16 M 32 24 L 32 48", INK, 2),
        circ(27, 20, 2, "#ffffff", s=False, extra='fill-opacity="0.8"')])


def sort(descend):
    bars = [(10, 26 if descend else 14), (19, 20), (28, 14 if descend else 26)]
    parts = [rect(2, 2, 36, 36, 10, CREAM, sw=3)]
    for x, h in bars:
        parts.append(rect(x, 32 - h, 6, h, 2, mix(BUTTER, BERRY, 0.2), s=False))
    return svg(40, 40, parts)


def panel(w, h):
    return svg(w, h, [rect(8, 12, w - 16, h - 20, 28, SHADOW, s=False, extra='fill-opacity="0.22"'),
                      rect(6, 6, w - 16, h - 20, 28, PAPER),
                      rect(18, 16, w - 40, 24, 12, mix(PAPER, SKY, 0.35), s=False)])


def amount_button(kind):
    parts = [rect(2, 2, 32, 28, 10, CREAM, sw=3)]
    if kind in ("minus", "min"):
        parts.append(line("M 12 16 L 24 16", INK, 3.5))
    if kind == "plus" or kind == "max":
        parts.append(line("M 12 16 L 24 16 M 18 10 L 18 22", INK, 3.5))
    if kind == "min":
        parts.append(line("M 8 9 L 8 23", INK, 3))
    if kind == "max":
        parts.append(line("M 28 9 L 28 23", INK, 3))
    return svg(36, 32, parts)


def field():
    return svg(80, 32, [rect(2, 2, 76, 28, 12, "#ffffff", sw=3)])


def price(star):
    parts = [rect(2, 2, 116, 32, 16, mix(CREAM, BUTTER, 0.3) if not star else mix(CREAM, GEM, 0.25), sw=3)]
    if star:
        parts.append(path("M 18 6 L 21 13 L 28 13 L 22.5 17.5 L 24.5 25 L 18 20.5 L 11.5 25 L 13.5 17.5 L 8 13 L 15 13 Z",
                          BUTTER, sw=2))
    else:
        parts += [circ(18, 18, 10, COIN, sw=2.5), line("M 18 12 L 18 24", mix(COIN, INK, 0.45), 2.5)]
    return svg(120, 36, parts)


def sell():
    return svg(120, 36, [rect(2, 4, 116, 30, 15, SHADOW, s=False, extra='fill-opacity="0.18"'),
                         rect(2, 2, 116, 30, 15, MINT, sw=3)])


def main():
    write("Assets/UI/Apps/storage.svg", icon())
    out = "Assets/UI/StorageApp/"
    write(out + "slot.svg", slot(False))
    write(out + "slot_pinned.svg", slot(True))
    write(out + "badge.svg", badge())
    write(out + "type_all.svg", every())
    write(out + "type_valuable.svg", valuable())
    write(out + "sort_descend.svg", sort(True))
    write(out + "sort_ascend.svg", sort(False))
    write(out + "panel.svg", panel(300, 340))
    for kind in ("min", "minus", "plus", "max"):
        write(out + kind + ".svg", amount_button(kind))
    write(out + "field.svg", field())
    write(out + "price_money.svg", price(False))
    write(out + "price_star.svg", price(True))
    write(out + "sell.svg", sell())
    write(out + "order_panel.svg", panel(320, 240))


if __name__ == "__main__":
    main()
