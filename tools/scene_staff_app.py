#!/usr/bin/env python3
"""Lays the employee app out: its page as the interface template Data/Templates/UI/ManageEmployee.json
(tab buttons, the staff list with its counters and row template, the hire card, the detail panel
with work/rest and the eight farm priorities, the part-timers' farewell), and its object
ManageEmployeeUI in the phone's screen of Data/Scenes/UIScene.json with its slot appended to
UIPhone.allUI. Running it again replaces what it wrote.
Run from the repository root: python3 tools/scene_staff_app.py
"""
import json

SCENE = "Data/Scenes/UIScene.json"
TEMPLATE = "Data/Templates/UI/ManageEmployee.json"
APPS = "PhoneCanvas/Holder/Outer/Body/Screen/Apps"
NAME = "ManageEmployeeUI"
INK = "#5B3A29"
ART = "UI/StaffApp/"
PRIORITIES = ["None", "LandAnimal", "WaterAnimal", "Grain", "Root", "Vegetable", "Fruit", "Flower"]
PRIORITY_ART = ["none", "land_animal", "water_animal", "grain", "root", "vegetable", "fruit", "flower"]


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


def text(size=14, align="MiddleCenter", term=None, bold=False, value=None):
    f = {"fontSize": size, "color": INK, "alignment": align, "raycastTarget": False}
    if bold:
        f["bold"] = True
    if term:
        f["term"] = term
    if value is not None:
        f["text"] = value
    return {"type": "Text", "fields": f}


def button_component(sprite_swap=None):
    fields = {"transition": "ColorTint", "colors": {"highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB",
                                                     "disabledColor": "#A89C90"}}
    return {"type": "CustomButton", "fields": fields}


def button(name, rt, sprite, children=(), active=True):
    return node(name, rt, [image(sprite), button_component()], children, active)


def portrait(name, rt, figure):
    layers = [node(layer, fill(), [image(preserveAspect=True, raycastTarget=False)], active=False)
              for layer in ("BackHair", "Body", "Cloth", "Face", "FrontHair", "Hat")]
    return node(name, rt, [{"type": "EmployeeImageUI", "fields": {
        "bodyImage": "./Figure/Body", "faceImage": "./Figure/Face", "frontHairImage": "./Figure/FrontHair",
        "backHairImage": "./Figure/BackHair", "clothImage": "./Figure/Cloth", "hatImage": "./Figure/Hat",
        "activeColor": "#FFFFFF", "restColor": "#9E9EA8"}}], [node("Figure", at(0, 0, figure[0], figure[1], (0.5, 0.5)), [], layers)])


def row_template():
    return node("RowTemplate", at(0, 0, 292, 52), [
        {"type": "StaffInManageEmployeeButton", "fields": {
            "employeeImage": "./Portrait", "employeeName": "./Name", "waiterButton": "./Waiter", "cookButton": "./Cook",
            "farmerButton": "./Farmer", "appearanceButton": "./DressUp", "freelanceIconObject": "./PartTimer",
            "detailButton": "./Detail", "detailButtonImage": "./Detail", "farmPriorityIcon": "./Priority"}}], [
        node("Detail", fill(), [image(ART + "row.svg", type="Sliced"),
                                {"type": "CustomButton", "fields": {"transition": "ColorTint", "colors": {
                                    "highlightedColor": "#FFFFFF", "pressedColor": "#E8DCCB",
                                    "disabledColor": "#D9EFE2"}}}]),
        portrait("Portrait", at(28, 0, 40, 46, (0, 0.5)), (22, 44)),
        node("Name", at(118, 6, 130, 20, (0, 0.5)), [text(13, "MiddleLeft", bold=True)]),
        node("PartTimer", at(60, -12, 18, 18, (0, 0.5)), [image(ART + "part_timer.svg", raycastTarget=False)], active=False),
        button("DressUp", at(60, -12, 20, 20, (0, 0.5)), ART + "dress_up.svg", active=False),
        node("Priority", at(-78, 0, 24, 24, (1, 0.5)), [image(raycastTarget=False)], active=False),
        button("Waiter", at(-30, 0, 34, 34, (1, 0.5)), ART + "job_waiter.svg", active=False),
        button("Cook", at(-30, 0, 34, 34, (1, 0.5)), ART + "job_cook.svg", active=False),
        button("Farmer", at(-30, 0, 34, 34, (1, 0.5)), ART + "job_farmer.svg", active=False)], active=False)


