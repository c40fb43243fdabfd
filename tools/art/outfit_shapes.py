"""Shapes of the employees' outfit parts, one SVG frame at a time (used by outfits.py).

A figure stands on a 48 x 96 canvas (one cell wide, about three tall), facing the viewer, feet
at the bottom centre. Every part of every frame is drawn on the same canvas, so the five layers
(body, cloth, face, hair, hat) line up when stacked in that order.

Each part is drawn in its own base colours; the colours a material may replace are the part's
palette (MAIN, SHADE, ...), all other colours (outline, skin, accents) stay as drawn.
"""

import math
import re

import cutaway as C

OUTLINE = "#5b3f32"
STROKE = 1.3
W, H = 48, 96

# The frames every figure is drawn in: (label, view, pose arguments). Views: "down" faces the
# viewer, "up" shows the back, "side" looks right (left is the same frame mirrored).
WALK = [(0, "L", 1), (1, None, 0), (0, "R", -1), (1, None, 0)]  # bob, lifted leg, arm swing
CARRY = ((17.5, 59), (30.5, 59))  # both hands in front of the chest, holding a dish
INTERACT = [((14, 57), (34, 61)), ((14, 61), (34, 57))]
# In profile the hands are the near and the far one, both reaching forwards past the chest.
SIDE_CARRY = ((33.5, 58.5), (35.5, 57.5))
SIDE_INTERACT = [((34, 56), (35.5, 60)), ((34, 60), (35.5, 56))]
LAP = ((18, 68), (30, 68))
HAPPY = [((11, 50), (37, 50)), ((11.5, 53), (36.5, 53))]
EAT = [((18, 68), (26.5, 40)), ((18, 68), (29, 55))]


def frame_list(customer=False):
    out = []
    for view, suffix in (("down", ""), ("up", "Up"), ("side", "Side")):
        out += [("Idle%s_%d" % (suffix, i), view, dict(bob=i, lift=None, swing=0, view=view)) for i in range(2)]
        out += [("Walk%s_%d" % (suffix, i), view, dict(bob=b, lift=l, swing=w, view=view))
                for i, (b, l, w) in enumerate(WALK)]
        if customer:
            continue
        carry = SIDE_CARRY if view == "side" else CARRY
        interact = SIDE_INTERACT if view == "side" else INTERACT
        out += [("Carry%s_%d" % (suffix, i), view, dict(bob=b, lift=l, swing=0, hands=carry, stride=w, view=view))
                for i, (b, l, w) in enumerate(WALK)]
        out += [("CarryIdle%s_%d" % (suffix, i), view, dict(bob=i, lift=None, swing=0, hands=carry, view=view))
                for i in range(2)]
        out += [("Interact%s_%d" % (suffix, i), view, dict(bob=0, lift=None, swing=0, hands=interact[i], view=view))
                for i in range(2)]
    out += [("Sit_%d" % i, "down", dict(bob=i, lift=None, swing=0, sit=True, hands=LAP)) for i in range(2)]
    out += [("SitTalk_%d" % i, "down", dict(bob=0, lift=None, swing=0, sit=True, hands=LAP, talk=i == 0))
            for i in range(2)]
    out += [("Eat_%d" % i, "down", dict(bob=0, lift=None, swing=0, sit=True, hands=EAT[i])) for i in range(2)]
    out += [("SitHappy_%d" % i, "down", dict(bob=i, lift=None, swing=0, sit=True, hands=HAPPY[i], talk=True))
            for i in range(2)]
    out += [("Happy_%d" % i, "down", dict(bob=i, lift=None, swing=0, hands=HAPPY[i], talk=True)) for i in range(2)]
    out += [("Talk_%d" % i, "down", dict(bob=0, lift=None, swing=0, talk=i == 0)) for i in range(2)]
    return out


def shifted(elements, dx):
    """Elements moved sideways (a face turned to look right)."""
    return ['<g transform="translate(%.1f 0)">' % dx] + elements + ["</g>"]


def mirrored(elements, dx=0.0):
    """Elements turned left for right about the figure's middle, then moved sideways."""
    return ['<g transform="translate(%.1f 0) scale(-1 1)">' % (W + dx)] + elements + ["</g>"]


def _right_edge(element):
    """The largest x an element reaches; None when it cannot tell (keep it)."""
    m = re.search(r'cx="([-\d.]+)".*?rx="([-\d.]+)"', element)
    if m:
        return float(m.group(1)) + float(m.group(2))
    m = re.search(r' d="([^"]*)"', element)
    if not m or re.search(r"[HVhvqc]", m.group(1)):
        return None
    numbers = [float(t) for t in re.findall(r"-?\d+(?:\.\d+)?", m.group(1))]
    return max(numbers[0::2]) if numbers else None


def _left_edge(element):
    """The smallest x an element reaches; None when it cannot tell."""
    m = re.search(r'cx="([-\d.]+)".*?rx="([-\d.]+)"', element)
    if m:
        return float(m.group(1)) - float(m.group(2))
    m = re.search(r' d="([^"]*)"', element)
    if not m or re.search(r"[hvqc]", m.group(1)):
        return None
    xs = []
    for command, args in re.findall(r"([MLQHVZ])([^MLQHVZ]*)", m.group(1)):
        numbers = [float(t) for t in re.findall(r"-?\d+(?:\.\d+)?", args)]
        xs += numbers if command == "H" else [] if command == "V" else numbers[0::2]
    return min(xs) if xs else None


def near_side(elements):
    """Hair seen in profile: the locks and ties on the far right, which would hang over the
    face, left out."""
    return [e for e in elements if _left_edge(e) is None or _left_edge(e) < 32]


def profile(elements, dx=4.0, far=0.7):
    """A face turned to look right: the near half moved towards the cheek, the far half
    squeezed in beside it, as a head turned most of the way round shows it."""
    near = [e for e in elements if _right_edge(e) is None or _right_edge(e) > 24.5]
    away = [e for e in elements if e not in near]
    return (['<g transform="translate(%.1f 0) scale(%.2f 1) translate(-24 0)">' % (24 + dx, far)] + away + ["</g>"]
            + shifted(near, dx))


