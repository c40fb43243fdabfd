#!/usr/bin/env python3
"""Writes the settings app's interface templates:

  Data/Templates/UI/SettingsApp.json    the window: backdrop, tabs, the general, sound and language pages
  Data/Templates/UI/LanguageRow.json    one row of the language page (a LanguageButton)

The paths the app's fields name in Data/Scenes/UIScene.json are those of this layout; change both
together. Run from the repository root: python3 tools/scene_settings_app.py
"""
import json

ART = "UI/SettingsApp/"
INK = "#5B3A29"
CREAM = "#FFF4DC"


def rt(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": list(size)}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def image(sprite, raycast=True, sliced=None):
    f = {"raycastTarget": raycast, "sprite": ART + sprite}
    if sliced:
        f.update({"type": "Sliced", "border": [sliced] * 4})
    return {"type": "Image", "fields": f}


def text(size, term=None, align="MiddleLeft", colour=INK, bold=False, auto=True):
    f = {"fontSize": size, "color": colour, "alignment": align, "raycastTarget": False, "bold": bold}
    if auto:
        f.update({"wrap": False, "autoSize": True, "minSize": 10, "maxSize": size})
    if term:
        f["term"] = term
    return {"type": "Text", "fields": f}


def node(name, components, children=None, active=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def button_comp():
    return {"type": "CustomButton", "fields": {"transition": "ColorTint"}}


def label(name, pos, term, width=220, size=24):
    return node(name, [rt(pos, (width, 44), (0, 1), (0, 0.5)), text(size, term)])


def icon_button(name, pos, sprite, size=48, anchor=(0, 1)):
    return node(name, [rt(pos, (size, size), anchor, (0.5, 0.5)), image(sprite), button_comp()])


def action_button(name, pos, term, width=200):
    return node(name, [rt(pos, (width, 52), (0, 1), (0, 0.5)), image("button.svg", sliced=18), button_comp()],
                [node("Label", [rt(size=(-16, 0), stretch=True), text(22, term, "MiddleCenter", bold=True)])])


def value_box(name, pos, width=120):
    return node(name, [rt(pos, (width, 48), (0, 1), (0, 0.5)), image("box.svg", raycast=False, sliced=16)],
                [node("Value", [rt(size=(-12, 0), stretch=True), text(24, None, "MiddleCenter", bold=True)])])


def toggle(name, pos, term, width=400):
    return node(name, [rt(pos, (width, 48), (0, 1), (0, 0.5)),
                       {"type": "Image", "fields": {"raycastTarget": True, "color": "#FFFFFF00"}},
                       {"type": "Toggle", "fields": {"graphic": "Track/On", "transition": "None"}}],
                [node("Label", [rt((0, 0), (width - 90, 44), (0, 0.5), (0, 0.5)), text(24, term)]),
                 node("Track", [rt((-4, 0), (72, 36), (1, 0.5), (1, 0.5)), image("toggle_off.svg", raycast=False)],
                      [node("On", [rt(size=(0, 0), stretch=True), image("toggle_on.svg", raycast=False)])])])


def stepper(prefix, y, term, long_press=False):
    """A label, a minus, a value box and a plus, on one row of the left column."""
    def step(name, x, sprite):
        comps = [rt((x, y), (48, 48), (0, 1), (0.5, 0.5)), image(sprite), button_comp()]
        if long_press:
            comps.append({"type": "LongClickButton", "fields": {"requiredHoldDuration": 0.2}})
        return node(name, comps)
    return [label(prefix + "Label", (40, y), term),
            step(prefix + "Minus", 284, "minus.svg"),
            value_box(prefix + "Box", (314, y)),
            step(prefix + "Plus", 464, "plus.svg")]


def taskbar_row(y):
    def step(name, x, sprite):
        return node(name, [rt((x, y), (48, 48), (0, 1), (0.5, 0.5)), image(sprite), button_comp(),
                           {"type": "LongClickButton", "fields": {"requiredHoldDuration": 0.2}}])
    field = node("TaskbarField", [rt((314, y), (120, 48), (0, 1), (0, 0.5)), image("box.svg", sliced=16),
                                  {"type": "InputField", "fields": {"textComponent": "Text", "characterLimit": 8,
                                                                    "transition": "None"}}],
                 [node("Text", [rt(size=(-16, 0), stretch=True), text(24, None, "MiddleCenter", bold=True, auto=False)])])
    return [label("TaskbarLabel", (40, y), "SettingsApp/Taskbar"), step("TaskbarMinus", 284, "minus.svg"), field,
            step("TaskbarPlus", 464, "plus.svg")]


def general_page():
    rows = [-150, -212, -274, -336, -398, -460]
    left = stepper("Zoom", rows[0], "SettingsApp/Zoom") + stepper("Size", rows[1], "SettingsApp/InterfaceSize")
    left += taskbar_row(rows[2])
    left += [label("FpsLabel", (40, rows[3]), "SettingsApp/FrameRate"),
             node("Fps", [rt((314, rows[3]), (140, 48), (0, 1), (0, 0.5)), image("dropdown.svg", sliced=16),
                          {"type": "Dropdown", "fields": {"captionText": "Label", "itemHeight": 44, "fontSize": 24,
                                                          "listColor": "#FFF4DC", "itemColor": "#FBECD2",
                                                          "textColor": INK, "transition": "ColorTint"}}],
                  [node("Label", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                                       "anchoredPosition": [-14, 0], "sizeDelta": [-44, 0]}},
                                  text(24, None, "MiddleCenter", bold=True)])]),
             toggle("VSync", (40, rows[4]), "SettingsApp/VSync", 470),
             toggle("StaffNames", (40, rows[5]), "SettingsApp/StaffNames", 470)]
    right = [toggle("Fullscreen", (530, rows[0]), "SettingsApp/Fullscreen"),
             toggle("LeftSide", (530, rows[1]), "SettingsApp/LeftSide"),
             toggle("AlwaysOnTop", (530, rows[2]), "SettingsApp/AlwaysOnTop"),
             action_button("ChangeDisplay", (530, rows[3]), "SettingsApp/ChangeDisplay", 196),
             action_button("Minimize", (734, rows[3]), "SettingsApp/Minimize", 196),
             action_button("Reset", (530, rows[4]), "SettingsApp/Reset", 196),
             action_button("Save", (734, rows[4]), "SettingsApp/Save", 196),
             action_button("Title", (530, rows[5]), "SettingsApp/TitleScreen", 196),
             action_button("Quit", (734, rows[5]), "SettingsApp/Quit", 196)]
    links = [action_button("Community", (140, -548), "SettingsApp/Community", 210),
             action_button("Feedback", (375, -548), "SettingsApp/Feedback", 210),
             action_button("Manual", (610, -548), "SettingsApp/Manual", 210)]
    return node("General", [rt(size=(0, 0), stretch=True)], left + right + links)


