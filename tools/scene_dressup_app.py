#!/usr/bin/env python3
"""Lays the dress-up app out: its page as the interface template Data/Templates/UI/DressUpEmployee.json
and its part-timer twin DressUpEmployeePost.json
(the four tabs, the part list with its entry template, the look panel with the portrait, the name
field, the colour pages and their swatches, the totals and the confirm button), and its object
DressUpEmployeeUI in the phone's screen of Data/Scenes/UIScene.json. It has no phone slot: the
employee app's dress-up button opens it. Running it again replaces what it wrote.
Run from the repository root: python3 tools/scene_dressup_app.py
"""
import json

from scene_staff_app import node, at, fill, image, text, button, portrait, find

SCENE = "Data/Scenes/UIScene.json"
TEMPLATE = "Data/Templates/UI/DressUpEmployee.json"
# The part-timer's twin, for the friends app: the same page with the part-timer's panel and entries.
POST_TEMPLATE = "Data/Templates/UI/DressUpEmployeePost.json"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
NAME = "DressUpEmployeeUI"
ART = "UI/DressUpApp/"
INK = "#5B3A29"
SKINS, HAIRS, EYES = 6, 8, 6  # designer swatches: skin codes 1..6, hair colours 0..7, eye colours 0..5
SWATCH = 20
HAIR_OWN = "#6B4A2F"  # hair colour 0 is the hair's own; its swatch keeps this designer colour


def swatch(name, x, y, active=True, colour=None):
    return node(name, at(x, y, SWATCH, SWATCH, (0, 1), (0, 1)), [
        image(ART + "swatch.svg", **({"color": colour} if colour else {})),
        {"type": "CustomButton", "fields": {"transition": "ColorTint", "scale": 1.15, "colors": {
            "highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB", "disabledColor": "#FFFFFF"}}},
        {"type": "DressUpColorSlotButton", "fields": {"image": ".", "button": "."}}],
        [],
        active=active)


def swatch_row(count, x0=0, y0=0, per_row=8, first=None):
    return [swatch("S%d" % i, x0 + (i % per_row) * (SWATCH + 2), y0 - (i // per_row) * (SWATCH + 2),
                   colour=first if i == 0 else None) for i in range(count)]


def page(name, children=(), active=False, components=()):
    return node(name, at(10, -150, 176, 56, (0, 1), (0, 1)), list(components), children, active)


def grid_content(name):
    return node(name, fill(), [{"type": "GridLayoutGroup", "fields": {
        "cellSize": [SWATCH, SWATCH], "spacing": [2, 2], "childAlignment": "UpperLeft",
        "constraint": "FixedColumnCount", "constraintCount": 8}}])


def entry_template():
    pictures = node("Panel", at(0, 0, 96, 192, (0.5, 0.5)), [], [
        node("Part", fill(), [image(ART + "none.svg", preserveAspect=True, raycastTarget=False)]),
        node("Front", fill(), [image(preserveAspect=True, raycastTarget=False)], active=False)])
    try_on = node("TryOn", at(0, 0, 64, 64, (0.5, 0.5)), [
        image(ART + "try_on.svg", type="Sliced"),
        {"type": "CustomButton", "fields": {"transition": "SpriteSwap", "scale": 1.05}},
        {"type": "RectMask"}], [pictures])
    price = node("Price", at(0, 9, 60, 20, (0.5, 0), (0.5, 0.5)), [
        image(ART + "price_money.svg", type="Sliced"),
        {"type": "CustomButton", "fields": {"transition": "ColorTint", "text": "./Amount", "colors": {
            "highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB", "disabledColor": "#A89C90"}}}], [
        node("Amount", fill(), [text(12, bold=True)])], active=False)
    return node("EntryTemplate", at(0, 0, 72, 72), [
        image(ART + "entry.svg", type="Sliced", raycastTarget=False),
        {"type": "DressUpEmployeeButton", "fields": {
            "bodyPartImage": "./TryOn/Panel/Part", "frontBodyPartImage": "./TryOn/Panel/Front",
            "panel": "./TryOn/Panel", "detailButton": "./TryOn", "detailButtonImage": "./TryOn",
            "detailButtonRectTransform": "./TryOn", "priceButton": "./Price", "priceButtonBackground": "./Price",
            "questImageObject": "./Quest"}}], [
        try_on, price,
        node("Quest", at(-8, -8, 18, 18, (1, 1), (0.5, 0.5)), [image(ART + "quest.svg", raycastTarget=False)], active=False)],
        active=False)


def part_list():
    return node("List", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [50, -26],
                         "sizeDelta": [246, -30]}, [
        {"type": "RectMask"},
        {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False, "vertical": True}}], [
        node("Content", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, 0],
                         "sizeDelta": [246, 216]},
             [{"type": "GridLayoutGroup", "fields": {"cellSize": [76, 76], "spacing": [4, 4], "padding": [2, 2, 2, 2],
                                                     "childAlignment": "UpperLeft", "constraint": "FixedColumnCount",
                                                     "constraintCount": 3}},
              {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])])


