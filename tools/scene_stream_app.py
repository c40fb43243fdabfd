#!/usr/bin/env python3
"""Writes the streamer settings app's interface templates and its scene object:

  Data/Templates/UI/StreamApp.json       the window: five tabs, General (queue and chat pages),
                                         Twitch (channel and extension pages) and the three relays
  Data/Templates/UI/StreamQueueRow.json  one row of the queue list (a QueueButton)
  Data/Scenes/UIScene.json               the StreamUI object beside the settings app, whose
                                         live-stream tab points at it (replaced when it is there)

The field paths of the StreamUI object are those of this layout. Run from the repository root:
python3 tools/scene_stream_app.py
"""
import json

ART = "UI/StreamApp/"
INK = "#5B3A29"
P = "./Window/Panel/"
T = "StreamApp/"

# (tab name, panel name, relay port or None, the field names' own spellings)
RELAYS = [
    ("Streamlabs", 8080, {"button": "connectStreamlabButton", "background": "connectStramlabBackground",
                          "text": "statusStreamlabText", "failed": "streamlabFailed", "sub": "iStreamlabsSubscriberToggle",
                          "auto": "streamlabAutoConnect", "help": "streamlabHelpButton"}),
    ("StreamElements", 8081, {"button": "connectStreamElementButton", "background": "connectStreamElementBackground",
                              "text": "statusStreamElementText", "failed": "streamElementFailed",
                              "sub": "iStreamElementSubscriberToggle", "auto": "streamElementAutoConnect",
                              "help": "streamElementHelpButton"}),
    ("StreamerBot", 8082, {"button": "connectStreamerBotButton", "background": "connectStreamerBotBackground",
                           "text": "statusStreamerBotText", "failed": "streamerBotFailed",
                           "sub": "iStreamerBotSubscriberToggle", "auto": "streamerBotAutoConnect",
                           "help": "streamerBotHelpButton"}),
]


