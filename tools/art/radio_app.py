#!/usr/bin/env python3
"""Writes the radio app's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/Apps/radio.svg                       the app's icon, 128 x 128: the café's radio cabinet, small
  Assets/UI/RadioApp/play.svg, play_pressed.svg  the play button, highlighted and pressed, 64 x 64
  Assets/UI/RadioApp/pause.svg, pause_pressed.svg   the pause button, likewise
  Assets/UI/RadioApp/next.svg, previous.svg      skip buttons, 48 x 48
  Assets/UI/RadioApp/loop_on.svg, loop_off.svg, random_on.svg, random_off.svg   mode buttons, 48 x 48
  Assets/UI/RadioApp/row_on.svg, row_off.svg     a song row, playing and not, 240 x 40 (sliced 14)
  Assets/UI/RadioApp/playing.svg                 the now-playing mark, 24 x 24
  Assets/UI/RadioApp/track.svg, fill.svg, handle.svg   the progress slider, 64 x 16 (sliced 8) / 24 x 24
  Assets/UI/RadioApp/dropdown.svg                the station choice, 200 x 36 (sliced 14)

Run from the repository root: python3 tools/art/radio_app.py
"""
from colours import mix
from svgkit import rect, circ, path, svg

from menu_app import write  # each attribute once, so every SVG reader takes the drawings

from phone import INK, SHADOW, CREAM, PAPER, MINT, SKY, BUTTER, BERRY, round_button

WOOD = "#b07a52"
GREY = "#b8aea3"


def icon():
    w = 128
    return svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                      rect(8, 8, 108, 108, 26, SKY),
                      # the café's radio cabinet: wooden box, cloth grille, two knobs, an aerial
                      path("M 74 40 L 90 16", "none", extra='stroke-width="4"'),
                      circ(90, 16, 4, BERRY),
                      rect(26, 40, 76, 64, 8, WOOD),
                      rect(34, 48, 60, 26, 5, "#e7d2b0", extra='stroke-width="3"'),
                      path("M 40 56 L 88 56 M 40 62 L 88 62 M 40 68 L 88 68", "none",
                           extra='stroke-width="2.5" stroke="%s"' % mix(WOOD, SHADOW, 0.3)),
                      circ(46, 88, 7, BUTTER), circ(82, 88, 7, BUTTER)])


def play_icon(size, dy):
    c = size / 2
    return [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (c - 7, c - 11 + dy, c + 11, c + dy, c - 7, c + 11 + dy), INK,
                 extra='stroke-width="3"')]


def pause_icon(size, dy):
    c = size / 2
    return [rect(c - 10, c - 10 + dy, 7, 20, 2, INK, extra='stroke-width="2"'),
            rect(c + 3, c - 10 + dy, 7, 20, 2, INK, extra='stroke-width="2"')]


def skip_icon(forward):
    def icon(size, dy):
        c = size / 2
        k = 1 if forward else -1
        return [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (c - 8 * k, c - 8 + dy, c + 4 * k, c + dy, c - 8 * k, c + 8 + dy), INK,
                     extra='stroke-width="2.5"'),
                path("M %.1f %.1f L %.1f %.1f" % (c + 8 * k, c - 8 + dy, c + 8 * k, c + 8 + dy), "none", extra='stroke-width="3.5"')]
    return icon


def loop_icon(size, dy):
    c = size / 2
    return [path("M %.1f %.1f A 9 9 0 1 1 %.1f %.1f" % (c - 9, c + dy, c, c + 9 + dy), "none", extra='stroke-width="3.5"'),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (c - 13, c - 4 + dy, c - 9, c + 1 + dy, c - 4, c - 3 + dy), "none",
                 extra='stroke-width="3"')]


def random_icon(size, dy):
    c = size / 2
    return [path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (c - 11, c - 7 + dy, c - 2, c - 7 + dy, c + 2, c + 7 + dy, c + 10, c + 7 + dy),
                 "none", extra='stroke-width="3"'),
            path("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (c - 11, c + 7 + dy, c - 2, c + 7 + dy, c + 2, c - 7 + dy, c + 10, c - 7 + dy),
                 "none", extra='stroke-width="3"'),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (c + 6, c - 11 + dy, c + 11, c - 7 + dy, c + 6, c - 3 + dy), "none", extra='stroke-width="2.5"'),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (c + 6, c + 3 + dy, c + 11, c + 7 + dy, c + 6, c + 11 + dy), "none", extra='stroke-width="2.5"')]


def row(on):
    return svg(240, 40, [rect(3, 4, 234, 34, 12, SHADOW, s=False, extra='fill-opacity="0.15"'),
                         rect(2, 2, 236, 34, 12, mix(MINT, CREAM, 0.35) if on else CREAM, sw=3)])


def playing():
    # a little note
    return svg(24, 24, [circ(8, 18, 4, BERRY, sw=2), path("M 12 18 L 12 4 L 20 6 L 20 10 L 12 8", "none", extra='stroke-width="2.5"')])


def track():
    return svg(64, 16, [rect(2, 3, 60, 10, 5, mix(GREY, CREAM, 0.4), sw=2.5)])


def fill():
    return svg(64, 16, [rect(2, 3, 60, 10, 5, BUTTER, sw=2.5)])


def handle():
    return svg(24, 24, [circ(12, 13, 9, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(12, 12, 9, CREAM, sw=3)])


def dropdown():
    return svg(200, 36, [rect(2, 2, 196, 32, 12, PAPER, sw=3),
                         path("M 170 14 L 178 22 L 186 14", "none", extra='stroke-width="3"')])


def main():
    out = "Assets/UI/RadioApp/"
    write("Assets/UI/Apps/radio.svg", icon())
    for pressed, suffix in ((False, ""), (True, "_pressed")):
        write(out + "play%s.svg" % suffix, round_button(64, BUTTER, play_icon, pressed))
        write(out + "pause%s.svg" % suffix, round_button(64, BUTTER, pause_icon, pressed))
    write(out + "next.svg", round_button(48, CREAM, skip_icon(True)))
    write(out + "previous.svg", round_button(48, CREAM, skip_icon(False)))
    write(out + "loop_on.svg", round_button(48, MINT, loop_icon))
    write(out + "loop_off.svg", round_button(48, mix(GREY, CREAM, 0.5), loop_icon, True))
    write(out + "random_on.svg", round_button(48, MINT, random_icon))
    write(out + "random_off.svg", round_button(48, mix(GREY, CREAM, 0.5), random_icon, True))
    write(out + "row_on.svg", row(True))
    write(out + "row_off.svg", row(False))
    write(out + "playing.svg", playing())
    write(out + "track.svg", track())
    write(out + "fill.svg", fill())
    write(out + "handle.svg", handle())
    write(out + "dropdown.svg", dropdown())


if __name__ == "__main__":
    main()
