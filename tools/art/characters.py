#!/usr/bin/env python3
"""Writes the customers' bodies, the bubbles' pictures and the characters' clips.

Art:   Assets/Customer/<Look>/<Frame>.svg and one sprite library per look,
       Assets/Customer/<Look>.json ("Body": the clip labels, "Idle"/"0": the still picture);
       Assets/Character/shadow.svg; Assets/Effect/Emoji/<name>.svg, Assets/Effect/Talk/talk_<n>.svg.
Data:  Data/Clips/Character/<Clip>.json (label clips: one clip animates every layer of a figure),
       the looks' spriteSetAssetReference in Data/Assets/Location/Customers.json.

Customers are animals dressed like the staff: the outfit parts' body and cloth shapes with an
animal head, drawn as one layer. Run from the repository root: python3 tools/art/characters.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outfit_shapes as S  # noqa: E402
from outfits import write, write_json  # noqa: E402

ART = "Assets/Customer"
OUT = S.OUTLINE


# ---------------------------------------------------------------- animal heads

def ears(p, kind, fur, inner):
    cy = p.head_cy
    if kind == "bunny":
        return [S.ellipse(x, cy - 20, 3.6, 10, fur) for x in (18, 30)] + \
               [S.ellipse(x, cy - 20, 1.8, 7, inner, ' stroke="none"') for x in (18, 30)]
    if kind in ("fox", "cat"):
        return [S.path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x0, cy - 8, x1, cy - 22, x2, cy - 11), fur)
                for x0, x1, x2 in ((11, 13, 21), (37, 35, 27))] + \
               [S.path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x0, cy - 10, x1, cy - 18.5, x2, cy - 11.5), inner,
                       ' stroke="none"') for x0, x1, x2 in ((13.5, 14.2, 19), (34.5, 33.8, 29))]
    if kind in ("bear", "otter"):
        r = 5 if kind == "bear" else 3.4
        return [S.ellipse(x, cy - 11, r, r, fur) for x in (13, 35)] + \
               [S.ellipse(x, cy - 11, r * 0.5, r * 0.5, inner, ' stroke="none"') for x in (13, 35)]
    if kind == "owl":
        return [S.path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x0, cy - 9, x1, cy - 17, x2, cy - 12), fur)
                for x0, x1, x2 in ((12, 12.5, 19), (36, 35.5, 29))]
    if kind == "crab":
        return [S.plain("M %.1f %.1f V %.1f" % (x, cy - 10, cy - 16), OUT, 1.6) for x in (19, 29)] + \
               [S.ellipse(x, cy - 17, 2.4, 2.4, "#ffffff") for x in (19, 29)] + \
               [S.ellipse(x, cy - 17, 1.1, 1.1, "#2f2826", ' stroke="none"') for x in (19, 29)]
    return []


def muzzle(p, kind, fur, light, nose):
    """The face of the animal (front view)."""
    cy = p.head_cy
    eyes = [S.ellipse(x, cy + 1, 1.9, 2.4, "#2f2826", ' stroke="none"') for x in (18.5, 29.5)] + \
           [S.ellipse(x - 0.6, cy + 0.2, 0.7, 0.7, "#ffffff", ' stroke="none"') for x in (18.5, 29.5)]
    mouth = S.mouth_smile(p, 1.8)
    if kind == "owl":
        eyes = [S.ellipse(x, cy + 1, 5, 5, light) for x in (18.5, 29.5)] + \
               [S.ellipse(x, cy + 1, 2.3, 2.3, "#2f2826", ' stroke="none"') for x in (18.5, 29.5)] + \
               [S.ellipse(x - 0.8, cy, 0.8, 0.8, "#ffffff", ' stroke="none"') for x in (18.5, 29.5)]
        return eyes + [S.path("M 22.5 %.1f L 25.5 %.1f L 24 %.1f Z" % (cy + 4.5, cy + 4.5, cy + 8.5), nose)]
    if kind == "penguin":
        return [S.path("M 12 %.1f Q 24 %.1f 36 %.1f Q 37 %.1f 24 %.1f Q 11 %.1f 12 %.1f Z"
                       % (cy - 2, cy - 9, cy - 2, cy + 12, cy + 13, cy + 12, cy - 2), light, ' stroke="none"')] + \
               eyes + [S.path("M 21.5 %.1f L 26.5 %.1f L 24 %.1f Z" % (cy + 4.5, cy + 4.5, cy + 8), nose)]
    snout = [S.ellipse(24, cy + 6.5, 6.2, 4.6, light, ' stroke-width="0.9"'),
             S.ellipse(24, cy + 4.6, 2.0, 1.4, nose, ' stroke="none"')]
    whiskers = []
    if kind in ("cat", "seal", "otter"):
        for d in (-1, 1):
            for k in (-1, 1):
                whiskers.append(S.plain("M %.1f %.1f L %.1f %.1f" % (24 + d * 5, cy + 6, 24 + d * 10.5, cy + 6 + k * 1.6),
                                        OUT, 0.6))
    if kind == "crab":
        snout = []
    return eyes + snout + whiskers + [e.replace(str(round(p.head_cy + 7.5, 1)), str(round(p.head_cy + 8.6, 1)))
                                      for e in mouth] + S.blush(p)


def claws(p, colour, sides="LR"):
    out = []
    for side in sides:
        x, y = p.hand(side)
        out.append(S.path("M %.1f %.1f q -3 -5 0 -7 q 1 3 3 3 q 1 -3 0 -5 q 5 3 0 9 Z" % (x - 1, y + 3), colour))
    return out


# name, kind, fur, light (muzzle), inner (ears), nose, cloth drawing, cloth main, cloth shade
LOOKS = [
    ("Bunny", "bunny", "#f4ede4", "#ffffff", "#f2a8b8", "#d9738a", S.cloth_dress, "#8fb8de", "#6f97bd"),
    ("Fox", "fox", "#e0833c", "#fbefe2", "#f6d3b8", "#3a2a24", S.cloth_vest, "#4f7a5a", "#e8c45a"),
    ("Bear", "bear", "#9a6b45", "#d9b58e", "#6f4a30", "#3a2a24", S.cloth_overalls, "#4f73a8", "#3b5783"),
    ("Owl", "owl", "#8a6a4c", "#f3e3c4", "#6f533a", "#e3a63c", S.cloth_cardigan, "#b85c5c", "#8f4545"),
    ("Cat", "cat", "#9aa0aa", "#eef0f2", "#f2b8c2", "#d98a96", S.cloth_stripes, "#f3ead8", "#c8553d"),
    ("Penguin", "penguin", "#3e4452", "#f7f4ee", "#3e4452", "#e8a13c", S.cloth_polo, "#e6c14a", "#b8982e"),
    ("Seal", "seal", "#a7b4bf", "#dfe6ea", "#a7b4bf", "#3a3a44", S.cloth_hoodie, "#6aa35a", "#4f8244"),
    ("Crab", "crab", "#e0603f", "#f29a7e", "#e0603f", "#b84a30", S.cloth_tee, "#f3ead8", "#d9cfc0"),
    ("Otter", "otter", "#8a5a3c", "#e8caa8", "#6a4430", "#3a2a24", S.cloth_apron, "#d77fa1", "#a95a7a"),
]


def customer_frame(look, view, pose):
    name, kind, fur, light, inner, nose, cloth, m, s = look
    p = S.Pose(**pose)
    out = ears(p, kind, fur, inner) + S.body(p, fur, human=False) + cloth(p, m, s)
    if kind == "crab" and view == "side":  # the far claw is behind the body
        out = claws(p, fur, "R") + out + claws(p, fur, "L")
    elif kind == "crab":
        out += claws(p, fur)
    if view == "down":
        out += muzzle(p, kind, fur, light, nose)
    elif view == "side":
        out += S.profile(muzzle(p, kind, fur, light, nose), 4.0)
    else:  # from behind: a tuft of lighter fur instead of a face
        out.append(S.ellipse(24, p.head_cy + 9, 5, 2.2, S.mix(fur, "#ffffff", 0.15), ' stroke="none"'))
    return S.svg(out)


def customers():
    refs = {}
    for look in LOOKS:
        name = look[0]
        library = {"Body": {}, "Idle": {}}
        for label, view, pose in S.frame_list(customer=True):
            write("%s/%s/%s.svg" % (ART, name, label), customer_frame(look, view, pose))
            library["Body"][label] = "Customer/%s/%s.svg" % (name, label)
        library["Idle"]["0"] = library["Body"]["Idle_0"]
        write_json("%s/%s.json" % (ART, name), library)
        refs[name] = "%s/%s.json" % (ART, name)
    path = "Data/Assets/Location/Customers.json"
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    for asset in data["assets"]:
        if asset["type"] == "CharacterDataSO" and asset["name"] in refs:
            asset["fields"]["spriteSetAssetReference"] = refs[asset["name"]]
    write_json(path, data)


# ---------------------------------------------------------------- bubbles

def bubble(inner):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="30" height="28" viewBox="0 0 30 28" '
            'data-pivot="0.5 0" data-pixels-per-unit="100">\n'
            '<g stroke="%s" stroke-width="1.2" stroke-linejoin="round" stroke-linecap="round">\n'
            '<path d="M 6 2 H 24 Q 28 2 28 6 V 17 Q 28 21 24 21 H 18 L 15 26 L 12 21 H 6 Q 2 21 2 17 V 6 Q 2 2 6 2 Z" '
            'fill="#fffaf0"/>\n%s\n</g>\n</svg>\n' % (OUT, "\n".join(inner)))


def face_glyph(mouth, eyes="dots", colour="#f2c34a"):
    out = ['<circle cx="15" cy="11.5" r="7" fill="%s"/>' % colour]
    if eyes == "dots":
        out += ['<circle cx="12.4" cy="10" r="1" fill="%s" stroke="none"/>' % OUT,
                '<circle cx="17.6" cy="10" r="1" fill="%s" stroke="none"/>' % OUT]
    elif eyes == "shut":
        out += ['<path d="M 11 10.5 Q 12.4 9 13.8 10.5 M 16.2 10.5 Q 17.6 9 19 10.5" fill="none"/>']
    elif eyes == "cross":
        out += ['<path d="M 11 8.5 L 14 10.5 M 19 8.5 L 16 10.5" fill="none"/>']
    out.append(mouth)
    return out


EMOJIS = {
    "heart": ['<path d="M 15 18 C 9 14 7 11.5 7 8.8 C 7 6.6 8.8 5 10.8 5 C 12.4 5 13.9 6 15 7.6 C 16.1 6 17.6 5 19.2 5 '
              'C 21.2 5 23 6.6 23 8.8 C 23 11.5 21 14 15 18 Z" fill="#f06c85"/>'],
    "smile": face_glyph('<path d="M 11.8 13.5 Q 15 16.5 18.2 13.5" fill="none"/>'),
    "laugh": face_glyph('<path d="M 11 13 Q 15 19 19 13 Z" fill="#b8574d"/>', "shut"),
    "sad": face_glyph('<path d="M 12 16 Q 15 13.5 18 16" fill="none"/>', "dots", "#9cc3e0"),
    "angry": face_glyph('<path d="M 12 16 Q 15 14 18 16" fill="none"/>', "cross", "#e8785a"),
    "wow": face_glyph('<ellipse cx="15" cy="15" rx="1.8" ry="2.2" fill="#b8574d"/>'),
    "sleepy": face_glyph('<path d="M 13 15 H 17" fill="none"/>', "shut", "#c7b3e0"),
    "love": face_glyph('<path d="M 11.8 13.5 Q 15 16.5 18.2 13.5" fill="none"/>', "shut", "#f6a7b8"),
    "star": ['<path d="M 15 4 L 17.2 9 L 22.5 9.4 L 18.4 12.8 L 19.7 18 L 15 15.1 L 10.3 18 L 11.6 12.8 L 7.5 9.4 '
             'L 12.8 9 Z" fill="#f2c34a"/>'],
    "music": ['<path d="M 12 16 V 6 L 20 4.5 V 14" fill="none" stroke-width="1.6"/>',
              '<ellipse cx="10.8" cy="16" rx="2.4" ry="1.9" fill="%s"/>' % OUT,
              '<ellipse cx="18.8" cy="14" rx="2.4" ry="1.9" fill="%s"/>' % OUT],
    "food": ['<path d="M 7 12 H 23 Q 22 18 15 18 Q 8 18 7 12 Z" fill="#f3ead8"/>',
             '<path d="M 10 11 Q 12 6 15 9 Q 18 5 20 11 Z" fill="#e0833c"/>'],
    "coffee": ['<path d="M 9 8 H 19 V 14 Q 19 18 14 18 Q 9 18 9 14 Z" fill="#f3ead8"/>',
               '<path d="M 19 10 Q 23 10 22 13 Q 21 15 19 14.5" fill="none"/>',
               '<path d="M 10 8.5 H 18 V 10 H 10 Z" fill="#7a5a44" stroke="none"/>'],
}
TALKS = [
    ['<circle cx="%d" cy="11.5" r="1.8" fill="%s" stroke="none"/>' % (x, OUT) for x in (9, 15, 21)],
    ['<path d="M 15 5 V 13" fill="none" stroke-width="2.6"/>', '<circle cx="15" cy="17" r="1.5" fill="%s"/>' % OUT],
    ['<path d="M 12 8 Q 12 4.5 15 4.5 Q 18 4.5 18 7.5 Q 18 10 15 11 V 13.5" fill="none" stroke-width="2.2"/>',
     '<circle cx="15" cy="17" r="1.4" fill="%s"/>' % OUT],
    EMOJIS["music"],
    EMOJIS["smile"],
]


def bubbles():
    for name, inner in EMOJIS.items():
        write("Assets/Effect/Emoji/%s.svg" % name, bubble(inner))
    for i, inner in enumerate(TALKS):
        write("Assets/Effect/Talk/talk_%d.svg" % i, bubble(inner))
    write("Assets/Character/shadow.svg",
          '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="12" viewBox="0 0 40 12" '
          'data-pivot="0.5 0.5" data-pixels-per-unit="100">\n'
          '<ellipse cx="20" cy="6" rx="17" ry="5" fill="#5b3f32" fill-opacity="0.28"/>\n</svg>\n')
    write("Assets/Character/panel.svg",
          '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="34" viewBox="0 0 120 34" '
          'data-pivot="0.5 0" data-pixels-per-unit="100">\n'
          '<path d="M 8 1 H 112 Q 119 1 119 8 V 22 Q 119 28 112 28 H 66 L 60 33 L 54 28 H 8 Q 1 28 1 22 V 8 Q 1 1 8 1 Z" '
          'fill="#fffaf0" stroke="%s" stroke-width="1.4"/>\n</svg>\n' % OUT)


# ---------------------------------------------------------------- clips

def label_clip(name, labels, fps, loop):
    write_json("Data/Clips/Character/%s.json" % name, {"loop": loop, "labels": {"fps": fps, "frames": labels}})


def clips():
    for suffix in ("", "Up", "Side"):
        label_clip("Idle" + suffix, ["Idle%s_%d" % (suffix, i) for i in range(2)], 2, True)
        label_clip("Walk" + suffix, ["Walk%s_%d" % (suffix, i) for i in range(4)], 8, True)
        label_clip("Carry" + suffix, ["Carry%s_%d" % (suffix, i) for i in range(4)], 8, True)
        label_clip("CarryIdle" + suffix, ["CarryIdle%s_%d" % (suffix, i) for i in range(2)], 2, True)
        label_clip("Interact" + suffix, ["Interact%s_%d" % (suffix, i) for i in range(2)], 4, True)
    label_clip("SitDown", ["Sit_0"], 6, False)
    label_clip("Sit", ["Sit_0", "Sit_1"], 2, True)
    label_clip("StandUp", ["Sit_1", "Idle_0"], 6, False)
    label_clip("SitTalk1", ["SitTalk_0", "SitTalk_1"] * 3, 5, False)
    label_clip("SitTalk2", ["SitTalk_0", "Sit_0", "SitTalk_0", "SitTalk_1"] * 2, 6, False)
    label_clip("SitTalk3", ["SitTalk_1", "SitTalk_0"] * 4, 8, False)
    label_clip("SitEat", ["Eat_0", "Eat_1"] * 3, 3, False)
    label_clip("SitHappy", ["SitHappy_0", "SitHappy_1"] * 3, 5, False)
    label_clip("Happy", ["Happy_0", "Happy_1"] * 3, 5, False)
    label_clip("Talk", ["Talk_0", "Talk_1"] * 3, 5, False)
    label_clip("IdleOnce", ["Idle_0", "Idle_1"] * 2, 2, False)


# ---------------------------------------------------------------- character templates

def layer(name, category=None, order=0, sprite=None, position=(0, 0, 0)):
    comps = [{"type": "SpriteRenderer", "fields": {"sortingLayerName": "Character4", "sortingOrder": order}}]
    if sprite:
        comps[0]["fields"]["sprite"] = sprite
    if category:
        comps.append({"type": "SpriteResolver", "fields": {"category": category}})
    return {"name": name, "position": list(position), "components": comps}


STATES = {
    "idle": {"down": "Character/Idle", "up": "Character/IdleUp", "side": "Character/IdleSide"},
    "idleWithFood": {"down": "Character/CarryIdle", "up": "Character/CarryIdleUp", "side": "Character/CarryIdleSide"},
    "move": {"down": "Character/Walk", "up": "Character/WalkUp", "side": "Character/WalkSide"},
    "moveWithFood": {"down": "Character/Carry", "up": "Character/CarryUp", "side": "Character/CarrySide"},
    "interactState": {"down": "Character/Interact", "up": "Character/InteractUp", "side": "Character/InteractSide"},
    "starSit": ["Character/SitDown"], "sitIdle": ["Character/Sit"], "endSit": ["Character/StandUp"],
}
IDLE = {"happy": ["Character/Happy"], "idle": ["Character/IdleOnce"], "talk": ["Character/Talk"],
        "startInteractFarm": ["Character/Interact"], "interactFarm": ["Character/Interact"],
        "finishInteractFarm": ["Character/IdleOnce"], "startWatering": ["Character/Interact"],
        "watering": ["Character/Interact"], "finishWatering": ["Character/IdleOnce"]}
SIT = {"sitStart": ["Character/SitDown"], "sitEnd": ["Character/StandUp"], "sitIdle1": ["Character/Sit"],
       "sitTalk1": ["Character/SitTalk1"], "sitTalk2": ["Character/SitTalk2"], "sitTalk3": ["Character/SitTalk3"],
       "sitEat": ["Character/SitEat"], "sitHappy": ["Character/SitHappy"]}


def template(employee):
    anim = {"clipPlayer": ".", "aiMove": ".", "characterSpriteRenderer": "./Body", "spriteSet": "./Body",
            "shadowSpriteRenderer": "./Shadow", "states": STATES, "playIdleAnimation": IDLE, "playSitAnimation": SIT}
    children = [layer("Shadow", order=0, sprite="Character/shadow.svg", position=(0, 0.02, 0)),
                layer("Body", "Body", -100)]
    if employee:
        for name, category in (("BackHair", "BackHair"), ("Cloth", "Cloth"), ("Face", "Face"),
                               ("FrontHair", "Hair"), ("Hat", "Hat")):
            children.append(layer(name, category))
            key = name[0].lower() + name[1:]
            anim[key + "SpriteRenderer"] = "./" + name
            anim[key + "SpriteSet"] = "./" + name
        dish = layer("Dish", position=(0, 0.47, 0))
        dish["scale"] = [0.45, 0.45, 1]
        children.append(dish)
        anim["dishSpriteRenderer"] = "./Dish"
    bubble = layer("Bubble", position=(0.3, 0.78, 0))
    bubble["components"][0]["enabled"] = False
    children.append(bubble)
    comps = [{"type": "ClipPlayer", "fields": {"playOnEnable": False}},
             {"type": "AIMove", "fields": {"speed": 1.2, "characterAnimation": ".", "oldGridTransform": "./OldGrid"}},
             {"type": "CharacterAnimation", "fields": anim},
             {"type": "MovementPoint", "fields": {"target": "./Target", "oldGrid": "./OldGrid"}},
             {"type": "BubbleChatBehavior", "fields": {
                 "contextSpriteRenderer": "./Bubble", "characterAnimation": ".",
                 "talkingSpriteList": ["Effect/Talk/talk_%d.svg" % i for i in range(len(TALKS))],
                 "talkingSpriteDictionary": {n: {"sprite": "Effect/Emoji/%s.svg" % n, "isMain": n == "heart"}
                                             for n in EMOJIS}}}]
    if not employee:
        comps.append({"type": "BarkUI", "fields": {"text": "./Panel/Text", "panel": "./Panel", "maxLength": 80,
                                               "fontSizeScale": 0.0025}})
        children.append({"name": "Panel", "position": [0, 1.02, 0], "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Character/panel.svg", "sortingLayerName": "Effect",
                                                  "sortingOrder": 10}}],
            "children": [{"name": "Text", "position": [0, 0.155, 0], "components": [
                {"type": "TextRenderer", "fields": {"fontSize": 0.12, "color": "#5b3f32",
                                                    "sortingLayerName": "Effect", "sortingOrder": 11}}]}]})
    children += [{"name": "Target"}, {"name": "OldGrid"}]
    return {"name": "Employee" if employee else "Customer", "components": comps, "children": children}


def merged(drawn, kept, key):
    """drawn's entries in kept's order: an entry the script draws replaces kept's entry of the same
    key, kept's other entries (behaviours, name tags, the work timer) stay where they are."""
    by_key = {e[key]: e for e in drawn}
    out = [by_key.pop(e[key], e) if key in e else e for e in kept]
    return out + [e for e in drawn if e[key] in by_key]


def write_template(path, drawn):
    """Writes the figure's art into the template, keeping what the game added to it by hand."""
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            kept = json.load(f)
        parts = {"components": merged(drawn["components"], kept.get("components", []), "type"),
                 "children": merged(drawn["children"], kept.get("children", []), "name")}
        drawn = {k: parts.get(k, drawn.get(k, v)) for k, v in kept.items()} | \
            {k: parts.get(k, v) for k, v in drawn.items() if k not in kept}
    write_json(path, drawn)


def templates():
    write_template("Data/Templates/Character/Customer.json", template(False))
    write_template("Data/Templates/Character/Employee.json", template(True))


if __name__ == "__main__":
    customers()
    bubbles()
    clips()
    templates()
