#!/usr/bin/env python3
"""Writes the three-talents tables of MokFile.dll (sancai and sancai2009).

The grade `djc` of each of the 125 configurations (天格、人格、地格 elements,
such as 木火土) follows from the traditional 三才配置吉凶表 of name
numerology, encoded below as a rule; the readings are our own prose, kept in
tools/sancai_texts.tsv (columns title, content, yy).

    tools/gen_sancai.py [DATA_DIR]       (default: data/ beside tools/)
    tools/gen_sancai.py --list           every configuration, its relations and grade

The tool refuses to write when a configuration lacks its texts, a text is too
short or too long (counted in Chinese characters), does not name its own
elements or address the reader, or shares a sentence with another text.
"""

import os
import re
import sys

ELEMENTS = "木火土金水"

# 相生: each element feeds the next one in the order 木火土金水 (木生火, 火生土,
# 土生金, 金生水, 水生木); 相克: each element overcomes the one two places on
# (木克土, 土克水, 水克火, 火克金, 金克木).
def feeds(a, b):
    return ELEMENTS[(ELEMENTS.index(a) + 1) % 5] == b


def overcomes(a, b):
    return ELEMENTS[(ELEMENTS.index(a) + 2) % 5] == b


# Relations, always seen from the person grid (人格), the centre of the name.
FED, FEEDS, SAME, MASTERS, MASTERED = range(5)
RELATION_NAMES = {
    "heaven": ["天生人", "人生天", "天人比和", "人克天", "天克人"],
    "earth": ["地生人", "人生地", "人地比和", "人克地", "地克人"],
}


def relation(person, other):
    """How the person stands to a neighbouring grid: fed by it, feeding it,
    the same element, overcoming it, or overcome by it."""
    if feeds(other, person):
        return FED
    if feeds(person, other):
        return FEEDS
    if person == other:
        return SAME
    if overcomes(person, other):
        return MASTERS
    return MASTERED


# Grades: 1 大吉, 2 吉, 3 中吉（半吉）, 4 吉凶参半, 5 凶多吉少, 6 凶, 7 大凶.
GRADE_NAMES = {1: "大吉", 2: "吉", 3: "中吉", 4: "吉凶参半", 5: "凶多吉少", 6: "凶", 7: "大凶"}

# The grade by the two relations of the traditional 三才配置吉凶表: the
# heaven-person relation (row) governs success (成功运), the person-earth
# relation (column) foundation and health (基础运), and the table weighs the
# second more. Its rule:
# - 相生 in either direction and 比和 count as harmony; a name whose person
#   grid is in 相生 with both neighbours, or in 比和 above and 相生 below, is
#   大吉, so the five downward chains 木火土, 火土金, 土金水, 金水木, 水木火
#   and the person fed from both sides (木火木, 土金土 ...) are all 大吉;
# - 比和 below a harmonious heaven is 吉: one element twice or thrice is
#   steady but one-sided;
# - a person overcoming the heaven (人克天) with a harmonious earth is 中吉 to
#   吉凶参半, the heaven overcoming the person (天克人) one step worse;
# - a clash below (人克地, worse 地克人) pulls every row down, harder where
#   heaven and person are one element (the clash strikes two of a kind);
# - overcome from both sides (天克人 and 地克人, as 金木金 or 水火水) is 大凶.
# The heaven-earth relation does not enter the grade.
#
#             地生人 人生地 人地比和 人克地 地克人
GRADE_TABLE = [
    [1, 1, 2, 4, 5],  # 天生人
    [1, 1, 2, 4, 5],  # 人生天
    [1, 1, 2, 5, 6],  # 天人比和
    [3, 4, 4, 6, 6],  # 人克天
    [4, 5, 5, 6, 7],  # 天克人
]

# Configurations whose traditional verdict is well known; the rule above
# must agree with them.
KNOWN = {
    "木火土": 1, "火土金": 1, "土金水": 1, "金水木": 1, "水木火": 1,
    "金木金": 7,
}


def grade(title):
    heaven, person, earth = title
    return GRADE_TABLE[relation(person, heaven)][relation(person, earth)]


def titles():
    return [h + p + e for h in ELEMENTS for p in ELEMENTS for e in ELEMENTS]


def describe(title):
    heaven, person, earth = title
    g = grade(title)
    return "%s %s %s %d %s" % (title, RELATION_NAMES["heaven"][relation(person, heaven)],
                               RELATION_NAMES["earth"][relation(person, earth)], g, GRADE_NAMES[g])


