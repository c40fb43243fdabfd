#!/usr/bin/env python3
"""Writes the café's tile styles: walls, floors, fences and the farm soil.

Art:  Assets/Tiles/<Kind>/<Style>/v<variant>_<row>_<n>.svg (48 x 34 px, one grid cell at 100 px
      a unit), a preview per variant, and the soil tiles under Assets/Tiles/Soil/.
Data: Data/Assets/Tiles/*.json (TileBaseSO styles, the LevelManageSO catalogue, the soil rule
      tiles) and the names in Data/Localization/Tile/<code>.json.
Flat shapes with soft shading, in the palette of the backdrops (tools/art/backdrop.py).
Run from the repository root: python3 tools/art/tiles.py
"""
import json
import os
import random

from colours import hexrgb, mix, rgbhex

W, H = 48, 34
ROWS = ["Top", "MidTop", "MidBottom", "Bottom"]
FIELD = {"Top": "tileTop", "MidTop": "tileMidTop", "MidBottom": "tileMidBottom", "Bottom": "tileBottom"}


def dark(c, t=0.18):
    return mix(c, "#3a2a22", t)


def light(c, t=0.25):
    return mix(c, "#ffffff", t)


def svg(body, w=W, h=H, pivot=None):
    extra = ' data-pivot="%s"' % pivot if pivot else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pixels-per-unit="100"%s>%s</svg>\n' % (w, h, w, h, extra, body))


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"%s/>' % (x, y, w, h, fill, extra)


# --- walls: rows Top (under the ceiling) to Bottom (the skirting) ---

def wall_trim(row, base):
    out = ""
    if row == "Top":
        out += rect(0, 0, W, 5, dark(base, 0.35)) + rect(0, 5, W, 2, light(base, 0.3))
    if row == "Bottom":
        out += rect(0, 25, W, 9, dark(base, 0.4)) + rect(0, 25, W, 2, light(dark(base, 0.4), 0.25))
    return out


def wall_plaster(row, i, c):
    rng = random.Random(ROWS.index(row) * 97 + i)  # hash() of a str changes per run
    body = rect(0, 0, W, H, c[0])
    for _ in range(3):
        body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.35"/>' % (
            rng.uniform(4, 44), rng.uniform(8, 26), rng.uniform(1, 2.2), light(c[0], 0.4))
    return body + wall_trim(row, c[1])


def wall_planks(row, i, c):
    body = rect(0, 0, W, H, c[0])
    for k in range(4):
        x = k * 12
        shade = c[0] if (k + i) % 2 == 0 else mix(c[0], c[1], 0.3)
        body += rect(x, 0, 12, H, shade) + rect(x, 0, 1.2, H, dark(c[0], 0.3))
        body += '<circle cx="%.1f" cy="%d" r="0.9" fill="%s"/>' % (x + 6, 8 if row != "Top" else 12, dark(c[0], 0.45))
    return body + wall_trim(row, c[1])


def wall_brick(row, i, c):
    body = rect(0, 0, W, H, light(c[1], 0.5))
    for r in range(4):
        y = r * 8.5
        off = 0 if (r % 2 == 0) else -8
        for k in range(-1, 4):
            x = k * 16 + off
            tone = [c[0], mix(c[0], c[1], 0.35), light(c[0], 0.12)][(k + r + i) % 3]
            body += rect(x + 0.8, y + 0.8, 14.4, 6.9, tone, ' rx="1"')
    return body + wall_trim(row, c[2])


def wall_stripes(row, i, c):
    body = rect(0, 0, W, H, c[0])
    for k in range(4):
        body += rect(k * 12 + 3, 0, 5, H, c[1], ' opacity="0.8"')
    return body + wall_trim(row, c[2])


