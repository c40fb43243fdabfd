#!/usr/bin/env python3
"""Writes the streamer settings app's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/StreamApp/window.svg                   the app's window, 960 x 640 (sliced 40)
  Assets/UI/StreamApp/tab_general.svg, tab_twitch.svg, tab_streamlabs.svg, tab_streamelements.svg,
      tab_streamerbot.svg                          the five tabs, 72 x 72 (our own marks, no service's logo)
  Assets/UI/StreamApp/status_idle.svg, status_waiting.svg, status_connected.svg
                                                   the connect button's three looks, 260 x 64 (sliced 22)
  Assets/UI/StreamApp/failed.svg                   the failed marker, 40 x 40
  Assets/UI/StreamApp/toggle_off.svg, toggle_on.svg   a switch, 72 x 36
  Assets/UI/StreamApp/field.svg                    a text field, 200 x 48 (sliced 16)
  Assets/UI/StreamApp/hold_plus.svg, hold_minus.svg   press-and-hold steppers, 48 x 48
  Assets/UI/StreamApp/queue_row.svg                a queue row, 400 x 40 (sliced 14)
  Assets/UI/StreamApp/kick.svg                     a row's kick button, 32 x 32
  Assets/UI/StreamApp/arrow_left.svg, arrow_right.svg   page arrows, 44 x 44
  Assets/UI/StreamApp/button.svg                   an action button, 200 x 52 (sliced 18)
  Assets/UI/StreamApp/help.svg                     a help button, 44 x 44
  Assets/UI/StreamApp/back.svg                     the back button, 56 x 56

Run from the repository root: python3 tools/art/stream.py
"""
from colours import mix
from svgkit import rect, circ, path, svg, write

from phone import INK, SHADOW, CREAM, PAPER, BODY, MINT, SKY, BUTTER, BERRY

GREY = "#b8aea3"
LEAF = "#7fb069"
PLUM = "#a77bca"
OUT = "Assets/UI/StreamApp/"


def drop(w, h, r):
    return rect(4, 7, w - 8, h - 10, r, SHADOW, s=False, extra='fill-opacity="0.18"')


def window():
    return svg(960, 640, [rect(10, 14, 940, 616, 40, SHADOW, s=False, extra='fill-opacity="0.2"'),
                          rect(6, 6, 940, 616, 40, PAPER, sw=5),
                          rect(26, 100, 900, 500, 26, CREAM, s=False)])


def tab(kind):
    fill = {"general": BUTTER, "twitch": PLUM, "streamlabs": MINT, "streamelements": SKY,
            "streamerbot": mix(BERRY, CREAM, 0.35)}[kind]
    body = [rect(6, 8, 62, 62, 18, SHADOW, s=False, extra='fill-opacity="0.2"'), rect(4, 4, 62, 62, 18, fill)]
    if kind == "general":  # a list of three waiting heads
        for i, y in enumerate((20, 35, 50)):
            body += [circ(22, y, 5, CREAM, sw=2.5), rect(31, y - 3, 22 - 4 * i, 6, 3, CREAM, sw=2.5)]
    elif kind == "twitch":  # a chat bubble with two dots
        body += [rect(14, 16, 42, 30, 9, CREAM), path("M 24 46 L 22 56 L 34 46", CREAM),
                 circ(28, 31, 3.5, INK, s=False), circ(42, 31, 3.5, INK, s=False)]
    elif kind == "streamlabs":  # a plug: a relay from a tool
        body += [rect(24, 28, 22, 20, 6, CREAM), path("M 29 28 L 29 18 M 41 28 L 41 18", "none", extra='stroke-width="4.5"'),
                 path("M 35 48 L 35 58", "none", extra='stroke-width="4.5"')]
    elif kind == "streamelements":  # two linked rings
        body += [circ(28, 35, 10, "none", extra='stroke-width="5"'), circ(42, 35, 10, "none", extra='stroke="%s" stroke-width="5"' % CREAM)]
    else:  # a small robot's face
        body += [rect(17, 22, 36, 30, 9, CREAM), circ(28, 36, 4, INK, s=False), circ(42, 36, 4, INK, s=False),
                 path("M 35 22 L 35 14", "none", extra='stroke-width="4"'), circ(35, 13, 3.5, BUTTER, sw=2.5)]
    return svg(72, 72, body)


