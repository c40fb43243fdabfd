"""Cuts a region out of drawn SVG elements, so what lies on a lower layer shows through.

The pictures' rasteriser knows no clip paths or masks, so the cut is made in the shapes
themselves: every filled shape and every stroke that reaches into the region is turned into
polygons with the region taken out. The region is a list of convex polygons (an arm is a
capsule per bone and a circle for the hand). Used by outfit_shapes.py for the side views,
where the near arm hangs in front of the clothes but is drawn on the body's layer below them.
"""

import math
import re

Q_STEPS = 8
ROUND = 20  # points on a full circle


def _points(numbers):
    return [(numbers[i], numbers[i + 1]) for i in range(0, len(numbers) - 1, 2)]


def flatten(d):
    """The subpaths of a path's d (M L H V Q Z, absolute) as point lists."""
    out, cur = [], []
    x = y = 0.0
    for command, args in re.findall(r"([MLHVQZ])([^MLHVQZ]*)", d):
        numbers = [float(t) for t in re.findall(r"-?\d+(?:\.\d+)?", args)]
        if command == "M":
            if cur:
                out.append(cur)
            pts = _points(numbers)
            cur = list(pts)
            x, y = pts[-1]
        elif command == "L":
            for pt in _points(numbers):
                cur.append(pt)
                x, y = pt
        elif command == "H":
            for v in numbers:
                x = v
                cur.append((x, y))
        elif command == "V":
            for v in numbers:
                y = v
                cur.append((x, y))
        elif command == "Q":
            pts = _points(numbers)
            for k in range(0, len(pts) - 1, 2):
                (cx, cy), (ex, ey) = pts[k], pts[k + 1]
                for i in range(1, Q_STEPS + 1):
                    t = i / Q_STEPS
                    cur.append(((1 - t) ** 2 * x + 2 * (1 - t) * t * cx + t * t * ex,
                                (1 - t) ** 2 * y + 2 * (1 - t) * t * cy + t * t * ey))
                x, y = ex, ey
        elif command == "Z":
            if cur:
                out.append(cur)
                x, y = cur[0]
            cur = []
    if cur:
        out.append(cur)
    return out


def area(poly):
    return 0.5 * sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
                     for i in range(len(poly)))


def ccw(poly):
    return poly if area(poly) > 0 else poly[::-1]


def circle(cx, cy, r, n=ROUND):
    return ccw([(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)])


def ellipse_poly(cx, cy, rx, ry, n=ROUND + 4):
    return ccw([(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)])


def capsule(a, b, r, n=ROUND):
    """The convex outline of a round-capped stroke of radius r from a to b."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    if length < 1e-6:
        return circle(ax, ay, r, n)
    angle = math.atan2(by - ay, bx - ax)
    half = n // 2
    pts = [(bx + r * math.cos(angle - math.pi / 2 + math.pi * i / half),
            by + r * math.sin(angle - math.pi / 2 + math.pi * i / half)) for i in range(half + 1)]
    pts += [(ax + r * math.cos(angle + math.pi / 2 + math.pi * i / half),
             ay + r * math.sin(angle + math.pi / 2 + math.pi * i / half)) for i in range(half + 1)]
    return ccw(pts)


def _side(a, b, p):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])


def _clip(poly, a, b, inside):
    """Sutherland-Hodgman against the line a-b: keeps the left of it (inside) or the right."""
    out = []
    for i in range(len(poly)):
        p, q = poly[i - 1], poly[i]
        sp, sq = _side(a, b, p), _side(a, b, q)
        keep_p, keep_q = (sp >= 0, sq >= 0) if inside else (sp < 0, sq < 0)
        if keep_q:
            if not keep_p:
                out.append(_cross(p, q, sp, sq))
            out.append(q)
        elif keep_p:
            out.append(_cross(p, q, sp, sq))
    return out


def _cross(p, q, sp, sq):
    t = sp / (sp - sq)
    return p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t


def _bbox(poly):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def _apart(a, b):
    return a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1]


def minus_convex(poly, region):
    """poly with the convex region (counter-clockwise in y-down numbers, left inside) taken out,
    as disjoint pieces that keep poly's winding."""
    if _apart(_bbox(poly), _bbox(region)):
        return [poly]
    pieces, rest = [], poly
    for i in range(len(region)):
        a, b = region[i], region[(i + 1) % len(region)]
        outside = _clip(rest, a, b, False)
        if len(outside) >= 3 and abs(area(outside)) > 1e-3:
            pieces.append(outside)
        rest = _clip(rest, a, b, True)
        if len(rest) < 3:
            break
    return pieces


