"""The drawing kit shared by the gallery's picture scripts.

Every picture is a 600x280 SVG Tiny 1.2 document that Qt SVG renders:
plain paths, lines, polygons, circles, ellipses and text, no markers,
filters, CSS or gradients.  This module holds what the face pictures
(gen_face.py) and the home and palm pictures (gen_home.py) draw alike: the
palette and font, the element writers, arrows and leader labels, the page
collector `Svg`, the face template `Face` and the hand template `Hand`.

A face is drawn in its own local frame (x from about -66 to 66, y from -80
at the crown to +80 at the chin) and placed with a translate/scale group;
`Face.p()` maps a local point to the page so leader lines can point at a
feature precisely.  The hand is drawn straight into page coordinates;
`Hand.at()` does the same for it.
"""

import math
import re

# ---------------------------------------------------------------- palette

INK = "#333333"
RED = "#8b1a1a"
PAPER = "#fffdf8"
SKIN = "#fbf1e4"          # faces
HAND_SKIN = "#f7e6d4"     # hands and palms
HAIR = "#d8d0c4"
SOFT = ["#f3d9c9", "#dfe8d2", "#d9e3ef", "#f0e3b8", "#e8d5e8", "#d5ebe6"]
FLOOR = "#fbf7ef"
WOOD = "#e6d6bd"
CLOTH = "#dfe6ee"
GREEN = "#9fc39a"
WATER = "#bcd8ea"
PINK = "#f4d3d3"
GOLD = "#f0d98c"
FONT = "Noto Sans CJK SC"

W, H = 600, 280

# Faces drawn as a woman's (long hair) unless a Face says otherwise; the
# page writer turns it on for the items about women.
WOMAN_DEFAULT = False


def svg(body):
    """The whole document around a picture's elements."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            '<rect x="0" y="0" width="%d" height="%d" fill="%s" stroke="none"/>\n'
            % (W, H, W, H, W, H, PAPER) + body + '\n</svg>\n')


def f(v):
    """Format a coordinate compactly."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- elements
# Each writer returns the element's text.  Strokes are round-joined and
# round-capped so thin lines meet cleanly at every scale.

def _extra(dash=None, opacity=None):
    out = ' stroke-dasharray="%s"' % dash if dash else ""
    if opacity is not None:
        out += ' fill-opacity="%s"' % f(opacity)
    return out


def text(x, y, s, size=14, anchor="start", color=RED, bold=False):
    w = ' font-weight="bold"' if bold else ""
    return ('<text x="%s" y="%s" font-family="%s" font-size="%d" fill="%s" text-anchor="%s"%s>%s</text>'
            % (f(x), f(y), FONT, size, color, anchor, w, s))


def line(x1, y1, x2, y2, color=INK, width=1.2, dash=None):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
            % (f(x1), f(y1), f(x2), f(y2), color, f(width), _extra(dash)))


def path(d, stroke=INK, fill="none", width=1.5, dash=None, opacity=None):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, stroke, f(width), _extra(dash, opacity)))


def circle(x, y, r, fill=INK, stroke="none", width=1, dash=None, opacity=None):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
            % (f(x), f(y), f(r), fill, stroke, f(width), _extra(dash, opacity)))


def ellipse(x, y, rx, ry, fill="none", stroke=INK, width=1.2, dash=None, opacity=None):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
            % (f(x), f(y), f(rx), f(ry), fill, stroke, f(width), _extra(dash, opacity)))


def rect(x, y, w, h, fill="none", stroke=INK, width=1.5, rx=0, dash=None, opacity=None):
    r = ' rx="%s"' % f(rx) if rx else ""
    return ('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"%s%s/>'
            % (f(x), f(y), f(w), f(h), fill, stroke, f(width), r, _extra(dash, opacity)))


def poly(pts, fill, stroke="none", width=1, closed=True, opacity=None):
    tag = "polygon" if closed else "polyline"
    return ('<%s points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
            % (tag, " ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill, stroke, f(width),
               _extra(None, opacity)))


# ---------------------------------------------------------------- what a page drew
# Besides its SVG text, every page leaves here where its leaders run, where
# their labels stand and the outlines of the face and hand templates it drew,
# all in page coordinates, so that the gallery's check can tell a leader that
# crosses a brow or the thumb, or a label set on the hairline, without
# reading the SVG back.

class Shape:
    """An outline of a template.  solid: a feature leaders must keep off (a
    brow, an eye, the thumb; see runs_over), as opposed to an outline they
    may cross (the face's edge, the hairline, the palm); closed: an area,
    else a line (an eyelid's crease); cover: shapes drawn over it (the palm
    over the finger roots), whose area does not count as the feature's."""

    def __init__(self, name, pts, closed=True, solid=True, cover=()):
        self.name, self.pts, self.closed, self.solid, self.cover = name, pts, closed, solid, list(cover)

    def edges(self):
        n = len(self.pts)
        return [(self.pts[i], self.pts[(i + 1) % n]) for i in range(n if self.closed else n - 1)]

    def holds(self, pt):
        """Whether pt lies on the visible part of the shape."""
        return (self.closed and inside(pt, self.pts)
                and not any(inside(pt, c.pts) for c in self.cover))

    def near(self, pt, tol=3.0):
        """Whether pt lies on the visible shape or within tol of it."""
        return any(self.holds((pt[0] + tol * math.cos(a * math.pi / 8), pt[1] + tol * math.sin(a * math.pi / 8)))
                   for a in range(16)) or self.holds(pt) or (
            not self.closed and any(seg_dist(pt, a, b) <= tol for a, b in self.edges()))


