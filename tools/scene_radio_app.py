#!/usr/bin/env python3
"""Lays the radio app out: its page (Data/Templates/UI/RadioApp.json: station choice, song list,
song name, progress slider, play, skip and mode buttons), its song row (Data/Templates/UI/SongRow.json),
and in Data/Scenes/UIScene.json the RadioUI object among the phone's apps, its slot at the end of
UIPhone.allUI and UIPhone.radioUIApp. Running it again replaces what it wrote.
Run from the repository root: python3 tools/scene_radio_app.py
"""
import json

SCENE = "Data/Scenes/UIScene.json"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
NAME = "RadioUI"
INK = "#5B3A29"
ART = "UI/RadioApp/"


def node(name, rt, components=(), children=(), active=True):
    n = {"name": name, "components": [{"type": "RectTransform", "fields": rt}] + list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def at(x, y, w, h, anchor=(0, 1), pivot=(0, 1)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def fill(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def image(sprite=None, sliced=None, **fields):
    f = dict(fields)
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
        f["border"] = [sliced] * 4
    return {"type": "Image", "fields": f}


def text(size=16, align="MiddleLeft", term=None, value=None, bold=False):
    f = {"fontSize": size, "color": INK, "alignment": align, "raycastTarget": False}
    if bold:
        f["bold"] = True
    if term:
        f["term"] = term
    if value is not None:
        f["text"] = value
    return {"type": "Text", "fields": f}


def button(name, rt, sprite, transition="ColorTint", sprites=None):
    f = {"transition": transition, "colors": {"highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB", "disabledColor": "#A89C90"}}
    if sprites:
        f["spriteState"] = sprites
    return node(name, rt, [image(sprite, raycastTarget=True), {"type": "CustomButton", "fields": f}])


def song_row():
    return node("SongRow", at(0, 0, 258, 32), [
        image(ART + "row_off.svg", 14, raycastTarget=True),
        {"type": "CustomButton", "fields": {"transition": "ColorTint", "scale": 1.02,
                                            "colors": {"highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB"}}},
        {"type": "SongButton", "fields": {"songName": "./Name", "songDuration": "./Length", "currentSongImage": "./Playing",
                                          "songBox": ".", "selectedSong": ART + "row_on.svg", "unselectedSong": ART + "row_off.svg",
                                          "button": "."}},
    ], [
        node("Playing", at(8, -4, 24, 24), [image(ART + "playing.svg")], active=False),
        node("Name", at(34, -1, 168, 30), [text(15)]),
        node("Length", at(198, -1, 52, 30), [text(14, "MiddleRight")]),
    ])


def page():
    play = {"highlightedSprite": ART + "pause.svg", "pressedSprite": ART + "pause_pressed.svg"}
    return node("Panel", fill(), children=[node("Page", fill(), [{"type": "CanvasGroup"}], [
        node("Station", at(8, -6, 232, 30), [
            image(ART + "dropdown.svg", 14, raycastTarget=True),
            {"type": "Dropdown", "fields": {"captionText": "Label", "fontSize": 16, "itemHeight": 30,
                                            "textColor": INK, "transition": "ColorTint"}},
        ], [node("Label", at(12, 0, 180, 30), [text(16)])]),
        node("Songs", at(8, -42, 264, 198), [{"type": "RectMask"}, {"type": "ScrollRect", "fields": {
            "content": "Content", "horizontal": False, "vertical": True}}], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}, [
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childControlWidth": False, "childControlHeight": False,
                                                           "padding": [2, 2, 2, 2]}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            ]),
        ]),
        node("Song", at(282, -8, 206, 28), [text(18, "MiddleCenter", bold=True)]),
        node("Progress", at(290, -48, 190, 16), [
            image(ART + "track.svg", 7, raycastTarget=True),
            {"type": "Slider", "fields": {"fillRect": "Fill", "handleRect": "Handle", "transition": "None"}},
        ], [
            node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                 [image(ART + "fill.svg", 7)]),
            node("Handle", at(0, 0, 24, 24, (0, 0.5), (0.5, 0.5)), [image(ART + "handle.svg")]),
        ]),
        button("Previous", at(296, -84, 44, 44), ART + "previous.svg"),
        button("Play", at(352, -78, 56, 56), ART + "pause.svg", "SpriteSwap", play),
        button("Next", at(420, -84, 44, 44), ART + "next.svg"),
        button("Loop", at(320, -160, 44, 44), ART + "loop_off.svg",
               sprites={"highlightedSprite": ART + "loop_on.svg", "pressedSprite": ART + "loop_off.svg"}),
        button("Random", at(396, -160, 44, 44), ART + "random_off.svg",
               sprites={"highlightedSprite": ART + "random_on.svg", "pressedSprite": ART + "random_off.svg"}),
    ], active=False)])


def app():
    p = "./Panel/Page/"
    return node(NAME, {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [{"type": "RadioUI", "fields": {
        "panelTemplate": "UI/RadioApp",
        "panel": "./Panel/Page",
        "canvasGroup": "./Panel/Page",
        "uiName": "RadioApp/Title",
        "uiSprite": "UI/Apps/radio.svg",
        "songButton": "UI/SongRow",
        "container": p + "Songs/Content",
        "playHighlightedSprite": ART + "play.svg",
        "playPressedSprite": ART + "play_pressed.svg",
        "pauseHighlightedSprite": ART + "pause.svg",
        "pausePressedSprite": ART + "pause_pressed.svg",
        "playButton": p + "Play",
        "randomButton": p + "Random",
        "loopButton": p + "Loop",
        "nextButton": p + "Next",
        "previousButton": p + "Previous",
        "radioStationDropdown": p + "Station",
        "songSlider": p + "Progress",
        "songText": p + "Song",
        "allText": "RadioApp/All",
        "RadioStationsDictionary": [{"station": s, "name": "RadioApp/" + s} for s in ("Jazz", "Lofi", "House", "CozyZeve")],
    }}])


def dump(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


def find(objects, path):
    head, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == head:
            return o if not rest else find(o.get("children", []), rest)
    raise KeyError(path)


def components(objects, type_name, out):
    for o in objects:
        for c in o.get("components", []):
            if c["type"] == type_name:
                out.append(c)
        components(o.get("children", []), type_name, out)
    return out


def main():
    dump("Data/Templates/UI/RadioApp.json", page())
    dump("Data/Templates/UI/SongRow.json", song_row())
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    objects = scene["objects"] if isinstance(scene, dict) else scene
    apps = find(objects, APPS)
    children = [c for c in apps.get("children", []) if c["name"] != NAME]
    apps["children"] = children + [app()]
    slot = APPS + "/" + NAME
    for phone in components(objects, "UIPhone", []):
        fields = phone["fields"]
        fields["allUI"] = [p for p in fields.get("allUI", []) if p != slot] + [slot]
        fields["radioUIApp"] = slot
    dump(SCENE, scene)


if __name__ == "__main__":
    main()