def wall_dots(row, i, c):
    body = rect(0, 0, W, H, c[0])
    for yy, shift in ((6, 0), (17, 12), (28, 0)):
        for k in range(3):
            cx = (k * 24 + shift + 6) % W
            body += '<circle cx="%d" cy="%d" r="2.4" fill="%s"/>' % (cx, yy, c[1])
            if cx + 24 > W and shift:
                body += '<circle cx="%d" cy="%d" r="2.4" fill="%s"/>' % (cx - W, yy, c[1])
    return body + wall_trim(row, c[2])


def wall_wainscot(row, i, c):
    if row in ("Top", "MidTop"):
        body = rect(0, 0, W, H, c[0])
        if row == "Top":
            body += wall_trim(row, c[2])
        return body
    body = rect(0, 0, W, H, c[1])
    body += rect(4, 3, 40, 20 if row == "Bottom" else 28, dark(c[1], 0.12), ' rx="1.5"')
    body += rect(6, 5, 36, 16 if row == "Bottom" else 24, light(c[1], 0.08), ' rx="1"')
    if row == "MidBottom":
        body += rect(0, 0, W, 2.5, dark(c[1], 0.35))
    return body + wall_trim(row, c[2])


def wall_stone(row, i, c):
    rng = random.Random(31 + i * 7 + ROWS.index(row))
    body = rect(0, 0, W, H, dark(c[0], 0.35))
    y = 0.8
    for h in (10, 11, 11.4):
        x = -rng.uniform(0, 10)
        while x < W:
            w = rng.uniform(11, 19)
            tone = mix(c[0], c[1], rng.uniform(0, 0.6))
            body += rect(x + 0.8, y, w - 1.6, h - 1.6, tone, ' rx="3"')
            x += w
        y += h
    return body + wall_trim(row, c[2])


def wall_tiles(row, i, c):
    body = rect(0, 0, W, H, light(c[0], 0.55))
    for r in range(5):
        y = r * 7
        off = 0 if r % 2 == 0 else -6
        for k in range(-1, 5):
            body += rect(k * 12 + off + 0.7, y + 0.7, 10.6, 5.6, c[0], ' rx="1"')
            body += rect(k * 12 + off + 1.5, y + 1.2, 5, 1.2, light(c[0], 0.4))
    return body + wall_trim(row, c[1])


WALLS = [  # asset name, drawing, variants (colours), tiles per row, price, style points, names
    ("WallPlaster", wall_plaster, [("#f4e6cf", "#b58963"), ("#e3ecd9", "#7d9a6e"), ("#f3dcd7", "#b0736b")], 2, 10, 1,
     ["Plaster Wall", "しっくいの壁", "灰泥墙", "灰泥牆", "Оштукатуренная стена"]),
    ("WallPlanks", wall_planks, [("#c89566", "#8a5a3a"), ("#a7c0c9", "#5d7f8c"), ("#e8d2a8", "#a27c4d")], 2, 12, 2,
     ["Plank Wall", "板張りの壁", "木板墙", "木板牆", "Дощатая стена"]),
    ("WallBrick", wall_brick, [("#c8643f", "#8c3e2a", "#6e4a30"), ("#d9b28a", "#9c7553", "#6e4a30"),
                               ("#9aa3ab", "#5e666d", "#4a4f57")], 2, 15, 3,
     ["Brick Wall", "レンガの壁", "砖墙", "磚牆", "Кирпичная стена"]),
    ("WallStripes", wall_stripes, [("#fbeede", "#f6b3a4", "#b0736b"), ("#eef5ea", "#a9cf9e", "#6c8f60"),
                                   ("#eef0fa", "#b7bde8", "#6f74a8")], 1, 14, 3,
     ["Striped Wallpaper", "ストライプの壁紙", "条纹壁纸", "條紋壁紙", "Обои в полоску"]),
    ("WallDots", wall_dots, [("#fff4d6", "#f2a65a", "#b5834b"), ("#e4f1f7", "#7fb6d4", "#4f7f99"),
                             ("#fbe7ef", "#e58fb0", "#a85a7a")], 1, 14, 3,
     ["Polka Dot Wallpaper", "水玉の壁紙", "波点壁纸", "圓點壁紙", "Обои в горошек"]),
    ("WallWainscot", wall_wainscot, [("#f6ead2", "#7fa56e", "#4f6e45"), ("#f1e4ea", "#a5637c", "#6d3f52"),
                                     ("#e9eef6", "#587aa3", "#3b5372")], 1, 18, 4,
     ["Wainscot Wall", "腰板の壁", "护墙板墙", "護牆板牆", "Стена с панелями"]),
    ("WallStone", wall_stone, [("#b9b1a2", "#e1d8c6", "#6e665a"), ("#a3a9b4", "#d6dbe3", "#555c68"),
                               ("#c9ab8a", "#ead7bb", "#7a5c40")], 2, 20, 5,
     ["Stone Wall", "石の壁", "石墙", "石牆", "Каменная стена"]),
    ("WallTiles", wall_tiles, [("#8ec6c1", "#4f8a85"), ("#f2c57c", "#a67c3a"), ("#e8e8e8", "#8a8a8a")], 1, 16, 4,
     ["Tiled Wall", "タイルの壁", "瓷砖墙", "磁磚牆", "Стена из плитки"]),
]