def runs_over(shapes, pts):
    """The solid shapes a leader through pts (from its target) runs over.

    A leader may leave the feature its target lies on (or within 3 pixels
    of), but not come back onto it; every other feature it must keep off."""
    out = []
    line = samples(pts)
    for sh in shapes:
        if not sh.solid:
            continue
        if sh.near(pts[0]):
            left = next((i for i, p in enumerate(line) if not sh.near(p, 1.0)), len(line))
            hit = any(sh.holds(p) for p in line[left:])
        else:
            hit = any(sh.holds(p) for p in line)
        if hit or not sh.closed and any(crosses(a, b, c, d) for a, b in zip(pts, pts[1:]) for c, d in sh.edges()):
            out.append(sh)
    return out


class Leader:
    """A leader line (points from its target to the label) and its label's box."""

    def __init__(self, pts, text, box):
        self.pts, self.text, self.box = pts, text, box


class Drawn:
    def __init__(self):
        self.shapes = []
        self.leaders = []


DRAWN = Drawn()


def take_drawn():
    """What was drawn since the last call; starts a new page."""
    global DRAWN
    d, DRAWN = DRAWN, Drawn()
    return d


def text_box(x, y, s, size, anchor):
    """Estimated extent (x0, y0, x1, y1) of a line of text set at (x, y)."""
    w = sum(size if ord(c) > 127 else size * 0.55 for c in s)
    x0 = {"start": x, "end": x - w, "middle": x - w / 2}[anchor]
    return (x0, y - size * 0.85, x0 + w, y + size * 0.15)


def inside(pt, poly):
    x, y = pt
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def seg_dist(p, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / L))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