class Pose:
    """One frame's figure. sit lowers the figure onto a seat with the shins hanging; hands, when
    given, place both hands (left, right) instead of the walking swing; talk opens the mouth."""

    def __init__(self, bob, lift, swing, sit=False, hands=None, talk=False, stride=None, view="down"):
        self.bob, self.lift, self.swing = bob, lift, swing
        self.sit, self.hands, self.talk = sit, hands, talk
        self.view = view
        # In profile the legs step forward and back; a dish carrier strides without swinging.
        self.stride = swing if stride is None else stride
        # From behind, hands held out in front (a dish, a counter) are hidden by the body: only
        # the upper arms show, elbows out.
        self.reach = view == "up" and hands is not None and not sit
        drop = 9 if sit else 0
        self.head_cy = 31 + bob + drop
        self.shoulder = 48 + bob + drop
        self.hip = 69 + bob + drop

    def ankle(self, side):
        if self.sit:
            return 90
        return 90 - (4 if self.lift == side else 0)

    def leg_x(self, side):
        if self.view == "side":  # L is the near leg, stepping forward on a positive stride
            return 24 + (1 if side == "L" else -1) * (1 + 3 * self.stride)
        return 20 if side == "L" else 28

    def sides(self):
        """The legs in drawing order: in profile the far leg goes first, under the near one."""
        return "RL" if self.view == "side" else "LR"

    def toe(self, side):
        """How far a foot reaches past its leg: outwards from the front, forwards in profile."""
        if self.view == "side":
            return 1.4
        return -0.8 if side == "L" else 0.8

    def hand(self, side):
        if self.view == "side" and not self.hands:  # L is the near arm, swinging against its leg
            s = self.swing if side == "L" else -self.swing
            x = (24.5 if side == "L" else 23.0) - 6.0 * s
            return x, 66.5 + self.bob - 1.2 * abs(s)
        if self.hands:
            x, y = self.hands[0 if side == "L" else 1]
            return x, y + self.bob + (9 if self.sit else 0)
        s = self.swing if side == "L" else -self.swing
        x = 12 + 1.2 * s if side == "L" else 36 - 1.2 * s  # a forward swing rises towards the middle
        return x, 66 + self.bob - 3.2 * s + (9 if self.sit else 0)

    def shoulder_pt(self, side):
        if self.view == "side":
            return (24.5, self.shoulder + 2) if side == "L" else (23.0, self.shoulder + 1.5)
        return (15.5 if side == "L" else 32.5), self.shoulder + 1.5

    def elbow(self, side):
        sx, sy = self.shoulder_pt(side)
        if self.reach:
            return sx + (-2.2 if side == "L" else 2.2), sy + 8.5
        if self.view == "side" and self.hands:  # upper arm down, forearm level and forwards
            return sx + 1.2, sy + 8.5
        hx, hy = self.hand(side)
        if self.view == "side":
            return (sx + hx) / 2 + 0.8, (sy + hy) / 2
        return (sx + hx) / 2 + (-0.6 if side == "L" else 0.6), (sy + hy) / 2

    def arm(self, side):
        """The arm's points, shoulder to hand; from behind a reaching arm ends at the elbow."""
        pts = [self.shoulder_pt(side), self.elbow(side)]
        return pts if self.reach else pts + [self.hand(side)]

    def near_arm(self):
        """In profile: what the near arm covers, as convex pieces (bones and hand)."""
        pts = self.arm("L")
        hx, hy = self.hand("L")
        return ([C.capsule(pts[i], pts[i + 1], 3.5) for i in range(len(pts) - 1)]
                + [C.circle(hx, hy + 1.2, 3.5)])


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-pivot="0.5 0" data-pixels-per-unit="100">\n'
            '<g stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round">\n%s\n</g>\n</svg>\n'
            % (W, H, W, H, OUTLINE, STROKE, "\n".join(body)))


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"%s/>' % (cx, cy, rx, ry, fill, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s"%s/>' % (d, fill, extra)


def line(points, fill_width, colour):
    """A limb: a thick outlined stroke along the points."""
    d = "M " + " L ".join("%.1f %.1f" % p for p in points)
    return ['<path d="%s" fill="none" stroke="%s" stroke-width="%.1f"/>' % (d, OUTLINE, fill_width + 2 * STROKE),
            '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f"/>' % (d, colour, fill_width)]


def plain(d, colour, width):
    """A stroke with no outline of its own (stripes, seams, strands)."""
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f"/>' % (d, colour, width)


def rrect(x0, y0, x1, y1, r):
    return ("M %.1f %.1f H %.1f Q %.1f %.1f %.1f %.1f V %.1f Q %.1f %.1f %.1f %.1f H %.1f Q %.1f %.1f %.1f %.1f "
            "V %.1f Q %.1f %.1f %.1f %.1f Z" % (x0 + r, y0, x1 - r, x1, y0, x1, y0 + r, y1 - r, x1, y1, x1 - r, y1,
                                                 x0 + r, x0, y1, x0, y1 - r, y0 + r, x0, y0, x0 + r, y0))


# ---------------------------------------------------------------- body (skin)

def body(p, skin, human=True):
    """human: a person's head (in profile with one ear and a nose); animals keep the round head.
    In profile the far arm hangs behind the torso and the near arm in front of it."""
    shade = mix(skin, "#b0705a", 0.22)
    out = []
    for side in p.sides():
        x = p.leg_x(side)
        out += line([(x, p.hip - 2), (x, p.ankle(side))], 5.2, skin)
        out.append(ellipse(x + p.toe(side), p.ankle(side) + 2.2, 3.6, 2.3, skin))

    def arm(side):
        limb = line(p.arm(side), 4.4, skin)
        if p.reach:
            return limb
        hx, hy = p.hand(side)
        return limb + [ellipse(hx, hy + 1.2, 2.8, 2.8, skin)]

    if p.view == "side":
        out += arm("R")
        out.append(path(rrect(17.4, p.shoulder - 2, 30.6, p.hip + 2, 5), skin))
        out.append(path(rrect(21, p.head_cy + 9, 27, p.shoulder + 2, 2), skin))
        out += arm("L")
    else:
        out += arm("L") + arm("R")
        out.append(path(rrect(15, p.shoulder - 2, 33, p.hip + 2, 6), skin))
        out.append(path(rrect(21, p.head_cy + 9, 27, p.shoulder + 2, 2), skin))
    if p.view == "side" and human:
        out.append(ellipse(38.4, p.head_cy + 4.5, 2.2, 2.0, skin))  # the nose, peeking past the cheek
        out.append(ellipse(24, p.head_cy, 14.6, 13.6, skin))
        out.append(ellipse(20.6, p.head_cy + 3, 2.4, 3.2, skin))  # the near ear, where the hair ends
        out.append(ellipse(21.0, p.head_cy + 3.3, 1.0, 1.6, shade, ' stroke="none"'))
        return out
    for side, x in (("L", 9.8), ("R", 38.2)):
        out.append(ellipse(x, p.head_cy + 2, 2.7, 3.5, skin))
        out.append(ellipse(x + (0.5 if side == "L" else -0.5), p.head_cy + 2.3, 1.2, 1.8, shade, ' stroke="none"'))
    out.append(ellipse(24, p.head_cy, 14.6, 13.6, skin))
    return out


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def darker(c, t=0.25):
    return mix(c, "#3a2418", t)


def arm_point(p, side, t):
    """The point a fraction t of the way along an arm, shoulder (0), elbow (0.5) to hand (1);
    an arm hidden past its elbow stops there."""
    pts = p.arm(side)
    t = min(t, 0.5) if len(pts) == 2 else t
    (sx, sy), (mx, my) = pts[0], pts[1]
    if t <= 0.5:
        k = t / 0.5
        return sx + (mx - sx) * k, sy + (my - sy) * k
    hx, hy = pts[2]
    k = (t - 0.5) / 0.5
    return mx + (hx - mx) * k, my + (hy - my) * k


def arm_points(p, side, t):
    pts = [p.shoulder_pt(side)]
    if t > 0.5 and not p.reach:
        pts.append(arm_point(p, side, 0.5))
    pts.append(arm_point(p, side, t))
    return pts


def arm_angle(p, side, t):
    """The arm's direction at t, in degrees from straight down."""
    (ax, ay), (bx, by) = arm_point(p, side, max(0.0, t - 0.05)), arm_point(p, side, min(1.0, t + 0.05))
    return math.degrees(math.atan2(-(bx - ax), by - ay))


# ---------------------------------------------------------------- turning clothes

# In profile a torso is this share of its width from the front, about the figure's middle.
SIDE_K = 0.755


def narrow(p, x):
    """A front view's x on the torso, as far across the narrower torso seen from the side."""
    return 24 + (x - 24) * SIDE_K if p.view == "side" else x


NEAR, FAR = ' data-arm="near"', ' data-arm="far"'


def tag(elements, mark):
    """Marks elements as drawn on the near or far arm (see dressed)."""
    return [re.sub(r"^<(\w+)", lambda m: "<" + m.group(1) + mark, e, count=1) for e in elements]