def minus(polys, regions):
    for region in regions:
        polys = [piece for poly in polys for piece in minus_convex(poly, region)]
    return polys


def _inside_span(a, b, region):
    """The part [t0, t1] of the segment a-b inside a convex region, or None."""
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for i in range(len(region)):
        p, q = region[i], region[(i + 1) % len(region)]
        # inside: _side(p, q, x) >= 0, linear in t
        s0 = _side(p, q, a)
        ds = (q[0] - p[0]) * dy - (q[1] - p[1]) * dx
        if abs(ds) < 1e-12:
            if s0 < 0:
                return None
            continue
        t = -s0 / ds
        if ds > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 >= t1:
            return None
    return t0, t1


def segments_outside(a, b, regions):
    """The pieces of the segment a-b that lie outside every region."""
    spans = [(0.0, 1.0)]
    for region in regions:
        cut = _inside_span(a, b, region)
        if not cut:
            continue
        spans = [s for lo, hi in spans
                 for s in ((lo, min(hi, cut[0])), (max(lo, cut[1]), hi)) if s[1] - s[0] > 1e-4]
    lerp = (lambda t: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return [(lerp(lo), lerp(hi)) for lo, hi in spans]


# The pieces of a cut shape meet along lines through it; the rasteriser leaves a faint seam
# there, so each piece is also stroked thinly in its own colour.
SEAM = 0.35


def _pieces(polys, colour):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%.2f"/>' % (_d(polys), colour, colour, SEAM)


def _d(polys):
    return " ".join("M " + " L ".join("%.2f %.2f" % p for p in poly) + " Z" for poly in polys)


def _attr(element, name):
    m = re.search(r' %s="([^"]*)"' % name, element)
    return m.group(1) if m else None


def _reaches(polys, regions):
    boxes = [_bbox(r) for r in regions]
    return any(not _apart(_bbox(p), b) for p in polys for b in boxes)


def cut(elements, regions, outline, stroke_width):
    """The elements with the regions taken out of them; elements out of reach stay as drawn.
    outline and stroke_width are what a shape's edge is stroked with when it names none."""
    out = []
    for e in elements:
        tag = e.split()[0][1:] if e.startswith("<") else ""
        fill = _attr(e, "fill")
        if tag == "ellipse" and fill not in (None, "none"):
            polys = [ellipse_poly(*(float(_attr(e, k)) for k in ("cx", "cy", "rx", "ry")))]
        elif tag == "path":
            polys = flatten(_attr(e, "d"))
        else:
            out.append(e)
            continue
        if not _reaches(polys, regions):
            out.append(e)
            continue
        if fill in (None, "none"):  # a stroke: each stretch becomes a capsule
            colour, width = _attr(e, "stroke") or outline, float(_attr(e, "stroke-width") or stroke_width)
            caps = [capsule(line[i], line[i + 1], width / 2, 12) for line in polys for i in range(len(line) - 1)]
            pieces = minus(caps, regions)
            if pieces:
                out.append(_pieces(pieces, colour))
            continue
        polys = [ccw(p) for p in polys if len(p) >= 3]
        pieces = minus(polys, regions)
        if pieces:
            out.append(_pieces(pieces, fill))
        if _attr(e, "stroke") == "none":
            continue
        edges = []
        for poly in polys:
            for i in range(len(poly)):
                edges += segments_outside(poly[i], poly[(i + 1) % len(poly)], regions)
        if edges:
            width = _attr(e, "stroke-width")
            extra = ' stroke-width="%s"' % width if width else ""
            out.append('<path d="%s" fill="none"%s/>' % (
                " ".join("M %.2f %.2f L %.2f %.2f" % (a[0], a[1], b[0], b[1]) for a, b in edges), extra))
    return out
