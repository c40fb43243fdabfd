#!/usr/bin/env python3
"""Writes the focus timer's art, in the phone's hand (tools/art/phone.py).

  Assets/UI/Pomodoro/clock_timer.svg, clock_cycle.svg   the idle clock, plain and cycle, 64 x 64
  Assets/UI/Pomodoro/clock_ring_0.svg .. _2.svg         the ringing clock's frames, 64 x 64
  Assets/UI/Pomodoro/stage_focus.svg, stage_rest.svg, stage_long_rest.svg   stage marks, 20 x 20
  Assets/UI/Pomodoro/start.svg, start_pressed.svg, pause.svg, pause_pressed.svg   40 x 40
  Assets/UI/Pomodoro/reset.svg, reset_pressed.svg, set_time.svg, set_time_pressed.svg   32 x 32
  Assets/UI/Pomodoro/collect.svg, collect_pressed.svg   the collect button, 96 x 32 (sliced 12)
  Assets/UI/Pomodoro/card.svg                           the widget's and the reward's card, 96 x 96 (sliced 20)
  Assets/UI/Pomodoro/outside.svg                        the outside panel, 120 x 120 (sliced 24)
  Assets/UI/Pomodoro/star.svg                           the reward's star, 32 x 32

The set-time panel:
  Assets/UI/Pomodoro/panel_timer.svg, panel_cycle.svg, panel_setting.svg   its card per tab, 120 x 120 (sliced 28)
  Assets/UI/Pomodoro/tab_timer.svg, tab_cycle.svg, tab_setting.svg         tab icons, 40 x 40
  Assets/UI/Pomodoro/up_<stage>.svg, up_<stage>_pressed.svg, down_<stage>... step buttons per stage
                                                        colour (focus, rest, long_rest), 28 x 24
  Assets/UI/Pomodoro/field.svg                          a duration field, 64 x 44 (sliced 14)
  Assets/UI/Pomodoro/button.svg, button_pressed.svg     confirm and reset, 96 x 32 (sliced 12)
  Assets/UI/Pomodoro/stage_button.svg, stage_button_selected.svg   a cycle stage, 104 x 44 (sliced 14)
  Assets/UI/Pomodoro/alarm_row.svg, alarm_mark.svg, alarm_play.svg  an alarm row (220 x 30, sliced 12),
                                                        its mark and play glyph, 20 x 20
  Assets/UI/Pomodoro/close.svg                          the panel's close button, 28 x 28

Run from the repository root: python3 tools/art/pomodoro.py
"""
from colours import mix
from svgkit import rect, circ, path, svg

from menu_app import write

from phone import INK, SHADOW, CREAM, PAPER, MINT, SKY, BUTTER, BERRY, round_button

TOMATO = "#e36f4f"
LEAF = "#7fb069"


def clock(fill, hand_angle=0, wobble=0):
    s = 64
    body = [circ(32, 35, 24, SHADOW, s=False, extra='fill-opacity="0.22"'),
            # two bells on top, tilted with the ring
            '<g transform="rotate(%d 32 34)">' % wobble,
            circ(16, 12, 7, fill), circ(48, 12, 7, fill),
            circ(32, 34, 23, fill),
            circ(32, 34, 17, CREAM, extra='stroke-width="3"'),
            path("M 32 34 L 32 22", "none", extra='stroke-width="3.2" stroke-linecap="round"'),
            path("M 32 34 L %.1f 34" % (32 + 9), "none", extra='stroke-width="3.2" stroke-linecap="round"'),
            circ(32, 34, 2.6, INK, s=False),
            path("M 22 58 L 26 53 M 42 58 L 38 53", "none", extra='stroke-width="3.5" stroke-linecap="round"'),
            '</g>']
    return svg(s, s, body)


def cycle_clock():
    # the cycle's clock is a tomato with a leaf
    s = 64
    return svg(s, s, [circ(32, 36, 24, SHADOW, s=False, extra='fill-opacity="0.22"'),
                      circ(32, 34, 23, TOMATO),
                      '<ellipse cx="24" cy="24" rx="6" ry="3.5" fill="#ffffff" fill-opacity="0.45"/>',
                      path("M 32 12 C 26 6 20 9 22 13 C 26 15 30 13 32 12 C 36 8 44 8 42 13 C 38 15 34 14 32 12 Z", LEAF),
                      circ(32, 36, 12, CREAM, extra='stroke-width="3"'),
                      path("M 32 36 L 32 29 M 32 36 L 37 36", "none", extra='stroke-width="3" stroke-linecap="round"')])