def status(kind):
    fill = {"idle": BUTTER, "waiting": mix(CREAM, GREY, 0.5), "connected": LEAF}[kind]
    body = [drop(260, 64, 22), rect(4, 4, 252, 52, 22, fill, extra='stroke-width="3"')]
    if kind == "idle":  # a play mark: press to connect
        body += [path("M 24 18 L 24 42 L 42 30 Z", CREAM, extra='stroke-width="3"')]
    elif kind == "waiting":  # an hourglass
        body += [path("M 22 16 L 42 16 L 32 30 L 42 44 L 22 44 L 32 30 Z", CREAM, extra='stroke-width="3"')]
    else:  # on air: a dot and its waves
        body += [circ(32, 30, 6, CREAM, sw=3),
                 path("M 20 20 Q 14 30 20 40 M 44 20 Q 50 30 44 40", "none", extra='stroke="%s" stroke-width="3.5"' % CREAM)]
    return svg(260, 64, body)


def failed():
    return svg(40, 40, [circ(20, 22, 16, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(20, 20, 16, BERRY, sw=3),
                        path("M 20 10 L 20 23", "none", extra='stroke="%s" stroke-width="4.5"' % CREAM),
                        circ(20, 29, 2.8, CREAM, s=False)])


def toggle(on):
    track = LEAF if on else GREY
    knob = 54 if on else 18
    return svg(72, 36, [rect(2, 3, 68, 30, 15, track, extra='stroke-width="3"'),
                        circ(knob, 18, 12, CREAM, extra='stroke-width="3"')])


def field():
    return svg(200, 48, [rect(3, 3, 194, 42, 14, CREAM, extra='stroke-width="3"'),
                         rect(12, 36, 176, 3, 1.5, mix(CREAM, GREY, 0.6), s=False)])


def hold(plus):
    sign = "M 15 24 L 33 24" + (" M 24 15 L 24 33" if plus else "")
    return svg(48, 48, [circ(24, 26, 20, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(24, 24, 20, BUTTER),
                        circ(24, 24, 14, "none", extra='stroke="%s" stroke-width="2" stroke-dasharray="3 4"' % INK),
                        path(sign, "none", extra='stroke-width="5"')])


def queue_row():
    return svg(400, 40, [rect(3, 5, 394, 32, 14, SHADOW, s=False, extra='fill-opacity="0.15"'),
                         rect(3, 3, 394, 32, 14, PAPER, extra='stroke-width="2.5"'),
                         circ(22, 19, 8, MINT, sw=2.5)])


def kick():
    return svg(32, 32, [circ(16, 17, 13, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(16, 16, 13, BERRY, sw=2.5),
                        path("M 11 11 L 21 21 M 21 11 L 11 21", "none", extra='stroke="%s" stroke-width="3.5"' % CREAM)])


def arrow(left):
    d = "M 27 12 L 17 22 L 27 32" if left else "M 17 12 L 27 22 L 17 32"
    return svg(44, 44, [circ(22, 24, 18, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(22, 22, 18, SKY, sw=3),
                        path(d, "none", extra='stroke-width="4.5"')])


def button():
    return svg(200, 52, [drop(200, 52, 18), rect(4, 4, 192, 42, 18, BUTTER, extra='stroke-width="3"')])


def help_button():
    return svg(44, 44, [circ(22, 24, 18, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(22, 22, 18, MINT, sw=3),
                        path("M 16 17 Q 16 10 22 10 Q 28 10 28 16 Q 28 20 22 23 L 22 27", "none", extra='stroke-width="4"'),
                        circ(22, 33, 2.6, INK, s=False)])


def back():
    return svg(56, 56, [circ(28, 30, 22, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(28, 28, 22, BODY),
                        path("M 31 18 L 21 28 L 31 38", "none", extra='stroke="%s" stroke-width="5"' % CREAM)])


def main():
    write(OUT + "window.svg", window())
    for kind in ("general", "twitch", "streamlabs", "streamelements", "streamerbot"):
        write(OUT + "tab_%s.svg" % kind, tab(kind))
    for kind in ("idle", "waiting", "connected"):
        write(OUT + "status_%s.svg" % kind, status(kind))
    write(OUT + "failed.svg", failed())
    write(OUT + "toggle_off.svg", toggle(False))
    write(OUT + "toggle_on.svg", toggle(True))
    write(OUT + "field.svg", field())
    write(OUT + "hold_plus.svg", hold(True))
    write(OUT + "hold_minus.svg", hold(False))
    write(OUT + "queue_row.svg", queue_row())
    write(OUT + "kick.svg", kick())
    write(OUT + "arrow_left.svg", arrow(True))
    write(OUT + "arrow_right.svg", arrow(False))
    write(OUT + "button.svg", button())
    write(OUT + "help.svg", help_button())
    write(OUT + "back.svg", back())


if __name__ == "__main__":
    main()
