#!/usr/bin/env python3
"""Writes the hexagram table 64gua of Tgcode.dll (data/Tgcode/64gua.tsv).

The facts are encoded below: the 64 hexagrams in the King Wen order of the
Book of Changes, each with its upper and lower trigram, and the classical
judgement (卦辞) that stands in its title. The six lines follow from the two
trigrams; the readings are our own prose, kept in tools/gua_texts.tsv
(columns name, text).

    tools/gen_64gua.py [DATA_DIR]    (default: data/ beside tools/)
    tools/gen_64gua.py --check       check facts, texts and the written table,
                                     write nothing
    tools/gen_64gua.py --list        every hexagram: ID, code, trigrams, title

Columns written:
    ID        the King Wen number minus 1 (0 = 乾为天 ... 63 = 火水未济)
    GuaCode   six characters 0/1, bottom line first: character k is coin k,
              1 (the coin's back, 反面) a yang line, 0 (正面) a yin line
    GuaTite   the name and its judgement in one short line
    GuaValue  our reading

The tool refuses to write when a hexagram's lines disagree with its name,
when two hexagrams share a code, when a text is missing, too short or too
long, does not name its hexagram, uses half-width punctuation or a character
GBK cannot encode, or shares a sentence with another text. --check also
lists every 4 to 8 character phrase that stands in 30% or more of the texts
and says when data/Tgcode/64gua.tsv is not what the tool writes.
"""

import os
import re
import sys

# The eight trigrams: name, image, lines bottom first (1 = yang).
TRIGRAMS = {
    "乾": ("天", "111"),
    "兑": ("泽", "110"),
    "离": ("火", "101"),
    "震": ("雷", "100"),
    "巽": ("风", "011"),
    "坎": ("水", "010"),
    "艮": ("山", "001"),
    "坤": ("地", "000"),
}
IMAGE_OF = {name: image for name, (image, _) in TRIGRAMS.items()}
TRIGRAM_OF_IMAGE = {image: name for name, (image, _) in TRIGRAMS.items()}

