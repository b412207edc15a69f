"""The gallery check's leader rules on small pictures with a known slip,
and the palm pictures' routing round the thumb.  gen_gallery.py --check
runs these before it looks at the pages, so a check that has gone blind
(a template no longer leaving its outlines, say) fails instead of passing
every page."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gallery  # noqa: E402
import svgkit  # noqa: E402
from svgkit import PT, Face, Hand, Svg, label  # noqa: E402


def faults(draw):
    """The check's findings on what draw() puts on a fresh page."""
    svgkit.take_drawn()
    draw()
    return gen_gallery.leader_faults(svgkit.take_drawn())


class FaceLeaders(unittest.TestCase):
    def face(self):
        fc = Face(300, 148, 1.5)
        fc.draw()
        return fc

    def test_slips_are_found(self):
        cases = [
            # (why, leader from face point to page point, what the check must say)
            ("印堂 to a label low on the left runs through the left eye",
             (PT["印堂"], (168, 200)), "crosses a eye"),
            ("中正 to a label level with the eyes cuts the left brow",
             (PT["中正"], (168, 168)), "crosses a brow"),
            ("a leader from the right cheek to the left column crosses the nose",
             ((20, 20), (168, 180)), "crosses a nose"),
            ("a dot just under the brow whose leader then climbs over it",
             ((-28, -18.5), (168, 60)), "crosses a brow"),
        ]
        for why, ((x, y), (tx, ty)), said in cases:
            with self.subTest(why):
                found = faults(lambda: label(*self.face().p(x, y), tx, ty, "名"))
                self.assertTrue(any(said in f for f in found), found)

    def test_clean_leaders_pass(self):
        cases = [
            ("天中 to the upper left, over the forehead", PT["天中"], (168, 40)),
            ("the brow's own leader leaving it upwards", (-28, -21), (168, 60)),
            ("山根 under the eye to a low label", PT["山根"], (168, 230)),
        ]
        for why, (x, y), (tx, ty) in cases:
            with self.subTest(why):
                self.assertEqual(faults(lambda: label(*self.face().p(x, y), tx, ty, "名")), [])

    def test_label_on_the_hairline(self):
        def draw():
            fc = self.face()
            x, y = fc.p(-26, -36)
            label(x, y, x, 64, "月角", "middle")
        self.assertTrue(any("stands on the hairline" in f for f in faults(draw)))

    def test_crossing_leaders(self):
        def draw():
            fc = self.face()
            label(*fc.p(*PT["天中"]), 168, 120, "天中")
            label(*fc.p(*PT["司空"]), 168, 60, "司空")
        self.assertTrue(any("cross" in f and "天中" in f for f in faults(draw)))


class HandLeaders(unittest.TestCase):
    """Straight leaders to the thumb's side run over the thumb; laid out
    with the hand, they go round it."""

    POINTS = [("life", 0.75, "生命线"), ("heart", 0.9, "感情线末端"), ("head", 0.3, "智慧线起点")]

    def draw(self, with_hand):
        g = Svg()
        h = Hand(g)
        h.draw()
        g.labels([(*h.bez(n, t), s, "l") for n, t, s in self.POINTS], 168, 400, hand=h if with_hand else None)

    def test_straight_leaders_cross_the_thumb(self):
        found = faults(lambda: self.draw(False))
        self.assertEqual(len([f for f in found if "crosses a thumb" in f]), len(self.POINTS), found)

    def test_routed_leaders_keep_off(self):
        self.assertEqual(faults(lambda: self.draw(True)), [])

    def test_finger_leaders_go_over_the_shorter_fingers(self):
        def draw():
            g = Svg()
            h = Hand(g, s=0.9, top=118)
            h.draw()
            g.labels([(*h.finger_point("middle", 0.8), "中指", "r"), (*h.finger_point("ring", 0.6), "无名指", "r")],
                     168, 400, hand=h)
        self.assertEqual(faults(draw), [])


if __name__ == "__main__":
    unittest.main()
