#!/usr/bin/env python3
"""Writes the title screen's art: the logos, the save-slot cards, the pages and their widgets.

  Assets/UI/Title/logo.svg, logo_ja.svg, logo_sc.svg, logo_tc.svg   the logo, 720 x 300: a cup,
        the name and the tagline ribbon in the language's own script (default: English)
  Assets/UI/Title/page.svg             the paper page behind the slots and the new-game form, 96 x 96 (sliced)
  Assets/UI/Title/slot_card.svg        a filled slot's card, 400 x 460 (the picture window at the top)
  Assets/UI/Title/slot_empty.svg       an empty slot's card with its "new café" plus, 400 x 460
  Assets/UI/Title/slot_newer.svg       a newer game's slot, locked, 400 x 460
  Assets/UI/Title/button.svg, button_selected.svg   the main page's buttons, 360 x 88
  Assets/UI/Title/delete.svg, delete_selected.svg   a card's delete button, 64 x 64
  Assets/UI/Title/star.svg, coin.svg, day.svg       the card's small marks, 40 x 40
  Assets/UI/Title/field.svg            the name field's backing, 96 x 64 (sliced)
  Assets/UI/Title/check_box.svg, check_mark.svg     the skip-tutorial toggle, 56 x 56
  Assets/UI/Title/location_frame.svg   the frame over a location choice, 300 x 180
  Assets/UI/Title/window.svg           the confirm window, 640 x 300
  Assets/UI/Title/yes.svg, no.svg      the confirm window's buttons, 160 x 72

Same hand as the phone: flat warm colours, a soft dark-brown rim, one highlight, rounded. Letters
are outlines taken from the system's fonts (python3-fonttools; Comfortaa for the name, Noto Sans
CJK for Japanese and Chinese), since the game's SVG reader draws no text.
Run from the repository root with the system's Python: /usr/bin/python3 tools/art/title.py
"""
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont, TTCollection

from colours import mix
from svgkit import stroke, rect, circ, path, svg, write

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
TERRACOTTA = "#e58f6a"
TERRA_DARK = "#b9624a"
MINT = "#8fc9a9"
MINT_DARK = "#5e9c7d"
SKY = "#9fd0e8"
BUTTER = "#f5cf6b"
BERRY = "#e0585b"
COFFEE = "#8a5a3c"

OUT = "Assets/UI/Title"
NAME_FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
TAGLINES = {  # logo file suffix: (tagline, font, face in the collection)
    "": ("a cozy café", NAME_FONT, None),
    "_ja": ("ほっこりカフェ", CJK_FONT, "Noto Sans CJK JP"),
    "_sc": ("温馨咖啡馆", CJK_FONT, "Noto Sans CJK SC"),
    "_tc": ("溫馨咖啡館", CJK_FONT, "Noto Sans CJK TC"),
}


_fonts = {}


def font(file, face):
    key = (file, face)
    if key not in _fonts:
        if file.endswith(".ttc"):
            chosen = None
            for f in TTCollection(file).fonts:
                if f["name"].getDebugName(1) == face:
                    chosen = f
            _fonts[key] = chosen
        else:
            _fonts[key] = TTFont(file)
    return _fonts[key]


def text_paths(text, file, face, height, x, baseline, centre=True, spacing=0.0):
    """The outlines of `text` `height` px tall (the font's em), as SVG path data, and its width."""
    f = font(file, face)
    glyphs = f.getGlyphSet()
    cmap = f.getBestCmap()
    scale = height / f["head"].unitsPerEm
    names = [cmap.get(ord(ch), ".notdef") for ch in text]
    advances = [f["hmtx"][n][0] * scale for n in names]
    width = sum(advances) + spacing * height * (len(text) - 1)
    at = x - width / 2 if centre else x
    parts = []
    for n, adv in zip(names, advances):
        pen = SVGPathPen(glyphs)
        glyphs[n].draw(pen)
        d = pen.getCommands()
        if d:
            parts.append('<path transform="translate(%.2f %.2f) scale(%.5f %.5f)" d="%s"/>' % (at, baseline, scale, -scale, d))
        at += adv + spacing * height
    return parts, width


def group(parts, fill, outline=None, w=0.0):
    attrs = 'fill="%s"' % fill
    if outline:
        attrs += ' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (outline, w)
    return '<g %s>%s</g>' % (attrs, "".join(parts))