def rt(pos=(0, 0), size=(0, 0), anchor=(0, 1), pivot=(0, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": list(size)}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
                                                 "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def image(sprite, raycast=True, sliced=None):
    f = {"raycastTarget": raycast, "sprite": ART + sprite}
    if sliced:
        f.update({"type": "Sliced", "border": [sliced] * 4})
    return {"type": "Image", "fields": f}


def text(size, term=None, align="MiddleLeft", bold=False, auto=True, words=None):
    f = {"fontSize": size, "color": INK, "alignment": align, "raycastTarget": False, "bold": bold}
    if auto:
        f.update({"wrap": False, "autoSize": True, "minSize": 10, "maxSize": size})
    if term:
        f["term"] = term
    if words:
        f["text"] = words
    return {"type": "Text", "fields": f}


def node(name, components, children=None, active=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def button_comp():
    return {"type": "CustomButton", "fields": {"transition": "ColorTint"}}


def stretch(name, children, active=None):
    return node(name, [rt(stretch=True)], children, active)


def label(name, pos, term, width=240, size=24, words=None):
    return node(name, [rt(pos, (width, 44)), text(size, term, words=words)])


def icon_button(name, pos, sprite, size=48, anchor=(0, 1)):
    return node(name, [rt(pos, (size, size), anchor, (0.5, 0.5)), image(sprite), button_comp()])


def action_button(name, pos, term, width=200, anchor=(0, 1)):
    return node(name, [rt(pos, (width, 52), anchor), image("button.svg", sliced=18), button_comp()],
                [node("Label", [rt(size=(-16, 0), stretch=True), text(22, term, "MiddleCenter", bold=True)])])


def field(name, pos, width=140, limit=8):
    return node(name, [rt(pos, (width, 48)), image("field.svg", sliced=16),
                       {"type": "InputField", "fields": {"textComponent": "Text", "characterLimit": limit,
                                                         "transition": "None"}}],
                [node("Text", [rt(size=(-20, 0), stretch=True), text(24, None, "MiddleCenter", bold=True, auto=False)])])


def toggle(name, pos, term, width=460):
    return node(name, [rt(pos, (width, 48)),
                       {"type": "Image", "fields": {"raycastTarget": True, "color": "#FFFFFF00"}},
                       {"type": "Toggle", "fields": {"graphic": "Track/On", "transition": "None"}}],
                [node("Label", [rt((0, 0), (width - 90, 44), (0, 0.5)), text(24, term)]),
                 node("Track", [rt((-4, 0), (72, 36), (1, 0.5), (1, 0.5)), image("toggle_off.svg", raycast=False)],
                      [node("On", [rt(stretch=True), image("toggle_on.svg", raycast=False)])])])


def hold(name, pos, sprite):
    return node(name, [rt(pos, (48, 48), pivot=(0.5, 0.5)), image(sprite), button_comp(),
                       {"type": "LongClickButton", "fields": {"requiredHoldDuration": 0.2}}])


def connect_row(y):
    """The connect button over its status look, the failed marker and the help button."""
    return [node("Connect", [rt((40, y), (260, 64)), image("status_idle.svg", sliced=22), button_comp()],
                 [node("Label", [rt(size=(-70, 0), stretch=True), text(24, T + "Connect", "MiddleCenter", bold=True)])]),
            node("Failed", [rt((320, y), (40, 40), pivot=(0.5, 0.5)), image("failed.svg", raycast=False)], active=False),
            icon_button("Help", (380, y), "help.svg", 44)]


def queue_page():
    holders = [stretch("RejoinForeverHolder", [toggle("RejoinForever", (40, -260), T + "RejoinForever", 420)], active=False),
               stretch("RejoinCountHolder", [label("RejoinLabel", (40, -320), T + "RejoinTimes"),
                                             field("RejoinTimes", (300, -320), 120, 4)], active=False)]
    rows = node("Queue", [rt((490, -120), (430, 380), pivot=(0, 1)), image("field.svg", raycast=True, sliced=16),
                          {"type": "RectMask"},
                          {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False, "vertical": True}}],
                [node("Content", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                                       "anchoredPosition": [0, -8], "sizeDelta": [0, 0]}},
                                  {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childControlWidth": False,
                                                                             "childControlHeight": False,
                                                                             "childAlignment": "UpperCenter",
                                                                             "padding": [8, 8, 4, 4]}},
                                  {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])])
    pages = node("QueuePages", [rt(stretch=True)],
                 [icon_button("Previous", (640, -530), "arrow_left.svg", 44),
                  node("Number", [rt((705, -530), (90, 44), pivot=(0.5, 0.5)), text(24, None, "MiddleCenter", bold=True)]),
                  icon_button("Next", (770, -530), "arrow_right.svg", 44)], active=False)
    return stretch("Queue", [label("QueueTitle", (490, -100), T + "QueueTitle", 430, 22),
                             label("SlotLabel", (40, -140), T + "SlotCount"), field("SlotCount", (300, -140), 120, 4),
                             toggle("AutoRejoin", (40, -200), T + "AutoRejoin", 420)] + holders +
                   [action_button("Clear", (40, -400), T + "Clear", 220), rows, pages])


def chat_page():
    def stepper(prefix, y, term):
        return [label(prefix + "Label", (40, y), term, 260), hold(prefix + "Minus", (330, y), "hold_minus.svg"),
                field(prefix + "Field", (364, y), 140, 8), hold(prefix + "Plus", (534, y), "hold_plus.svg")]
    return stretch("Chat", stepper("Font", -160, T + "ChatFont") + stepper("Duration", -240, T + "ChatDuration") +
                   [toggle("Profanity", (40, -320), T + "Profanity", 540)], active=False)


def general():
    return stretch("General", [queue_page(), chat_page(),
                               icon_button("LArrow", (430, -594), "arrow_left.svg", 44),
                               node("PageText", [rt((480, -594), (80, 44), pivot=(0.5, 0.5)),
                                                 text(24, None, "MiddleCenter", bold=True)]),
                               icon_button("RArrow", (530, -594), "arrow_right.svg", 44)])


