#!/usr/bin/env python3
"""Lays the collection book out in Data/Scenes/UIScene.json: its page in the phone's screen (six
tabs, each with its own entries and, for dishes and the farm, a search field; the title, the
unlocked count and the page bar), its detail panel beside the phone with its six pages, and its
slot at the end of UIPhone.allUI. The dish page's station label and ingredient slots are the menu
app's, the farm page is the farm app's panel, the palettes are the building apps' palette choice.
Running it again replaces what it wrote. Run from the repository root: python3 tools/scene_book_app.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scene_kitchen_app import BUTTON, INK, at, button, fill, find, image, node, text  # noqa: E402

SCENE = "Data/Scenes/UIScene.json"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
NAME = "Index"
ART = "UI/BookApp/"
ENTRIES = 12  # two rows of six

# (node, tab kind, entry kind, title, icon, search)
TABS = [
    ("Dish", "IndexRecipePageButton", "MenuIndexButton", "BookApp/Dishes", "dish", True),
    ("Farm", "IndexFarmPageButton", "FarmIndexButton", "BookApp/Farm", "farm", True),
    ("Kitchen", "IndexKitchenPageButton", "KitchenIndexButton", "BookApp/Kitchen", "kitchen", False),
    ("Furniture", "IndexFurniturePageButton", "FurnitureIndexButton", "BookApp/Furniture", "furniture", False),
    ("Level", "IndexLevelPageButton", "LevelIndexButton", "BookApp/Styles", "level", False),
    ("Outfit", "IndexOutfitPageButton", "OutfitIndexButton", "BookApp/Outfits", "outfit", False),
]
EXTRA = {
    "Farm": {"subGroupList": ["PlantCrop", "LandAnimals", "WaterAnimals"]},
    "Furniture": {"furnitureCategoryBaseList": ["Table", "Chair", "Door", "Window", "Carpet", "FloorDecoration",
                                                 "WallDecoration", "FoodDeliver", "DishDeliver"],
                  "floorDecorationLocalPosition": [0, -4, 0], "doorLocalPosition": [0, 4, 0]},
    "Outfit": {"hairPosition": [0, -6, 0], "facePosition": [0, -2, 0], "clothPosition": [0, 10, 0],
               "hatPosition": [0, -14, 0], "maskPosition": [0, -4, 0]},
}
# The interface hair colours in list order; swatch 0 is the hair's own colour (no dye).
HAIR = ["#FFF4DC", "#2B2320", "#8B4A2B", "#E8C26A", "#D9692E", "#C9C9D1", "#F3A7C4", "#5B7FD6"]
EYES = ["#6B4532", "#3D6FC8", "#4F9A5A", "#8A5AC8", "#C8553D", "#2B2320"]


def template(name):
    return json.load(open("Data/Templates/UI/%s.json" % name, encoding="utf-8"))


def moved(n, rt):
    n = copy.deepcopy(n)
    n["components"][0]["fields"] = rt
    return n


def entry(kind, k):
    x = 69 + 72 * (k % 6)
    y = -80 - 72 * (k // 6)
    fields = {"button": ".", "image": "./Holder/Picture"}
    holder_children = [node("Picture", at(0, 0, 48, 48, (0.5, 0.5)), [image(raycastTarget=False)])]
    if kind == "OutfitIndexButton":
        fields.update({"image": "./Holder/Back", "frontImage": "./Holder/Front", "picturePanel": "./Holder"})
        holder_children = [node("Back", at(0, 0, 48, 48, (0.5, 0.5)), [image(raycastTarget=False)]),
                           node("Front", at(0, 0, 48, 48, (0.5, 0.5)), [image(raycastTarget=False)])]
    scale = {"FurnitureIndexButton": 0.5, "LevelIndexButton": 0.5, "OutfitIndexButton": 0.5,
             "KitchenIndexButton": 0.5, "FarmIndexButton": 0.5}.get(kind)
    holder = node("Holder", at(0, 0, 56, 56, (0.5, 0.5)), [], holder_children)
    if scale:
        holder["scale"] = [scale, scale, 1]
    return node("E%d" % k, at(x, y, 64, 64), [image(ART + "entry.svg"), BUTTON, {"type": kind, "fields": fields}],
                [holder])


def search_field():
    f = copy.deepcopy(find(template("ManageMenu"), "Page/List/Search"))
    f["components"][0]["fields"] = at(84, -214, 150, 26)
    f["components"][1]["fields"]["sprite"] = ART + "search.svg"
    find(f, "Placeholder")["components"][1]["fields"]["term"] = "BookApp/Search"
    f["active"] = False
    return f


def tab(i, name, kind, entry_kind, title, icon, search):
    fields = {"titleName": title, "button": "./Button", "container": "./List",
              "entryButtons": ["./List/E%d" % k for k in range(ENTRIES)]}
    children = [button("Button", at(24 + 40 * i, -20, 34, 34), ART + "tab_%s.svg" % icon),
                node("List", fill(), [], [entry(entry_kind, k) for k in range(ENTRIES)], active=False)]
    if search:
        fields["searchInputField"] = "./Search"
        children.append(search_field())
    fields.update(EXTRA.get(name, {}))
    return node("Tab" + name, fill(), [{"type": kind, "fields": fields}], children)


def page_bar():
    return node("Bar", fill(), [], [
        button("First", at(190, -214, 28, 28), ART + "page_first.svg"),
        button("Previous", at(222, -214, 28, 28), "UI/Hud/previous.svg"),
        node("Page", at(264, -214, 50, 22), [text(14, bold=True)]),
        button("Next", at(306, -214, 28, 28), "UI/Hud/next.svg"),
        button("Last", at(338, -214, 28, 28), ART + "page_last.svg")])


def label(name, x, y, w, term=None, size=13, bold=False, align="MiddleLeft"):
    return node(name, at(x, y, w, 20), [text(size, align, term, bold)])


def swatch(name, x, y, colour, active=True):
    return node(name, at(x, y, 28, 28), [{"type": "HairColorIndexSlot", "fields": {"image": "./Colour", "button": "."}},
                                         image(ART + "swatch.svg"), BUTTON],
                [node("Colour", at(0, 1, 18, 18, (0.5, 0.5)), [image(color=colour, raycastTarget=False)])], active)


def palette_slots(prefix, count, y):
    base = template("ColorSelectFurnitureSlot")
    out = []
    for i in range(count):
        s = copy.deepcopy(base)
        s["name"] = "%s%d" % (prefix, i)
        s["components"][0]["fields"] = at(54 + 96 * (i % 3), y - 38 * (i // 3), 84, 32)
        comp = next(c for c in s["components"] if c["type"] == "ColorSelectFurnitureSlot")
        comp["type"] = "ColorSelectFurnitureIndexSlot"
        out.append(s)
    return out


def recipe_page():
    menu = find(template("ManageMenu"), "Page/Description/Panel")
    station = moved(find(menu, "Station"), {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
                                            "anchoredPosition": [250, -70], "sizeDelta": [36, 36]})
    slots = [moved(find(menu, "Slot%d" % i), {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                              "anchoredPosition": [14 + 46 * i, -250], "sizeDelta": [42, 42]})
             for i in range(6)]
    return node("Recipe", fill(), [], [
        node("Back", at(110, -100, 170, 128, (0, 1)), [image(ART + "lock.svg", preserveAspect=True, raycastTarget=False)],
             [node("Dish", at(0, 0, 100, 100, (0.5, 0.5)), [image(preserveAspect=True, raycastTarget=False)])]),
        station,
        label("PriceLabel", 60, -180, 100, "BookApp/Price"), label("Price", 190, -180, 100, bold=True),
        label("TimeLabel", 60, -202, 100, "BookApp/Time"), label("Duration", 190, -202, 100, bold=True),
        label("UnlockLabel", 60, -224, 100, "BookApp/UnlockFrom"), label("Unlock", 190, -224, 140, size=12, bold=True),
        label("IngredientsLabel", 60, -242, 100, "BookApp/Ingredients", 11)] + slots)


def farm_page():
    farm = copy.deepcopy(find(template("FarmApp"), "Description"))
    farm["name"] = "Farm"
    farm["components"] = [{"type": "RectTransform", "fields": fill()}] + [
        c for c in farm["components"] if c["type"] == "DescriptionInFarm"]
    fields = farm["components"][1]["fields"]
    for gone in ("furnitureNameText", "costText", "sizeText"):
        fields.pop(gone, None)
    farm["children"] = [c for c in farm["children"] if c["name"] not in ("Name", "CoinIcon", "Cost", "Size")]
    find(farm, "GrowLabel")["components"][1]["fields"]["term"] = "BookApp/GrowTime"
    for c in farm["children"]:
        rt = c["components"][0]["fields"]
        if c["name"] == "Ground":
            c["components"][0]["fields"] = at(150, -140, 110, 80, (0, 1))
            c["scale"] = [1.2, 1.2, 1]
        elif c["name"] in ("GrowLabel", "Grow"):
            rt.update({"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]})
            rt["anchoredPosition"] = [40 if c["name"] == "GrowLabel" else 150, -210]
        elif c["name"] in ("One", "Many"):
            rt.update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -270]})
    farm["active"] = False
    return farm


def kitchen_page():
    looks = [node("Look%d" % i, at(46 + 52 * i, -266, 44, 36), [
        {"type": "ColorSelectStationIndexSlot", "fields": {"customButton": "./Button", "label": "./Button/Label",
                                                            "image": "./Button"}}], [
        node("Button", fill(), [image("UI/Building/swatch.svg"), BUTTON],
             [node("Label", fill(), [text(12, bold=True)])])], active=False) for i in range(5)]
    return node("Kitchen", fill(), [], [
        node("Picture", at(150, -120, 96, 96, (0, 1)), [image(raycastTarget=False)]),
        node("Icon", at(40, -64, 28, 28), [image(raycastTarget=False, preserveAspect=True)]),
        label("TimeLabel", 60, -200, 110, "BookApp/WorkTime"), label("Duration", 190, -200, 100, bold=True),
    ] + looks, active=False)


def outfit_page():
    hair = [swatch("Hair%d" % i, 46 + 30 * i, -20, c) for i, c in enumerate(HAIR)]
    eyes = [swatch("Eye%d" % i, 46 + 30 * i, -20, c) for i, c in enumerate(EYES)]
    strip = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [10, -240],
             "sizeDelta": [280, 40]}
    grown = {"type": "HorizontalLayoutGroup", "fields": {"spacing": 4, "childAlignment": "MiddleCenter",
                                                          "childControlWidth": False, "childControlHeight": False}}
    return node("Outfit", fill(), [], [
        dict(node("Holder", at(150, -130, 64, 96, (0, 1)), [], [
            node("Back", at(0, 0, 48, 96, (0.5, 0.5)), [image(raycastTarget=False)]),
            node("Front", at(0, 0, 48, 96, (0.5, 0.5)), [image(raycastTarget=False)])]), scale=[1.6, 1.6, 1]),
        node("HairColors", strip, [], hair, active=False),
        node("EyeColors", strip, [], eyes, active=False),
        node("OutfitColors", strip, [grown], active=False),
        node("HatColors", strip, [grown], active=False),
        swatch("SwatchTemplate", 0, 0, "#FFFFFF", active=False)], active=False)


def furniture_page():
    return node("Furniture", fill(), [], [
        node("KindIcon", at(36, -62, 32, 32), [image(raycastTarget=False, preserveAspect=True)]),
        node("Placing", at(264, -62, 28, 28), [image(raycastTarget=False, preserveAspect=True)]),
        node("Holder", at(150, -150, 120, 120, (0, 1)), [],
             [node("Picture", at(0, 0, 96, 96, (0.5, 0.5)), [image(raycastTarget=False)])]),
    ] + palette_slots("Palette", 6, -236), active=False)


def level_page():
    return node("Level", fill(), [], [
        node("Picture", at(150, -140, 96, 96, (0, 1)), [image(raycastTarget=False)]),
        node("PictureFrame", at(150, -140, 120, 120, (0, 1)), [], [])] + palette_slots("Palette", 6, -236),
                active=False)


def description():
    fields = {
        "titleText": "./Title", "recipePage": "./Recipe", "farmPage": "./Farm", "kitchenPage": "./Kitchen",
        "outfitPage": "./Outfit", "furniturePage": "./Furniture", "levelPage": "./Level",
        "backgroundMenuImage": "./Recipe/Back", "menuImage": "./Recipe/Back/Dish", "lockMenuSprite": ART + "lock.svg",
        "stationHoldButton": "./Recipe/Station", "ingredientNotAvailableColor": "#9B9B9BFF",
        "priceText": "./Recipe/Price", "durationText": "./Recipe/Duration", "unlockFromText": "./Recipe/Unlock",
        "ingredientImageList": ["./Recipe/Slot%d" % i for i in range(6)], "questString": "BookApp/Quest",
        "farmDescription": "./Farm",
        "kitchenStationImage": "./Kitchen/Picture", "kitchenStationIconImage": "./Kitchen/Icon",
        "cookDurationText": "./Kitchen/Duration",
        "colorSelectStationIndexList": ["./Kitchen/Look%d" % i for i in range(5)],
        "colorSelectStationActiveColor": "#FFFFFF", "colorSelectStationInactiveColor": "#8C8C8C",
        "hairStyleString": "BookApp/HairStyle", "hatString": "BookApp/Hat", "faceString": "BookApp/Face",
        "outfitString": "BookApp/Outfit", "frontBodyPartImage": "./Outfit/Holder/Front",
        "bodyPartImage": "./Outfit/Holder/Back", "hairColorPanel": "./Outfit/HairColors",
        "eyeColorPanel": "./Outfit/EyeColors", "outfitColorPanel": "./Outfit/OutfitColors",
        "hatColorPanel": "./Outfit/HatColors",
        "hairColorIndexSlots": ["./Outfit/HairColors/Hair%d" % i for i in range(len(HAIR))],
        "eyeColorIndexSlots": ["./Outfit/EyeColors/Eye%d" % i for i in range(len(EYES))],
        "colorSlotTemplate": "./Outfit/SwatchTemplate",
        "doorsString": "BookApp/Doors", "deliverStationsString": "BookApp/DeliverStations",
        "tablesString": "BookApp/Tables", "chairsString": "BookApp/Chairs", "carpetsString": "BookApp/Carpets",
        "windowsString": "BookApp/Windows", "shelvesString": "BookApp/Shelves", "plantsString": "BookApp/Plants",
        "lightingString": "BookApp/Lighting", "decorativeString": "BookApp/Decorative",
        "fountainString": "BookApp/Fountain", "wallString": "BookApp/Wall",
        "doorsSprite": "UI/Building/group_doors.svg", "deliversSprite": "UI/Building/group_passes.svg",
        "tablesSprite": "UI/Building/group_tables.svg", "chairsSprite": ART + "kind_chairs.svg",
        "carpetsSprite": "UI/Building/group_carpets.svg", "windowsSprite": ART + "kind_windows.svg",
        "shelvesSprite": "UI/Building/group_cabinets.svg", "plantsSprite": "UI/Building/group_plants.svg",
        "lightingSprite": "UI/Building/group_lights.svg", "decorativeSprite": "UI/Building/group_ceramics.svg",
        "fountainSprite": "UI/Building/group_fountains.svg", "wallSprite": "UI/Building/group_wall.svg",
        "furnitureImage": "./Furniture/Holder/Picture", "furnitureIcon": "./Furniture/KindIcon",
        "furniturePlacingIcon": "./Furniture/Placing", "floorDecorationLocalPosition": [0, -6, 0],
        "floorPlacingSprite": "UI/Building/place_floor.svg", "bothPlacingSprite": "UI/Building/place_both.svg",
        "wallPlacingSprite": "UI/Building/place_wall.svg",
        "changeFurnitureColorSlotList": ["./Furniture/Palette%d" % i for i in range(6)],
        "fenceString": "BookApp/Fence", "tileString": "BookApp/Floor", "wallpaperString": "BookApp/Wallpaper",
        "levelImage": "./Level/Picture", "changeLevelColorSlotList": ["./Level/Palette%d" % i for i in range(6)],
        "panelRect": ".", "background": "./Background"}
    return node("Description", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [1, 1], "anchoredPosition": [-8, 0],
                                "sizeDelta": [300, 330]}, [{"type": "DescriptionInIndex", "fields": fields}], [
        node("Background", fill(), [image("UI/Building/panel.svg", type="Sliced", border=[20, 20, 20, 20],
                                          raycastTarget=True)]),
        node("Title", at(150, -26, 260, 26, (0, 1)), [text(16, bold=True)]),
        recipe_page(), farm_page(), kitchen_page(), outfit_page(), furniture_page(), level_page()], active=False)


def app():
    tabs = [tab(i, *t) for i, t in enumerate(TABS)]
    page = node("Page", fill(), [{"type": "CanvasGroup"}], tabs + [
        node("Title", at(354, -20, 160, 24), [text(15, "MiddleLeft", bold=True)]),
        node("Limit", at(-34, -20, 60, 22, (1, 1)), [text(14, "MiddleRight", bold=True)]),
        page_bar(), description()], active=False)
    fields = {
        "panel": "./Page", "canvasGroup": "./Page", "uiName": "BookApp/Title", "uiSprite": "UI/Apps/book.svg",
        "indexTypePageList": ["./Page/Tab" + t[0] for t in TABS], "description": "./Page/Description",
        "titleText": "./Page/Title", "limitText": "./Page/Limit", "pageAmountText": "./Page/Bar/Page",
        "previousPageButton": "./Page/Bar/Previous", "nextPageButton": "./Page/Bar/Next",
        "previousMaxPageButton": "./Page/Bar/First", "nextMaxPageButton": "./Page/Bar/Last",
        "lockButtonColor": "#4A4A4AFF", "hoverOffset": [0, 34]}
    return node(NAME, fill(), [{"type": "IndexUI", "fields": fields}], [page])


def main():
    scene = json.load(open(SCENE, encoding="utf-8"))
    roots = {o["name"]: o for o in scene["objects"]}
    apps = find(roots["PhoneCanvas"], APPS.split("/", 1)[1])
    apps["children"] = [c for c in apps["children"] if c["name"] != NAME] + [app()]
    fields = roots["UIPhone"]["components"][0]["fields"]
    if APPS + "/" + NAME not in fields["allUI"]:
        fields["allUI"].append(APPS + "/" + NAME)
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