def stage(fill):
    return svg(20, 20, [circ(10, 10, 7.5, fill, sw=2.5)])


def play_icon(size, dy):
    s = size / 40
    return [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (16 * s, (12 + dy) * s, 28 * s, (20 + dy) * s, 16 * s, (28 + dy) * s),
                 INK, s=False)]


def pause_icon(size, dy):
    s = size / 40
    return [rect(14 * s, (12 + dy) * s, 4.5 * s, 16 * s, 1.5 * s, INK, s=False),
            rect(21.5 * s, (12 + dy) * s, 4.5 * s, 16 * s, 1.5 * s, INK, s=False)]


def reset_icon(size, dy):
    s = size / 32
    return [path("M %.1f %.1f A 7 7 0 1 1 %.1f %.1f" % (10 * s, (13 + dy) * s, 12 * s, (22 + dy) * s), "none",
                 extra='stroke-width="%.1f" stroke-linecap="round"' % (2.8 * s)),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (6 * s, (10 + dy) * s, 13 * s, (10 + dy) * s, 10 * s, (16 + dy) * s), INK, s=False)]


def set_time_icon(size, dy):
    s = size / 32
    return [circ(16 * s, (16 + dy) * s, 7 * s, CREAM, extra='stroke-width="%.1f"' % (2.5 * s)),
            path("M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (16 * s, (12 + dy) * s, 16 * s, (16 + dy) * s, 19 * s, (18 + dy) * s),
                 "none", extra='stroke-width="%.1f" stroke-linecap="round"' % (2.2 * s))]


def collect(pressed=False):
    dy = 2 if pressed else 0
    fill = mix(BUTTER, SHADOW, 0.15) if pressed else BUTTER
    return svg(96, 32, [rect(3, 5, 90, 26, 12, SHADOW, s=False, extra='fill-opacity="0.22"'),
                        rect(3, 2 + dy, 90, 26, 12, fill, sw=3)])


def card():
    return svg(96, 96, [rect(4, 6, 88, 88, 20, SHADOW, s=False, extra='fill-opacity="0.18"'),
                        rect(4, 4, 88, 86, 20, PAPER, sw=3)])


def outside():
    return svg(120, 120, [rect(4, 8, 112, 108, 24, SHADOW, s=False, extra='fill-opacity="0.22"'),
                          rect(4, 4, 112, 108, 24, CREAM, sw=3.5),
                          rect(12, 12, 96, 10, 5, mix(TOMATO, CREAM, 0.5), s=False)])


def star():
    pts = []
    import math
    for i in range(10):
        r = 14 if i % 2 == 0 else 6.5
        a = math.pi / 2 + i * math.pi / 5
        pts.append("%.1f %.1f" % (16 + r * math.cos(a), 17 - r * math.sin(a)))
    return svg(32, 32, [path("M " + " L ".join(pts) + " Z", BUTTER, sw=2.5)])


def panel(tint):
    return svg(120, 120, [rect(4, 8, 112, 108, 28, SHADOW, s=False, extra='fill-opacity="0.22"'),
                          rect(4, 4, 112, 108, 28, CREAM, sw=3.5),
                          rect(4, 4, 30, 108, 28, mix(tint, CREAM, 0.35), s=False),
                          rect(20, 4, 14, 108, 0, mix(tint, CREAM, 0.35), s=False)])


def tab(kind):
    def icon(size, dy):
        if kind == "timer":
            return [circ(20, 21 + dy, 10, CREAM, sw=2.5), path("M 20 21 L 20 15 M 20 21 L 24 21", "none",
                                                               extra='stroke-width="2.4" stroke-linecap="round"')]
        if kind == "cycle":
            return [circ(20, 22 + dy, 10, TOMATO, sw=2.5), path("M 20 12 C 16 8 13 11 16 13 C 18 14 20 12 20 12", LEAF, sw=1.5)]
        return [circ(20, 21 + dy, 9, CREAM, sw=2.5), circ(20, 21 + dy, 3.5, INK, s=False),
                path("M 20 8 L 20 11 M 20 31 L 20 34 M 7 21 L 10 21 M 30 21 L 33 21", "none", extra='stroke-width="3" stroke-linecap="round"')]
    return round_button(40, PAPER, icon)


