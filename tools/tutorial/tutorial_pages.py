#!/usr/bin/env python3
"""Writes the tutorial's pages into the interface scene and their words into the Tutorial table.
  tutorial_pages.py [DATA_DIR]
Each page names its kind, arrow stage, hooks and the phone events that close it; the gifts pay for
exactly what the page asks the player to buy, and the last page adds the new café's own 500."""
import json
import os
import sys

LANGS = ["en", "ja", "zh-CN", "zh-TW", "ru"]
CONTENT = "TutorialCanvas/Tutorial/Panel/Card/Content/"


def hook(name, arg=None):
    return {"hook": name} if arg is None else {"hook": name, "arg": str(arg).lower() if isinstance(arg, bool) else str(arg)}


# name, kind, stage, arrow?, fields, open hooks, close hooks, phone events, auto-close seconds,
# words: goal and two lines per language (en, ja, zh-CN, zh-TW, ru)
PAGES = [
    ("Look", "UITutorialDrag", "OpenTutorialDescription", False, {}, [hook("UIPhone.OnStartTutorial")], [], [], 0,
     [("Look around", "Hold the right button", "and drag your café"),
      ("見回そう", "右ボタンを押したまま", "カフェをドラッグ"),
      ("四处看看", "按住右键", "拖动你的咖啡馆"),
      ("四處看看", "按住右鍵", "拖動你的咖啡館"),
      ("Осмотритесь", "Держите правую кнопку", "и тащите кафе")]),
    ("Phone", "UITutorialPage", "OpenMenuButton", True, {}, [hook("UIPhone.OpenButtonForTutorial")], [], ["onClickOpen"], 0,
     [("Open the phone", "Press the phone button", "at the bottom"),
      ("スマホを開こう", "下のスマホボタンを", "押してね"),
      ("打开手机", "按下方的", "手机按钮"),
      ("打開手機", "按下方的", "手機按鈕"),
      ("Откройте телефон", "Нажмите кнопку", "телефона внизу")]),
    ("FarmApp", "UITutorialPage", "OpenFarm", True, {}, [], [hook("UIPhone.CloseButtonForTutorial")], ["onClickBuild"], 0,
     [("Open the farm", "Press the farm app", "on the phone"),
      ("農園を開こう", "農園アプリを", "押してね"),
      ("打开农场", "点按手机上的", "农场应用"),
      ("打開農場", "點按手機上的", "農場應用"),
      ("Откройте ферму", "Нажмите приложение", "фермы")]),
    ("Plant", "UITutorialBuliding", "PlantingCoffeeBeans", True,
     {"textMatchingDic": [{"furnitureType": "PlantCrop", "label": "./Crop"}]},
     [hook("UITutorial.AddMoney", 120), hook("UIBuildingFarm.SetGroupTypeForTutorial"), hook("UIPhone.OpenPointArrowPlantCoffee")],
     [hook("UIPhone.ClosePointArrow"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Plant coffee", "Pick the coffee plant", "and place it on a plot"),
      ("コーヒーを植えよう", "コーヒーの木を選んで", "畑に置こう"),
      ("种下咖啡", "选择咖啡树", "放在田地上"),
      ("種下咖啡", "選擇咖啡樹", "放在田地上"),
      ("Посадите кофе", "Выберите кофейное", "дерево и посадите")]),
    ("Water", "UITutorialFarm", "Blank", False, {"isOnWater": True}, [], [], [], 0,
     [("Water it", "Click the new plant", "to water it"),
      ("水をあげよう", "植えた木を", "クリックして水やり"),
      ("浇水", "点击新种的树", "给它浇水"),
      ("澆水", "點擊新種的樹", "給它澆水"),
      ("Полейте", "Нажмите на росток,", "чтобы полить")]),
    ("Harvest", "UITutorialFarm", "Blank", False, {"isOnProduct": True},
     [hook("UITutorial.SetCollect", True), hook("UIPhone.OpenPointArrowHarvestCoffee")],
     [hook("UIPhone.ClosePointArrow"), hook("UITutorial.SetCollect", False)], [], 0,
     [("Harvest", "Click the ripe plant", "to pick the beans"),
      ("収穫しよう", "実った木を", "クリックして収穫"),
      ("收获", "点击成熟的树", "采摘咖啡豆"),
      ("收穫", "點擊成熟的樹", "採摘咖啡豆"),
      ("Соберите урожай", "Нажмите на куст,", "чтобы собрать зёрна")]),
    ("KitchenApp", "UITutorialPage", "OpeningTheKitchenMenu", True, {}, [hook("UIPhone.OpenStationTutorial")], [], ["onClickBuild"], 0,
     [("Open the kitchen", "Go back and press", "the kitchen app"),
      ("キッチンを開こう", "戻ってキッチン", "アプリを押してね"),
      ("打开厨房", "返回后点按", "厨房应用"),
      ("打開廚房", "返回後點按", "廚房應用"),
      ("Откройте кухню", "Вернитесь и нажмите", "приложение кухни")]),
    ("UnlockStove", "UITutorialPage", "UnlockingTheCoffeeMaker1", True, {}, [], [], [], 0,
     [("Unlock the stove", "Press Unlock", "on the stove"),
      ("コンロを解放", "コンロの", "解放を押してね"),
      ("解锁炉灶", "点按炉灶的", "解锁按钮"),
      ("解鎖爐灶", "點按爐灶的", "解鎖按鈕"),
      ("Откройте плиту", "Нажмите «Открыть»", "у плиты")]),
    ("UnlockMill", "UITutorialPage", "UnlockingTheMill1", True, {}, [hook("UITutorial.AddMoney", 200)], [], [], 0,
     [("Unlock the mill", "Press Unlock", "on the mill"),
      ("ミルを解放", "ミルの", "解放を押してね"),
      ("解锁磨坊", "点按磨坊的", "解锁按钮"),
      ("解鎖磨坊", "點按磨坊的", "解鎖按鈕"),
      ("Откройте мельницу", "Нажмите «Открыть»", "у мельницы")]),
    ("UpgradeStove", "UITutorialPage", "UpgradeTheCoffeeMaker1", True, {}, [hook("UITutorial.AddMoney", 150)], [], [], 0,
     [("Upgrade the stove", "Press Upgrade", "on the stove"),
      ("コンロを強化", "コンロの", "強化を押してね"),
      ("升级炉灶", "点按炉灶的", "升级按钮"),
      ("升級爐灶", "點按爐灶的", "升級按鈕"),
      ("Улучшите плиту", "Нажмите «Улучшить»", "у плиты")]),
    ("PlaceStove", "UITutorialKitchen", "PlacingTheCoffeeMaker1", True, {"baseStationInCookingZone": "201_Cooking_Stove"},
     [hook("UIPhone.OpenPointArrowPlaceCoffeeMaker")], [hook("UIPhone.ClosePointArrow")], [], 0,
     [("Place the stove", "Pick the stove", "and place it in the kitchen"),
      ("コンロを置こう", "コンロを選んで", "キッチンに置こう"),
      ("放置炉灶", "选择炉灶", "放进厨房"),
      ("放置爐灶", "選擇爐灶", "放進廚房"),
      ("Поставьте плиту", "Выберите плиту", "и поставьте на кухне")]),
    ("PlaceMill", "UITutorialKitchen", "PlacingTheMill", True, {"baseStationInCookingZone": "251_Preparation_Mill"},
     [hook("UITutorial.AddMoney", 100), hook("UIPhone.OpenPointArrowPlaceMill")], [hook("UIPhone.ClosePointArrow")], [], 0,
     [("Place the mill", "Pick the mill", "and place it in the kitchen"),
      ("ミルを置こう", "ミルを選んで", "キッチンに置こう"),
      ("放置磨坊", "选择磨坊", "放进厨房"),
      ("放置磨坊", "選擇磨坊", "放進廚房"),
      ("Поставьте мельницу", "Выберите мельницу", "и поставьте на кухне")]),
    ("KitchenPass", "UITutorialBuliding", "PlacingAFoodDeliveryStation1", True,
     {"textMatchingDic": [{"furnitureType": "FoodDeliver", "label": "./Pass"}]},
     [hook("UITutorial.AddMoney", 500), hook("UIPhone.OpenPointArrowFoodDeliveryKitchen")],
     [hook("UIPhone.ClosePointArrow"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Place the food pass", "Put the food pass", "on the kitchen wall"),
      ("受け渡し台を置こう", "受け渡し台を", "キッチンの壁際に"),
      ("放置传菜台", "把传菜台", "放在厨房墙边"),
      ("放置傳菜台", "把傳菜台", "放在廚房牆邊"),
      ("Поставьте раздачу", "Поставьте раздачу", "у стены кухни")]),
    ("DinerApp", "UITutorialPage", "OpeningTheDecorationMenu", True, {},
     [hook("UIPhone.CloseStationForTutorial"), hook("UIPhone.OpenBuildingTutorial")], [], ["onClickBuild"], 0,
     [("Open the diner", "Leave the kitchen and", "press the diner app"),
      ("客席を開こう", "キッチンを出て", "客席アプリを押そう"),
      ("打开餐厅", "离开厨房后", "点按餐厅应用"),
      ("打開餐廳", "離開廚房後", "點按餐廳應用"),
      ("Откройте зал", "Выйдите из кухни", "и откройте зал")]),
    ("DinerPass", "UITutorialBuliding", "PlacingAFoodDeliveryStation2", True,
     {"textMatchingDic": [{"furnitureType": "FoodDeliver", "label": "./Pass"}]},
     [hook("UITutorial.AddMoney", 500), hook("UIPhone.OpenPointArrowFoodDeliverDinner")],
     [hook("UIPhone.ClosePointArrow"), hook("UIBuilding.PlacedFoodDriver"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Food pass, diner side", "Put a food pass", "on the diner's wall"),
      ("客席の受け渡し台", "受け渡し台を", "客席の壁際に"),
      ("餐厅的传菜台", "把传菜台", "放在餐厅墙边"),
      ("餐廳的傳菜台", "把傳菜台", "放在餐廳牆邊"),
      ("Раздача в зале", "Поставьте раздачу", "у стены зала")]),
    ("DishReturn", "UITutorialBuliding", "PlacingADishDeliveryStation", True,
     {"textMatchingDic": [{"furnitureType": "DishDeliver", "label": "./Return"}]},
     [hook("UITutorial.AddMoney", 300), hook("UIPhone.OpenPointArrowDeliveryStationDinner")],
     [hook("UIPhone.ClosePointArrow"), hook("UIBuilding.PlacedDishDriver"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Place the dish return", "Put the dish return", "in the diner"),
      ("返却台を置こう", "返却台を", "客席に置こう"),
      ("放置回收台", "把餐具回收台", "放在餐厅"),
      ("放置回收台", "把餐具回收台", "放在餐廳"),
      ("Поставьте возврат", "Поставьте стойку", "возврата посуды")]),
    ("Door", "UITutorialBuliding", "PlacingADoor", True,
     {"textMatchingDic": [{"furnitureType": "Door", "label": "./Door"}]},
     [hook("UIPhone.OpenPointArrowDoorDinner")],
     [hook("UIPhone.ClosePointArrow"), hook("UIBuilding.PlacedDoor"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Place the door", "Put the door", "in the front wall"),
      ("ドアを置こう", "ドアを", "正面の壁に"),
      ("放置门", "把门", "装在正面墙上"),
      ("放置門", "把門", "裝在正面牆上"),
      ("Поставьте дверь", "Поставьте дверь", "в переднюю стену")]),
    ("Table", "UITutorialBuliding", "PlacingATable", True,
     {"textMatchingDic": [{"furnitureType": "Table", "label": "./Table"}]},
     [hook("UITutorial.AddMoney", 120), hook("UIPhone.OpenPointArrowTableDinner")],
     [hook("UIPhone.ClosePointArrow"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Place a table", "Put a table", "in the diner"),
      ("テーブルを置こう", "テーブルを", "客席に置こう"),
      ("放置桌子", "把桌子", "放在餐厅"),
      ("放置桌子", "把桌子", "放在餐廳"),
      ("Поставьте стол", "Поставьте стол", "в зале")]),
    ("Chairs", "UITutorialBuliding", "PlacingChairs", True,
     {"textMatchingDic": [{"furnitureType": "Chair", "label": "./Chair"}]},
     [hook("UITutorial.AddMoney", 60), hook("UIPhone.OpenPointArrowChairDinner")],
     [hook("UIPhone.ClosePointArrow"), hook("UITutorialBuliding.CloseBuildingSelect")], [], 0,
     [("Place a chair", "Put a chair", "beside the table"),
      ("椅子を置こう", "椅子を", "テーブルの横に"),
      ("放置椅子", "把椅子", "放在桌子旁"),
      ("放置椅子", "把椅子", "放在桌子旁"),
      ("Поставьте стул", "Поставьте стул", "рядом со столом")]),
    ("Open", "UITutorialPage", "OpenRestaurant", True, {}, [hook("UIPhone.OpenRestaurantTutorial")], [], ["onClickOpenRestaurant"], 0,
     [("Open your café", "Close the phone", "and press Open"),
      ("開店しよう", "スマホを閉じて", "開店を押そう"),
      ("开店", "关上手机", "点按开店"),
      ("開店", "關上手機", "點按開店"),
      ("Откройте кафе", "Закройте телефон", "и нажмите «Открыть»")]),
    ("Done", "UITutorialPage", "Blank", False, {},
     [hook("UITutorial.AddMoney", 500), hook("UIPhone.SaveGameFromTutorial"), hook("UIPhone.OnEndTutorial")], [], [], 3,
     [("Your café is open!", "Customers are coming", "Have a good first day"),
      ("開店しました！", "お客さんが来るよ", "よい一日を"),
      ("咖啡馆开业了！", "客人来了", "祝第一天顺利"),
      ("咖啡館開業了！", "客人來了", "祝第一天順利"),
      ("Кафе открыто!", "Гости уже идут", "Удачного первого дня")]),
]


def rt(pos, size, amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": [0.5, 0.5],
                                               "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def label(name, term, pos, size, font, colour, align="MiddleCenter", bold=False):
    return {"name": name, "components": [rt(pos, size), {"type": "Text", "fields": {
        "term": term, "fontSize": font, "color": colour, "alignment": align, "richText": True, "bold": bold, "raycastTarget": False}}]}


def term(name, part):
    return "Tutorial/" + name + "/" + part


def page_node(p):
    name, kind, stage, arrow, fields, opens, closes, events, auto, _ = p
    children = [label("Lines", "", [0, -30], [360, 150], 22, "#5B3A29", "UpperLeft")]
    for entry in fields.get("textMatchingDic", []):
        # The kind's label repeats the goal, struck through when the piece stands.
        children.append(label(entry["label"][2:], term(name, "Goal"), [0, -110], [360, 30], 20, "#5B3A29"))
    f = {"mainText": CONTENT + name + "/Goal", "virtualPage": CONTENT + name, "tutorialText": "./Lines",
         "tutorialTextTerms": [term(name, "Line1"), term(name, "Line2")], "highlightTextTerm": term(name, "Line1"),
         "tutorialStage": stage, "isOpenPointArrow": arrow, "openHooks": opens, "closeHooks": closes,
         "nextOnPhoneEvents": events}
    if auto:
        f["isAutoClose"] = True
        f["duration"] = auto
    f.update(fields)
    return {"name": name, "active": False, "components": [rt([0, 0], [0, 0], (0, 0), (1, 1)), {"type": kind, "fields": f}],
            "children": children}


def picture_node(p):
    name = p[0]
    return {"name": name, "active": False, "components": [rt([0, 0], [0, 0], (0, 0), (1, 1))],
            "children": [label("Goal", term(name, "Goal"), [0, 88], [360, 44], 26, "#FFF4DC", bold=True)]}


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "Data")
    scene_path = os.path.join(data, "Scenes", "UIScene.json")
    scene = json.load(open(scene_path, encoding="utf-8"))
    canvas = [o for o in scene["objects"] if o["name"] == "TutorialCanvas"][0]
    tutorial = canvas["children"][0]
    card = tutorial["children"][0]["children"][0]
    [c for c in card["children"] if c["name"] == "Pages"][0]["children"] = [page_node(p) for p in PAGES]
    [c for c in card["children"] if c["name"] == "Content"][0]["children"] = [picture_node(p) for p in PAGES]
    for c in tutorial["components"]:
        if c["type"] == "UITutorial":
            c["fields"]["pageList"] = ["./Panel/Card/Pages/" + p[0] for p in PAGES]
    with open(scene_path, "w", encoding="utf-8") as out:
        out.write(json.dumps(scene, indent=2, ensure_ascii=False) + "\n")
    for i, lang in enumerate(LANGS):
        path = os.path.join(data, "Localization", "Tutorial", lang + ".json")
        table = json.load(open(path, encoding="utf-8"))
        terms = {"Tutorial/Title": table["terms"]["Tutorial/Title"]}
        for p in PAGES:
            goal, one, two = p[9][i]
            terms[term(p[0], "Goal")] = goal
            terms[term(p[0], "Line1")] = one
            terms[term(p[0], "Line2")] = two
        table["terms"] = terms
        with open(path, "w", encoding="utf-8") as out:
            out.write(json.dumps(table, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