def han_count(text):
    return sum(1 for c in text if "\u4e00" <= c <= "\u9fff")


def sentences(text):
    return [s for s in re.split(r"[。！？；]", text) if han_count(s) >= 4]


def read_texts(path):
    texts = {}
    problems = []
    with open(path, encoding="utf-8") as f:
        header = None
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                if sorted(header) != ["content", "title", "yy"]:
                    problems.append("%s:%d: 列应为 title、content、yy" % (path, n))
                    return texts, problems
                continue
            if len(fields) != 3:
                problems.append("%s:%d: 应有 3 个值，实有 %d 个" % (path, n, len(fields)))
                continue
            row = dict(zip(header, fields))
            if row["title"] in texts:
                problems.append("%s:%d: %s 重复" % (path, n, row["title"]))
            texts[row["title"]] = (n, row["content"], row["yy"])
    return texts, problems


def check(texts, path):
    problems = []
    for title in titles():
        if title not in texts:
            problems.append("%s: 缺少 %s 的文字" % (path, title))
    seen = {}
    for title, (n, content, yy) in texts.items():
        where = "%s:%d: %s" % (path, n, title)
        if title not in titles():
            problems.append(where + " 不是三才配置")
            continue
        if not 80 <= han_count(content) <= 200:
            problems.append("%s content 有 %d 字，应为 80 至 200" % (where, han_count(content)))
        if not 30 <= han_count(yy) <= 70:
            problems.append("%s yy 有 %d 字，应为 30 至 70" % (where, han_count(yy)))
        if "您" not in content or "您" not in yy:
            problems.append("%s 的文字应称呼读者为“您”" % where)
        for ch in set(title):
            if ch not in content:
                problems.append("%s content 未提到 %s" % (where, ch))
        for text in (content, yy):
            if re.search(r"[,.;:!?()]", text):
                problems.append("%s 含半角标点" % where)
            try:
                text.encode("gbk")
            except UnicodeEncodeError:
                problems.append("%s 含 GBK 无法表示的字符" % where)
            for s in sentences(text):
                if s in seen and seen[s] != title:
                    problems.append("%s 与 %s 有同一句：%s" % (where, seen[s], s))
                seen.setdefault(s, title)
    for title, g in KNOWN.items():
        if grade(title) != g:
            problems.append("%s 的等级 %d 与传统判断 %d 不符" % (title, grade(title), g))
    for h in ELEMENTS:
        if sum(1 for t in titles() if t[0] == h and grade(t) == 1) < 2:
            problems.append("天格为 %s 的大吉配置少于两种" % h)
    return problems


def write(data, texts):
    folder = os.path.join(data, "MokFile")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "sancai.tsv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# 由 tools/gen_sancai.py 生成，请改工具或 tools/sancai_texts.tsv，勿手改本表。\n")
        out.write("# 三才配置：title 为天格、人格、地格的五行；djc 为等级，1 大吉、2 吉、3 中吉、\n")
        out.write("# 4 吉凶参半、5 凶多吉少、6 凶、7 大凶（按人格与天格、地格的生克比和定）；\n")
        out.write("# content 为解说（明文，生成内容库时加扰）。\n")
        out.write("title\tdjc\tcontent\n")
        for t in titles():
            out.write("# %s\n" % describe(t))
            out.write("%s\t%d\t%s\n" % (t, grade(t), texts[t][1]))
    with open(os.path.join(folder, "sancai2009.tsv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("# 由 tools/gen_sancai.py 生成，请改工具或 tools/sancai_texts.tsv，勿手改本表。\n")
        out.write("# 三才配置的简评，姓名详批的三才数理分析一段印出 yy。\n")
        out.write("title\tyy\n")
        for t in titles():
            out.write("%s\t%s\n" % (t, texts[t][2]))


def main(argv):
    if argv[1:] == ["--list"]:
        for t in titles():
            print(describe(t))
        return 0
    if len(argv) > 2:
        print(__doc__, file=sys.stderr)
        return 1
    here = os.path.dirname(os.path.abspath(__file__))
    data = argv[1] if len(argv) == 2 else os.path.join(here, "..", "data")
    source = os.path.join(here, "sancai_texts.tsv")
    texts, problems = read_texts(source)
    problems += check(texts, source)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    write(data, texts)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