def step(up, fill, pressed=False):
    dy = 2 if pressed else 0
    body = mix(fill, SHADOW, 0.15) if pressed else fill
    arrow = "M 8 15 L 14 8 L 20 15" if up else "M 8 9 L 14 16 L 20 9"
    return svg(28, 24, [rect(2, 4, 24, 19, 7, SHADOW, s=False, extra='fill-opacity="0.2"'),
                        rect(2, 1 + dy, 24, 19, 7, body, sw=2.5),
                        path(arrow.replace(" 8 ", " %d " % (8)), "none", extra='stroke-width="3" stroke-linecap="round" '
                             'stroke-linejoin="round" transform="translate(0 %d)"' % dy)])


def field():
    return svg(64, 44, [rect(3, 3, 58, 38, 14, PAPER, sw=3)])


def wide_button(fill, pressed=False):
    dy = 2 if pressed else 0
    body = mix(fill, SHADOW, 0.15) if pressed else fill
    return svg(96, 32, [rect(3, 5, 90, 26, 12, SHADOW, s=False, extra='fill-opacity="0.22"'),
                        rect(3, 2 + dy, 90, 26, 12, body, sw=3)])


def stage_button(selected):
    return svg(104, 44, [rect(3, 3, 98, 38, 14, mix(BUTTER, CREAM, 0.3) if selected else PAPER, sw=3 if selected else 2)])


def alarm_row():
    return svg(220, 30, [rect(2, 2, 216, 26, 12, PAPER, sw=2)])


def alarm_mark():
    return svg(20, 20, [circ(10, 10, 8, MINT, sw=2), path("M 6 10 L 9 13 L 14 7", "none", extra='stroke-width="2.4" stroke-linecap="round"')])


def alarm_play():
    return svg(20, 20, [path("M 7 5 L 15 10 L 7 15 Z", INK, s=False)])


def close_button():
    def icon(size, dy):
        return [path("M 10 %d L 18 %d M 18 %d L 10 %d" % (10 + dy, 18 + dy, 10 + dy, 18 + dy), "none",
                     extra='stroke-width="3" stroke-linecap="round"')]
    return round_button(28, CREAM, icon)


def main():
    d = "Assets/UI/Pomodoro/"
    write(d + "clock_timer.svg", clock(SKY))
    write(d + "clock_cycle.svg", cycle_clock())
    for i, w in enumerate((-10, 10, 0)):
        write(d + "clock_ring_%d.svg" % i, clock(BERRY, wobble=w))
    write(d + "stage_focus.svg", stage(TOMATO))
    write(d + "stage_rest.svg", stage(MINT))
    write(d + "stage_long_rest.svg", stage(SKY))
    write(d + "start.svg", round_button(40, MINT, play_icon))
    write(d + "start_pressed.svg", round_button(40, MINT, play_icon, pressed=True))
    write(d + "pause.svg", round_button(40, BUTTER, pause_icon))
    write(d + "pause_pressed.svg", round_button(40, BUTTER, pause_icon, pressed=True))
    write(d + "reset.svg", round_button(32, CREAM, reset_icon))
    write(d + "reset_pressed.svg", round_button(32, CREAM, reset_icon, pressed=True))
    write(d + "set_time.svg", round_button(32, SKY, set_time_icon))
    write(d + "set_time_pressed.svg", round_button(32, SKY, set_time_icon, pressed=True))
    write(d + "collect.svg", collect())
    write(d + "collect_pressed.svg", collect(True))
    write(d + "card.svg", card())
    write(d + "outside.svg", outside())
    write(d + "star.svg", star())
    for name, tint in (("timer", SKY), ("cycle", TOMATO), ("setting", MINT)):
        write(d + "panel_%s.svg" % name, panel(tint))
        write(d + "tab_%s.svg" % name, tab(name))
    for name, fill in (("focus", mix(TOMATO, CREAM, 0.25)), ("rest", MINT), ("long_rest", SKY)):
        for up in (True, False):
            way = "up" if up else "down"
            write(d + "%s_%s.svg" % (way, name), step(up, fill))
            write(d + "%s_%s_pressed.svg" % (way, name), step(up, fill, True))
    write(d + "field.svg", field())
    write(d + "button.svg", wide_button(BUTTER))
    write(d + "button_pressed.svg", wide_button(BUTTER, True))
    write(d + "stage_button.svg", stage_button(False))
    write(d + "stage_button_selected.svg", stage_button(True))
    write(d + "alarm_row.svg", alarm_row())
    write(d + "alarm_mark.svg", alarm_mark())
    write(d + "alarm_play.svg", alarm_play())
    write(d + "close.svg", close_button())


if __name__ == "__main__":
    main()