# --- floors: rows Top (against the wall) to Bottom (the café's front edge) ---

def floor_edge(row, c):
    out = ""
    if row == "Top":
        out += rect(0, 0, W, 5, "#2a1d18", ' opacity="0.18"')
    if row == "Bottom":
        out += rect(0, 31, W, 3, dark(c, 0.45))
    return out


def floor_planks(row, i, c):
    body = ""
    for r in range(3):
        y = r * 11.4
        tone = [c[0], mix(c[0], c[1], 0.25), light(c[0], 0.1)][(r + i) % 3]
        body += rect(0, y, W, 11.4, tone) + rect(0, y + 10.6, W, 0.8, dark(c[0], 0.35))
        seam = (r * 17 + i * 29) % W
        body += rect(seam, y, 0.9, 11.4, dark(c[0], 0.35))
    return body + floor_edge(row, c[1])


def floor_checker(row, i, c):
    body = ""
    r0 = ROWS.index(row)
    for r in range(2):
        for k in range(2):
            tone = c[0] if (k + r + i + r0) % 2 == 0 else c[1]
            body += rect(k * 24, r * 17, 24, 17, tone)
    return body + floor_edge(row, c[1])


def floor_herring(row, i, c):
    body = rect(0, 0, W, H, dark(c[0], 0.3))
    for k in range(-2, 7):
        x = k * 10 + (i % 2) * 5
        tone = c[0] if k % 2 == 0 else mix(c[0], c[1], 0.4)
        body += '<polygon points="%.1f,0 %.1f,0 %.1f,%d %.1f,%d" fill="%s"/>' % (x, x + 8, x + 8 + 12, H, x + 12, H, tone)
    return body + floor_edge(row, c[1])


def floor_flags(row, i, c):
    rng = random.Random(7 + i * 13 + ROWS.index(row) * 3)
    body = rect(0, 0, W, H, dark(c[0], 0.3))
    for r in range(2):
        x = -rng.uniform(0, 8)
        while x < W:
            w = rng.uniform(14, 22)
            body += rect(x + 1, r * 17 + 1, w - 2, 15, mix(c[0], c[1], rng.uniform(0, 0.7)), ' rx="2.5"')
            x += w
    return body + floor_edge(row, c[1])


def floor_terracotta(row, i, c):
    body = rect(0, 0, W, H, light(c[1], 0.45))
    for r in range(2):
        for k in range(2):
            tone = c[0] if (k + r) % 2 == 0 else mix(c[0], c[1], 0.3)
            body += rect(k * 24 + 1, r * 17 + 1, 22, 15, tone, ' rx="1.5"')
    body += '<circle cx="0" cy="17" r="3" fill="%s"/><circle cx="48" cy="17" r="3" fill="%s"/>' % (c[1], c[1])
    return body + floor_edge(row, c[1])