# The King Wen sequence: name, upper trigram, lower trigram, judgement.
# A pure hexagram is called "X为Y" (trigram X, image Y); the others are
# named by the image of the upper trigram, then of the lower, then the
# hexagram's own name (水雷屯 = 坎 above 震).
KING_WEN = [
    ("乾为天", "乾", "乾", "元亨利贞"),
    ("坤为地", "坤", "坤", "元亨，利牝马之贞"),
    ("水雷屯", "坎", "震", "元亨利贞，勿用有攸往，利建侯"),
    ("山水蒙", "艮", "坎", "亨，匪我求童蒙，童蒙求我"),
    ("水天需", "坎", "乾", "有孚，光亨，贞吉，利涉大川"),
    ("天水讼", "乾", "坎", "有孚窒惕，中吉，终凶"),
    ("地水师", "坤", "坎", "贞，丈人吉，无咎"),
    ("水地比", "坎", "坤", "吉，原筮元永贞，无咎"),
    ("风天小畜", "巽", "乾", "亨，密云不雨，自我西郊"),
    ("天泽履", "乾", "兑", "履虎尾，不咥人，亨"),
    ("地天泰", "坤", "乾", "小往大来，吉亨"),
    ("天地否", "乾", "坤", "否之匪人，不利君子贞"),
    ("天火同人", "乾", "离", "同人于野，亨，利涉大川"),
    ("火天大有", "离", "乾", "元亨"),
    ("地山谦", "坤", "艮", "亨，君子有终"),
    ("雷地豫", "震", "坤", "利建侯行师"),
    ("泽雷随", "兑", "震", "元亨利贞，无咎"),
    ("山风蛊", "艮", "巽", "元亨，利涉大川"),
    ("地泽临", "坤", "兑", "元亨利贞，至于八月有凶"),
    ("风地观", "巽", "坤", "盥而不荐，有孚颙若"),
    ("火雷噬嗑", "离", "震", "亨，利用狱"),
    ("山火贲", "艮", "离", "亨，小利有攸往"),
    ("山地剥", "艮", "坤", "不利有攸往"),
    ("地雷复", "坤", "震", "亨，出入无疾，朋来无咎"),
    ("天雷无妄", "乾", "震", "元亨利贞，其匪正有眚"),
    ("山天大畜", "艮", "乾", "利贞，不家食吉，利涉大川"),
    ("山雷颐", "艮", "震", "贞吉，观颐，自求口实"),
    ("泽风大过", "兑", "巽", "栋桡，利有攸往，亨"),
    ("坎为水", "坎", "坎", "习坎，有孚，维心亨，行有尚"),
    ("离为火", "离", "离", "利贞，亨，畜牝牛吉"),
    ("泽山咸", "兑", "艮", "亨，利贞，取女吉"),
    ("雷风恒", "震", "巽", "亨，无咎，利贞，利有攸往"),
    ("天山遁", "乾", "艮", "亨，小利贞"),
    ("雷天大壮", "震", "乾", "利贞"),
    ("火地晋", "离", "坤", "康侯用锡马蕃庶，昼日三接"),
    ("地火明夷", "坤", "离", "利艰贞"),
    ("风火家人", "巽", "离", "利女贞"),
    ("火泽睽", "离", "兑", "小事吉"),
    ("水山蹇", "坎", "艮", "利西南，不利东北，利见大人"),
    ("雷水解", "震", "坎", "利西南，无所往，其来复吉"),
    ("山泽损", "艮", "兑", "有孚，元吉，无咎，可贞"),
    ("风雷益", "巽", "震", "利有攸往，利涉大川"),
    ("泽天夬", "兑", "乾", "扬于王庭，孚号有厉"),
    ("天风姤", "乾", "巽", "女壮，勿用取女"),
    ("泽地萃", "兑", "坤", "亨，王假有庙，利见大人"),
    ("地风升", "坤", "巽", "元亨，用见大人，勿恤，南征吉"),
    ("泽水困", "兑", "坎", "亨，贞大人吉，无咎，有言不信"),
    ("水风井", "坎", "巽", "改邑不改井，无丧无得"),
    ("泽火革", "兑", "离", "巳日乃孚，元亨利贞，悔亡"),
    ("火风鼎", "离", "巽", "元吉，亨"),
    ("震为雷", "震", "震", "亨，震来虩虩，笑言哑哑"),
    ("艮为山", "艮", "艮", "艮其背，不获其身"),
    ("风山渐", "巽", "艮", "女归吉，利贞"),
    ("雷泽归妹", "震", "兑", "征凶，无攸利"),
    ("雷火丰", "震", "离", "亨，王假之，勿忧，宜日中"),
    ("火山旅", "离", "艮", "小亨，旅贞吉"),
    ("巽为风", "巽", "巽", "小亨，利有攸往，利见大人"),
    ("兑为泽", "兑", "兑", "亨，利贞"),
    ("风水涣", "巽", "坎", "亨，王假有庙，利涉大川"),
    ("水泽节", "坎", "兑", "亨，苦节不可贞"),
    ("风泽中孚", "巽", "兑", "豚鱼吉，利涉大川，利贞"),
    ("雷山小过", "震", "艮", "亨，利贞，可小事，不可大事"),
    ("水火既济", "坎", "离", "亨小，利贞，初吉终乱"),
    ("火水未济", "离", "坎", "亨，小狐汔济，濡其尾，无攸利"),
]

# Hexagrams whose lines every reference draws the same way, bottom first:
# the lines must come out as these.
KNOWN_CODES = {
    "乾为天": "111111", "坤为地": "000000", "水雷屯": "100010",
    "地天泰": "111000", "天地否": "000111", "地雷复": "100000",
    "山地剥": "000001", "水火既济": "101010", "火水未济": "010101",
}

TEXT_LENGTH = (300, 520)  # Chinese characters of a reading
TITLE_LENGTH = 30         # characters of a title at most
PHRASE_SHARE = 0.3        # a phrase in this share of the texts recurs too often


def code(upper, lower):
    """The six lines bottom first: the lower trigram, then the upper."""
    return TRIGRAMS[lower][1] + TRIGRAMS[upper][1]


def short_name(name):
    """The hexagram's own name without its images: 屯, 小畜, 乾."""
    if len(name) == 3 and name[1] == "为":
        return name[0]
    return name[2:]


def title(name, judgement):
    return name + "\u3000" + judgement


