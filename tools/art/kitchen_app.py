#!/usr/bin/env python3
"""Writes the kitchen app's art and its own kitchen kinds.

  Assets/UI/Apps/kitchen.svg                     the app's icon, 128 x 128
  Assets/UI/KitchenApp/tab_upgrade.svg, tab_building.svg, tab_decoration.svg   tab icons, 72 x 72
  Assets/UI/KitchenApp/row_cooking.svg, row_processed.svg   the station rows' backgrounds, 480 x 96
  Assets/UI/KitchenApp/level_bar.svg, level_fill.svg        the level bar and its fill, 160 x 16
  Assets/UI/KitchenApp/buy_button.svg            the rows' and the panel's buy button, 120 x 44
  Assets/UI/KitchenApp/look_button.svg           a station look button (tinted by the panel), 40 x 40
  Assets/UI/KitchenApp/panel.svg                 the description panel, 220 x 280
  Assets/Furniture/<Category>/<Kind>_<variant>.svg   the app's kitchen kinds in every colour
  Data/Assets/Furniture/KitchenKinds.json        those kinds (isKitchen, kitchen only)
  Data/Localization/KitchenApp/<code>.json       their names, added to the app's texts

The kinds join their categories in Data/Assets/Furniture/FurnitureManageSo.json. Same hand as the
phone and the catalogue: flat warm colours, a soft dark-brown rim, one highlight, rounded.
Run from the repository root: python3 tools/art/kitchen_app.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import furniture  # noqa: E402
from colours import mix  # noqa: E402
import svgkit  # noqa: E402
from food import circ, dark, ell, light, path, rect, svg as kind_svg  # noqa: E402

INK = "#6b4532"
SHADOW = "#3b2418"
CREAM = "#fff4dc"
PAPER = "#fbecd2"
TERRACOTTA = "#e58f6a"
MINT = "#8fc9a9"
BUTTER = "#f5cf6b"
COPPER = "#d08a5a"
STEEL = "#b7bcc4"

LANGS = ["en", "ja", "zh-CN", "zh-TW", "ru"]


# --- the kinds -----------------------------------------------------------------------------------

def herb_pot(c):
    return [furniture.shadow(48, 92, 26, 4)] + furniture.pot(c, 30) + furniture.leafy(48, 52, 6, 14, "#6fb35a") + [
        circ(40, 44, 3, "#f4f1ea", s=False), circ(58, 40, 3, "#f4f1ea", s=False)]


def flour_sacks(c):
    sack = lambda x, y, w, h: [path("M %d %d C %d %d %d %d %d %d L %d %d C %d %d %d %d %d %d Z" % (
        x, y + h, x - 4, y + h * 0.4, x + 4, y, x + w * 0.3, y, x + w * 0.7, y, x + w + 4 - 8, y, x + w + 4, y + h * 0.4, x + w, y + h), c),
        furniture.line("M %d %d L %d %d" % (x + w * 0.3, y + 6, x + w * 0.7, y + 6), 3)]
    return [furniture.shadow(48, 92, 38, 5)] + sack(14, 50, 34, 42) + sack(48, 44, 34, 48) + [
        ell(65, 70, 8, 6, light(c, 0.4), s=False)]


def copper_pots(c):
    return [furniture.shadow(48, 92, 36, 5), rect(12, 60, 72, 30, 6, dark("#8a5a3a", 0.1)),
            ell(32, 52, 16, 10, c), rect(16, 52, 32, 10, 3, c), furniture.line("M 10 50 L 16 52 M 54 50 L 48 52", 3),
            ell(66, 44, 14, 9, dark(c, 0.1)), rect(52, 44, 28, 16, 3, dark(c, 0.1)), ell(62, 40, 5, 3, light(c, 0.5), s=False)]


# name, category, type, draw, variants, price, starPrice, stylePoint, sound, extra, names (en ja zh-CN zh-TW ru)
KINDS = [
    ("132_FoodDeliver_Kitchen", "FoodDeliver", "FoodDeliverSO", furniture.food_pass, [("Copper", COPPER), ("Steel", STEEL)],
     300, 0, 1, 3, {}, ["Kitchen Pass", "キッチンの受け渡し台", "厨房出餐台", "廚房出餐台", "Кухонная раздача"]),
    ("351_Floor_HerbPot", "FloorDecoration", "FloorDecorationSO", herb_pot, [("Clay", "#d8875a"), ("White", "#f4f1ea")],
     40, 0, 1, 7, {"floorDecorationType": "Plant"}, ["Herb Pot", "ハーブの鉢", "香草盆", "香草盆", "Горшок с травами"]),
    ("352_Floor_FlourSacks", "FloorDecoration", "FloorDecorationSO", flour_sacks, [("Linen", "#efe2c4")],
     60, 0, 1, 1, {"floorDecorationType": "Cabinet"}, ["Flour Sacks", "小麦粉の袋", "面粉袋", "麵粉袋", "Мешки с мукой"]),
    ("353_Floor_CopperPots", "FloorDecoration", "FloorDecorationSO", copper_pots, [("Copper", COPPER), ("Brass", "#d8a740")],
     0, 2, 3, 3, {"floorDecorationType": "Ceramic"}, ["Copper Pots", "銅の鍋", "铜锅", "銅鍋", "Медные кастрюли"]),
]


# Their descriptions (en ja zh-CN zh-TW ru).
DESCRIPTIONS = {
    "132_FoodDeliver_Kitchen": [
        "Cooks set dishes here for the diner's pass.",
        "料理人が料理を置く、キッチン側の受け渡し台。",
        "厨师在这里放菜，送往前厅。",
        "廚師在這裡放菜，送往前廳。",
        "Повар ставит блюда для зала."
    ],
    "351_Floor_HerbPot": [
        "Fresh herbs within reach of the stove.",
        "コンロのそばに摘みたてハーブ。",
        "灶台边的新鲜香草。",
        "灶台邊的新鮮香草。",
        "Свежие травы под рукой у плиты."
    ],
    "352_Floor_FlourSacks": [
        "Enough flour for a week of bread.",
        "一週間分のパンの小麦粉。",
        "够做一周面包的面粉。",
        "夠做一週麵包的麵粉。",
        "Муки хватит на неделю хлеба."
    ],
    "353_Floor_CopperPots": [
        "Polished pots that catch the light.",
        "光を映すぴかぴかの鍋。",
        "擦得锃亮的铜锅。",
        "擦得鋥亮的銅鍋。",
        "Начищенные кастрюли ловят свет."
    ]
}


def write_kinds():
    assets = []
    names = {code: {} for code in LANGS}
    for name, cat, type_, draw, variants, price, star, style, sound, extra, loc in KINDS:
        sprites, palettes = [], []
        pivot = "0.5 0.945" if cat == "FloorDecoration" else "0.5 0.06"
        for vi, (_, colour) in enumerate(variants):
            rel = "Furniture/%s/%s_%d.svg" % (cat, name, vi)
            svgkit.write("Assets/" + rel, kind_svg(draw(colour), 96, 96, 100, pivot))
            sprites.append(rel)
            palettes.append({"colors": [colour, dark(colour, 0.25)]})
        fields = {"furnitureName": "KitchenApp/" + name, "furnitureSpriteList": sprites, "colorPaletteList": palettes,
                  "price": price, "starPrice": star, "stylePoint": style, "isUnlock": True, "furnitureCategoryBase": cat,
                  "placeSound": sound, "destroySound": sound, "isKitchen": True,
                  "zoneCanPlace": ["Diner", "Kitchen"] if type_ == "FoodDeliverSO" else ["Kitchen"],
                  "furnitureID": int(name[:3])}
        if cat == "FloorDecoration":
            fields.update({"furnitureSize": "X1Y1", "realFurnitureSize": "X1Y1"})
        fields.update(extra)
        assets.append({"type": type_, "name": name, "fields": fields})
        for code, text, desc in zip(LANGS, loc, DESCRIPTIONS[name]):
            names[code]["KitchenApp/" + name] = text
            names[code]["KitchenApp/%s/Description" % name] = desc
    write_json("Data/Assets/Furniture/KitchenKinds.json", {"assets": assets})
    # The catalogue lists them under their categories (once).
    path_ = "Data/Assets/Furniture/FurnitureManageSo.json"
    catalogue = json.load(open(path_, encoding="utf-8"))
    fields = catalogue["assets"][0]["fields"]
    for name, cat, *_ in KINDS:
        if name not in fields["allFurnitureBaseSo"]:
            fields["allFurnitureBaseSo"].append(name)
        for entry in fields["allFurnitureDictionary"]:
            if entry["key"] == cat and name not in entry["value"]["furnitureSoList"]:
                entry["value"]["furnitureSoList"].append(name)
    write_json(path_, catalogue)
    for code in LANGS:
        texts_path = "Data/Localization/KitchenApp/%s.json" % code
        texts = json.load(open(texts_path, encoding="utf-8"))
        texts["terms"].update(names[code])
        write_json(texts_path, texts)


def write_json(path_, data):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")


# --- the app's interface -------------------------------------------------------------------------

def app_icon():
    w = 128
    return svgkit.svg(w, w, [rect(10, 12, 108, 108, 26, SHADOW, s=False, extra='fill-opacity="0.2"'),
                             rect(8, 8, 108, 108, 26, TERRACOTTA),
                             # a stove with a pot and its steam
                             rect(26, 62, 76, 40, 8, CREAM), rect(34, 74, 60, 20, 4, dark(CREAM, 0.2)),
                             rect(38, 40, 52, 22, 8, STEEL), rect(34, 38, 60, 8, 4, dark(STEEL, 0.15)),
                             svgkit.path("M 54 32 C 48 24 60 20 54 12 M 72 32 C 66 24 78 20 72 12", "none", sw=3.5)])


def tab(icon):
    w = 72
    return svgkit.svg(w, w, [circ(36, 39, 30, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(36, 36, 30, CREAM)] + icon)


TAB_ICONS = {
    "tab_upgrade": [path("M 36 14 L 54 36 L 44 36 L 44 56 L 28 56 L 28 36 L 18 36 Z", MINT)],
    "tab_building": [rect(18, 30, 36, 26, 4, STEEL), rect(22, 22, 28, 10, 4, dark(STEEL, 0.2)), circ(30, 44, 4, SHADOW, s=False),
                     circ(42, 44, 4, SHADOW, s=False)],
    "tab_decoration": ['<g transform="translate(0 -6) scale(0.75)">'] + furniture.pot("#d8875a", 26) +
                      furniture.leafy(48, 52, 5, 14, "#6fb35a") + ['</g>'],
}


def row(fill):
    w, h = 480, 96
    return svgkit.svg(w, h, [rect(4, 6, w - 8, h - 8, 18, SHADOW, s=False, extra='fill-opacity="0.18"'),
                             rect(2, 2, w - 8, h - 8, 18, fill), rect(10, 10, 120, h - 24, 14, light(fill, 0.35), s=False)])


def level_bar(fill):
    return svgkit.svg(160, 16, [svgkit.rect(1, 1, 158, 14, 7, fill, sw=2.0)])


def buy_button():
    return svgkit.svg(120, 44, [rect(3, 5, 114, 37, 16, SHADOW, s=False, extra='fill-opacity="0.25"'), rect(2, 2, 114, 36, 16, BUTTER),
                                rect(12, 8, 60, 8, 4, "#ffffff", s=False, extra='fill-opacity="0.45"')])


def look_button():
    return svgkit.svg(40, 40, [circ(20, 22, 17, SHADOW, s=False, extra='fill-opacity="0.2"'), circ(20, 20, 17, "#ffffff")])


def panel():
    w, h = 220, 280
    return svgkit.svg(w, h, [rect(4, 6, w - 8, h - 8, 20, SHADOW, s=False, extra='fill-opacity="0.2"'),
                             rect(2, 2, w - 8, h - 8, 20, PAPER), rect(2, 2, w - 8, 44, 20, mix(PAPER, BUTTER, 0.4), s=False)])


def main():
    write_kinds()
    out = "Assets/UI/KitchenApp/"
    svgkit.write("Assets/UI/Apps/kitchen.svg", app_icon())
    for name, icon in TAB_ICONS.items():
        svgkit.write(out + name + ".svg", tab(icon))
    svgkit.write(out + "row_cooking.svg", row(mix(TERRACOTTA, CREAM, 0.55)))
    svgkit.write(out + "row_processed.svg", row(mix(MINT, CREAM, 0.5)))
    svgkit.write(out + "level_bar.svg", level_bar(mix(PAPER, INK, 0.25)))
    svgkit.write(out + "level_fill.svg", level_bar(MINT))
    svgkit.write(out + "buy_button.svg", buy_button())
    svgkit.write(out + "look_button.svg", look_button())
    svgkit.write(out + "panel.svg", panel())


if __name__ == "__main__":
    main()
