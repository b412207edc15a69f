#!/usr/bin/env python3
"""Writes the three-talents tables of MokFile.dll (sancai and sancai2009).

The grade `djc` of each of the 125 configurations (天格、人格、地格 elements,
such as 木火土) is taken from the published 三才配置吉凶表 of name numerology
(PUBLISHED below, with its sources and where they differ); the readings are
our own prose, kept in tools/sancai_texts.tsv (columns title, content, yy).

    tools/gen_sancai.py [DATA_DIR]       (default: data/ beside tools/)
    tools/gen_sancai.py --check          check the texts and that data/MokFile holds
                                         what the tool writes; write nothing
    tools/gen_sancai.py --list           every configuration, its relations and grade

The tool refuses to write when a configuration lacks its texts, a text is too
short or too long (counted in Chinese characters), does not name its own
elements or address the reader, names a verdict other than its grade's (a 吉
word under a 凶 grade or the reverse), or shares a sentence, or a stretch of
PASSAGE characters that differs at most in the element names, with the texts
of another configuration.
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


# Grades: 1 大吉, 2 吉, 3 中吉 (吉多于凶), 4 吉凶参半, 5 凶多于吉 (凶多吉少),
# 6 凶, 7 大凶.
GRADE_NAMES = {1: "大吉", 2: "吉", 3: "中吉", 4: "吉凶参半", 5: "凶多于吉", 6: "凶", 7: "大凶"}
WORD_GRADES = {"大吉": 1, "吉": 2, "中吉": 3, "吉多于凶": 3, "吉凶参半": 4,
               "凶多于吉": 5, "凶多吉少": 5, "凶": 6, "大凶": 7}

# The grade of a configuration is a fact of the naming books, not the outcome
# of a rule: the 三才配置吉凶表 of the five-grid method (五格剖象法), 125 rows
# of 天格·人格·地格 elements, as the Chinese naming references reprint it.
# Transcribed from the printed wording and compared against four public
# transcriptions of the same table:
#   A  a Go table (SanCaiJiXiong, grades DaJi ... DaXiong), all 125 rows;
#   B  a Python table in traditional characters (talent_states), 125 rows;
#   C  a Python table in simplified characters (wuxing), 124 distinct rows:
#      金金木 is written twice and 金金火 is missing, 水金金 is written 金金;
#   D  the three-class lists used by many name-choosing programs
#      (wuxing_goods / wuxing_generals / wuxing_bads): 39 大吉 and 17 中吉
#      rows, every other row 凶.
# A, B and C agree on every row except 金金火: A gives 大凶, B 吉 (added
# after its other rows), C lacks it. We take 大凶, which two neighbours of the
# same shape confirm (金金木 and 火金火 are 大凶: the person's metal melted by
# the fire below). D's 大吉 list is exactly the 大吉 rows below and its 中吉
# list exactly the 中吉 rows; D files the 吉, 吉多于凶 rows and 金金火 under 凶,
# a coarser reading, not a disagreement of grade.
PUBLISHED = """
木木木 大吉  木木火 大吉  木木土 大吉  木木金 凶多吉少  木木水 吉多于凶
木火木 大吉  木火火 中吉  木火土 大吉  木火金 凶多于吉  木火水 大凶
木土木 大凶  木土火 中吉  木土土 吉    木土金 吉多于凶  木土水 大凶
木金木 大凶  木金火 大凶  木金土 凶多于吉  木金金 大凶  木金水 大凶
木水木 大吉  木水火 凶多于吉  木水土 凶多于吉  木水金 大吉  木水水 大吉
火木木 大吉  火木火 大吉  火木土 大吉  火木金 凶多于吉  火木水 中吉
火火木 大吉  火火火 中吉  火火土 大吉  火火金 大凶  火火水 大凶
火土木 吉多于凶  火土火 大吉  火土土 大吉  火土金 大吉  火土水 吉多于凶
火金木 大凶  火金火 大凶  火金土 吉凶参半  火金金 大凶  火金水 大凶
火水木 凶多于吉  火水火 大凶  火水土 大凶  火水金 大凶  火水水 大凶
土木木 中吉  土木火 中吉  土木土 凶多于吉  土木金 大凶  土木水 凶多于吉
土火木 大吉  土火火 大吉  土火土 大吉  土火金 吉多于凶  土火水 大凶
土土木 中吉  土土火 大吉  土土土 大吉  土土金 大吉  土土水 凶多于吉
土金木 凶多于吉  土金火 凶多于吉  土金土 大吉  土金金 大吉  土金水 大吉
土水木 凶多于吉  土水火 大凶  土水土 大凶  土水金 吉凶参半  土水水 大凶
金木木 凶多于吉  金木火 凶多于吉  金木土 凶多于吉  金木金 大凶  金木水 凶多于吉
金火木 凶多于吉  金火火 吉凶参半  金火土 吉凶参半  金火金 大凶  金火水 大凶
金土木 中吉  金土火 大吉  金土土 大吉  金土金 大吉  金土水 吉多于凶
金金木 大凶  金金火 大凶  金金土 大吉  金金金 中吉  金金水 中吉
金水木 大吉  金水火 凶多于吉  金水土 吉    金水金 大吉  金水水 中吉
水木木 大吉  水木火 大吉  水木土 大吉  水木金 凶多于吉  水木水 大吉
水火木 中吉  水火火 大凶  水火土 凶多于吉  水火金 大凶  水火水 大凶
水土木 大凶  水土火 中吉  水土土 中吉  水土金 中吉  水土水 大凶
水金木 凶多于吉  水金火 凶多于吉  水金土 大吉  水金金 中吉  水金水 大吉
水水木 大吉  水水火 大凶  水水土 大凶  水水金 大吉  水水水 中吉
"""


def published_grades():
    words = PUBLISHED.split()
    table = {}
    for title, word in zip(words[0::2], words[1::2]):
        if title in table:
            raise SystemExit("三才表中 %s 出现两次" % title)
        table[title] = WORD_GRADES[word]
    return table


GRADES = published_grades()

# Rows whose grade is quoted the same way in every source; the table above
# must keep them.
KNOWN = {
    "木火土": 1, "火土金": 1, "土金水": 1, "金水木": 1, "水木火": 1,
    "木木土": 1, "火木土": 1, "水木土": 1, "金金金": 3,
    "金木金": 7, "火水金": 7, "木金金": 7,
}


def grade(title):
    return GRADES[title]


# Verdict words a reading may use, and the grades they belong to: a reading
# that names a verdict must name its own configuration's. The first words
# name one grade (属吉 is the plain 吉 grade, 属凶 the plain 凶 grade, which no
# configuration of the table has); the last ones only a side, 吉 (grades 1-3)
# or 凶 (5-7), and neither suits a 吉凶参半 reading. Longer words come first:
# a word found is taken out before the shorter ones are looked for.
GOOD_SIDE = {1, 2, 3}
BAD_SIDE = {5, 6, 7}
VERDICT_WORDS = [
    ("吉多于凶", {3}), ("吉凶参半", {4}), ("吉凶各半", {4}), ("凶多于吉", {5}),
    ("凶多吉少", {5}), ("吉少凶多", {5}), ("大吉", {1}), ("上吉", {1}), ("中吉", {3}),
    ("半吉", {3}), ("参半", {4}), ("各半", {4}), ("大凶", {7}), ("属吉", {2}),
    ("属凶", {6}), ("为凶", {6}),
    ("吉无不利", GOOD_SIDE), ("吉利", GOOD_SIDE), ("吉庆", GOOD_SIDE), ("吉祥", GOOD_SIDE),
    ("吉运", GOOD_SIDE), ("上佳", GOOD_SIDE), ("上等", GOOD_SIDE), ("好格局", GOOD_SIDE),
    ("偏于凶", BAD_SIDE), ("偏凶", BAD_SIDE), ("凶配", BAD_SIDE), ("凶格", BAD_SIDE),
    ("凶象", BAD_SIDE), ("凶兆", BAD_SIDE),
]

# Two configurations' texts may not share a stretch of this many characters
# once their element names are made alike: a frame such as “三才表把木木土列为
# 大吉” under one key and “三才表把火木土列为大吉” under another reads as a
# template however its elements change.
PASSAGE = 12


def verdict_problems(title, text):
    problems = []
    rest = text
    for word, grades in VERDICT_WORDS:
        if word in rest:
            if grade(title) not in grades:
                problems.append("%s 的文字说“%s”，但等级是 %s" % (title, word, GRADE_NAMES[grade(title)]))
            rest = rest.replace(word, "")
    return problems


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


def shared_passages(texts):
    """(title, other title, passage) for every pair of configurations whose
    texts share a stretch of PASSAGE characters, element names made alike;
    one passage per pair, the first found."""
    owners = {}
    found = {}
    for title in sorted(texts):
        _, content, yy = texts[title]
        for body in (content, yy):
            alike = re.sub("[%s]" % ELEMENTS, "○", body)
            for i in range(len(alike) - PASSAGE + 1):
                owners.setdefault(alike[i:i + PASSAGE], []).append((title, body[i:i + PASSAGE]))
    for holders in owners.values():
        first_title, passage = holders[0]
        for title, _ in holders[1:]:
            if title != first_title:
                found.setdefault((first_title, title), passage)
    return [(a, b, p) for (a, b), p in sorted(found.items())]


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
            problems += verdict_problems(title, text)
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
    for title, other, passage in shared_passages(texts):
        problems.append("%s: %s 与 %s 有一样的一段（五行之外）：%s" % (path, title, other, passage))
    if sorted(GRADES) != sorted(titles()):
        problems.append("三才表应恰好有 125 种配置")
    for title, g in KNOWN.items():
        if grade(title) != g:
            problems.append("%s 的等级 %d 与传统判断 %d 不符" % (title, grade(title), g))
    return problems


def tables(texts):
    """The text of each table the tool writes, by its path under data/."""
    sancai = ["# 由 tools/gen_sancai.py 生成，请改工具或 tools/sancai_texts.tsv，勿手改本表。\n",
              "# 三才配置：title 为天格、人格、地格的五行；djc 为等级，1 大吉、2 吉、3 中吉、\n",
              "# 4 吉凶参半、5 凶多于吉、6 凶、7 大凶（取自三才配置吉凶表，见 tools/gen_sancai.py）；\n",
              "# content 为解说（明文，生成内容库时加扰）。\n",
              "title\tdjc\tcontent\n"]
    for t in titles():
        sancai.append("# %s\n" % describe(t))
        sancai.append("%s\t%d\t%s\n" % (t, grade(t), texts[t][1]))
    short = ["# 由 tools/gen_sancai.py 生成，请改工具或 tools/sancai_texts.tsv，勿手改本表。\n",
             "# 三才配置的简评，姓名详批的三才数理分析一段印出 yy。\n",
             "title\tyy\n"]
    for t in titles():
        short.append("%s\t%s\n" % (t, texts[t][2]))
    return {os.path.join("MokFile", "sancai.tsv"): "".join(sancai),
            os.path.join("MokFile", "sancai2009.tsv"): "".join(short)}


def write(data, texts):
    for name, text in tables(texts).items():
        path = os.path.join(data, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)


def main(argv):
    if argv[1:] == ["--list"]:
        for t in titles():
            print(describe(t))
        return 0
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.join(here, "sancai_texts.tsv")
    if argv[1:] == ["--check"]:
        texts, problems = read_texts(source)
        problems += check(texts, source)
        if not problems:
            data = os.path.normpath(os.path.join(here, "..", "data"))
            for name, text in tables(texts).items():
                path = os.path.join(data, name)
                current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
                if current != text:
                    problems.append("%s 与工具生成的不一致，请运行 tools/gen_sancai.py" % path)
        print("\n".join(problems) if problems else "三才配置：等级与文字均无问题")
        return 1 if problems else 0
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__, file=sys.stderr)
        return 1
    data = argv[1] if len(argv) == 2 else os.path.join(here, "..", "data")
    texts, problems = read_texts(source)
    problems += check(texts, source)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    write(data, texts)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