def counter(name, rt, children=()):
    return node(name, rt, [text(13, "MiddleRight", bold=True), {"type": "LimitInManageEmployee", "fields": {
        "activeEmployeeText": ".", "availableLimitColor": INK, "redLimitText": "#D9433A"}}], children)


def staff_tab():
    icons = {"%sFarmPriorityIcon" % (p[0].lower() + p[1:]): ART + "priority_%s.svg" % a
             for p, a in zip(PRIORITIES, PRIORITY_ART)}
    fields = {"limit": "./Counter", "partTimerLimit": "./PartTimerCounter",
              "normalSpriteState": {"selectedSprite": ART + "row.svg", "disabledSprite": ART + "row_selected.svg"},
              "freelanceSpriteState": {"selectedSprite": ART + "row_part_timer.svg", "disabledSprite": ART + "row_selected.svg"},
              "rowTemplate": "./RowTemplate", "container": "./List/Content", "tab": "."}
    fields.update(icons)
    return node("StaffTab", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [50, 0],
                             "sizeDelta": [300, -8]}, [{"type": "StaffButtonInManageEmployee", "fields": fields}], [
        node("Title", at(4, -12, 150, 20, (0, 1), (0, 0.5)), [text(14, "MiddleLeft", "StaffApp/StaffTitle", True)]),
        counter("Counter", at(-4, -12, 70, 20, (1, 1), (1, 0.5))),
        counter("PartTimerCounter", at(-78, -12, 40, 20, (1, 1), (1, 0.5)),
                [node("Icon", at(-10, 0, 18, 18, (0, 0.5), (0.5, 0.5)), [image(ART + "part_timer.svg", raycastTarget=False)])]),
        node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -12], "sizeDelta": [0, -24]}, [
            {"type": "RectMask"},
            {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False, "vertical": True}}], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, 0],
                             "sizeDelta": [296, 260]},
                 [{"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childAlignment": "UpperLeft",
                                                              "padding": [2, 2, 2, 2], "childControlWidth": False,
                                                              "childControlHeight": False}},
                  {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])]),
        row_template()])


def hire_tab():
    lines = [node("Attribute%d" % i, at(150, -128 - i * 20, 150, 18, (0, 1), (0, 0.5)), [text(12, "MiddleLeft")])
             for i in range(3)]
    card = node("Card", at(0, 0, 296, 232, (0.5, 0.5)), [image(ART + "card.svg", type="Sliced", raycastTarget=False),
        {"type": "EmployPeopleInManageEmployeeButton", "fields": {
            "employButton": "./Hire", "resetButton": "./Another", "employeeImage": "./Portrait",
            "employeeName": "./Name", "employPrice": "./Price/Amount",
            "attributeTextList": ["./Attribute%d" % i for i in range(3)]}}], [
        portrait("Portrait", at(70, -110, 100, 170, (0, 1), (0.5, 0.5)), (76, 152)),
        node("Name", at(150, -40, 140, 24, (0, 1), (0, 0.5)), [text(16, "MiddleLeft", bold=True)]),
        node("Price", at(150, -76, 140, 24, (0, 1), (0, 0.5)), [], [
            node("Label", at(0, 0, 60, 22, (0, 0.5), (0, 0.5)), [text(12, "MiddleLeft", "StaffApp/Price")]),
            node("Amount", at(60, 0, 80, 22, (0, 0.5), (0, 0.5)), [text(15, "MiddleLeft", bold=True)])]),
        node("AttributesTitle", at(150, -106, 140, 18, (0, 1), (0, 0.5)), [text(12, "MiddleLeft", "StaffApp/Attributes", True)]),
        ] + lines + [
        button("Another", at(-80, 28, 110, 30, (1, 0), (0.5, 0.5)), ART + "rest.svg",
               [node("Label", fill(), [text(12, term="StaffApp/Another", bold=True)])]),
        button("Hire", at(-80, 64, 110, 32, (1, 0), (0.5, 0.5)), ART + "hire.svg",
               [node("Label", fill(), [text(13, term="StaffApp/Hire", bold=True)])])])
    return node("HireTab", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [25, 0], "sizeDelta": [-50, -8]},
                [{"type": "EmployButtonInManageEmployee", "fields": {
                    "tab": ".", "employPeopleButton": "./Card"}}], [card], active=False)


