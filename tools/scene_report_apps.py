#!/usr/bin/env python3
"""Lays out the day's report, the review app and the time-and-location app: their panels and rows
as interface templates (Data/Templates/UI/), their objects in the phone's screen of
Data/Scenes/UIScene.json and their slots at the end of UIPhone.allUI. Running it again replaces
what it wrote.
Run from the repository root: python3 tools/scene_report_apps.py
"""
import json

SCENE = "Data/Scenes/UIScene.json"
PHONE = "UIPhone"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
INK = "#5B3A29"
GREEN = "#4E9E4E"
RED = "#D9433A"
CLOCK = ["UI/Hud/clock_dawn.svg", "UI/Hud/clock_day.svg", "UI/Hud/clock_dusk.svg", "UI/Hud/clock_night.svg"]


def node(name, rt, components=(), children=(), active=True):
    n = {"name": name, "components": [{"type": "RectTransform", "fields": rt}] + list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def at(x, y, w, h, anchor=(0, 1), pivot=(0, 1)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "anchoredPosition": [x, y],
            "sizeDelta": [w, h]}


def fill(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * inset, -2 * inset]}


def image(sprite=None, **fields):
    f = {"raycastTarget": False}
    f.update(fields)
    if sprite:
        f["sprite"] = sprite
    return {"type": "Image", "fields": f}


def text(size=14, align="MiddleLeft", term=None, bold=False, value=None, colour=INK):
    f = {"fontSize": size, "color": colour, "alignment": align, "raycastTarget": False}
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
    return node(name, rt, [image(sprite, raycastTarget=True), BUTTON] + list(extra), children)


def label(name, rt, **kw):
    return node(name, rt, [text(**kw)])


def scroll_list(name, rt, spacing=4):
    """A masked vertical list; rows go under ./<name>/Content."""
    content = node("Content", at(0, 0, rt["sizeDelta"][0] if rt["anchorMin"] == rt["anchorMax"] else 0, 0,
                                 (0, 1), (0, 1)) | {"anchorMax": [1, 1]},
                   [{"type": "VerticalLayoutGroup", "fields": {"spacing": spacing, "childAlignment": "UpperLeft",
                                                                "padding": [0, 0, 0, 0], "childControlWidth": False,
                                                                "childControlHeight": False}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])
    return node(name, rt, [{"type": "RectMask"},
                           {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False, "vertical": True,
                                                             "movementType": "Clamped", "scrollSensitivity": 40}}],
                [content])


def amount_row(kind, width):
    return node("Row", at(0, 0, width, 30), [image("UI/SummaryApp/row.svg"),
                                             {"type": kind, "fields": {"menuImage": "./Picture", "menuName": "./Name",
                                                                       "menuSoldAmount": "./Amount"}}], [
        node("Picture", at(4, -3, 24, 24), [image(preserveAspect=True)]),
        label("Name", at(32, 0, width - 72, 30), size=11),
        label("Amount", at(-6, 0, 36, 30, (1, 1), (1, 1)), size=12, align="MiddleRight", bold=True)])


# ---- the day's report ----