def floor_carpet(row, i, c):
    body = rect(0, 0, W, H, c[0])
    for k in range(6):
        body += rect(k * 8 + 3, 0, 1.2, H, light(c[0], 0.12))
    if row == "Bottom":
        body += rect(0, 26, W, 3, c[1])
    if row == "Top":
        body += rect(0, 7, W, 3, c[1])
    return body + floor_edge(row, c[1])


def floor_parquet(row, i, c):
    body = ""
    for k in range(2):
        for r in range(2):
            x, y = k * 24, r * 17
            if (k + r + i) % 2 == 0:
                for s in range(4):
                    body += rect(x + s * 6, y, 6, 17, [c[0], mix(c[0], c[1], 0.3)][s % 2])
            else:
                for s in range(3):
                    body += rect(x, y + s * 5.67, 24, 5.67, [mix(c[0], c[1], 0.3), c[0]][s % 2])
            body += rect(x, y, 24, 17, "none", ' stroke="%s" stroke-width="0.8"' % dark(c[0], 0.35))
    return body + floor_edge(row, c[1])


def floor_mat(row, i, c):
    body = rect(0, 0, W, H, c[0])
    for y in range(2, H, 3):
        body += rect(0, y, W, 0.9, mix(c[0], c[1], 0.35))
    body += rect(0, 0, 2.5, H, c[1]) + rect(45.5, 0, 2.5, H, c[1])
    return body + floor_edge(row, c[1])


FLOORS = [
    ("FloorPlanks", floor_planks, [("#c9935f", "#8a5a3a"), ("#e2c08f", "#a27c4d"), ("#8f6446", "#5a3a28")], 3, 10, 1,
     ["Wooden Planks", "木の床", "木地板", "木地板", "Дощатый пол"]),
    ("FloorChecker", floor_checker, [("#f3efe6", "#3f4a5a"), ("#f6e7c8", "#c8643f"), ("#eef5ea", "#6c8f60")], 1, 12, 2,
     ["Checkered Floor", "市松模様の床", "棋盘格地板", "棋盤格地板", "Пол в клетку"]),
    ("FloorHerringbone", floor_herring, [("#c08a57", "#7a5236"), ("#d9b98e", "#9c7553"), ("#9b6b4a", "#5e4634")], 2, 16, 3,
     ["Herringbone Floor", "ヘリンボーンの床", "人字纹地板", "人字紋地板", "Пол ёлочкой"]),
    ("FloorFlagstone", floor_flags, [("#b9b1a2", "#e1d8c6"), ("#a3a9b4", "#d6dbe3"), ("#c9ab8a", "#ead7bb")], 2, 14, 2,
     ["Flagstone Floor", "石畳の床", "石板地面", "石板地面", "Пол из плитняка"]),
    ("FloorTerracotta", floor_terracotta, [("#d9805a", "#9c4a34"), ("#e8b073", "#a6723e"), ("#c9947a", "#8a5646")], 1, 14, 3,
     ["Terracotta Tiles", "テラコッタタイル", "赤陶砖", "赤陶磚", "Терракотовая плитка"]),
    ("FloorCarpet", floor_carpet, [("#b5556a", "#f2c57c"), ("#4f6e9a", "#e3ecd9"), ("#6c8f60", "#f4e6cf")], 1, 18, 4,
     ["Soft Carpet", "やわらかカーペット", "柔软地毯", "柔軟地毯", "Мягкий ковёр"]),
    ("FloorParquet", floor_parquet, [("#c9935f", "#7a5236"), ("#e2c08f", "#9c7553"), ("#a5724e", "#5a3a28")], 2, 20, 5,
     ["Parquet Floor", "寄木の床", "拼花地板", "拼花地板", "Паркет"]),
    ("FloorMat", floor_mat, [("#d8cf8f", "#6c8f60"), ("#e6d9a8", "#8a5a3a"), ("#c9c48a", "#4f6e9a")], 1, 16, 4,
     ["Woven Mat", "い草マット", "编织草席", "編織草蓆", "Плетёный мат"]),
]


