#!/usr/bin/env python3
"""Lays out the storage app and the ingredient order window: their pages as the interface templates
Data/Templates/UI/StorageApp.json and Data/Templates/UI/BuyIngredient.json, their objects among the
phone's apps in Data/Scenes/UIScene.json, the storage app's slot in UIPhone.allUI and
UIPhone.storageUIApp (new ones at the end). The order window gets no slot: buying is not settled.
The panel's processed rows open the menu app's ingredient card, copied from its template. Running
it again replaces what it wrote where it stands.
Run from the repository root: python3 tools/scene_storage_app.py
"""
import json

SCENE = "Data/Scenes/UIScene.json"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
INK = "#5B3A29"
ART = "UI/StorageApp/"
BUTTON_COLOURS = {"highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB", "disabledColor": "#FFFFFF"}


def node(name, rt, components=(), children=(), active=True):
    n = {"name": name, "components": [{"type": "RectTransform", "fields": rt}] + list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def at(x, y, w, h, anchor=(0, 1), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot or anchor),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def fill(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
            "sizeDelta": [-2 * inset, -2 * inset]}


def image(sprite=None, raycast=False, sliced=None, **fields):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if sliced:
        f["type"] = "Sliced"
        f["border"] = [sliced] * 4
    f.update(fields)
    return {"type": "Image", "fields": f}


def text(size, align="MiddleCenter", term=None, colour=INK, **fields):
    f = {"fontSize": size, "color": colour, "alignment": align, "raycastTarget": False}
    if term:
        f["term"] = term
    f.update(fields)
    return {"type": "Text", "fields": f}


def button(disabled="#FFFFFF", label=None):
    colours = dict(BUTTON_COLOURS, disabledColor=disabled)
    f = {"transition": "ColorTint", "colors": colours}
    if label:
        f["text"] = label
    return {"type": "CustomButton", "fields": f}


def pressable(name, rt, sprite, sliced=None, children=(), disabled="#FFFFFF", label=None, extra=()):
    return node(name, rt, [image(sprite, True, sliced), button(disabled, label)] + list(extra), children)


# ---- the storage app ----------------------------------------------------------------------------

CATEGORIES = [
    # name, icon, subGroup, plantType, title, isValuable
    ("All", ART + "type_all.svg", None, None, "StorageApp/All", False),
    ("Grain", "UI/FarmApp/tab_grain.svg", "PlantCrop", "Grain", "FarmApp/Grain", False),
    ("Root", "UI/FarmApp/tab_root.svg", "PlantCrop", "Root", "FarmApp/Root", False),
    ("Vegetable", "UI/FarmApp/tab_vegetable.svg", "PlantCrop", "Vegetable", "FarmApp/Vegetable", False),
    ("Fruit", "UI/FarmApp/tab_fruit.svg", "PlantCrop", "Fruit", "FarmApp/Fruit", False),
    ("Flower", "UI/FarmApp/tab_flower.svg", "PlantCrop", "Flower", "FarmApp/Flower", False),
    ("Land", "UI/FarmApp/tab_land.svg", "LandAnimals", None, "FarmApp/LandAnimals", False),
    ("Water", "UI/FarmApp/tab_water.svg", "WaterAnimals", None, "FarmApp/WaterAnimals", False),
    ("Valuable", ART + "type_valuable.svg", "LandAnimals", None, "StorageApp/Valuable", True),
]
COLUMNS, ROWS = 7, 2


def category(i, name, icon, sub, plant, title, valuable):
    kind = {"icon": icon, "name": title}
    if sub:
        kind["subGroup"] = sub
    if plant:
        kind["plantType"] = plant
    return pressable(name, at(8 + i * 44, -6, 40, 40), icon, disabled="#CDB89A",
                     extra=[{"type": "StorageTypeButton",
                             "fields": {"furnitureType": kind, "isValuable": valuable, "customButton": "."}}])


def grid_button(i):
    x, y = i % COLUMNS, i // COLUMNS
    contents = node("Contents", fill(), children=[
        node("Icon", at(0, 4, 40, 40, (0.5, 0.5)), [image(preserveAspect=True)]),
        node("Badge", at(-3, 3, 36, 18, (1, 0)), [image(ART + "badge.svg", sliced=9)], [
            node("Amount", fill(), [text(12, colour="#FFFFFF", bold=True)])])])
    # The pinned look is the disabled sprite the list gives a button with an entry.
    swap = {"type": "CustomButton", "fields": {"transition": "SpriteSwap"}}
    return node("Item%d" % i, at(10 + x * 68, -54 - y * 68, 62, 62),
                [image(ART + "slot.svg", True, 14), swap,
                 {"type": "StorageManagerButton",
                  "fields": {"customButton": ".", "selectBackground": ART + "slot_pinned.svg",
                             "unselectBackground": ART + "slot.svg", "ingredientImage": "./Contents/Icon",
                             "amountText": "./Contents/Badge/Amount", "componentGroup": "./Contents"}}],
                [contents])


def page_controls():
    def arrow(name, x, sprite):
        return pressable(name, at(x, 4, 26, 26, (0.5, 0)), "UI/MenuApp/" + sprite)
    return [arrow("First", -100, "page_first.svg"), arrow("Previous", -66, "page_previous.svg"),
            node("Page", at(0, 4, 80, 26, (0.5, 0)), [text(14)]),
            arrow("Next", 66, "page_next.svg"), arrow("Last", 100, "page_last.svg")]


def processed_row(i):
    return node("Made%d" % i, at(24 + i * 52, -148, 44, 44),
                [image("UI/MenuApp/slot.svg", True, 12), button(),
                 {"type": "IngredientImage",
                  "fields": {"ingredientImage": "./Icon", "amountText": "./Amount", "hoverButton": "."}}],
                [node("Icon", at(0, 2, 32, 32, (0.5, 0.5)), [image(preserveAspect=True)]),
                 node("Amount", at(-3, 1, 30, 14, (1, 0)), [text(11, "LowerRight", bold=True)])])


def menu_card():
    """The menu app's ingredient card, the one the processed rows open on hover."""
    with open("Data/Templates/UI/ManageMenu.json", encoding="utf-8") as f:
        menu = json.load(f)
    card = find([menu], "Panel/Page/Description/Card")
    card["active"] = False
    return card


def description():
    sell = node("Sell", fill(), children=[
        pressable("Min", at(24, -240, 36, 32), ART + "min.svg"),
        pressable("Minus", at(64, -240, 36, 32), ART + "minus.svg"),
        node("Field", at(104, -240, 80, 32), [
            image(ART + "field.svg", True, 12),
            {"type": "InputField", "fields": {"textComponent": "Text", "characterLimit": 11, "transition": "None"}}],
            [node("Text", fill(6), [text(16, bold=True)])]),
        pressable("Plus", at(188, -240, 36, 32), ART + "plus.svg"),
        pressable("Max", at(228, -240, 36, 32), ART + "max.svg"),
        pressable("SellButton", at(0, 18, 132, 36, (0.5, 0)), ART + "sell.svg", 18,
                  [node("Label", fill(), [text(16, term="StorageApp/Sell", colour="#FFFFFF", bold=True)])])])
    panel = node("Panel", fill(), [image(ART + "panel.svg", True, 28)], [
        node("Name", at(0, -14, 240, 26, (0.5, 1)), [text(18, bold=True, autoSize=True, minSize=10, maxSize=18)]),
        node("Icon", at(28, -46, 72, 72), [image(preserveAspect=True)]),
        node("InStock", at(114, -52, 160, 20), [text(13, "MiddleLeft", term="StorageApp/InStock")]),
        node("Amount", at(114, -74, 160, 30), [text(24, "MiddleLeft", bold=True)]),
        node("Made", fill(), children=[node("MadeInto", at(24, -126, 250, 18), [text(13, "MiddleLeft", term="StorageApp/MadeInto")])]
             + [processed_row(i) for i in range(4)]),
        node("Price", at(0, -196, 124, 36, (0.5, 1)), [image(ART + "price_money.svg", sliced=18)], [
            node("Text", at(12, 0, 90, 36, (0.5, 0.5)), [text(18, bold=True)])]),
        sell])
    return node("Description", at(-8, 0, 300, 340, (0, 1), (1, 1)),
                [{"type": "StorageDescription", "fields": {
                    "ingredientImage": "./Panel/Icon", "ingredientText": "./Panel/Name", "amountText": "./Panel/Amount",
                    "ingredientImageList": ["./Panel/Made/Made%d" % i for i in range(4)],
                    "processedIngredientGroup": "./Panel/Made", "priceText": "./Panel/Price/Text",
                    "priceBackgroundImage": "./Panel/Price",
                    "ingredientAvailableColor": "#FFFFFF", "ingredientNotAvailableColor": "#9B9B9BFF",
                    "itemSellAmountInputField": "./Panel/Sell/Field", "minButton": "./Panel/Sell/Min",
                    "lButton": "./Panel/Sell/Minus", "rButton": "./Panel/Sell/Plus", "maxButton": "./Panel/Sell/Max",
                    "sellButton": "./Panel/Sell/SellButton", "sellGroup": "./Panel/Sell", "isSellAvailable": True,
                    "eachStepAmount": 10, "normalPriceSprite": ART + "price_money.svg",
                    "starPriceSprite": ART + "price_star.svg", "normalPriceColor": INK, "starPriceColor": "#6A4FB0FF",
                    "minSellItem": 1, "panelRect": ".", "background": "./Panel", "holdIngredient": "./Card"}}],
                [panel, menu_card()], active=False)


def storage_template():
    page = node("Page", fill(), [{"type": "CanvasGroup"}],
                [category(i, *c) for i, c in enumerate(CATEGORIES)]
                + [pressable("Sort", at(-8, -6, 40, 40, (1, 1)), ART + "sort_descend.svg")]
                + [grid_button(i) for i in range(COLUMNS * ROWS)]
                + page_controls() + [description()], active=False)
    return node("Panel", fill(), children=[page])


def storage_object():
    return {"name": "StorageManagerUI",
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                           {"type": "StorageManagerUI", "fields": {
                               "panelTemplate": "UI/StorageApp", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
                               "uiName": "StorageApp/Name", "uiSprite": "UI/Apps/storage.svg",
                               "buttonList": ["./Panel/Page/Item%d" % i for i in range(COLUMNS * ROWS)],
                               "rArrow": "./Panel/Page/Next", "lArrow": "./Panel/Page/Previous",
                               "maxRArrow": "./Panel/Page/Last", "maxLArrow": "./Panel/Page/First",
                               "pageText": "./Panel/Page/Page",
                               "furnitureManageSo": "FurnitureManageSo",
                               "typeButtonList": ["./Panel/Page/" + c[0] for c in CATEGORIES],
                               "sortButton": "./Panel/Page/Sort", "sortButtonImage": "./Panel/Page/Sort",
                               "descendSprite": ART + "sort_descend.svg", "ascendSprite": ART + "sort_ascend.svg",
                               "firstCustomButton": "./Panel/Page/All",
                               "nextButton": "./Panel/Page/Next", "previousButton": "./Panel/Page/Previous",
                               "nextMaxButton": "./Panel/Page/Last", "previousMaxButton": "./Panel/Page/First",
                               "description": "./Panel/Page/Description"}}]}