def check_facts():
    problems = []
    if len(KING_WEN) != 64:
        problems.append("卦序应有 64 卦，实有 %d" % len(KING_WEN))
    for name, (image, lines) in TRIGRAMS.items():
        if len(lines) != 3 or set(lines) - set("01"):
            problems.append("%s 的爻 %s 不是三个 0/1" % (name, lines))
    if len({lines for _, lines in TRIGRAMS.values()}) != 8:
        problems.append("八卦的爻有重复")
    # The eight trigrams by their lines: 震坎艮 have one yang line (bottom,
    # middle, top), 巽离兑 one yin line in the same places.
    for name, yang in (("震", 0), ("坎", 1), ("艮", 2)):
        if TRIGRAMS[name][1] != "".join("1" if i == yang else "0" for i in range(3)):
            problems.append("%s 应只有第 %d 爻为阳" % (name, yang + 1))
    for name, yin in (("巽", 0), ("离", 1), ("兑", 2)):
        if TRIGRAMS[name][1] != "".join("0" if i == yin else "1" for i in range(3)):
            problems.append("%s 应只有第 %d 爻为阴" % (name, yin + 1))
    codes = {}
    for number, (name, upper, lower, judgement) in enumerate(KING_WEN, 1):
        # The name gives the trigrams by their images.
        if len(name) == 3 and name[1] == "为":
            named = (name[0], name[0])
            if IMAGE_OF[name[0]] != name[2]:
                problems.append("%d %s：%s 的象应为 %s" % (number, name, name[0], IMAGE_OF[name[0]]))
        else:
            named = (TRIGRAM_OF_IMAGE.get(name[0]), TRIGRAM_OF_IMAGE.get(name[1]))
        if named != (upper, lower):
            problems.append("%d %s：卦名给出上%s下%s，表中为上%s下%s" % (number, name, named[0], named[1], upper, lower))
        c = code(upper, lower)
        if c in codes:
            problems.append("%d %s 与 %s 的爻相同：%s" % (number, name, codes[c], c))
        codes[c] = name
        if name in KNOWN_CODES and KNOWN_CODES[name] != c:
            problems.append("%d %s 的爻应为 %s，算得 %s" % (number, name, KNOWN_CODES[name], c))
        if len(title(name, judgement)) > TITLE_LENGTH:
            problems.append("%d %s 的标题超过 %d 字" % (number, name, TITLE_LENGTH))
    # The King Wen order pairs the hexagrams: the second of each pair is the
    # first turned upside down, or, where that changes nothing (乾坤, 颐大过,
    # 坎离, 中孚小过), every line changed.
    for i in range(0, len(KING_WEN) - 1, 2):
        a = code(*KING_WEN[i][1:3])
        b = code(*KING_WEN[i + 1][1:3])
        flipped = "".join("1" if x == "0" else "0" for x in a)
        if b != (a[::-1] if a[::-1] != a else flipped):
            problems.append("%s 与 %s 不是文王卦序的一对" % (KING_WEN[i][0], KING_WEN[i + 1][0]))
    return problems


def han_count(text):
    return sum(1 for c in text if "\u4e00" <= c <= "\u9fff")


def sentences(text):
    return [s for s in re.split(r"[。！？；]|\\n", text) if han_count(s) >= 6]


def read_texts(path):
    texts = {}
    problems = []
    if not os.path.exists(path):
        return texts, ["缺少 %s" % path]
    with open(path, encoding="utf-8") as f:
        header = None
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                if header != ["name", "text"]:
                    problems.append("%s:%d: 列应为 name、text" % (path, n))
                    return texts, problems
                continue
            if len(fields) != 2:
                problems.append("%s:%d: 应有 2 个值，实有 %d 个" % (path, n, len(fields)))
                continue
            if fields[0] in texts:
                problems.append("%s:%d: %s 重复" % (path, n, fields[0]))
            texts[fields[0]] = (n, fields[1])
    return texts, problems


def check_texts(texts, path, complete):
    problems = []
    names = [k[0] for k in KING_WEN]
    if complete:
        for name in names:
            if name not in texts:
                problems.append("%s: 缺少 %s 的文字" % (path, name))
    seen = {}
    for name, (n, text) in texts.items():
        where = "%s:%d: %s" % (path, n, name)
        if name not in names:
            problems.append(where + " 不是六十四卦之一")
            continue
        if not TEXT_LENGTH[0] <= han_count(text) <= TEXT_LENGTH[1]:
            problems.append("%s 有 %d 字，应为 %d 至 %d" % (where, han_count(text), *TEXT_LENGTH))
        if short_name(name) not in text:
            problems.append("%s 未提到卦名 %s" % (where, short_name(name)))
        if text.count("\\n") < 2:
            problems.append(where + " 应分成几段（段间写 \\n）")
        if re.search(r"[,.;:!?()]", text):
            problems.append(where + " 含半角标点")
        try:
            text.encode("gbk")
        except UnicodeEncodeError as e:
            problems.append("%s 含 GBK 无法表示的字符 %r" % (where, text[e.start:e.end]))
        for s in sentences(text):
            if s in seen and seen[s] != name:
                problems.append("%s 与 %s 有同一句：%s" % (where, seen[s], s))
            seen.setdefault(s, name)
    return problems