def twitch():
    mode = [icon_button("ModePrevious", (760, -130), "arrow_left.svg", 44),
            icon_button("ModeNext", (880, -130), "arrow_right.svg", 44)]
    channel = stretch("ChannelPage", [label("ModeTitle", (40, -130), T + "ChannelMode", 400, 26),
                                      label("ChannelLabel", (40, -200), T + "Channel", 180),
                                      field("ChannelField", (230, -200), 320, 25),
                                      toggle("Subscriber", (40, -260), T + "SubscriberOnly", 510),
                                      toggle("AutoConnect", (40, -320), T + "AutoConnect", 510)], active=False)
    extension = stretch("ExtensionPage", [label("ModeTitle", (40, -130), T + "ExtensionMode", 400, 26),
                                          label("Note", (40, -200), T + "ExtensionNote", 680, 22),
                                          toggle("AutoConnect", (40, -320), T + "AutoConnect", 510)])
    return stretch("Twitch", [channel, extension] + mode + connect_row(-420), active=False)


def relay(name, port):
    return stretch(name, [label("Title", (40, -130), T + name, 400, 26),
                          label("Address", (40, -190), None, 600, 22, words="ws://127.0.0.1:%d/chat" % port),
                          toggle("Subscriber", (40, -260), T + "SubscriberOnly", 510),
                          toggle("AutoConnect", (40, -320), T + "AutoConnect", 510)] + connect_row(-420), active=False)


def window():
    tabs = [icon_button(n + "Tab", (70 + 84 * i, -56), "tab_%s.svg" % n.lower(), 72)
            for i, n in enumerate(["General", "Twitch", "Streamlabs", "StreamElements", "StreamerBot"])]
    title = node("Heading", [rt((560, -56), (240, 56), pivot=(0.5, 0.5)), text(30, T + "Title", "MiddleCenter", bold=True)])
    overlay = action_button("Overlay", (-290, -56), T + "Overlay", 200, anchor=(1, 1))
    back = icon_button("Back", (-48, -48), "back.svg", 56, anchor=(1, 1))
    panel = node("Panel", [rt((0, 0), (960, 640), (0.5, 0.5), (0.5, 0.5)), image("window.svg", sliced=40),
                           {"type": "CanvasGroup", "fields": {}}],
                 tabs + [title, overlay, back, general(), twitch()] + [relay(n, p) for n, p, _ in RELAYS], active=False)
    return node("Window", [rt(stretch=True)], [panel])


def queue_row():
    return node("QueueRow", [rt((0, 0), (400, 40), pivot=(0.5, 1)), image("queue_row.svg", raycast=False, sliced=14),
                             {"type": "QueueButton", "fields": {"nameText": "./Name", "kickButton": "./Kick"}}],
                [node("Name", [rt((40, -20), (300, 36)), text(22, None, auto=False)]),
                 node("Kick", [rt((-22, -20), (32, 32), (1, 1), (0.5, 0.5)), image("kick.svg"), button_comp()])])


def documents(base, folder):
    names = {"": "en", "JP": "ja", "SC": "zh-CN", "TC": "zh-TW", "RU": "ru"}
    return {base + suffix + "Document": "Stream/%s/%s.html" % (folder, code) for suffix, code in names.items()}