def cup(cx, cy, s):
    """The logo's coffee cup with steam, centred on (cx, cy), s the cup's width."""
    w, h = s, s * 0.72
    x0, y0 = cx - w / 2, cy - h / 2
    body = [
        # handle
        path("M%.1f %.1f c%.1f 0 %.1f %.1f 0 %.1f" % (x0 + w * 0.86, y0 + h * 0.22, w * 0.34, w * 0.3, h * 0.56, h * 0.56),
             "none", extra='stroke="%s" stroke-width="14" stroke-linecap="round"' % INK),
        path("M%.1f %.1f c%.1f 0 %.1f %.1f 0 %.1f" % (x0 + w * 0.86, y0 + h * 0.22, w * 0.34, w * 0.3, h * 0.56, h * 0.56),
             "none", s=False, extra='stroke="%s" stroke-width="7" stroke-linecap="round"' % TERRACOTTA),
        # the cup: a rounded bowl
        path("M%.1f %.1f h%.1f q0 %.1f %.1f %.1f h%.1f q%.1f 0 %.1f %.1f z" % (
            x0, y0, w, h * 0.9, -w * 0.28, h, -w * 0.44, -w * 0.28, -w * 0.28, -h), TERRACOTTA),
        rect(x0 + w * 0.08, y0 + h * 0.12, w * 0.16, h * 0.5, w * 0.08, mix(TERRACOTTA, "#ffffff", 0.45), s=False,
             extra='fill-opacity="0.7"'),
        rect(x0 - w * 0.04, y0 - 8, w * 1.08, 14, 7, mix(COFFEE, INK, 0.2)),
        # saucer
        rect(cx - w * 0.66, y0 + h + 2, w * 1.32, 14, 7, CREAM),
    ]
    steam = []
    for i, dx in enumerate((-0.22, 0.02, 0.26)):
        sx = cx + dx * w
        steam.append(path("M%.1f %.1f c-12 -14 12 -22 0 -38 c-10 -14 8 -20 2 -32" % (sx, y0 - 18 - i % 2 * 4), "none",
                          s=False, extra='stroke="%s" stroke-width="7" stroke-linecap="round" stroke-opacity="0.85"' % CREAM))
    return steam + body


def logo(suffix):
    w, h = 720, 300
    tagline, tfile, tface = TAGLINES[suffix]
    body = []
    # a soft round plate behind the cup
    body.append(circ(118, 150, 96, mix(BUTTER, CREAM, 0.35)))
    body += cup(112, 170, 110)
    name, _ = text_paths("Zeve", NAME_FONT, None, 170, 450, 182, spacing=0.02)
    # shadow, rim, then the letters: the reader knows no paint order, so the rim is its own pass
    body.append('<g transform="translate(5 7)" opacity="0.25">%s</g>' % group(name, SHADOW, SHADOW, 22))
    body.append(group(name, INK, INK, 18))
    body.append(group(name, CREAM))
    # the tagline on a ribbon under the name
    tag, tw = text_paths(tagline, tfile, tface, 40 if tfile == CJK_FONT else 44, 450, 262)
    rw = max(tw + 70, 260)
    body.append(path("M%.1f 222 h%.1f l-18 26 l18 26 h-%.1f l18 -26 z" % (450 - rw / 2 - 26, rw + 52, rw + 52),
                     mix(TERRACOTTA, TERRA_DARK, 0.5)))
    body.append(rect(450 - rw / 2, 214, rw, 64, 14, TERRACOTTA))
    body.append(group(tag, CREAM))
    return svg(w, h, body)


def page():
    w = h = 96
    return svg(w, h, [rect(4, 6, w - 8, h - 8, 22, SHADOW, s=False, extra='fill-opacity="0.22"'),
                      rect(3, 3, w - 8, h - 10, 22, PAPER)])


def card(kind):
    w, h = 400, 460
    body = [rect(8, 12, w - 16, h - 18, 30, SHADOW, s=False, extra='fill-opacity="0.22"')]
    if kind == "filled":
        body += [rect(5, 5, w - 16, h - 18, 30, CREAM),
                 # the picture window (the location shows through it) and the name band
                 rect(22, 22, w - 50, 204, 18, mix(SKY, "#ffffff", 0.3)),
                 rect(22, 244, w - 50, 62, 14, mix(PAPER, BUTTER, 0.35), s=False),
                 path("M30 420 h%d" % (w - 66), "none", s=False,
                      extra='stroke="%s" stroke-width="3" stroke-dasharray="2 10" stroke-linecap="round"' % mix(INK, PAPER, 0.5))]
    elif kind == "empty":
        body += [rect(5, 5, w - 16, h - 18, 30, mix(PAPER, CREAM, 0.5)),
                 rect(26, 26, w - 58, h - 70, 22, "none", s=False,
                      extra='stroke="%s" stroke-width="5" stroke-dasharray="16 12" stroke-linecap="round"' % mix(INK, PAPER, 0.55)),
                 circ(w / 2 - 5, 190, 58, MINT),
                 rect(w / 2 - 5 - 9, 150, 18, 80, 9, CREAM, s=False),
                 rect(w / 2 - 5 - 40, 181, 80, 18, 9, CREAM, s=False)]
    else:  # newer
        body += [rect(5, 5, w - 16, h - 18, 30, mix(PAPER, SKY, 0.25)),
                 rect(26, 26, w - 58, h - 70, 22, "none", s=False,
                      extra='stroke="%s" stroke-width="5" stroke-linecap="round"' % mix(INK, SKY, 0.5)),
                 # a padlock
                 path("M%.1f 176 v-26 a36 36 0 0 1 72 0 v26" % (w / 2 - 5 - 36), "none",
                      extra='stroke="%s" stroke-width="14" stroke-linecap="round"' % INK),
                 rect(w / 2 - 5 - 56, 170, 112, 88, 16, BUTTER),
                 circ(w / 2 - 5, 206, 11, INK, s=False),
                 rect(w / 2 - 5 - 5, 208, 10, 28, 5, INK, s=False)]
    return svg(w, h, body)