def description():
    priorities = [node("P%d" % i, at(18 + (i % 4) * 38, -182 - (i // 4) * 32, 28, 28, (0, 1), (0.5, 0.5)),
                       [{"type": "FarmPriorityButton", "fields": {"button": "./Button", "iconImage": "./Button",
                                                                   "farmPriority": p}}],
                       [button("Button", fill(), ART + "priority_%s.svg" % a)])
                  for i, (p, a) in enumerate(zip(PRIORITIES, PRIORITY_ART))]
    return node("Description", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-2, 0],
                                "sizeDelta": [150, 240]}, [
        image(ART + "panel.svg", type="Sliced", raycastTarget=False),
        {"type": "DescriptionInManageEmployee", "fields": {
            "employeeImage": "./Portrait", "employeeName": "./Name", "employeeBackgroundImage": ".",
            "employeeBackgroundSprite": ART + "panel.svg", "partTimerBackgroundSprite": ART + "panel_part_timer.svg",
            "partTimerTaskAmountText": "./PartTime/Tasks", "taskString": "StaffApp/Task",
            "workingButton": "./Working", "restingButton": "./Resting", "workingButtonObject": "./Fixed",
            "fullTimePage": "./FullTime", "partTimePage": "./PartTime", "salaryParent": "./FullTime/Salary",
            "salaryText": "./FullTime/Salary/Amount", "taskAmountText": "./FullTime/Salary/Tasks",
            "farmPriorityPage": "./Priority", "farmPriorityButtonList": ["./Priority/P%d" % i for i in range(8)],
            "unSelectColor": "#A89C90", "panelRect": ".", "background": "./Backdrop"}}], [
        node("Backdrop", fill()),
        node("Name", at(0, -18, 140, 22, (0.5, 1), (0.5, 0.5)), [text(14, bold=True)]),
        portrait("Portrait", at(0, -56, 60, 64, (0.5, 1), (0.5, 0.5)), (30, 60)),
        node("FullTime", fill(), [], [
            node("Salary", at(0, -106, 140, 36, (0.5, 1), (0.5, 0.5)), [], [
                node("Label", at(6, 8, 70, 16, (0, 0.5), (0, 0.5)), [text(11, "MiddleLeft", "StaffApp/Salary")]),
                node("Amount", at(-6, 8, 60, 16, (1, 0.5), (1, 0.5)), [text(12, "MiddleRight", bold=True)]),
                node("TasksLabel", at(6, -9, 104, 16, (0, 0.5), (0, 0.5)), [text(10, "MiddleLeft", "StaffApp/TasksPerSalary")]),
                node("Tasks", at(-6, -9, 26, 16, (1, 0.5), (1, 0.5)), [text(12, "MiddleRight", bold=True)])])]),
        node("PartTime", fill(), [], [
            node("Tasks", at(0, -106, 140, 20, (0.5, 1), (0.5, 0.5)), [text(13, bold=True)])], active=False),
        button("Working", at(0, -138, 120, 28, (0.5, 1), (0.5, 0.5)), ART + "work.svg",
               [node("Label", fill(), [text(12, term="StaffApp/SendToRest", bold=True)])], active=False),
        button("Resting", at(0, -138, 120, 28, (0.5, 1), (0.5, 0.5)), ART + "rest.svg",
               [node("Label", fill(), [text(12, term="StaffApp/PutToWork", bold=True)])], active=False),
        node("Fixed", at(0, -138, 120, 28, (0.5, 1), (0.5, 0.5)), [text(11, term="StaffApp/AlwaysWorking")], active=False),
        node("Priority", fill(), [], [node("Title", at(0, -160, 140, 16, (0.5, 1), (0.5, 0.5)),
                                          [text(11, term="StaffApp/FarmPriority", bold=True)])] + priorities,
             active=False)], active=False)


