#!/usr/bin/env python3
"""Writes the on-stream command overlay's interface template and its scene object:

  Data/Templates/UI/StreamCommand.json   the panel: header (drag grip, scale buttons), five tabs
                                         with loop switches, the tab bar and the five pages
  Data/Scenes/UIScene.json               StreamCommandCanvas/StreamCommandUI, held by the phone as
                                         streamCommandUI (replaced when it is there)

Run from the repository root: python3 tools/scene_stream_overlay.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_stream_app import rt, image, text, node, button_comp, stretch, toggle, ART, write

T = "StreamCommand/"
P = "./StreamCommand/Panel/"
TABS = ["Join", "Menu", "Review", "Emote", "Quest"]
ICONS = {"Join": "tab_general.svg", "Menu": "tab_streamlabs.svg", "Review": "tab_twitch.svg",
         "Emote": "tab_streamelements.svg", "Quest": "tab_streamerbot.svg"}
LOOKS = ["Bunny", "Fox", "Bear", "Owl", "Cat", "Penguin", "Seal", "Crab", "Otter"]


def small_button(name, pos, sprite, size=40):
    return node(name, [rt(pos, (size, size), (1, 1), (0.5, 0.5)), image(sprite), button_comp()])


def rows(count=5):
    out = []
    for i in range(count):
        out.append(node("Row%d" % i, [rt((24, -24 - 40 * i), (500, 36)), {"type": "StreamCommandRow",
                                                                           "fields": {"image": "./Picture", "nameText": "./Name"}}],
                        [node("Picture", [rt((0, 0), (32, 32), (0, 0.5), (0, 0.5)), image("queue_row.svg", raycast=False)]),
                         node("Name", [rt((44, 0), (440, 34), (0, 0.5), (0, 0.5)), text(24, None, auto=False)])]))
    return out


def page(name, list_type, extra=None):
    comps = [rt(stretch=True)]
    if list_type:
        f = {"rows": ["./Row%d" % i for i in range(5)], "waitDuration": 10}
        if extra:
            f.update(extra)
        comps.append({"type": list_type, "fields": f})
    return node(name, comps, rows() if list_type else None, active=False)


def panel():
    header = node("Header", [rt((0, 0), (0, 56), (0, 1), (0.5, 1)), {"type": "Image", "fields": {"raycastTarget": True, "color": "#FFFFFF00"}},
                             {"type": "PanelMoveController", "fields": {"rectTransform": ".."}}],
                  [node("Title", [rt((24, -28), (360, 44)), text(26, T + "Title", bold=True)]),
                   small_button("Minus", (-100, -28), "hold_minus.svg"), small_button("Plus", (-52, -28), "hold_plus.svg")])
    header["components"][0]["fields"].update({"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 56]})
    tabs = []
    for i, name in enumerate(TABS):
        x = 48 + 100 * i
        tabs.append(node(name + "Tab", [rt((x, -84), (52, 52), pivot=(0.5, 0.5)), image(ICONS[name]), button_comp()]))
        loop = toggle(name + "Loop", (x - 36, -124), None, 72)
        loop["children"] = loop["children"][1:]  # the track alone
        loop["children"][0]["components"][0] = rt((0, 0), (60, 30), (0.5, 0.5), (0.5, 0.5))
        tabs.append(loop)
    bar = node("Bar", [rt((24, -150), (512, 8)), {"type": "Image", "fields": {"raycastTarget": False, "color": "#7FB069",
                                                                              "type": "Filled", "fillMethod": "Horizontal"}}])
    pages = stretch("Pages", [
        page("Join", "JoinStreamCommandLoopingScrollRect", {"characterList": LOOKS}),
        page("Menu", "MenuStreamCommandLoopingScrollRect"),
        node("Review", [rt(stretch=True)], [node("Line", [rt((24, -60), (512, 120), pivot=(0, 1)),
                                                          text(24, None, "UpperLeft", auto=False)])], active=False),
        page("Emote", "EmoteStreamCommandLoopingScrollRect"),
        node("Quest", [rt(stretch=True)], [node("Note", [rt((24, -60), (512, 60), pivot=(0, 1)),
                                                         text(22, T + "QuestSoon", "UpperLeft", auto=False)])], active=False)])
    pages["components"][0] = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                                  "anchoredPosition": [0, -80], "sizeDelta": [0, -160]}}
    return node("Panel", [rt((40, -40), (560, 400), (0, 1), (0, 1)), image("window.svg", sliced=40),
                          {"type": "CanvasGroup", "fields": {}}], [header] + tabs + [bar, pages], active=False)


def scene_object():
    tabs = {}
    for name in TABS:
        # The loop switch shows its own state; the tab keeps its icon.
        tabs[name.lower() + "Tab"] = {"typeButton": P + name + "Tab",
                                      "tabObject": P + "Pages/" + name, "toggle": P + name + "Loop", "isLoop": True,
                                      "waitDuration": {"Review": 10, "Quest": 10}.get(name, 0),
                                      "tabRectTransform": P + name + "Tab"}
    f = {"panelTemplate": "UI/StreamCommand", "panel": P[:-1], "canvasGroup": P[:-1], "panelRect": P[:-1],
         "uiName": T + "Title", "joinStreamCommand": P + "Pages/Join", "menuStreamCommand": P + "Pages/Menu",
         "emoteStreamCommand": P + "Pages/Emote", "filledImage": P + "Bar", "filledImageRectTransform": P + "Bar",
         "loopTabSprite": ART + "toggle_on.svg", "nonLoopTabSprite": ART + "toggle_off.svg",
         "afterClickDuration": 5, "startAnchoredPosition": [40, -40], "sizeRatio": 0.25, "sizeLimit": [0.5, 2],
         "increaseButton": P + "Header/Plus", "decreaseButton": P + "Header/Minus",
         "reviewText": P + "Pages/Review/Line", "reviewLine": T + "ReviewLine"}
    f.update(tabs)
    return {"name": "StreamCommandCanvas", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Canvas", "fields": {"sortingOrder": 24, "useInterfaceScale": False}}],
        "children": [{"name": "StreamCommandUI", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "StreamCommandUI", "fields": f}]}]}


def place_in_scene(path="Data/Scenes/UIScene.json"):
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    objects = [o for o in scene["objects"] if o["name"] != "StreamCommandCanvas"]
    at = next(i for i, o in enumerate(objects) if o["name"] == "SettingsCanvas")
    objects.insert(at, scene_object())
    scene["objects"] = objects

    def visit(o):
        for c in o.get("components", []):
            if c["type"] == "UIPhone":
                c["fields"]["streamCommandUI"] = "StreamCommandCanvas/StreamCommandUI"
        for k in o.get("children", []):
            visit(k)
    for o in objects:
        visit(o)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(scene, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write("Data/Templates/UI/StreamCommand.json", node("StreamCommand", [rt(stretch=True)], [panel()]))
    place_in_scene()
