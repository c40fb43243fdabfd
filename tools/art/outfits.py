#!/usr/bin/env python3
"""Writes the employees' outfit parts and their designer data.

Art:  Assets/Employee/<Part>_<n>/<Frame>.svg (Idle_0, Idle_1, Walk_0 .. Walk_3) and one sprite
      library per part, Assets/Employee/<Part>_<n>.json, loaded on demand while a part is shown.
Data: Data/Assets/EmployeeData/ (parts, colours, the look catalogue, the hiring candidate).
Names of parts, candidates' names and attributes are in Data/Localization/Employee/.

Run from the repository root: python3 tools/art/outfits.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outfit_shapes as S  # noqa: E402

ART = "Assets/Employee"
DATA = "Data/Assets/EmployeeData"

# Hair is drawn in these and recoloured from them; every hair shares them so one hair colour
# list fits all. Eyes likewise share one iris colour.
HAIR, HAIR_SHADE, HAIR_LIGHT = "#6b4a2f", "#4e3420", "#8a6442"
IRIS = "#5a3a28"

SKINS = ["#f7d9bb", "#f2c9a0", "#e8b48a", "#d9a47a", "#c18a5e", "#a06a45", "#7a4e33"]

# number, drawing, own main colour, own shade, price, star price, owned
CLOTHS = [
    (0, S.cloth_tee, "#c8553d", "#9c3f2c", 0, 0, True),
    (1, S.cloth_stripes, "#f3ead8", "#5a7fb5", 0, 0, True),
    (2, S.cloth_apron, "#6f9a5c", "#557a45", 0, 0, True),
    (3, S.cloth_overalls, "#4f73a8", "#3b5783", 120, 0, False),
    (4, S.cloth_hoodie, "#e0a23c", "#b97f2a", 150, 0, False),
    (5, S.cloth_vest, "#8a4b5a", "#e8c45a", 180, 0, False),
    (6, S.cloth_dress, "#d77fa1", "#a95a7a", 200, 0, False),
    (7, S.cloth_chef, "#f4efe6", "#d9cfc0", 0, 5, False),
    (8, S.cloth_cardigan, "#7d9c8a", "#5e7c6b", 220, 0, False),
    (9, S.cloth_polo, "#4f9aa6", "#3a7a84", 160, 0, False),
]
FACES = [  # number, drawing, owned, price
    (0, S.face_round, True, 0), (1, S.face_lashes, True, 0), (2, S.face_sleepy, True, 0),
    (3, S.face_sparkle, False, 120), (4, S.face_freckles, False, 120), (5, S.face_glasses, False, 150),
]
HAIRS = [  # number, drawing, owned, price
    (0, S.hair_short, True, 0), (1, S.hair_bob, True, 0), (2, S.hair_long, True, 0), (3, S.hair_ponytail, True, 0),
    (4, S.hair_buns, False, 140), (5, S.hair_curly, False, 140), (6, S.hair_spiky, True, 0),
    (7, S.hair_parted, False, 160), (8, S.hair_braid, False, 180), (9, S.hair_pixie, False, 120),
]
# number, drawing, own main, own shade, price, star price, owned, quest reward, worn as a mask
HATS = [
    (1, S.hat_beret, "#c8553d", "#9c3f2c", 0, 0, True, False, False),
    (2, S.hat_cap, "#4f73a8", "#f3ead8", 0, 0, True, False, False),
    (3, S.hat_toque, "#f7f2e9", "#d9cfc0", 200, 0, False, False, False),
    (4, S.hat_beanie, "#6f9a5c", "#557a45", 150, 0, False, False, False),
    (5, S.hat_sunhat, "#d77fa1", "#a95a7a", 180, 0, False, False, False),
    (6, S.hat_bandana, "#d0553d", "#a33f2c", 120, 0, False, False, False),
    (7, S.hat_flowers, "#f2a3c0", "#f7f2e9", 0, 8, False, True, False),
    (8, S.hat_mask, "#a9cbe0", "#86aac2", 100, 0, False, False, True),
]

# Colours a cloth or hat can be worn in (each part offers those that differ from its own).
COLOURS = [("Red", "#d05a48"), ("Orange", "#e08a3c"), ("Mustard", "#e6c14a"), ("Green", "#6aa35a"),
           ("Teal", "#4f9aa6"), ("Blue", "#4f73b8"), ("Violet", "#8a63b0"), ("Pink", "#d77fa1"),
           ("Brown", "#7a5a44"), ("Charcoal", "#44495a"), ("Cream", "#f3ead8")]
HAIR_COLOURS = [("Brown", None), ("Black", "#2f2826"), ("Chestnut", "#8a4b2a"), ("Blonde", "#e3bd67"),
                ("Ginger", "#c8662e"), ("Silver", "#b4b4b8"), ("Pink", "#e58fb0"), ("Blue", "#5a7fc0")]
EYE_COLOURS = [("Blue", "#3f6fb0"), ("Green", "#4f8a4a"), ("Grey", "#6f7a86"), ("Violet", "#7a5aa8"),
               ("Amber", "#b9822e")]


def rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(rgb(a), rgb(b))) ** 0.5


def lighter(c, t=0.3):
    return S.mix(c, "#fff4e0", t)


def frames(draw, kind, back=None, on_face=False):
    """The part's frames by label; a view the part does not show (a face, or a mask worn on it,
    from behind) is left out. back draws a hair's part behind the head: on the back-hair layer,
    but from behind in front."""
    out = {}
    for name, view, pose in S.frame_list():
        p = S.Pose(**pose)
        if on_face and view == "up":
            continue
        if kind == "Face":
            if view == "up":
                continue
            elements = draw(p) if view == "down" else S.profile(draw(p))
        elif kind == "BackHair":
            if view == "up":
                continue
            elements = back(p) if view == "down" else S.mirrored(back(p), -3.5)
        elif kind == "Hair" and view == "up":
            elements = draw(p) + (back(p) if back else []) + back_of_head(p)
        elif kind == "Hair" and view == "side":
            elements = S.side_of_head(p, HAIR) + S.shifted(S.near_side(draw(p)), -0.8)
        else:
            elements = draw(p)
        out[name] = S.svg(elements)
    return out


def back_of_head(p):
    """Hair seen from behind: the whole head covered, in the hair's own recolourable colours."""
    cy = p.head_cy
    return [S.ellipse(24, cy - 1.2, 14.9, 13.9, HAIR),
            S.plain("M 17 %.1f Q 24 %.1f 31 %.1f" % (cy - 8, cy - 11, cy - 8), HAIR_LIGHT, 1.2),
            S.plain("M 24 %.1f Q 23 %.1f 24.5 %.1f" % (cy - 12, cy, cy + 10), HAIR_SHADE, 1.0)]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(path, value):
    write(path, json.dumps(value, ensure_ascii=False, indent=2) + "\n")