def crosses(a, b, c, d):
    """Whether segments ab and cd meet."""
    def side(p, q, r):
        v = (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        return (v > 1e-9) - (v < -1e-9)
    s1, s2, s3, s4 = side(a, b, c), side(a, b, d), side(c, d, a), side(c, d, b)
    if s1 * s2 < 0 and s3 * s4 < 0:
        return True
    return ((s1 == 0 and seg_dist(c, a, b) < 1e-6) or (s2 == 0 and seg_dist(d, a, b) < 1e-6)
            or (s3 == 0 and seg_dist(a, c, d) < 1e-6) or (s4 == 0 and seg_dist(b, c, d) < 1e-6))


def box_poly(box):
    x0, y0, x1, y1 = box
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def samples(pts, step=1.0):
    """Points every `step` pixels along a polyline."""
    out = [pts[0]]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
        out += [(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n) for i in range(1, n + 1)]
    return out


def cubic_pts(p0, p1, p2, p3, n=12):
    out = []
    for i in range(1, n + 1):
        t = i / n
        m = 1 - t
        out.append(tuple(m ** 3 * a + 3 * m * m * t * b + 3 * m * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


def quad_pts(p0, p1, p2, n=10):
    return [tuple((1 - i / n) ** 2 * a + 2 * (1 - i / n) * (i / n) * b + (i / n) ** 2 * c
                  for a, b, c in zip(p0, p1, p2)) for i in range(1, n + 1)]


def catmull_pts(pts, closed):
    """The points of the curve smooth_closed / smooth_open draw through pts."""
    n = len(pts)
    out = [pts[0]]
    for i in range(n if closed else n - 1):
        if closed:
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        else:
            p0, p1, p2, p3 = pts[max(i - 1, 0)], pts[i], pts[i + 1], pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out += cubic_pts(p1, c1, c2, p2)
    return out[:-1] if closed else out


# ---------------------------------------------------------------- arrows and labels

def arrowhead(x, y, ang, size=8, color=RED, spread=math.radians(28), outline=True):
    """A filled triangle with its tip at (x, y) pointing along ang (radians);
    its sides open `spread` radians each way.  An outlined head looks a
    little heavier, to match the thicker arrows of the plans."""
    pts = [(x, y), (x - size * math.cos(ang - spread), y - size * math.sin(ang - spread)),
           (x - size * math.cos(ang + spread), y - size * math.sin(ang + spread))]
    if outline:
        return poly(pts, color, color, 1)
    return poly(pts, color)


def arrow_tip(x1, y1, x2, y2, size=8, color=RED):
    """The face pictures' slim arrowhead at (x2, y2), pointing away from (x1, y1)."""
    return arrowhead(x2, y2, math.atan2(y2 - y1, x2 - x1), size, color, spread=0.4, outline=False)


def arrow(x1, y1, x2, y2, color=RED, width=1.4):
    """A thin arrow for the face pictures: the line runs to the tip."""
    return line(x1, y1, x2, y2, color, width) + arrow_tip(x1, y1, x2, y2, color=color)


def label(px, py, tx, ty, s, anchor=None, size=14, dot=True, color=RED, via=()):
    """Leader from a point on the drawing (px, py) to a label at (tx, ty),
    bending at the page points `via` on its way where a straight line would
    cross a feature.

    The label is set to the outer side of the leader's end so the line never
    runs through the characters."""
    last = via[-1] if via else (px, py)
    if anchor is None:
        anchor = "end" if tx < last[0] else "start"
    pts = [(px, py), *via, (tx, ty)]
    if via:
        out = ('<polyline points="%s" fill="none" stroke="#8b5a4a" stroke-width="0.9" stroke-linejoin="round"/>'
               % " ".join("%s,%s" % (f(x), f(y)) for x, y in pts))
    else:
        out = line(px, py, tx, ty, "#8b5a4a", 0.9)
    if dot:
        out += circle(px, py, 2.4, RED)
    dx = {"end": -4, "start": 4, "middle": 0}[anchor]
    dy = size * 0.36 if anchor != "middle" else (-5 if ty < last[1] else size + 2)
    DRAWN.leaders.append(Leader(pts, s, text_box(tx + dx, ty + dy, s, size, anchor)))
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


# ---------------------------------------------------------------- the face
# Each feature is drawn at positive x (the viewer's right, the person's own
# left) and mirrored for the other side; shapes are in the face's local frame.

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

# The area each kind of nose and mouth covers (face frame), for the
# gallery's check: the nose from the bridge to the wings, the mouth as its
# half width and top and bottom.
NOSE_HULL = {
    "normal": [(-5, -6), (5, -6), (9, 20), (16, 26), (10, 33), (-10, 33), (-16, 26), (-9, 20)],
    "garlic": [(-6, -6), (6, -6), (12, 20), (19, 27), (12, 35), (-12, 35), (-19, 27), (-12, 20)],
    "hook": [(-4, -6), (4, -6), (6, 24), (12, 27), (6, 33), (-6, 33), (-12, 27), (-6, 24)],
    "flat": [(-5, 4), (5, 4), (13, 21), (19, 26), (10, 33), (-10, 33), (-19, 26), (-13, 21)],
    "high": [(-5, -8), (5, -8), (6, 18), (14, 25), (8, 33), (-8, 33), (-14, 25), (-6, 18)],
}
MOUTH_SPAN = {"up": (20, 37, 50), "down": (18, 38, 51), "thick": (19, 37, 53), "thin": (19, 41, 47),
              "small": (11, 38, 50), "square": (22, 37, 51), "normal": (18, 38, 50)}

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
        self.record()
        return ('<g transform="translate(%s,%s) scale(%s)">%s</g>'
                % (f(self.cx), f(self.cy), f(self.s), "".join(parts)))

    def brow_mid(self, x):
        """Height of the middle of the brow at x (x > 0), as drawn."""
        pts = [(px, py + EYE_DY) for px, py in brow_half(self.brow)]
        n = len(pts) // 2
        top, bottom = pts[:n], pts[n:][::-1]

        def at(edge):
            for (x1, y1), (x2, y2) in zip(edge, edge[1:]):
                if x1 <= x <= x2:
                    return y1 + (y2 - y1) * (x - x1) / (x2 - x1)
            return edge[0][1] if x < edge[0][0] else edge[-1][1]
        return (at(top) + at(bottom)) / 2

    def record(self):
        """Leaves the face's outline, hairline and features in DRAWN."""
        P = lambda pts: [self.p(x, y) for x, y in pts]  # noqa: E731
        DRAWN.shapes.append(Shape("face outline", P(catmull_pts(mirror(SHAPES[self.shape]), True)),
                                  solid=False))
        if self.hair:
            hw, hl = half_width(self.shape, -22), self.hair_line
            start = (-hw - 1, -22)
            curve = [start] + cubic_pts(start, (-hw + 4, hl + 10), (-24, hl - 3), (0, hl)) \
                + cubic_pts((0, hl), (24, hl - 3), (hw - 4, hl + 10), (hw + 1, -22))
            DRAWN.shapes.append(Shape("hairline", P(curve), closed=False, solid=False))
        if not self.features:
            return
        brow = [(x, y + EYE_DY) for x, y in brow_half(self.brow)]
        up, lo, _, crease = eye_half(self.eye)
        eye = [(x, y + EYE_DY) for x, y in catmull_pts(up + lo[1:], False)[:-1]]
        fold = [(x, y - 3.5 + EYE_DY) for x, y in catmull_pts(up[1:3], False)]
        for sx in (1, -1):
            DRAWN.shapes.append(Shape("brow", P([(sx * x, y) for x, y in brow])))
            DRAWN.shapes.append(Shape("eye", P([(sx * x, y) for x, y in eye])))
            if crease:
                DRAWN.shapes.append(Shape("eyelid crease", P([(sx * x, y) for x, y in fold]), closed=False))
        DRAWN.shapes.append(Shape("nose", P(NOSE_HULL.get(self.nose_kind, NOSE_HULL["normal"]))))
        w, y0, y1 = MOUTH_SPAN.get(self.mouth_kind, MOUTH_SPAN["normal"])
        y0, y1 = y0 + MOUTH_DY, y1 + MOUTH_DY
        ym = (y0 + y1) / 2
        DRAWN.shapes.append(Shape("mouth", P([(-w, ym), (-0.7 * w, y0), (0.7 * w, y0), (w, ym),
                                              (0.7 * w, y1), (-0.7 * w, y1)])))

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
    out = path("M-14,-70 L-14,-44 C-14,-38 14,-38 14,-44 L14,-70", fill=HAND_SKIN, width=1.4)
    out += path("M-40,-52 C-22,-36 -2,-38 14,-44 C24,-40 40,-42 58,-52 L58,70 L-46,70 "
                "C-50,30 -48,-20 -40,-52 Z", fill=HAND_SKIN, width=1.6)
    out += path("M-14,-70 L-14,-44 C-14,-38 14,-38 14,-44 L14,-70", fill=HAND_SKIN, width=1.4)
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


# ---------------------------------------------------------------- the page collector

class Svg:
    """Collects the elements of one 600x280 picture."""

    W, H = 600, 280

    def __init__(self):
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    # --- elements -----------------------------------------------------------
    def line(self, x1, y1, x2, y2, stroke=INK, width=1.5, dash=None):
        self.add(line(x1, y1, x2, y2, stroke, width, dash))

    def path(self, d, stroke=INK, width=1.5, fill="none", dash=None, opacity=None):
        self.add(path(d, stroke, fill, width, dash, opacity))

    def poly(self, pts, stroke=INK, width=1.5, fill="none", closed=True, opacity=None):
        self.add(poly(pts, fill, stroke, width, closed, opacity))

    def rect(self, x, y, w, h, fill="none", stroke=INK, width=1.5, rx=0, dash=None, opacity=None):
        self.add(rect(x, y, w, h, fill, stroke, width, rx, dash, opacity))

    def circle(self, x, y, r, fill="none", stroke=INK, width=1.5, dash=None, opacity=None):
        self.add(circle(x, y, r, fill, stroke, width, dash, opacity))

    def ellipse(self, x, y, rx, ry, fill="none", stroke=INK, width=1.5, dash=None, opacity=None):
        self.add(ellipse(x, y, rx, ry, fill, stroke, width, dash, opacity))

    def text(self, x, y, s, size=14, fill=RED, anchor="start", weight="normal"):
        self.add(text(x, y, s, size, anchor, fill, weight == "bold"))

    # --- arrows and labels -------------------------------------------------
    def arrowhead(self, x, y, ang, size=8, fill=RED):
        """Small filled triangle with its tip at (x, y) pointing along ang (radians)."""
        self.add(arrowhead(x, y, ang, size, fill))

    def arrow(self, x1, y1, x2, y2, color=RED, width=1.8, dash=None):
        ang = math.atan2(y2 - y1, x2 - x1)
        self.line(x1, y1, x2 - 5 * math.cos(ang), y2 - 5 * math.sin(ang), stroke=color, width=width, dash=dash)
        self.arrowhead(x2, y2, ang, fill=color)

    def curved_arrow(self, x1, y1, cx, cy, x2, y2, color=RED, width=1.8):
        self.path("M%s,%s Q%s,%s %s,%s" % (f(x1), f(y1), f(cx), f(cy), f(x2), f(y2)), stroke=color, width=width)
        self.arrowhead(x2, y2, math.atan2(y2 - cy, x2 - cx), fill=color)

    def leader(self, tx, ty, lx, ly, s, anchor="start", size=14, color=RED):
        """A dot at the target (tx, ty), a thin line to the label, the label at (lx, ly)."""
        self.circle(tx, ty, 2.6, fill=color, stroke=color, width=1)
        ex = lx - 3 if anchor == "start" else lx + 3
        if anchor == "middle":
            ex = lx
            end = (ex, ly - size - 1 if ly > ty else ly + 5)
        else:
            end = (ex, ly - size * 0.35)
        self.line(tx, ty, *end, stroke=color, width=1)
        DRAWN.leaders.append(Leader([(tx, ty), end], s, text_box(lx, ly, s, size, anchor)))
        self.text(lx, ly, s, size=size, fill=color, anchor=anchor)

    def labels(self, items, left_x, right_x, top=20, bottom=272, gap=21, split=None, hand=None):
        """Lay out leader labels in a left and a right column.

        items: (target_x, target_y, text[, side]) where side is "l" or "r";
        without a side the target's x decides. Labels keep their target's
        height where they can and are pushed apart to at least `gap` pixels.
        With the hand the targets lie on, a leader on the thumb's side that
        would run over the thumb or a finger goes round it instead (see
        Hand.way): its label moves to a row under the ball of the thumb or
        above the thumb's tip.
        """
        if split is None:
            split = (left_x + right_x) / 2
        cols = {"l": [], "r": []}
        for it in items:
            side = it[3] if len(it) > 3 else ("l" if it[0] < split else "r")
            cols[side].append(it)
        for side, col in cols.items():
            x = left_x if side == "l" else right_x
            anchor = "end" if side == "l" else "start"
            ex = x + 3 if side == "l" else x - 3
            col.sort(key=lambda it: it[1])
            ways = [hand.way(it[0], it[1], ex) if hand else None for it in col]
            if any(w and w[0].__name__ == "under" for w in ways):
                # Low points whose leaders could run straight join the rows
                # under the thumb too, so as not to cut across the others.
                ways = [w or hand.way(it[0], it[1], ex, low=True) for w, it in zip(ways, col)]
                # Under the thumb, the leader that passes the lowest target
                # further out takes the higher row.
                under = [w for w in ways if w and w[0].__name__ == "under"]
                y_ref = max(w[0].from_[1] for w in under)
                ways = [w if not w or w not in under else (w[0], w[1], w[0].x_at(y_ref)) for w in ways]
            # The height each label would like: its target's, or its row.
            want = [ways[i][1] if ways[i] else col[i][1] + 5 for i in range(len(col))]
            # Labels reached through the web stack upwards from above the
            # thumb's tip, the last (lowest) one nearest to it.
            webs = [i for i in range(len(col)) if ways[i] and ways[i][0].__name__ == "web"]
            for j, i in enumerate(webs):
                want[i] -= (len(webs) - 1 - j) * gap
            order = sorted(range(len(col)), key=lambda i: (want[i], ways[i][2] if ways[i] else 0))
            ys = []
            for i in order:
                y = max(want[i], top + 10)
                if ys and y < ys[-1] + gap:
                    y = ys[-1] + gap
                ys.append(y)
            over = ys[-1] - bottom if ys else 0
            if over > 0:  # shift the column up, keeping the spacing
                ys = [y - over for y in ys]
                for i in range(len(ys) - 2, -1, -1):
                    ys[i] = min(ys[i], ys[i + 1] - gap)
            for i, y in zip(order, ys):
                it = col[i]
                if ways[i]:
                    self.leader_path(ways[i][0](y - 14 * 0.35), x, y, it[2], anchor)
                else:
                    self.leader(it[0], it[1], x, y, it[2], anchor=anchor)

    def leader_path(self, pts, lx, ly, s, anchor="start", size=14, color=RED):
        """A leader with bends: a dot at pts[0], the line through pts, the label at (lx, ly)."""
        self.circle(*pts[0], 2.6, fill=color, stroke=color, width=1)
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
                 % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), color))
        DRAWN.leaders.append(Leader(pts, s, text_box(lx, ly, s, size, anchor)))
        self.text(lx, ly, s, size=size, fill=color, anchor=anchor)

    def mark(self, x, y, r=13, color=RED):
        """Dashed ring around a spot the text talks about."""
        self.circle(x, y, r, stroke=color, width=1.6, dash="4,3")

    def star(self, x, y, r=8, color=RED):
        pts = []
        for i in range(10):
            rr = r if i % 2 == 0 else r * 0.45
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        self.poly(pts, stroke=color, width=1, fill=color)

    def cross_mark(self, x, y, r=7, color=RED):
        self.line(x - r, y - r, x + r, y + r, stroke=color, width=2.2)
        self.line(x - r, y + r, x + r, y - r, stroke=color, width=2.2)

    def check_mark(self, x, y, r=7, color="#3d7a3d"):
        self.poly([(x - r, y), (x - r * 0.3, y + r * 0.7), (x + r, y - r * 0.8)], stroke=color, width=2.4,
                  closed=False)

    def compass(self, x, y, r=20):
        """Compass rose, north up, with the four Chinese direction names."""
        self.circle(x, y, r, fill="#ffffff", stroke=INK, width=1)
        self.poly([(x, y - r + 2), (x - 5, y), (x, y - 3), (x + 5, y)], stroke=RED, width=1, fill=RED)
        self.poly([(x, y + r - 2), (x - 5, y), (x, y + 3), (x + 5, y)], stroke=INK, width=1, fill="#ffffff")
        self.line(x - r + 3, y, x + r - 3, y, stroke=INK, width=1)
        self.text(x, y - r - 4, "北", size=13, fill=RED, anchor="middle")
        self.text(x, y + r + 14, "南", size=13, fill=INK, anchor="middle")
        self.text(x + r + 3, y + 5, "东", size=13, fill=INK)
        self.text(x - r - 3, y + 5, "西", size=13, fill=INK, anchor="end")

    def caption(self, x, y, s, size=14, anchor="middle", color=INK):
        self.text(x, y, s, size=size, fill=color, anchor=anchor)

    def render(self):
        return svg("\n".join(self.parts))