def description():
    skin = page("Skin", swatch_row(SKINS))
    eye = page("Eye", swatch_row(EYES), active=True)
    body = node("Body", fill(), [], [
        button("SkinButton", at(-30, -136, 24, 24, (1, 1), (0.5, 0.5)), ART + "skin.svg"),
        button("EyeButton", at(-56, -136, 24, 24, (1, 1), (0.5, 0.5)), ART + "eye.svg"),
        skin, eye])
    hair = page("Hair", swatch_row(HAIRS, first=HAIR_OWN))
    outfit = page("Outfit", [grid_content("Content")])
    hat = page("Hat", [grid_content("Content")])
    fields = {
        "employeeImageUI": "./Portrait", "bodyPage": "./Body", "skinColorPage": "./Body/Skin",
        "eyeColorPage": "./Body/Eye", "hairColorPage": "./Hair", "outfitColorPage": "./Outfit",
        "outfitColorContent": "./Outfit/Content", "hatColorPage": "./Hat", "hatColorContent": "./Hat/Content",
        "skinColorButton": "./Body/SkinButton", "eyeColorButton": "./Body/EyeButton", "nameInputField": "./Name",
        "bodyColorButtonList": ["./Body/Skin/S%d" % i for i in range(SKINS)],
        "hairColorButtonList": ["./Hair/S%d" % i for i in range(HAIRS)],
        "eyeColorButtonList": ["./Body/Eye/S%d" % i for i in range(EYES)],
        "colorSlotTemplate": "./SwatchTemplate", "totalPriceText": "./Totals/Money",
        "totalStarPriceText": "./Totals/Stars", "confirmDressUpButton": "./Confirm",
        "badNameWarning": "DressUpApp/BadName", "panelRect": ".", "background": "./Backdrop"}
    return node("Description", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                "anchoredPosition": [-2, 0], "sizeDelta": [196, 240]}, [
        image(ART + "panel.svg", type="Sliced", raycastTarget=False),
        {"type": "DescriptionInDressUpEmployee", "fields": fields}], [
        node("Backdrop", fill()),
        portrait("Portrait", at(0, -50, 64, 76, (0.5, 1), (0.5, 0.5)), (36, 72)),
        node("Name", at(0, -102, 160, 24, (0.5, 1), (0.5, 0.5)), [
            image(ART + "name_field.svg", type="Sliced"),
            {"type": "InputField", "fields": {"textComponent": "Text", "characterLimit": 24, "transition": "None"}}], [
            node("Text", fill(6), [text(13, bold=True)])]),
        node("PageTitle", at(10, -124, 120, 16, (0, 1), (0, 0.5)), [text(11, "MiddleLeft", "DressUpApp/Colours", True)]),
        body, hair, outfit, hat,
        node("Totals", at(0, 46, 176, 18, (0.5, 0), (0.5, 0.5)), [], [
            node("Label", at(0, 0, 60, 18, (0, 0.5), (0, 0.5)), [text(11, "MiddleLeft", "DressUpApp/Total", True)]),
            node("Coin", at(70, 0, 14, 14, (0, 0.5), (0.5, 0.5)), [image(ART + "coin.svg", raycastTarget=False)]),
            node("Money", at(80, 0, 44, 18, (0, 0.5), (0, 0.5)), [text(12, "MiddleLeft", bold=True, value="0")]),
            node("Star", at(130, 0, 14, 14, (0, 0.5), (0.5, 0.5)), [image(ART + "star.svg", raycastTarget=False)]),
            node("Stars", at(140, 0, 36, 18, (0, 0.5), (0, 0.5)), [text(12, "MiddleLeft", bold=True, value="0")])]),
        button("Confirm", at(0, 20, 120, 28, (0.5, 0), (0.5, 0.5)), ART + "confirm.svg",
               [node("Label", fill(), [text(13, term="DressUpApp/Confirm", bold=True)])]),
        swatch("SwatchTemplate", 0, 0, active=False)], active=True)


