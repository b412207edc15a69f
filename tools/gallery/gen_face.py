#!/usr/bin/env python3
"""The pictures of the face, mole and palm-marriage gallery items.

Each page is one SVG picture, drawn by a function registered in order with
@page(item); page numbers count from 1 within an item.  The page's text
stands in pages.tsv beside this script, and gen_gallery.py puts the two
together for the build.  Faces, hands and labels come from svgkit.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import *  # noqa: E402,F401,F403

PAGES = []


def page(item):
    """Registers the function that draws the next page of the item."""
    def reg(fn):
        PAGES.append((item, fn))
        return fn
    return reg


def lab(face, pt, side, ty, s, gap=34):
    """Label a named (or (x, y)) point of `face` in the left or right column."""
    x, y = PT[pt] if isinstance(pt, str) else pt
    if pt == "眉":   # the middle of the brow as drawn, whatever its kind
        y = face.brow_mid(x)
    if (side == "l" and x > 0) or (side == "r" and x < 0):
        x = -x   # use the twin feature on the label's side
    px, py = face.p(x, y)
    if side == "l":
        tx = face.cx - face.s * 68 - gap
    else:
        tx = face.cx + face.s * 68 + gap
    return label(px, py, tx, ty, s)


def mir(pt):
    """The same point on the other side of the face."""
    x, y = PT[pt] if isinstance(pt, str) else pt
    return (-x, y)


def row_of_faces(kinds, y=128, s=0.95, x0=70, dx=115, **kw):
    faces = []
    for i, k in enumerate(kinds):
        opts = dict(kw)
        if isinstance(k, dict):
            opts.update(k)
        else:
            opts["shape"] = k
        faces.append(Face(x0 + i * dx, y, s, **opts))
    return faces


def closeups(drawings, names, y=120, s=3.0, x0=100, dx=200, cap_y=250, ox=28, oy=-6):
    """Enlarged single features side by side with their names below."""
    out = ""
    for i, (d, n) in enumerate(zip(drawings, names)):
        cx = x0 + i * dx
        out += group(cx, y, s, d, ox, oy) + caption(cx, cap_y, n)
    return out


def three_bands(face):
    """The three horizontal bands of the face (hairline, brows, nose base, chin)."""
    xs = face.cx - face.s * 70, face.cx + face.s * 70
    out = ""
    for yy in (HAIRLINE, BROW_Y, NOSE_BASE_Y, CHIN_Y):
        py = face.p(0, yy)[1]
        out += line(xs[0], py, xs[1], py, "#8b5a4a", 0.9, "5,3")
    return out


# ====================================================================== 18 面型分析

@page(18)
def p():
    names = ["鹅蛋脸", "圆脸", "方脸", "长脸", "瓜子脸"]
    out = ""
    for fc, n in zip(row_of_faces(["oval", "round", "square", "long", "heart"], y=126, s=0.78,
                                  x0=68, dx=116, ears="small"), names):
        out += fc.draw() + caption(fc.cx, 260, n)
    return out


@page(18)
def p():
    a = Face(180, 138, 1.15, shape="round", mouth_kind="up")
    b = Face(420, 138, 1.15, shape="square", brow="sword")
    out = a.draw() + b.draw()
    out += label(*a.p(-50, 30), 70, 150, "两颊丰润") + label(*a.p(-42, 58), 70, 215, "下颌圆转")
    out += label(*b.p(56, 60), 510, 225, "下颌角分明")
    out += label(*b.p(48, -66), 515, 40, "额角方正")
    out += caption(180, 272, "圆脸") + caption(420, 272, "方脸")
    return out


@page(18)
def p():
    a = Face(150, 136, 1.1, shape="long", eye="narrow")
    b = Face(420, 140, 1.15, shape="heart", eye="almond", mouth_kind="small")
    out = a.draw() + b.draw()
    out += arrow(*a.p(-62, -70), *a.p(-62, -86)) + arrow(*a.p(-62, 70), *a.p(-62, 86))
    out += line(*a.p(-62, -70), *a.p(-62, 70), RED, 1.2, "4,3")
    out += text(a.p(-62, 0)[0] - 8, a.p(0, 0)[1], "脸形修长", 14, "end")
    out += label(*b.p(58, -40), 520, 50, "额头开阔")
    out += label(*b.p(14, 72), 520, 235, "下巴收尖")
    out += caption(150, 274, "长脸") + caption(420, 274, "瓜子脸")
    return out


@page(18)
def p():
    a = Face(150, 138, 1.12, shape="pear")
    b = Face(450, 138, 1.12, shape="diamond")
    out = a.draw() + b.draw()
    # The narrow foreheads are pointed at below the hairline, on the skin.
    out += label(*a.p(-22, -42), 60, 50, "额窄") + label(*a.p(-60, 40), 60, 200, "腮宽")
    out += label(*b.p(62, -6), 530, 120, "颧最宽") + label(*b.p(20, 70), 530, 230, "下巴窄")
    out += label(*b.p(20, -42), 530, 40, "额窄")
    out += caption(150, 274, "由字脸") + caption(450, 274, "申字脸")
    return out


@page(18)
def p():
    fc = Face(300, 140, 1.45)
    out = fc.draw() + three_bands(fc)
    ys = [fc.p(0, v)[1] for v in (HAIRLINE, BROW_Y, NOSE_BASE_Y, CHIN_Y)]
    names = ["上停  少年运", "中停  中年运", "下停  晚年运"]
    for i in range(3):
        x = fc.cx + fc.s * 74
        out += line(x, ys[i] + 2, x, ys[i + 1] - 2, RED, 1.4)
        out += line(x - 5, ys[i] + 2, x + 5, ys[i] + 2, RED, 1.4)
        out += line(x - 5, ys[i + 1] - 2, x + 5, ys[i + 1] - 2, RED, 1.4)
        out += text(x + 12, (ys[i] + ys[i + 1]) / 2 + 5, names[i], 15)
    out += text(fc.cx - fc.s * 74, ys[0] + 5, "发际", 14, "end")
    out += text(fc.cx - fc.s * 74, ys[1] + 5, "眉", 14, "end")
    out += text(fc.cx - fc.s * 74, ys[2] + 5, "鼻底", 14, "end")
    out += text(fc.cx - fc.s * 74, ys[3] + 5, "下巴", 14, "end")
    return out


# ====================================================================== 19 额形分析

@page(19)
def p():
    fc = Face(300, 148, 1.5)
    out = fc.draw()
    # Every leader runs above the brows.  The sun and moon corners stand
    # over the brows, halfway between 司空 and 中正; 中正's leader passes
    # under the moon corner to the left, and 印堂's rises between the brows
    # to the same height and passes under the sun corner to the right.
    left, right = fc.cx - fc.s * 68 - 30, fc.cx + fc.s * 68 + 30
    for n, ty in (("天中", 20), ("天庭", 42), ("司空", 64)):
        out += label(*fc.p(*PT[n]), left, ty, n)
    out += label(*fc.p(-26, -36), left, 86, "月角")
    out += label(*fc.p(*PT["中正"]), left, 108, "中正")
    out += label(*fc.p(38, -50), right, 56, "额角")
    out += label(*fc.p(26, -36), right, 80, "日角")
    out += label(*fc.p(*PT["印堂"]), right, 103, "印堂", via=[fc.p(14, -30)])
    return out


@page(19)
def p():
    out = ""
    specs = [("high", "高阔额"), ("low", "低平额"), ("m", "尖角发际")]
    for i, (st, n) in enumerate(specs):
        fc = Face(110 + i * 190, 140, 1.1, hair=False)
        out += fc.draw()
        pts = hairline_path(fc, st)
        top = fc.p(0, -92)[1]
        d = smooth_open(pts)
        # hair cap closed over the crown
        cap = d + " C%s,%s %s,%s %s,%s Z" % (
            f(pts[-1][0] + 8), f(top + 10), f(pts[0][0] - 8), f(top + 10), f(pts[0][0]), f(pts[0][1]))
        out += path(cap, fill=HAIR, width=1.2)
        out += caption(fc.cx, 270, n)
    out += label(110, 140 - 1.1 * 77, 60, 34, "发际高")
    out += label(300, 140 - 1.1 * 56, 245, 40, "发际低平", "end")
    out += label(490 + 1.1 * 26, 140 - 1.1 * 74, 530, 34, "两角后退")
    return out


@page(19)
def p():
    fc = Face(300, 160, 1.6)
    out = fc.draw()
    names = ["天纹", "人纹", "地纹"]
    for i, yy in enumerate((-56, -46, -36)):
        pts = [fc.p(x, yy + 0.005 * x * x) for x in (-30, -15, 0, 15, 30)]
        out += path(smooth_open(pts), "#6b4a3a", width=1.3)
        out += label(*fc.p(30, yy + 4.5), 440, 50 + i * 36, names[i])
    out += label(*fc.p(-30, -56 + 4.5), 170, 60, "三条横纹")
    return out


# ====================================================================== 20 眉形分析

@page(20)
def p():
    fc = Face(300, 150, 1.5)
    out = fc.draw()
    out += lab(fc, (-12, -16), "l", 60, "眉头", gap=30)
    out += lab(fc, (-28, -20), "l", 100, "眉腰", gap=30)
    out += lab(fc, (-44, -19), "l", 140, "眉尾", gap=30)
    # Both leaders keep clear of the brow: one comes down steeply onto the
    # space between the brows, the other runs level under the brow's tail.
    out += lab(fc, "印堂", "r", 34, "印堂（两眉之间）", gap=30)
    out += lab(fc, (28, -12), "r", 132, "眉眼之间（田宅宫）", gap=30)
    return out


@page(20)
def p():
    d = [eye_drawing("almond", "sword"), eye_drawing("almond", "willow"),
         eye_drawing("almond", "crescent")]
    out = closeups(d, ["剑眉", "柳叶眉", "新月眉"], y=125, s=3.2, ox=28, oy=-18)
    a, b, c = (mapper(100 + 200 * i, 125, 3.2, 28, -18) for i in range(3))
    out += label(*a(45, -34), 210, 40, "眉尾上扬")
    out += label(*b(40, -28), 400, 40, "细长柔顺")
    out += label(*c(34, -34), 560, 40, "弯如初月", "middle")
    return out


@page(20)
def p():
    out = ""
    kinds = [("eight", "八字眉"), ("short", "短促眉"), ("thick", "浓眉"), ("joined", "连心眉")]
    for i, (k, n) in enumerate(kinds[:3]):
        cx = 75 + i * 140
        out += group(cx, 125, 2.6, eye_drawing("almond", k), 28, -18) + caption(cx, 250, n)
    # the joined brows need both eyes to show the gap (or lack of it)
    both = eye_drawing("almond", "joined")
    both += '<g transform="scale(-1,1)">%s</g>' % eye_drawing("almond", "joined")
    out += group(510, 125, 1.75, both, 0, -18) + caption(510, 250, kinds[3][1])
    a, b, c = (mapper(75 + 140 * i, 125, 2.6, 28, -18) for i in range(3))
    d = mapper(510, 125, 1.75, 0, -18)
    out += label(*a(45, -19), 128, 205, "眉尾下斜")   # clear of the eye's outer corner
    out += label(*b(30, -27), 250, 50, "不及眼长")
    out += label(*c(30, -31), 390, 50, "粗而浓")
    out += label(*d(0, -23), 510, 200, "眉头相连", "middle")
    return out


@page(20)
def p():
    fc = Face(300, 150, 1.55)
    out = fc.draw()
    y1, y2 = fc.p(0, -30)[1], fc.p(0, 4)[1]
    x1, x2 = fc.p(9, 0)[0], fc.p(47, 0)[0]
    e1, e2 = fc.p(12, 0)[0], fc.p(43, 0)[0]
    out += line(x1, y1, x2, y1, RED, 1.3) + arrow_tip(x2 - 10, y1, x2, y1) + arrow_tip(x1 + 10, y1, x1, y1)
    out += line(e1, y2 + 8, e2, y2 + 8, RED, 1.3) + arrow_tip(e2 - 10, y2 + 8, e2, y2 + 8)
    out += arrow_tip(e1 + 10, y2 + 8, e1, y2 + 8)
    out += label(x2, y1, 460, 40, "眉长")
    out += label(e2, y2 + 8, 460, 160, "眼长")
    gx = fc.p(-28, 0)[0]
    out += line(gx, fc.p(0, -18)[1], gx, fc.p(0, -6)[1], RED, 1.2, "3,2")
    out += label(gx, fc.p(0, -12)[1], 150, 100, "眉眼距离")
    return out


# ====================================================================== 21 下颚分析

@page(21)
def p():
    fc = Face(300, 130, 1.4)
    out = fc.draw()
    out += lab(fc, "口", "l", 125, "口", gap=40)
    out += lab(fc, "承浆", "l", 175, "承浆", gap=40)
    out += lab(fc, "地阁", "l", 235, "地阁（下巴）", gap=40)
    out += lab(fc, (50, 46), "r", 160, "腮骨（下颌角）", gap=40)
    return out


@page(21)
def p():
    out = ""
    specs = [("round", "圆下巴"), ("square", "方下巴"), ("heart", "尖下巴")]
    for i, (k, n) in enumerate(specs):
        fc = Face(110 + i * 190, 125, 1.05, shape=k)
        out += fc.draw() + caption(fc.cx, 272, n)
        chin = fc.p(0, SHAPES[k][-1][1])
        out += arrow(chin[0], chin[1] + 32, chin[0], chin[1] + 6)
    return out


@page(21)
def p():
    a = Face(190, 135, 1.2, shape="wind", brow="thick")
    b = Face(410, 135, 1.2, shape="oval")
    out = a.draw() + b.draw()
    out += label(*a.p(-62, 55), 90, 200, "腮骨外显")
    out += label(*b.p(40, 54), 505, 200, "线条平缓")
    out += caption(190, 274, "见腮") + caption(410, 274, "不见腮")
    return out


# ====================================================================== 22 耳形分析

@page(22)
def p():
    out = group(300, 140, 1.85, big_ear(), 38, 66)
    ex = lambda x, y: (300 + 1.85 * (x - 38), 140 + 1.85 * (y - 66))
    out += label(*ex(50, 8), 440, 30, "耳轮")
    out += label(*ex(44, 52), 440, 110, "耳廓")
    out += label(*ex(14, 78), 180, 150, "耳珠")
    out += label(*ex(34, 118), 440, 250, "耳垂")
    for yy, n in ((40, "天轮"), (150, "人轮"), (235, "地轮")):
        out += text(120, yy, n, 15, "end")
    for yy in (96, 196):
        out += line(60, yy, 380, yy, "#8b5a4a", 0.9, "5,3")
    return out


@page(22)
def p():
    a = Face(160, 140, 1.2, ears="high")
    b = Face(440, 140, 1.2)
    out = a.draw() + b.draw()
    for fc in (a, b):
        y = fc.p(0, -20)[1]
        out += line(fc.cx - fc.s * 88, y, fc.cx + fc.s * 88, y, RED, 1.1, "5,3")
    out += label(*a.p(-64, -33), 66, 50, "耳高于眉")
    out += label(*b.p(66, -20), 560, 60, "耳与眉平", "middle")
    out += caption(160, 274, "耳高于眉") + caption(440, 274, "耳眉齐平")
    return out


@page(22)
def p():
    out = ""
    specs = [("big", "大耳厚垂"), ("small", "小耳贴脑"), ("open", "耳廓外张")]
    for i, (k, n) in enumerate(specs):
        fc = Face(100 + i * 200, 128, 1.0, ears=k)
        out += fc.draw() + caption(fc.cx, 272, n)
    out += label(100 + 76, 128 + 30, 190, 235, "耳垂厚")
    out += label(500 - 78, 128, 400, 240, "向外张")
    return out


# ====================================================================== 23 鼻形分析

@page(23)
def p():
    fc = Face(300, 130, 1.45)
    out = fc.draw()
    # The bridge's leaders pass under the eyes, never across them.
    out += lab(fc, "山根", "r", 172, "山根", gap=36)
    out += lab(fc, "年上", "l", 140, "年上", gap=36)
    out += lab(fc, "寿上", "l", 172, "寿上", gap=36)
    out += lab(fc, "准头", "l", 245, "准头（鼻头）", gap=36)
    out += lab(fc, (14, 28), "r", 190, "兰台（左鼻翼）", gap=36)
    out += lab(fc, (-14, 28), "l", 207, "廷尉（右鼻翼）", gap=36)
    return out


@page(23)
def p():
    out = group(170, 110, 3.4, nose("high"), 0, 12)
    out += group(430, 110, 3.4, nose("garlic"), 0, 12)
    out += label(170 - 3.4 * 5.5, 110 + 3.4 * (4 - 12), 90, 50, "鼻梁挺直")
    out += label(170 + 3.4 * 8, 110 + 3.4 * (24 - 12), 260, 170, "鼻头圆润")
    out += label(430 + 3.4 * 9, 110 + 3.4 * (25 - 12), 530, 60, "准头丰大")
    out += label(430 - 3.4 * 17, 110 + 3.4 * (27 - 12), 340, 220, "鼻翼饱满", "end")
    out += caption(170, 262, "悬胆鼻") + caption(430, 262, "蒜头鼻")
    return out


@page(23)
def p():
    out = group(170, 110, 3.4, nose("hook"), 0, 12)
    out += group(430, 110, 3.4, nose("flat"), 0, 12)
    out += label(170, 110 + 3.4 * (33 - 12), 260, 220, "鼻尖下弯")
    out += label(170 - 3.4 * 4, 110 + 3.4 * (2 - 12), 90, 40, "鼻梁细")
    out += label(430 - 3.4 * 6, 110 + 3.4 * (8 - 12), 340, 40, "山根低", "end")
    out += label(430 + 3.4 * 18, 110 + 3.4 * (26 - 12), 530, 200, "鼻翼宽平")
    out += caption(170, 262, "鹰钩鼻") + caption(430, 262, "塌鼻")
    return out


@page(23)
def p():
    hidden = nose("normal")
    shown = (nose("normal") + ellipse(-7, 29, 3.5, 2.2, "#5a4a40", "none")
             + ellipse(7, 29, 3.5, 2.2, "#5a4a40", "none"))
    out = group(170, 100, 3.6, hidden, 0, 12) + group(430, 100, 3.6, shown, 0, 12)
    out += label(170, 100 + 3.6 * (31 - 12), 260, 220, "鼻孔不露")
    out += label(430 + 3.6 * 7, 100 + 3.6 * (29 - 12), 530, 220, "鼻孔外露")
    out += label(170 - 3.6 * 14, 100 + 3.6 * (27 - 12), 70, 200, "廷尉", "end")
    out += label(170 + 3.6 * 14, 100 + 3.6 * (27 - 12), 270, 120, "兰台")
    out += caption(170, 268, "藏而不露") + caption(430, 268, "孔仰外露")
    return out


# ====================================================================== 24 眼形分析

@page(24)
def p():
    out = group(300, 150, 5.2, eye_drawing("almond", "normal"), 28, -14)
    ex = lambda x, y: (300 + 5.2 * (x - 28), 150 + 5.2 * (y + 14))
    out += path(smooth_open([ex(14, -1), ex(28, 3), ex(42, -1)]), "#8a7060", width=1.2)
    out += label(*ex(12, -8), 120, 120, "眼头")
    out += label(*ex(44, -8), 490, 150, "眼尾（奸门）")
    out += label(*ex(28, -17), 465, 90, "上眼皮（田宅宫）")
    out += label(*ex(28, 3), 120, 250, "卧蚕（泪堂）")
    out += label(*ex(28, -8), 490, 230, "黑睛")
    out += label(*ex(19, -5), 120, 200, "眼白")
    return out


@page(24)
def p():
    d = [eye_drawing("phoenix"), eye_drawing("almond"), eye_drawing("round")]
    out = closeups(d, ["丹凤眼", "杏眼", "圆眼"], y=120, s=4.0, ox=28, oy=-8)
    out += label(100 + 4 * 17, 120 + 4 * (-14 + 8), 170, 50, "眼尾上挑")
    out += label(300, 120 + 4 * (-3 + 8), 330, 200, "上下匀称")
    out += label(500 - 4 * 1, 120 + 4 * (-9 + 8), 540, 200, "黑睛大", "middle")
    return out


@page(24)
def p():
    d = [eye_drawing("peach"), eye_drawing("narrow"), eye_drawing("droop")]
    out = closeups(d, ["桃花眼", "细长眼", "下垂眼"], y=120, s=4.0, ox=28, oy=-8)
    out += label(100 + 4 * 17, 120 + 4 * (-10 + 8), 170, 50, "眼角微弯")
    out += label(300 - 4 * 6, 120 + 4 * (-6 + 8), 230, 200, "眼裂细长", "end")
    out += label(500 + 4 * 15, 120 + 4 * (-5 + 8), 560, 200, "眼尾低垂", "middle")
    return out


@page(24)
def p():
    fc = Face(300, 150, 1.55)
    out = fc.draw()
    for (a, b), yy in (((-43, -12), 9), ((12, 43), 9), ((-11, 11), -2)):
        (xa, y), (xb, _) = fc.p(a, yy), fc.p(b, yy)
        out += line(xa + 2, y, xb - 2, y, RED, 1.2) + arrow_tip(xa + 12, y, xa + 2, y, 7)
        out += arrow_tip(xb - 12, y, xb - 2, y, 7)
    # Straight up between the brows, then out over the forehead.
    out += label(*fc.p(0, -2), 440, 40, "两眼间距约一眼长", via=[fc.p(0, -40)])
    out += label(*fc.p(-28, 9), 150, 200, "一只眼的长度")
    return out


# ====================================================================== 25 嘴唇分析

@page(25)
def p():
    m = mouth("normal") + path("M-4,22 L-5,35 M4,22 L5,35", width=1.1) + path("M-10,60 C-4,57 4,57 10,60", width=1.0)
    out = group(300, 140, 4.6, m, 0, 44)
    ex = lambda x, y: (300 + 4.6 * x, 140 + 4.6 * (y - 44))
    out += label(*ex(0, 40), 440, 60, "唇珠")
    out += label(*ex(0, 30), 150, 40, "人中")
    out += label(*ex(-19, 44), 120, 150, "口角")
    out += label(*ex(0, 48), 460, 160, "上下唇")
    out += label(*ex(0, 59), 160, 250, "承浆")
    return out


@page(25)
def p():
    d = [mouth("up"), mouth("down"), mouth("square")]
    out = closeups(d, ["仰月口", "覆船口", "方口"], y=130, s=3.8, ox=0, oy=45)
    out += label(100 + 3.8 * 20, 130 + 3.8 * (41 - 45), 150, 50, "口角上翘")
    out += label(300 + 3.8 * 18, 130 + 3.8 * (48 - 45), 360, 200, "口角下垂")
    out += label(500 - 3.8 * 22, 130 + 3.8 * (43 - 45), 420, 50, "轮廓分明", "end")
    return out


@page(25)
def p():
    d = [mouth("thick"), mouth("thin"), mouth("small")]
    out = closeups(d, ["厚唇", "薄唇", "樱桃小口"], y=130, s=3.8, ox=0, oy=45)
    out += label(100, 130 + 3.8 * (54 - 45), 150, 220, "唇肉饱满")
    out += label(300 + 3.8 * 12, 130 + 3.8 * (42 - 45), 360, 50, "唇线薄")
    out += label(500 + 3.8 * 8, 130 + 3.8 * (48 - 45), 560, 210, "小而丰润", "middle")
    return out


def portrait(labels, **kw):
    """One face in the middle with labels in the two side columns.

    labels: (point, "l" or "r", label y, text)."""
    opts = dict(cx=300, cy=142, s=1.45)
    opts.update(kw)
    fc = Face(opts.pop("cx"), opts.pop("cy"), opts.pop("s"), **opts)
    out = fc.draw()
    for pt, side, ty, t in labels:
        out += lab(fc, pt, side, ty, t)
    return out


# ====================================================================== 26 不得不爱的女人

@page(26)
def p():
    return portrait([("眉", "l", 60, "眉细长清顺"), ("眼尾", "r", 90, "眼中带笑"),
                     ("准头", "l", 160, "鼻头圆润"), ("口角", "r", 200, "嘴角上扬")],
                    shape="oval", brow="willow", eye="peach", mouth_kind="up")


@page(26)
def p():
    return portrait([("天庭", "l", 55, "额头光洁"), ((-26, 8), "l", 130, "卧蚕饱满"),
                     ("耳垂", "r", 150, "耳垂厚实"), ("下巴", "r", 235, "下巴圆润")],
                    shape="oval", brow="crescent", eye="almond", mouth_kind="small", ears="big",
                    extras=under_eye())


# ====================================================================== 27 不如不娶的女人

@page(27)
def p():
    return portrait([((-44, 9), "l", 150, "颧骨高突"), ((-6, 6), "l", 185, "鼻梁起节"),
                     ("眼", "r", 70, "目光锐利")],
                    shape="diamond", brow="normal", eye="almond", mouth_kind="thin",
                    extras=cheekbones() + nose_bump())


@page(27)
def p():
    return portrait([("眉尾", "r", 60, "眉尾上竖"), ("口角", "r", 190, "口角向下"),
                     ((0, 45), "l", 200, "嘴唇偏薄"), ("印堂", "l", 50, "眉头紧锁")],
                    shape="oval", brow="sword", eye="almond", mouth_kind="down", extras=frown())


# ====================================================================== 28 敬而远之型男人

@page(28)
def p():
    return portrait([("眼", "r", 70, "三角眼"), ((0, 32), "l", 170, "鼻尖下勾"),
                     ((-30, -14), "l", 120, "眉毛压眼")],
                    shape="long", brow="thick", eye="triangle", nose_kind="hook", mouth_kind="thin")


@page(28)
def p():
    return portrait([((0, 47), "l", 200, "唇薄紧抿"), ("眼", "r", 135, "眼神游移"),
                     ((58, 52), "r", 200, "腮骨外张")],
                    shape="wind", brow="eight", eye="narrow", mouth_kind="thin")


# ====================================================================== 29 托付终身型男人

@page(29)
def p():
    return portrait([("眉尾", "r", 55, "眉长过眼"), ("眼", "l", 80, "目光端正"),
                     ("年上", "l", 160, "鼻梁挺直"), ("准头", "r", 140, "准头有肉"),
                     ((0, 50), "l", 200, "口方唇厚")],
                    shape="square", brow="sword", eye="almond", nose_kind="high", mouth_kind="square")


@page(29)
def p():
    return portrait([("耳垂", "r", 140, "耳垂厚而贴脑"), ("地阁", "l", 235, "地阁方圆"),
                     ((-22, 40), "l", 150, "法令清晰")],
                    shape="square", brow="normal", eye="almond", mouth_kind="normal", ears="big",
                    extras=nasolabial())


# ====================================================================== 30 不如别跟的老板

@page(30)
def p():
    return portrait([("印堂", "r", 130, "印堂狭窄"), ((-6, -14), "l", 129, "眉头常皱"),
                     ((-7, 29), "l", 170, "鼻孔外露")],
                    shape="square", brow="joined", eye="narrow", mouth_kind="down",
                    extras=frown() + ellipse(-7, 29, 3.5, 2.2, "#5a4a40", "none")
                    + ellipse(7, 29, 3.5, 2.2, "#5a4a40", "none"))


@page(30)
def p():
    return portrait([("口角", "r", 200, "嘴角下垂"), ((-60, 50), "l", 210, "腮骨外显"),
                     ("眼", "r", 80, "眼神锐利")],
                    shape="wind", brow="sword", eye="narrow", mouth_kind="down")


# ====================================================================== 31 不能错过的人才

@page(31)
def p():
    return portrait([("天庭", "l", 50, "额头宽阔"), ("眉", "r", 75, "眉清而长"),
                     ("眼", "l", 120, "眼神明亮")],
                    shape="heart", brow="willow", eye="phoenix")


@page(31)
def p():
    return portrait([((-63, -28), "l", 60, "耳高于眉"), ("年上", "r", 160, "鼻梁挺直"),
                     ((0, 48), "l", 200, "口方端正")],
                    shape="oval", brow="sword", eye="almond", nose_kind="high",
                    mouth_kind="square", ears="high")


# ====================================================================== 32 最不听话的员工

@page(32)
def p():
    return portrait([("眉", "r", 60, "眉粗上扬"), ((-44, 9), "l", 130, "颧骨饱满"),
                     ((58, 52), "r", 200, "腮骨可见")],
                    shape="wind", brow="sword", eye="round", extras=cheekbones())


@page(32)
def p():
    return portrait([("眼", "r", 80, "眼大睛露"), ((0, 48), "l", 200, "唇厚口平"),
                     ("天庭", "l", 55, "额头突出")],
                    shape="round", brow="thick", eye="round", mouth_kind="thick")



# ====================================================================== twelve palaces

# Each palace: regions in the face frame as ellipses (x, y, rx, ry); paired
# palaces are listed for both sides.
PALACES = {
    "命宫": [(0, -15, 7, 6)],
    "官禄宫": [(0, -36, 10, 8)],
    "父母宫": [(-20, -34, 8, 6), (20, -34, 8, 6)],
    "福德宫": [(-39, -31, 7, 6), (39, -31, 7, 6)],
    "迁移宫": [(-54, -16, 5, 8), (54, -16, 5, 8)],
    "兄弟宫": [(-28, -20, 19, 5), (28, -20, 19, 5)],
    "田宅宫": [(-28, -12, 12, 2.2), (28, -12, 12, 2.2)],   # between brow and lid, clear of the eye
    "夫妻宫": [(-50, -3, 4.5, 5), (50, -3, 4.5, 5)],
    "子女宫": [(-27, 9, 12, 3), (27, 9, 12, 3)],
    "疾厄宫": [(0, -4, 5, 5)],
    "财帛宫": [(0, 25, 13, 7)],
    "奴仆宫": [(-27, 64, 9, 7), (27, 64, 9, 7)],
}
PALACE_COLOR = dict(zip(PALACES, SOFT * 2))


def palace_regions(names):
    out = ""
    for i, n in enumerate(names):
        for x, y, rx, ry in PALACES[n]:
            out += ellipse(x, y, rx, ry, PALACE_COLOR[n], RED, 0.7, "3,2")
    return out


def palace_face(names, labels, s=1.55, cy=150, **kw):
    """A face with the given palaces shaded; labels: (palace, side, label y, text)."""
    fc = Face(300, cy, s, extras=palace_regions(names), **kw)
    out = fc.draw()
    for n, side, ty, t in labels:
        regs = PALACES[n]
        x, y = regs[0][:2]
        if len(regs) > 1 and side == "r":
            x, y = regs[1][:2]
        out += lab(fc, (x, y), side, ty, t, gap=30)
    return out


@page(33)
def p():
    names = list(PALACES)
    return palace_face(names, [
        # Labels beside the eyes keep the height of their palace, so that no
        # leader crosses an eye.
        ("官禄宫", "l", 28, "官禄宫"), ("父母宫", "l", 58, "父母宫"), ("福德宫", "l", 88, "福德宫"),
        ("兄弟宫", "l", 114, "兄弟宫"), ("田宅宫", "l", 134, "田宅宫"), ("疾厄宫", "l", 222, "疾厄宫"),
        ("命宫", "r", 70, "命宫"), ("迁移宫", "r", 100, "迁移宫"), ("夫妻宫", "r", 130, "夫妻宫"),
        ("子女宫", "r", 165, "子女宫"), ("财帛宫", "r", 205, "财帛宫"), ("奴仆宫", "r", 245, "奴仆宫")])


@page(33)
def p():
    names = ["官禄宫", "父母宫", "福德宫", "迁移宫"]
    return palace_face(names, [
        # The leaders climb over the palaces beside theirs, not across them.
        ("官禄宫", "l", 28, "官禄宫（额中）"), ("父母宫", "l", 62, "父母宫（日月角）"),
        ("福德宫", "r", 60, "福德宫（天仓）"), ("迁移宫", "r", 140, "迁移宫（眉角至发际）")])


@page(33)
def p():
    names = ["命宫", "兄弟宫", "田宅宫", "夫妻宫", "子女宫"]
    return palace_face(names, [
        # 命宫's leader comes down steeply over the forehead, above the brow.
        ("命宫", "l", 34, "命宫（印堂）"), ("兄弟宫", "l", 110, "兄弟宫（眉）"),
        ("子女宫", "l", 175, "子女宫（泪堂）"),
        # 田宅宫's leader runs level between the brow and the eye.
        ("田宅宫", "r", 131, "田宅宫（眉眼间）"), ("夫妻宫", "r", 156, "夫妻宫（奸门）")])


@page(33)
def p():
    names = ["疾厄宫", "财帛宫", "奴仆宫"]
    return palace_face(names, [
        ("疾厄宫", "l", 200, "疾厄宫（山根）"), ("财帛宫", "r", 150, "财帛宫（鼻）"),
        ("奴仆宫", "l", 235, "奴仆宫（地阁两旁）")])


# ====================================================================== 35 麻衣神相十二宫解释

@page(35)
def p():
    return palace_face(["命宫", "官禄宫", "财帛宫"], [
        ("官禄宫", "l", 50, "官禄：事业名声"), ("命宫", "r", 60, "命宫：心志愿望"),
        ("财帛宫", "l", 190, "财帛：收入理财")], shape="oval")


@page(35)
def p():
    return palace_face(["兄弟宫", "田宅宫", "子女宫"], [
        ("兄弟宫", "l", 140, "兄弟：手足朋友"), ("田宅宫", "r", 110, "田宅：家宅产业"),
        ("子女宫", "l", 175, "男女：子女缘分")], shape="oval", brow="willow")


@page(35)
def p():
    return palace_face(["奴仆宫", "夫妻宫", "疾厄宫"], [
        ("疾厄宫", "l", 195, "疾厄：体质健康"), ("夫妻宫", "r", 120, "妻妾：婚姻感情"),
        ("奴仆宫", "l", 235, "奴仆：下属朋友")], shape="oval")


@page(35)
def p():
    fc_names = ["迁移宫", "福德宫"]
    out = palace_face(fc_names, [
        ("迁移宫", "r", 150, "迁移：出行变动"), ("福德宫", "l", 70, "福德：福分心态")], shape="oval")
    out += path(smooth_closed([(300 + 1.55 * 1.12 * x, 150 + 1.55 * 1.08 * y)
                               for x, y in mirror(SHAPES["oval"])]), RED, width=1.0, dash="6,4")
    out += label(300 + 1.55 * 58, 150 + 1.55 * 60, 450, 240, "相貌：整体气象", dot=False)
    return out



# ====================================================================== 34 面相小人图

@page(34)
def p():
    fc = Face(300, 145, 1.55, extras=little_figure())
    out = fc.draw()
    out += lab(fc, (0, -36), "l", 45, "头：额中", gap=30)
    out += lab(fc, (-38, -21), "l", 110, "两臂：眉", gap=30)
    out += lab(fc, (0, 10), "r", 160, "身躯：鼻梁", gap=30)
    out += lab(fc, (16, 52), "r", 215, "两腿：口角至下巴", gap=30)
    return out


@page(34)
def p():
    marks = little_figure() + mole(-30, -22) + mole(0, 8) + mole(15, 48)
    fc = Face(300, 145, 1.55, extras=marks)
    out = fc.draw()
    out += lab(fc, (-30, -22), "l", 80, "眉上痣 → 手臂", gap=30)
    out += lab(fc, (0, 8), "r", 150, "鼻梁痣 → 腰背", gap=30)
    out += lab(fc, (15, 48), "r", 200, "口旁痣 → 膝腿", gap=30)
    return out


# ====================================================================== 36 旺夫运最强的女人面相图

@page(36)
def p():
    return portrait([("天庭", "l", 50, "额头饱满"), ("年上", "l", 160, "鼻直有肉"),
                     ((42, 12), "r", 140, "颧鼻相称")],
                    shape="oval", brow="willow", eye="almond", nose_kind="high", mouth_kind="normal")


@page(36)
def p():
    return portrait([((0, 47), "l", 170, "唇色红润"), ("人中", "r", 205, "人中清晰"),
                     ("地阁", "l", 235, "下巴圆润"), ("耳垂", "r", 170, "耳垂厚实")],
                    shape="round", brow="crescent", eye="almond", mouth_kind="up", ears="big")


# ====================================================================== 37 最得宠的女人面相特点

@page(37)
def p():
    return portrait([("眼尾", "r", 80, "眼神含笑"), ((-27, 8), "l", 140, "卧蚕明显"),
                     ("眉", "l", 70, "眉弯而细")],
                    shape="heart", brow="crescent", eye="peach", mouth_kind="small",
                    extras=under_eye())


@page(37)
def p():
    cheeks = ellipse(-36, 30, 10, 6, "#f3c4b8", "none") + ellipse(36, 30, 10, 6, "#f3c4b8", "none")
    return portrait([((30, 51), "r", 200, "笑现酒窝"), ((-36, 30), "l", 150, "面颊粉润"),
                     ((0, 52), "l", 220, "唇红饱满"), ("准头", "r", 120, "鼻头小巧")],
                    shape="round", brow="willow", eye="almond", mouth_kind="small",
                    extras=cheeks + dimples())


# ====================================================================== 38 10种手相透析你婚姻图

@page(38)
def p():
    # The same right hand, thumb on the reader's left, as the palm items draw.
    g = Svg()
    h = std_hand(g)
    h.main_lines()
    h.marriage(ys=(14,), color=RED, width=2.4)
    h.marriage(ys=(20,), color=RED, width=1.6)
    g.labels([(*h.at(60, 14), "婚姻线", "r"), (*h.bez("heart", 0.15), "感情线", "r"),
              (*h.finger_point("little", 0.6), "小指", "r"), (*h.bez("life", 0.7), "生命线", "l"),
              (*h.bez("head", 0.35), "智慧线", "l")], LEFT_COL, RIGHT_COL, gap=26, hand=h)
    return "\n".join(g.parts)


def marriage_page(kinds):
    out = ""
    n = len(kinds)
    dx = 600 / n
    s = 1.45 if n < 4 else 1.25
    for i, (k, name) in enumerate(kinds):
        cx = dx * (i + 0.5)
        # Mirrored: the palm's edge on the right, as on the right hand the
        # other palm pictures show.
        out += ('<g transform="translate(%s,120) scale(%s,%s) translate(-6,0)">%s</g>'
                % (f(cx), f(-s), f(s), marriage_panel(k)))
        out += caption(cx, 262, name)
        out += note(cx - s * 6, 120 + s * 50, "感情线")
    return out


@page(38)
def p():
    return marriage_page([("straight", "平直一条"), ("double", "两条等长"),
                          ("up", "末端上弯"), ("down", "末端下垂")])


@page(38)
def p():
    return marriage_page([("fork", "末端分叉"), ("island", "中有岛纹"), ("broken", "断而复续")])


@page(38)
def p():
    return marriage_page([("many", "多条细纹"), ("long", "延至无名指下"), ("cut", "竖纹切断")])



# ====================================================================== moles

def mole_face(moles, labels, **kw):
    """A face with moles at the given face-frame points and labels for them.

    labels: (point, side, label y, text)."""
    marks = "".join(mole(x, y) for x, y in moles) + kw.pop("extras", "")
    return portrait(labels, extras=marks, **kw)


# ====================================================================== 39 额头凶痣化解方法

@page(39)
def p():
    moles = [(0, -60), (2, -31), (-38, -50)]
    return mole_face(moles, [((0, -60), "r", 50, "天中痣"), ((2, -31), "r", 110, "中正痣"),
                             ((-38, -50), "l", 70, "额角痣")])


@page(39)
def p():
    a = Face(170, 140, 1.2, extras="".join(mole(x, y) for x, y in [(0, -60), (2, -31), (-38, -50)]))
    fringe = path("M-56,-24 C-50,-30 -40,-28 -34,-20 C-30,-28 -20,-28 -14,-18 C-10,-27 0,-27 4,-17 "
                  "C8,-27 18,-27 22,-18 C28,-28 38,-28 42,-20 C48,-28 54,-28 56,-24 "
                  "C54,-80 -54,-80 -56,-24 Z", fill=HAIR, width=1.2)
    b = Face(430, 140, 1.2, extras=fringe)
    out = a.draw() + b.draw()
    out += label(*a.p(-38, -50), 70, 110, "额上痣")
    out += label(*b.p(40, -26), 520, 50, "刘海修饰")
    out += caption(170, 274, "原样") + caption(430, 274, "留刘海")
    return out


# ====================================================================== 42 痣相与旺妻好男人

@page(42)
def p():
    moles = [(-27, -19), (66, 27), (0, 70)]
    return mole_face(moles, [((-27, -19), "l", 80, "眉中痣"), ((66, 27), "r", 140, "耳垂痣"),
                             ((0, 70), "l", 230, "下巴正中痣")], shape="square", brow="sword")


@page(42)
def p():
    moles = [(42, 14), (-17, 42), (58, 4)]
    return mole_face(moles, [((42, 14), "r", 160, "颧骨痣"), ((-17, 42), "l", 180, "食禄痣"),
                             ((58, 4), "r", 90, "耳边痣")], shape="square", brow="normal")


# ====================================================================== 43 痣相与旺夫老婆相

@page(43)
def p():
    moles = [(3, 57), (-10, 72), (52, 42)]
    return mole_face(moles, [((3, 57), "r", 200, "承浆痣"), ((-10, 72), "l", 230, "下巴痣"),
                             ((52, 42), "r", 140, "耳下腮边痣")], shape="oval", brow="willow",
                     mouth_kind="up")


@page(43)
def p():
    moles = [(38, -30), (-12, -18), (-70, -12)]
    return mole_face(moles, [((38, -30), "r", 60, "天仓痣"), ((-12, -18), "l", 80, "眉头痣"),
                             ((-70, -12), "l", 160, "耳轮痣")], shape="oval", brow="willow")


# ====================================================================== 44 痣相与财富运

@page(44)
def p():
    moles = [(30, -20), (-66, 27), (21, 49), (-6, 70)]
    return mole_face(moles, [((30, -20), "r", 60, "眉中藏珠"), ((-66, 27), "l", 150, "耳垂痣"),
                             ((21, 49), "r", 190, "食禄痣"), ((-6, 70), "l", 235, "下巴痣")],
                     shape="round")


@page(44)
def p():
    moles = [(2, 24), (15, 29), (0, -4)]
    return mole_face(moles, [((0, -4), "l", 190, "山根痣"), ((2, 24), "l", 230, "准头痣"),
                             ((15, 29), "r", 170, "鼻翼痣")], shape="oval", nose_kind="garlic")


# ====================================================================== 45 痣相与有福女

@page(45)
def p():
    moles = [(66, 27), (-30, -20), (4, 41)]
    return mole_face(moles, [((66, 27), "r", 160, "耳垂痣"), ((-30, -20), "l", 125, "眉中痣"),
                             ((-4, 41), "l", 180, "唇边人中痣")], shape="oval", brow="crescent",
                     ears="big")


@page(45)
def p():
    moles = [(-18, -64), (44, -14), (-5, 56)]
    return mole_face(moles, [((-18, -64), "l", 40, "发际内痣"), ((44, -14), "r", 90, "眉尾下方痣"),
                             ((-5, 56), "l", 200, "下唇下方痣")], shape="heart", brow="willow",
                     mouth_kind="small")


# ====================================================================== 46 男女面痣图

MOLE_MAP = [  # (point, side, label y, name)
    ((0, -60), "l", 30, "天中"), ((-38, -50), "l", 64, "额角"), ((-28, -20), "l", 98, "眉中"),
    ((-50, -4), "l", 132, "眼尾"), ((-27, 8), "l", 166, "泪堂"), ((-40, 22), "l", 200, "颧"),
    ((-20, 48), "l", 234, "嘴角"),
    ((0, -15), "r", 40, "印堂"), ((0, -4), "r", 115, "山根"), ((0, 24), "r", 140, "准头"),
    ((3, 37), "r", 165, "人中"), ((66, 27), "r", 190, "耳垂"), ((0, 58), "r", 220, "承浆"),
    ((10, 70), "r", 250, "地阁"),
]


@page(46)
def p():
    fc = Face(300, 148, 1.55, extras="".join(mole(*pt) for pt, _, _, _ in MOLE_MAP))
    out = fc.draw()
    for pt, side, ty, n in MOLE_MAP:
        out += lab(fc, pt, side, ty, n, gap=28)
    return out


@page(46)
def p():
    moles = [(0, -60), (0, -15), (-38, -50)]
    return mole_face(moles, [((0, -60), "l", 50, "天中痣"), ((0, -15), "r", 60, "印堂痣"),
                             ((-38, -50), "l", 120, "额角痣")])


@page(46)
def p():
    moles = [(28, -20), (-50, -4), (27, 8)]
    return mole_face(moles, [((28, -20), "r", 125, "眉中痣"), ((-50, -4), "l", 120, "眼尾痣"),
                             ((27, 8), "r", 160, "泪堂痣")], brow="willow")


@page(46)
def p():
    moles = [(0, -4), (2, 24), (-40, 20)]
    return mole_face(moles, [((0, -4), "r", 185, "山根痣"), ((2, 24), "r", 225, "准头痣"),
                             ((-40, 20), "l", 150, "颧骨痣")], extras=cheekbones())


@page(46)
def p():
    moles = [(3, 37), (-20, 48), (0, 58), (10, 70)]
    return mole_face(moles, [((3, 37), "r", 170, "人中痣"), ((-20, 48), "l", 170, "食禄痣"),
                             ((0, 58), "l", 220, "承浆痣"), ((10, 70), "r", 230, "地阁痣")])


# ====================================================================== output

# The items about women: their faces are drawn as a woman's.
WOMEN_ITEMS = {26, 27, 36, 37, 43, 45}


def pictures():
    """Every page's picture: (item, page, SVG document, what it drew)."""
    import svgkit
    counts = {}
    out = []
    for item, fn in sorted(PAGES, key=lambda p: p[0]):   # stable: keeps page order
        n = counts[item] = counts.get(item, 0) + 1
        svgkit.WOMAN_DEFAULT = item in WOMEN_ITEMS
        svgkit.take_drawn()
        doc = svg(fn())
        out.append((item, n, doc, svgkit.take_drawn()))
    svgkit.WOMAN_DEFAULT = False
    return out
