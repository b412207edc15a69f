#!/usr/bin/env python3
"""Checks that every verse of the 诸葛神数 table rhymes.

    tools/check_zhuge_rhymes.py [TABLE]     (default: data/MokFile/zhuge.tsv)

Each verse is a quatrain; the last characters of its second and fourth lines
must share a rhyme. A character's readings are the Mandarin ones of
Unicode's Unihan data (kMandarin, kHanyuPinyin and kXHC1983 of Debian's
unicode-data package in /usr/share/unicode, or UNICODE_DIR), so a character
with two readings rhymes by either. A reading's final is sorted into the
thirteen rhyme classes of northern folk verse (十三辙); a few neighbouring
classes that verse in the classical manner lets rhyme together are accepted
too (NEAR_RHYMES). Prints the verses that do not rhyme and exits 1 if any.
"""

import bz2
import os
import re
import sys
import unicodedata

UNICODE_DIR = os.environ.get("UNICODE_DIR", "/usr/share/unicode")

# 十三辙: the rhyme class of each final, after the initial is taken off.
# The finals -i (after zh ch sh r z c s), i, ü and er share 一七辙.
CLASSES = {
    "发花": ["a", "ia", "ua"],
    "梭波": ["o", "uo", "e"],
    "乜斜": ["ie", "ve", "ue"],
    "一七": ["i", "v", "er"],
    "姑苏": ["u"],
    "怀来": ["ai", "uai"],
    "灰堆": ["ei", "ui", "uei"],
    "遥条": ["ao", "iao"],
    "油求": ["ou", "iu", "iou"],
    "言前": ["an", "ian", "uan", "van"],
    "人辰": ["en", "in", "un", "uen", "vn"],
    "江阳": ["ang", "iang", "uang"],
    "中东": ["eng", "ing", "ong", "iong", "ueng"],
}

# Classes that rhyme together in verse of the classical manner: the rhyme
# books put 衣 and 飞 (微韵), 书 and 鱼 (鱼韵), 家 and 斜 (麻韵), 来 and 杯
# (灰韵) each under one rhyme, and -en and -eng are heard as one in much of
# the south.
NEAR_RHYMES = [
    {"一七", "灰堆"},
    {"怀来", "灰堆"},
    {"一七", "姑苏"},
    {"发花", "乜斜"},
    {"人辰", "中东"},
]

INITIALS = ["zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h",
            "j", "q", "x", "r", "z", "c", "s", "y", "w"]


def toneless(syllable):
    s = unicodedata.normalize("NFD", syllable.lower())
    s = s.replace("u\u0308", "v").replace("ü", "v")
    return "".join(c for c in s if not unicodedata.combining(c))


def final_of(syllable):
    """The final of a toneless syllable, y- and w- spelled out as i- and u-,
    and the u after j q x y read as ü."""
    s = syllable
    if s in ("m", "n", "ng", "hm", "hng", "ng"):
        return None
    for ini in INITIALS:
        if s.startswith(ini) and len(s) > len(ini):
            rest = s[len(ini):]
            if ini == "y":
                if rest.startswith("u"):
                    return "v" + rest[1:]
                return rest if rest.startswith("i") else "i" + rest
            if ini == "w":
                return rest if rest.startswith("u") else "u" + rest
            if ini in ("j", "q", "x") and rest.startswith("u"):
                return "v" + rest[1:]
            return rest
    return s


CLASS_OF_FINAL = {f: c for c, finals in CLASSES.items() for f in finals}


def rhyme_class(syllable):
    f = final_of(syllable)
    if f is None:
        return None
    return CLASS_OF_FINAL.get(f)


def readings():
    """Every Mandarin reading (toneless) of every character that has one."""
    out = {}
    path = os.path.join(UNICODE_DIR, "Unihan_Readings.txt.bz2")
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            if field == "kMandarin":
                values = value.split()
            elif field == "kHanyuPinyin":
                values = [v for part in value.split() for v in part.split(":")[1].split(",")]
            elif field == "kXHC1983":
                values = [part.split(":")[1] for part in value.split()]
            else:
                continue
            ch = chr(int(code[2:], 16))
            out.setdefault(ch, set()).update(toneless(v) for v in values)
    return out


def classes_of(ch, table):
    return {c for c in (rhyme_class(s) for s in table.get(ch, ())) if c}


def rhymes(a, b, table):
    ca, cb = classes_of(a, table), classes_of(b, table)
    if ca & cb:
        return True
    return any({x, y} <= near for x in ca for y in cb for near in NEAR_RHYMES)


def verse_lines(content):
    verse = content.split("\\n", 1)[0]
    return [line for line in re.split(r"[，。！？；、]", verse) if line]


def check(path, table):
    problems = []
    count = 0
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or line.startswith("id\t"):
                continue
            key, title, content = line.rstrip("\n").split("\t")
            count += 1
            lines = verse_lines(content)
            if len(lines) != 4:
                problems.append("%s %s：诗应为四句，实有 %d 句" % (key, title, len(lines)))
                continue
            a, b = lines[1][-1], lines[3][-1]
            if not rhymes(a, b, table):
                problems.append("%s %s：第二句“%s”与第四句“%s”不押韵（%s / %s）" % (
                    key, title, a, b, "、".join(sorted(classes_of(a, table))) or "无读音",
                    "、".join(sorted(classes_of(b, table))) or "无读音"))
    return count, problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data", "MokFile", "zhuge.tsv")
    count, problems = check(path, readings())
    if problems:
        print("\n".join(problems))
        return 1
    print("诸葛神数：%d 首诗第二、四句均押韵" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
