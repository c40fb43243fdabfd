#!/usr/bin/env python3
"""Writes the cooking sheets as the designers would export them, from the shipped Data/Assets.
Some sheets in the sheet service's wrapped JSON form, the rest as CSV. One deliberate edit:
Pancake's BasePrice is 24 in the sheet (22 in the files), so an import visibly changes a file.
Run from this folder: python3 make_sheets.py ../../../../../Data"""
import csv, json, os, sys

data = sys.argv[1] if len(sys.argv) > 1 else "../../../../../Data"


def assets(rel):
    d = json.load(open(os.path.join(data, "Assets", rel)))
    return d.get("assets", [d])


def stem(path):
    return os.path.splitext(os.path.basename(path or ""))[0]


def write_csv(name, header, rows):
    with open(name + ".csv", "w", newline="") as f:
        w = csv.writer(f, lineterminator="\r\n")
        w.writerow(header)
        for r in rows:
            w.writerow(["" if r.get(h) is None else r.get(h) for h in header])


def write_viz(name, header, rows):
    def cell(v):
        if v is None or v == "":
            return None  # the service leaves empty cells out as null
        return {"v": v}
    table = {"cols": [{"id": chr(65 + i), "label": h, "type": "string"} for i, h in enumerate(header)],
             "rows": [{"c": [cell(r.get(h)) for h in header]} for r in rows]}
    body = json.dumps({"version": "0.6", "reqId": "0", "status": "ok", "table": table})
    with open(name + ".json", "w") as f:
        f.write("/*O_o*/\nsetResponse(" + body + ");")


def station_rows(kind, counter_column, upgrade):
    rows = []
    for s in assets("Station/%s.json" % kind):
        f = s["fields"]
        rows.append({"Name": s["name"], "Max Lv": f["maxLevel"], "PriceUnlock": f["priceUnlock"],
                     counter_column: f["furnitureBaseString"]})
        for lv, p in enumerate(f["upgradeProperties"], start=1):
            upgrade.append({"Name": s["name"], "Level": lv, "InteractDuration": p["interactDuration"],
                            "UpgradePrice": p["upgradePrice"], "Upgrade": "1" if lv in f["upgradeKitchen"] else ""})
        for price in f["priceList"]:
            upgrade.append({"Name": s["name"] + "-Price", "UpgradePrice": price})
    return rows


up_cols = ["Name", "Level", "InteractDuration", "UpgradePrice", "Upgrade"]
cooking_upgrade, processed_upgrade = [], []
write_viz("CookingStation", ["Name", "Max Lv", "PriceUnlock", "CookingCounterFurniture1"],
          station_rows("CookingStations", "CookingCounterFurniture1", cooking_upgrade))
write_csv("ProcessStation", ["Name", "Max Lv", "PriceUnlock", "PreparationCounterFurniture1"],
          station_rows("ProcessedStations", "PreparationCounterFurniture1", processed_upgrade))
write_viz("CookingUpgrade", up_cols, cooking_upgrade)
write_csv("ProcessedUpgrade", up_cols, processed_upgrade)

write_csv("FoodSubGroup", ["Name"], [{"Name": g["name"]} for g in assets("Food/FoodSubGroups.json")])
write_csv("Ingredient", ["Name", "IngredientSprite"],
          [{"Name": i["name"], "IngredientSprite": stem(i["fields"].get("ingredientSprite"))}
           for i in assets("Food/Ingredients.json")])
write_csv("ProcessedIngredient", ["Name", "OriginalIngredient", "ProcessedStation", "IngredientSprite", "ProcessDuration"],
          [{"Name": p["name"], "OriginalIngredient": p["fields"]["baseIngredientData"],
            "ProcessedStation": p["fields"]["processedStationData"],
            "IngredientSprite": stem(p["fields"].get("ingredientSprite")),
            "ProcessDuration": p["fields"]["processDuration"]} for p in assets("Food/ProcessedIngredients.json")])

dishes, level = [], []
for d in assets("Food/Dishes.json"):
    f = d["fields"]
    row = {"No": f["menuID"], "Name": d["name"], "FoodSprite": stem(f["foodSprite"]), "DishSprite": stem(f["dishSprite"]),
           "CookingCounter": f["cookingStationDataSo"], "FoodSupGroup": f["foodSubGroupDataSo"],
           "CookDuration": f["cookDuration"], "EatingDuration": f["eatingDuration"],
           "BasePrice": 24 if d["name"] == "Pancake" else f["basePrice"],
           "TotalIngredient": len(f["ingredients"]), "BigFoodSprite": stem(f["bigFoodSprite"]),
           "BigFoodBackground": f["backgroundSize"]}
    for i, ing in enumerate(f["ingredients"], start=1):
        row["Ingredient%d" % i] = ing
    dishes.append(row)