# ---- the ingredient order window ----------------------------------------------------------------

ORDER = [("AnimalProduct", "animalProduct", "animalProductTotalPriceText"),
         ("Carb", "carb", "carbTotalPriceText"),
         ("Seasoning", "seasoning", "seasoningTotalPriceText"),
         ("VegetableFruit", "vegetableFruit", "vegetableTotalPricePriceText")]


def order_row(i, name):
    y = -40 - i * 46
    return node(name, fill(), children=[
        node("Label", at(12, y, 150, 32), [text(14, "MiddleLeft", term="BuyIngredient/" + name)]),
        pressable("Minus", at(166, y, 36, 32), ART + "minus.svg"),
        node("Amount", at(204, y, 52, 32), [text(16, bold=True)]),
        pressable("Plus", at(258, y, 36, 32), ART + "plus.svg"),
        node("Price", at(298, y, 40, 32), [text(12)]),
        node("Total", at(338, y, 50, 32), [text(15, bold=True)]),
        pressable("Buy", at(390, y, 96, 32), ART + "sell.svg", 16, disabled="#B8AEA3",
                  children=[node("Label", fill(), [text(14, term="BuyIngredient/Buy", colour="#FFFFFF", bold=True)])])])


def order_template():
    page = node("Page", fill(), [{"type": "CanvasGroup"}],
                [node("Title", at(0, -6, 300, 28, (0.5, 1)), [text(18, term="BuyIngredient/Title", bold=True)])]
                + [order_row(i, r[0]) for i, r in enumerate(ORDER)]
                + [pressable("BuyAll", at(0, 10, 170, 34, (0.5, 0)), ART + "sell.svg", 17, disabled="#B8AEA3",
                             label="./Label",
                             children=[node("Caption", at(12, 0, 80, 34, (0, 0.5)),
                                            [text(14, term="BuyIngredient/BuyAll", colour="#FFFFFF", bold=True)]),
                                       node("Label", at(-12, 0, 60, 34, (1, 0.5)), [text(15, colour="#FFFFFF", bold=True)])])],
                active=False)
    return node("Panel", fill(), children=[page])