def scene_object():
    q, c, tw = P + "General/Queue/", P + "General/Chat/", P + "Twitch/"
    f = {"panelTemplate": "UI/StreamApp", "panel": P[:-1], "canvasGroup": P[:-1], "uiName": T + "Title",
         "generalGameButton": P + "GeneralTab", "twitchButton": P + "TwitchTab", "streamlabButton": P + "StreamlabsTab",
         "streamElementButton": P + "StreamElementsTab", "streamerBotButton": P + "StreamerBotTab",
         "generalPanel": P + "General", "twitchPanel": P + "Twitch", "streamlabPanel": P + "Streamlabs",
         "streamElementPanel": P + "StreamElements", "streamerBotPanel": P + "StreamerBot",
         "backButton": P + "Back", "streamCommandButton": P + "Overlay",
         "queuePage": P + "General/Queue", "chatPage": P + "General/Chat",
         "lArrow": P + "General/LArrow", "rArrow": P + "General/RArrow", "pageText": P + "General/PageText",
         "contentPanel": q + "Queue/Content", "queueButton": "UI/StreamQueueRow", "queueButtonGroup": q + "QueuePages",
         "nextQueueButton": q + "QueuePages/Next", "previousQueueButton": q + "QueuePages/Previous",
         "queueNumberText": q + "QueuePages/Number", "cleaarQueueButtton": q + "Clear",
         "slotCount": q + "SlotCount", "rejoinTimes": q + "RejoinCountHolder/RejoinTimes", "autoRejoin": q + "AutoRejoin",
         "rejoinForeverToggle": q + "RejoinForeverHolder/RejoinForever",
         "autoJoinForeverButton": q + "RejoinForeverHolder", "countJoinButton": q + "RejoinCountHolder",
         "maximumQueueDisplay": 100,
         "chatFontPlusButton": c + "FontPlus", "chatFontMinusButton": c + "FontMinus",
         "chatDurationPlusButton": c + "DurationPlus", "chatDurationMinusButton": c + "DurationMinus",
         "chatFontInputField": c + "FontField", "chatDurationInputField": c + "DurationField",
         "profanityFilterToggle": c + "Profanity", "chatFontChangeEachStep": 16, "chatDurationChangeEachStep": 0.5,
         "channelField": tw + "ChannelPage/ChannelField", "isSubscriberToggle": tw + "ChannelPage/Subscriber",
         "twitchAutoConnect": tw + "ChannelPage/AutoConnect", "twitchExtensionAutoConnect": tw + "ExtensionPage/AutoConnect",
         "twitchChannelPage": tw + "ChannelPage", "twitchExtensionPage": tw + "ExtensionPage",
         "nextTwitchButton": tw + "ModeNext", "previousTwitchButton": tw + "ModePrevious",
         "connectButton": tw + "Connect", "connectBackground": tw + "Connect", "statusText": tw + "Connect/Label",
         "twitchFailed": tw + "Failed", "twitchHelpButton": tw + "Help"}
    for name, _, keys in RELAYS:
        r = P + name + "/"
        f.update({keys["button"]: r + "Connect", keys["background"]: r + "Connect", keys["text"]: r + "Connect/Label",
                  keys["failed"]: r + "Failed", keys["sub"]: r + "Subscriber", keys["auto"]: r + "AutoConnect",
                  keys["help"]: r + "Help"})
    f.update({"connectedBackground": ART + "status_idle.svg", "waitingBackground": ART + "status_waiting.svg",
              "disconnectedBackground": ART + "status_connected.svg",
              "connectedText": T + "Connect", "waitingText": T + "Waiting", "disconnetedText": T + "Disconnect",
              "streamlabConfirm": T + "RefuseStreamlabs", "streamElementConfirm": T + "RefuseStreamElements",
              "streamerBotConfirm": T + "RefuseStreamerBot"})
    f.update(documents("twitch", "Twitch"))
    f.update(documents("twitchExtension", "TwitchExtension"))
    f.update(documents("streamlab", "Streamlabs"))
    f.update(documents("streamElement", "StreamElements"))
    f.update(documents("streamerBot", "StreamerBot"))
    f.update({"hoverOffset": [0, 70], "generalString": T + "General", "twitchString": T + "Twitch",
              "streamlabsString": T + "Streamlabs", "streamElementString": T + "StreamElements",
              "streamerBotString": T + "StreamerBot"})
    return {"name": "StreamUI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "StreamUI", "fields": f}]}


def write(path, doc):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(doc, out, indent=1, ensure_ascii=False)
        out.write("\n")


def place_in_scene(path="Data/Scenes/UIScene.json"):
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    canvas = next(o for o in scene["objects"] if o["name"] == "SettingsCanvas")
    kids = [k for k in canvas["children"] if k["name"] != "StreamUI"]
    at = next(i for i, k in enumerate(kids) if k["name"] == "SettingUI") + 1
    kids.insert(at, scene_object())
    canvas["children"] = kids
    settings = next(k for k in kids if k["name"] == "SettingUI")
    for comp in settings["components"]:
        if comp["type"] == "SettingUI":
            comp["fields"]["streamUI"] = "SettingsCanvas/StreamUI"
    with open(path, "w", encoding="utf-8") as out:
        json.dump(scene, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write("Data/Templates/UI/StreamApp.json", window())
    write("Data/Templates/UI/StreamQueueRow.json", queue_row())
    place_in_scene()