def part_art(kind, n, draw, back=None, on_face=False):
    """Writes the frames and the sprite library of one part; gives the library's reference."""
    folder = "%s_%d" % (kind, n)
    library = {kind: {}}
    for frame, text in frames(draw, kind, back, on_face).items():
        write("%s/%s/%s.svg" % (ART, folder, frame), text)
        library[kind][frame] = "Employee/%s/%s.svg" % (folder, frame)
    if back:
        library["BackHair"] = {}
        for frame, text in frames(draw, "BackHair", back).items():
            write("%s/%s/Back%s.svg" % (ART, folder, frame), text)
            library["BackHair"][frame] = "Employee/%s/Back%s.svg" % (folder, frame)
    write_json("%s/%s.json" % (ART, folder), library)
    return "%s/%s.json" % (ART, folder)


def part_asset(kind, n, reference, owned, price=0, star=0, quest=False, mask=False):
    return {"type": "EmployeeAnimationPartData", "name": "%s_%d" % (kind, n),
            "fields": {"id": "%s+%d" % (kind, n), "partSpritesReference": reference, "isUnlock": owned,
                       "isCanUnlock": not quest, "isQuest": quest, "isMask": mask, "price": price,
                       "starPrice": star}}


# Which parts are quest rewards is decided in the data after the art exists; a part already in
# the file keeps its flags when the art is drawn again.
QUEST_FLAGS = ("isQuest", "isCanUnlock")


def keep_quest_flags(parts, path):
    try:
        with open(path, encoding="utf-8") as f:
            old = {a["name"]: a.get("fields", {}) for a in json.load(f).get("assets", [])}
    except (OSError, ValueError, AttributeError, KeyError, TypeError):
        return
    for part in parts:
        fields = old.get(part["name"])
        if isinstance(fields, dict):
            for flag in QUEST_FLAGS:
                if isinstance(fields.get(flag), bool):
                    part["fields"][flag] = fields[flag]


def code(colour):
    """A colour as the catalogue keeps a part's own colour: hex digits without the "#"."""
    return colour.lstrip("#").upper()


def swatch_name(prefix, colour, colour_name):
    """A colour's material name; the dress-up swatches read their colour from its second piece."""
    return "%s_%s_%s" % (prefix, code(colour), colour_name)


def material(name, swaps):
    return {"type": "RecolorMaterial", "name": name,
            "fields": {"palette": [{"from": f, "to": t} for f, t in swaps]}}