def popup():
    names = [node("Name%d" % i, at(0, -62 - i * 21, 220, 20, (0.5, 1), (0.5, 0.5)),
                  [text(13), {"type": "PartTimerEmployeeName", "fields": {"employeeName": "."}}], active=False)
             for i in range(5)]
    return node("Farewell", fill(), [{"type": "FinishPartTimerPopup", "fields": {
        "panel": "./Window", "partTimerEmployeeNameList": ["./Window/Name%d" % i for i in range(5)],
        "thankYouButton": "./Window/ThankYou"}}], [
        node("Window", at(0, 0, 240, 228, (0.5, 0.5)), [image(ART + "popup.svg", type="Sliced")], [
            node("Title", at(0, -26, 220, 22, (0.5, 1), (0.5, 0.5)), [text(14, term="StaffApp/FarewellTitle", bold=True)]),
            node("Note", at(0, -46, 220, 16, (0.5, 1), (0.5, 0.5)), [text(11, term="StaffApp/FarewellNote")])] + names + [
            button("ThankYou", at(0, 28, 130, 32, (0.5, 0), (0.5, 0.5)), ART + "hire.svg",
                   [node("Label", fill(), [text(13, term="StaffApp/ThankYou", bold=True)])])], active=False)])


def template():
    tabs = node("Tabs", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [2, 0],
                         "sizeDelta": [44, 0]}, [], [
        button("Staff", at(22, -26, 40, 40, (0, 1), (0.5, 0.5)), ART + "tab_staff.svg"),
        button("Hire", at(22, -72, 40, 40, (0, 1), (0.5, 0.5)), ART + "tab_hire.svg")])
    page = node("Page", fill(), [{"type": "CanvasGroup"}], [tabs, staff_tab(), hire_tab(), description(), popup()],
                active=False)
    return node("Panel", fill(), [], [page])


def app():
    return node(NAME, fill(), [{"type": "ManageEmployeeUI", "fields": {
        "panelTemplate": "UI/ManageEmployee", "panel": "./Panel/Page", "canvasGroup": "./Panel/Page",
        "uiName": "StaffApp/Title", "uiSprite": "UI/Apps/staff.svg",
        "staffButton": "./Panel/Page/StaffTab", "employButton": "./Panel/Page/HireTab",
        "description": "./Panel/Page/Description", "partTimerPopup": "./Panel/Page/Farewell",
        "hoverOffset": [0, 34], "staffString": "StaffApp/StaffTab", "employString": "StaffApp/HireTab",
        "employTypeButton": "./Panel/Page/Tabs/Hire", "staffTypeButton": "./Panel/Page/Tabs/Staff", "employTypeButtonImage": "./Panel/Page/Tabs/Hire",
        "normalTypeButtonSprite": ART + "tab_hire.svg", "nopeTypeButtonSprite": ART + "tab_hire_nope.svg"}}])


def find(n, path):
    for part in path.split("/"):
        n = next(c for c in n.get("children", []) if c["name"] == part)
    return n


def main():
    with open(TEMPLATE, "w", encoding="utf-8") as f:
        json.dump(template(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    scene = json.load(open(SCENE, encoding="utf-8"))
    roots = {o["name"]: o for o in scene["objects"]}
    apps = find(roots["PhoneCanvas"], APPS.split("/", 1)[1])
    kept = [c for c in apps["children"] if c["name"] != NAME]
    apps["children"] = kept + [app()]
    fields = roots["UIPhone"]["components"][0]["fields"]
    if APPS + "/" + NAME not in fields["allUI"]:
        fields["allUI"].append(APPS + "/" + NAME)
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
