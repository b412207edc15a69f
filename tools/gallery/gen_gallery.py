#!/usr/bin/env python3
"""Writes the picture gallery for the content store: every page's SVG
picture and the `gallery` table that names it.

    gen_gallery.py OUT
    gen_gallery.py --check

writes OUT/MokFile/gallery.tsv and OUT/gallery/<item>-<page>.svg (OUT laid
out like data/, for the content builder's --extra folder).  --check draws
everything without writing it and fails when a label leaves its picture, or
when on a face or hand picture a leader runs over a feature or another
leader or a label stands on an outline (see leader_faults; test_leaders.py,
run first, shows it still finds such slips).  The pictures
are drawn by gen_face.py (face, mole and marriage-line items) and
gen_home.py (home feng-shui and palm items) with the shared kit svgkit.py;
the page texts stand in pages.tsv.  A page without a text, or a text
without a picture, stops the build.
"""

import io
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_face  # noqa: E402
import gen_home  # noqa: E402
import svgkit  # noqa: E402


def read_texts(path):
    """pages.tsv -> {(item, page): text}; '#' lines are comments."""
    texts = {}
    with open(path, encoding="utf-8") as fh:
        lines = [ln.rstrip("\n") for ln in fh if not ln.startswith("#")]
    if not lines or lines[0] != "item\tpage\ttext":
        sys.exit("%s: the first row must be the header item<TAB>page<TAB>text" % path)
    for no, ln in enumerate(lines[1:], 2):
        cols = ln.split("\t")
        if len(cols) != 3 or not cols[0].isdigit() or not cols[1].isdigit() or not cols[2].strip():
            sys.exit("%s: row %d is not item<TAB>page<TAB>text" % (path, no))
        key = (int(cols[0]), int(cols[1]))
        if key in texts:
            sys.exit("%s: page %d-%d has two texts" % (path, *key))
        texts[key] = cols[2].strip()
    return texts


def labels_out_of_bounds(body):
    """The labels whose estimated extent leaves the 600x280 picture."""
    out = []
    for m in re.finditer(r'<text x="([-\d.]+)" y="([-\d.]+)"[^>]*font-size="(\d+)"[^>]*'
                         r'text-anchor="(\w+)"[^>]*>([^<]*)<', body):
        x, y, size, anchor, s = float(m[1]), float(m[2]), int(m[3]), m[4], m[5]
        w = sum(size if ord(c) > 127 else size * 0.55 for c in s)
        x0 = {"start": x, "end": x - w, "middle": x - w / 2}[anchor]
        if x0 < 2 or x0 + w > 598 or y - size < 0 or y > 279:
            out.append(s)
    return out


def leader_faults(drawn):
    """Where the leaders of a face or hand page cross what they must not.

    A leader may not run over a brow, an eye, the nose, the mouth, the thumb
    or a finger, except where it leaves the one its target lies on; it may not cross
    another leader or run through another leader's label; and no label may
    stand on an outline of the face or hand (the hairline, the face's edge,
    a feature, the palm's edge).  Pages without a face or hand template are
    not looked at."""
    if not drawn.shapes:
        return []
    out = []
    for i, ld in enumerate(drawn.leaders):
        out += ["leader to %s crosses a %s" % (ld.text, sh.name) for sh in svgkit.runs_over(drawn.shapes, ld.pts)]
        for other in drawn.leaders[i + 1:]:
            if any(svgkit.crosses(a, b, c, d) for a, b in zip(ld.pts, ld.pts[1:])
                   for c, d in zip(other.pts, other.pts[1:])):
                out.append("leaders to %s and %s cross" % (ld.text, other.text))
        for other in drawn.leaders:
            if other is not ld and any(svgkit.inside(p, svgkit.box_poly(other.box))
                                       for p in svgkit.samples(ld.pts)):
                out.append("leader to %s runs through the label %s" % (ld.text, other.text))
        box = svgkit.box_poly(ld.box)
        for sh in drawn.shapes:
            edges = zip(box, box[1:] + box[:1])
            if (any(svgkit.crosses(a, b, c, d) for a, b in edges for c, d in sh.edges())
                    or (sh.solid and sh.holds(((ld.box[0] + ld.box[2]) / 2, (ld.box[1] + ld.box[3]) / 2)))):
                out.append("label %s stands on the %s" % (ld.text, sh.name))
    return out


def draw():
    """Every page: {(item, page): (SVG document, text)}; stops on a page
    without a text or a text without a page."""
    texts = read_texts(os.path.join(HERE, "pages.tsv"))
    pictures = {(item, n): (doc, drawn) for item, n, doc, drawn in gen_home.pictures() + gen_face.pictures()}
    missing = sorted(set(pictures) - set(texts))
    unused = sorted(set(texts) - set(pictures))
    if missing or unused:
        sys.exit("gallery pages without a text: %s; texts without a picture: %s"
                 % (" ".join("%d-%d" % k for k in missing) or "none",
                    " ".join("%d-%d" % k for k in unused) or "none"))
    return {k: (*pictures[k], texts[k]) for k in pictures}


def check():
    import unittest
    import test_leaders
    log = io.StringIO()
    result = unittest.TextTestRunner(stream=log, verbosity=0).run(
        unittest.defaultTestLoader.loadTestsFromModule(test_leaders))
    if not result.wasSuccessful():
        sys.stderr.write(log.getvalue())
        return 1
    bad = []
    for k, (doc, drawn, _) in sorted(draw().items()):
        bad += ["%d-%d: label out of bounds: %s" % (*k, s) for s in labels_out_of_bounds(doc)]
        bad += ["%d-%d: %s" % (*k, s) for s in leader_faults(drawn)]
    for b in bad:
        print(b, file=sys.stderr)
    return 1 if bad else 0


def main(out):
    pages = draw()
    svg_dir = os.path.join(out, "gallery")
    # Pictures of pages that no longer exist must not linger.
    shutil.rmtree(svg_dir, ignore_errors=True)
    os.makedirs(svg_dir)
    rows = []
    for (item, n) in sorted(pages):
        name = "%d-%d" % (item, n)
        doc, _, text = pages[(item, n)]
        for s in labels_out_of_bounds(doc):
            print("%s: label out of bounds: %s" % (name, s), file=sys.stderr)
        with open(os.path.join(svg_dir, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(doc)
        rows.append("%d\t%d\tgallery/%s.svg\t%s" % (item, n, name, text))
    table = os.path.join(out, "MokFile", "gallery.tsv")
    os.makedirs(os.path.dirname(table), exist_ok=True)
    with open(table + ".tmp", "w", encoding="utf-8") as fh:
        fh.write("# 由 tools/gallery/gen_gallery.py 生成：图库各页的图（gallery/项-页.svg）与说明。\n")
        fh.write("item\tpage\tsvg\tcontent\n")
        fh.write("\n".join(rows) + "\n")
    os.replace(table + ".tmp", table)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_gallery.py OUT | --check")
    if sys.argv[1] == "--check":
        sys.exit(check())
    main(sys.argv[1])
