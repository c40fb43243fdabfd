#!/usr/bin/env python3
"""Writes a copy of the interface scene whose tutorial has four small test pages, one of each kind:
drag the café, water a plot, place a table and a chair, place the stove.
  test_pages.py SOURCE_UISCENE OUT_UISCENE"""
import json
import sys


def rt(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": amin, "anchorMax": amax, "pivot": pivot,
                                               "anchoredPosition": pos, "sizeDelta": size}}


def label(name, text, pos, size, font, colour, align="MiddleCenter"):
    return {"name": name, "components": [rt([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], pos, size),
                                         {"type": "Text", "fields": {"text": text, "fontSize": font, "color": colour, "alignment": align,
                                                                     "richText": True, "bold": name == "Goal", "raycastTarget": False}}]}


CONTENT = "TutorialCanvas/Tutorial/Panel/Card/Content/"


def picture(name, goal):
    # The goal stands in the page's picture, so it shows struck through until the fade switches.
    return {"name": name, "active": False, "components": [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
            "children": [label("Goal", goal, [0, 88], [360, 44], 26, "#FFF4DC")]}


def page(name, kind, goal, lines, fields, extra_labels=()):
    children = [label("Lines", "", [0, -30], [360, 150], 22, "#5B3A29", "UpperLeft")]
    children += list(extra_labels)
    f = {"mainText": CONTENT + name + "/Goal", "virtualPage": CONTENT + name, "tutorialText": "./Lines",
         "tutorialTextTerms": lines, "highlightTextTerm": lines[0]}
    f.update(fields)
    return {"name": name, "active": False, "components": [rt([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), {"type": kind, "fields": f}],
            "children": children}


GOALS = {"Drag": "Look around", "Water": "Water a plot", "Diner": "Table and chair", "Stove": "Place the stove"}


def main():
    scene = json.load(open(sys.argv[1]))
    pages = [
        page("Drag", "UITutorialDrag", "Look around", ["Hold the right button", "and drag the café"], {}),
        page("Water", "UITutorialFarm", "Water a plot", ["Click a dry plot", "on the farm"], {"isOnWater": True}),
        page("Diner", "UITutorialBuliding", "Table and chair", ["Place a table", "and a chair"],
             {"textMatchingDic": [{"furnitureType": "Table", "label": "./Table"}, {"furnitureType": "Chair", "label": "./Chair"}]},
             [label("Table", "Table", [-90, -110], [160, 30], 22, "#5B3A29"), label("Chair", "Chair", [90, -110], [160, 30], 22, "#5B3A29")]),
        page("Stove", "UITutorialKitchen", "Place the stove", ["Open the kitchen app", "and place the stove"],
             {"baseStationInCookingZone": "201_Cooking_Stove"}),
    ]
    canvas = [o for o in scene["objects"] if o["name"] == "TutorialCanvas"][0]
    tutorial = canvas["children"][0]
    card = tutorial["children"][0]["children"][0]
    holder = [c for c in card["children"] if c["name"] == "Pages"][0]
    holder["children"] = pages
    content = [c for c in card["children"] if c["name"] == "Content"][0]
    content["children"] = [picture(p["name"], GOALS[p["name"]])
                           for p in pages]
    for c in tutorial["components"]:
        if c["type"] == "UITutorial":
            c["fields"]["pageList"] = ["./Panel/Card/Pages/" + p["name"] for p in pages]
    json.dump(scene, open(sys.argv[2], "w"), indent=1, ensure_ascii=False)


if __name__ == "__main__":
    main()
