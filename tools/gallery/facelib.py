"""Drawing helpers for the face, mole and palm gallery pictures.

Every picture is a 600x280 SVG Tiny 1.2 document that Qt SVG renders:
plain paths, lines, polygons, circles, ellipses and text, no markers,
filters, CSS or gradients.  A face is drawn in its own local frame
(x from about -66 to 66, y from -80 at the crown to +80 at the chin) and
placed with a translate/scale group; `Face.p()` maps a local point to the
page so leader lines can point at a feature precisely.
"""

import math

INK = "#333333"
RED = "#8b1a1a"
SKIN = "#fbf1e4"
HAIR = "#d8d0c4"
SOFT = ["#f3d9c9", "#dfe8d2", "#d9e3ef", "#f0e3b8", "#e8d5e8", "#d5ebe6"]
FONT = 'font-family="Noto Sans CJK SC"'

W, H = 600, 280

# Faces drawn as a woman's (long hair) unless a Face says otherwise; the
# page writer turns it on for the items about women.
WOMAN_DEFAULT = False


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 280" '
            'width="600" height="280">\n'
            '<rect x="0" y="0" width="600" height="280" fill="#fffdf8"/>\n'
            + body + '\n</svg>\n')


def f(v):
    """Format a coordinate compactly."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- text, lines

def text(x, y, s, size=14, anchor="start", color=RED, bold=False):
    w = ' font-weight="bold"' if bold else ""
    return ('<text x="%s" y="%s" font-size="%d" %s fill="%s" text-anchor="%s"%s>%s</text>'
            % (f(x), f(y), size, FONT, color, anchor, w, s))


def line(x1, y1, x2, y2, color=INK, width=1.2, dash=None):
    d = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
            % (f(x1), f(y1), f(x2), f(y2), color, f(width), d))


def path(d, stroke=INK, fill="none", width=1.5, dash=None):
    ds = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<path d="%s" stroke="%s" fill="%s" stroke-width="%s" '
            'stroke-linejoin="round" stroke-linecap="round"%s/>' % (d, stroke, fill, f(width), ds))


def circle(x, y, r, fill=INK, stroke="none", width=1):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (f(x), f(y), f(r), fill, stroke, f(width)))


def ellipse(x, y, rx, ry, fill="none", stroke=INK, width=1.2, dash=None):
    d = ' stroke-dasharray="%s"' % dash if dash else ""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
            % (f(x), f(y), f(rx), f(ry), fill, stroke, f(width), d))


def poly(pts, fill, stroke="none", width=1):
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill, stroke, f(width)))


def arrowhead(x1, y1, x2, y2, size=8, color=RED):
    """A filled triangle at (x2, y2) pointing along the direction from (x1, y1)."""
    a = math.atan2(y2 - y1, x2 - x1)
    p1 = (x2 - size * math.cos(a - 0.4), y2 - size * math.sin(a - 0.4))
    p2 = (x2 - size * math.cos(a + 0.4), y2 - size * math.sin(a + 0.4))
    return poly([(x2, y2), p1, p2], color)


def arrow(x1, y1, x2, y2, color=RED, width=1.4):
    return line(x1, y1, x2, y2, color, width) + arrowhead(x1, y1, x2, y2, color=color)


def label(px, py, tx, ty, s, anchor=None, size=14, dot=True, color=RED):
    """Leader from a point on the drawing (px, py) to a label at (tx, ty).

    The label is set to the outer side of the leader's end so the line never
    runs through the characters."""
    if anchor is None:
        anchor = "end" if tx < px else "start"
    out = line(px, py, tx, ty, "#8b5a4a", 0.9)
    if dot:
        out += circle(px, py, 2.4, RED)
    dx = {"end": -4, "start": 4, "middle": 0}[anchor]
    dy = size * 0.36 if anchor != "middle" else (-5 if ty < py else size + 2)
    return out + text(tx + dx, ty + dy, s, size, anchor, color)


def caption(x, y, s, size=15):
    return text(x, y, s, size, "middle", INK, bold=True)


def note(x, y, s, size=13, anchor="middle"):
    return text(x, y, s, size, anchor, "#555555")


def region(pts, fill, stroke=RED, width=1, dash="4,3"):
    """A soft, dashed-outlined region given as polygon points."""
    return ('<polygon points="%s" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="%s" '
            'stroke-dasharray="%s"/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts),
                                         fill, stroke, f(width), dash))


def mole(x, y, r=3.6):
    return circle(x, y, r, "#3a2a22", "#fffdf8", 0.8)


# ---------------------------------------------------------------- smooth outlines

def smooth_closed(pts):
    """Closed Catmull-Rom curve through pts, as an SVG path string."""
    n = len(pts)
    d = "M%s,%s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s,%s %s,%s %s,%s" % tuple(f(v) for v in (*c1, *c2, *p2))
    return d + " Z"


def smooth_open(pts):
    d = "M%s,%s" % (f(pts[0][0]), f(pts[0][1]))
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s,%s %s,%s %s,%s" % tuple(f(v) for v in (*c1, *c2, *p2))
    return d


def mirror(half):
    """Right half of an outline (top centre to chin centre) -> whole outline."""
    left = [(-x, y) for x, y in reversed(half[1:-1])]
    return half + left


# Right halves of the face outlines, crown (0,-80) to chin.  The
# traditional names follow the Chinese characters whose shape they echo.
SHAPES = {
    "oval":     [(0, -80), (38, -73), (55, -47), (59, -12), (55, 22), (42, 52), (21, 73), (0, 79)],
    "round":    [(0, -76), (44, -67), (63, -35), (66, 0), (61, 33), (43, 59), (0, 72)],
    "square":   [(0, -78), (46, -74), (59, -52), (61, -10), (61, 34), (56, 60), (34, 74), (0, 77)],
    "long":     [(0, -88), (34, -83), (48, -58), (50, -12), (50, 38), (45, 68), (22, 86), (0, 89)],
    "heart":    [(0, -80), (48, -73), (65, -42), (62, -6), (49, 30), (28, 61), (0, 79)],
    "pear":     [(0, -78), (28, -75), (43, -52), (52, -12), (61, 28), (57, 60), (32, 75), (0, 78)],
    "diamond":  [(0, -82), (25, -76), (42, -52), (63, -8), (52, 30), (29, 62), (0, 81)],
    "wind":     [(0, -78), (40, -74), (53, -50), (56, -12), (62, 30), (62, 58), (36, 75), (0, 78)],
}


def half_width(shape, y):
    """Horizontal half width of a face outline at local height y (roughly)."""
    pts = SHAPES[shape]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        if y1 <= y <= y2:
            t = (y - y1) / (y2 - y1) if y2 != y1 else 0
            return x1 + t * (x2 - x1)
    return 0


# ---------------------------------------------------------------- features
# Each feature is drawn for the person's right side at positive x and
# mirrored for the other; shapes are in the face's local frame.

def brow_half(kind):
    """Polygon of one eyebrow (x from inner to outer end) around y=-24."""
    if kind == "sword":      # straight, thick, rising outwards
        top = [(9, -25), (22, -29), (36, -33), (46, -35)]
        bot = [(46, -32), (36, -28), (22, -23), (9, -20)]
    elif kind == "willow":   # thin, long and gently arched
        top = [(10, -24), (22, -29), (36, -30), (48, -25)]
        bot = [(48, -24), (36, -28), (22, -27), (10, -22)]
    elif kind == "crescent":  # a high even arc
        top = [(10, -23), (20, -32), (34, -35), (46, -28)]
        bot = [(46, -26), (34, -32), (20, -29), (10, -20)]
    elif kind == "eight":    # outer ends falling like the character 八
        top = [(10, -31), (22, -31), (34, -28), (46, -20)]
        bot = [(46, -17), (34, -24), (22, -27), (10, -27)]
    elif kind == "short":    # ends before the eye's outer corner
        top = [(11, -25), (20, -29), (30, -29)]
        bot = [(30, -26), (20, -25), (11, -21)]
    elif kind == "thick":    # dense and broad
        top = [(8, -25), (22, -31), (36, -33), (47, -30)]
        bot = [(47, -25), (36, -26), (22, -23), (8, -19)]
    elif kind == "joined":   # nearly meeting over the nose
        top = [(2, -24), (18, -29), (34, -31), (46, -28)]
        bot = [(46, -26), (34, -27), (18, -25), (2, -21)]
    else:                    # a plain, balanced brow
        top = [(10, -24), (22, -29), (36, -30), (46, -27)]
        bot = [(46, -25), (36, -27), (22, -25), (10, -21)]
    return top + bot


def eye_half(kind):
    """(upper lid points, lower lid points, iris radius, crease) for one eye."""
    if kind == "phoenix":   # slim, outer corner lifted
        up = [(12, -7), (22, -12), (34, -13), (45, -14)]
        lo = [(45, -14), (34, -8), (22, -5), (12, -7)]
        return up, lo, 4.0, True
    if kind == "round":
        up = [(14, -8), (21, -16), (31, -16), (40, -8)]
        lo = [(40, -8), (31, -1), (21, -1), (14, -8)]
        return up, lo, 5.5, True
    if kind == "droop":     # outer corner lower than inner
        up = [(12, -10), (22, -15), (34, -13), (43, -5)]
        lo = [(43, -5), (34, -3), (22, -4), (12, -10)]
        return up, lo, 4.5, True
    if kind == "peach":     # long, moist, slightly curved lower lid
        up = [(11, -8), (21, -15), (35, -14), (45, -10)]
        lo = [(45, -10), (35, -4), (21, -3), (11, -8)]
        return up, lo, 4.8, True
    if kind == "narrow":    # long and fine
        up = [(11, -8), (22, -12), (35, -12), (46, -9)]
        lo = [(46, -9), (35, -6), (22, -5), (11, -8)]
        return up, lo, 3.4, False
    if kind == "triangle":  # upper lid angled down at the outer third
        up = [(12, -8), (24, -16), (32, -15), (43, -7)]
        lo = [(43, -7), (32, -5), (22, -4), (12, -8)]
        return up, lo, 4.2, False
    up = [(12, -8), (22, -14), (34, -14), (43, -8)]   # almond
    lo = [(43, -8), (34, -3), (22, -3), (12, -8)]
    return up, lo, 4.6, True


def nose(kind):
    """Paths for a nose seen from the front, tip near y=24."""
    out = []
    if kind == "garlic":      # large rounded tip
        out.append(path("M-6,-6 C-7,6 -9,14 -12,20", width=1.1))
        out.append(path("M6,-6 C7,6 9,14 12,20", width=1.1))
        out.append(path("M-16,24 C-20,31 -12,35 -7,31 C-4,35 4,35 7,31 C12,35 20,31 16,24", width=1.5))
        out.append(ellipse(0, 25, 9, 7, "none", INK, 1.0))
    elif kind == "hook":      # thin bridge, pointed tip drawn low
        out.append(path("M-4,-6 C-3,8 -4,16 -6,24", width=1.1))
        out.append(path("M4,-6 C3,8 4,16 6,24", width=1.1))
        out.append(path("M-12,26 C-12,31 -7,31 -4,29 C-2,33 2,33 4,29 C7,31 12,31 12,26", width=1.5))
        out.append(path("M-2,25 L0,33 L2,25", width=1.1))
    elif kind == "flat":      # low bridge, wide wings
        out.append(path("M-5,4 C-7,12 -10,17 -13,21", width=1.0, dash="3,2"))
        out.append(path("M5,4 C7,12 10,17 13,21", width=1.0, dash="3,2"))
        out.append(path("M-18,24 C-21,31 -13,33 -8,30 C-4,33 4,33 8,30 C13,33 21,31 18,24", width=1.5))
    elif kind == "high":      # straight high bridge, even wings (悬胆)
        out.append(path("M-5,-8 L-6,18", width=1.2))
        out.append(path("M5,-8 L6,18", width=1.2))
        out.append(path("M-13,23 C-16,31 -9,33 -5,30 C-2,33 2,33 5,30 C9,33 16,31 13,23", width=1.5))
        out.append(path("M-6,18 C-5,26 5,26 6,18", width=1.0))
    else:
        out.append(path("M-5,-6 C-5,8 -7,15 -9,20", width=1.1))
        out.append(path("M5,-6 C5,8 7,15 9,20", width=1.1))
        out.append(path("M-13,24 C-16,31 -9,33 -5,30 C-2,33 2,33 5,30 C9,33 16,31 13,24", width=1.5))
    return "".join(out)


def mouth(kind):
    """Lips centred near y=45."""
    if kind == "up":        # corners turned up like a crescent moon
        return (path("M-20,41 C-12,44 -5,42 0,43 C5,42 12,44 20,41", width=1.4)
                + path("M-20,41 C-14,38 -6,37 0,39 C6,37 14,38 20,41", fill="#e7b3a6", width=1.0)
                + path("M-20,41 C-12,52 12,52 20,41", fill="#e7b3a6", width=1.0))
    if kind == "down":      # corners turned down
        return (path("M-18,48 C-12,43 -5,42 0,43 C5,42 12,43 18,48", width=1.4)
                + path("M-18,48 C-12,40 -5,38 0,40 C5,38 12,40 18,48", fill="#e7b3a6", width=1.0)
                + path("M-18,48 C-10,51 10,51 18,48", fill="#e7b3a6", width=1.0))
    if kind == "thick":
        return (path("M-19,44 C-8,36 -3,39 0,40 C3,39 8,36 19,44 C10,56 -10,56 -19,44 Z",
                     fill="#e7b3a6", width=1.1) + path("M-19,44 C-8,46 8,46 19,44", width=1.3))
    if kind == "thin":
        return (path("M-19,44 C-8,41 -3,42 0,42 C3,42 8,41 19,44 C10,47 -10,47 -19,44 Z",
                     fill="#e7b3a6", width=1.0) + path("M-19,44 C-8,44.5 8,44.5 19,44", width=1.3))
    if kind == "small":     # small and full, the "cherry" mouth
        return (path("M-11,44 C-5,38 -2,40 0,41 C2,40 5,38 11,44 C6,52 -6,52 -11,44 Z",
                     fill="#e7b3a6", width=1.0) + path("M-11,44 C-4,45 4,45 11,44", width=1.2))
    if kind == "square":    # wide with clear corners
        return (path("M-22,43 C-10,37 -3,40 0,40 C3,40 10,37 22,43 L20,45 C10,53 -10,53 -20,45 Z",
                     fill="#e7b3a6", width=1.0) + path("M-22,43 C-8,45 8,45 22,43", width=1.3))
    return (path("M-18,44 C-8,38 -3,40 0,41 C3,40 8,38 18,44 C10,52 -10,52 -18,44 Z",
                 fill="#e7b3a6", width=1.0) + path("M-18,44 C-8,45 8,45 18,44", width=1.3))


def ear(x, kind="normal", side=1):
    """One ear attached at the face edge x (positive side); side=-1 mirrors."""
    s = side
    if kind == "big":
        top, low, out = -26, 34, 17
    elif kind == "small":
        top, low, out = -14, 18, 10
    elif kind == "high":
        top, low, out = -34, 14, 13
    elif kind == "open":
        top, low, out = -22, 24, 20
    else:
        top, low, out = -20, 29, 13
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(f(v) for v in (
        s * (x - 2), top + 2, s * (x + out * 0.6), top - 8, s * (x + out + 3), top + 10,
        s * (x + out), (top + low) / 2,
        s * (x + out - 2), low - 8, s * (x + out * 0.9), low + 6, s * (x - 1), low - 3)))
    inner = ("M%s,%s C%s,%s %s,%s %s,%s" % tuple(f(v) for v in (
        s * (x + 2), top + 6, s * (x + out * 0.7), top + 2, s * (x + out * 0.8), (top + low) / 2,
        s * (x + out * 0.4), low - 10)))
    return path(d, fill=SKIN, width=1.4) + path(inner, width=0.9)


# Brows and eyes are drawn 6 units lower than their shapes above, the
# mouth 3 lower. With the hairline at HAIRLINE the face falls into the
# usual three nearly equal parts (三停): hairline to brows (-68 to -20),
# brows to the base of the nose (-20 to 31), nose to chin (31 to 79).
EYE_DY = 6
MOUTH_DY = 3
HAIRLINE = -68
BROW_Y = -20
NOSE_BASE_Y = 31
CHIN_Y = 79

# Long hair, right half, drawn behind a woman's face and over her ears:
# from the crown down past the jaw to the shoulders, ending inside the face.
LONG_HAIR = [(0, -94), (46, -88), (68, -60), (76, -16), (77, 30), (73, 70), (62, 96), (44, 100),
             (34, 80), (0, 40)]

# Named points in the face frame (positive x is the person's own left,
# which is the viewer's right).  The middle line follows the traditional
# run from the top of the forehead down to the chin.
PT = {
    "天中": (0, -62), "天庭": (0, -52), "司空": (0, -42), "中正": (0, -31),
    "印堂": (0, -15), "山根": (0, -4), "年上": (0, 4), "寿上": (0, 11),
    "准头": (0, 26), "人中": (0, 37), "口": (0, 47), "承浆": (0, 58), "地阁": (0, 71),
    "眉": (28, -20), "眉头": (11, -16), "眉尾": (45, -20), "眼": (28, -2), "眼尾": (44, -2),
    "眼下": (27, 6), "上眼睑": (27, -10), "鼻翼": (13, 28), "颧": (42, 16), "口角": (19, 47),
    "腮": (44, 50), "额角": (38, -50), "太阳穴": (50, -22), "耳": (62, 4), "耳垂": (66, 27),
    "颊": (34, 34), "下巴": (0, 70), "法令": (22, 38),
}


class Face:
    """A frontal face placed at (cx, cy) with scale s.

    kind: outline key of SHAPES; brow/eye/nose/mouth/ears: feature kinds.
    hair: draw a hair cap above the hairline; line_only: outline only
    (used where several outlines are compared). woman: long hair falling
    behind the face and over the ears (None takes WOMAN_DEFAULT, which the
    page writer sets for the items about women)."""

    def __init__(self, cx, cy, s=1.0, shape="oval", brow="normal", eye="almond",
                 nose_kind="normal", mouth_kind="normal", ears="normal", hair=True,
                 fill=SKIN, features=True, hair_line=HAIRLINE, extras="", woman=None):
        self.cx, self.cy, self.s = cx, cy, s
        self.shape, self.brow, self.eye = shape, brow, eye
        self.nose_kind, self.mouth_kind, self.ears = nose_kind, mouth_kind, ears
        self.hair, self.fill, self.features = hair, fill, features
        self.hair_line = hair_line
        self.extras = extras   # extra marks (lines, moles) in the face frame
        self.woman = WOMAN_DEFAULT if woman is None else woman

    def p(self, x, y):
        """Local face point -> page point."""
        return (self.cx + self.s * x, self.cy + self.s * y)

    def outline(self):
        return smooth_closed(mirror(SHAPES[self.shape]))

    def draw(self):
        parts = []
        ex = half_width(self.shape, -4)
        if self.ears:
            parts.append(ear(ex - 3, self.ears, 1) + ear(ex - 3, self.ears, -1))
        if self.woman and self.hair:
            parts.append(path(smooth_closed(mirror(LONG_HAIR)), fill=HAIR, width=1.2))
        parts.append(path(self.outline(), fill=self.fill, width=1.8))
        if self.hair:
            parts.append(self.draw_hair())
        if self.features:
            parts.append(self.draw_features())
        parts.append(self.extras)
        return ('<g transform="translate(%s,%s) scale(%s)">%s</g>'
                % (f(self.cx), f(self.cy), f(self.s), "".join(parts)))

    def draw_hair(self):
        """Hair cap: follows the crown just outside the outline and ends in
        a soft hairline (lowest at the temples, a gentle arch in the middle)."""
        hl = self.hair_line
        outer = [(x * 1.06, y - 6) for x, y in SHAPES[self.shape] if y <= -20]
        hw = half_width(self.shape, -22)
        right = [(hw + 1, -22)] + list(reversed(outer))[:-1]
        crown = [(0, SHAPES[self.shape][0][1] - 10)]
        left = [(-x, y) for x, y in reversed(right)]
        d = smooth_open(right + crown + left)
        d += " C%s,%s %s,%s 0,%s C%s,%s %s,%s %s,-22 Z" % tuple(f(v) for v in (
            -hw + 4, hl + 10, -24, hl - 3, hl, 24, hl - 3, hw - 4, hl + 10, hw + 1))
        out = path(d, fill=HAIR, width=1.2)
        if self.woman:   # a side parting
            out += path("M-10,%s C-12,%s -13,%s -12,%s" % tuple(f(v) for v in (
                hl + 1, hl - 6, hl - 14, SHAPES[self.shape][0][1] - 8)), "#a89c8c", width=1.0)
        return out

    def draw_features(self):
        out = ['<g transform="translate(0,%s)">' % f(EYE_DY)]
        b = brow_half(self.brow)
        out.append(poly(b, "#5a4a40"))
        out.append(poly([(-x, y) for x, y in b], "#5a4a40"))
        up, lo, r, crease = eye_half(self.eye)
        for sx in (1, -1):
            u = [(sx * x, y) for x, y in up]
            lw = [(sx * x, y) for x, y in lo]
            cx = sx * (up[0][0] + up[-1][0]) / 2
            cy = (min(y for _, y in up) + max(y for _, y in lo)) / 2
            out.append(path(smooth_open(u + lw[1:]) + " Z", fill="#ffffff", width=1.3))
            out.append(circle(cx, cy, r, "#4a3a30"))
            out.append(circle(cx + 1, cy - 1.2, 1.1, "#ffffff"))
            if crease:
                out.append(path(smooth_open([(sx * x, y - 3.5) for x, y in up[1:3]]), width=0.7))
        out.append("</g>")
        out.append(nose(self.nose_kind))
        out.append('<g transform="translate(0,%s)">%s</g>' % (f(MOUTH_DY), mouth(self.mouth_kind)))
        return "".join(out)


def hairline_path(face, style):
    """An alternative hairline drawn over the standard cap (page frame)."""
    hw = half_width(face.shape, -22)
    if style == "m":        # temples recede, a point in the middle
        pts = [(-hw + 2, -24), (-26, -74), (-10, -66), (0, -60), (10, -66), (26, -74), (hw - 2, -24)]
    elif style == "low":
        pts = [(-hw + 2, -24), (-30, -54), (0, -56), (30, -54), (hw - 2, -24)]
    elif style == "high":
        pts = [(-hw + 2, -28), (-32, -72), (0, -77), (32, -72), (hw - 2, -28)]
    else:
        pts = [(-hw + 2, -24), (-30, -64), (0, HAIRLINE), (30, -64), (hw - 2, -24)]
    return [(face.cx + face.s * x, face.cy + face.s * y) for x, y in pts]


def group(cx, cy, s, body, ox=0, oy=0):
    """Place drawing `body` made around local (ox, oy) at page (cx, cy), scaled.

    Stroke widths are thinned so enlarged drawings keep a fine line."""
    import re
    if s > 1.6:
        body = re.sub(r'stroke-width="([\d.]+)"',
                      lambda m: 'stroke-width="%s"' % f(float(m[1]) * 1.6 / s), body)
    return ('<g transform="translate(%s,%s) scale(%s) translate(%s,%s)">%s</g>'
            % (f(cx), f(cy), f(s), f(-ox), f(-oy), body))


def eye_drawing(kind, with_brow=None):
    """One eye (the person's left, drawn at positive x) in the face frame."""
    up, lo, r, crease = eye_half(kind)
    cx = (up[0][0] + up[-1][0]) / 2
    cy = (min(y for _, y in up) + max(y for _, y in lo)) / 2
    out = path(smooth_open(up + lo[1:]) + " Z", fill="#ffffff", width=1.2)
    out += circle(cx, cy, r, "#4a3a30") + circle(cx + 1, cy - 1.2, 1.0, "#ffffff")
    if crease:
        out += path(smooth_open([(x, y - 3.5) for x, y in up[1:3]]), width=0.6)
    if with_brow:
        out += poly(brow_half(with_brow), "#5a4a40")
    return out


def big_ear():
    """A large ear seen from the side of the face, about 70 wide, 130 high,
    top at y=0; the face would be to the left."""
    helix = path("M20,112 C4,100 6,80 12,62 C4,40 4,12 30,4 C56,-4 72,18 68,44 "
                 "C66,62 58,76 52,90 C48,104 52,120 40,128 C30,134 22,124 20,112 Z",
                 fill=SKIN, width=1.8)
    rim = path("M22,28 C30,14 54,10 60,30 C64,46 56,62 48,76", width=1.1)
    anti = path("M30,40 C38,34 48,40 46,54 C44,66 36,74 34,84", width=1.1)
    bowl = path("M28,58 C22,70 24,82 32,86", width=1.0)
    tragus = path("M18,70 C12,74 12,84 20,88", width=1.4)
    lobe = path("M34,108 C38,116 36,122 32,124", width=0.9)
    return helix + rim + anti + bowl + tragus + lobe


def hand(cx, cy, s=1.0, body=""):
    """A left palm (thumb on the viewer's right), wrist at the bottom.

    Local frame: palm roughly x -60..60, y -40..80; fingers up to y=-150."""
    fingers = [  # (base x, base y, width, length, tilt)
        (-45, -34, 22, 62, -0.12),   # little finger
        (-20, -42, 24, 82, -0.04),   # ring
        (6, -44, 25, 92, 0.02),      # middle
        (32, -40, 24, 82, 0.08),     # index
    ]
    out = []
    for bx, by, w, l, t in fingers:
        tx = bx + l * math.sin(t)
        ty = by - l * math.cos(t)
        hw = w / 2
        nx, ny = math.cos(t), math.sin(t)
        d = ("M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Z" % tuple(f(v) for v in (
            bx - hw * nx, by - hw * ny, tx - hw * nx, ty - hw * ny, hw, hw,
            tx + hw * nx, ty + hw * ny, bx + hw * nx, by + hw * ny)))
        out.append(path(d, fill=SKIN, width=1.5))
        for k in (0.33, 0.62):
            jx, jy = bx + l * k * math.sin(t), by - l * k * math.cos(t)
            out.append(line(jx - hw * nx * 0.6, jy - hw * ny * 0.6, jx + hw * nx * 0.6,
                            jy + hw * ny * 0.6, "#9a8a80", 0.8))
    palm = ("M-57,-30 C-62,10 -58,50 -44,80 L-40,110 L34,110 L38,86 "
            "C52,70 70,40 86,10 C94,-6 84,-16 74,-8 C62,4 54,12 46,10 "
            "C48,-10 48,-28 44,-36 C20,-44 -30,-40 -57,-30 Z")
    out.append(path(palm, fill=SKIN, width=1.7))
    thumb = ("M46,10 C58,-8 74,-30 90,-44 C100,-52 110,-42 104,-32 C94,-14 84,4 74,12")
    out.append(path(thumb + " Z", fill=SKIN, width=1.5))
    out.append(path("M46,-6 C40,30 30,56 10,80", width=1.1))            # life line
    out.append(path("M46,-6 C20,6 -10,14 -40,22", width=1.1))            # head line
    out.append(path("M-57,-8 C-30,-12 0,-14 30,-30", width=1.1))         # heart line
    return ('<g transform="translate(%s,%s) scale(%s)">%s%s</g>'
            % (f(cx), f(cy), f(s), "".join(out), body))


def mapper(cx, cy, s, ox=0, oy=0):
    """The page-point function matching group(cx, cy, s, body, ox, oy)."""
    return lambda x, y: (cx + s * (x - ox), cy + s * (y - oy))


# Small marks drawn in the face frame through Face(extras=...).
def cheekbones():
    return (path("M-52,6 C-46,2 -38,4 -34,10", "#8a6a5a", width=1.1)
            + path("M52,6 C46,2 38,4 34,10", "#8a6a5a", width=1.1))


def dimples():
    return (path("M-30,50 C-28,53 -26,53 -25,50", "#8a6a5a", width=1.0)
            + path("M30,50 C28,53 26,53 25,50", "#8a6a5a", width=1.0))


def nose_bump():
    return path("M-5,2 C-8,4 -8,8 -5,10 M5,2 C8,4 8,8 5,10", "#6a5a50", width=1.0)


def frown():
    return path("M-5,-20 L-3,-12 M5,-20 L3,-12", "#8a6a5a", width=1.0)


def under_eye():
    return (path("M-40,6 C-32,12 -20,12 -13,7", "#b08a7a", width=0.9)
            + path("M40,6 C32,12 20,12 13,7", "#b08a7a", width=0.9))


def nasolabial():
    return (path("M-14,24 C-24,32 -26,42 -24,52", "#b08a7a", width=0.9)
            + path("M14,24 C24,32 26,42 24,52", "#b08a7a", width=0.9))


def little_figure():
    """The small person laid over the face (face frame): head on the
    forehead, arms along the brows, body down the nose, legs to the chin."""
    c = "#a0522d"
    out = circle(0, -36, 7, "none", c, 1.4)
    out += path("M0,-29 L0,26", c, width=1.6)
    out += path("M0,-22 C-14,-24 -30,-24 -44,-18 M0,-22 C14,-24 30,-24 44,-18", c, width=1.4)
    out += path("M0,26 C-8,40 -16,52 -22,66 M0,26 C8,40 16,52 22,66", c, width=1.4)
    return out


def marriage_panel(kind):
    """The outer edge of a palm under the little finger, local frame about
    x -50..60, y -70..70; the marriage line(s) of the given kind in red."""
    out = path("M-14,-70 L-14,-44 C-14,-38 14,-38 14,-44 L14,-70", fill=SKIN, width=1.4)
    out += path("M-40,-52 C-22,-36 -2,-38 14,-44 C24,-40 40,-42 58,-52 L58,70 L-46,70 "
                "C-50,30 -48,-20 -40,-52 Z", fill=SKIN, width=1.6)
    out += path("M-14,-70 L-14,-44 C-14,-38 14,-38 14,-44 L14,-70", fill=SKIN, width=1.4)
    out += path("M-47,34 C-20,30 10,26 56,12", width=1.2)                 # heart line
    r = RED
    y = 0
    if kind == "straight":
        out += path("M-46,y C-30,y -14,y 2,y".replace("y", "0"), r, width=1.8)
    elif kind == "double":
        out += path("M-46,-8 C-30,-8 -14,-8 0,-8", r, width=1.8)
        out += path("M-46,8 C-30,8 -14,8 0,8", r, width=1.8)
    elif kind == "up":
        out += path("M-46,6 C-28,6 -12,2 4,-16", r, width=1.8)
    elif kind == "down":
        out += path("M-46,-6 C-28,-6 -12,0 2,22", r, width=1.8)
    elif kind == "fork":
        out += path("M-46,0 C-30,0 -18,0 -8,0 L6,-8 M-8,0 L6,8", r, width=1.8)
    elif kind == "island":
        out += path("M-46,0 L-28,0 M-12,0 L6,0", r, width=1.8)
        out += ellipse(-20, 0, 8, 4, "none", r, 1.8)
    elif kind == "broken":
        out += path("M-46,0 L-24,0 M-18,2 L4,2", r, width=1.8)
    elif kind == "many":
        for yy, l in ((-14, -26), (-6, -20), (3, -30), (11, -22)):
            out += path("M-46,%d L%d,%d" % (yy, l, yy), r, width=1.4)
    elif kind == "long":
        out += path("M-46,0 C-20,0 10,-2 40,-14", r, width=1.8)
        out += path("M40,-40 C40,-24 40,0 40,40", width=1.1)           # sun line, inside the palm
    elif kind == "cut":
        out += path("M-46,0 C-30,0 -14,0 2,0", r, width=1.8)
        out += path("M-20,-18 L-20,18", width=1.4)
    return out