def outfit_colours(prefix, main, shade, materials):
    """The colours a part offers, as an outfit material entry; adds the materials it names."""
    names = []
    for colour_name, colour in COLOURS:
        if distance(colour, main) < 60:
            continue
        name = swatch_name(prefix, colour, colour_name)
        materials.append(material(name, [(main, colour), (shade, S.darker(colour, 0.3))]))
        names.append(name)
        if len(names) == 6:
            break
    return {"worldSpaceMaterialList": names, "defaultColorCode": code(main), "uiMaterialList": names}


def main():
    parts, materials = [], [material("OwnColours", [])]
    lists = {"Body": [], "Cloth": [], "Face": [], "Hair": [], "Hat": [None]}
    outfit, hat, eye = [], [], []

    for n, skin in enumerate(SKINS):
        ref = part_art("Body", n, lambda p, skin=skin: S.body(p, skin))
        parts.append(part_asset("Body", n, ref, True))
        lists["Body"].append("Body_%d" % n)

    for n, draw, m, s, price, star, owned in CLOTHS:
        ref = part_art("Cloth", n, lambda p, draw=draw, m=m, s=s: draw(p, m, s))
        parts.append(part_asset("Cloth", n, ref, owned, price, star))
        lists["Cloth"].append("Cloth_%d" % n)
        outfit.append({"key": n, "value": outfit_colours("Cloth%d" % n, m, s, materials)})

    eye_names = []
    for colour_name, colour in EYE_COLOURS:
        materials.append(material(swatch_name("Eye", colour, colour_name), [(IRIS, colour)]))
        eye_names.append(swatch_name("Eye", colour, colour_name))
    for n, draw, owned, price in FACES:
        ref = part_art("Face", n, lambda p, draw=draw: draw(p, IRIS))
        parts.append(part_asset("Face", n, ref, owned, price))
        lists["Face"].append("Face_%d" % n)
        eye.append({"key": n, "value": {"worldSpaceMaterialList": eye_names, "defaultColorCode": code(IRIS),
                                        "uiMaterialList": eye_names}})

    for n, draw, owned, price in HAIRS:
        back = S.BACKS.get(draw.__name__)
        ref = part_art("Hair", n, lambda p, draw=draw: draw(p, HAIR, HAIR_SHADE, HAIR_LIGHT),
                       back and (lambda p, back=back: back(p, HAIR, HAIR_SHADE, HAIR_LIGHT)))
        parts.append(part_asset("Hair", n, ref, owned, price))
        lists["Hair"].append("Hair_%d" % n)
    hair_names = []
    for colour_name, colour in HAIR_COLOURS:
        swaps = [] if colour is None else [(HAIR, colour), (HAIR_SHADE, S.darker(colour, 0.3)),
                                           (HAIR_LIGHT, lighter(colour, 0.3))]
        name = swatch_name("Hair", colour or HAIR, colour_name)
        materials.append(material(name, swaps))
        hair_names.append(name)

    for n, draw, m, s, price, star, owned, quest, mask in HATS:
        ref = part_art("Hat", n, lambda p, draw=draw, m=m, s=s: draw(p, m, s), on_face=mask)
        parts.append(part_asset("Hat", n, ref, owned, price, star, quest, mask))
        lists["Hat"].append("Hat_%d" % n)
        hat.append({"key": n, "value": outfit_colours("Hat%d" % n, m, s, materials)})

    keep_quest_flags(parts, DATA + "/Parts.json")
    write_json(DATA + "/Parts.json", {"assets": parts})
    write_json(DATA + "/Colours.json", {"assets": materials + [{
        "type": "EmployeeOutfitMaterialSO", "name": "EmployeeOutfitMaterial",
        "fields": {"outfitMaterials": outfit, "hatMaterials": hat, "eyeMaterials": eye,
                   "defaultWorldSpaceMaterial": "OwnColours"}}]})
    write_json(DATA + "/EmployeeAppearance.json", {
        "type": "EmployeeAppearanceSO", "name": "EmployeeAppearance",
        "fields": {"appearanceList": [{"key": k, "value": v} for k, v in lists.items()],
                   "hairMaterialList": hair_names, "hairMaterialUIList": hair_names,
                   "bodyColorCodeList": SKINS, "employeeOutfitMaterialSo": "EmployeeOutfitMaterial"}})
    write_json(DATA + "/NewEmployEmployeeData.json", {
        "type": "NewEmployEmployeeData", "name": "NewEmployEmployeeData",
        "fields": {"nameList": ["Employee/Name/%d" % i for i in range(30)], "attributeAmount": 3,
                   "attributeList": ["Employee/Attribute/%d" % i for i in range(10)]}})


if __name__ == "__main__":
    main()
