#!/usr/bin/env python3
"""Writes the picture gallery for the content store: every page's SVG
picture and the `gallery` table that names it.

    gen_gallery.py OUT

writes OUT/MokFile/gallery.tsv and OUT/gallery/<item>-<page>.svg (OUT laid
out like data/, for the content builder's --extra folder).  The pictures
are drawn by gen_face.py (face, mole and marriage-line items) and
gen_home.py (home feng-shui and palm items) with the shared kit svgkit.py;
the page texts stand in pages.tsv.  A page without a text, or a text
without a picture, stops the build.
"""

import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_face  # noqa: E402
import gen_home  # noqa: E402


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


def check_bounds(name, body):
    """Warn when a label's estimated extent leaves the 600x280 picture."""
    for m in re.finditer(r'<text x="([-\d.]+)" y="([-\d.]+)"[^>]*font-size="(\d+)"[^>]*'
                         r'text-anchor="(\w+)"[^>]*>([^<]*)<', body):
        x, y, size, anchor, s = float(m[1]), float(m[2]), int(m[3]), m[4], m[5]
        w = sum(size if ord(c) > 127 else size * 0.55 for c in s)
        x0 = {"start": x, "end": x - w, "middle": x - w / 2}[anchor]
        if x0 < 2 or x0 + w > 598 or y - size < 0 or y > 279:
            print("%s: label out of bounds: %s" % (name, s), file=sys.stderr)


def main(out):
    texts = read_texts(os.path.join(HERE, "pages.tsv"))
    pictures = {(item, n): doc for item, n, doc in gen_home.pictures() + gen_face.pictures()}
    missing = sorted(set(pictures) - set(texts))
    unused = sorted(set(texts) - set(pictures))
    if missing or unused:
        sys.exit("gallery pages without a text: %s; texts without a picture: %s"
                 % (" ".join("%d-%d" % k for k in missing) or "none",
                    " ".join("%d-%d" % k for k in unused) or "none"))
    svg_dir = os.path.join(out, "gallery")
    # Pictures of pages that no longer exist must not linger.
    shutil.rmtree(svg_dir, ignore_errors=True)
    os.makedirs(svg_dir)
    rows = []
    for (item, n) in sorted(pictures):
        name = "%d-%d" % (item, n)
        check_bounds(name, pictures[(item, n)])
        with open(os.path.join(svg_dir, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(pictures[(item, n)])
        rows.append("%d\t%d\tgallery/%s.svg\t%s" % (item, n, name, texts[(item, n)]))
    table = os.path.join(out, "MokFile", "gallery.tsv")
    os.makedirs(os.path.dirname(table), exist_ok=True)
    with open(table + ".tmp", "w", encoding="utf-8") as fh:
        fh.write("# 由 tools/gallery/gen_gallery.py 生成：图库各页的图（gallery/项-页.svg）与说明。\n")
        fh.write("item\tpage\tsvg\tcontent\n")
        fh.write("\n".join(rows) + "\n")
    os.replace(table + ".tmp", table)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: gen_gallery.py OUT")
    main(sys.argv[1])