def dressed(p, elements):
    """A cloth as the figure wears it: in profile the far sleeve goes behind everything, the near
    arm (drawn on the body below) is cut out of the rest and the near sleeve goes on top."""
    if p.view != "side":
        return [e.replace(NEAR, "").replace(FAR, "") for e in elements]
    far = [e.replace(FAR, "") for e in elements if FAR in e]
    near = [e.replace(NEAR, "") for e in elements if NEAR in e]
    rest = [e for e in elements if FAR not in e and NEAR not in e]
    return C.cut(far + rest, p.near_arm(), OUTLINE, STROKE) + near


# ---------------------------------------------------------------- cloth helpers

def sleeves(p, colour, length, width=6.0):
    out = []
    for side in "LR":
        out += tag(line(arm_points(p, side, length), width, colour), NEAR if side == "L" else FAR)
    return out


def cuffs(p, colour, length, width=6.0):
    out = []
    for side in "LR":
        if p.reach and length > 0.5:
            continue
        x, y = arm_point(p, side, length)
        if p.view == "down":
            out.append(ellipse(x, y, width / 2 + 0.2, 1.3, colour))
            continue
        band = C.ellipse_poly(0, 0, width / 2 + 0.2, 1.3)
        a = math.radians(arm_angle(p, side, length))
        pts = [(x + u * math.cos(a) - v * math.sin(a), y + u * math.sin(a) + v * math.cos(a)) for u, v in band]
        d = "M " + " L ".join("%.2f %.2f" % q for q in pts) + " Z"
        out += tag([path(d, colour)], NEAR if side == "L" else FAR)
    return out


def trousers(p, colour, length=1.0):
    out = []
    for side in p.sides():
        x = p.leg_x(side)
        y1 = p.hip - 2 + (p.ankle(side) - 1 - (p.hip - 2)) * length
        out += line([(x, p.hip - 3), (x, y1)], 7.0, colour)
    out.append(path(rrect(narrow(p, 15.5), p.hip - 6, narrow(p, 32.5), p.hip + 3, 3), colour, ' stroke="none"'))
    return out


def shoes(p, colour):
    return [ellipse(p.leg_x(s) + p.toe(s) * 1.1, p.ankle(s) + 2.0, 4.1, 2.7, colour) for s in p.sides()]


def torso(p, colour, top=None, bottom=None, x0=14.2, x1=33.8):
    top = p.shoulder - 3 if top is None else top
    bottom = p.hip + 2 if bottom is None else bottom
    return path(rrect(narrow(p, x0), top, narrow(p, x1), bottom, 5 if p.view == "side" else 6), colour)


def skirt(p, colour, flare=4.0, length=12.0, top=None):
    t = p.hip - 4 if top is None else top
    b = p.hip + length
    x0, x1 = narrow(p, 15.2), narrow(p, 32.8)
    back, front = (flare * 0.6, flare * 1.2) if p.view == "side" else (flare, flare)
    d = ("M %.1f %.1f H %.1f L %.1f %.1f Q %g %.1f %.1f %.1f Z"
         % (x0, t, x1, x1 + front, b, 24 + (front - back) / 2, b + 2.5, x0 - back, b))
    return path(d, colour)


def hem(p, colour, y0, y1, x0=14.2, x1=33.8):
    """A band across the torso with no outline of its own (the torso's outline stays on top)."""
    x0, x1 = narrow(p, x0), narrow(p, x1)
    return path("M %.1f %.1f H %.1f V %.1f H %.1f Z" % (x0 + 0.7, y0, x1 - 0.7, y1, x0 + 0.7), colour, ' stroke="none"')


def collar(p, colour):
    y = p.shoulder - 3
    if p.view == "side":  # one point, at the front of the neck
        return path("M 25.5 %.1f L 30.8 %.1f L 29.6 %.1f L 27 %.1f Z" % (y - 0.6, y + 0.2, y + 3.6, y + 1.4), colour)
    if p.view == "up":  # the band round the back of the neck
        return path("M 19.5 %.1f Q 24 %.1f 28.5 %.1f L 28 %.1f Q 24 %.1f 20 %.1f Z"
                    % (y - 0.6, y - 1.6, y - 0.6, y + 1.6, y + 2.4, y + 1.6), colour)
    return path("M 19.5 %.1f L 24 %.1f L 28.5 %.1f L 27 %.1f L 24 %.1f L 21 %.1f Z"
                % (y, y + 4.5, y, y - 0.6, y + 2.6, y - 0.6), colour)


def vneck(p, elements, depth=5):
    """The elements with a neckline's dip cut out of them, so the wearer's own skin shows; from
    the side and from behind the dip is not seen."""
    if p.view != "down":
        return elements
    y = p.shoulder - 3
    return C.cut(elements, [C.ccw([(20.5, y - 0.5), (27.5, y - 0.5), (24, y + depth)])], OUTLINE, STROKE)


def buttons(p, colour, xs, y0, n, step):
    return [ellipse(x, y0 + i * step, 0.9, 0.9, colour, ' stroke="none"') for x in xs for i in range(n)]


TROUSERS = "#4a4e69"
BROWN_TROUSERS = "#7a5a44"
SHOE = "#6b4a3a"
WHITE = "#f7f2e9"
CREAM = "#f2e3c6"
BUTTON = "#5b3f32"


# Each cloth: (own main colour, own shade, drawing). MAIN and SHADE are what colours replace.
# Every cloth is drawn from the front, from the side (the front edge of the torso on the right,
# FRONT, the back on the left) and from behind, with the details each view shows.
FRONT, BACK = 31.4, 16.6


def worn(draw):
    """A cloth's drawing as the figure wears it in every view (see dressed)."""
    def wear(p, m, s):
        return dressed(p, draw(p, m, s))
    wear.__name__ = draw.__name__
    return wear