def template():
    tabs = node("Tabs", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [2, 0],
                         "sizeDelta": [44, 0]}, [], [
        button(kind.capitalize(), at(22, -26 - i * 48, 40, 40, (0, 1), (0.5, 0.5)), ART + "tab_%s.svg" % kind)
        for i, kind in enumerate(("face", "hair", "cloth", "hat"))])
    title = node("Title", at(52, -12, 200, 20, (0, 1), (0, 0.5)), [text(14, "MiddleLeft", bold=True)])
    page_ = node("Page", fill(), [{"type": "CanvasGroup"}], [tabs, title, part_list(), entry_template(), description()],
                 active=False)
    return node("Panel", fill(), [], [page_])


def app():
    tab = "./Panel/Page/Tabs/"
    return node(NAME, fill(), [{"type": "DressUpEmployeeUI", "fields": {
        "panelTemplate": "UI/DressUpEmployee", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
        "uiName": "DressUpApp/Title", "description": "./Panel/Page/Description",
        "confirmWindow": "PhoneCanvas/ConfirmWindow",
        "faceButton": tab + "Face", "hairButton": tab + "Hair", "clothButton": tab + "Cloth", "hatButton": tab + "Hat",
        "titleText": "./Panel/Page/Title", "faceText": "DressUpApp/Face", "hairText": "DressUpApp/Hair",
        "clothText": "DressUpApp/Cloth", "hatText": "DressUpApp/Hat",
        "buttonTemplate": "./Panel/Page/EntryTemplate", "container": "./Panel/Page/List/Content",
        # Where a part sits in its entry: the frames are whole figures (48 x 96, drawn at twice
        # that), so each kind shows its own band of the figure.
        "hairPosition": [0, -50], "facePosition": [0, -42], "clothPosition": [0, 12], "hatPosition": [0, -66],
        "maskPosition": [0, -42],
        "unlockSpriteState": {"selectedSprite": ART + "try_on.svg", "disabledSprite": ART + "try_on_worn.svg"},
        "lockSpriteState": {"selectedSprite": ART + "locked.svg", "disabledSprite": ART + "locked_worn.svg"},
        "unlockPosition": [0, 0], "lockPosition": [0, 8], "unlockSize": [64, 64], "lockSize": [64, 48],
        "priceBackground": ART + "price_money.svg", "starPriceBackground": ART + "price_star.svg",
        "enoughColor": INK, "starEnoughColor": "#B7791F", "notEnoughColor": "#D9433A", "fadeTextColorDuration": 0.2,
        "onePieceConfirmText": "DressUpApp/BuyOne", "allPieceConfirmText": "DressUpApp/BuyAll",
        "hoverOffset": [0, 34], "exitConfirmString": "DressUpApp/LeaveQuestion"}}])


def main():
    with open(TEMPLATE, "w", encoding="utf-8") as f:
        json.dump(template(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    post = json.dumps(template(), ensure_ascii=False, indent=1)
    for own in ("DescriptionInDressUpEmployee", "DressUpEmployeeButton"):
        post = post.replace('"%s"' % own, '"%sPost"' % own if own.startswith("Desc") else '"DressUpEmployeePostButton"')
    with open(POST_TEMPLATE, "w", encoding="utf-8") as f:
        f.write(post + "\n")
    scene = json.load(open(SCENE, encoding="utf-8"))
    roots = {o["name"]: o for o in scene["objects"]}
    apps = find(roots["PhoneCanvas"], APPS.split("/", 1)[1])
    apps["children"] = [c for c in apps["children"] if c["name"] != NAME] + [app()]
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