def summary_panel():
    lines = [("Revenue", "revenue"), ("Cost", "cost"), ("Tip", "tip"), ("Profit", "profit"),
             ("Customers", "customers"), ("TodayImpression", "today"), ("TotalImpression", "total")]
    daily = []
    for i, (term, name) in enumerate(lines):
        y = -4 - 22 * i
        daily.append(label(name.capitalize() + "Label", at(8, y, 150, 20), size=12, term="SummaryApp/" + term))
        daily.append(label(name.capitalize(), at(160, y, 70, 20), size=13, align="MiddleRight", bold=True, value="0"))
    daily.append(node("Bar", at(8, -162, 222, 14), [image("UI/SummaryApp/bar_back.svg")], [
        node("Fill", fill(), [image("UI/SummaryApp/bar_fill.svg", type="Filled", fillMethod="Horizontal", fillAmount=0)])]))
    daily.append(label("DishesTitle", at(240, -2, 120, 18), size=11, bold=True, term="SummaryApp/Dishes"))
    daily.append(scroll_list("Dishes", at(240, -22, 120, 178)))
    daily.append(label("IngredientsTitle", at(366, -2, 120, 18), size=11, bold=True, term="SummaryApp/Ingredients"))
    daily.append(scroll_list("Ingredients", at(366, -22, 120, 178)))

    spacing, height = 64, 130
    graph_children = [node("ZeroLine", at(spacing * 3, 0, spacing * 6 + 24, 2, (0, 0), (0.5, 0.5)),
                           [image("UI/SummaryApp/zero_line.svg")], active=False)]
    for i in range(6):
        graph_children.append(node("Line%d" % i, at(0, 0, 10, 3, (0, 0), (0.5, 0.5)), [image("UI/SummaryApp/line.svg")],
                                   active=False))
    for i in range(7):
        graph_children.append(node("Point%d" % i, at(0, 0, 16, 16, (0, 0), (0.5, 0.5)),
                                   [image("UI/SummaryApp/point_plus.svg"), {"type": "PointInSummaryGraph",
                                                                            "fields": {"image": "."}}], active=False))
    for i in range(7):
        graph_children.append(node("Day%d" % i, at(spacing * i, -10, 60, 16, (0, 0), (0.5, 1)),
                                   [text(10, "MiddleCenter")], active=False))
    graph = node("Graph", at(34, 30, spacing * 6, height, (0, 0), (0, 0)), [{"type": "SummaryGraph", "fields": {
        "zeroLine": "./ZeroLine", "pointList": ["./Point%d" % i for i in range(7)],
        "lineList": ["./Line%d" % i for i in range(6)], "dayTextList": ["./Day%d" % i for i in range(7)],
        "dayLocalization": "SummaryApp/GraphDay", "positivePointSprite": "UI/SummaryApp/point_plus.svg",
        "negativePointSprite": "UI/SummaryApp/point_minus.svg", "dayString": "", "paddingPercent": 0.1,
        "graphHeight": height, "spacingX": spacing}}], graph_children)

    page = node("Page", fill(), [{"type": "CanvasGroup"}], [
        label("Title", at(10, -2, 300, 24), size=15, bold=True),
        button("TabDaily", at(-132, -2, 60, 24, (1, 1), (0, 1)), "UI/SummaryApp/tab_on.svg",
               [label("Label", fill(), size=11, align="MiddleCenter", term="SummaryApp/TabDaily")]),
        button("TabGraph", at(-68, -2, 60, 24, (1, 1), (0, 1)), "UI/SummaryApp/tab_on.svg",
               [label("Label", fill(), size=11, align="MiddleCenter", term="SummaryApp/TabGraph")]),
        node("Daily", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -30],
                       "sizeDelta": [0, -30]}, [], daily),
        node("GraphPage", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -30],
                           "sizeDelta": [0, -30]}, [], [graph], active=False)], active=False)
    return node("Panel", fill(), [], [page])


def summary_app():
    d = "./Panel/Page/Daily/"
    return node("DailyTotalSummaryUI", fill(), [{"type": "DailyTotalSummaryUI", "fields": {
        "panelTemplate": "UI/DailyTotalSummary", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
        "uiName": "SummaryApp/Title", "uiSprite": "UI/Apps/summary.svg",
        "dayText": "./Panel/Page/Title", "summaryGraph": "./Panel/Page/GraphPage/Graph",
        "dailyTotalSummaryPage": "./Panel/Page/Daily", "graphSummaryPage": "./Panel/Page/GraphPage",
        "summaryLocalization": "SummaryApp/Summary", "dayLocalization": "SummaryApp/Day",
        "sortButton": ["./Panel/Page/TabDaily", "./Panel/Page/TabGraph"],
        "revenue": d + "Revenue", "cost": d + "Cost", "tip": d + "Tip", "profit": d + "Profit",
        "revenueText": d + "RevenueLabel", "costText": d + "CostLabel", "tipText": d + "TipLabel",
        "profitText": d + "ProfitLabel", "revenueLocalization": "SummaryApp/Revenue", "costLocalization": "SummaryApp/Cost",
        "tipLocalization": "SummaryApp/Tip", "profitLocalization": "SummaryApp/Profit",
        "customerInDayAmount": d + "Customers", "todayImpression": d + "Today", "totalImpression": d + "Total",
        "impressionGraphImage": d + "Bar/Fill", "todayImpressionText": d + "TodayLabel",
        "totalImpressionText": d + "TotalLabel", "todayImpressionLocalization": "SummaryApp/TodayImpression",
        "totalImpressionLocalization": "SummaryApp/TotalImpression",
        "menuSoldTemplate": "UI/SummaryDishRow", "ingredientUsedTemplate": "UI/SummaryIngredientRow",
        "menuSoldContainer": d + "Dishes/Content", "ingredientUsedContainer": d + "Ingredients/Content",
        "hoverOffset": [0, -40], "weeklyString": "SummaryApp/Weekly", "dailyString": "SummaryApp/Daily",
        "panelRect": "./Panel/Page", "greenColor": GREEN, "redColor": RED}}])