def bow(x, y, colour, tails=True):
    """A tied bow: two loops, a knot and, with tails, two hanging ends."""
    out = [path("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (x, y, x - 4.2, y - 3.2, x - 3.8, y + 0.4, x - 3.6, y + 2.8, x, y), colour),
           path("M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" % (x, y, x + 4.2, y - 3.2, x + 3.8, y + 0.4, x + 3.6, y + 2.8, x, y), colour)]
    if tails:
        out = [path("M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x - 0.6, y, x - 2.6, y + 6, x - 1.0, y + 5.4, x + 0.4, y + 0.5), colour),
               path("M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x + 0.6, y, x + 2.8, y + 5.6, x + 1.2, y + 6.0, x - 0.4, y + 0.5), colour)] + out
    return out + [ellipse(x, y + 0.2, 1.3, 1.3, colour)]


def diamond(cx, cy, w, h, colour):
    return path("M %.1f %.1f L %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (cx, cy - h, cx + w, cy, cx, cy + h, cx - w, cy), colour, ' stroke="none"')


@worn
def cloth_tee(p, m, s):
    return (trousers(p, TROUSERS) + shoes(p, SHOE) + vneck(p, [torso(p, m)], 3.5)
            + [hem(p, s, p.hip - 3, p.hip + 1.3)] + sleeves(p, m, 0.42))


@worn
def cloth_stripes(p, m, s):
    out = trousers(p, BROWN_TROUSERS) + shoes(p, SHOE) + [torso(p, m)]
    for i in range(4):  # the stripes go all the way round
        y = p.shoulder + 1 + i * 5.5
        out.append(hem(p, s, y, y + 2.4))
    out += sleeves(p, m, 0.85) + cuffs(p, s, 0.85) + [collar(p, s)]
    return out


@worn
def cloth_apron(p, m, s):
    out = trousers(p, TROUSERS) + shoes(p, SHOE) + [torso(p, WHITE)] + sleeves(p, WHITE, 0.45)
    top = p.shoulder + 2
    if p.view == "side":  # the bib and skirt seen edge on at the front, tied at the back
        out.append(path("M 27 %.1f H 31.9 V %.1f L 34.2 %.1f Q 29 %.1f 24.5 %.1f L 26.6 %.1f Z"
                        % (top, p.hip - 4, p.hip + 11, p.hip + 12.5, p.hip + 11, p.hip - 4), m))
        out.append(plain("M 27.6 %.1f L 23.5 %.1f" % (top, p.shoulder - 2.5), s, 1.6))
        out.append(hem(p, s, p.hip - 4.5, p.hip - 2.5))
        out += bow(17.6, p.hip - 3.5, s)[2:]  # the bow's near loop and knot
        return out
    if p.view == "up":  # the ties: a strap round the neck, a band and a bow at the waist
        out.append(plain("M 20.5 %.1f Q 24 %.1f 27.5 %.1f" % (p.shoulder - 2.5, p.shoulder - 1.2, p.shoulder - 2.5), s, 1.6))
        for x, d in ((15.4, -1), (32.6, 1)):  # the apron's skirt peeks past the hips
            out.append(path("M %.1f %.1f L %.1f %.1f L %.1f %.1f Z" % (x, p.hip - 2, x + d * 1.6, p.hip + 10.5, x - d * 0.8, p.hip + 10.8), m))
        out.append(hem(p, s, p.hip - 4.5, p.hip - 2.5))
        return out + bow(24, p.hip - 3.5, s)
    out.append(path("M 18 %.1f H 30 V %.1f L 32.5 %.1f Q 24 %.1f 15.5 %.1f L 18 %.1f Z"
                    % (top, p.hip - 4, p.hip + 11, p.hip + 13, p.hip + 11, p.hip - 4), m))
    out.append(path("M 20 %.1f H 28 V %.1f H 20 Z" % (p.hip + 1, p.hip + 6), s))
    out.append(plain("M 18.5 %.1f L 20.5 %.1f M 29.5 %.1f L 27.5 %.1f" % (top, p.shoulder - 2.5, top, p.shoulder - 2.5), s, 1.6))
    out.append(hem(p, s, p.hip - 4.5, p.hip - 2.5, 17.5, 30.5))
    return out


@worn
def cloth_overalls(p, m, s):
    out = trousers(p, m) + shoes(p, SHOE) + [torso(p, CREAM)] + sleeves(p, CREAM, 0.4)
    if p.view == "side":  # the bib at the front, one strap over the shoulder to the back
        out.append(path("M 25.5 %.1f H 31.8 V %.1f H 25.5 Z" % (p.shoulder + 3, p.hip - 2), m))
        out.append(plain("M 27 %.1f L 25.2 %.1f L 19 %.1f" % (p.shoulder + 3.5, p.shoulder - 2.4, p.shoulder + 5), s, 2.2))
        out += buttons(p, "#e8c45a", [27], p.shoulder + 4.3, 1, 0)
        return out
    if p.view == "up":  # straps crossed on the back, pockets on the seat
        out.append(plain("M 17.2 %.1f L 27.5 %.1f M 30.8 %.1f L 20.5 %.1f"
                         % (p.shoulder - 2.2, p.hip - 5, p.shoulder - 2.2, p.hip - 5), s, 2.2))
        for x in (18.2, 25.6):
            out.append(path("M %.1f %.1f H %.1f V %.1f Q %.1f %.1f %.1f %.1f Z"
                            % (x, p.hip - 1, x + 4.2, p.hip + 2.5, x + 2.1, p.hip + 3.8, x, p.hip + 2.5), s))
        return out
    out.append(path("M 18.5 %.1f H 29.5 V %.1f H 18.5 Z" % (p.shoulder + 3, p.hip - 2), m))
    out.append(path("M 21 %.1f H 27 V %.1f Q 24 %.1f 21 %.1f Z" % (p.shoulder + 6, p.shoulder + 11, p.shoulder + 12.5, p.shoulder + 11), s))
    out.append(plain("M 19.2 %.1f L 17.2 %.1f M 28.8 %.1f L 30.8 %.1f" % (p.shoulder + 3.5, p.shoulder - 2.2, p.shoulder + 3.5, p.shoulder - 2.2), s, 2.2))
    out += buttons(p, "#e8c45a", [19.6, 28.4], p.shoulder + 4.3, 1, 0)
    return out


@worn
def cloth_hoodie(p, m, s):
    out = trousers(p, TROUSERS) + shoes(p, SHOE)
    sh = p.shoulder
    if p.view == "side":  # the hood lies at the back of the neck, the pouch bulges at the front
        out += [torso(p, m, bottom=p.hip + 3), hem(p, s, p.hip, p.hip + 2.3)]
        out.append(path("M 16.4 %.1f Q 18 %.1f 24.5 %.1f L 23.5 %.1f Q 20 %.1f 16 %.1f Z"
                        % (sh - 2, sh - 6.5, sh - 4.5, sh + 1.5, sh + 5.5, sh + 4), m))
        out.append(plain("M 17.6 %.1f Q 20 %.1f 23.2 %.1f" % (sh - 2.5, sh - 4.8, sh - 3.2), s, 1.0))
        out.append(path("M 26 %.1f H 31.6 L 32.2 %.1f H 25 Z" % (p.hip - 7, p.hip - 1), s))
        out.append(plain("M 30 %.1f V %.1f" % (sh, sh + 6), WHITE, 1.0))
        out += sleeves(p, m, 0.9) + cuffs(p, s, 0.9)
        return out
    if p.view == "up":  # the hood hangs down the back
        out += [torso(p, m, bottom=p.hip + 3), hem(p, s, p.hip, p.hip + 2.3)]
        out += sleeves(p, m, 0.9) + cuffs(p, s, 0.9)
        out.append(path("M 16.8 %.1f Q 24 %.1f 31.2 %.1f Q 31.8 %.1f 24 %.1f Q 16.2 %.1f 16.8 %.1f Z"
                        % (sh - 3, sh - 6.5, sh - 3, sh + 8.5, sh + 11, sh + 8.5, sh - 3), m))
        out.append(plain("M 24 %.1f V %.1f" % (sh - 4.5, sh + 10), s, 1.0))
        return out
    out.append(path("M 17 %.1f Q 24 %.1f 31 %.1f L 30 %.1f Q 24 %.1f 18 %.1f Z"
                    % (sh - 3.5, sh - 7, sh - 3.5, sh, sh + 2, sh), s))
    out += [torso(p, m, bottom=p.hip + 3), hem(p, s, p.hip, p.hip + 2.3)]
    out.append(path("M 18.5 %.1f H 29.5 L 31 %.1f H 17 Z" % (p.hip - 7, p.hip - 1), s))
    out += sleeves(p, m, 0.9) + cuffs(p, s, 0.9)
    out.append(plain("M 22.5 %.1f V %.1f M 25.5 %.1f V %.1f" % (sh, sh + 6, sh, sh + 5), WHITE, 1.0))
    return out


@worn
def cloth_vest(p, m, s):
    out = trousers(p, BROWN_TROUSERS) + shoes(p, SHOE) + [torso(p, WHITE)] + sleeves(p, WHITE, 0.88)
    sh = p.shoulder
    if p.view == "side":  # the pattern turned with the chest: narrower, on the front half
        out.append(path("M 16.2 %.1f L 22.5 %.1f L 31.7 %.1f V %.1f Q 24 %.1f 16.2 %.1f Z"
                        % (sh - 1.5, sh - 2.8, sh + 5, p.hip + 1, p.hip + 3, p.hip + 1), m))
        for cx, cy in ((27.6, sh + 9), (24.4, sh + 14), (27.6, sh + 19)):
            out.append(diamond(cx, cy, 1.5, 2.6, s))
        out.append(path("M 25.5 %.1f L 30.8 %.1f L 29.6 %.1f L 27 %.1f Z" % (sh - 3.6, sh - 2.8, sh + 0.6, sh - 1.6), WHITE))
        return out
    if p.view == "up":  # a plain back with a half belt
        out.append(path("M 15.2 %.1f L 20.5 %.1f Q 24 %.1f 27.5 %.1f L 32.8 %.1f V %.1f Q 24 %.1f 15.2 %.1f Z"
                        % (sh - 1, sh - 2.5, sh - 1.5, sh - 2.5, sh - 1, p.hip + 1, p.hip + 3, p.hip + 1), m))
        out.append(path(rrect(18.5, p.hip - 5, 29.5, p.hip - 2.5, 1), s))
        out += buttons(p, BUTTON, [19.8, 28.2], p.hip - 3.75, 1, 0)
        return out + [collar(p, WHITE)]
    out.append(path("M 15.2 %.1f L 20.5 %.1f L 24 %.1f L 27.5 %.1f L 32.8 %.1f V %.1f Q 24 %.1f 15.2 %.1f Z"
                    % (sh - 1, sh - 2.5, sh + 5, sh - 2.5, sh - 1, p.hip + 1, p.hip + 3, p.hip + 1), m))
    for cx, cy in ((20, sh + 8), (28, sh + 8), (24, sh + 14), (20, sh + 19), (28, sh + 19)):
        out.append(diamond(cx, cy, 2.2, 2.6, s))
    out += [collar(p, WHITE)]
    return out


@worn
def cloth_dress(p, m, s):
    out = shoes(p, "#8a4a3a")
    for side in "LR":  # puffed sleeves, half hidden by the bodice
        x, y = arm_point(p, side, 0.2)
        out += tag([ellipse(x, y, 3.4, 3.6, m)], NEAR if side == "L" else FAR)
    out += vneck(p, [torso(p, m, bottom=p.hip)], 3) + [hem(p, s, p.hip - 7.5, p.hip - 4.2), skirt(p, m, flare=5.0, length=13.0)]
    x0, x1 = narrow(p, 15.2), narrow(p, 32.8)
    if p.view == "side":
        x0, x1 = x0 - 3.0, x1 + 6.0
    out.append(path("M %.1f %.1f Q %g %.1f %.1f %.1f" % (x0, p.hip + 9, round((x0 + x1) / 2, 1), p.hip + 13.5, x1, p.hip + 9),
                    "none", ' stroke="%s" stroke-width="1.4"' % s))
    if p.view == "up":  # tied at the back
        return out + bow(24, p.hip - 5.8, s)
    if p.view == "side":
        out += bow(17.2, p.hip - 5.8, s)[2:]
    return out


@worn
def cloth_chef(p, m, s):
    out = trousers(p, "#3f4450") + shoes(p, "#3f3a38") + [torso(p, m, bottom=p.hip + 4, x0=13.8, x1=34.2)]
    sh = p.shoulder
    if p.view == "side":  # the double front shows as a band down the chest, one row of buttons
        out.append(path("M 27.6 %.1f L 31.7 %.1f V %.1f H 27.6 Z" % (sh - 2.4, sh - 1.2, p.hip + 3.2), s, ' stroke="none"'))
        out += sleeves(p, m, 0.8) + cuffs(p, s, 0.8)
        out += buttons(p, BUTTON, [29.4], sh + 3, 3, 5)
        out.append(path("M 25.8 %.1f L 31.2 %.1f L 29.4 %.1f Z" % (sh - 3.4, sh - 2.6, sh + 1.6), "#d0553d"))
        return out
    if p.view == "up":  # a plain back; the neckerchief's knot at the nape
        out += sleeves(p, m, 0.8) + cuffs(p, s, 0.8)
        out.append(path("M 19.5 %.1f Q 24 %.1f 28.5 %.1f L 28 %.1f Q 24 %.1f 20 %.1f Z"
                        % (sh - 3.4, sh - 2.2, sh - 3.4, sh - 1.6, sh - 0.4, sh - 1.6), "#d0553d"))
        out.append(ellipse(24, sh - 1.2, 1.5, 1.3, "#d0553d"))
        return out
    out.append(path("M 24 %.1f L 31 %.1f V %.1f H 24 Z" % (sh - 2, sh + 1, p.hip + 3), s, ' stroke="none"'))
    out += sleeves(p, m, 0.8) + cuffs(p, s, 0.8)
    out += buttons(p, BUTTON, [21, 27.5], sh + 3, 3, 5)
    out.append(path("M 19.5 %.1f L 24 %.1f L 28.5 %.1f L 24 %.1f Z" % (sh - 3.2, sh - 1.6, sh - 3.2, sh + 1.5), "#d0553d"))
    return out


@worn
def cloth_cardigan(p, m, s):
    out = shoes(p, SHOE) + [skirt(p, TROUSERS, flare=2.5, length=11.0), torso(p, WHITE)]
    sh = p.shoulder
    if p.view == "side":  # open at the front: a strip of the shirt, the buttons on the edge
        out.append(path("M 16.6 %.1f Q 16.6 %.1f 21.6 %.1f L 27.6 %.1f L 28.6 %.1f V %.1f H 16.6 Z"
                        % (sh + 2, sh - 3, sh - 3, sh - 3, sh + 4, p.hip + 2), m))
        out.append(path("M 17.3 %.1f H 28.6 V %.1f H 17.3 Z" % (p.hip - 1, p.hip + 1.3), s, ' stroke="none"'))
        out += sleeves(p, m, 0.9) + cuffs(p, s, 0.9)
        out += buttons(p, s, [27.4], sh + 4, 3, 5)
        return out
    if p.view == "up":  # the back is all cardigan
        out += [torso(p, m), hem(p, s, p.hip - 1, p.hip + 1.3)]
        return out + sleeves(p, m, 0.9) + cuffs(p, s, 0.9)
    out.append(path("M 14.2 %.1f Q 14.2 %.1f 20 %.1f L 22 %.1f V %.1f H 14.2 Z"
                    % (sh + 3, sh - 3, sh - 3, sh - 3, p.hip + 2), m))
    out.append(path("M 33.8 %.1f Q 33.8 %.1f 28 %.1f L 26 %.1f V %.1f H 33.8 Z"
                    % (sh + 3, sh - 3, sh - 3, sh - 3, p.hip + 2), m))
    out.append(hem(p, s, p.hip - 1, p.hip + 1.3))
    out += sleeves(p, m, 0.9) + cuffs(p, s, 0.9)
    out += buttons(p, s, [21], sh + 4, 3, 5)
    return out


@worn
def cloth_polo(p, m, s):
    out = trousers(p, "#c9b27c", 0.42) + shoes(p, "#f0ebe2")
    out += [torso(p, m), hem(p, s, p.shoulder + 4.5, p.shoulder + 6)]
    out += sleeves(p, m, 0.38) + cuffs(p, s, 0.38) + [collar(p, s)]
    if p.view == "side":
        out += buttons(p, WHITE, [30.2], p.shoulder + 1, 2, 2.2)
    elif p.view == "down":
        out += buttons(p, WHITE, [24], p.shoulder + 1, 2, 2.2)
    return out


# ---------------------------------------------------------------- faces

SCLERA = "#ffffff"
PUPIL = "#2b1d17"
BLUSH = "#f2a39a"


def eye(cx, cy, iris, big=False):
    rx, ry = (2.6, 3.3) if big else (2.0, 2.6)
    out = [ellipse(cx, cy, rx, ry, iris, ' stroke-width="0.9"'),
           ellipse(cx, cy + 0.5, rx * 0.45, ry * 0.45, PUPIL, ' stroke="none"'),
           ellipse(cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, rx * 0.3, SCLERA, ' stroke="none"')]
    if big:
        out.append(ellipse(cx + rx * 0.35, cy + ry * 0.35, 0.45, 0.45, SCLERA, ' stroke="none"'))
    return out


def brows(p, lift=0.0):
    y = p.head_cy - 2.5 - lift
    return [plain("M 16.3 %.1f Q 18.8 %.1f 21.3 %.1f" % (y + 0.5, y - 0.6, y + 0.3), OUTLINE, 1.1),
            plain("M 26.7 %.1f Q 29.2 %.1f 31.7 %.1f" % (y + 0.3, y - 0.6, y + 0.5), OUTLINE, 1.1)]


def mouth_smile(p, w=2.6):
    if p.talk:
        return mouth_open(p)
    y = p.head_cy + 7.5
    return [plain("M %.1f %.1f Q 24 %.1f %.1f %.1f" % (24 - w, y, y + 2.6, 24 + w, y), OUTLINE, 1.1)]


def mouth_open(p):
    y = p.head_cy + 7
    return [path("M 21.6 %.1f Q 24 %.1f 26.4 %.1f Z" % (y, y + 4.2, y), "#b8574d", ' stroke-width="0.9"')]


def blush(p):
    return [ellipse(15.5, p.head_cy + 6, 2.2, 1.3, BLUSH, ' stroke="none"'),
            ellipse(32.5, p.head_cy + 6, 2.2, 1.3, BLUSH, ' stroke="none"')]


def face_round(p, iris):
    return blush(p) + brows(p) + eye(19, p.head_cy + 2.5, iris) + eye(29, p.head_cy + 2.5, iris) + mouth_smile(p)


def face_lashes(p, iris):
    out = face_round(p, iris)
    for x, d in ((19, -1), (29, 1)):
        out.append(plain("M %.1f %.1f L %.1f %.1f" % (x + 1.6 * d, p.head_cy + 0.4, x + 2.8 * d, p.head_cy - 0.6), OUTLINE, 0.9))
    return out


def face_sleepy(p, iris):
    out = blush(p) + brows(p, -0.5) + eye(19, p.head_cy + 3, iris) + eye(29, p.head_cy + 3, iris)
    for x in (19, 29):
        out.append(path("M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z"
                        % (x - 2.4, p.head_cy + 3, x, p.head_cy - 0.2, x + 2.4, p.head_cy + 3,
                           x + 2.4, p.head_cy + 2.6, x, p.head_cy + 0.6, x - 2.4, p.head_cy + 2.6), OUTLINE, ' stroke="none"'))
    return out + mouth_smile(p, 1.8)


def face_sparkle(p, iris):
    return blush(p) + brows(p, 0.6) + eye(19, p.head_cy + 2.5, iris, True) + eye(29, p.head_cy + 2.5, iris, True) + mouth_open(p)


def face_freckles(p, iris):
    out = face_round(p, iris)
    for x, y in ((15.8, 5.2), (17.2, 6.4), (14.6, 6.6), (32.2, 5.2), (30.8, 6.4), (33.4, 6.6)):
        out.append(ellipse(x, p.head_cy + y, 0.45, 0.45, "#b0705a", ' stroke="none"'))
    return out


def face_glasses(p, iris):
    out = blush(p) + brows(p, 0.8) + eye(19, p.head_cy + 2.5, iris) + eye(29, p.head_cy + 2.5, iris) + mouth_smile(p, 2.0)
    for x in (19, 29):
        out.append(ellipse(x, p.head_cy + 2.5, 4.0, 3.7, "none", ' stroke-width="1.0"'))
    out.append(plain("M 23 %.1f Q 24 %.1f 25 %.1f" % (p.head_cy + 2, p.head_cy + 1.2, p.head_cy + 2), OUTLINE, 1.0))
    return out


# ---------------------------------------------------------------- hair

def cap(p, fringe, top=13.9, side_low=2.0):
    """Hair over the top of the head down to the ears, with the fringe line given as points."""
    cy = p.head_cy
    d = "M 9.0 %.1f Q 8.4 %.1f 24 %.1f Q 39.6 %.1f 39.0 %.1f " % (cy + side_low, cy - top - 2, cy - top - 1.6, cy - top - 2, cy + side_low)
    for x, y in fringe:
        d += "L %.1f %.1f " % (x, cy + y)
    return d + "Z"


FRINGE_SWEPT = [(37.5, -1.0), (34, -5.5), (28, -7.5), (22, -6.8), (16, -4.5), (12.5, -1.5), (10.5, 1.0)]
FRINGE_STRAIGHT = [(37.8, 0.5), (36.5, -3.5), (11.5, -3.5), (10.2, 0.5)]
FRINGE_PART = [(37.6, 0.0), (33, -5.0), (24.8, -9.5), (23.2, -9.5), (15, -5.0), (10.4, 0.0)]
FRINGE_SPIKY = [(37.5, -2.0), (34.5, -6.0), (32, -3.8), (29, -7.5), (26.5, -4.8), (23.5, -8.0), (21, -4.8),
                (18, -7.2), (15.6, -3.8), (12.6, -5.0), (10.5, -1.0)]


def strands(p, hl, xs):
    return [plain("M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (x, p.head_cy - 11, x + 2, p.head_cy - 8, x + 1, p.head_cy - 6), hl, 1.0)
            for x in xs]


def hair_short(p, h, s, hl):
    return [path(cap(p, FRINGE_SWEPT), h), plain("M 16 %.1f Q 22 %.1f 30 %.1f" % (p.head_cy - 10, p.head_cy - 13, p.head_cy - 11), hl, 1.2)]


def hair_bob(p, h, s, hl):
    cy = p.head_cy
    fringe = [(39.2, 9.5), (36.5, 11.0), (35.0, 1.0), (35.5, -3.5), (12.5, -3.5), (13.0, 1.0), (11.5, 11.0), (8.8, 9.5)]
    return ([path(cap(p, fringe, side_low=9.5), h),
             plain("M 11.5 %.1f Q 10.5 %.1f 11 %.1f M 36.5 %.1f Q 37.5 %.1f 37 %.1f" % (cy + 1, cy + 5, cy + 9, cy + 1, cy + 5, cy + 9), s, 1.0)]
            + strands(p, hl, [17, 27]))


def hair_long(p, h, s, hl):
    cy = p.head_cy
    sides = [path("M 9.2 %.1f Q 5.6 %.1f 8.0 %.1f Q 11 %.1f 14.5 %.1f V %.1f Z" % (cy - 6, cy + 14, cy + 25, cy + 26.5, cy + 23, cy - 2), s),
             path("M 38.8 %.1f Q 42.4 %.1f 40.0 %.1f Q 37 %.1f 33.5 %.1f V %.1f Z" % (cy - 6, cy + 14, cy + 25, cy + 26.5, cy + 23, cy - 2), s)]
    return sides + [path(cap(p, FRINGE_PART, side_low=4), h), plain("M 20 %.1f Q 23.5 %.1f 24 %.1f" % (cy - 12, cy - 13, cy - 9.5), hl, 1.1)]


def hair_ponytail(p, h, s, hl):
    cy = p.head_cy
    tie = ellipse(37.5, cy - 9, 2.0, 2.0, "#d0553d")
    return [path(cap(p, FRINGE_SWEPT), h), tie] + strands(p, hl, [18])


def hair_buns(p, h, s, hl):
    cy = p.head_cy
    return [path(cap(p, FRINGE_STRAIGHT), h), plain("M 9 %.1f Q 11.5 %.1f 14 %.1f" % (cy - 13, cy - 15.5, cy - 13), hl, 1.0),
            plain("M 34 %.1f Q 36.5 %.1f 39 %.1f" % (cy - 13, cy - 15.5, cy - 13), hl, 1.0)]


def hair_curly(p, h, s, hl):
    cy = p.head_cy
    out = []
    out.append(path(cap(p, [(37.5, -2), (33, -6.5), (29, -4.5), (24, -7.5), (19, -4.5), (15, -6.5), (10.5, -2)]), h))
    for x, y in ((17, -9), (24, -12), (31, -9)):
        out.append(plain("M %.1f %.1f q 1.5 -1.5 3 0" % (x, cy + y), hl, 1.0))
    return out


def hair_spiky(p, h, s, hl):
    cy = p.head_cy
    return [path(cap(p, FRINGE_SPIKY), h)]


def hair_parted(p, h, s, hl):
    cy = p.head_cy
    sides = [path("M 8.8 %.1f Q 7.5 %.1f 10 %.1f L 12.5 %.1f Z" % (cy - 3, cy + 4, cy + 7, cy - 1), s),
             path("M 39.2 %.1f Q 40.5 %.1f 38 %.1f L 35.5 %.1f Z" % (cy - 3, cy + 4, cy + 7, cy - 1), s)]
    return sides + [path(cap(p, FRINGE_PART, side_low=3), h)] + strands(p, hl, [15, 29])


def hair_braid(p, h, s, hl):
    cy = p.head_cy
    out = [path(cap(p, FRINGE_SWEPT, side_low=3), h)]
    for i in range(5):
        out.append(ellipse(35.5 + 0.6 * i, cy + 3 + i * 4.2, 3.0 - 0.15 * i, 2.6, s))
    out.append(ellipse(38.3, cy + 23.5, 1.6, 1.6, "#e8c45a"))
    return out + strands(p, hl, [20])


def hair_pixie(p, h, s, hl):
    cy = p.head_cy
    return [path(cap(p, [(37.8, -3), (35, -6), (30, -6.5), (26, -5), (22, -6.5), (17, -5.5), (13, -6), (10.2, -3)], top=13.3, side_low=-1), h),
            plain("M 19 %.1f Q 24 %.1f 29 %.1f" % (cy - 11, cy - 13, cy - 11.5), hl, 1.0)]


# ---------------------------------------------------------------- hats

def hat_beret(p, m, s):
    cy = p.head_cy
    return [path("M 8 %.1f Q 6 %.1f 20 %.1f Q 38 %.1f 38.5 %.1f Q 37 %.1f 24 %.1f Q 12 %.1f 8 %.1f Z"
                 % (cy - 9, cy - 19, cy - 20, cy - 20, cy - 10, cy - 7.5, cy - 9.5, cy - 9.5, cy - 9), m),
            plain("M 11 %.1f Q 24 %.1f 37 %.1f" % (cy - 10.2, cy - 12, cy - 10.4), s, 1.6),
            path("M 23 %.1f L 24 %.1f L 25.5 %.1f Z" % (cy - 20, cy - 23, cy - 20), s)]


def hat_cap(p, m, s):
    cy = p.head_cy
    dome = path("M 9.5 %.1f Q 9.5 %.1f 24 %.1f Q 38.5 %.1f 38.5 %.1f Z" % (cy - 7, cy - 20.5, cy - 20.5, cy - 20.5, cy - 7), m)
    button = ellipse(24, cy - 20.5, 1.4, 1.0, s)
    if p.view == "side":  # the peak points the way the face looks
        return [dome,
                path("M 29 %.1f Q 40 %.1f 45.5 %.1f Q 44.5 %.1f 38 %.1f Q 32 %.1f 29 %.1f Z"
                     % (cy - 8.6, cy - 9.8, cy - 6.6, cy - 4.6, cy - 5.2, cy - 5.6, cy - 6.4), s),
                plain("M 24 %.1f Q 31 %.1f 33.5 %.1f" % (cy - 20.5, cy - 17, cy - 8.8), s, 1.0), button]
    if p.view == "up":  # from behind the peak is hidden; the strap closes the back
        return [dome, path(rrect(18.5, cy - 10.2, 29.5, cy - 7.4, 1.2), s),
                plain("M 24 %.1f V %.1f" % (cy - 20.5, cy - 10.2), s, 1.0), button]
    return [dome,
            path("M 9 %.1f Q 24 %.1f 39 %.1f Q 39 %.1f 24 %.1f Q 9 %.1f 9 %.1f Z" % (cy - 8, cy - 10, cy - 8, cy - 5, cy - 6.5, cy - 5, cy - 8), s),
            plain("M 24 %.1f V %.1f" % (cy - 20.5, cy - 9.5), s, 1.0), button]


def hat_toque(p, m, s):
    cy = p.head_cy
    return [path("M 11 %.1f Q 5 %.1f 12 %.1f Q 14 %.1f 20 %.1f Q 24 %.1f 28 %.1f Q 34 %.1f 36 %.1f Q 43 %.1f 37 %.1f Z"
                 % (cy - 12, cy - 20, cy - 24, cy - 31, cy - 29, cy - 33, cy - 29, cy - 31, cy - 24, cy - 20, cy - 12), m),
            path(rrect(10, cy - 15, 38, cy - 8.5, 2), s),
            plain("M 17 %.1f Q 18 %.1f 19 %.1f M 29 %.1f Q 30 %.1f 31 %.1f" % (cy - 17, cy - 22, cy - 26, cy - 17, cy - 22, cy - 26), darker(m, 0.12), 1.0)]


def hat_beanie(p, m, s):
    cy = p.head_cy
    out = [ellipse(24, cy - 22, 3.2, 3.0, s),
           path("M 9.5 %.1f Q 9.5 %.1f 24 %.1f Q 38.5 %.1f 38.5 %.1f Z" % (cy - 9, cy - 21, cy - 21, cy - 21, cy - 9), m),
           path(rrect(9, cy - 11, 39, cy - 5.5, 2.5), s)]
    for x in range(12, 38, 3):
        out.append(plain("M %d %.1f V %.1f" % (x, cy - 10.2, cy - 6.3), darker(s, 0.18), 0.8))
    return out


def hat_sunhat(p, m, s):
    cy = p.head_cy
    straw = "#e6c47e"
    end = [path("M 33 %.1f L 38 %.1f L 36 %.1f Z" % (cy - 13, cy - 9, cy - 14), s)]
    if p.view != "down":  # the ribbon's end is tied at the back of the head
        end = mirrored(end)
    return ([ellipse(24, cy - 9.5, 21, 4.6, straw),
             path("M 12 %.1f Q 12 %.1f 24 %.1f Q 36 %.1f 36 %.1f Z" % (cy - 10, cy - 22, cy - 22, cy - 22, cy - 10), straw),
             path("M 12.2 %.1f Q 24 %.1f 35.8 %.1f V %.1f Q 24 %.1f 12.2 %.1f Z" % (cy - 14.5, cy - 16, cy - 14.5, cy - 11, cy - 12.5, cy - 11), m)]
            + end + [plain("M 5 %.1f Q 24 %.1f 43 %.1f" % (cy - 9, cy - 6.5, cy - 9), "#c9a45e", 0.8)])


def hat_bandana(p, m, s):
    cy = p.head_cy
    out = [path("M 9.2 %.1f Q 9 %.1f 24 %.1f Q 39 %.1f 38.8 %.1f Q 24 %.1f 9.2 %.1f Z" % (cy - 6, cy - 20.5, cy - 20.5, cy - 20.5, cy - 6, cy - 9, cy - 6), m),
           path("M 37 %.1f L 43 %.1f L 41.5 %.1f Z" % (cy - 9, cy - 12, cy - 4, ), s),
           path("M 37 %.1f L 42 %.1f L 44 %.1f Z" % (cy - 8, cy - 2, cy - 5), s)]
    for x, y in ((16, -14), (23, -17), (30, -14), (20, -10.5), (27, -10.5)):
        out.append(ellipse(x, cy + y, 0.9, 0.9, WHITE, ' stroke="none"'))
    if p.view == "side":  # the knot sits at the back of the head
        out = out[:1] + mirrored(out[1:3], -1.5) + out[3:]
    if p.view == "up":  # seen from behind, the knot and its ends hang at the middle of the back
        out = out[:1] + out[3:] + [path("M 23.6 %.1f L 19.8 %.1f L 23.2 %.1f Z" % (cy - 8, cy + 2, cy + 1.2), s),
                                   path("M 24.4 %.1f L 28.4 %.1f L 25 %.1f Z" % (cy - 8, cy + 1.6, cy + 2.2), s),
                                   ellipse(24, cy - 8.2, 2.2, 1.7, s)]
    return out


def hat_flowers(p, m, s):
    cy = p.head_cy
    out = [plain("M 10 %.1f Q 24 %.1f 38 %.1f" % (cy - 8, cy - 20, cy - 8), "#6a9a4a", 2.0)]
    for i, (x, y, r) in enumerate(((12, -11, 2.6), (18.5, -16.5, 3.0), (24, -17.6, 2.4), (29.5, -16.5, 3.0), (36, -11, 2.6))):
        for k in range(5):
            a = 2 * math.pi * k / 5 + i
            out.append(ellipse(x + r * 0.75 * math.cos(a), cy + y + r * 0.75 * math.sin(a), r * 0.6, r * 0.6, m if i % 2 == 0 else s, ' stroke-width="0.7"'))
        out.append(ellipse(x, cy + y, r * 0.4, r * 0.4, "#f4d35e", ' stroke="none"'))
    return out


def hat_mask(p, m, s):
    cy = p.head_cy
    out = [plain("M 14 %.1f L 10 %.1f M 34 %.1f L 38 %.1f" % (cy + 5, cy + 2.5, cy + 5, cy + 2.5), WHITE, 1.1),
           path("M 14 %.1f Q 24 %.1f 34 %.1f V %.1f Q 24 %.1f 14 %.1f Z" % (cy + 3.5, cy + 2, cy + 3.5, cy + 9.5, cy + 14.5, cy + 9.5), m),
           plain("M 15 %.1f Q 24 %.1f 33 %.1f M 15 %.1f Q 24 %.1f 33 %.1f" % (cy + 6.5, cy + 5.5, cy + 6.5, cy + 9, cy + 10.5, cy + 9), s, 1.0)]
    if p.view == "side":  # worn on the face, so it turns with it
        return ['<g transform="translate(4 0)">'] + out[1:] + ["</g>", plain(
            "M 21 %.1f L 15 %.1f" % (cy + 5, cy + 2.5), WHITE, 1.1)]
    return out


# ---------------------------------------------------------------- hair behind the head

# What of a hair style hangs behind the head and body, drawn on its own layer under the body.
# Seen from behind it is the nearest hair, so the back view draws it with the front hair.

def back_bob(p, h, s, hl):
    cy = p.head_cy
    return [path("M 9 %.1f Q 7.5 %.1f 11 %.1f Q 24 %.1f 37 %.1f Q 40.5 %.1f 39 %.1f Z"
                 % (cy - 2, cy + 10, cy + 13.5, cy + 16, cy + 13.5, cy + 10, cy - 2), s)]


def back_long(p, h, s, hl):
    cy = p.head_cy
    return [path("M 9 %.1f Q 5.5 %.1f 7.5 %.1f Q 24 %.1f 40.5 %.1f Q 42.5 %.1f 39 %.1f Q 24 %.1f 9 %.1f Z"
                 % (cy - 4, cy + 14, cy + 27, cy + 30.5, cy + 27, cy + 14, cy - 4, cy - 16, cy - 4), s),
            plain("M 18 %.1f Q 17 %.1f 18.5 %.1f M 30 %.1f Q 31 %.1f 29.5 %.1f"
                  % (cy + 14, cy + 21, cy + 27.5, cy + 14, cy + 21, cy + 27.5), darker(s, 0.15), 1.0)]


def back_ponytail(p, h, s, hl):
    cy = p.head_cy
    return [path("M 35 %.1f Q 46 %.1f 44 %.1f Q 42.5 %.1f 40 %.1f Q 42 %.1f 37 %.1f Z"
                 % (cy - 11, cy - 10, cy + 4, cy + 9, cy + 10, cy + 1, cy - 5), s)]


def back_buns(p, h, s, hl):
    cy = p.head_cy
    return [ellipse(11.5, cy - 11.5, 5.2, 5.0, s), ellipse(36.5, cy - 11.5, 5.2, 5.0, s)]


def back_curly(p, h, s, hl):
    cy = p.head_cy
    out = []
    for i in range(11):
        a = math.pi * (1.05 + 0.9 * i / 10)
        out.append(ellipse(24 + 15.2 * math.cos(a), cy - 1 + 14.5 * math.sin(a), 4.4, 4.2, s))
    for x, y in ((9.5, 5), (38.5, 5), (11.5, 10.5), (36.5, 10.5)):  # curls down to the jaw
        out.append(ellipse(x, cy + y, 4.0, 3.8, s))
    return out


def back_spiky(p, h, s, hl):
    cy = p.head_cy
    return [path("M 10 %.1f L 8 %.1f L 13 %.1f L 14 %.1f L 19 %.1f L 22 %.1f L 26 %.1f L 29 %.1f L 34 %.1f L 35 %.1f "
                 "L 40 %.1f L 38 %.1f Z" % (cy - 4, cy - 13, cy - 12, cy - 18, cy - 15, cy - 20, cy - 15.5, cy - 19.5,
                                           cy - 14.5, cy - 17, cy - 11, cy - 4), s)]


BACKS = {"hair_bob": back_bob, "hair_long": back_long, "hair_ponytail": back_ponytail, "hair_buns": back_buns,
         "hair_curly": back_curly, "hair_spiky": back_spiky}


def side_of_head(p, h):
    """In profile the back half of the head is hair, down to the nape behind the ear."""
    cy = p.head_cy
    return [path("M 25 %.1f Q 9.5 %.1f 9.3 %.1f Q 9.6 %.1f 15.5 %.1f Q 18 %.1f 19 %.1f Q 19.5 %.1f 25 %.1f Z"
                 % (cy - 15.5, cy - 15, cy + 2, cy + 10.5, cy + 12, cy + 8, cy + 2, cy - 5, cy - 9), h)]