# ---------------------------------------------------------------- the hand

class Hand:
    """A right hand seen palm up, thumb on the viewer's left.

    Local units: the palm's top edge runs at y=0 from x=-65 to x=65, the
    wrist at y=130. `at` maps local points into the picture.
    """

    # finger base (local), length, width, lean in degrees (right = positive)
    FINGERS = {
        "index": ((-43, 14), 84, 30, -6),
        "middle": ((-13, 10), 96, 31, -1),
        "ring": ((17, 12), 88, 30, 4),
        "little": ((46, 20), 68, 26, 11),
    }

    def __init__(self, svg, cx=300, top=95, s=1.0, palm_w=1.0, palm_h=1.0, finger=1.0, tip="round",
                 knots=False, thumb=1.0, fill=HAND_SKIN, mirror=False):
        self.g, self.cx, self.top, self.s = svg, cx, top, s
        self.sx = -1 if mirror else 1
        self.pw, self.ph, self.fl, self.tip, self.knots = palm_w, palm_h, finger, tip, knots
        self.thumb_len, self.fill = thumb, fill

    def at(self, x, y):
        return (self.cx + self.sx * x * self.s * self.pw, self.top + y * self.s * self.ph)

    def pt(self, x, y):
        return "%s,%s" % tuple(f(v) for v in self.at(x, y))

    def _finger_path(self, base, length, width, lean, tip, knots, joints=(0.42, 0.71)):
        """Outline of one finger from its base (inside the palm) to its tip."""
        s = self.s
        bx, by = self.at(*base)
        a = math.radians(lean)
        ux, uy = self.sx * math.sin(a), -math.cos(a)          # along the finger
        vx, vy = self.sx * math.cos(a), self.sx * math.sin(a)  # across, to the right
        L, hw = length * s * self.fl, width * s * min(self.pw, 1.15) / 2
        profile = [(0.0, 1.0), (0.42, 0.94), (0.71, 0.88), (0.9, 0.84)]
        if tip == "spatula":
            profile = [(0.0, 1.0), (0.42, 0.9), (0.71, 0.86), (0.9, 1.02)]
        elif tip == "point":
            profile = [(0.0, 1.0), (0.42, 0.9), (0.71, 0.74), (0.9, 0.56)]
        elif tip == "square":
            profile = [(0.0, 1.0), (0.42, 0.97), (0.71, 0.95), (0.93, 0.95)]
        if knots:  # knuckles bulge at the two joints
            profile = [(0.0, 1.0), (0.30, 0.86), (0.42, 1.02), (0.56, 0.84), (0.71, 0.96), (0.82, 0.8), (0.9, 0.82)]

        def P(t, side):
            w = hw * side
            for i in range(len(profile) - 1):
                if profile[i][0] <= t <= profile[i + 1][0]:
                    t0, w0 = profile[i]
                    t1, w1 = profile[i + 1]
                    w *= w0 + (w1 - w0) * (t - t0) / (t1 - t0)
                    break
            else:
                w *= profile[-1][1]
            return (bx + ux * L * t + vx * w, by + uy * L * t + vy * w)

        ts = [p[0] for p in profile]
        left = [P(t, -1) for t in ts]
        right = [P(t, 1) for t in reversed(ts)]
        tipw = hw * profile[-1][1]
        t_end = ts[-1]
        cxp, cyp = bx + ux * L * t_end, by + uy * L * t_end
        if tip == "square":
            ctrl = 0.85
        elif tip == "point":
            ctrl = 2.0
        else:
            ctrl = 1.35
        # tip cap: two quadratic curves over the top
        topx, topy = cxp + ux * tipw * (0.9 if tip == "square" else 1.0) * (1.4 if tip == "point" else 1.0), \
            cyp + uy * tipw * (0.9 if tip == "square" else 1.0) * (1.4 if tip == "point" else 1.0)
        l_end, r_start = left[-1], right[0]
        c1 = (l_end[0] + ux * tipw * ctrl * 0.75, l_end[1] + uy * tipw * ctrl * 0.75)
        c2 = (r_start[0] + ux * tipw * ctrl * 0.75, r_start[1] + uy * tipw * ctrl * 0.75)
        d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in left)
        d += " Q%s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(topx), f(topy))
        d += " Q%s,%s %s,%s" % (f(c2[0]), f(c2[1]), f(r_start[0]), f(r_start[1]))
        d += " L" + " L".join("%s,%s" % (f(x), f(y)) for x, y in right[1:]) + " Z"
        self.outlines.append(left + quad_pts(l_end, c1, (topx, topy)) + quad_pts((topx, topy), c2, r_start)
                             + right[1:])
        creases = []
        for j in joints:
            p1, p2 = P(j, -0.8), P(j, 0.8)
            creases.append((p1, p2))
        return d, creases, (cxp + ux * tipw * 0.3, cyp + uy * tipw * 0.3), (bx, by, ux, uy, L)

    def finger_point(self, name, t):
        """A point on a finger's centre line, t=0 at its base, 1 at the tip."""
        base, length, width, lean = self.FINGERS[name]
        bx, by = self.at(*base)
        a = math.radians(lean)
        L = length * self.s * self.fl
        return (bx + self.sx * math.sin(a) * L * t, by - math.cos(a) * L * t)

    def thumb_point(self, t):
        """A point on the thumb's centre line, t=0 at its root, 1 at the tip."""
        x, y = -72 + (-102 + 72) * t, 80 + (-24 - 80) * t
        if y < 60:
            x, y = -58 + (x + 58) * self.thumb_len, 60 + (y - 60) * self.thumb_len
        return self.at(x, y)

    def draw(self):
        g = self.g
        self.outlines = []   # the fingers' outlines, as drawn
        # wrist
        g.path("M%s L%s L%s L%s Z" % (self.pt(-46, 120), self.pt(-44, 165), self.pt(50, 165), self.pt(54, 120)),
               fill=self.fill, stroke="none")
        g.path("M%s L%s M%s L%s" % (self.pt(-46, 125), self.pt(-44, 165), self.pt(54, 125), self.pt(50, 165)),
               width=1.6)
        # thumb: its own outline, from the web beside the index finger round
        # the tip and back down the ball of the thumb to the wrist
        k = self.thumb_len

        def T(x, y):  # stretch the free part of the thumb away from its root
            return self.pt(-58 + (x + 58) * k, 60 + (y - 60) * k) if y < 60 else self.pt(x, y)
        g.path("M%s C%s %s %s Q%s %s C%s %s %s C%s %s %s Z" % (
            self.pt(-52, 44), T(-66, 26), T(-80, 10), T(-88, -10),
            T(-96, -36), T(-114, -18),
            T(-122, 0), T(-118, 30), T(-104, 50),
            self.pt(-90, 72), self.pt(-70, 100), self.pt(-54, 122)), fill=self.fill, width=1.6)
        g.path("M%s Q%s %s" % (T(-82, 6), T(-98, 18), T(-117, 14)), stroke="#8a6f5a", width=1)
        # fingers
        for name, (base, length, width, lean) in self.FINGERS.items():
            d, creases, _, _ = self._finger_path(base, length, width, lean, self.tip, self.knots)
            g.path(d, fill=self.fill, width=1.6)
            for (p1, p2) in creases:
                g.line(p1[0], p1[1], p2[0], p2[1], stroke="#8a6f5a", width=1)
        # palm: fill first, then the outline without the stretch the thumb covers
        outline = ("M%s C%s %s %s Q%s %s C%s %s %s L%s C%s %s %s" % (
            self.pt(-58, 34),
            self.pt(-64, 22), self.pt(-62, 8), self.pt(-52, 4),
            self.pt(0, -6), self.pt(64, 8),
            self.pt(72, 50), self.pt(74, 95), self.pt(56, 128),
            self.pt(-40, 130),
            self.pt(-48, 129), self.pt(-52, 126), self.pt(-54, 122)))
        g.path(outline + " C%s %s %s Z" % (self.pt(-50, 90), self.pt(-56, 60), self.pt(-58, 34)),
               fill=self.fill, stroke="none")
        g.path(outline, width=1.6)
        self.record(T)

    # --- leaders round the thumb ---------------------------------------------
    def local(self, x, y):
        """Page point -> the hand's local frame (the inverse of at)."""
        return ((x - self.cx) / (self.sx * self.s * self.pw), (y - self.top) / (self.s * self.ph))

    def blocked(self, pts):
        """Whether a leader through pts (from its target) runs over the
        thumb or a finger the target does not lie on."""
        return bool(runs_over(self.shapes, pts))

    # How a leader that may not run straight goes round the hand (local
    # units).  From a point on a finger: straight up the finger until the
    # way out to the column passes over the neighbouring fingertips, then
    # level out.  From a point on the palm, on the thumb's side: the topmost
    # point above WEB_Y runs out into the web between thumb and index finger
    # (low enough to pass under the index finger's root), up between them
    # at WEB_X and out above the thumb's tip; the others drop to rows across
    # the wrist below the ball of the thumb (from UNDER_Y down), reaching
    # them a little outwards (UNDER_OUT) but not past the wrist's edge
    # (UNDER_X), and run out level.  Once some leaders go under the thumb,
    # those from points below LOW_Y join them even if they could run
    # straight, so as not to cut across them.
    UNDER_Y, UNDER_X, UNDER_OUT, WEB_Y, WEB_X, LOW_Y = 150, -38, 12, 60, -70, 110
    # at most WEB_MAX leaders share the web, WEB_STEP apart
    WEB_MAX, WEB_STEP = 3, 4

    def way(self, tx, ty, ex, low=False):
        """How a leader from the target (tx, ty) reaches a label column
        whose leaders end at x = ex: None for a straight leader, else
        (route, height, order): route(y) gives the leader's points for a
        label whose leader ends at height y; height is where that label
        would like to stand, order breaks ties between equal heights so
        that leaders sharing a row band do not cross."""
        lx, ly = self.local(tx, ty)
        if low and ly < self.LOW_Y:
            return None
        if not low and not self.blocked([(tx, ty), (ex, ty)]):
            return None
        own = [sh.name for sh in self.shapes if sh.solid and sh.near((tx, ty))]
        if any(n.endswith("finger") for n in own):
            y = ty
            while y > 4 and self.blocked([(tx, ty), (tx, y), (ex, y)]):
                y -= 1
            y = min(y, ty) - 4 if y < ty else y   # clear of the fingertips it passes

            def over(yy):
                return [(tx, ty), (tx, yy), (ex, yy)]
            return (over, y + 14 * 0.35, 0)
        if (ex < self.cx) != (self.sx == 1):
            return None     # not the thumb's side: left straight
        k = self.thumb_len
        taken = getattr(self, "_web_taken", 0)
        if ly < self.WEB_Y and taken < self.WEB_MAX:
            # Several such points may share the web: each later (lower) one
            # bends lower and climbs a little further out, so that its label,
            # set below the earlier ones, is reached without crossing them,
            # as long as that way stays clear of the thumb.
            # The bend low enough for the first stretch to pass under the
            # index finger's root, where the palm's corner rounds off.
            floor = 16 + self.WEB_STEP * taken
            by = min(max(ly, 10), 16) + self.WEB_STEP * taken
            while by < floor and self.blocked([(tx, ty), self.at(self.WEB_X, by)]):
                by += 0.5
            bend = self.at(self.WEB_X - self.WEB_STEP * taken, by)
            height = self.at(0, 60 + (-25 - 60) * k - 18)[1]

            def web(yy):
                return [(tx, ty), bend, (bend[0], yy), (ex, yy)]
            if taken == 0 or not self.blocked(web(height)):
                self._web_taken = taken + 1
                return (web, height + 14 * 0.35, 0)
        bx = max(lx - self.UNDER_OUT, self.UNDER_X)

        def under(yy):
            return [(tx, ty), self.at(bx, self.local(0, yy)[1]), (ex, yy)]
        under.from_ = (lx, ly)
        # where the leader runs at local height y (smaller: further out)
        under.x_at = lambda y: lx + (bx - lx) * (y - ly) / (self.UNDER_Y - ly)
        return (under, self.at(0, self.UNDER_Y)[1] + 14 * 0.35, bx)

    def record(self, T):
        """Leaves the hand's outlines in DRAWN: the palm and wrist, and the
        thumb and fingers as far as the palm does not cover them."""
        def num(s):
            return tuple(float(v) for v in s.split(","))
        A = self.at
        palm = [A(-58, 34)]   # the path draw() fills, point by point
        palm += cubic_pts(palm[-1], A(-64, 22), A(-62, 8), A(-52, 4))
        palm += quad_pts(palm[-1], A(0, -6), A(64, 8))
        palm += cubic_pts(palm[-1], A(72, 50), A(74, 95), A(56, 128)) + [A(-40, 130)]
        palm += cubic_pts(palm[-1], A(-48, 129), A(-52, 126), A(-54, 122))
        palm += cubic_pts(palm[-1], A(-50, 90), A(-56, 60), A(-58, 34))
        palm = Shape("palm", palm[:-1], solid=False)
        wrist = Shape("wrist", [A(-46, 120), A(-44, 165), A(50, 165), A(54, 120)], solid=False)
        thumb = [A(-52, 44)]
        thumb += cubic_pts(thumb[-1], num(T(-66, 26)), num(T(-80, 10)), num(T(-88, -10)))
        thumb += quad_pts(thumb[-1], num(T(-96, -36)), num(T(-114, -18)))
        thumb += cubic_pts(thumb[-1], num(T(-122, 0)), num(T(-118, 30)), num(T(-104, 50)))
        thumb += cubic_pts(thumb[-1], A(-90, 72), A(-70, 100), A(-54, 122))
        self.shapes = [palm, wrist, Shape("thumb", thumb, cover=[palm])]
        self.shapes += [Shape(name + " finger", pts, cover=[palm]) for name, pts in zip(self.FINGERS, self.outlines)]
        DRAWN.shapes += self.shapes

    # --- palm lines ---------------------------------------------------------
    LINES = {
        "life": ((-58, 36), (-20, 52), (-26, 104), (-30, 128)),
        "head": ((-58, 36), (-22, 44), (16, 54), (50, 76)),
        "heart": ((66, 30), (40, 24), (2, 24), (-32, 6)),
        "fate": ((4, 128), (2, 92), (-6, 50), (-11, 6)),
        "sun": ((26, 84), (26, 64), (24, 40), (22, 10)),
        "health": ((36, 124), (46, 96), (54, 64), (58, 34)),
    }

    def bez(self, name, t):
        p0, p1, p2, p3 = [self.at(*p) for p in self.LINES[name]]
        m = 1 - t
        return (m ** 3 * p0[0] + 3 * m * m * t * p1[0] + 3 * m * t * t * p2[0] + t ** 3 * p3[0],
                m ** 3 * p0[1] + 3 * m * m * t * p1[1] + 3 * m * t * t * p2[1] + t ** 3 * p3[1])

    def line_path(self, name, pts=None):
        p0, p1, p2, p3 = pts or self.LINES[name]
        return "M%s C%s %s %s" % (self.pt(*p0), self.pt(*p1), self.pt(*p2), self.pt(*p3))

    def palm_line(self, name, color="#8a5a48", width=2.2, pts=None, dash=None):
        self.g.path(self.line_path(name, pts), stroke=color, width=width, dash=dash)

    def marriage(self, ys=(17,), color="#8a5a48", width=2.0, fork=False, slope=0):
        for y in ys:
            x1, y1 = self.at(69, y)
            x2, y2 = self.at(48, y + slope)
            self.g.line(x1, y1, x2, y2, stroke=color, width=width)
            if fork:
                self.g.line(x2, y2, x2 - 7 * self.s, y2 - 5 * self.s, stroke=color, width=width * 0.8)
                self.g.line(x2, y2, x2 - 7 * self.s, y2 + 5 * self.s, stroke=color, width=width * 0.8)

    def bracelets(self, n=2, color="#8a5a48"):
        for i in range(n):
            y = 136 + i * 8
            self.g.path("M%s Q%s %s" % (self.pt(-44, y), self.pt(4, y + 4), self.pt(51, y)), stroke=color, width=1.5)

    def main_lines(self, hi=(), extra=()):
        """The three main lines, and any of fate/sun/health in extra; names in hi in red."""
        for name in ("life", "head", "heart") + tuple(extra):
            if name in hi:
                self.palm_line(name, color=RED, width=3)
            else:
                self.palm_line(name)

    MOUNTS = {
        "jupiter": (-42, 22), "saturn": (-12, 18), "sun": (18, 20), "mercury": (47, 28),
        "mars1": (-46, 52), "venus": (-40, 94), "plain": (2, 66), "mars2": (56, 60), "moon": (44, 104),
    }

    def mount(self, name, rx=15, ry=11, color=PINK, opacity=0.75):
        x, y = self.at(*self.MOUNTS[name])
        self.g.ellipse(x, y, rx * self.s * self.pw, ry * self.s * self.ph, fill=color, stroke=RED, width=1,
                       dash="3,2", opacity=opacity)
        return (x, y)

    def m(self, name):
        return self.at(*self.MOUNTS[name])