# ---- reviews ----

def review_row():
    stars = [node("Star%d" % i, at(120 + 14 * i, -6, 12, 12), [image("UI/ReviewApp/star_blank.svg")]) for i in range(5)]
    return node("ReviewRow", at(0, 0, 470, 64), [
        image("UI/ReviewApp/row_customer.svg"),
        {"type": "ReviewRecordSlot", "fields": {
            "bigFoodImage": "./Plate/Food", "bigFoodBackgroundImage": "./Plate", "customerNameText": "./Name",
            "dateText": "./Date", "reviewText": "./Words", "customerImage": "./Backdrop/Figure",
            "customerBackgroundImage": "./Backdrop", "backgroundImage": ".",
            "starImageList": ["./Star%d" % i for i in range(5)], "removeButton": "./Remove"}}], [
        node("Plate", at(6, -6, 52, 52), [image(preserveAspect=True)], [node("Food", fill(4), [image(preserveAspect=True)])]),
        node("Backdrop", at(62, -6, 52, 52), [image("UI/ReviewApp/backdrop_0.svg")],
             [node("Figure", fill(2), [image(preserveAspect=True)])]),
        label("Name", at(192, -2, 170, 18), size=12, bold=True),
        label("Date", at(-34, -2, 90, 18, (1, 1), (1, 1)), size=10, align="MiddleRight"),
        node("Words", at(120, -22, 340, 38), [text(11, "UpperLeft")]),
        button("Remove", at(-4, -4, 24, 24, (1, 1), (1, 1)), "UI/ReviewApp/remove.svg"),
    ] + stars)


def review_panel():
    stars = [node("Star%d" % i, at(64 + 18 * i, -10, 16, 16), [image("UI/ReviewApp/star_blank.svg")]) for i in range(5)]
    bars = []
    for k in range(5):
        y = -2 - 10 * (4 - k)
        bars.append(label("BarLabel%d" % (k + 1), at(250, y, 12, 10), size=8, value=str(k + 1)))
        bars.append(node("Bar%d" % (k + 1), at(264, y - 1, 120, 8), [
            image("UI/ReviewApp/score_bar.svg", type="Filled", fillMethod="Horizontal", fillAmount=0)]))
    toggle = node("ViewerOnly", at(-8, -6, 56, 28, (1, 1), (1, 1)), [
        image("UI/ReviewApp/switch_off.svg", raycastTarget=True),
        {"type": "Toggle", "fields": {"graphic": "On", "transition": "None"}}], [
        node("On", fill(), [image("UI/ReviewApp/switch_on.svg")]),
        label("Label", at(-60, 0, 56, 28, (0, 1), (1, 1)), size=9, align="MiddleRight", term="ReviewApp/ViewerOnly")])
    page = node("Page", fill(), [{"type": "CanvasGroup"}], [
        label("Score", at(8, -2, 54, 34), size=24, bold=True, value="0.0"),
        label("Amount", at(64, -28, 160, 16), size=11),
        toggle,
        scroll_list("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -54],
                             "sizeDelta": [-16, -58]}),
    ] + stars + bars, active=False)
    return node("Panel", fill(), [], [page])


def review_app():
    p = "./Panel/Page/"
    return node("ReviewUI", fill(), [{"type": "ReviewUI", "fields": {
        "panelTemplate": "UI/Review", "panel": p[:-1], "canvasGroup": p[:-1], "uiName": "ReviewApp/Title",
        "uiSprite": "UI/Apps/reviews.svg", "rowTemplate": "UI/ReviewRow", "container": p + "List/Content",
        "slotLimit": 20, "slotViewerLimit": 30,
        "customerBackgroundList": ["UI/ReviewApp/backdrop_%d.svg" % i for i in range(3)],
        "customerBackgroundSprite": "UI/ReviewApp/row_customer.svg", "viewerBackgroundSprite": "UI/ReviewApp/row_viewer.svg",
        "fullStar": "UI/ReviewApp/star_full.svg", "blankStar": "UI/ReviewApp/star_blank.svg",
        "todayString": "ReviewApp/Today", "yesterdayString": "ReviewApp/Yesterday", "daysAgoString": "ReviewApp/DaysAgo",
        "reviewScoreText": p + "Score", "starImageList": [p + "Star%d" % i for i in range(5)],
        "reviewAmountText": p + "Amount", "reviewAmountString": "ReviewApp/Amount",
        "reviewAmountImageList": [p + "Bar%d" % k for k in range(1, 6)], "panelRect": p[:-1],
        "viewerToggle": p + "ViewerOnly"}}])