def order_object():
    fields = {"panelTemplate": "UI/BuyIngredient", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
              "uiName": "BuyIngredient/Title", "uiSprite": "UI/Apps/storage.svg", "limit": 999, "step": 1,
              "totalPriceButton": "./Panel/Page/BuyAll"}
    for name, key, total in ORDER:
        base = "./Panel/Page/" + name + "/"
        fields[key + "AmountText"] = base + "Amount"
        fields[key + "PriceText"] = base + "Price"
        fields[total] = base + "Total"
        fields[key + "TotalPriceButton"] = base + "Buy"
        fields[key + "AddButton"] = base + "Plus"
        fields[key + "RemoveButton"] = base + "Minus"
    return {"name": "BuyIngredientUI",
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                           {"type": "BuyIngredientUI", "fields": fields}]}


# ---- the scene ----------------------------------------------------------------------------------

def find(nodes, path):
    head, _, rest = path.partition("/")
    for n in nodes:
        if n.get("name") == head:
            return n if not rest else find(n.get("children", []), rest)
    raise SystemExit("no " + path + " in " + SCENE)


def write_json(name, doc):
    with open(name, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=2, ensure_ascii=False) + "\n")


def main():
    write_json("Data/Templates/UI/StorageApp.json", storage_template())
    write_json("Data/Templates/UI/BuyIngredient.json", order_template())
    with open(SCENE, encoding="utf-8") as f:
        doc = json.load(f)
    apps = find(doc["objects"], APPS)
    # Objects and the slot are replaced where they stand, so a second run reorders no other app.
    for made in (storage_object(), order_object()):
        names = [c["name"] for c in apps["children"]]
        if made["name"] in names:
            apps["children"][names.index(made["name"])] = made
        else:
            apps["children"].append(made)
    phone = next(c for c in find(doc["objects"], "UIPhone")["components"] if c["type"] == "UIPhone")["fields"]
    slot = APPS + "/StorageManagerUI"
    if slot not in phone["allUI"]:
        phone["allUI"].append(slot)
    phone["storageUIApp"] = slot
    write_json(SCENE, doc)


if __name__ == "__main__":
    main()
