#!/usr/bin/env python3
"""Writes the picture gallery for the content store: every page's SVG
picture and the `gallery` table that names it.

    gen_gallery.py OUT

writes OUT/MokFile/gallery.tsv and OUT/gallery/<item>-<page>.svg (OUT laid
out like data/, for the content builder's --extra folder). The pictures and
texts live in gen_face.py (face, mole and marriage-line items) and
gen_home.py (home feng-shui and palm items); facelib.py draws the faces.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_face  # noqa: E402
import gen_home  # noqa: E402


def main(out):
    svg_dir = os.path.join(out, "gallery")
    # Pictures of pages that no longer exist must not linger.
    shutil.rmtree(svg_dir, ignore_errors=True)
    rows = gen_home.main(svg_dir) + gen_face.main(svg_dir)
    rows.sort(key=lambda r: tuple(int(x) for x in r.split("\t")[:2]))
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
