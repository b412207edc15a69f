#!/usr/bin/env python3
"""The pictures of the home feng-shui and palm-reading gallery items.

Each page is one 600x280 SVG diagram; its text stands in pages.tsv beside
this script, and gen_gallery.py puts the two together for the build.  The
helpers here draw what only these pictures need (room walls, doors,
windows, furniture in top view, the compass); the hand, the leader labels
and the palette come from svgkit.py, which the face pictures share.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import (CLOTH, FLOOR, GOLD, GREEN, INK, LEFT_COL, PINK, RED, RIGHT_COL,  # noqa: E402
                    WATER, WOOD, Hand, Svg, f, palm_cross, palm_grid, palm_island, palm_star,
                    palm_triangle, std_hand)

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

PAGES = []   # (item, page, SVG document) in the order drawn


def page(item, g):
    """Registers the picture g as the next page of the item."""
    n = sum(1 for p in PAGES if p[0] == item) + 1
    PAGES.append((item, n, g.render(), svgkit.take_drawn()))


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

@item(48)
def item48():
    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("life", "head", "heart"))
    g.labels([(*h.bez("heart", 0.25), "感情线（天纹）"), (*h.bez("head", 0.85), "智慧线（人纹）"),
              (*h.bez("life", 0.75), "生命线（地纹）")], LEFT_COL, RIGHT_COL, hand=h)
    page(48, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate", "sun", "health"), hi=("fate", "sun", "health"))
    h.marriage((15,), color=RED, width=2.6)
    h.bracelets(color=RED)
    g.labels([(*h.bez("fate", 0.3), "事业线（命运线）", "l"), (*h.bez("sun", 0.35), "太阳线"),
              (*h.bez("health", 0.45), "健康线"), (*h.at(64, 15), "婚姻线"), (*h.at(-30, 140), "手腕线", "l")],
             LEFT_COL, RIGHT_COL, hand=h)
    page(48, g)

    g = Svg()
    # A little smaller and lower than usual: the leaders of the middle and
    # ring fingers go up their fingers and out over the shorter ones.
    h = std_hand(g, s=0.9, top=118)
    h.main_lines()
    g.labels([(*h.thumb_point(0.8), "拇指"), (*h.finger_point("index", 0.75), "食指（木星指）", "l"),
              (*h.finger_point("middle", 0.8), "中指（土星指）", "r"),
              (*h.finger_point("ring", 0.7), "无名指（太阳指）"), (*h.finger_point("little", 0.6), "小指（水星指）")],
             LEFT_COL, RIGHT_COL, hand=h)
    page(48, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate",))
    # The four mounts under the fingers sit side by side right under the
    # finger roots, with the thumb beside them: a leader from any but the
    # outermost would run through its neighbour or across the thumb. So every
    # mount carries a number and a key at both sides names it.
    names = [("jupiter", "木星丘", "l"), ("saturn", "土星丘", "l"), ("sun", "太阳丘", "r"),
             ("mercury", "水星丘", "r"), ("mars1", "第一火星丘", "l"), ("plain", "火星平原", "l"),
             ("mars2", "第二火星丘", "r"), ("venus", "金星丘", "l"), ("moon", "月丘", "r")]
    rows = {"l": 0, "r": 0}
    for n, (k, name, side) in enumerate(names, 1):
        x, y = h.mount(k, rx=13, ry=10)
        g.text(x, y + 4.5, str(n), size=13, anchor="middle", weight="bold")
        row = rows[side]
        rows[side] += 1
        # The key's numbers stand under each other in both columns.
        g.text(60 if side == "l" else RIGHT_COL + 30, 92 + 32 * row, "%d  %s" % (n, name))
    page(48, g)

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
    # A double arrow in the free space between the wrists joins the two
    # hands; leaders to their palms would run across both thumbs.
    g.text(300, 222, "两手对照着看", anchor="middle")
    g.arrow(280, 236, 236, 236)
    g.arrow(320, 236, 364, 236)
    g.line(280, 236, 320, 236, stroke=RED, width=1.8)
    page(48, g)


@item(49)
def item49():
    g = Svg()
    # A little smaller and lower than usual, so that the middle finger's
    # name stands above its tip instead of on a leader across two fingers.
    h = std_hand(g, s=0.9, top=118)
    h.main_lines()
    ti = h.finger_point("index", 1.0)
    tr = h.finger_point("ring", 1.0)
    tm = h.finger_point("middle", 1.0)
    # A short mark just over each of the two fingertips, reaching outwards
    # only, so that neither crosses the middle finger between them.
    g.line(ti[0] - 26, ti[1] - 4, ti[0] + 10, ti[1] - 4, stroke=RED, width=1.2, dash="5,3")
    g.line(tr[0] - 10, tr[1] - 4, tr[0] + 26, tr[1] - 4, stroke=RED, width=1.2, dash="5,3")
    g.labels([(ti[0] - 26, ti[1] - 4, "食指指尖", "l"), (tr[0] + 26, tr[1] - 4, "无名指指尖", "r")],
             LEFT_COL, RIGHT_COL, gap=40, hand=h)
    g.text(tm[0], tm[1] - 16, "中指：五指的标尺", anchor="middle")
    page(49, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    ip = h.finger_point("index", 0.2)
    g.line(ip[0] - 16, ip[1], ip[0] + 16, ip[1], stroke=RED, width=1.5, dash="4,3")
    rj = h.finger_point("ring", 0.71)
    g.line(rj[0] - 30, rj[1], rj[0] + 16, rj[1], stroke=RED, width=1.5, dash="4,3")
    g.labels([(*h.thumb_point(1.0), "拇指尖", "l"), (ip[0] - 10, ip[1], "食指根节中段", "l"),
              (*h.finger_point("little", 1.0), "小指尖"), (rj[0] + 12, rj[1], "无名指第一节横纹")],
             LEFT_COL, RIGHT_COL, gap=26, hand=h)
    page(49, g)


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
              (*h.at(0, 150), "手腕自然放下", "r")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(50, g)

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
    page(50, g)


@item(51)
def item51():
    g = Svg()
    # Smaller and lower than usual, so that the leaders can go up the
    # fingers and out over the shorter ones.
    h = std_hand(g, s=0.9, top=118)
    h.main_lines()
    g.labels([(*h.finger_point("middle", 0.86), "第一节（指尖）：思考与精神", "r"),
              (*h.finger_point("ring", 0.56), "第二节：理智与实务", "r"),
              (*h.finger_point("little", 0.25), "第三节（指根）：物质与本能", "r")],
             LEFT_COL, RIGHT_COL - 5, hand=h)
    page(51, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("venus", rx=16, ry=20)
    g.labels([(*h.thumb_point(0.85), "拇指第一节：意志", "l"), (*h.thumb_point(0.5), "拇指第二节：判断", "l"),
              (*h.m("venus"), "拇指根（金星丘）：活力", "l")], LEFT_COL, RIGHT_COL, gap=34, hand=h)
    page(51, g)


@item(52)
def item52():
    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("heart",))
    h.marriage((15,), color=RED, width=2.8, slope=-2)
    h.mount("venus", rx=16, ry=20)
    g.labels([(*h.at(66, 15), "婚姻线：一条清晰略上扬"), (*h.bez("heart", 0.95), "感情线止于食指中指间", "l"),
              (*h.m("venus"), "金星丘饱满", "l")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(52, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.palm_line("sun", color=RED, width=2.6)
    h.marriage((15,), color=RED, width=2.6, slope=-3)
    for dx in (52, 57, 62):
        x1, y1 = h.at(dx, 14)
        g.line(x1, y1, x1, y1 - 9, stroke=RED, width=1.5)
    g.labels([(*h.at(57, 7), "子女线（细竖纹）", "r"), (*h.at(48, 13), "婚姻线末端上扬", "r"),
              (*h.bez("sun", 0.4), "太阳线清楚", "r")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(52, g)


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
        g.labels([(p[0], p[1], t, sd) for p, t, sd in items], 0, x, gap=30, hand=h)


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
    page(54, g)

    g = Svg()
    shape_pair(g, "方形手", "汤匙形手", [((-60, 100), "掌呈方形"), ("ring", "指端平齐")],
               [("middle", "指尖宽扁如匙"), ((60, 90), "掌根略宽")])
    page(54, g)

    g = Svg()
    shape_pair(g, "圆锥形手", "尖头形手", [("ring", "指尖圆润"), ((60, 90), "掌形修长适中")],
               [("middle", "指尖尖细"), ((60, 95), "掌窄而薄")])
    page(54, g)

    g = Svg()
    shape_pair(g, "结节形手", "原始形手", [("index", "指节突出"), ((60, 95), "手掌瘦长")],
               [("middle", "手指粗短"), ((60, 95), "掌厚而硬")])
    page(54, g)

    g = Svg()
    shape_pair(g, "掌长指短", "指长掌短", [((60, 110), "掌面长于中指"), ("ring", "手指偏短")],
               [("middle", "中指长于掌面"), ((60, 70), "掌面较短")])
    page(54, g)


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
              (*h.at(62, 112), "下部：本能与体力")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(55, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("jupiter", rx=16, ry=12)
    h.mount("saturn", rx=14, ry=12)
    g.labels([(*h.m("jupiter"), "木星丘：自信与领导力", "l"), (*h.m("saturn"), "土星丘：稳重与责任", "r")],
             LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(55, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("sun", rx=14, ry=12)
    h.mount("mercury", rx=14, ry=12)
    g.labels([(*h.m("sun"), "太阳丘：才艺与名声", "r"), (*h.m("mercury"), "水星丘：口才与经商", "r")],
             LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(55, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("life",))
    h.mount("venus", rx=17, ry=22)
    h.mount("mars1", rx=12, ry=10)
    g.labels([(*h.m("venus"), "金星丘：热情与体力", "l"), (*h.m("mars1"), "第一火星丘：勇气", "l"),
              (*h.bez("life", 0.55), "生命线围住金星丘", "r")], LEFT_COL, RIGHT_COL, gap=34, hand=h)
    page(55, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.mount("moon", rx=15, ry=20)
    h.mount("mars2", rx=11, ry=13)
    h.mount("plain", rx=18, ry=14)
    g.labels([(*h.m("moon"), "月丘：想象与直觉", "r"), (*h.m("mars2"), "第二火星丘：忍耐", "r"),
              (*h.m("plain"), "火星平原：掌心", "l")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(55, g)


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
             LEFT_COL, RIGHT_COL, gap=34, hand=h)
    page(56, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines(hi=("head",))
    h.palm_line("fate", color=RED, width=2.8)
    g.labels([(*h.bez("fate", 0.25), "事业线由腕直上土星丘", "l"), (*h.bez("head", 0.9), "智慧线长而清楚"),
              (*h.thumb_point(0.8), "拇指挺直有力", "l")], LEFT_COL, RIGHT_COL, gap=34, hand=h)
    page(56, g)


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
             LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(57, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    g.path(h.line_path("heart", ((66, 30), (46, 26), (22, 24), (-6, 22))), stroke=RED, width=3)
    h.marriage((10, 15, 20), color=RED, width=1.6)
    x, y = h.at(40, 16)
    g.line(x, y - 8, x + 4, y + 10, stroke=RED, width=1.6)
    palm_grid(g, *h.m("venus"), r=12)
    g.labels([(*h.at(-6, 22), "感情线短，止于中指下", "l"), (*h.at(52, 12), "婚姻线杂乱、被竖纹切过"),
              (*h.m("venus"), "金星丘纹理如网", "l")], LEFT_COL, RIGHT_COL, gap=32, hand=h)
    page(57, g)


@item(58)
def item58():
    g = Svg()
    h = std_hand(g)
    h.palm_line("head")
    h.palm_line("heart")
    h.palm_line("life", color=RED, width=3)
    h.palm_line("life", pts=((-52, 50), (-32, 64), (-36, 100), (-40, 120)), color=RED, width=1.6)
    g.labels([(*h.bez("life", 0.75), "生命线深长", "r"), (*h.at(-36, 92), "副生命线（姊妹线）", "l")],
             LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(58, g)

    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    h.palm_line("heart")
    h.palm_line("head", color=RED, width=3)
    h.palm_line("head", pts=((-58, 36), (-20, 48), (10, 70), (34, 104)), color=RED, width=2, dash="5,4")
    g.labels([(*h.bez("head", 0.92), "平直伸向掌边：务实"),
              (*h.at(33, 100), "下垂至月丘：富想象")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(58, g)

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
    page(58, g)

    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    g.path(h.line_path("x", ((-58, 36), (-20, 34), (30, 36), (67, 40))), stroke=RED, width=3.2)
    h.palm_line("fate")
    g.labels([(*h.at(40, 37), "断掌（通贯手）"), (*h.at(-30, 35), "一纹横贯全掌", "l"),
              (*h.bez("life", 0.7), "生命线", "l")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(58, g)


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
    g.labels([(*h.at(-46, 6), "伸入木星丘：理想主义", "l"), (*h.at(-32, 8), "止于食指中指间：温和", "l")],
             LEFT_COL, RIGHT_COL, gap=28, hand=h)
    # The end under the middle finger is labelled on the little finger's
    # side: its leader drops below the heart line and runs out between the
    # heart and head lines.
    below = h.at(-8, 42)
    g.leader_path([h.at(-14, 20), below, (RIGHT_COL - 3, below[1])], RIGHT_COL, below[1] + 14 * 0.35,
                  "止于中指下：重实际")
    page(59, g)

    g = Svg()
    h = std_hand(g)
    h.palm_line("life")
    h.palm_line("head")
    h.palm_line("heart")
    h.palm_line("fate", color=RED, width=3)
    h.palm_line("fate", pts=((40, 112), (26, 80), (0, 50), (-9, 30)), color=RED, width=2, dash="5,4")
    h.palm_line("fate", pts=((-26, 100), (-18, 80), (-12, 60), (-9, 40)), color=RED, width=2, dash="2,3")
    g.labels([(*h.bez("fate", 0.05), "起于手腕中央：自立", "l"), (*h.at(36, 102), "起于月丘：得人缘"),
              (*h.at(-24, 92), "起于生命线：靠家人", "l")], LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(59, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines(extra=("fate",))
    palm_star(g, *h.m("sun"))
    palm_cross(g, *h.m("jupiter"))
    ix, iy = h.bez("life", 0.55)
    palm_island(g, ix, iy)
    palm_triangle(g, *h.m("plain"), r=9)
    g.labels([(*h.m("jupiter"), "十字纹", "l"), (ix, iy, "岛纹", "l"), (*h.m("sun"), "星纹", "r"),
              (*h.m("plain"), "三角纹", "r")], LEFT_COL, RIGHT_COL, gap=28, hand=h)
    page(59, g)

    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.bracelets(n=3, color=RED)
    for y in (96, 106):
        x1, y1 = h.at(70, y)
        x2, y2 = h.at(44, y + 3)
        g.line(x1, y1, x2, y2, stroke=RED, width=1.8)
    g.labels([(*h.at(-30, 141), "手腕线（三道）", "l"), (*h.at(56, 104), "旅行线（月丘横纹）")],
             LEFT_COL, RIGHT_COL, gap=30, hand=h)
    page(59, g)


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
    page(1, g)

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
    page(1, g)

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
    page(1, g)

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
    page(1, g)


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
    page(2, g)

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
    page(2, g)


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
    page(3, g)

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
    page(3, g)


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
    page(4, g)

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
    page(4, g)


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
    page(5, g)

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
    page(5, g)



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
    page(6, g)

    g = Svg()
    sign_bedroom(g, [("quilt", "金牛：柔软好料的床品", "l"), ("wardrobe", "处女：衣柜分格收纳", "r"),
                     ("wall", "摩羯：床头靠实墙", "l")])
    page(6, g)

    g = Svg()
    sign_bedroom(g, [("lamp", "双子：床头放几本书", "l"), ("lamp2", "天秤：两侧对称摆设", "l"),
                     ("window_e", "水瓶：窗户常开通风", "r")])
    page(6, g)

    g = Svg()
    sign_bedroom(g, [("pillow", "巨蟹：柔软抱枕", "l"), ("window", "天蝎：遮光窗帘", "r"),
                     ("desk", "双鱼：一瓶鲜花", "r")])
    page(6, g)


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
    page(7, g)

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
    page(7, g)

    g = Svg()
    p = flat_plan(g)
    g.path("M285,278 L285,160 L275,140 L245,60 L234,14", stroke="#4a8ab0", width=1.8, dash="6,4")
    g.arrowhead(232, 6, math.atan2(-8, -2), fill="#4a8ab0")
    g.curved_arrow(470, 220, 430, 220, 412, 210, color="#4a8ab0", width=1.6)
    g.compass(545, 48)
    g.labels([(281, 150, "南北窗对开：穿堂风", "l"), (232, 16, "北窗", "l"), (285, 262, "南窗", "l"),
              (440, 218, "东窗常开换气", "r")], 155, 450, gap=30)
    page(7, g)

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
    page(7, g)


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
    page(8, g)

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
    page(8, g)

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
    page(8, g)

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
    page(8, g)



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
    page(9, g)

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
    # The wall is pointed at below the bathroom, so its leader crosses the
    # floor only; the balcony's label stands to its right, inside the page.
    g.labels([(X + 146, Y + 104, "承重墙：不可拆改", "r"), (X + 290, Y + 45, "卫生间乱挪：不宜", "r"),
              (X + 55, Y + 55, "卧室", "l")], 140, 465, gap=30)
    g.leader(X + 110, Y + H + 20, X + 164, Y + H + 25, "阳台并入：做好防水保温")
    page(9, g)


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
    page(10, g)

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
    page(10, g)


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
    page(11, g)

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
    page(11, g)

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
    page(11, g)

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
    page(11, g)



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
              (X + 140, Y + H, "大门", "r")], 150, 450, gap=30)
    # The screen's leader passes under the sofa, not across it.
    g.leader(X + 100, Y + 130, 150, Y + 204, "玄关屏风：让气流转弯", anchor="end")
    page(12, g)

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
    page(12, g)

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
    page(12, g)

    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    Room(g, X, Y, W, H, [("s", 170, 40, "door", "b", "in"), ("n", 60, 80, "window")]).draw()
    g.rect(X + 150, Y + 80, 30, 30, fill="#d8cfc0", stroke=INK, width=2)   # column
    sofa(g, X + 4, Y + 110, 36, 100, back="w")
    g.arrow(X + 148, Y + 112, X + 48, Y + 150, color=RED, width=1.3, dash="4,3")
    plant(g, X + 140, Y + 122, r=10)
    g.labels([(X + 180, Y + 80, "柱子尖角", "r"), (X + 140, Y + 122, "角前放一盆绿植", "r"),
              (X + 22, Y + 160, "沙发被角冲着", "l")], 170, 430, gap=30)
    page(12, g)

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
    page(12, g)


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
    page(13, g)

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
    page(13, g)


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
    page(14, g)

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
    page(14, g)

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
    page(14, g)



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
    page(15, g)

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
    page(15, g)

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
    page(15, g)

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
    page(15, g)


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
    page(16, g)

    g = Svg()
    X, Y, W, H = 180, 24, 240, 232
    living_room(g, X, Y, W, H)
    plant(g, X + 22, Y + 22, r=14)
    aquarium(g, X + 120, Y + H - 26, 40, 20)
    g.rect(X + 1, Y + 80, 5, 70, fill="#6d8a5a", stroke=INK, width=1)
    g.labels([(X + 22, Y + 22, "宝贝四：发财树", "l"), (X + 140, Y + H - 16, "宝贝五：鱼缸", "l"),
              (X + 3, Y + 115, "宝贝六：山水画", "l")], 170, 430, gap=30)
    page(16, g)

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
    page(16, g)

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
    page(16, g)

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
    page(16, g)

# @@ITEMS@@


def pictures():
    """Every page's picture: (item, page, SVG document, what it drew)."""
    PAGES.clear()
    svgkit.take_drawn()
    for n in sorted(ITEMS):
        ITEMS[n]()
    return list(PAGES)