# ---- time and place ----

def customer_row():
    return node("Customer", at(0, 0, 60, 58), [{"type": "CustomerRatioInLocation", "fields": {
        "image": "./Figure", "text": "./Name"}}], [
        node("Figure", at(12, 0, 36, 40), [image(preserveAspect=True)]),
        label("Name", at(-4, -40, 68, 16), size=8, align="MiddleCenter")])


def place_button(name, location, x):
    return node(name, at(x, -4, 136, 88), [image("UI/LocationApp/place.svg", raycastTarget=True), BUTTON,
                                           {"type": "SelectLocationButton", "fields": {
                                               "customButton": ".",
                                               "hereMark": "./Here", "frontLocationImage": "./Rear/Front",
                                               "rearLocationImage": "./Rear", "locationData": location}}], [
        node("Rear", fill(6), [image()], [node("Front", fill(), [image()])]),
        node("Here", at(-2, 6, 28, 28, (1, 1), (1, 1)), [image("UI/LocationApp/here.svg")], active=False),
        node("Name", at(0, -90, 136, 16), [text(11, "MiddleCenter", term="Location/" + location, bold=True)])])


def time_panel():
    positions = []
    for k in range(4):
        positions.append(node("Position%d" % k, at(14 + 70 * k, -8, 64, 64),
                              [image(CLOCK[k], raycastTarget=True), BUTTON,
                               {"type": "TimePeriodSlot", "fields": {"image": ".", "customButton": ".",
                                                                     "backgroundSpriteList": CLOCK}}],
                              [node("Frame", fill(), [image("UI/LocationApp/position.svg")])]))
    periods = ["Dawn", "Day", "Dusk", "Night"]
    picker = node("Picker", at(14, -84, 280, 72), [image("UI/LocationApp/picker.svg", raycastTarget=True)], [
        node(periods[k], at(12 + 66 * k, -8, 56, 56), [image(CLOCK[k], raycastTarget=True), BUTTON,
                                                        {"type": "TimePeriodButton", "fields": {
                                                            "customButton": ".",
                                                            "timePeriod": periods[k]}}])
        for k in range(4)], active=False)
    confirm = button("Confirm", at(-10, -24, 120, 36, (1, 1), (1, 1)), "UI/LocationApp/move.svg",
                     [label("Label", fill(), size=12, align="MiddleCenter", bold=True, term="LocationApp/Confirm")])
    return node("TimeTab", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -30],
                            "sizeDelta": [0, -30]}, [], positions + [picker, confirm], active=False)


def location_panel():
    description = node("Description", at(-6, -2, 200, 184, (1, 1), (1, 1)), [
        image("UI/SummaryApp/page.svg", raycastTarget=True),
        {"type": "TimeAndLocationDescription", "fields": {
            "ratioContainer": "./Customers/Content",
            "ratioTemplate": "UI/LocationCustomerRow", "locationName": "./Name",
            "locationImage": ["./Dusk", "./Dusk/Front", "./Night", "./Night/Front"], "panelRect": "."}}], [
        label("Name", at(10, -6, 180, 20), size=14, bold=True),
        node("Dusk", at(10, -28, 88, 50), [image()], [node("Front", fill(), [image()])]),
        node("Night", at(102, -28, 88, 50), [image()], [node("Front", fill(), [image()])]),
        label("CustomersTitle", at(10, -80, 180, 16), size=10, bold=True, term="LocationApp/Customers"),
        node("Customers", at(10, -98, 180, 60), [{"type": "RectMask"}], [
            node("Content", at(0, 0, 180, 58), [{"type": "HorizontalLayoutGroup", "fields": {
                "spacing": 2, "childAlignment": "UpperLeft", "padding": [0, 0, 0, 0], "childControlWidth": False,
                "childControlHeight": False}}])])], active=False)
    move = node("MoveTo", at(10, -124, 280, 40), [], [
        label("Price", at(0, 0, 100, 36), size=15, bold=True, align="MiddleRight"),
        button("Move", at(110, 0, 160, 36), "UI/LocationApp/move.svg",
               [label("Label", fill(), size=13, align="MiddleCenter", bold=True, term="LocationApp/Move")])],
        active=False)
    return node("PlaceTab", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -30],
                             "sizeDelta": [0, -30]},
                [],
                [node("Places", at(0, 0, 290, 120), [], [place_button("Hillside", "Hillside", 10),
                                                        place_button("Seaside", "Seaside", 152)]),
                 move, description])


