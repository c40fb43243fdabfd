#!/usr/bin/env python3
"""Writes the settings app's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/SettingsApp/window.svg                 the app's window, 960 x 640 (sliced 40)
  Assets/UI/SettingsApp/backdrop.svg               the dimmed screen behind it, 16 x 16
  Assets/UI/SettingsApp/tab_general.svg, tab_sound.svg, tab_language.svg, tab_stream.svg   page tabs, 72 x 72
  Assets/UI/SettingsApp/plus.svg, minus.svg        step buttons, 48 x 48
  Assets/UI/SettingsApp/box.svg, box_disabled.svg  a value box, 120 x 48 (sliced 16)
  Assets/UI/SettingsApp/toggle_off.svg, toggle_on.svg   a toggle's track and its on state, 72 x 36
  Assets/UI/SettingsApp/dropdown.svg               the frame-rate drop-down, 140 x 48 (sliced 16)
  Assets/UI/SettingsApp/slider_track.svg, slider_fill.svg, slider_knob.svg   a volume slider, 320 x 20 / 36 x 36
  Assets/UI/SettingsApp/volume_on.svg, volume_off.svg   the mute icon, 44 x 44
  Assets/UI/SettingsApp/language_row.svg           a language row, 360 x 64 (sliced 20)
  Assets/UI/SettingsApp/button.svg                 an action button, 200 x 56 (sliced 18)
  Assets/UI/SettingsApp/close.svg                  the window's close button, 56 x 56
  Assets/UI/SettingsApp/title_settings.svg         the title screen's settings button, 88 x 88

Run from the repository root: python3 tools/art/settings_app.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write

from phone import INK, SHADOW, CREAM, PAPER, BODY, MINT, SKY, BUTTER, BERRY

GREY = "#b8aea3"
LEAF = "#7fb069"
OUT = "Assets/UI/SettingsApp/"


def window():
    return svg(960, 640, [rect(10, 14, 940, 616, 40, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(6, 6, 940, 616, 40, PAPER, sw=5),
                          rect(26, 100, 900, 500, 26, CREAM, s=False)])


def backdrop():
    return svg(16, 16, ['<rect x="0" y="0" width="16" height="16" fill="%s" fill-opacity="0.45"/>' % SHADOW])


def tab(kind):
    fill = {"general": BUTTER, "sound": MINT, "language": SKY, "stream": mix(BERRY, CREAM, 0.35)}[kind]
    body = [rect(6, 8, 62, 62, 18, SHADOW, s=False, extra='fill-opacity="0.2"'), rect(4, 4, 62, 62, 18, fill)]
    if kind == "general":  # a cog
        teeth = " ".join("M %.1f %.1f L %.1f %.1f" % (35 + 14 * c, 35 + 14 * s, 35 + 21 * c, 35 + 21 * s)
                         for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1), (0.71, 0.71), (-0.71, 0.71), (0.71, -0.71), (-0.71, -0.71)))
        body += [path(teeth, "none", extra='stroke-width="7"'), circ(35, 35, 14, CREAM), circ(35, 35, 5, fill)]
    elif kind == "sound":  # a note
        body += [path("M 30 46 L 30 20 L 48 16 L 48 42", "none", extra='stroke-width="4.5"'),
                 circ(25, 47, 7, CREAM), circ(43, 43, 7, CREAM)]
    elif kind == "language":  # two speech bubbles
        body += [rect(14, 16, 30, 22, 8, CREAM), rect(28, 32, 30, 22, 8, PAPER),
                 path("M 22 38 L 20 46 L 30 38", CREAM)]
    else:  # a camera's lens and a dot on air
        body += [rect(14, 22, 34, 26, 8, CREAM), path("M 48 30 L 58 24 L 58 46 L 48 40 Z", CREAM),
                 circ(22, 16, 5, BERRY)]
    return svg(72, 72, body)


def step(plus):
    sign = "M 15 24 L 33 24" + (" M 24 15 L 24 33" if plus else "")
    return svg(48, 48, [circ(24, 26, 20, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(24, 24, 20, BUTTER),
                        path(sign, "none", extra='stroke-width="5"')])


def box(enabled):
    fill = CREAM if enabled else mix(CREAM, GREY, 0.55)
    return svg(120, 48, [rect(3, 3, 114, 42, 14, fill, extra='stroke-width="3"')])


def toggle(on):
    track = LEAF if on else GREY
    knob = 54 if on else 18
    return svg(72, 36, [rect(2, 3, 68, 30, 15, track, extra='stroke-width="3"'),
                        circ(knob, 18, 12, CREAM, extra='stroke-width="3"')])


def dropdown():
    return svg(140, 48, [rect(3, 3, 134, 42, 14, CREAM, extra='stroke-width="3"'),
                         path("M 108 19 L 118 29 L 128 19", "none", extra='stroke-width="3.5"')])


def slider_track():
    return svg(320, 20, [rect(2, 3, 316, 14, 7, mix(CREAM, GREY, 0.5), extra='stroke-width="3"')])


def slider_fill():
    return svg(320, 20, [rect(2, 3, 316, 14, 7, MINT, extra='stroke-width="3"')])


def slider_knob():
    return svg(36, 36, [circ(18, 19, 14, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(18, 18, 14, BUTTER, sw=3.5)])


def volume(on):
    body = [path("M 8 17 L 16 17 L 25 9 L 25 35 L 16 27 L 8 27 Z", CREAM, extra='stroke-width="3.5"')]
    if on:
        body += [path("M 30 15 Q 35 22 30 29 M 34 11 Q 42 22 34 33", "none", extra='stroke-width="3.5"')]
    else:
        body += [path("M 30 16 L 40 28 M 40 16 L 30 28", "none", extra='stroke="%s" stroke-width="4"' % BERRY)]
    return svg(44, 44, body)


def language_row():
    return svg(360, 64, [rect(4, 7, 352, 52, 20, SHADOW, s=False, extra='fill-opacity="0.18"'),
                         rect(4, 4, 352, 52, 20, CREAM, extra='stroke-width="3"')])


def button():
    return svg(200, 56, [rect(4, 7, 192, 46, 18, SHADOW, s=False, extra='fill-opacity="0.18"'),
                         rect(4, 4, 192, 46, 18, BUTTER, extra='stroke-width="3"')])


def close():
    return svg(56, 56, [circ(28, 30, 22, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(28, 28, 22, BERRY),
                        path("M 20 20 L 36 36 M 36 20 L 20 36", "none", extra='stroke="%s" stroke-width="5"' % CREAM)])


def title_settings():
    teeth = " ".join("M %.1f %.1f L %.1f %.1f" % (44 + 17 * c, 44 + 17 * s, 44 + 27 * c, 44 + 27 * s)
                     for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1), (0.71, 0.71), (-0.71, 0.71), (0.71, -0.71), (-0.71, -0.71)))
    return svg(88, 88, [rect(6, 10, 78, 76, 24, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(5, 5, 78, 76, 24, BODY),
                        path(teeth, "none", extra='stroke="%s" stroke-width="9"' % CREAM),
                        circ(44, 44, 18, CREAM), circ(44, 44, 7, BODY)])


def main():
    write(OUT + "window.svg", window())
    write(OUT + "backdrop.svg", backdrop())
    for kind in ("general", "sound", "language", "stream"):
        write(OUT + "tab_%s.svg" % kind, tab(kind))
    write(OUT + "plus.svg", step(True))
    write(OUT + "minus.svg", step(False))
    write(OUT + "box.svg", box(True))
    write(OUT + "box_disabled.svg", box(False))
    write(OUT + "toggle_off.svg", toggle(False))
    write(OUT + "toggle_on.svg", toggle(True))
    write(OUT + "dropdown.svg", dropdown())
    write(OUT + "slider_track.svg", slider_track())
    write(OUT + "slider_fill.svg", slider_fill())
    write(OUT + "slider_knob.svg", slider_knob())
    write(OUT + "volume_on.svg", volume(True))
    write(OUT + "volume_off.svg", volume(False))
    write(OUT + "language_row.svg", language_row())
    write(OUT + "button.svg", button())
    write(OUT + "close.svg", close())
    write(OUT + "title_settings.svg", title_settings())


if __name__ == "__main__":
    main()