def recurring_phrases(texts):
    """Phrases of 4 to 8 characters found in PHRASE_SHARE or more of the
    texts, most frequent first, with the number of texts holding each."""
    bodies = [t.replace("\\n", "\n") for _, t in texts.values()]
    limit = max(3, PHRASE_SHARE * len(bodies))
    counts = {}
    for body in bodies:
        found = set()
        for size in range(4, 9):
            for i in range(len(body) - size + 1):
                s = body[i:i + size]
                if han_count(s) == size:
                    found.add(s)
        for s in found:
            counts[s] = counts.get(s, 0) + 1
    frequent = {s: c for s, c in counts.items() if c >= limit}
    # Report a phrase only when no longer reported phrase holds it as often.
    out = []
    for s in sorted(frequent, key=len, reverse=True):
        if any(s in o and frequent[o] == frequent[s] for o, _ in out):
            continue
        out.append((s, frequent[s]))
    return sorted(out, key=lambda x: -x[1])


def rows(texts):
    for number, (name, upper, lower, judgement) in enumerate(KING_WEN, 1):
        yield number - 1, code(upper, lower), title(name, judgement), texts[name][1], upper, lower


def table(texts):
    """The text of data/Tgcode/64gua.tsv."""
    out = ["# 由 tools/gen_64gua.py 生成，请改工具或 tools/gua_texts.tsv，勿手改本表。\n",
           "# 六十四卦，文王卦序：ID 为卦序减一（0 乾为天 至 63 火水未济）；GuaCode 为六爻，\n",
           "# 自初爻（第一枚钱）起，1 为阳爻（反面），0 为阴爻（正面）；GuaTite 为卦名与卦辞；\n",
           "# GuaValue 为解说。\n",
           "ID\tGuaCode\tGuaTite\tGuaValue\n"]
    for id_, c, t, text, upper, lower in rows(texts):
        out.append("# 上%s%s 下%s%s\n" % (upper, IMAGE_OF[upper], lower, IMAGE_OF[lower]))
        out.append("%d\t%s\t%s\t%s\n" % (id_, c, t, text))
    return "".join(out)


def table_path(data):
    return os.path.join(data, "Tgcode", "64gua.tsv")


def write(data, texts):
    os.makedirs(os.path.dirname(table_path(data)), exist_ok=True)
    with open(table_path(data), "w", encoding="utf-8", newline="\n") as out:
        out.write(table(texts))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.join(here, "gua_texts.tsv")
    problems = check_facts()
    if argv[1:] == ["--list"]:
        for number, (name, upper, lower, judgement) in enumerate(KING_WEN, 1):
            print("%2d %s 上%s 下%s %s" % (number - 1, code(upper, lower), upper, lower, title(name, judgement)))
        print("\n".join(problems), file=sys.stderr)
        return 1 if problems else 0
    if argv[1:] == ["--check"]:
        texts, read_problems = read_texts(source)
        problems += read_problems + check_texts(texts, source, complete=True)
        for s, c in recurring_phrases(texts):
            problems.append("短语“%s”出现在 %d 篇（共 %d 篇）中" % (s, c, len(texts)))
        written = os.path.normpath(table_path(os.path.join(here, "..", "data")))
        if not problems:
            current = open(written, encoding="utf-8").read() if os.path.exists(written) else ""
            if current != table(texts):
                problems.append("%s 与工具生成的不一致，请运行 tools/gen_64gua.py" % written)
        print("\n".join(problems) if problems else "64gua：卦象与文字均无问题")
        return 1 if problems else 0
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__, file=sys.stderr)
        return 1
    data = argv[1] if len(argv) == 2 else os.path.join(here, "..", "data")
    texts, read_problems = read_texts(source)
    problems += read_problems + check_texts(texts, source, complete=True)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    write(data, texts)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