CHANNELS = [("Master", "MasterVolume"), ("Music", "MusicVolume"), ("Sfx", "SfxVolume"), ("Ambient", "AmbientVolume"),
            ("CustomAmbient", "CustomAmbientVolume"), ("Rain", "Rain"), ("Sea", "Sea"), ("Wind", "Wind"),
            ("Bird", "Bird"), ("Cricket", "Cricket"), ("Fireplace", "Fireplace"), ("Keyboard", "Keyboard"),
            ("Waterfall", "Waterfall")]


def volume_row(name, term, x, y):
    slider = node("Slider", [rt((x + 240, y), (200, 28), (0, 1), (0, 0.5)), image("slider_track.svg", sliced=8),
                             {"type": "Slider", "fields": {"minValue": 0, "maxValue": 100, "wholeNumbers": True,
                                                           "fillRect": "Fill", "handleRect": "Handle",
                                                           "transition": "None"}}],
                  [node("Fill", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0.75, 1], "pivot": [0, 0.5],
                                                                      "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                                 image("slider_fill.svg", raycast=False, sliced=8)]),
                   node("Handle", [{"type": "RectTransform", "fields": {"anchorMin": [0.75, 0.5], "anchorMax": [0.75, 0.5],
                                                                        "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
                                                                        "sizeDelta": [32, 32]}},
                                   image("slider_knob.svg", raycast=False)])])
    mute = node("Mute", [rt((x + 206, y), (44, 44), (0, 1), (0.5, 0.5)), image("volume_on.svg"), button_comp()])
    return node(name, [rt(size=(0, 0), stretch=True)],
                [label("Label", (x, y), "SettingsApp/Volume" + term, 180, 22), mute, slider])


def sound_page():
    rows = []
    for i, (name, term) in enumerate(CHANNELS):
        col, r = (0, i) if i < 7 else (1, i - 7)
        rows.append(volume_row(name, term, 40 + col * 450, -140 - r * 62))
    return node("Sound", [rt(size=(0, 0), stretch=True)], rows, active=False)


def language_page():
    rows = node("Rows", [rt((0, -110), (360, 400), (0.5, 1), (0.5, 1)),
                         {"type": "VerticalLayoutGroup", "fields": {"spacing": 12, "childAlignment": "UpperCenter",
                                                                    "childControlWidth": False, "childControlHeight": False,
                                                                    "childForceExpandWidth": False, "childForceExpandHeight": False}}])
    return node("Language", [rt(size=(0, 0), stretch=True)], [rows], active=False)


def window():
    tabs = [icon_button("GeneralTab", (70, -56), "tab_general.svg", 72),
            icon_button("SoundTab", (154, -56), "tab_sound.svg", 72),
            icon_button("LanguageTab", (238, -56), "tab_language.svg", 72),
            icon_button("StreamTab", (322, -56), "tab_stream.svg", 72)]
    title = node("Heading", [rt((0, -56), (360, 56), (0.5, 1), (0.5, 0.5)), text(34, "SettingsApp/Title", "MiddleCenter", bold=True)])
    close = icon_button("Close", (-48, -48), "close.svg", 56, anchor=(1, 1))
    panel = node("Panel", [rt((0, 0), (960, 640)), image("window.svg", sliced=40), {"type": "CanvasGroup", "fields": {}}],
                 tabs + [title, close, general_page(), sound_page(), language_page()], active=False)
    backdrop = node("Backdrop", [rt(size=(0, 0), stretch=True), image("backdrop.svg")], active=False)
    return node("Window", [rt(size=(0, 0), stretch=True)], [backdrop, panel])


def language_row():
    return node("LanguageRow", [rt((0, 0), (360, 64), (0.5, 1), (0.5, 1)), image("language_row.svg", sliced=20),
                                {"type": "CustomButton", "fields": {"transition": "ColorTint"}},
                                {"type": "LanguageButton", "fields": {"languageNameText": "./Name", "button": "."}}],
                [node("Name", [rt(size=(-24, 0), stretch=True), text(28, None, "MiddleCenter", bold=True)])])


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Data/Templates/UI/SettingsApp.json", window())
    write("Data/Templates/UI/LanguageRow.json", language_row())
