#!/usr/bin/env python3
"""Gallery diagrams for the home feng-shui and palm-reading items.

Every page of these gallery items is one 600x280 SVG diagram plus one text.
The drawing helpers below (hand, palm lines, room walls, doors, windows,
furniture, compass, leader labels) keep the pictures in one style.
tools/gallery/gen_gallery.py writes the pictures and the table rows for the
build; run alone, the script writes the pictures into the folder it is given
and prints the rows.

The SVG stays inside what Qt SVG (Tiny 1.2) renders: basic shapes, paths and
text, no markers, filters, CSS classes or external images.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "svg")

INK = "#333333"
RED = "#8b1a1a"
SKIN = "#f7e6d4"
SKIN_DARK = "#e9cdb2"
FLOOR = "#fbf7ef"
WOOD = "#e6d6bd"
CLOTH = "#dfe6ee"
GREEN = "#9fc39a"
WATER = "#bcd8ea"
PINK = "#f4d3d3"
GOLD = "#f0d98c"
FONT = "Noto Sans CJK SC"


def f(v):
    """Format a coordinate compactly."""
    return ("%.1f" % v).rstrip("0").rstrip(".")


class Svg:
    """Collects the elements of one 600x280 picture."""

    W, H = 600, 280

    def __init__(self):
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    # --- primitives -------------------------------------------------------
    def line(self, x1, y1, x2, y2, stroke=INK, width=1.5, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), stroke, f(width), d))

    def path(self, d, stroke=INK, width=1.5, fill="none", dash=None, opacity=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        if opacity is not None:
            extra += ' fill-opacity="%s"' % f(opacity)
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                 'stroke-linecap="round"%s/>' % (d, fill, stroke, f(width), extra))

    def poly(self, pts, stroke=INK, width=1.5, fill="none", closed=True, opacity=None):
        tag = "polygon" if closed else "polyline"
        extra = ' fill-opacity="%s"' % f(opacity) if opacity is not None else ""
        self.add('<%s points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                 % (tag, " ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill, stroke, f(width), extra))

    def rect(self, x, y, w, h, fill="none", stroke=INK, width=1.5, rx=0, dash=None, opacity=None):
        extra = ' rx="%s"' % f(rx) if rx else ""
        if dash:
            extra += ' stroke-dasharray="%s"' % dash
        if opacity is not None:
            extra += ' fill-opacity="%s"' % f(opacity)
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x), f(y), f(w), f(h), fill, stroke, f(width), extra))

    def circle(self, x, y, r, fill="none", stroke=INK, width=1.5, dash=None, opacity=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        if opacity is not None:
            extra += ' fill-opacity="%s"' % f(opacity)
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x), f(y), f(r), fill, stroke, f(width), extra))

    def ellipse(self, x, y, rx, ry, fill="none", stroke=INK, width=1.5, dash=None, opacity=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        if opacity is not None:
            extra += ' fill-opacity="%s"' % f(opacity)
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x), f(y), f(rx), f(ry), fill, stroke, f(width), extra))

    def text(self, x, y, s, size=14, fill=RED, anchor="start", weight="normal"):
        w = ' font-weight="bold"' if weight == "bold" else ""
        self.add('<text x="%s" y="%s" font-family="%s" font-size="%d" fill="%s" text-anchor="%s"%s>%s</text>'
                 % (f(x), f(y), FONT, size, fill, anchor, w, s))

    # --- arrows and labels -------------------------------------------------
    def arrowhead(self, x, y, ang, size=8, fill=RED):
        """Small filled triangle with its tip at (x, y) pointing along ang (radians)."""
        a1, a2 = ang + math.radians(152), ang - math.radians(152)
        self.poly([(x, y), (x + size * math.cos(a1), y + size * math.sin(a1)),
                   (x + size * math.cos(a2), y + size * math.sin(a2))], stroke=fill, width=1, fill=fill)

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
            self.line(tx, ty, ex, ly - size - 1 if ly > ty else ly + 5, stroke=color, width=1)
        else:
            self.line(tx, ty, ex, ly - size * 0.35, stroke=color, width=1)
        self.text(lx, ly, s, size=size, fill=color, anchor=anchor)

    def labels(self, items, left_x, right_x, top=20, bottom=272, gap=21, split=None):
        """Lay out leader labels in a left and a right column.

        items: (target_x, target_y, text[, side]) where side is "l" or "r";
        without a side the target's x decides. Labels keep their target's
        height where they can and are pushed apart to at least `gap` pixels.
        """
        if split is None:
            split = (left_x + right_x) / 2
        cols = {"l": [], "r": []}
        for it in items:
            side = it[3] if len(it) > 3 else ("l" if it[0] < split else "r")
            cols[side].append(it)
        for side, col in cols.items():
            col.sort(key=lambda it: it[1])
            ys = []
            for it in col:
                y = max(it[1] + 5, top + 10)
                if ys and y < ys[-1] + gap:
                    y = ys[-1] + gap
                ys.append(y)
            over = ys[-1] - bottom if ys else 0
            if over > 0:  # shift the column up, keeping the spacing
                ys = [y - over for y in ys]
                for i in range(len(ys) - 2, -1, -1):
                    ys[i] = min(ys[i], ys[i + 1] - gap)
            for it, y in zip(col, ys):
                if side == "l":
                    self.leader(it[0], it[1], left_x, y, it[2], anchor="end")
                else:
                    self.leader(it[0], it[1], right_x, y, it[2], anchor="start")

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
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 280" width="600" height="280">\n'
                '<rect x="0" y="0" width="600" height="280" fill="#fffdf8" stroke="none"/>\n'
                + "\n".join(self.parts) + "\n</svg>\n")


# ---------------------------------------------------------------------------
# The hand
# ---------------------------------------------------------------------------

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
                 knots=False, thumb=1.0, fill=SKIN, mirror=False):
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


# ---------------------------------------------------------------------------
# Rooms in top view
# ---------------------------------------------------------------------------

WALL = 5


class Room:
    """A rectangular room (or flat outline) with doors and windows in its walls.

    openings: (side, offset, width, kind[, hinge, swing]) with side n/s/e/w,
    offset along the wall from its top or left end, kind "door" or "window".
    hinge "a" puts the hinge at the start of the gap, "b" at its end; swing
    "in" opens into the room, "out" away from it.
    """

    def __init__(self, g, x, y, w, h, openings=(), fill=FLOOR, wall=WALL):
        self.g, self.x, self.y, self.w, self.h = g, x, y, w, h
        self.openings, self.fill, self.wall = list(openings), fill, wall

    def side_geom(self, side):
        x, y, w, h = self.x, self.y, self.w, self.h
        return {"n": ((x, y), (1, 0), (0, 1), w), "s": ((x, y + h), (1, 0), (0, -1), w),
                "w": ((x, y), (0, 1), (1, 0), h), "e": ((x + w, y), (0, 1), (-1, 0), h)}[side]

    def draw(self):
        g = self.g
        g.rect(self.x, self.y, self.w, self.h, fill=self.fill, stroke="none")
        for side in "nswe":
            (sx, sy), (dx, dy), (nx, ny), length = self.side_geom(side)
            gaps = sorted((o[1], o[1] + o[2]) for o in self.openings if o[0] == side)
            pos = 0
            for a, b in gaps + [(length, length)]:
                if a > pos:
                    ext0 = -self.wall / 2 if pos == 0 else 0
                    ext1 = self.wall / 2 if a == length else 0
                    g.line(sx + dx * (pos + ext0), sy + dy * (pos + ext0), sx + dx * (a + ext1),
                           sy + dy * (a + ext1), stroke=INK, width=self.wall)
                pos = b
        for o in self.openings:
            side, off, wd, kind = o[:4]
            (sx, sy), (dx, dy), (nx, ny), length = self.side_geom(side)
            a = (sx + dx * off, sy + dy * off)
            b = (sx + dx * (off + wd), sy + dy * (off + wd))
            if kind == "window":
                for k in (-2.2, 2.2):
                    g.line(a[0] + nx * k, a[1] + ny * k, b[0] + nx * k, b[1] + ny * k, stroke=INK, width=1)
                g.line(a[0], a[1], b[0], b[1], stroke="#6a9ec0", width=1.6)
            elif kind == "door":
                hinge = o[4] if len(o) > 4 else "a"
                swing = o[5] if len(o) > 5 else "in"
                door(g, a, b, (nx, ny) if swing == "in" else (-nx, -ny), hinge)
            # "open": a plain gap

    def at(self, fx, fy):
        """Point at fractions of the room's width and height."""
        return (self.x + self.w * fx, self.y + self.h * fy)


def door(g, a, b, into, hinge="a"):
    """Door leaf and its swing arc in the gap a-b; into = unit vector of the swing side."""
    h, c = (a, b) if hinge == "a" else (b, a)
    wd = math.hypot(b[0] - a[0], b[1] - a[1])
    leaf = (h[0] + into[0] * wd, h[1] + into[1] * wd)
    g.line(h[0], h[1], leaf[0], leaf[1], stroke=INK, width=2)
    v1 = (leaf[0] - h[0], leaf[1] - h[1])
    v2 = (c[0] - h[0], c[1] - h[1])
    sweep = 1 if v1[0] * v2[1] - v1[1] * v2[0] > 0 else 0
    g.path("M%s,%s A%s,%s 0 0,%d %s,%s" % (f(leaf[0]), f(leaf[1]), f(wd), f(wd), sweep, f(c[0]), f(c[1])),
           stroke="#777777", width=1, dash="3,2")


def wall(g, x1, y1, x2, y2, width=4):
    g.line(x1, y1, x2, y2, stroke=INK, width=width)


# --- furniture (top view) --------------------------------------------------

def bed(g, x, y, w, h, head="n", double=True, fill=CLOTH):
    g.rect(x, y, w, h, fill="#ffffff", stroke=INK, width=1.5, rx=2)
    g.rect(x + 2, y + 2, w - 4, h - 4, fill=fill, stroke="none")
    n = 2 if double else 1
    if head in "ns":
        ph = min(h * 0.16, 16)
        py = y + 5 if head == "n" else y + h - 5 - ph
        pw = (w - 6 - 4 * (n + 1)) / n + 2
        for i in range(n):
            g.rect(x + 5 + i * (pw + 4), py, pw - 2, ph, fill="#ffffff", stroke=INK, width=1, rx=3)
        fy = y + h * 0.45 if head == "n" else y + h * 0.55
        g.line(x + 2, fy, x + w - 2, fy, stroke="#888888", width=1)
        hb = y if head == "n" else y + h
        g.line(x - 1, hb, x + w + 1, hb, stroke=INK, width=4)
    else:
        pw = min(w * 0.16, 16)
        px = x + 5 if head == "w" else x + w - 5 - pw
        ph = (h - 6 - 4 * (n + 1)) / n + 2
        for i in range(n):
            g.rect(px, y + 5 + i * (ph + 4), pw, ph - 2, fill="#ffffff", stroke=INK, width=1, rx=3)
        fx = x + w * 0.45 if head == "w" else x + w * 0.55
        g.line(fx, y + 2, fx, y + h - 2, stroke="#888888", width=1)
        hb = x if head == "w" else x + w
        g.line(hb, y - 1, hb, y + h + 1, stroke=INK, width=4)


def nightstand(g, x, y, s=14, lamp=True):
    g.rect(x, y, s, s, fill=WOOD, stroke=INK, width=1)
    if lamp:
        g.circle(x + s / 2, y + s / 2, s * 0.3, fill=GOLD, stroke=INK, width=0.8)