write_viz("Menu", ["No", "Name", "FoodSprite", "DishSprite", "CookingCounter", "FoodSupGroup", "CookDuration",
                   "EatingDuration", "BasePrice", "TotalIngredient", "Ingredient1", "Ingredient2", "Ingredient3",
                   "Ingredient4", "Ingredient5", "BigFoodSprite", "BigFoodBackground"], dishes)
for s in assets("Station/CookingStations.json"):
    for e in s["fields"].get("cookingLevelTable", []):
        for dish in e["value"]:
            level.append({"CookingCounter": s["name"], "New Level": e["key"], "Name": dish})
write_csv("CookingLevel", ["CookingCounter", "New Level", "Name"], level)

# The farm: one deliberate edit, the hen's SellPrice is 160 in the sheet (150 in the files).
plants, animals = [], []
for k in assets("Farm/Farm.json"):
    f = k["fields"]
    if k["type"] == "PlantDataSO":
        plants.append({"Name": k["name"], "PlantType": "Field crop" if f["isOneTimeHarvest"] else "Horticultural crop",
                       "PlantSubType": f["plantType"], "IsTwoSprite": "1" if f["isTwoSprite"] else "0",
                       "GrowDuration": f["growDuration"], "ProductIngredient": f["productIngredient"],
                       "ProductAmount": f["collectProductAmount"], "SellPrice": f["price"],
                       "PlantSprite": stem(f["furnitureSpriteList"][0])[:-2]})
    elif k["type"] == "AnimalDataSO":
        animals.append({"Name": k["name"], "AnimalType": f["animalType"], "GrowDuration": f["growDuration"],
                        "ProductIngredient": f.get("productIngredient", ""), "ProductAmount": f["collectProductAmount"],
                        "SellPrice": 160 if k["name"] == "807_Animal_Hen" else f["price"]})
write_viz("PlantData", ["Name", "PlantType", "PlantSubType", "IsTwoSprite", "GrowDuration", "ProductIngredient",
                        "ProductAmount", "SellPrice", "PlantSprite"], plants)
write_csv("AnimalData", ["Name", "AnimalType", "GrowDuration", "ProductIngredient", "ProductAmount", "SellPrice"], animals)

# The furniture: one deliberate edit, the round table's Price is 125 in the sheet (120 in the files).
sheet_of = {"CarpetFurnitureSO": "CarpetData", "ChairSO": "ChairData", "DishDeliverSO": "DishDeliverData",
            "FoodDeliverSO": "FoodDeliverData", "LobbyCounterSO": "LobbyCounterData", "TableSO": "TableData",
            "WallDecorationSO": "WallDecorationData", "WindowSO": "WindowData"}
floor_sheet = {"Animation": "FloorDecorationAnimationData", "Furniture": "FloorDecorationFurnitureData",
               "Light": "FloorDecorationLightData"}
furniture = {name: [] for name in list(sheet_of.values()) + list(floor_sheet.values())}
for k in assets("Furniture/Furniture.json"):
    f = k["fields"]
    if k["type"] == "FloorDecorationSO":
        name = floor_sheet[f.get("subFurnitureType", "Furniture")]
    elif k["type"] in sheet_of:
        name = sheet_of[k["type"]]
    else:
        continue  # doors and fridges have no sheet
    furniture[name].append({"Name": k["name"], "Price": 125 if k["name"] == "101_Table_Round" else f["price"],
                            "StarPrice": f["starPrice"], "StylePoint": f["stylePoint"],
                            "Kitchen": "1" if f.get("isKitchen") else "0", "Size": f.get("furnitureSize", ""),
                            "RealSize": f.get("realFurnitureSize", ""), "DecorationType": f.get("floorDecorationType", ""),
                            "IsAnimation": {True: "1", False: "0"}.get(f.get("isAnimation"), ""), "Sprite": ""})
furniture_cols = ["Name", "Price", "StarPrice", "StylePoint", "Kitchen", "Size", "RealSize", "DecorationType",
                  "IsAnimation", "Sprite"]
for i, (name, rows) in enumerate(sorted(furniture.items())):
    (write_viz if i % 2 else write_csv)(name, furniture_cols, rows)