def palm_star(g, x, y, r=7, color=RED):
    for a in range(0, 180, 45):
        t = math.radians(a)
        g.line(x - r * math.cos(t), y - r * math.sin(t), x + r * math.cos(t), y + r * math.sin(t),
               stroke=color, width=1.6)


def palm_cross(g, x, y, r=7, color=RED):
    g.line(x - r, y - r * 0.6, x + r, y + r * 0.6, stroke=color, width=1.8)
    g.line(x - r * 0.6, y + r, x + r * 0.6, y - r, stroke=color, width=1.8)


def palm_island(g, x, y, ang=90, color=RED):
    g.ellipse(x, y, 4, 8, stroke=color, width=1.6) if ang == 90 else g.ellipse(x, y, 8, 4, stroke=color, width=1.6)


def palm_triangle(g, x, y, r=8, color=RED):
    g.poly([(x, y - r), (x - r, y + r * 0.7), (x + r, y + r * 0.6)], stroke=color, width=1.6)


def palm_grid(g, x, y, r=12, color=RED):
    for k in (-0.5, 0, 0.5):
        g.line(x - r, y + k * r, x + r, y + k * r - 3, stroke=color, width=1.2)
        g.line(x + k * r, y - r, x + k * r + 3, y + r, stroke=color, width=1.2)


# Where the palm pictures put their hand and their two columns of labels.
def std_hand(g, **kw):
    """The hand in its usual place: centred, labels in columns at both sides."""
    kw.setdefault("cx", 300)
    kw.setdefault("top", 95)
    h = Hand(g, **kw)
    h.draw()
    return h


LEFT_COL, RIGHT_COL = 168, 400