def sofa(g, x, y, w, h, back="n", fill="#e8d8c8"):
    """Sofa with its back on the given side and arms at both ends."""
    g.rect(x, y, w, h, fill=fill, stroke=INK, width=1.5, rx=4)
    t = min(w, h) * 0.28
    if back in "ns":
        by = y if back == "n" else y + h - t
        g.rect(x, by, w, t, fill="#d6c0aa", stroke=INK, width=1, rx=3)
        g.rect(x, y, t * 0.8, h, fill="#d6c0aa", stroke=INK, width=1, rx=3)
        g.rect(x + w - t * 0.8, y, t * 0.8, h, fill="#d6c0aa", stroke=INK, width=1, rx=3)
        seats = max(1, int((w - 1.6 * t) // (h * 1.1)))
        sw = (w - 1.6 * t) / seats
        for i in range(1, seats):
            sx = x + 0.8 * t + i * sw
            g.line(sx, y + (t if back == "n" else 0), sx, y + h - (0 if back == "n" else t), stroke="#999999", width=1)
    else:
        bx = x if back == "w" else x + w - t
        g.rect(bx, y, t, h, fill="#d6c0aa", stroke=INK, width=1, rx=3)
        g.rect(x, y, w, t * 0.8, fill="#d6c0aa", stroke=INK, width=1, rx=3)
        g.rect(x, y + h - t * 0.8, w, t * 0.8, fill="#d6c0aa", stroke=INK, width=1, rx=3)


def armchair(g, x, y, s=26, back="n"):
    sofa(g, x, y, s, s, back=back)


def table(g, x, y, w, h, chairs=0, fill=WOOD, round_=False):
    if chairs:
        cs = 12
        if round_:
            cx, cy, r = x + w / 2, y + h / 2, w / 2 + 9
            for i in range(chairs):
                a = 2 * math.pi * i / chairs - math.pi / 2
                g.rect(cx + r * math.cos(a) - cs / 2, cy + r * math.sin(a) - cs / 2, cs, cs, fill="#ffffff",
                       stroke=INK, width=1, rx=2)
        else:
            per = chairs // 2
            for i in range(per):
                cx = x + w * (i + 1) / (per + 1)
                g.rect(cx - cs / 2, y - cs - 2, cs, cs, fill="#ffffff", stroke=INK, width=1, rx=2)
                g.rect(cx - cs / 2, y + h + 2, cs, cs, fill="#ffffff", stroke=INK, width=1, rx=2)
    if round_:
        g.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, fill=fill, stroke=INK, width=1.5)
    else:
        g.rect(x, y, w, h, fill=fill, stroke=INK, width=1.5, rx=2)


def desk(g, x, y, w, h, chair="s"):
    g.rect(x, y, w, h, fill=WOOD, stroke=INK, width=1.5)
    cs = 16
    cx = x + w / 2 - cs / 2
    if chair == "s":
        g.rect(cx, y + h + 3, cs, cs, fill="#ffffff", stroke=INK, width=1, rx=3)
    elif chair == "n":
        g.rect(cx, y - cs - 3, cs, cs, fill="#ffffff", stroke=INK, width=1, rx=3)
    elif chair == "e":
        g.rect(x + w + 3, y + h / 2 - cs / 2, cs, cs, fill="#ffffff", stroke=INK, width=1, rx=3)
    elif chair == "w":
        g.rect(x - cs - 3, y + h / 2 - cs / 2, cs, cs, fill="#ffffff", stroke=INK, width=1, rx=3)


def stove(g, x, y, w=40, h=24):
    g.rect(x, y, w, h, fill="#eeeeee", stroke=INK, width=1.5)
    for i in range(2):
        g.circle(x + w * (0.27 + 0.46 * i), y + h / 2, min(w, h) * 0.28, fill="none", stroke=INK, width=1.2)
        g.circle(x + w * (0.27 + 0.46 * i), y + h / 2, min(w, h) * 0.1, fill=INK, stroke="none")


def sink(g, x, y, w=36, h=24):
    g.rect(x, y, w, h, fill="#eeeeee", stroke=INK, width=1.5)
    g.rect(x + 4, y + 4, w - 8, h - 8, fill=WATER, stroke=INK, width=1, rx=5)


def counter(g, x, y, w, h):
    g.rect(x, y, w, h, fill="#f1ece2", stroke=INK, width=1.2)


def wardrobe(g, x, y, w, h):
    g.rect(x, y, w, h, fill=WOOD, stroke=INK, width=1.5)
    g.line(x, y, x + w, y + h, stroke="#9a8a70", width=0.8)
    g.line(x + w, y, x, y + h, stroke="#9a8a70", width=0.8)


def toilet(g, x, y, facing="s"):
    if facing == "s":
        g.rect(x - 9, y, 18, 8, fill="#ffffff", stroke=INK, width=1.2)
        g.ellipse(x, y + 17, 8, 10, fill="#ffffff", stroke=INK, width=1.2)
    else:
        g.rect(x, y - 9, 8, 18, fill="#ffffff", stroke=INK, width=1.2)
        g.ellipse(x + 17, y, 10, 8, fill="#ffffff", stroke=INK, width=1.2)


def bathtub(g, x, y, w, h):
    g.rect(x, y, w, h, fill="#ffffff", stroke=INK, width=1.2, rx=3)
    g.rect(x + 4, y + 4, w - 8, h - 8, fill=WATER, stroke=INK, width=1, rx=8)


def plant(g, x, y, r=10):
    g.circle(x, y, r, fill=GREEN, stroke="#4f7a4a", width=1.2)
    for i in range(6):
        a = i * math.pi / 3
        g.ellipse(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.35, r * 0.35, fill="#b9d6b3",
                  stroke="#4f7a4a", width=0.8)
    g.circle(x, y, r * 0.3, fill="#6d9a66", stroke="none")


def vase(g, x, y, r=8, color="#e48a9a"):
    g.circle(x, y, r, fill="#ffffff", stroke=INK, width=1.2)
    for i in range(5):
        a = i * 2 * math.pi / 5
        g.circle(x + r * 0.45 * math.cos(a), y + r * 0.45 * math.sin(a), r * 0.35, fill=color, stroke="none")


def aquarium(g, x, y, w=44, h=18):
    g.rect(x, y, w, h, fill=WATER, stroke=INK, width=1.5)
    g.ellipse(x + w * 0.35, y + h / 2, 5, 2.5, fill="#e8904a", stroke="none")
    g.ellipse(x + w * 0.65, y + h * 0.4, 4, 2, fill="#e8904a", stroke="none")


def tv(g, x, y, w=60, h=8):
    g.rect(x, y, w, h + 8, fill=WOOD, stroke=INK, width=1.2)
    g.rect(x + w * 0.15, y + 2, w * 0.7, 4, fill=INK, stroke="none")


def mirror(g, x, y, w, h):
    g.rect(x, y, w, h, fill="#d6ecf5", stroke="#4a7d96", width=1.5)


def shoe_cabinet(g, x, y, w, h):
    g.rect(x, y, w, h, fill=WOOD, stroke=INK, width=1.2)
    g.line(x, y + h / 2, x + w, y + h / 2, stroke="#9a8a70", width=0.8)


def entry_arrow(g, x, y, direction="n", text="入口"):
    """Arrow pointing into the flat at a front door, with its label outside."""
    d = {"n": (0, -1), "s": (0, 1), "e": (1, 0), "w": (-1, 0)}[direction]
    g.arrow(x - d[0] * 30, y - d[1] * 30, x - d[0] * 4, y - d[1] * 4, color=RED)
    tx, ty = x - d[0] * 34, y - d[1] * 34
    if direction == "n":
        g.text(tx, ty + 14, text, size=13, anchor="middle")
    elif direction == "s":
        g.text(tx, ty - 4, text, size=13, anchor="middle")
    elif direction == "e":
        g.text(tx - 3, ty + 5, text, size=13, anchor="end")
    else:
        g.text(tx + 3, ty + 5, text, size=13)


def hatch_zone(g, x, y, w, h, color=PINK, opacity=0.6):
    g.rect(x, y, w, h, fill=color, stroke=RED, width=1, dash="4,3", opacity=opacity)


# ---------------------------------------------------------------------------
# Pages
# ---------------------------------------------------------------------------

PAGES = []   # (item, page, svg text, content)


def page(item, g, text):
    n = sum(1 for p in PAGES if p[0] == item) + 1
    PAGES.append((item, n, g.render(), text.strip()))


def write_all(svg_dir):
    """Writes every page's picture into svg_dir; returns the table rows."""
    os.makedirs(svg_dir, exist_ok=True)
    rows = []
    for item, n, svg, text in sorted(PAGES, key=lambda p: (p[0], p[1])):
        with open(os.path.join(svg_dir, "%d-%d.svg" % (item, n)), "w", encoding="utf-8") as fh:
            fh.write(svg)
        content = text.replace("\t", " ").replace("\r", "").replace("\n", "\\n")
        rows.append("%d\t%d\tgallery/%d-%d.svg\t%s" % (item, n, item, n, content))
    return rows


ITEMS = {}


def item(n):
    """Register the function that draws the pages of gallery item n."""
    def deco(fn):
        ITEMS[n] = fn
        return fn
    return deco


# ===========================================================================
# ITEM PAGES
# ===========================================================================

# --- palm reading ------------------------------------------------------------

def std_hand(g, **kw):
    """The hand in its usual place: centred, labels in columns at both sides."""
    kw.setdefault("cx", 300)
    kw.setdefault("top", 95)
    h = Hand(g, **kw)
    h.draw()
    return h


LEFT_COL, RIGHT_COL = 168, 400


@item(48)
def item48():
    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("life", "head", "heart"))
    g.labels([(*h.bez("heart", 0.25), "感情线（天纹）"), (*h.bez("head", 0.85), "智慧线（人纹）"),
              (*h.bez("life", 0.75), "生命线（地纹）")], LEFT_COL, RIGHT_COL)
    page(48, g, """
掌中最醒目的三条纹，传统上合称“三才纹”：靠近指根、横过掌面上部的是感情线，也称天纹；从拇指与食指之间斜穿掌心的是智慧线，即人纹；绕着拇指根部弯向手腕的是生命线，又叫地纹。看手相多从这三条入手，先看长短深浅，再看走向与起止。纹路会随年龄和用手习惯慢慢变化，把它当作了解自己的一面镜子就好。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate", "sun", "health"), hi=("fate", "sun", "health"))
    h.marriage((15,), color=RED, width=2.6)
    h.bracelets(color=RED)
    g.labels([(*h.bez("fate", 0.3), "事业线（命运线）", "l"), (*h.bez("sun", 0.35), "太阳线"),
              (*h.bez("health", 0.45), "健康线"), (*h.at(64, 15), "婚姻线"), (*h.at(-30, 140), "手腕线", "l")],
             LEFT_COL, RIGHT_COL)
    page(48, g, """
三大主线之外，掌上还有几条辅助纹。从掌根向中指直上的是事业线，也叫命运线，讲的是做事的方向与定力；无名指下方的竖纹是太阳线，人们把它和名声、人缘相连；小指根外侧的短横纹叫婚姻线；由掌根斜向小指的是健康线；手腕上的横纹称手腕线。辅助线并非人人都有，缺了某一条也不必挂心。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    g.labels([(*h.thumb_point(0.8), "拇指"), (*h.finger_point("index", 0.75), "食指（木星指）", "l"),
              (*h.finger_point("middle", 0.8), "中指（土星指）", "r"),
              (*h.finger_point("ring", 0.7), "无名指（太阳指）"), (*h.finger_point("little", 0.6), "小指（水星指）")],
             LEFT_COL, RIGHT_COL)
    page(48, g, """
西式手相借行星为四指命名：食指称木星指，关乎自信与主见；中指是土星指，代表责任与分寸；无名指为太阳指，与审美和表现欲相连；小指是水星指，掌管口才与交际。拇指自成一格，历来被视作意志力的象征。观察手指时，留意长短比例、是否挺直、指节是否突出，比单看某一根更能看出一个人的性情。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate",))
    names = [("jupiter", "木星丘", "l"), ("saturn", "土星丘", "l"), ("sun", "太阳丘", "r"), ("mercury", "水星丘", "r"),
             ("mars1", "第一火星丘", "l"), ("venus", "金星丘", "l"), ("plain", "火星平原", "l"),
             ("mars2", "第二火星丘", "r"), ("moon", "月丘", "r")]
    for k, _, _ in names:
        h.mount(k)
    g.labels([(*h.m(k), t, sd) for k, t, sd in names], LEFT_COL, RIGHT_COL, gap=24)
    page(48, g, """
掌面上微微隆起的肉垫叫做“丘”，多以上方的手指命名：食指下为木星丘，中指下为土星丘，无名指下为太阳丘，小指下为水星丘。拇指根部最厚的一块是金星丘，掌根外侧与它相对的是月丘，两者之间还有第一、第二火星丘，以及掌心凹处的火星平原。各丘饱满而有弹性，一般被看作精力充沛、气色好的表现。""")

    g = Svg()
    # Both palms face the reader: the left hand's thumb is on the reader's
    # right, the right hand's on the left.
    hl = Hand(g, cx=185, top=110, s=0.78, mirror=True)
    hl.draw()
    hl.main_lines()
    hr = Hand(g, cx=415, top=110, s=0.78)
    hr.draw()
    hr.main_lines()
    g.text(170, 272, "左手：先天的底子", anchor="middle")
    g.text(430, 272, "右手：后天的经历", anchor="middle")
    g.leader(*hl.bez("head", 0.9), 300, 100, "两手对照着看", anchor="middle")
    g.circle(*hr.bez("head", 0.9), 2.6, fill=RED, stroke=RED, width=1)
    g.line(300, 104, hr.bez("head", 0.9)[0], hr.bez("head", 0.9)[1], stroke=RED, width=1)
    page(48, g, """
看哪只手？民间有“男左女右”的老规矩，如今更常见的说法是：非惯用手反映先天的底子，惯用手记录后天的经历与努力。图中以右利手为例，左手看天赋，右手看这些年的历练。两只手的纹路往往不尽相同，对照着看，能看出一个人怎样一步步改变了自己。左利手的人，把两只手的角色对调即可。""")


@item(49)
def item49():
    g = Svg()
    h = std_hand(g)
    h.main_lines()
    ti = h.finger_point("index", 1.0)
    tr = h.finger_point("ring", 1.0)
    tm = h.finger_point("middle", 1.0)
    # A short mark just over each of the two fingertips, reaching outwards
    # only, so that neither crosses the middle finger between them.
    g.line(ti[0] - 26, ti[1] - 4, ti[0] + 10, ti[1] - 4, stroke=RED, width=1.2, dash="5,3")
    g.line(tr[0] - 10, tr[1] - 4, tr[0] + 26, tr[1] - 4, stroke=RED, width=1.2, dash="5,3")
    g.labels([(tm[0] + 4, tm[1] + 30, "中指：五指的标尺", "r"), (ti[0] - 26, ti[1] - 4, "食指指尖", "l"),
              (tr[0] + 26, tr[1] - 4, "无名指指尖", "r")], LEFT_COL, RIGHT_COL, gap=40)
    page(49, g, """
五指之中以中指最长，它像一把标尺，其余手指都拿来和它比。最常被对照的是食指与无名指：食指略长，传统说法认为此人主见强、愿意带头担当；无名指略长，则偏重感受与表现，做事更凭兴趣和直觉。图中两道虚线标出两根手指指尖的高低，齐平的人通常在理性与感性之间拿捏得比较均衡。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    ip = h.finger_point("index", 0.2)
    g.line(ip[0] - 16, ip[1], ip[0] + 16, ip[1], stroke=RED, width=1.5, dash="4,3")
    rj = h.finger_point("ring", 0.71)
    g.line(rj[0] - 30, rj[1], rj[0] + 16, rj[1], stroke=RED, width=1.5, dash="4,3")
    g.labels([(*h.thumb_point(1.0), "拇指尖", "l"), (ip[0] - 10, ip[1], "食指根节中段", "l"),
              (*h.finger_point("little", 1.0), "小指尖"), (rj[0] + 12, rj[1], "无名指第一节横纹")],
             LEFT_COL, RIGHT_COL, gap=26)
    page(49, g, """
拇指的长短，常以并拢时能够到食指哪里来衡量：指尖越过食指根节的中段，被认为意志坚定、做事有始有终；明显偏短，则容易心软、被人情左右。小指看的是与无名指的关系，指尖若能到达无名指最上一道横纹，老辈人说这样的人口才好、善于打交道。比例只是参考，手指是否灵活有力同样要紧。""")


@item(50)
def item50():
    g = Svg()
    h = std_hand(g)
    h.main_lines()
    # window light from the upper left
    g.rect(40, 30, 70, 60, fill="#eaf3f8", stroke=INK, width=1.5)
    g.line(75, 30, 75, 90, stroke=INK, width=1)
    g.line(40, 60, 110, 60, stroke=INK, width=1)
    for dy in (0, 22, 44):
        g.arrow(118, 48 + dy, 215, 105 + dy * 0.6, color="#c08a2a", width=1.4)
    g.text(75, 110, "窗边自然光", anchor="middle")
    g.text(75, 128, "从侧面斜照", anchor="middle")
    g.labels([(*h.finger_point("ring", 0.5), "手指放松微张"), (*h.bez("head", 0.8), "掌面摊平不绷紧"),
              (*h.at(0, 150), "手腕自然放下", "r")], LEFT_COL, RIGHT_COL, gap=30)
    page(50, g, """
看手相最好选在白天，靠窗借柔和的自然光，让光线从侧面斜照过来，细纹的深浅才看得清。手掌平摊，手指放松微微张开，不要用力绷紧，否则掌面会挤出多余的褶皱。刚洗过热水、刚提过重物或喝过酒，手掌的颜色和纹路都会暂时变样，歇一会儿再看更可靠。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate",))
    h.marriage((15,))
    steps = [(h.at(30, 60), "1"), (h.m("venus"), "2"), (h.bez("head", 0.5), "3"), (h.bez("fate", 0.3), "4")]
    for (x, y), n in steps:
        g.circle(x, y, 10, fill="#ffffff", stroke=RED, width=1.5)
        g.text(x, y + 5, n, size=13, anchor="middle")
    g.text(40, 60, "观看的顺序", size=15, fill=INK)
    for i, t in enumerate(("1 掌形与手指", "2 掌丘的厚薄", "3 三条主线", "4 辅助线与纹记")):
        g.text(40, 88 + i * 26, t)
    g.text(410, 120, "由大到小", size=15, fill=INK)
    g.text(410, 145, "由整体到细节")
    page(50, g, """
看手相讲究由大到小：先看整只手的形状、厚薄和手指比例，再摸一摸各处掌丘是否饱满，然后才看三条主线，最后留意辅助线和细小的纹记，图中的编号就是这个次序。若一上来就盯着某条纹下结论，很容易以偏概全。掌纹更像生活习惯和性格的写照，读出的内容拿来自省、提醒自己，比用来断言将来有意义得多。""")


@item(51)
def item51():
    g = Svg()
    h = std_hand(g)
    h.main_lines()
    g.labels([(*h.finger_point("middle", 0.86), "第一节（指尖）：思考与精神", "r"),
              (*h.finger_point("ring", 0.56), "第二节：理智与实务", "r"),
              (*h.finger_point("little", 0.25), "第三节（指根）：物质与本能", "r")],
             LEFT_COL, RIGHT_COL - 5, gap=40)
    page(51, g, """
每根手指都分三节，传统手相把它们看作三个层面：靠近指尖的第一节代表思考与精神追求，中间的第二节代表理智和处理实务的本事，连着掌心的第三节则与物质享受、本能欲望相连。哪一节显得最长最饱满，说明这个人在哪方面投入的心思最多。例如第三节格外粗厚的人，过日子讲求实惠，也多半懂得享口福。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("venus", rx=16, ry=20)
    g.labels([(*h.thumb_point(0.85), "拇指第一节：意志", "l"), (*h.thumb_point(0.5), "拇指第二节：判断", "l"),
              (*h.m("venus"), "拇指根（金星丘）：活力", "l")], LEFT_COL, RIGHT_COL, gap=34)
    page(51, g, """
拇指露在外面的只有两节，却最受看手相的人重视。指尖那一节象征意志，宽厚有力的人拿主意干脆，认准了就去做；第二节象征推理与判断，修长的人遇事喜欢先想清楚再动手。两节长度相近，说明想法和行动配合得好。再往下连着拇指根的金星丘，那里饱满红润，常被看作热情、体力充沛。""")


@item(52)
def item52():
    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("heart",))
    h.marriage((15,), color=RED, width=2.8, slope=-2)
    h.mount("venus", rx=16, ry=20)
    g.labels([(*h.at(66, 15), "婚姻线：一条清晰略上扬"), (*h.bez("heart", 0.95), "感情线止于食指中指间", "l"),
              (*h.m("venus"), "金星丘饱满", "l")], LEFT_COL, RIGHT_COL, gap=30)
    page(52, g, """
传统手相里，最被看好的婚姻线是小指下方那一条清晰、平直、末端略向上扬的横纹，寓意感情专一、彼此扶持。再看感情线，若末端落在食指与中指之间，说明待人温厚又懂分寸。拇指下的金星丘圆润饱满，则被认为重视家庭、乐于付出。幸福的家庭靠两个人一起经营，掌纹好看只是锦上添花。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.palm_line("sun", color=RED, width=2.6)
    h.marriage((15,), color=RED, width=2.6, slope=-3)
    for dx in (52, 57, 62):
        x1, y1 = h.at(dx, 14)
        g.line(x1, y1, x1, y1 - 9, stroke=RED, width=1.5)
    g.labels([(*h.at(57, 7), "子女线（细竖纹）", "r"), (*h.at(48, 13), "婚姻线末端上扬", "r"),
              (*h.bez("sun", 0.4), "太阳线清楚", "r")], LEFT_COL, RIGHT_COL, gap=30)
    page(52, g, """
婚姻线上方若生出几道细小的竖纹，民间称作子女线，被当作与儿女缘分相关的记号；婚姻线末端轻轻上扬，寓意婚后日子越过越顺。无名指下的太阳线清楚，据说家中气氛开朗、常有笑声。这些说法流传已久，图个好兆头即可，一家人和和气气，靠的还是平日里的体谅与沟通。""")


SHAPES = {
    # name: Hand keyword arguments giving the outline of that hand type
    "金形手": dict(palm_w=1.05, palm_h=0.92, finger=0.86, tip="square"),
    "木形手": dict(palm_w=0.84, palm_h=1.12, finger=1.1, knots=True),
    "水形手": dict(palm_w=1.0, palm_h=1.0, finger=0.84, tip="round", fill="#f9e0d0"),
    "火形手": dict(palm_w=0.9, palm_h=1.05, finger=1.04, tip="point"),
    "土形手": dict(palm_w=1.14, palm_h=0.9, finger=0.72, tip="square", thumb=0.85),
    "方形手": dict(palm_w=1.05, palm_h=0.95, finger=0.95, tip="square"),
    "汤匙形手": dict(palm_w=1.0, palm_h=1.0, finger=1.0, tip="spatula"),
    "圆锥形手": dict(palm_w=0.92, palm_h=1.0, finger=1.0, tip="round"),
    "尖头形手": dict(palm_w=0.84, palm_h=1.05, finger=1.1, tip="point"),
    "结节形手": dict(palm_w=0.88, palm_h=1.08, finger=1.08, knots=True),
    "原始形手": dict(palm_w=1.15, palm_h=0.95, finger=0.7, tip="square", thumb=0.8),
    "掌长指短": dict(palm_w=0.95, palm_h=1.15, finger=0.78, tip="round"),
    "指长掌短": dict(palm_w=0.95, palm_h=0.85, finger=1.18, tip="round"),
}


def shape_pair(g, left, right, notes_l, notes_r):
    """Two hand types side by side with their name and two labelled traits each."""
    hands = []
    for cx, name in ((150, left), (430, right)):
        h = Hand(g, cx=cx, top=100, s=0.72, **SHAPES[name])
        h.draw()
        h.main_lines()
        hands.append(h)
        g.text(cx - 10, 248, name, size=16, fill=INK, anchor="middle")
    for h, notes, x in ((hands[0], notes_l, 228), (hands[1], notes_r, 508)):
        items = [(h.finger_point(k, 0.9) if k in h.FINGERS else h.at(*k), t, "r") for k, t in notes]
        g.labels([(p[0], p[1], t, sd) for p, t, sd in items], 0, x, gap=30)


@item(54)
def item54():
    g = Svg()
    xs = (70, 185, 300, 415, 530)
    traits = ("方正厚实", "瘦长骨节显", "圆润柔软", "指尖细长", "掌厚指短")
    for x, name, tr in zip(xs, ("金形手", "木形手", "水形手", "火形手", "土形手"), traits):
        kw = SHAPES[name]
        h = Hand(g, cx=x + 24 * 0.52 * kw["palm_w"], top=85, s=0.52, **kw)
        h.draw()
        h.main_lines()
        g.text(x, 225, name, size=15, fill=INK, anchor="middle")
        g.text(x, 247, tr, size=13, anchor="middle")
    page(54, g, """
中国传统相法按五行把手分成五类。金形手掌方指方，骨肉匀称，主人多半讲原则、守信用；木形手瘦长，指节分明，性情清高，爱钻研学问；水形手圆润柔软，心思灵活，善解人意；火形手指尖细长，热情敏感，富于想象；土形手掌厚指短，踏实肯干，耐得住辛苦。多数人的手介于两类之间，取最接近的一类来看即可。""")

    g = Svg()
    shape_pair(g, "方形手", "汤匙形手", [((-60, 100), "掌呈方形"), ("ring", "指端平齐")],
               [("middle", "指尖宽扁如匙"), ((60, 90), "掌根略宽")])
    page(54, g, """
左边的方形手，手掌近乎正方，指端平直，传统上叫实用型：这样的人守时、有条理，喜欢按计划把事做完，适合需要耐心与规矩的工作。右边的汤匙形手，指尖向外张开，像一把小汤匙，称为行动型，精力旺盛、闲不住，爱动手也爱冒险。两种手都勤快，区别在于一个求稳，一个求新。""")

    g = Svg()
    shape_pair(g, "圆锥形手", "尖头形手", [("ring", "指尖圆润"), ((60, 90), "掌形修长适中")],
               [("middle", "指尖尖细"), ((60, 95), "掌窄而薄")])
    page(54, g, """
圆锥形手的手指由根部向指尖渐渐收细，末端圆润，被称为艺术型，主人审美好、重感觉，容易被美的事物打动，也比较在意别人的看法。尖头形手更加纤长，指尖尖细，掌也窄薄，传统上叫理想型或灵感型，想象力丰富，心思细腻，宜找一个能安放灵感的事业，别让自己被琐事磨得太累。""")

    g = Svg()
    shape_pair(g, "结节形手", "原始形手", [("index", "指节突出"), ((60, 95), "手掌瘦长")],
               [("middle", "手指粗短"), ((60, 95), "掌厚而硬")])
    page(54, g, """
结节形手最明显的特点是指节骨突出，手指像一节节竹子，被称作哲学型，主人爱思考、爱追问道理，不轻易随大流，做研究、写文章常有心得。原始形手掌厚而硬，手指粗短，掌纹较少，性情直爽，吃得了苦，习惯用实干说话。看到这两种手，不必只凭外形下判断，和主人聊几句，往往比看手更准。""")

    g = Svg()
    shape_pair(g, "掌长指短", "指长掌短", [((60, 110), "掌面长于中指"), ("ring", "手指偏短")],
               [("middle", "中指长于掌面"), ((60, 70), "掌面较短")])
    page(54, g, """
比较手掌与中指的长度，也是看掌型的老办法。掌长指短的人，行动快、重结果，遇事先做了再说，适合需要魄力的场合，但要留心急中出错。指长掌短的人，心思细密，考虑周全，做事讲究过程与细节，有时难免想得多、动得慢。两者相近最为均衡。量的时候从腕横纹量到中指根，再量中指本身，一比便知。""")


@item(55)
def item55():
    g = Svg()
    h = std_hand(g)
    h.main_lines()
    for y, col in ((0, "#f6d6d0"), (45, "#f3e3c5"), (92, "#dfe8d2")):
        x1, y1 = h.at(-58, y)
        x2, y2 = h.at(70, y + 43)
        g.rect(x1, y1 + 2, x2 - x1, y2 - y1 - 2, fill=col, stroke=RED, width=1, dash="4,3", opacity=0.45)
    g.labels([(*h.at(60, 22), "上部：理想与精神"), (*h.at(66, 66), "中部：现实与行动"),
              (*h.at(62, 112), "下部：本能与体力")], LEFT_COL, RIGHT_COL, gap=30)
    page(55, g, """
把手掌从指根到手腕横着分成三段，是一种简明的看法。最上一段连着四指根部的各个掌丘，被认为反映理想、学识和精神追求；中段是掌心，对应现实生活中的行动力与应变；最下一段靠近手腕，有金星丘和月丘，与体力、本能和情感的底色有关。哪一段最厚实饱满，这个人的重心就多半落在哪一方面。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("jupiter", rx=16, ry=12)
    h.mount("saturn", rx=14, ry=12)
    g.labels([(*h.m("jupiter"), "木星丘：自信与领导力", "l"), (*h.m("saturn"), "土星丘：稳重与责任", "r")],
             LEFT_COL, RIGHT_COL, gap=30)
    page(55, g, """
食指根下的木星丘，在手相里与自信、抱负和领导才能相连，这里丰厚的人有上进心，乐于出头组织事情；过分隆起，则要提防好胜心太强。中指下的土星丘讲的是稳重与责任感，适度饱满的人踏实守规矩，耐得住寂寞；若明显低平，传统说法认为性子偏于随和，不爱被条条框框束缚。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("sun", rx=14, ry=12)
    h.mount("mercury", rx=14, ry=12)
    g.labels([(*h.m("sun"), "太阳丘：才艺与名声", "r"), (*h.m("mercury"), "水星丘：口才与经商", "r")],
             LEFT_COL, RIGHT_COL, gap=30)
    page(55, g, """
无名指下的太阳丘，象征才艺、审美与名声，丘面饱满、色泽红润的人，多半有一技之长，也容易得到别人的欣赏。小指下的水星丘与口才、头脑灵活和经商能力相连，这里厚实的人反应快，会说话，做买卖、谈合作都有一套。两丘一起饱满，常被说成既有才华又懂得把才华变成收入的手。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("life",))
    h.mount("venus", rx=17, ry=22)
    h.mount("mars1", rx=12, ry=10)
    g.labels([(*h.m("venus"), "金星丘：热情与体力", "l"), (*h.m("mars1"), "第一火星丘：勇气", "l"),
              (*h.bez("life", 0.55), "生命线围住金星丘", "r")], LEFT_COL, RIGHT_COL, gap=34)
    page(55, g, """
拇指根部被生命线环抱的一大块肌肉就是金星丘，它是全掌最厚的地方，传统上代表热情、体力和对家人的爱；圆厚有弹性的人精力足，待人亲切。金星丘上方、生命线起点内侧的一小块叫第一火星丘，讲的是勇气与进取，厚实的人遇到困难敢于迎上去。用力握拳时，这两处的饱满程度最容易看出来。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("moon", rx=15, ry=20)
    h.mount("mars2", rx=11, ry=13)
    h.mount("plain", rx=18, ry=14)
    g.labels([(*h.m("moon"), "月丘：想象与直觉", "r"), (*h.m("mars2"), "第二火星丘：忍耐", "r"),
              (*h.m("plain"), "火星平原：掌心", "l")], LEFT_COL, RIGHT_COL, gap=30)
    page(55, g, """
小指一侧、靠近手腕的月丘，与想象力、直觉和对远方的向往相连，饱满的人爱幻想，常有创作的灵感。它上方的第二火星丘讲的是忍耐与自制，厚实的人受了委屈也能沉得住气。掌心中央微凹的地方叫火星平原，凹得适中，被认为张弛有度；太深或太平，则说明情绪起伏需要多加照顾。""")


@item(56)
def item56():
    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.palm_line("sun", color=RED, width=2.8)
    for dx in (44, 50):
        x1, y1 = h.at(dx, 50)
        g.line(x1, y1, x1 + 2, y1 - 26, stroke=RED, width=2)
    h.mount("sun", rx=13, ry=10, opacity=0.4)
    g.labels([(*h.bez("sun", 0.5), "太阳线清晰笔直"), (*h.at(51, 30), "水星丘下的竖纹（财运线）")],
             LEFT_COL, RIGHT_COL, gap=34)
    page(56, g, """
想知道对方能否把日子过宽裕，手相里常看两处。一是无名指下的太阳线，清晰笔直、不被横纹切断，寓意做事有成、名利兼收；二是小指下方水星丘上的几道竖纹，民间称为财运线，说明此人有理财头脑，懂得开源节流。当然，看重的应是对方的本事和担当，钱财是勤恳的结果，而不是择偶的全部。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("head",))
    h.palm_line("fate", color=RED, width=2.8)
    g.labels([(*h.bez("fate", 0.25), "事业线由腕直上土星丘", "l"), (*h.bez("head", 0.9), "智慧线长而清楚"),
              (*h.thumb_point(0.8), "拇指挺直有力", "l")], LEFT_COL, RIGHT_COL, gap=34)
    page(56, g, """
事业线从手腕中央一路直上中指下的土星丘，中间没有明显断开，传统上被看作目标明确、一步一个脚印的人；智慧线长而清楚，说明头脑冷静，善于规划；拇指挺直有力，则代表意志坚定、不轻易放弃。这样的组合常被说成“有出息的手”。与其寻找现成的富贵，不如找一个肯干、靠得住、愿意和你一起打拼的人。""")


@item(57)
def item57():
    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    h.palm_line("head")
    # heart line in broken, chained pieces
    for t0, t1 in ((0.0, 0.3), (0.38, 0.62), (0.7, 0.95)):
        pts = [h.bez("heart", t0 + (t1 - t0) * i / 8) for i in range(9)]
        g.poly(pts, stroke=RED, width=2.6, closed=False)
    for t in (0.2, 0.5, 0.8):
        x, y = h.bez("heart", t)
        g.ellipse(x, y, 5, 3, stroke=RED, width=1.2)
    h.marriage((15,), color=RED, width=2.4, fork=True)
    g.labels([(*h.bez("heart", 0.85), "感情线断续、呈链状", "l"), (*h.at(44, 15), "婚姻线末端分叉")],
             LEFT_COL, RIGHT_COL, gap=30)
    page(57, g, """
传统手相提醒人留意的婚恋信号，多集中在感情线和婚姻线上。感情线断断续续，或像一串小链环，被认为情绪容易起伏，感情上患得患失；婚姻线末端分成两叉，民间说夫妻之间容易各有想法，需要更多沟通。看到这些纹路不必如临大敌，它们只是提醒：相处中多一点耐心，把话说开，比什么都管用。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    g.path(h.line_path("heart", ((66, 30), (46, 26), (22, 24), (-6, 22))), stroke=RED, width=3)
    h.marriage((10, 15, 20), color=RED, width=1.6)
    x, y = h.at(40, 16)
    g.line(x, y - 8, x + 4, y + 10, stroke=RED, width=1.6)
    palm_grid(g, *h.m("venus"), r=12)
    g.labels([(*h.at(-6, 22), "感情线短，止于中指下", "l"), (*h.at(52, 12), "婚姻线杂乱、被竖纹切过"),
              (*h.m("venus"), "金星丘纹理如网", "l")], LEFT_COL, RIGHT_COL, gap=32)
    page(57, g, """
另一组常被拿来提醒的纹路是：感情线很短，刚过中指下方就停住，传统说法认为表达感情较为吝啬；婚姻线数条交错，又有竖纹横切而过，寓意感情经历复杂；金星丘上细纹交织如网，则被解读为心绪繁杂、欲望较多。这些都只是参考，一个人可不可靠，要看他平日怎样待人、怎样兑现承诺。""")


@item(58)
def item58():
    g = Svg()
    h = std_hand(g)
    h.palm_line("head")
    h.palm_line("heart")
    h.palm_line("life", color=RED, width=3)
    h.palm_line("life", pts=((-52, 50), (-32, 64), (-36, 100), (-40, 120)), color=RED, width=1.6)
    g.labels([(*h.bez("life", 0.75), "生命线深长", "r"), (*h.at(-36, 92), "副生命线（姊妹线）", "l")],
             LEFT_COL, RIGHT_COL, gap=30)
    page(58, g, """
生命线讲的并不是寿命长短，而是体力、活力和生活的节奏。线条深而长、弧度舒展，把金星丘围得宽宽的，被看作精力旺盛、恢复力强。若在它内侧还有一条平行的细线，叫副生命线，也称姊妹线，一般认为这是多了一层保护，遇到难关常有人相助。线浅而弧度窄的人，则要更注意作息和锻炼。""")

    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    h.palm_line("heart")
    h.palm_line("head", color=RED, width=3)
    h.palm_line("head", pts=((-58, 36), (-20, 48), (10, 70), (34, 104)), color=RED, width=2, dash="5,4")
    g.labels([(*h.bez("head", 0.92), "平直伸向掌边：务实"),
              (*h.at(33, 100), "下垂至月丘：富想象")], LEFT_COL, RIGHT_COL, gap=30)
    page(58, g, """
智慧线的走向，常被用来看一个人思考问题的方式。图中实线平直地伸向掌边，这样的人讲逻辑、重实际，处理数字、管理和技术工作得心应手；虚线那种向下弯、伸进月丘的走法，则说明想象力丰富，适合创作、设计一类的事情。两种都是好手，关键是找到让自己头脑发光的位置。""")

    g = Svg()
    hl = Hand(g, cx=165, top=100, s=0.72)
    hl.draw()
    hl.main_lines()
    hr = Hand(g, cx=445, top=100, s=0.72)
    hr.draw()
    hr.palm_line("life", pts=((-56, 44), (-22, 58), (-26, 104), (-30, 128)))
    hr.palm_line("head", pts=((-50, 30), (-20, 40), (16, 54), (50, 76)))
    hr.palm_line("heart")
    g.leader(*hl.at(-57, 37), 130, 252, "起点相连：谨慎周到", anchor="middle")
    g.leader(*hr.at(-53, 36), 420, 252, "起点分开：果断独立", anchor="middle")
    page(58, g, """
智慧线与生命线的起点，是看性格的一个小窗口。左图两线在拇指与食指之间连在一起出发，传统上认为此人行事谨慎，考虑周到，重视家人意见；右图两线一开始就分开，中间留有空隙，则说明独立果断，敢想敢做，年纪轻轻就愿意自己闯。空隙太宽的人，要提醒自己做决定前多听一听旁人。""")

    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    g.path(h.line_path("x", ((-58, 36), (-20, 34), (30, 36), (67, 40))), stroke=RED, width=3.2)
    h.palm_line("fate")
    g.labels([(*h.at(40, 37), "断掌（通贯手）"), (*h.at(-30, 35), "一纹横贯全掌", "l"),
              (*h.bez("life", 0.7), "生命线", "l")], LEFT_COL, RIGHT_COL, gap=30)
    page(58, g, """
当感情线和智慧线合成一条，笔直横过整个手掌，就是常说的断掌，也叫通贯手。民间对它有“男断掌千斤两，女断掌过房养”之类的老话，其实并无根据。从性格上看，断掌的人多半意志顽强、爱憎分明，认准的事全力以赴，也容易固执。把这份专注用在正道上，往往能做出一番成绩。""")


@item(59)
def item59():
    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    h.palm_line("head")
    h.palm_line("heart", pts=((66, 30), (40, 24), (10, 22), (-14, 20)), color=RED, width=3)
    for end, dash in (((-46, 4), "5,4"), ((-32, 6), None)):
        h.palm_line("heart", pts=((-14, 20), (-22, 18), (end[0] + 8, end[1] + 8), end), color=RED, width=2.2,
                    dash=dash)
    g.labels([(*h.at(-46, 6), "伸入木星丘：理想主义", "l"), (*h.at(-32, 8), "止于食指中指间：温和", "l"),
              (*h.at(-14, 20), "止于中指下：重实际", "l")], LEFT_COL, RIGHT_COL, gap=28)
    page(59, g, """
感情线的末端落在哪里，传统上被用来看一个人怎样去爱。一路伸进食指下的木星丘，对感情抱有理想，认定了就全心全意；停在食指与中指之间，性情温和，懂得体贴又不失分寸；若只到中指下方便收住，则较为务实，表达感情多用行动而少用言语。三种都没有好坏之分，了解彼此的方式，相处会更顺。""")

    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    h.palm_line("head")
    h.palm_line("heart")
    h.palm_line("fate", color=RED, width=3)
    h.palm_line("fate", pts=((40, 112), (26, 80), (0, 50), (-9, 30)), color=RED, width=2, dash="5,4")
    h.palm_line("fate", pts=((-26, 100), (-18, 80), (-12, 60), (-9, 40)), color=RED, width=2, dash="2,3")
    g.labels([(*h.bez("fate", 0.05), "起于手腕中央：自立", "l"), (*h.at(36, 102), "起于月丘：得人缘"),
              (*h.at(-24, 92), "起于生命线：靠家人", "l")], LEFT_COL, RIGHT_COL, gap=30)
    page(59, g, """
事业线的起点各有讲究。从手腕中央直直升起，被认为凭自己打拼，早早就有目标；从小指一侧的月丘斜斜升起，说明事业多靠人缘和贵人，适合与人打交道的行业；从生命线上分出来，则寓意早年得到家人的扶持，或从事与家庭有关的事业。有的人这条线很淡甚至没有，只说明人生路线自由，不代表没有出路。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate",))
    palm_star(g, *h.m("sun"))
    palm_cross(g, *h.m("jupiter"))
    ix, iy = h.bez("life", 0.55)
    palm_island(g, ix, iy)
    palm_triangle(g, *h.m("plain"), r=9)
    g.labels([(*h.m("jupiter"), "十字纹", "l"), (ix, iy, "岛纹", "l"), (*h.m("sun"), "星纹", "r"),
              (*h.m("plain"), "三角纹", "r")], LEFT_COL, RIGHT_COL, gap=28)
    page(59, g, """
掌上零星的小纹记，传统手相也各有解释。无名指下出现清楚的星纹，寓意名声或才艺忽然被人看见；食指下的十字纹，民间视为姻缘与贵人的好兆头；线上长出小小的椭圆岛纹，说明那一段时期精力分散，宜放慢脚步；掌心的三角纹则代表头脑清晰、善于判断。纹记常会变化，一时的有无不必放在心上。""")

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.bracelets(n=3, color=RED)
    for y in (96, 106):
        x1, y1 = h.at(70, y)
        x2, y2 = h.at(44, y + 3)
        g.line(x1, y1, x2, y2, stroke=RED, width=1.8)
    g.labels([(*h.at(-30, 141), "手腕线（三道）", "l"), (*h.at(56, 104), "旅行线（月丘横纹）")],
             LEFT_COL, RIGHT_COL, gap=30)
    page(59, g, """
手腕内侧的几道横纹叫手腕线，传统上以清楚、连贯为佳，有三道完整的，被说成身体底子好、福气绵长。从手掌外缘横伸进月丘的短纹叫旅行线，据说这样的人喜欢出门，与远方、迁居或外地工作有缘。现代人常坐办公室，多出去走走、晒晒太阳，本身就是照顾身体的好办法。""")


# --- home feng-shui ---------------------------------------------------------

def flat_plan(g, X=165, Y=24, door_at=150):
    """A two-bedroom flat in top view, north up; returns named points.

    Rooms: master bedroom (north-west), study (north-east), bathroom (east),
    kitchen (south-west) and the living room with the front door in the
    south wall.
    """
    W, H = 270, 232
    Room(g, X, Y, W, H, [("n", 40, 55, "window"), ("n", 185, 55, "window"), ("w", 30, 50, "window"),
                         ("w", 172, 40, "window"), ("s", 100, 40, "window"), ("e", 170, 40, "window"),
                         ("s", door_at, 32, "door", "b", "in")]).draw()
    # partition walls, leaving door gaps
    for seg in ((X, Y + 112, X + 95, Y + 112), (X + 125, Y + 112, X + 135, Y + 112), (X + 135, Y, X + 135, Y + 112),
                (X + 135, Y + 90, X + 145, Y + 90), (X + 175, Y + 90, X + 270, Y + 90),
                (X + 200, Y + 90, X + 200, Y + 100), (X + 200, Y + 128, X + 200, Y + 150),
                (X + 200, Y + 150, X + 270, Y + 150),
                (X, Y + 150, X + 90, Y + 150), (X + 90, Y + 150, X + 90, Y + 168), (X + 90, Y + 205, X + 90, Y + 232)):
        wall(g, *seg, width=3)
    door(g, (X + 95, Y + 112), (X + 125, Y + 112), (0, -1), "a")
    door(g, (X + 145, Y + 90), (X + 175, Y + 90), (0, -1), "b")
    door(g, (X + 200, Y + 100), (X + 200, Y + 128), (1, 0), "a")
    # furniture
    bed(g, X + 28, Y + 5, 62, 74, head="n")
    nightstand(g, X + 10, Y + 6)
    nightstand(g, X + 94, Y + 6)
    wardrobe(g, X + 108, Y + 30, 24, 50)
    desk(g, X + 220, Y + 5, 44, 22, chair="s")
    g.rect(X + 140, Y + 5, 16, 60, fill=WOOD, stroke=INK, width=1)   # bookshelf
    toilet(g, X + 252, Y + 96)
    sink(g, X + 212, Y + 128, 30, 18)
    stove(g, X + 6, Y + 155, 38, 22)
    sink(g, X + 48, Y + 155, 34, 22)
    counter(g, X + 4, Y + 180, 20, 48)
    sofa(g, X + 232, Y + 160, 32, 66, back="e")
    table(g, X + 196, Y + 175, 26, 38)
    g.rect(X + 96, Y + 178, 12, 44, fill=WOOD, stroke=INK, width=1.2)  # TV cabinet
    table(g, X + 112, Y + 122, 40, 22, chairs=4)
    pts = {
        "door": (X + door_at + 16, Y + H), "bed": (X + 59, Y + 42), "master": (X + 20, Y + 95),
        "study": (X + 200, Y + 60), "bath": (X + 235, Y + 120), "kitchen": (X + 45, Y + 200),
        "living": (X + 160, Y + 200), "sofa": (X + 248, Y + 193), "dining": (X + 132, Y + 133),
        "nw": (X + 8, Y + 8), "ne": (X + 262, Y + 8), "sw": (X + 8, Y + 224), "se": (X + 262, Y + 224),
        "hall": (X + 166, Y + 218),
    }
    return pts


@item(1)
def item1():
    g = Svg()
    p = flat_plan(g)
    g.compass(545, 48)
    g.mark(*p["nw"], r=16)
    g.mark(*p["sw"], r=16)
    g.labels([(p["nw"][0] - 8, p["nw"][1], "西北乾位：整洁明亮", "l"),
              (p["sw"][0] - 8, p["sw"][1], "西南坤位：干爽洁净", "l"),
              (*p["door"], "大门：光线充足", "r"), (*p["bed"], "主卧", "l")], 155, 450, gap=30)
    page(1, g, """
按八卦方位的说法，住宅西北属乾，对应一家之主；西南属坤，对应女主人。想让丈夫事业顺遂，老辈人讲究先把西北角收拾得整洁明亮，不堆杂物，也不放垃圾桶；西南一侧保持干爽洁净，象征女主人把家打理得井井有条。大门一带光线充足、出入通畅，一家人进门心情就好，在外打拼的人回到家也能真正放松。""")

    g = Svg()
    X, Y, W, H = 190, 22, 220, 236
    Room(g, X, Y, W, H, [("e", 40, 80, "window"), ("s", 160, 40, "door", "b", "in")]).draw()
    bed(g, X + 4, Y + 70, 100, 84, head="w")
    nightstand(g, X + 4, Y + 50)
    nightstand(g, X + 4, Y + 160)
    wardrobe(g, X + 120, Y + 4, 80, 26)
    g.rect(X + 150, Y + 190, 30, 12, fill=WOOD, stroke=INK, width=1)
    mirror(g, X + 150, Y + 186, 30, 4)
    g.cross_mark(X + 165, Y + 172)
    g.arrow(X + 160, Y + 182, X + 112, Y + 130, color="#999999", width=1.2, dash="4,3")
    g.labels([(X + 4, Y + 112, "床头靠实墙", "l"), (X + 11, Y + 57, "成对床头柜与台灯", "l"),
              (X + 11, Y + 167, "左右对称", "l"), (X + 168, Y + 190, "镜子勿正对床", "r"),
              (X + W - 2, Y + 80, "窗在侧面，不在床头", "r"), (X + 180, Y + H - 8, "床尾避开房门", "r")],
             180, 420, gap=30)
    page(1, g, """
主卧是夫妻休息的地方，旺夫的布置从床开始。床头要靠着实墙，不要顶着窗户，睡得安稳，白天做事才有底气；两侧各放一个床头柜和台灯，成双成对，寓意夫妻同心。梳妆镜不宜正对床铺，夜里起身看见人影容易受惊；床尾也别正冲房门，拉一道帘子或换个方向都能解决。""")

    g = Svg()
    X, Y, W, H = 190, 22, 220, 236
    Room(g, X, Y, W, H, [("w", 60, 90, "window"), ("s", 20, 40, "door", "a", "in")]).draw()
    g.rect(X + 4, Y + 4, 150, 22, fill=WOOD, stroke=INK, width=1.2)   # bookcase on the north wall
    for i in range(1, 6):
        g.line(X + 4 + i * 25, Y + 4, X + 4 + i * 25, Y + 26, stroke="#9a8a70", width=0.8)
    desk(g, X + 70, Y + 120, 80, 40, chair="n")
    g.arrow(X + 110, Y + 120 - 22, X + 110, Y + 36, color="#999999", width=1.2, dash="4,3")
    for dy in (0, 30, 60):
        g.arrow(X - 40, Y + 70 + dy, X + 40, Y + 110 + dy * 0.6, color="#c08a2a", width=1.3)
    g.text(X - 10, Y + 55, "窗光从左侧来", anchor="end")
    g.arrow(X + 110, Y + 175, X + 60, Y + H - 30, color=RED, width=1.4)
    plant(g, X + W - 20, Y + H - 20)
    g.labels([(X + 150, Y + 15, "身后书柜：有靠", "r"), (X + 110, Y + 95, "座位", "r"),
              (X + 150, Y + 140, "书桌面向房门", "r"),
              (X + W - 20, Y + H - 20, "绿植", "r")], 170, 430, gap=30)
    page(1, g, """
给丈夫留一张书桌，是不少家庭的旺夫心得。座位背后最好是实墙或书柜，风水上称为“有靠”，坐着踏实，思路也集中；人面朝房门方向，能看见进出的人，不会被身后动静分神。右利手的人让窗光从左边来，写字时手不挡光。桌面只放正在用的东西，案头清爽，心里也清爽，角落一盆绿植能让眼睛时时歇一歇。""")

    g = Svg()
    for ox, good in ((40, False), (320, True)):
        X, Y, W, H = ox, 40, 220, 170
        Room(g, X, Y, W, H, [("s", 150, 40, "door", "b", "in"), ("e", 50, 60, "window")]).draw()
        if good:
            counter(g, X + 4, Y + 4, W - 8, 32)
            counter(g, X + 4, Y + 36, 32, 100)
            stove(g, X + 60, Y + 8, 44, 24)
            sink(g, X + 8, Y + 70, 24, 40)
            g.check_mark(X + 110, Y + 100, r=10)
            g.text(X + W / 2, Y + H + 24, "L形台面：水火分开", anchor="middle")
        else:
            counter(g, X + 4, Y + 4, W - 8, 32)
            counter(g, X + 4, Y + H - 40, 130, 36)
            stove(g, X + 60, Y + 8, 44, 24)
            sink(g, X + 60, Y + H - 34, 44, 24)
            g.arrow(X + 82, Y + 36, X + 82, Y + H - 40, color=RED, width=1.3, dash="4,3")
            g.cross_mark(X + 110, Y + 85, r=10)
            g.text(X + W / 2, Y + H + 24, "灶台正对水槽", anchor="middle")
        g.text(X + 82, Y - 8, "灶台", size=13, fill=INK, anchor="middle")
    page(1, g, """
厨房关乎一家人的饮食与健康，女主人也常在这里忙碌。传统讲究灶台与水槽不要面对面，左图那样隔着过道正对，被称作水火相冲，说是家里容易起口角；右图做成L形台面，水槽和灶台分在两边，动线顺手，也就化解了。灶台背后要有实墙，不放在窗下，火苗不被风吹乱，更加安全。""")


@item(2)
def item2():
    g = Svg()
    X, Y, W, H = 190, 22, 230, 236
    Room(g, X, Y, W, H, [("n", 120, 80, "window"), ("s", 170, 40, "door", "b", "in")]).draw()
    bed(g, X + 4, Y + 70, 104, 88, head="w", fill="#f5dede")
    nightstand(g, X + 4, Y + 50)
    nightstand(g, X + 4, Y + 164)
    wardrobe(g, X + W - 30, Y + 60, 26, 90)
    g.compass(545, 48)
    hatch_zone(g, X + 3, Y + H - 50, 50, 47)
    for dx in (18, 36):
        g.ellipse(X + dx, Y + H - 20, 7, 5, fill=GOLD, stroke=INK, width=1)
    g.labels([(X + 28, Y + H - 28, "西南角：姻缘位", "l"), (X + 36, Y + H - 20, "成双的小摆件", "r"),
              (X + 11, Y + 57, "台灯一对", "l"), (X + 60, Y + 110, "暖色床品", "r")], 180, 440, gap=30)
    page(2, g, """
在流行的家居风水里，卧室的西南角常被当作姻缘位。这个角落宜干净明亮，摆一对成双的小物件，例如一对鸳鸯摆件或两人的合照，寓意好事成双；最忌堆放旧箱子和杂物，让角落显得阴暗。单身的朋友把这里收拾出来，再放一盏暖色小灯，房间温馨了，人的心情也会随之打开。""")

    g = Svg()
    for ox, good in ((40, False), (320, True)):
        X, Y, W, H = ox, 30, 220, 190
        Room(g, X, Y, W, H, [("n", 140, 60, "window"), ("s", 160, 40, "door", "b", "in")]).draw()
        if good:
            bed(g, X + 60, Y + 4, 84, 100, head="n")
            nightstand(g, X + 40, Y + 6)
            nightstand(g, X + 148, Y + 6)
            g.arrow(X + 50, Y + 130, X + 50, Y + 70, color="#3d7a3d", width=1.3)
            g.arrow(X + 154, Y + 130, X + 154, Y + 70, color="#3d7a3d", width=1.3)
            g.text(X + W / 2, Y + H + 26, "两侧留出通道", anchor="middle")
        else:
            bed(g, X + 4, Y + 4, 84, 100, head="n")
            nightstand(g, X + 92, Y + 6)
            g.cross_mark(X + 46, Y + 130, r=9)
            g.text(X + W / 2, Y + H + 26, "一侧贴墙", anchor="middle")
        g.rect(X + 20 if not good else X + 76, Y + 70, 50, 14, fill="none", stroke="#999999", width=1, dash="3,3")
    g.leader(420, 107, 420, 196, "床底少堆杂物", anchor="middle")
    page(2, g, """
床的摆法也和姻缘有关。床若一侧紧贴墙壁，只留一边上下，民间说是“只给一个人睡的床”；改成右图那样两侧都留出通道、各配一个床头柜，就像给另一半预留了位置。床底尽量不塞满杂物，被褥常晒，空气流通。房间为两个人准备好了，心里对一段感情的期待也会更踏实。""")


@item(3)
def item3():
    g = Svg()
    X, Y, W, H = 210, 40, 180, 180
    Room(g, X, Y, W, H, [("s", 120, 36, "door", "b", "in")]).draw()
    cx, cy = X + W / 2, Y + H / 2
    for a in range(0, 360, 45):
        t = math.radians(a)
        g.line(cx, cy, cx + 120 * math.cos(t), cy + 120 * math.sin(t), stroke="#c9b9a0", width=1, dash="3,4")
    g.rect(X, Y, W, H, fill="none", stroke=INK, width=0.1)
    g.circle(cx, cy, 5, fill=INK, stroke="none")
    spots = {"北": (cx, Y + 18), "南": (cx, Y + H - 18), "东": (X + W - 18, cy), "西": (X + 18, cy)}
    for k, (x, y) in spots.items():
        vase(g, x, y, r=9)
    g.compass(555, 50)
    g.text(cx, Y - 10, "正北：亥卯未年生（猪兔羊）", anchor="middle")
    g.text(cx, Y + H + 24, "正南：巳酉丑年生（蛇鸡牛）", anchor="middle")
    g.text(X - 12, cy - 6, "正西：申子辰年生", anchor="end")
    g.text(X - 12, cy + 14, "（猴鼠龙）", anchor="end")
    g.text(X + W + 12, cy - 6, "正东：寅午戌年生")
    g.text(X + W + 12, cy + 14, "（虎马狗）")
    page(3, g, """
民间推算桃花位，用的是出生年的地支：属猴、鼠、龙的人（申子辰年生），桃花位在正西；属虎、马、狗的人（寅午戌年生），在正东；属蛇、鸡、牛的人（巳酉丑年生），在正南；属猪、兔、羊的人（亥卯未年生），在正北。站在房子中央定好方向，找到属于自己的那一侧，摆上一瓶鲜花，就是最常见的催桃花做法。""")

    g = Svg()
    X, Y, W, H = 180, 28, 240, 224
    Room(g, X, Y, W, H, [("n", 150, 70, "window"), ("s", 180, 40, "door", "b", "in")]).draw()
    bed(g, X + 70, Y + 4, 84, 100, head="n")
    nightstand(g, X + 50, Y + 6)
    nightstand(g, X + 158, Y + 6)
    g.compass(550, 50)
    g.rect(X + 4, Y + 110, 24, 50, fill=WOOD, stroke=INK, width=1)
    vase(g, X + 16, Y + 135, r=10)
    g.mark(X + 16, Y + 135, r=18)
    g.ellipse(X + W - 30, Y + 150, 9, 9, fill="#c9b28a", stroke=INK, width=1)
    g.cross_mark(X + W - 30, Y + 150, r=11)
    g.labels([(X + 6, Y + 135, "正西桃花位：一瓶鲜花", "l"), (X + 16, Y + 125, "常换清水", "l"),
              (X + W - 20, Y + 150, "干花、假花不宜", "r"), (X + 190, Y + 6, "窗户透光", "r")],
             170, 440, gap=30)
    page(3, g, """
以属鼠的人为例，桃花位在正西，就在卧室西墙边放一张小几，摆上一瓶鲜花。花以粉色、红色或带清香的为好，花瓶里常换清水，花谢了及时换新。干花和塑料假花在风水上被认为没有生气，放在桃花位反而不宜。花不必多，一瓶开得精神的就够了。屋里有了花香，人也会更留意打扮和心情，这大概才是桃花真正来临的原因。""")


@item(4)
def item4():
    g = Svg()
    X, Y, W, H = 170, 30, 260, 210
    Room(g, X, Y, W, H, [("s", 110, 40, "door", "a", "in"), ("n", 90, 80, "window")]).draw()
    wall(g, X, Y + 120, X + 80, Y + 120, width=3)
    wall(g, X + 180, Y + 120, X + W, Y + 120, width=3)
    shoe_cabinet(g, X + 4, Y + 160, 24, 46)
    mirror(g, X + W - 8, Y + 150, 4, 50)
    g.circle(X + 130, Y + 150, 6, fill=GOLD, stroke=INK, width=1)
    plant(g, X + W - 30, Y + 135, r=11)
    sofa(g, X + 60, Y + 10, 110, 34, back="n")
    mirror(g, X + 110, Y + 110, 40, 4)
    g.cross_mark(X + 130, Y + 100, r=8)
    g.text(X + 130, Y + 85, "正对大门的镜子", size=13, anchor="middle")
    g.labels([(X + 16, Y + 183, "鞋柜收纳整齐", "l"), (X + 130, Y + 150, "玄关灯明亮", "l"),
              (X + W - 6, Y + 175, "镜子装在侧墙", "r"), (X + W - 30, Y + 135, "圆叶绿植", "r")],
             155, 445, gap=30)
    g.text(X + 130, Y + H + 26, "大门", size=13, fill=INK, anchor="middle")
    page(4, g, """
桃花运从大门口开始。玄关是客人和机会进门的第一站，灯光要亮，鞋子收进鞋柜，地上不乱放杂物，进出才顺畅。全身镜可以装在玄关侧墙，方便出门前整理仪容，但不宜像图中打叉处那样正对大门，老话说会把好运反射出去。再摆一盆叶片圆润的绿植，给人生机勃勃的第一印象。""")

    g = Svg()
    X, Y, W, H = 190, 22, 230, 236
    Room(g, X, Y, W, H, [("e", 50, 90, "window"), ("s", 20, 40, "door", "a", "in")]).draw()
    bed(g, X + 60, Y + 4, 90, 110, head="n", fill="#f3dcd6")
    nightstand(g, X + 40, Y + 6)
    nightstand(g, X + 154, Y + 6)
    g.path("M%s,%s Q%s,%s %s,%s" % (X + W - 6, Y + 50, X + W - 22, Y + 95, X + W - 6, Y + 140), stroke="#c98a8a",
           width=2)
    g.rect(X + 150, Y + 190, 44, 36, fill="#c9b28a", stroke=INK, width=1)
    g.cross_mark(X + 172, Y + 208, r=10)
    g.labels([(X + 105, Y + 60, "柔和暖色床品", "l"), (X + 90, Y + 14, "枕头成对", "l"),
              (X + W - 14, Y + 95, "窗帘白天拉开", "r"), (X + 194, Y + 208, "旧情物件收起", "r")],
             180, 440, gap=30)
    page(4, g, """
卧室的色调宜温柔，粉色、米色、浅杏色的床品都能让人放松，过于冷硬的黑灰大色块不妨少用。枕头成对摆放，给未来的另一半留个位置。前任留下的礼物和照片，整理好收进箱子或送走，心里腾出空间，新的缘分才有落脚处。白天拉开窗帘让阳光照进来，房间有暖意，人也更有精神。""")


@item(5)
def item5():
    g = Svg()
    p = flat_plan(g, door_at=200)
    g.compass(545, 48)
    g.mark(*p["nw"], r=16)
    x, y = 165 + 96, 24 + 157
    plant(g, x + 10, y + 8, r=10)
    g.mark(x + 10, y + 8, r=17)
    g.labels([(p["nw"][0] - 8, p["nw"][1], "西北乾位：贵人方", "l"), (x, y + 8, "入门斜对角：明财位", "l"),
              (165 + 216, 24 + 232, "大门", "r")], 150, 450, gap=30)
    page(5, g, """
想遇见事业有成的伴侣，流行的风水说法给出的思路是：先把“贵人”和“财气”的位置照顾好。住宅西北属乾，代表贵人与男性长辈，宜明亮整洁，可挂一幅气势开阔的山水画；进门斜对角的角落是明财位，放一盆宽叶绿植，保持干净。这些布置其实也在提醒自己：生活有秩序、有品味，自然会吸引同样认真生活的人。""")

    g = Svg()
    X, Y, W, H = 190, 22, 230, 236
    Room(g, X, Y, W, H, [("w", 30, 70, "window"), ("s", 170, 40, "door", "b", "in")]).draw()
    g.rect(X + 4, Y + 40, 30, 50, fill=WOOD, stroke=INK, width=1.2)   # dressing table under the window
    mirror(g, X + 4, Y + 45, 5, 40)
    g.rect(X + 38, Y + 56, 14, 16, fill="#ffffff", stroke=INK, width=1, rx=3)
    bed(g, X + 100, Y + 4, 84, 104, head="n")
    nightstand(g, X + 80, Y + 6)
    nightstand(g, X + 188, Y + 6)
    wardrobe(g, X + 4, Y + 150, 28, 80)
    g.labels([(X + 20, Y + 40, "梳妆台靠窗采光", "l"), (X + 8, Y + 80, "镜面侧对床铺", "l"),
              (X + 18, Y + 190, "衣柜整理有序", "l"), (X + 142, Y + 60, "床", "r")], 175, 440, gap=30)
    page(5, g, """
梳妆台是打扮自己的地方，最好放在靠窗处，借自然光化妆，色彩才准确。镜面侧对着床而非正对，睡前醒后不会被镜中影子惊到。衣柜里把常穿的衣服挂好，旧衣定期整理，出门前几分钟就能搭出得体的一身。外在的用心准备，也是在告诉自己：值得一段彼此欣赏的缘分。""")



def sign_bedroom(g, marks):
    """The bedroom used for the star-sign pages with three marked suggestions."""
    X, Y, W, H = 190, 22, 220, 236
    Room(g, X, Y, W, H, [("n", 130, 70, "window"), ("e", 120, 60, "window"), ("s", 20, 40, "door", "a", "in")]).draw()
    bed(g, X + 4, Y + 60, 104, 90, head="w")
    nightstand(g, X + 4, Y + 40)
    nightstand(g, X + 4, Y + 156)
    wardrobe(g, X + W - 30, Y + 4, 26, 90)
    g.rect(X + 130, Y + H - 40, 60, 36, fill=WOOD, stroke=INK, width=1.2)
    pts = {"wall": (X + 3, Y + 138), "pillow": (X + 20, Y + 85), "quilt": (X + 70, Y + 105),
           "lamp": (X + 11, Y + 47), "lamp2": (X + 11, Y + 163), "window": (X + 165, Y + 2),
           "window_e": (X + W - 2, Y + 150), "wardrobe": (X + W - 17, Y + 50), "desk": (X + 160, Y + H - 22),
           "floor": (X + 150, Y + 140), "corner": (X + W - 16, Y + H - 60), "door": (X + 40, Y + H)}
    for key in marks:
        g.mark(*pts[key[0]], r=12)
    g.labels([(*pts[k], t, sd) for k, t, sd in marks], 172, 430, gap=28)


@item(6)
def item6():
    g = Svg()
    sign_bedroom(g, [("quilt", "白羊：床品点一抹红", "l"), ("window", "狮子：采光充足", "r"),
                     ("floor", "射手：留出活动空地", "r")])
    page(6, g, """
火象三星座热情外放，卧室宜明亮有朝气。白羊座（3月21日至4月19日）可在床品上点一抹红，比如一对红色靠枕，激发行动力；狮子座（7月23日至8月22日）喜欢被阳光照着，卧室采光要好，灯光选暖黄色；射手座（11月23日至12月21日）向往自由，地上留出一块空地，墙上挂几张旅行照片，房间不憋闷，心也跟着开阔。""")

    g = Svg()
    sign_bedroom(g, [("quilt", "金牛：柔软好料的床品", "l"), ("wardrobe", "处女：衣柜分格收纳", "r"),
                     ("wall", "摩羯：床头靠实墙", "l")])
    page(6, g, """
土象三星座务实稳重，卧室讲究舒适与秩序。金牛座（4月20日至5月20日）重视触感，在床垫和棉质床品上舍得花心思，睡得好，桃花也来得自然；处女座（8月23日至9月22日）爱整洁，衣柜分格收纳，桌面一尘不染，心情才舒展；摩羯座（12月22日至1月19日）需要安全感，床头紧靠实墙，选实木家具，踏实安稳。""")

    g = Svg()
    sign_bedroom(g, [("lamp", "双子：床头放几本书", "l"), ("lamp2", "天秤：两侧对称摆设", "l"),
                     ("window_e", "水瓶：窗户常开通风", "r")])
    page(6, g, """
风象三星座重交流、爱新鲜。双子座（5月21日至6月21日）好奇心强，床头放几本喜欢的书或杂志，聊天时总有话题；天秤座（9月23日至10月23日）追求和谐之美，床头柜、台灯两边对称，色彩搭配协调，自己看着舒服，客人也觉得有品味；水瓶座（1月20日至2月18日）不喜欢拘束，窗户常开，家具简洁，给房间留出呼吸的空间。""")

    g = Svg()
    sign_bedroom(g, [("pillow", "巨蟹：柔软抱枕", "l"), ("window", "天蝎：遮光窗帘", "r"),
                     ("desk", "双鱼：一瓶鲜花", "r")])
    page(6, g, """
水象三星座感情细腻，卧室要给人被包围的安心感。巨蟹座（6月22日至7月22日）恋家，床上多放几个柔软抱枕，摆一张家人合照；天蝎座（10月24日至11月22日）注重隐私，挂一副遮光好的窗帘，睡眠深沉，气色自然好；双鱼座（2月19日至3月20日）浪漫多情，书桌上插一瓶淡雅的鲜花，浅蓝、浅紫的小物件能让心绪柔和下来。""")


def living_room(g, X=180, Y=24, W=240, H=232, door=("s", 170, 40, "door", "b", "in"), sofa_back="w",
                windows=(("n", 70, 100, "window"),), tv_=True):
    """A living room with the front door, sofa, tea table and TV; returns named points."""
    Room(g, X, Y, W, H, list(windows) + [door]).draw()
    pts = {}
    if sofa_back == "w":
        sofa(g, X + 4, Y + 60, 38, 110, back="w")
        table(g, X + 62, Y + 90, 40, 50)
        if tv_:
            g.rect(X + W - 20, Y + 70, 16, 90, fill=WOOD, stroke=INK, width=1.2)
            g.rect(X + W - 14, Y + 80, 4, 70, fill=INK, stroke="none")
        pts.update(sofa=(X + 22, Y + 115), tea=(X + 82, Y + 115), tv=(X + W - 12, Y + 115),
                   back=(X + 3, Y + 115))
    return pts


@item(7)
def item7():
    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    pts = living_room(g, X, Y, W, H)
    dx, dy = X + 190, Y + H
    g.arrow(dx, dy - 6, X + 28, Y + 28, color=RED, width=1.5)
    plant(g, X + 20, Y + 20, r=12)
    g.mark(X + 20, Y + 20, r=20)
    g.labels([(X + 20, Y + 20, "入门斜对角：明财位", "l"), (dx - 22, dy - 30, "大门（门向右开）", "r"),
              (X + 100, Y + 140, "视线斜穿客厅", "r")], 170, 430, gap=30)
    page(7, g, """
家居开运，最常被提起的是“明财位”：站在大门口朝屋里看，与大门成对角线的那个角落就是。门若靠右开，财位多在左侧斜对角，反之亦然。这个角落宜亮、宜静、宜整洁，可以摆一盆宽叶常绿植物，或放一张舒服的单人椅；不宜堆杂物，也不宜正好是走道。进门就看见一片生机，整个家都显得有精神。""")

    g = Svg()
    X, Y, W, H = 160, 24, 280, 200
    Room(g, X, Y, W, H, [("s", 120, 40, "door", "a", "in"), ("n", 30, 70, "window")]).draw()
    wall(g, X + 200, Y, X + 200, Y + 110, width=3)
    wall(g, X + 200, Y + 110, X + 230, Y + 110, width=3)
    toilet(g, X + 250, Y + 20)
    plant(g, X + 140, Y + 80, r=13)
    g.arrow(X + 140, Y + H - 8, X + 140, Y + 100, color="#3d7a3d", width=1.5)
    g.arrow(X + 146, Y + H - 8, X + 238, Y + 116, color=RED, width=1.2, dash="4,3")
    g.cross_mark(X + 238, Y + 128, r=8)
    g.text(X + 140, Y + H + 22, "大门", size=13, fill=INK, anchor="middle")
    g.labels([(X + 140, Y + 70, "开门见绿：舒心", "l"), (X + 232, Y + 112, "开门见厕门：宜遮挡", "r"),
              (X + 66, Y + 2, "窗户", "l")], 150, 450, gap=30)
    page(7, g, """
打开大门的第一眼很要紧，民间有“开门见绿、开门见红”之说：迎面是一盆绿植或一幅喜庆的画，让人一进门就舒心。若一开门就看见卫生间的门，则被认为不雅，也容易把异味带到客厅，可以让卫生间门常关，或加一道屏风、门帘隔开。一进门就能放松下来，家才真正起到了休息充电的作用。""")

    g = Svg()
    p = flat_plan(g)
    g.path("M285,278 L285,160 L275,140 L245,60 L234,14", stroke="#4a8ab0", width=1.8, dash="6,4")
    g.arrowhead(232, 6, math.atan2(-8, -2), fill="#4a8ab0")
    g.curved_arrow(470, 220, 430, 220, 412, 210, color="#4a8ab0", width=1.6)
    g.compass(545, 48)
    g.labels([(281, 150, "南北窗对开：穿堂风", "l"), (232, 16, "北窗", "l"), (285, 262, "南窗", "l"),
              (440, 218, "东窗常开换气", "r")], 155, 450, gap=30)
    page(7, g, """
说到底，好风水离不开阳光和空气。南北两面都有窗的房子，把窗户对开，风能穿过整套房，屋里潮气和浊气很快散去；白天拉开窗帘，让阳光照进客厅和卧室，人的精神也跟着亮起来。家里常开窗通风，被褥经常晒，角落不积灰，比任何摆件都更能让家运兴旺，因为住在里面的人身体好、心情好。""")

    g = Svg()
    X, Y, W, H = 170, 30, 260, 200
    Room(g, X, Y, W, H, [("w", 70, 40, "door", "a", "in"), ("n", 150, 60, "window")]).draw()
    toilet(g, X + 220, Y + 20)
    bathtub(g, X + 6, Y + 6, 110, 50)
    sink(g, X + 200, Y + H - 36, 44, 28)
    g.circle(X + 190, Y + 12, 9, fill="#dddddd", stroke=INK, width=1)
    for a in range(0, 360, 60):
        t = math.radians(a)
        g.line(X + 190, Y + 12, X + 190 + 8 * math.cos(t), Y + 12 + 8 * math.sin(t), stroke=INK, width=0.8)
    plant(g, X + 130, Y + H - 20, r=10)
    g.labels([(X, Y + 90, "卫生间门常关", "l"), (X + 190, Y + 12, "排气扇常开", "r"), (X + 230, Y + 30, "马桶盖随手合上", "r"),
              (X + 130, Y + H - 20, "耐湿绿植", "l"), (X + 222, Y + H - 22, "台面干爽", "r")], 155, 445, gap=30)
    page(7, g, """
卫生间是家中湿气最重的地方，传统风水把它看作需要“收”的位置。门要常关，马桶用完随手合上盖子，排气扇常开，窗户保持通风，地面和台面及时擦干。角落放一盆绿萝之类耐湿的植物，既吸收湿气又添生气。卫生间干净干爽，异味和霉菌不往客厅卧室跑，全家人住得健康，好运才有依托。""")


@item(8)
def item8():
    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    living_room(g, X, Y, W, H)
    for (x, y, d) in ((X + 28, Y + 22, "s"), (X + 210, Y + 28, "w")):
        g.rect(x - 14, y - 12, 28, 24, fill=GOLD, stroke=INK, width=1.2)
        g.circle(x, y, 6, fill="#c0392b", stroke=INK, width=1)
    g.arrow(X + 28, Y + 36, X + 70, Y + 80, color=RED, width=1.4)
    g.arrow(X + 202, Y + 44, X + 190, Y + H - 10, color=RED, width=1.4)
    g.labels([(X + 28, Y + 22, "文财神：面向屋内", "l"), (X + 210, Y + 28, "武财神：面向大门", "r"),
              (X + 190, Y + H, "大门", "r")], 170, 430, gap=30)
    page(8, g, """
民间供奉财神，有文武之分。文财神如比干、范蠡，形象儒雅，一般认为应面向屋内，寓意把财气请进家来，适合上班族和读书人；武财神如关公、赵公明，手持兵器，常摆在能看见大门的位置，面朝门外，取其镇守门户、挡住是非之意，做生意的人家多供武财神。无论哪一种，都宜放在客厅这样的公共空间，而不是卧室。""")

    g = Svg()
    g.rect(60, 20, 420, 30, fill="#e4dccd", stroke=INK, width=1.5)      # beam
    g.rect(40, 50, 520, 170, fill="#f6f0e4", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(340, 130, 160, 90, fill=WOOD, stroke=INK, width=1.5)          # cabinet
    g.path("M395,128 L400,88 Q420,76 440,88 L445,128 Z", fill=GOLD, stroke=INK, width=1.5)
    g.circle(420, 72, 12, fill="#f3dcc0", stroke=INK, width=1.5)
    g.rect(374, 116, 14, 12, fill="#b5893a", stroke=INK, width=1)
    g.ellipse(468, 124, 14, 5, fill="#e8904a", stroke=INK, width=1)
    g.rect(80, 90, 70, 130, fill=WOOD, stroke=INK, width=1.2)
    g.path("M100,90 L105,64 Q115,56 125,64 L130,90 Z", fill=GOLD, stroke=INK, width=1)
    g.circle(115, 52, 8, fill="#f3dcc0", stroke=INK, width=1)
    g.cross_mark(115, 36, r=9)
    g.check_mark(525, 100, r=10)
    g.leader(200, 50, 175, 88, "横梁之下不宜供奉")
    g.leader(440, 92, 508, 88, "背靠实墙")
    g.leader(478, 124, 508, 128, "鲜果")
    g.leader(376, 122, 330, 112, "香炉", anchor="end")
    g.leader(350, 180, 330, 185, "供台稳固，高过腰部", anchor="end")
    page(8, g, """
从正面看，财神的位置有几条讲究。背后要靠实墙，不对着窗户或走道，寓意有依靠、财气不外漏；头顶不宜压着横梁，图左那样放在梁下，民间认为财神“受压”，也显得局促。供台要稳固，高度在腰部以上，神像不要直接摆在地上或低矮的鞋柜上。前面放香炉和一盘鲜果，朴素整洁，就是一份心意。""")

    g = Svg()
    p = flat_plan(g)
    g.compass(545, 48)
    bad = [(p["bed"], "卧室里：不宜"), ((165 + 200, 24 + 114), "正对卫生间门：不宜"), ((165 + 45, 24 + 168), "厨房灶边：不宜")]
    for (x, y), _ in bad:
        g.cross_mark(x, y, r=8)
    good = (165 + 100, 24 + 200)
    g.star(*good, r=9)
    g.labels([(p["bed"][0], p["bed"][1], "卧室里：不宜", "l"), (165 + 200, 24 + 114, "正对卫生间门：不宜", "r"),
              (165 + 45, 24 + 168, "厨房灶边：不宜", "l"), (good[0], good[1], "客厅靠墙：宜", "l")],
             155, 450, gap=30)
    page(8, g, """
哪里不宜请财神？最常听到的有三处。一是卧室，那是休息的私密空间，神像在旁，人反而不自在；二是正对卫生间门的地方，被认为对神明不敬，气味也不宜人；三是厨房灶台边，油烟重，神像容易脏污。图中五角星所在的客厅靠墙一角，明亮、安静、人人看得见，才是合适的位置。""")

    g = Svg()
    g.rect(40, 40, 520, 180, fill="#f6f0e4", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(200, 140, 200, 80, fill=WOOD, stroke=INK, width=1.5)
    g.path("M285,138 L290,96 Q300,86 310,96 L315,138 Z", fill=GOLD, stroke=INK, width=1.5)
    g.circle(300, 80, 11, fill="#f3dcc0", stroke=INK, width=1.5)
    for x in (228, 372):
        g.rect(x - 5, 118, 10, 20, fill="#f2e6b8", stroke=INK, width=1)
        g.ellipse(x, 113, 4, 5, fill="#f4c04a", stroke="none")
    g.rect(250, 128, 16, 10, fill="#b5893a", stroke=INK, width=1)
    g.ellipse(340, 134, 14, 5, fill="#e8904a", stroke=INK, width=1)
    g.rect(440, 50, 24, 170, fill="#e9d0d0", stroke=INK, width=1)   # curtain
    g.arrow(400, 120, 436, 120, color=RED, width=1.2)
    g.labels([(228, 116, "电子烛灯代替明火", "l"), (258, 128, "香炉：用后熄灭", "l"),
              (340, 134, "鲜果清水常换", "r"), (452, 80, "远离窗帘等易燃物", "r"),
              (300, 180, "常擦拭，保持洁净", "r")], 185, 475, gap=28, split=300)
    page(8, g, """
供奉财神也要顾及安全。如今不少人家用电子烛灯代替真蜡烛，省心又不怕火；若要上香，香炉放稳，人离开前确认熄灭，供台离窗帘、纸张等易燃物远一些，屋里记得通风。供品以鲜果和清水为主，坏了就换，神像和台面常擦拭。诚心体现在整洁与用心上，而不在供品多少。""")



@item(9)
def item9():
    g = Svg()
    for ox, after in ((40, False), (320, True)):
        X, Y, W, H = ox, 30, 220, 190
        Room(g, X, Y, W, H, [("n", 70, 60, "window"), ("s", 80, 40, "door", "a", "in")]).draw()
        if not after:
            wall(g, X, Y + 90, X + 150, Y + 90, width=3)
            wall(g, X + 190, Y + 90, X + W, Y + 90, width=3)
            door(g, (X + 150, Y + 90), (X + 190, Y + 90), (0, -1), "a")
            bed(g, X + 10, Y + 8, 50, 64, head="n", double=False)
            sofa(g, X + 130, Y + 140, 80, 30, back="s")
            g.text(X + W / 2, Y + H + 26, "改动前：隔墙挡住视线", anchor="middle")
        else:
            wall(g, X, Y + 90, X + 20, Y + 90, width=3)
            g.line(X + 20, Y + 90, X + W, Y + 90, stroke="#aaaaaa", width=2, dash="5,4")
            sofa(g, X + 130, Y + 140, 80, 30, back="s")
            g.arrow(X + 100, Y + H - 8, X + 100, Y + 8, color=RED, width=1.8)
            g.cross_mark(X + 140, Y + 60, r=9)
            g.text(X + W / 2, Y + H + 26, "拆墙后：大门直通窗户", anchor="middle")
    page(9, g, """
不少人装修时爱拆墙，想让屋子显得通透。可像右图那样，隔墙一拆，大门与窗户连成一条直线，就成了风水上说的“穿堂”：一进门便望见窗外，屋里藏不住气，实际生活中也少了隐私，冬天冷风直灌。想要开阔，不妨保留一段矮墙，或改成玻璃隔断、通顶书架，视线和风都拐个弯，既敞亮又安稳。""")

    g = Svg()
    X, Y, W, H = 150, 30, 300, 200
    Room(g, X, Y, W, H, [("s", 200, 40, "door", "a", "in"), ("n", 30, 80, "window")]).draw()
    g.rect(X + 140, Y, 12, 120, fill="#b0a090", stroke=INK, width=1.5)
    for k in range(0, 120, 10):
        g.line(X + 140, Y + k, X + 152, Y + k + 10, stroke=INK, width=0.8)
    g.rect(X, Y + H, 140, 40, fill="#f0f4f6", stroke=INK, width=1, dash="5,4")
    bed(g, X + 20, Y + 10, 70, 90, head="n")
    g.rect(X + 200, Y + 10, 90, 70, fill=WATER, stroke=RED, width=1, dash="4,3", opacity=0.5)
    toilet(g, X + 245, Y + 20)
    g.cross_mark(X + 270, Y + 60, r=8)
    g.labels([(X + 146, Y + 60, "承重墙：不可拆改", "r"), (X + 20, Y + H + 20, "阳台并入：做好防水保温", "l"),
              (X + 290, Y + 45, "卫生间乱挪：不宜", "r"), (X + 55, Y + 55, "卧室", "l")], 140, 465, gap=30)
    page(9, g, """
改房之前先看结构图。承重墙撑着整栋楼，无论风水怎么讲都不能拆改，这是安全底线，也是物业和法规的要求。阳台并入室内，要做好防水与保温；卫生间、厨房这类用水的房间，不宜随意挪到原本是卧室或客厅的位置，排水管走不通，日后渗漏更添麻烦。老话说“宅以形势为身体”，动大手术前多请教懂行的人。""")


@item(10)
def item10():
    g = Svg()
    cells = [("西北", "金", "白、银灰", "#f4f4f4"), ("北", "水", "黑、深蓝", "#c9d3e0"), ("东北", "土", "黄、米色", "#f3e7c4"),
             ("西", "金", "白、银灰", "#f4f4f4"), ("中", "土", "黄、米色", "#f3e7c4"), ("东", "木", "青、绿", "#d3e6cf"),
             ("西南", "土", "黄、米色", "#f3e7c4"), ("南", "火", "红、橙", "#f4d0c4"), ("东南", "木", "青、绿", "#d3e6cf")]
    X, Y, S = 180, 22, 78
    for i, (d, e, c, col) in enumerate(cells):
        x, y = X + (i % 3) * S, Y + (i // 3) * S
        g.rect(x, y, S, S, fill=col, stroke=INK, width=1.2)
        g.text(x + S / 2, y + 30, "%s属%s" % (d, e), size=14, fill=INK, anchor="middle")
        g.text(x + S / 2, y + 54, c, size=14, anchor="middle")
    g.rect(X, Y, 3 * S, 3 * S, stroke=INK, width=3)
    g.compass(520, 60)
    g.text(520, 150, "九宫方位配色", size=14, fill=INK, anchor="middle")
    g.text(520, 172, "上北下南", size=13, fill="#666666", anchor="middle")
    page(10, g, """
五行与方位、颜色相配，是装修选色的老依据：东方属木，宜青绿；南方属火，宜红、橙等暖色；西方属金，宜白与银灰；北方属水，宜黑与深蓝；中央属土，宜黄与米色。东南同属木，西北同属金，西南与东北属土。用的时候不必整面墙刷满，一个抱枕、一幅画、一块地毯点到为止，既合讲究又不显突兀。""")

    g = Svg()
    X, Y = 165, 24
    tints = [(X, Y, 135, 112, "#f6e2dc"), (X + 135, Y, 135, 90, "#e0eedb"), (X + 200, Y + 90, 70, 60, "#dcebf3"),
             (X, Y + 150, 90, 82, "#f2f2f2"), (X + 90, Y + 112, 180, 120, "#f7eedc")]
    p = flat_plan(g)
    for x, y, w, h, col in tints:
        g.rect(x + 2, y + 2, w - 4, h - 4, fill=col, stroke="none", opacity=0.55)
    g.labels([(X + 20, Y + 95, "卧室：米白浅粉", "l"), (X + 190, Y + 70, "书房：淡绿护眼", "r"),
              (X + 250, Y + 140, "卫生间：浅蓝或白", "r"), (X + 30, Y + 215, "厨房：浅色易清洁", "l"),
              (X + 180, Y + 225, "客厅：暖白浅木色", "r")], 155, 450, gap=30)
    page(10, g, """
分房间来看，选色的讲究更贴近生活。卧室用米白、浅粉、浅杏这类柔和的颜色，有助入睡；客厅是全家团聚的地方，暖白或浅木色让人放松又明亮；书房刷淡绿，护眼又让人专注；厨房墙面宜浅，油污一眼看见，好打扫；卫生间用浅蓝或白色，显得干净清爽。大面积的深红、纯黑放在卧室，容易让人烦躁压抑，少用为好。""")


@item(11)
def item11():
    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    living_room(g, X, Y, W, H)
    armchair(g, X + 10, Y + 10, 30, back="n")
    g.circle(X + 56, Y + 16, 8, fill=GOLD, stroke=INK, width=1)
    plant(g, X + 20, Y + 52, r=10)
    g.mark(X + 30, Y + 30, r=34)
    g.labels([(X + 25, Y + 25, "财位：单人椅可坐", "l"), (X + 56, Y + 16, "落地灯常亮", "r"),
              (X + 20, Y + 52, "宽叶常绿植物", "l"), (X + 190, Y + H, "大门", "r")], 170, 430, gap=30)
    page(11, g, """
客厅的财位在入门斜对角，风水上讲究它“宜坐宜卧”：放一张舒服的单人椅或沙发一角，有人常坐，财气就有人“守”着。旁边立一盏落地灯，傍晚早早打开，角落不昏暗；再配一盆叶片宽厚的常绿植物，比如发财树、橡皮树，寓意财源常青。这里忌压着沉重的柜子，也别让杂物堆成小山，干净宽松才显得有余裕。""")

    g = Svg()
    for ox, good in ((40, False), (320, True)):
        X, Y, W, H = ox, 30, 220, 190
        Room(g, X, Y, W, H, [("s", 150, 40, "door", "b", "in"), ("n", 60, 100, "window")]).draw()
        if good:
            sofa(g, X + 4, Y + 50, 36, 100, back="w")
            table(g, X + 60, Y + 75, 34, 50)
            g.rect(X + W - 18, Y + 60, 14, 80, fill=WOOD, stroke=INK, width=1)
            g.check_mark(X + 120, Y + 100, r=10)
            g.text(X + W / 2, Y + H + 26, "沙发背靠实墙", anchor="middle")
        else:
            sofa(g, X + 120, Y + 110, 90, 34, back="s")
            table(g, X + 140, Y + 60, 50, 30)
            g.arrow(X + 170, Y + H - 4, X + 165, Y + 150, color=RED, width=1.4)
            g.cross_mark(X + 60, Y + 100, r=10)
            g.text(X + W / 2, Y + H + 26, "沙发背对大门", anchor="middle")
    page(11, g, """
沙发是客厅的主角，摆法讲究“背后有靠”。右图沙发背靠一整面实墙，坐着踏实，寓意主人在外也有贵人撑腰；左图沙发背对大门，人坐下时身后有人进出，心里总不安稳，在风水上被认为难以聚财。实在只能这样摆，可在沙发后加一张矮柜或一排绿植，当作“靠山”，同时也让走道更分明。""")

    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    living_room(g, X, Y, W, H)
    aquarium(g, X + 120, Y + H - 26, 40, 20)
    g.check_mark(X + 140, Y + H - 40, r=8)
    g.rect(X + 4, Y + 172, 30, 16, fill=WATER, stroke=INK, width=1)
    g.cross_mark(X + 19, Y + 198, r=7)
    g.rect(X + 4, Y + 4, 40, 16, fill=WATER, stroke=INK, width=1)
    g.cross_mark(X + 24, Y + 32, r=7)
    g.labels([(X + 140, Y + H - 14, "入门一侧：宜放鱼缸", "l"), (X + 19, Y + 180, "沙发背后：不宜", "l"),
              (X + 24, Y + 12, "财位：宜静不宜水", "l"), (X + 190, Y + H, "大门", "r")], 170, 430, gap=30)
    page(11, g, """
鱼缸是招财摆设里最受欢迎的一件，位置却有讲究。常听人说财位宜静不宜动，水在财位上晃荡，反而留不住财，所以鱼缸多放在大门进来的一侧，让流动的水迎着来人。沙发背后也不宜放鱼缸，背后有水，坐着不踏实。鱼不求多，养得健康、水常换、过滤常开，缸里清亮，才配得上“年年有余”的好意头。""")

    g = Svg()
    g.rect(40, 20, 520, 34, fill="#e4dccd", stroke=INK, width=1.5)
    g.rect(40, 54, 520, 166, fill="#f6f0e4", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.path("M150,54 L150,84 L450,84 L450,54", fill="#f3ede0", stroke=INK, width=1.2, dash="5,3")
    g.rect(170, 150, 260, 70, fill="#e8d8c8", stroke=INK, width=1.5, rx=6)
    g.rect(170, 130, 260, 30, fill="#d6c0aa", stroke=INK, width=1.2, rx=6)
    g.rect(240, 96, 120, 30, fill="#eef3ea", stroke=INK, width=1.2)
    g.path("M248,120 L268,104 L284,116 L300,100 L320,118 L352,110", stroke="#6d8a5a", width=1.2)
    for x in (220, 380):
        g.ellipse(x, 92, 14, 5, fill=GOLD, stroke=INK, width=1)
    g.text(300, 42, "横梁压在沙发上方", anchor="middle")
    g.labels([(300, 84, "做吊顶把梁藏起", "r"), (380, 92, "筒灯补光", "r"),
              (300, 108, "山水画作靠山", "l"), (300, 185, "沙发", "l")], 150, 470, gap=26, split=300)
    page(11, g, """
从侧面看客厅，还有一处常被忽视：沙发正上方若横着一道粗梁，坐在下面的人会有压迫感，俗称“横梁压顶”，说是家人容易觉得辛苦劳碌。装修时做一圈吊顶把梁包起来，再嵌几盏筒灯，顶面平整明亮，问题就化解了。沙发背后的墙上挂一幅山水画，画中山峦在后、水流向内，寓意有靠山又有财源。""")



def screen(g, x, y, w, h=8):
    """A folding screen in top view: a zigzag of panels."""
    n = max(3, int(w // 16))
    pts = [(x + i * w / n, y + (h if i % 2 else 0)) for i in range(n + 1)]
    g.poly(pts, stroke="#7a5a3a", width=3, closed=False)


@item(12)
def item12():
    g = Svg()
    X, Y, W, H = 160, 30, 280, 200
    Room(g, X, Y, W, H, [("s", 120, 40, "door", "a", "in"), ("n", 110, 60, "window")]).draw()
    # The air from the door meets the screen and goes round its end instead
    # of running straight through to the window.
    g.path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(f(v) for v in (
        X + 140, Y + H - 6, X + 140, Y + 156, X + 140, Y + 146, X + 204, Y + 156, X + 200, Y + 124,
        X + 196, Y + 100, X + 150, Y + 96, X + 144, Y + 60)), stroke=RED, width=1.2, dash="5,4")
    g.arrow(X + 144, Y + 60, X + 141, Y + 10, color=RED, width=1.2, dash="5,4")
    screen(g, X + 100, Y + 130, 80)
    sofa(g, X + 4, Y + 60, 36, 100, back="w")
    g.labels([(X + 140, Y + 4, "窗户", "r"), (X + 201, Y + 112, "气流绕屏风而行", "r"),
              (X + 120, Y + 134, "玄关屏风：让气流转弯", "l"), (X + 140, Y + H, "大门", "r")], 150, 450, gap=30)
    page(12, g, """
穿堂煞是最常见的一种：大门与对面的窗户或后门连成一条直线，一眼望穿。风水上认为气流直进直出，家里留不住财，也不利健康；从生活看，冷风直灌，屋里的动静从门外就看得一清二楚。化解办法很简单，在进门处设一道屏风或玄关柜，让人和风都绕一下，窗前再挂一层纱帘，屋子立刻有了层次。""")

    g = Svg()
    X, Y, W, H = 130, 40, 340, 180
    g.rect(X, Y + 70, W, 40, fill=FLOOR, stroke="none")
    Room(g, X, Y, 160, 70, [("s", 60, 36, "door", "a", "in")]).draw()
    Room(g, X, Y + 110, 160, 70, [("n", 60, 36, "door", "b", "in")]).draw()
    g.line(X, Y + 70, X, Y + 110, stroke=INK, width=WALL)
    g.line(X + W, Y + 70, X + W, Y + 110, stroke=INK, width=WALL)
    g.line(X + 160, Y + 70, X + W, Y + 70, stroke=INK, width=WALL)     # corridor walls
    g.line(X + 160, Y + 110, X + W, Y + 110, stroke=INK, width=WALL)
    g.arrow(X + 78, Y + 76, X + 78, Y + 106, color=RED, width=1.3)
    g.arrow(X + 78, Y + 104, X + 78, Y + 74, color=RED, width=1.3)
    g.rect(X + 56, Y + 66, 44, 4, fill=PINK, stroke=RED, width=1)
    g.labels([(X + 60, Y + 50, "卧室房门", "l"), (X + 96, Y + 132, "对面房门", "l"), (X + 82, Y + 90, "两门正对", "r")],
             120, 482, gap=30)
    g.leader(X + 96, Y + 66, X + 172, Y + 40, "挂一道门帘")
    page(12, g, """
两扇门正面相对，民间称为“门冲”或“对门煞”，说是两家或两个房间的人容易口角不和。过道两侧的卧室门对着开，夜里彼此的灯光声响互相打扰，这倒是实实在在的。化解时，在其中一扇门内侧挂一道布帘或珠帘，平时把门关好；若是自家大门对着邻居大门，在门口放一块好看的地垫、保持门面整洁，彼此客客气气就好。""")

    g = Svg()
    g.rect(40, 20, 520, 200, fill="#f6f0e4", stroke="none")
    g.rect(40, 20, 520, 14, fill="#e4dccd", stroke=INK, width=1.5)
    g.rect(230, 34, 60, 40, fill="#e4dccd", stroke=INK, width=1.5)       # beam in section
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(120, 160, 230, 40, fill=CLOTH, stroke=INK, width=1.5, rx=4)
    g.rect(120, 200, 230, 20, fill=WOOD, stroke=INK, width=1.2)
    g.rect(100, 120, 20, 100, fill=WOOD, stroke=INK, width=1.5)
    g.ellipse(150, 154, 24, 8, fill="#ffffff", stroke=INK, width=1.2)
    g.arrow(260, 80, 260, 150, color=RED, width=1.4, dash="4,3")
    g.path("M290,74 L420,74", stroke="#999999", width=1, dash="5,4")
    g.arrow(360, 180, 420, 180, color="#3d7a3d", width=1.4)
    g.labels([(262, 54, "横梁", "r"), (262, 120, "梁下压床", "r"), (150, 154, "枕头", "l"),
              (420, 180, "把床移出梁下", "r"), (400, 74, "或做吊顶与梁齐平", "r")], 90, 430, gap=26)
    page(12, g, """
横梁压床，是卧室里最被在意的煞气。这是从侧面看的剖面：粗大的梁正好横在床的上方，躺着抬头就看见，据说会让人睡不踏实、头部不适；心理上的压迫感，确实会影响睡眠。最直接的办法是把床挪开，让梁落在床尾以外或过道上方；挪不开，就做吊顶与梁底齐平，顶面平整了，压迫感也就消失。""")

    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    Room(g, X, Y, W, H, [("s", 170, 40, "door", "b", "in"), ("n", 60, 80, "window")]).draw()
    g.rect(X + 150, Y + 80, 30, 30, fill="#d8cfc0", stroke=INK, width=2)   # column
    sofa(g, X + 4, Y + 110, 36, 100, back="w")
    g.arrow(X + 148, Y + 112, X + 48, Y + 150, color=RED, width=1.3, dash="4,3")
    plant(g, X + 140, Y + 122, r=10)
    g.labels([(X + 180, Y + 80, "柱子尖角", "r"), (X + 140, Y + 122, "角前放一盆绿植", "r"),
              (X + 22, Y + 160, "沙发被角冲着", "l")], 170, 430, gap=30)
    page(12, g, """
屋里突出的柱子或墙角，若棱角正对着沙发、床或书桌，风水书里叫“尖角煞”，认为会让人心神不宁、容易磕碰；实际上，尖角也确实易伤人，尤其家里有孩子时。化解方法有几种：在角前摆一盆枝叶茂密的绿植挡住锋芒；把柱子包成圆角，或做成书架、展示柜；再不然，挪一挪家具，让座位避开尖角所指的方向。""")

    g = Svg()
    X, Y, W, H = 160, 30, 280, 200
    Room(g, X, Y, W, H, [("s", 40, 40, "door", "a", "in"), ("n", 160, 80, "window")]).draw()
    wall(g, X + 110, Y, X + 110, Y + 110, width=3)
    wall(g, X, Y + 110, X + 40, Y + 110, width=3)
    stove(g, X + 30, Y + 70, 40, 24)
    counter(g, X + 4, Y + 96, 100, 12)
    g.arrow(X + 60, Y + H - 6, X + 50, Y + 98, color=RED, width=1.3, dash="4,3")
    g.line(X + 42, Y + 110, X + 108, Y + 110, stroke="#7a5a3a", width=3, dash="8,3")
    g.labels([(X + 50, Y + 80, "灶台", "l"), (X + 90, Y + 110, "加一道推拉门", "r"),
              (X + 60, Y + 160, "开门即见灶", "l"), (X + 60, Y + H, "大门", "l")], 150, 450, gap=30)
    page(12, g, """
一开大门就看见灶台，老话称为“开门见灶”，说是钱财容易流出、家人脾气急躁。换个角度想，厨房的油烟和热气正对大门散出，客人一进门闻到的都是饭菜味，也不雅观。开放式厨房最容易有这个问题，加一道玻璃推拉门，或在门口设一面隔断墙，既挡住视线，也把油烟关在厨房里。""")


@item(13)
def item13():
    g = Svg()
    g.rect(40, 20, 520, 200, fill="#efe6d6", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(220, 70, 160, 150, fill="#b8562f", stroke=INK, width=2)
    g.line(300, 70, 300, 220, stroke=INK, width=1.5)
    g.rect(206, 60, 188, 10, fill="#8c6a4a", stroke=INK, width=1)
    g.rect(240, 26, 120, 28, fill="#d8342c", stroke=INK, width=1)
    g.rect(186, 76, 26, 140, fill="#d8342c", stroke=INK, width=1)
    g.rect(388, 76, 26, 140, fill="#d8342c", stroke=INK, width=1)
    for x in (260, 340):
        g.poly([(x, 120), (x + 18, 138), (x, 156), (x - 18, 138)], stroke=INK, width=1, fill="#d8342c")
        g.text(x, 144, "福", size=16, fill="#f4d36a", anchor="middle")
    for x in (162, 438):
        g.line(x, 20, x, 46, stroke=INK, width=1)
        g.ellipse(x, 64, 18, 20, fill="#d8342c", stroke=INK, width=1.2)
        g.line(x, 84, x, 96, stroke="#f4c04a", width=2)
    g.rect(180, 222, 240, 10, fill="#c9b28a", stroke=INK, width=1)
    g.labels([(300, 40, "横批", "r"), (401, 110, "上联（贴右边）", "r"), (199, 110, "下联（贴左边）", "l"),
              (340, 150, "门上贴福字", "r"), (438, 64, "红灯笼一对", "r"), (162, 64, "灯笼整夜亮着", "l"),
              (260, 227, "门前扫净，铺新地垫", "l")], 140, 470, gap=24, split=300)
    page(13, g, """
除夕贴春联，是辞旧迎新的头一件事。老规矩是面对大门，上联贴在右边，下联贴在左边，横批从右往左读；如果横批按今天的习惯从左往右写，上下联也跟着对调。门上贴“福”字，两侧挂起红灯笼，门前扫得干干净净，铺一块新地垫。年夜里门灯亮着，既添喜气，也方便晚归的家人。""")

    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    living_room(g, X, Y, W, H)
    vase(g, X + 82, Y + 105, r=9, color="#f4f0c0")
    g.circle(X + 82, Y + 130, 9, fill="#e8b04a", stroke=INK, width=1)
    for x in (X + 160, X + 218):
        g.circle(x, Y + H - 16, 9, fill="#f0a030", stroke="#4f7a4a", width=1.5)
    g.circle(X + W / 2, Y + H / 2 - 40, 10, fill="#fff2b0", stroke=INK, width=1)
    g.labels([(X + 82, Y + 105, "水仙", "l"), (X + 82, Y + 130, "糖果盒", "l"),
              (X + 160, Y + H - 16, "金桔一对", "l"), (X + 218, Y + H - 16, "大门", "r"),
              (X + W / 2, Y + H / 2 - 40, "灯火通明", "r")], 170, 430, gap=28)
    page(13, g, """
年夜饭后，一家人围坐客厅守岁。茶几上摆一盆水仙，正月里清香满屋；再放一只盛满糖果干果的果盒，寓意来年甜甜蜜蜜。南方人家爱在门边摆一对金桔，借“桔”与“吉”的谐音讨个好彩头。除夕夜屋里灯火通明，照得每个角落都亮堂，辛苦了一年的家人聚在一起说说笑笑，就是最旺的新年运。""")


def site_house(g, x, y, w=70, h=56, door_side="s"):
    g.rect(x, y, w, h, fill="#efe4d0", stroke=INK, width=2)
    g.poly([(x, y), (x + w / 2, y + h / 2), (x + w, y)], stroke="#9a8a70", width=1, closed=False)
    g.poly([(x, y + h), (x + w / 2, y + h / 2), (x + w, y + h)], stroke="#9a8a70", width=1, closed=False)
    if door_side == "s":
        g.rect(x + w / 2 - 8, y + h - 3, 16, 6, fill="#8c5a3a", stroke=INK, width=1)


def hedge(g, x, y, n=5, r=8):
    for i in range(n):
        plant(g, x + i * r * 1.9, y, r=r)


@item(14)
def item14():
    g = Svg()
    # T-junction: a road running straight at the house
    g.rect(20, 180, 260, 40, fill="#dddddd", stroke="none")
    g.rect(120, 150, 40, 40, fill="#dddddd", stroke="none")
    site_house(g, 105, 40)
    g.rect(120, 100, 40, 80, fill="#dddddd", stroke="none")
    g.arrow(140, 212, 140, 108, color=RED, width=1.6)
    hedge(g, 112, 116, n=3, r=8)
    g.text(140, 256, "路冲宅：道路直冲大门", anchor="middle")
    g.leader(170, 116, 215, 120, "门前种一排矮树")
    # road bending away from the house
    g.path("M320,230 Q450,120 580,230", stroke="#dddddd", width=36)
    site_house(g, 415, 180, w=70, h=50)
    g.path("M330,215 Q450,110 570,215", stroke=RED, width=1.2, dash="5,4")
    g.text(450, 30, "反弓宅：弯路的外弧对着房子", anchor="middle")
    g.leader(480, 160, 520, 60, "外弧正对门面", anchor="middle")
    page(14, g, """
先看两种与道路有关的住宅。左图路冲宅，一条路笔直冲着大门，车灯和噪音整夜照过来，民间认为不吉，行车也确有冲撞的风险；门前种一排矮树或砌一道矮墙，能挡灯挡尘。右图反弓宅，房子落在弯路的外弧一侧，像被弓背顶着，老话说不聚气；车辆转弯时离房子近，多设护栏、把大门开向侧面会更安心。""")

    g = Svg()
    # L-shaped flat missing a corner
    g.poly([(40, 40), (240, 40), (240, 140), (160, 140), (160, 220), (40, 220)], stroke=INK, width=4, fill=FLOOR)
    g.rect(160, 140, 80, 80, fill=PINK, stroke=RED, width=1, dash="5,4", opacity=0.5)
    plant(g, 150, 130, r=9)
    g.text(140, 258, "缺角宅：一角凹进去", anchor="middle")
    g.leader(200, 180, 270, 120, "缺角处", anchor="start")
    g.leader(150, 130, 100, 110, "内角放灯与绿植", anchor="middle")
    # neighbour's building corner pointing at a window
    Room(g, 330, 120, 120, 100, [("n", 40, 40, "window")]).draw()
    g.poly([(480, 30), (520, 70), (480, 110), (440, 70)], stroke=INK, width=2, fill="#d8cfc0")
    g.arrow(462, 90, 400, 118, color=RED, width=1.4, dash="4,3")
    g.text(440, 258, "尖角宅：邻楼墙角对着窗", anchor="middle")
    g.leader(520, 70, 540, 130, "邻楼", anchor="middle")
    g.leader(390, 122, 360, 100, "窗挂纱帘", anchor="end")
    page(14, g, """
再看两种房形。左图缺角宅，整套房子少了一角，按八卦方位，缺在哪一方就对应哪位家人，缺的角越大越被看重；实际用起来，缺角处往往采光不均、家具难摆。可以在凹进去的内角放一盏灯和几盆绿植，把空间补亮。右图尖角宅，邻楼的墙角正对自家窗户，看着刺眼，窗上挂纱帘、窗台摆绿植，就能柔化视线。""")

    g = Svg()
    # higher in front, lower behind (section)
    g.line(20, 220, 280, 220, stroke=INK, width=2)
    g.rect(50, 60, 60, 160, fill="#d8cfc0", stroke=INK, width=1.5)
    g.rect(150, 150, 70, 70, fill="#efe4d0", stroke=INK, width=2)
    g.poly([(145, 150), (185, 122), (225, 150)], stroke=INK, width=1.5, fill="#c9a27a")
    g.rect(150, 196, 12, 24, fill="#8c5a3a", stroke=INK, width=1)
    g.text(150, 256, "前高后低：门前被高楼压住", anchor="middle")
    g.leader(80, 100, 130, 80, "门前高楼")
    g.leader(222, 170, 240, 130, "屋后空旷", anchor="middle")
    # tree or pole right in front of the door
    site_house(g, 380, 60, w=90, h=70)
    g.circle(425, 170, 16, fill=GREEN, stroke="#4f7a4a", width=1.5)
    g.rect(470, 160, 8, 8, fill=INK, stroke=INK, width=1)
    g.arrow(425, 150, 425, 134, color=RED, width=1.4)
    g.text(440, 256, "门前有大树、电线杆", anchor="middle")
    g.leader(441, 170, 500, 200, "大树正对大门")
    g.leader(474, 164, 500, 140, "电线杆")
    page(14, g, """
最后两种看前后与门前。左图前高后低，门前紧挨着高楼，身后却空荡荡，风水讲究“前低后高”，前面开阔、后面有靠才安稳；遇到这种房子，可在屋后种树或砌高一些的院墙补个靠山，白天多开灯补光。右图大门正对大树或电线杆，挡光挡路，雷雨天也不安全，能改门向就改，不能改就把门前修剪通畅。""")



def gourd(g, x, y, s=1.0, fill="#c8953c"):
    """A small bottle gourd hanging from a red cord tied at (x, y)."""
    g.line(x, y, x, y + 14 * s, stroke="#c0392b", width=1.5)
    g.circle(x, y + 22 * s, 8 * s, fill=fill, stroke=INK, width=1.2)
    g.circle(x, y + 40 * s, 12 * s, fill=fill, stroke=INK, width=1.2)
    g.rect(x - 2 * s, y + 12 * s, 4 * s, 4 * s, fill="#7a5a2a", stroke="none")


def wind_chime(g, x, y):
    g.line(x, y, x, y + 14, stroke=INK, width=1)
    g.ellipse(x, y + 16, 16, 4, fill=GOLD, stroke=INK, width=1)
    for i, dx in enumerate((-12, -6, 0, 6, 12)):
        g.line(x + dx, y + 18, x + dx, y + 40 + (i % 3) * 8, stroke="#8a8a8a", width=2.5)
    g.line(x, y + 18, x, y + 60, stroke=INK, width=0.8)
    g.circle(x, y + 62, 3, fill=GOLD, stroke=INK, width=0.8)


def chinese_knot(g, x, y, r=14):
    g.line(x, y - r - 14, x, y - r, stroke="#c0392b", width=1.5)
    g.poly([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], stroke="#a32020", width=2, fill="#d8342c")
    g.poly([(x, y - r * 0.5), (x + r * 0.5, y), (x, y + r * 0.5), (x - r * 0.5, y)], stroke="#f4c04a", width=1)
    for dx in (-3, 0, 3):
        g.line(x + dx, y + r, x + dx * 1.5, y + r + 22, stroke="#c0392b", width=1.3)


@item(15)
def item15():
    g = Svg()
    g.rect(40, 20, 520, 200, fill="#f6f0e4", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(200, 90, 200, 70, fill="#d9c3a3", stroke=INK, width=1.5, rx=6)     # headboard
    g.rect(190, 150, 220, 50, fill=CLOTH, stroke=INK, width=1.5, rx=4)
    g.rect(190, 200, 220, 20, fill=WOOD, stroke=INK, width=1.2)
    for x in (220, 320):
        g.rect(x, 134, 60, 22, fill="#ffffff", stroke=INK, width=1.2, rx=8)
    for x in (140, 410):
        g.rect(x, 170, 50, 50, fill=WOOD, stroke=INK, width=1.2)
        g.ellipse(x + 25, 150, 12, 14, fill=GOLD, stroke=INK, width=1)
        g.line(x + 25, 164, x + 25, 170, stroke=INK, width=1.5)
    g.line(60, 40, 540, 40, stroke="#9a8a70", width=1)
    gourd(g, 412, 40)
    g.path("M250,40 L250,70", stroke="#aaaaaa", width=1, dash="3,3")
    g.cross_mark(250, 82, r=7)
    g.labels([(412, 80, "床头一侧：挂小葫芦", "r"), (412, 46, "红绳系牢", "r"),
              (250, 82, "枕头正上方：不挂", "l"), (165, 150, "床头灯一对", "l")], 130, 470, gap=28, split=300)
    page(15, g, """
葫芦谐音“福禄”，是最常见的家居吉祥物。挂在卧室时，民间习惯挂在床头一侧，用红绳系牢，寓意守护安眠、保佑健康；不要悬在枕头正上方，万一掉落砸到人反而不美。选一只小巧的铜葫芦或天然葫芦即可，不必贪大，表面常擦拭，保持光洁，看着就让人安心。""")

    g = Svg()
    g.rect(40, 20, 520, 200, fill="#f6f0e4", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(70, 50, 170, 140, fill="#e4f0f6", stroke=INK, width=2)
    g.rect(60, 40, 190, 10, fill="#c9b28a", stroke=INK, width=1)
    wind_chime(g, 200, 50)
    for dy in (0, 20):
        g.arrow(30, 150 + dy, 170, 150 + dy, color="#4a8ab0", width=1.3)
    g.text(80, 120, "风从窗口进来", fill="#2f6f95")
    g.rect(340, 90, 170, 110, fill="#eaeaf2", stroke=INK, width=1.5)
    g.rect(360, 150, 130, 50, fill=CLOTH, stroke=INK, width=1)
    wind_chime(g, 425, 40)
    g.cross_mark(425, 128, r=9)
    g.leader(200, 114, 160, 250, "窗边、阳台：有风才响", anchor="middle")
    g.leader(425, 138, 425, 250, "卧室床的上方：不宜", anchor="middle")
    page(15, g, """
风铃讲究“有风才响”，宜挂在阳台、窗边这些风经过的地方，叮当声能让人觉得家里气流活泼、心情轻快。金属风铃声音清亮，竹木风铃声音柔和，按喜好挑选即可。卧室里尤其是床的上方不宜挂风铃，夜里一有风就响，扰人清梦。挂之前也听一听邻居的意见，声音太响，好意头就变成了噪音。""")

    g = Svg()
    g.rect(40, 20, 520, 200, fill="#f6f0e4", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(60, 60, 70, 160, fill="#b8562f", stroke=INK, width=1.5)       # front door
    g.line(140, 30, 140, 220, stroke=INK, width=1)
    chinese_knot(g, 180, 90)
    g.rect(270, 150, 210, 70, fill="#e8d8c8", stroke=INK, width=1.5, rx=6)
    g.rect(270, 134, 210, 26, fill="#d6c0aa", stroke=INK, width=1.2, rx=6)
    g.rect(315, 60, 120, 60, fill="#eef3ea", stroke=INK, width=1.5)
    g.path("M323,110 L345,86 L365,100 L387,76 L427,108", stroke="#6d8a5a", width=1.2)
    g.line(500, 90, 500, 220, stroke="#999999", width=1)
    g.arrow(500, 150, 500, 94, color="#999999", width=1)
    g.arrow(500, 160, 500, 216, color="#999999", width=1)
    g.line(440, 90, 500, 90, stroke="#999999", width=1, dash="3,3")
    g.leader(180, 128, 152, 200, "中国结：玄关墙上")
    g.leader(420, 60, 448, 40, "画框上沿挂牢")
    g.leader(500, 150, 508, 170, "画心约齐视线")
    g.leader(95, 140, 60, 250, "大门", anchor="start")
    page(15, g, """
中国结象征团圆和顺，适合挂在玄关一进门的墙上，红色喜庆，客人一来就看得见；流苏垂下来，别挡着开门的路。客厅挂画要注意两点：一是挂牢，画框上沿用两个挂钩分担重量，沙发上方的画尤其不能掉；二是高度，画的中心大约与站立时的视线齐平，看起来最舒服。画面选山水、花鸟等明朗的题材。""")

    g = Svg()
    g.rect(40, 20, 520, 200, fill="#efe6d6", stroke="none")
    g.line(40, 220, 560, 220, stroke=INK, width=2)
    g.rect(220, 80, 100, 140, fill="#8c6a4a", stroke=INK, width=2)
    g.rect(206, 70, 128, 10, fill="#6a5038", stroke=INK, width=1)
    cx, cy, r = 270, 46, 18
    pts = [(cx + r * math.cos(math.radians(22.5 + 45 * i)), cy + r * math.sin(math.radians(22.5 + 45 * i)))
           for i in range(8)]
    g.poly(pts, stroke=INK, width=1.5, fill="#c8953c")
    g.circle(cx, cy, 8, fill="#d6ecf5", stroke=INK, width=1)
    g.rect(420, 90, 90, 130, fill="#9a7a5a", stroke=INK, width=2)
    g.arrow(292, 50, 410, 110, color=RED, width=1.2, dash="4,3")
    g.cross_mark(350, 82, r=8)
    g.labels([(cx - 10, cy, "门楣上方，镜面朝外", "l"), (465, 150, "邻居家门", "r"),
              (350, 82, "不对准邻居", "r"), (270, 160, "自家大门（门外）", "l")], 190, 520, gap=30, split=300)
    page(15, g, """
八卦镜在民间被当作挡煞的用具，按习惯只挂在屋外，悬于门楣或窗楣正上方，镜面朝外，对着路冲、尖角这类让人不舒服的景物。它不宜挂在室内，更不要对准邻居的大门或窗户，免得伤了和气，甚至引起纠纷。说到底，邻里之间和和气气、有事好商量，比任何一面镜子都更能化解是非。""")


@item(16)
def item16():
    g = Svg()
    X, Y, W, H = 170, 30, 260, 200
    Room(g, X, Y, W, H, [("s", 110, 40, "door", "a", "in"), ("n", 90, 80, "window")]).draw()
    screen(g, X + 90, Y + 110, 80)
    shoe_cabinet(g, X + 4, Y + 120, 26, 76)
    g.rect(X + 110, Y + 166, 40, 24, fill="#c98a6a", stroke=INK, width=1, rx=3)
    sofa(g, X + 60, Y + 10, 120, 34, back="n")
    g.labels([(X + 130, Y + 112, "宝贝一：屏风", "r"), (X + 17, Y + 158, "宝贝二：鞋柜", "l"),
              (X + 130, Y + 180, "宝贝三：地垫", "r")], 155, 450, gap=30)
    page(16, g, """
居家好风水的十五件宝贝，先从玄关说起。第一件是屏风，进门处立一道，挡住直冲屋内的视线和冷风，也给客厅留点私密；第二件是带门的鞋柜，鞋子收进去，气味和杂乱都藏起来，柜子高度不超过人的腰部为宜；第三件是门内的地垫，挡住鞋底泥沙，颜色选暖色，一进门就有被欢迎的感觉。""")

    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    living_room(g, X, Y, W, H)
    plant(g, X + 22, Y + 22, r=14)
    aquarium(g, X + 120, Y + H - 26, 40, 20)
    g.rect(X + 1, Y + 80, 5, 70, fill="#6d8a5a", stroke=INK, width=1)
    g.labels([(X + 22, Y + 22, "宝贝四：发财树", "l"), (X + 140, Y + H - 16, "宝贝五：鱼缸", "l"),
              (X + 3, Y + 115, "宝贝六：山水画", "l")], 170, 430, gap=30)
    page(16, g, """
客厅里有三件。第四件是发财树，叶片舒展，放在入门斜对角的财位上，浇水见干见湿，别让它发黄；第五件是鱼缸，摆在入门一侧，几尾健康的鱼在清水里游动，屋里便多了几分灵动；第六件是一幅山水画，挂在沙发背后的墙上，寓意背后有山可靠。三件都要照顾得好，枯树浊水反倒坏了意头。""")

    g = Svg()
    X, Y, W, H = 190, 22, 220, 236
    Room(g, X, Y, W, H, [("e", 60, 90, "window"), ("s", 20, 40, "door", "a", "in")]).draw()
    bed(g, X + 60, Y + 4, 90, 110, head="n")
    nightstand(g, X + 40, Y + 6)
    nightstand(g, X + 154, Y + 6)
    g.path("M%s,%s Q%s,%s %s,%s" % (X + W - 6, Y + 60, X + W - 20, Y + 105, X + W - 6, Y + 150), stroke="#7a6a9a",
           width=3)
    g.labels([(X + 47, Y + 13, "宝贝七：一对床头灯", "l"), (X + W - 12, Y + 105, "宝贝八：遮光窗帘", "r"),
              (X + 105, Y + 4, "宝贝九：实木床头", "r")], 180, 440, gap=30)
    page(16, g, """
卧室的三件宝贝都为睡个好觉。第七件是一对床头灯，左右各一盏，光线柔和，夫妻作息不同也互不打扰；第八件是遮光窗帘，夜里挡住路灯和车灯，早上拉开迎进阳光，睡眠节律自然稳定；第九件是厚实的床头板，最好是实木，靠墙放稳，古人讲睡觉要“头有靠”，踏实的床头让人一躺下就放松。""")

    g = Svg()
    X, Y, W, H = 170, 30, 260, 200
    Room(g, X, Y, W, H, [("n", 150, 70, "window"), ("s", 200, 40, "door", "b", "in")]).draw()
    counter(g, X + 4, Y + 4, 120, 30)
    stove(g, X + 10, Y + 7, 40, 24)
    sink(g, X + 70, Y + 7, 40, 24)
    g.circle(X + 24, Y + 56, 12, fill="#efe4d0", stroke=INK, width=1.5)
    table(g, X + 110, Y + 100, 60, 60, chairs=6, round_=True)
    g.circle(X + 140, Y + 130, 12, fill="#f0a030", stroke=INK, width=1)
    g.labels([(X + 140, Y + 100, "宝贝十：圆餐桌", "r"), (X + 24, Y + 56, "宝贝十一：米缸常满", "l"),
              (X + 140, Y + 130, "宝贝十二：果盘", "l")], 155, 450, gap=30)
    page(16, g, """
餐厨一带也有三件。第十件是圆餐桌，一家人围坐没有主次之分，吃饭时说说笑笑，寓意团圆；第十一件是米缸，老人讲究米缸不能见底，吃到一半就添满，象征衣食有余，放在阴凉干燥处，米也不易生虫；第十二件是餐桌上的一盘时令水果，颜色鲜亮，随手可取，比零食更健康，也让餐厅看起来生机勃勃。""")

    g = Svg()
    X, Y, W, H = 190, 22, 220, 236
    Room(g, X, Y, W, H, [("w", 60, 90, "window"), ("s", 150, 40, "door", "b", "in")]).draw()
    g.rect(X + 4, Y + 4, W - 8, 24, fill=WOOD, stroke=INK, width=1.2)
    for i in range(1, 8):
        g.line(X + 4 + i * 26, Y + 4, X + 4 + i * 26, Y + 28, stroke="#9a8a70", width=0.8)
    desk(g, X + 60, Y + 110, 90, 40, chair="n")
    g.poly([(X + 132, Y + 114), (X + 140, Y + 134), (X + 124, Y + 134)], stroke=INK, width=1.2, fill="#c8953c")
    g.circle(X + 75, Y + 122, 7, fill=GOLD, stroke=INK, width=1)
    g.labels([(X + 132, Y + 126, "宝贝十三：文昌塔", "r"), (X + 75, Y + 122, "宝贝十四：台灯", "l"),
              (X + 110, Y + 16, "宝贝十五：书架", "r")], 180, 440, gap=30)
    page(16, g, """
最后三件放在书房。第十三件是文昌塔，小小一座摆在书桌一角，寓意学业进步、文思通达，给孩子做个念想也好；第十四件是一盏好台灯，光线均匀不闪烁，右利手放在左前方，写字时不留阴影；第十五件是书架，靠墙立在座位后方，书按类摆整齐，既是“靠山”，也方便随手取阅。宝贝凑齐了，日子也就有了条理。""")

# @@ITEMS@@


def main(svg_dir):
    for n in sorted(ITEMS):
        ITEMS[n]()
    return write_all(svg_dir)


if __name__ == "__main__":
    for row in main(sys.argv[1] if len(sys.argv) > 1 else SVG_DIR):
        print(row)