# --- fences: only the lowest wall row shows, standing taller than its cell ---

FH = 50  # picture height; the cell is the lowest 34 px, pivot at the cell's centre


def fence_picket(i, c):
    body = rect(0, 30, W, 4, dark(c[0], 0.3), ' opacity="0.5"')
    body += rect(0, 18, W, 4, c[1]) + rect(0, 36, W, 4, c[1])
    for k in range(4):
        x = k * 12 + 2
        body += '<path d="M %.1f 48 L %.1f 10 L %.1f 5 L %.1f 10 L %.1f 48 Z" fill="%s"/>' % (x, x, x + 4, x + 8, x + 8, c[0])
        body += rect(x + 6.5, 10, 1.5, 38, dark(c[0], 0.15))
    return body


def fence_rail(i, c):
    body = ""
    for x in (2, 26):
        body += rect(x, 8, 6, 42, c[1], ' rx="1"') + rect(x, 8, 6, 3, light(c[1], 0.3))
    for y in (16, 30):
        body += rect(0, y, W, 5, c[0], ' rx="1"') + rect(0, y, W, 1.4, light(c[0], 0.3))
    return body


def fence_hedge(i, c):
    rng = random.Random(5 + i)
    body = rect(0, 22, W, 28, dark(c[0], 0.2))
    for k in range(7):
        cx = k * 8 + rng.uniform(-1, 1)
        body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, 20 + rng.uniform(-2, 2), rng.uniform(7, 9), c[0])
    for _ in range(3):
        body += '<circle cx="%.1f" cy="%.1f" r="1.6" fill="%s"/>' % (rng.uniform(4, 44), rng.uniform(16, 40), c[1])
    return body


def fence_stone(i, c):
    rng = random.Random(11 + i)
    body = rect(0, 24, W, 26, dark(c[0], 0.35))
    for r, y in enumerate((25, 37)):
        x = -rng.uniform(0, 8) if r else 0
        while x < W:
            w = rng.uniform(10, 16)
            body += rect(x + 0.8, y, w - 1.6, 11, mix(c[0], c[1], rng.uniform(0, 0.6)), ' rx="3"')
            x += w
    body += rect(0, 20, W, 5, light(c[0], 0.2), ' rx="2"')
    return body


FENCES = [
    ("FencePicket", fence_picket, [("#f7f3ea", "#d9cfbf"), ("#a7c0c9", "#7d99a4"), ("#f3c9c0", "#d39b90")], 10, 1,
     ["Picket Fence", "白い柵", "尖桩篱笆", "尖樁籬笆", "Штакетник"]),
    ("FenceRail", fence_rail, [("#b98c52", "#8a5a3a"), ("#8f6446", "#5a3a28"), ("#d9b98e", "#a27c4d")], 10, 1,
     ["Rail Fence", "丸太の柵", "横木栅栏", "橫木柵欄", "Жердевая изгородь"]),
    ("FenceHedge", fence_hedge, [("#57a357", "#f6a8ba"), ("#3f8a4c", "#ffe08a"), ("#6f9f5a", "#ffffff")], 14, 2,
     ["Hedge", "生け垣", "树篱", "樹籬", "Живая изгородь"]),
    ("FenceStone", fence_stone, [("#b9b1a2", "#e1d8c6"), ("#a3a9b4", "#d6dbe3"), ("#c9ab8a", "#ead7bb")], 16, 2,
     ["Low Stone Wall", "石垣", "矮石墙", "矮石牆", "Каменная ограда"]),
]


