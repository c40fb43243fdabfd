#!/usr/bin/env python3
"""Lays the kitchen app out in Data/Scenes/UIScene.json: its page in the phone's screen (tabs, tool
bar, station rows, the shared catalogue list, the description panel with six look buttons), its
slot in UIPhone.allUI and UIPhone.uiStationPath. Running it again replaces what it wrote.
Run from the repository root: python3 tools/scene_kitchen_app.py
"""
import json

SCENE = "Data/Scenes/UIScene.json"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
NAME = "Kitchen"
INK = "#5B3A29"


def node(name, rt, components=(), children=(), active=True):
    n = {"name": name, "components": [{"type": "RectTransform", "fields": rt}] + list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def at(x, y, w, h, anchor=(0, 1), pivot=None):
    rt = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot:
        rt["pivot"] = list(pivot)
    return rt


def fill(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def image(sprite=None, **fields):
    f = dict(fields)
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(size=16, align="MiddleCenter", term=None, bold=False, value=None):
    f = {"fontSize": size, "color": INK, "alignment": align, "raycastTarget": False}
    if bold:
        f["bold"] = True
    if term:
        f["term"] = term
    if value is not None:
        f["text"] = value
    return {"type": "Text", "fields": f}


BUTTON = {"type": "CustomButton", "fields": {"transition": "ColorTint", "colors": {
    "highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB", "disabledColor": "#A89C90"}}}


def button(name, rt, sprite, children=(), extra=()):
    return node(name, rt, [image(sprite), BUTTON] + list(extra), children)


def new_mark():
    return node("New", at(-4, -4, 18, 18, (1, 1)), [image("UI/Phone/new_mark.svg", raycastTarget=False)], active=False)


def tool(name, x, term):
    return button(name, at(x, -24, 40, 40, (1, 1)), "UI/KitchenApp/look_button.svg",
                  [node("Label", fill(), [text(8, term=term, bold=True)])])


def row_template():
    return node("RowTemplate", at(0, 0, 300, 66), [
        {"type": "UIStationSlot", "fields": {
            "button": "./Button", "buildingImage": "./Button/Counter", "buildingBackgroundImage": "./Button",
            "stationIconImage": "./Button/Icon", "stationNameText": "./Button/Name", "levelGroup": "./Button/Level",
            "levelText": "./Button/Level/Number", "currentLevelImage": "./Button/Level/Fill", "unlockButton": "./Buy",
            "unlockButtonText": "./Buy/Label", "costPriceGroup": "./Buy/Price", "upgradeCostText": "./Buy/Price",
            "newImageObject": "./New", "lockColor": "#6E6E6E", "unlockColor": "#FFFFFF", "enoughColor": INK,
            "notEnoughColor": "#D9433A", "fadeTextColorDuration": 0.2, "cookingSprite": "UI/KitchenApp/row_cooking.svg",
            "processedSprite": "UI/KitchenApp/row_processed.svg", "buildingImageScale": 0.4, "unlockString": "KitchenApp/Unlock",
            "upgradeString": "KitchenApp/Upgrade", "maxString": "KitchenApp/Max"}}], [
        button("Button", fill(), "UI/KitchenApp/row_cooking.svg", [
            node("Counter", at(36, 0, 48, 48, (0, 0.5)), [image(preserveAspect=True, raycastTarget=False)]),
            node("Icon", at(78, 14, 22, 22, (0, 0.5)), [image(raycastTarget=False)]),
            node("Name", at(140, 14, 110, 22, (0, 0.5)), [text(13, "MiddleLeft", bold=True)]),
            node("Level", at(140, -12, 100, 14, (0, 0.5)), [image("UI/KitchenApp/level_bar.svg", raycastTarget=False)], [
                node("Fill", fill(), [image("UI/KitchenApp/level_fill.svg", type="Filled", fillMethod="Horizontal",
                                            raycastTarget=False)]),
                node("Number", at(-12, 0, 24, 14, (0, 0.5)), [text(12, bold=True)])]),
        ]),
        button("Buy", at(-46, 0, 84, 40, (1, 0.5)), "UI/KitchenApp/buy_button.svg", [
            node("Label", at(0, 8, 88, 18, (0.5, 0.5)), [text(12, bold=True)]),
            node("Price", at(0, -9, 88, 16, (0.5, 0.5)), [text(12)])]),
        new_mark()], active=False)


def slot_template():
    return node("SlotTemplate", at(0, 0, 72, 88), [
        {"type": "UIFurnitureSlot", "fields": {
            "buildingImage": "./Button/Picture", "button": "./Button", "newObject": "./New",
            "furniturePriceText": "./Button/Price/Text", "priceBackgroundImage": "./Button/Price",
            "amountObject": "./Button/Amount", "amountText": "./Button/Amount/Text", "limitText": "KitchenApp/Limit",
            # Ink on the white price tag; the default white would vanish on it.
            "enoughColor": INK, "starEnoughColor": "#B8860B", "notEnoughColor": "#D9433A"}}], [
        button("Button", fill(), "UI/KitchenApp/look_button.svg", [
            node("Picture", at(0, 8, 64, 64, (0.5, 0.5)), [image(preserveAspect=True, raycastTarget=False)]),
            node("Price", at(0, 10, 64, 20, (0.5, 0), (0.5, 0.5)), [image("UI/KitchenApp/buy_button.svg", raycastTarget=False)],
                 [node("Text", fill(), [dict(text(12, bold=True), fields=dict(text(12, bold=True)["fields"], autoSize=True,
                                                                               minSize=7, maxSize=12))])]),
            node("Amount", at(-10, -10, 22, 22, (1, 1)), [image("UI/Building/badge_amount.svg", raycastTarget=False)],
                 [node("Text", fill(), [dict(text(11, bold=True), fields=dict(text(11, bold=True)["fields"], color="#FFFFFF"))])],
                 active=False)]),
        new_mark()], active=False)


def swatch_template():
    # One palette choice: up to four colours in a square, as the diner panel draws them.
    colours = [node("Colour%d" % k, at(4 + 10 * (k % 2), 14 - 10 * (k // 2), 10, 10, (0, 0), (0, 0)),
                    [image(raycastTarget=False)], active=False) for k in range(4)]
    return node("SwatchTemplate", {"sizeDelta": [28, 28]}, [
        image("UI/Building/swatch.svg"),
        {"type": "CustomButton", "fields": {"transition": "ColorTint", "colors": {
            "highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB", "disabledColor": "#F2C98A"}}},
        {"type": "ColorSelectFurnitureSlot", "fields": {
            "customButton": ".", "furnitureImageList": ["./Colour%d" % k for k in range(4)]}}], colours, active=False)


def description():
    looks = []
    for i in range(6):
        looks.append(node("Look%d" % i, at(20 + i * 30, -14, 26, 26), [
            {"type": "ColorSelectStationSlot", "fields": {"customButton": "./Button", "image": "./Button"}}], [
            node("Button", fill(), [image("UI/KitchenApp/look_button.svg"), BUTTON],
                 [node("Label", fill(), [text(10, bold=True, value="VI" if i == 5 else "")])])], active=False))
    return node("Description", at(-104, -136, 200, 224, (1, 1)), [
        image("UI/KitchenApp/panel.svg", raycastTarget=False),
        {"type": "DescriptionInCookingStation", "fields": {
            "uiStation": APPS + "/" + NAME, "panel": ".", "buildingTab": "./Kind", "upgradeTab": "./Station",
            "furnitureNameText": "./Name", "furnitureSImage": "./Kind/Picture", "stationYPostion": 6,
            "buildingCostText": "./Kind/Cost", "sizeText": "./Kind/Size", "floorIconImage": "./Kind/Place",
            "floorIconSprite": "UI/KitchenApp/tab_building.svg", "bothIconSprite": "UI/KitchenApp/tab_building.svg",
            "wallIconSprite": "UI/KitchenApp/tab_decoration.svg", "iconParent": "./Kind/StationIcon",
            "iconImage": "./Kind/StationIcon", "limitText": "KitchenApp/Limit", "colorSelectParent": "./Kind/Looks",
            "colorSelectList": ["./Kind/Looks/Look%d" % i for i in range(6)], "activeColor": "#FFFFFF",
            "inactiveColor": "#8C8C8C", "colorDecorationSelectParent": "./Kind/Palette",
            "colorDecorationSelectTemplate": "./Kind/Palette/SwatchTemplate",
            "cookingStationImage": "./Station/Now", "cookingStationImage2": "./Station/Next",
            "stationIconImage": "./Station/Icon", "differentPoint": -40, "upgradeMenuTab": "./Station/Dish",
            "upgradeMenuText": "./Station/Dish/Name", "upgradeMenuTextRectTransform": "./Station/Dish/Name",
            "upgradeMenuImage": "./Station/Dish/Picture", "relativeIngredientTab": "./Station/Ingredients",
            "relativeIngredientImage": ["./Station/Ingredients/I%d" % i for i in range(4)],
            "durationText": "./Station/Duration", "buyButton": "./Station/Buy", "buyButtonText": "./Station/Buy/Label",
            "buyPriceText": "./Station/Buy/Price", "unlockString": "KitchenApp/Unlock", "upgradeString": "KitchenApp/Upgrade",
            "maxString": "KitchenApp/Max", "panelRect": "."}}], [
        node("Name", at(0, -22, 184, 24, (0.5, 1)), [text(14, bold=True)]),
        node("Kind", fill(), [], [
            node("Picture", at(0, 10, 96, 96, (0.5, 0.5)), [image(preserveAspect=True, raycastTarget=False)]),
            node("StationIcon", at(24, -52, 24, 24, (0, 1)), [image(raycastTarget=False)]),
            node("Place", at(-24, -52, 24, 24, (1, 1)), [image(raycastTarget=False)]),
            node("Size", at(-24, -78, 40, 18, (1, 1)), [text(12)]),
            node("Cost", at(0, 48, 120, 20, (0.5, 0)), [text(14, bold=True)]),
            node("Looks", at(0, 4, 200, 30, (0, 0), (0, 0)), [], looks),
            node("Palette", at(0, 4, 200, 30, (0, 0), (0, 0)), [{"type": "HorizontalLayoutGroup", "fields": {
                "spacing": 4, "childAlignment": "MiddleLeft", "padding": [20, 0, 0, 0], "childControlWidth": False,
                "childControlHeight": False}}], [swatch_template()], active=False)]),
        node("Station", fill(), [], [
            node("Now", at(0, 24, 80, 80, (0.5, 0.5)), [image(preserveAspect=True, raycastTarget=False)]),
            node("Next", at(40, 24, 80, 80, (0.5, 0.5)), [image(preserveAspect=True, raycastTarget=False)], active=False),
            node("Icon", at(24, -52, 24, 24, (0, 1)), [image(raycastTarget=False)]),
            node("Dish", at(0, -36, 180, 26, (0.5, 0.5)), [], [
                node("Picture", at(14, 0, 24, 24, (0, 0.5)), [image(preserveAspect=True, raycastTarget=False)]),
                node("Name", at(100, 0, 120, 22, (0, 0.5)), [text(12, "MiddleLeft")])], active=False),
            node("Ingredients", at(0, -36, 180, 26, (0.5, 0.5)), [{"type": "HorizontalLayoutGroup", "fields": {
                "spacing": 4, "childAlignment": "MiddleCenter", "childControlWidth": False, "childControlHeight": False}}],
                 [node("I%d" % i, at(0, 0, 24, 24), [image(preserveAspect=True, raycastTarget=False)], active=False)
                  for i in range(4)], active=False),
            node("Duration", at(0, 50, 184, 18, (0.5, 0)), [text(12)]),
            button("Buy", at(0, 26, 120, 36, (0.5, 0)), "UI/KitchenApp/buy_button.svg", [
                node("Label", at(0, 7, 116, 16, (0.5, 0.5)), [text(12, bold=True)]),
                node("Price", at(0, -8, 116, 14, (0.5, 0.5)), [text(11)])])]),
    ], active=False)


def list_view(name, horizontal):
    layout = "HorizontalLayoutGroup" if horizontal else "VerticalLayoutGroup"
    return node(name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [(8 - 214) / 2, (8 - 52) / 2],
                      "sizeDelta": [-(8 + 214), -(8 + 52)]}, [
        {"type": "RectMask"},
        {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": horizontal, "vertical": not horizontal}}], [
        node("Content", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, 0],
                         "sizeDelta": [1400, 88] if horizontal else [300, 600]},
             [{"type": layout, "fields": {"spacing": 6, "childAlignment": "UpperLeft", "padding": [0, 0, 0, 0],
                                          "childControlWidth": False, "childControlHeight": False}}])])


def app():
    tabs = [button(n, at(30 + i * 50, -24, 44, 44), "UI/KitchenApp/tab_%s.svg" % icon, [new_mark()] if n != "Decoration" else [])
            for i, (n, icon) in enumerate([("Upgrade", "upgrade"), ("Building", "building"), ("Decoration", "decoration")])]
    tools = [tool(n, -24 - i * 42, "KitchenApp/" + n) for i, n in enumerate(["Clear", "Flip", "Copy", "Move", "Sell"])]
    building = list_view("Building", True)
    building["children"] += [node("BuildingTitle", at(0, 12, 200, 20, (0, 1), (0, 0)), [text(13, "MiddleLeft", "KitchenApp/BuildingTitle", True)]),
                             node("DecorationTitle", at(0, 12, 200, 20, (0, 1), (0, 0)),
                                  [text(13, "MiddleLeft", "KitchenApp/DecorationTitle", True)], active=False)]
    page = node("Page", fill(), [{"type": "CanvasGroup"}],
                [node("Tabs", fill(), [], tabs), node("Tools", fill(), [], tools), list_view("Upgrade", False), building,
                 description()], active=False)
    fields = {
        "panel": "./Page", "canvasGroup": "./Page", "uiName": "KitchenApp/Name", "uiSprite": "UI/Apps/kitchen.svg",
        "confirmText": "KitchenApp/CloseCafeQuestion", "clearText": "KitchenApp/ClearQuestion",
        "removeFurnitureButton": "./Page/Tools/Sell", "moveFurnitureButton": "./Page/Tools/Move",
        "copyFurnitureButton": "./Page/Tools/Copy", "flipFurnitureButton": "./Page/Tools/Flip",
        "clearFurnitureButton": "./Page/Tools/Clear", "clearString": "KitchenApp/Clear", "deleteString": "KitchenApp/Sell",
        "moveString": "KitchenApp/Move", "copyString": "KitchenApp/Copy", "flipString": "KitchenApp/Flip",
        "hoverOffset": [0, 40], "hoverSmallOffset": [0, 30],
        "cookingStationManageSO": "CookingStationManageSO", "processedIngredientManageSo": "ProcessedIngredientManageSO",
        "scrollRect": "./Page/Building", "content": "./Page/Building/Content", "furnitureSlotTemplate": "./SlotTemplate",
        "buildingTab": "./Page/Building", "buildingContainer": "./Page/Building/Content",
        "buildingSubGroup": ["CookingCounter", "PreparationCounter", "Fridge", "FoodDeliver", "DishDeliver"],
        "decorationSubGroup": ["FloorDecoration", "WallDecoration"], "furnitureSlotImageScale": 0.6,
        "stationSlotTemplate": "./RowTemplate", "upgradeTab": "./Page/Upgrade", "upgradeContainer": "./Page/Upgrade/Content",
        "buildingButton": "./Page/Tabs/Building", "upgradeButton": "./Page/Tabs/Upgrade",
        "decorationButton": "./Page/Tabs/Decoration", "buildingTitleObject": "./Page/Building/BuildingTitle",
        "decorationTitleObject": "./Page/Building/DecorationTitle", "buildingString": "KitchenApp/BuildingTab",
        "upgradeString": "KitchenApp/UpgradeTab", "decorationString": "KitchenApp/DecorationTab",
        "upgradeNotificationObject": "./Page/Tabs/Upgrade/New", "buildingNotificationObject": "./Page/Tabs/Building/New",
        "descriptionInCookingStation": "./Page/Description",
        "cookingStationDataSOForTutorial": "Stove", "processedStationDataSOForTutorial": "Mill",
        "foodDeliverBaseSO": "132_FoodDeliver_Kitchen"}
    return node(NAME, fill(), [{"type": "UIStation", "fields": fields}], [page, row_template(), slot_template()])


def find(n, path):
    for part in path.split("/"):
        n = next(c for c in n.get("children", []) if c["name"] == part)
    return n


def main():
    scene = json.load(open(SCENE, encoding="utf-8"))
    roots = {o["name"]: o for o in scene["objects"]}
    phone = roots["UIPhone"]
    # The bare hand-over object goes: the app itself lives in the phone's screen.
    phone["children"] = [c for c in phone.get("children", []) if c["name"] != "UIStation"]
    apps = find(roots["PhoneCanvas"], APPS.split("/", 1)[1])
    # Replaced where it stands: the screen's order is the apps' drawing order.
    names = [c["name"] for c in apps["children"]]
    if NAME in names:
        apps["children"][names.index(NAME)] = app()
    else:
        apps["children"].append(app())
    fields = phone["components"][0]["fields"]
    fields["uiStationPath"] = APPS + "/" + NAME
    if APPS + "/" + NAME not in fields["allUI"]:
        fields["allUI"].append(APPS + "/" + NAME)
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