def button(selected):
    w, h = 360, 88
    fill = mix(TERRACOTTA, BUTTER, 0.35) if selected else TERRACOTTA
    return svg(w, h, [rect(5, 9, w - 10, h - 12, 36, SHADOW, s=False, extra='fill-opacity="0.25"'),
                      rect(3, 3, w - 10, h - 14, 36, fill),
                      rect(22, 12, w - 54, 16, 8, "#ffffff", s=False, extra='fill-opacity="0.3"')])


def delete(selected):
    w = h = 64
    fill = mix(BERRY, "#ffffff", 0.25) if selected else BERRY
    return svg(w, h, [circ(32, 34, 28, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      circ(32, 31, 27, fill),
                      # a small bin
                      rect(21, 26, 22, 22, 4, CREAM, s=False),
                      rect(17, 19, 30, 6, 3, CREAM, s=False),
                      rect(27, 14, 10, 6, 3, CREAM, s=False),
                      path("M28 30 v14 M36 30 v14", "none", s=False, extra='stroke="%s" stroke-width="3" stroke-linecap="round"' % fill)])


def star():
    import math
    pts = []
    for i in range(10):
        r = 17 if i % 2 == 0 else 8
        a = -math.pi / 2 + i * math.pi / 5
        pts.append("%.1f %.1f" % (20 + r * math.cos(a), 21 + r * math.sin(a)))
    return svg(40, 40, [path("M" + " L".join(pts) + " Z", BUTTER, extra=stroke(3))])


def coin():
    return svg(40, 40, [circ(20, 20, 16, BUTTER, extra=stroke(3)), circ(20, 20, 9, "none", extra=stroke(2.5, mix(INK, BUTTER, 0.4)))])


def day():
    return svg(40, 40, [rect(5, 8, 30, 27, 6, CREAM, extra=stroke(3)), rect(5, 8, 30, 9, 4, BERRY, extra=stroke(3)),
                        rect(11, 3, 4, 10, 2, INK, s=False), rect(25, 3, 4, 10, 2, INK, s=False)])


def field():
    w, h = 96, 64
    return svg(w, h, [rect(3, 3, w - 6, h - 6, 16, "#fffaf0")])


def check_box():
    return svg(56, 56, [rect(4, 6, 48, 46, 12, SHADOW, s=False, extra='fill-opacity="0.2"'), rect(3, 3, 48, 46, 12, "#fffaf0")])


def check_mark():
    return svg(56, 56, [path("M14 28 l10 11 l20 -24", "none", s=False,
                             extra='stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"' % MINT_DARK)])


def location_frame():
    w, h = 300, 180
    return svg(w, h, [rect(4, 4, w - 8, h - 8, 18, "none", extra='stroke="%s" stroke-width="8"' % CREAM),
                      rect(4, 4, w - 8, h - 8, 18, "none", extra=stroke(3))])


def window():
    w, h = 640, 300
    return svg(w, h, [rect(8, 12, w - 16, h - 18, 30, SHADOW, s=False, extra='fill-opacity="0.25"'),
                      rect(5, 5, w - 16, h - 18, 30, CREAM),
                      rect(24, 18, w - 54, 14, 7, "#ffffff", s=False, extra='fill-opacity="0.5"')])


def small_button(fill):
    w, h = 160, 72
    return svg(w, h, [rect(5, 9, w - 10, h - 12, 30, SHADOW, s=False, extra='fill-opacity="0.25"'),
                      rect(3, 3, w - 10, h - 14, 30, fill)])


def main():
    for suffix in TAGLINES:
        write("%s/logo%s.svg" % (OUT, suffix), logo(suffix))
    write(OUT + "/page.svg", page())
    write(OUT + "/slot_card.svg", card("filled"))
    write(OUT + "/slot_empty.svg", card("empty"))
    write(OUT + "/slot_newer.svg", card("newer"))
    write(OUT + "/button.svg", button(False))
    write(OUT + "/button_selected.svg", button(True))
    write(OUT + "/delete.svg", delete(False))
    write(OUT + "/delete_selected.svg", delete(True))
    write(OUT + "/star.svg", star())
    write(OUT + "/coin.svg", coin())
    write(OUT + "/day.svg", day())
    write(OUT + "/field.svg", field())
    write(OUT + "/check_box.svg", check_box())
    write(OUT + "/check_mark.svg", check_mark())
    write(OUT + "/location_frame.svg", location_frame())
    write(OUT + "/window.svg", window())
    write(OUT + "/yes.svg", small_button(MINT))
    write(OUT + "/no.svg", small_button(mix(PAPER, INK, 0.2)))


if __name__ == "__main__":
    main()