# --- farm soil: rule tiles that round off the ends of a patch ---

SOIL = [  # asset name, base, top, speck, names
    ("PlantDirt", "#9c6b45", "#b9875a", "#7a5236", ["Dry Soil", "乾いた土", "干土", "乾土", "Сухая земля"]),
    ("PlantDirtWater", "#6e4a30", "#875c3c", "#9ec6de", ["Watered Soil", "水をやった土", "浇过水的土", "澆過水的土", "Политая земля"]),
    ("AnimalDirt", "#c9ab74", "#dcc18d", "#a8874f", ["Stable Ground", "牧場の地面", "畜栏地面", "畜欄地面", "Земля загона"]),
    ("AnimalDirtFeed", "#c9ab74", "#dcc18d", "#e8c94a", ["Fed Ground", "えさをまいた地面", "撒了饲料的地面", "撒了飼料的地面", "Земля с кормом"]),
]


def soil_tile(base, top, speck, left_open, right_open, seed):
    rng = random.Random(seed)
    lx = 0 if left_open else 3
    rx = W if right_open else W - 3
    body = rect(lx, 3, rx - lx, 30, base, ' rx="%d"' % (0 if left_open and right_open else 5))
    body += rect(lx + 1, 4, rx - lx - 2, 8, top, ' rx="3" opacity="0.8"')
    for _ in range(6):
        body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
            rng.uniform(lx + 4, rx - 4), rng.uniform(12, 30), rng.uniform(0.8, 1.6), speck)
    for y in (16, 24):
        body += rect(lx + 3, y, rx - lx - 6, 1.2, dark(base, 0.3), ' opacity="0.6"')
    return body


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def swatches(colours):
    return [{"colors": [c for c in v][:2]} for v in colours]