def location_page():
    time_tab = time_panel()
    page = node("Page", fill(), [{"type": "CanvasGroup"}], [
        button("TabPlace", at(8, -2, 80, 24), "UI/SummaryApp/tab_on.svg",
               [label("Label", fill(), size=11, align="MiddleCenter", term="LocationApp/TabPlace")]),
        button("TabTime", at(92, -2, 80, 24), "UI/SummaryApp/tab_on.svg",
               [label("Label", fill(), size=11, align="MiddleCenter", term="LocationApp/TabTime")]),
        location_panel(),
        time_tab], active=False)
    # Both tabs' behaviours sit on the page, so that each reaches its tab button and its page;
    # the app hands them and their buttons the links upwards.
    page["components"].append({"type": "SelectLocationMainButton", "fields": {
        "customButton": "./TabPlace", "timeAndLocationDescription": "./PlaceTab/Description",
        "selectLocationButtonList": ["./PlaceTab/Places/Hillside", "./PlaceTab/Places/Seaside"],
        "confirmButton": "./PlaceTab/MoveTo/Move", "moveToTab": "./PlaceTab/MoveTo",
        "moveToPriceText": "./PlaceTab/MoveTo/Price", "tab": "./PlaceTab"}})
    page["components"].append({"type": "ManageTimeMainButton", "fields": {
        "customButton": "./TabTime", "timePeriodSlotList": ["./TimeTab/Position%d" % k for k in range(4)],
        "selectTimeTab": "./TimeTab/Picker",
        "timePeriodButtonList": ["./TimeTab/Picker/%s" % p for p in ["Dawn", "Day", "Dusk", "Night"]],
        "tab": "./TimeTab", "confirmButton": "./TimeTab/Confirm"}})
    return node("Panel", fill(), [], [page])


def location_app():
    return node("TimeAndLocationUI", fill(), [{"type": "TimeAndLocationUI", "fields": {
        "panelTemplate": "UI/TimeAndLocation", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
        "uiName": "LocationApp/Title", "uiSprite": "UI/Apps/location.svg", "confirmText": "LocationApp/Close",
        "selectLocationMainButton": "./Panel/Page", "manageTimeMainButton": "./Panel/Page"}}])


def write_template(name, tree):
    with open("Data/Templates/UI/%s.json" % name, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")


def find(objects, path):
    head, _, rest = path.partition("/")
    for o in objects:
        if o.get("name") == head:
            return o if not rest else find(o.get("children", []), rest)
    raise SystemExit("no " + path)


def main():
    write_template("DailyTotalSummary", summary_panel())
    write_template("SummaryDishRow", amount_row("SoldMenuAmount", 118))
    write_template("SummaryIngredientRow", amount_row("IngredientUsedAmount", 118))
    write_template("Review", review_panel())
    write_template("ReviewRow", review_row())
    write_template("TimeAndLocation", location_page())
    write_template("LocationCustomerRow", customer_row())

    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    phone = find(scene["objects"], PHONE)
    # The bare pages the phone held before the apps existed.
    phone["children"] = [c for c in phone.get("children", []) if c.get("name") not in ("DailyTotalSummary", "Review")]
    apps = find(scene["objects"], APPS)
    names = ["DailyTotalSummaryUI", "ReviewUI", "TimeAndLocationUI"]
    apps["children"] = [c for c in apps["children"] if c.get("name") not in names]
    apps["children"] += [summary_app(), review_app(), location_app()]
    ui_phone = next(c for c in phone["components"] if c["type"] == "UIPhone")
    slots = [s for s in ui_phone["fields"]["allUI"] if s.rsplit("/", 1)[-1] not in names]
    ui_phone["fields"]["allUI"] = slots + [APPS + "/" + n for n in names]
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