def main():
    assets, names = [], {code: {} for code in ("en", "ja", "zh-CN", "zh-TW", "ru")}
    codes = ["en", "ja", "zh-CN", "zh-TW", "ru"]

    def add_names(asset, table):
        for code, text in zip(codes, table):
            names[code]["Tile/" + asset] = text

    def style(kind, tile_id, name, draw, colours, per_row, price, style_point, table, fence=False):
        folder = "Tiles/%s/%s" % (kind, name)
        variants = []
        for v, c in enumerate(colours):
            entry = {}
            for row in ROWS:
                paths = []
                if fence and row != "Bottom":
                    entry[FIELD[row]] = []
                    continue
                for n in range(per_row):
                    rel = "%s/v%d_%s_%d.svg" % (folder, v, row, n)
                    if fence:
                        write("Assets/" + rel, svg(draw(n, c), h=FH, pivot="0.5 0.34"))
                    else:
                        write("Assets/" + rel, svg(draw(row, n, c)))
                    paths.append(rel)
                entry[FIELD[row]] = paths
            preview = "%s/v%d_preview.svg" % (folder, v)
            if fence:
                write("Assets/" + preview, svg(draw(0, c), h=FH))
            elif kind == "Wall":
                stack = "".join('<g transform="translate(0 %d)">%s</g>' % (k * H, draw(r, 0, c)) for k, r in enumerate(ROWS))
                write("Assets/" + preview, svg(stack, h=H * 4))
            else:
                stack = "".join('<g transform="translate(%d %d)">%s</g>' % (kx * W, ky * H, draw("MidTop", kx, c))
                                for kx in range(2) for ky in range(2))
                write("Assets/" + preview, svg(stack, w=W * 2, h=H * 2))
            entry["previewSprite"] = preview
            variants.append(entry)
        assets.append({"type": "TileBaseSO", "name": name, "fields": {
            "tileID": tile_id, "tileType": kind, "price": price, "stylePoint": style_point,
            "isUnlock": tile_id < 2, "tileSpriteList": variants, "colorPaletteList": swatches(colours),
            "placeSound": 2 if kind == "Floor" else 9}})
        add_names(name, table)
        return name

    walls = [style("Wall", i, n, d, c, k, p, s, t) for i, (n, d, c, k, p, s, t) in enumerate(WALLS)]
    floors = [style("Floor", i, n, d, c, k, p, s, t) for i, (n, d, c, k, p, s, t) in enumerate(FLOORS)]
    fences = [style("Fence", i, n, d, c, 1, p, s, t, fence=True) for i, (n, d, c, p, s, t) in enumerate(FENCES)]

    # The farm's own floor: tilled ground around the plots.
    def farm_ground(row, i, c):
        body = rect(0, 0, W, H, c[0])
        rng = random.Random(ROWS.index(row) * 5 + i)
        for _ in range(5):
            body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="1.2" fill="%s" opacity="0.7"/>' % (
                rng.uniform(3, 45), rng.uniform(4, 30), rng.uniform(2, 4), c[1])
        return body + floor_edge(row, c[1])
    # One colour variant per season, in the order of the Season values: Fall, Rainy, Summer, Winter.
    farm = style("Floor", 100, "FloorFarmGround", farm_ground,
                 [("#c4a25e", "#a5823f"), ("#789f5f", "#5b8247"), ("#8fb866", "#6f9a4d"), ("#eef3f8", "#c9d7e4")], 2, 0, 0,
                 ["Farm Ground", "畑の地面", "农田地面", "農田地面", "Земля фермы"])

    soil_names = []
    for si, (name, base, top, speck, table) in enumerate(SOIL):
        shapes = {}
        for key, lo, ro in (("lone", False, False), ("left", False, True), ("mid", True, True), ("right", True, False)):
            rel = "Tiles/Soil/%s_%s.svg" % (name, key)
            write("Assets/" + rel, svg(soil_tile(base, top, speck, lo, ro, si * 10 + len(key))))
            shapes[key] = rel
        friends = [n for n, *_ in SOIL if n != name and n.startswith(name[:5])]
        # Neighbours: up-left, up, up-right, left, right, down-left, down, down-right (tile-map
        # x grows to the right of the screen).
        rules = [
            {"neighbors": ["DontCare", "DontCare", "DontCare", "ThisOrFriend", "ThisOrFriend"], "sprite": shapes["mid"]},
            {"neighbors": ["DontCare", "DontCare", "DontCare", "NotThis", "ThisOrFriend"], "sprite": shapes["left"]},
            {"neighbors": ["DontCare", "DontCare", "DontCare", "ThisOrFriend", "NotThis"], "sprite": shapes["right"]},
        ]
        assets.append({"type": "FarmCustomAutoTile", "name": name, "fields": {
            "defaultSprite": shapes["lone"], "rules": rules, "friendTiles": friends}})
        add_names(name, table)
        soil_names.append(name)

    # The post that closes the café's left end, beside the land.
    post = (rect(6, 6, 12, 54, "#8f6446", ' rx="2"') + rect(6, 6, 12, 4, "#b98c52", ' rx="2"') +
            rect(8, 12, 2, 44, "#a5724e") + '<circle cx="12" cy="4" r="4" fill="#b98c52"/>')
    write("Assets/Tiles/Fence/edge_post.svg", svg(post, w=24, h=60, pivot="0.5 0"))

    assets.append({"type": "LevelManageSO", "name": "LevelManageSO", "fields": {
        "fenceListSO": fences, "floorListSO": floors + [farm], "wallListSO": walls, "farmistSO": [farm]}})

    write("Data/Assets/Tiles/Tiles.json", json.dumps({"assets": assets}, indent=1, ensure_ascii=False) + "\n")
    own = {"en": "English", "ja": "日本語", "zh-CN": "简体中文", "zh-TW": "繁體中文", "ru": "Русский"}
    for code in codes:
        write("Data/Localization/Tile/%s.json" % code,
              json.dumps({"code": code, "name": own[code], "terms": names[code]}, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
