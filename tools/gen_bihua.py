#!/usr/bin/env python3
"""Writes the stroke table of MokFile.dll (bihua) from Unicode's Unihan data.

Every Han character that GBK encodes gets the stroke number that name
numerology (姓名学) gives it: the strokes of its traditional form as the
Kangxi dictionary counts them, with every radical in its full form.

    tools/gen_bihua.py [DATA_DIR]          (default: data/ beside tools/)
    tools/gen_bihua.py --show CHARS        print the count and its reasoning

The sources are the Unihan files and CJKRadicals.txt of Debian's
unicode-data package (/usr/share/unicode, or UNICODE_DIR).

How a character is counted:

1. The numerals 一 to 十 count as their value (一 1 ... 十 10).
2. The character is replaced by its traditional form (kTraditionalVariant),
   unless the Kangxi dictionary has it as an entry of its own (kKangXi with
   a real, not a virtual, position); the lists below correct the characters
   where that picks the wrong form for a name.
3. Strokes = the Kangxi stroke count of the full form of the form's radical
   (kRSKangXi: 氵 counts as 水 4, 扌 as 手 4, 忄 as 心 4, 犭 as 犬 4, 礻 as
   示 5, 衤 as 衣 6, ⺼ as 肉 6, 艹 as 艸 6, 辶 as 辵 7, left 阝 as 阜 8,
   right 阝 as 邑 7, 王 beside another part as 玉 5) + the residual strokes.
   The residual can be negative: 王 is 玉 less one, so 王 alone is 4.
   Without kRSKangXi, kRSUnicode serves; without either, kTotalStrokes.
4. The Kangxi residual sometimes falls short of the strokes the character
   actually has (政 is listed under 攴 + 4, but 正 has 5 strokes; 璐 under
   玉 + 12, but 路 has 13). A count never falls below the written strokes of
   the traditional form (kTotalStrokes), nor, for a character built on a
   component of COMPONENTS, below its radical in full plus the component's
   strokes (璐 玉5 + 路13 = 18, 潞 水4 + 13 = 17, 露 雨8 + 13 = 21, 鷺 鳥11
   + 13 = 24), except for a radical itself, whose Kangxi count stands (龜 16).

Rows: for each stroke number, the first row holds the curated characters a
parent would choose for a name (the name-choosing window shows only that
row), and is empty where no such character has that count; the further rows
hold every other character of that count, the more common first (GB2312
level 1, then level 2, then the rest of GBK). No character of BLOCKED may be
a name character.
"""

import bz2
import collections
import os
import sys
import unicodedata

UNICODE_DIR = os.environ.get("UNICODE_DIR", "/usr/share/unicode")
TOOL = "tools/gen_bihua.py"

# The 214 Kangxi radicals by their stroke count, in radical-number order
# (radical 1 一 ... radical 214 龠). Kangxi counts a few of them differently
# from today's print: 廴 3, 瓦 5, 禸 5, 骨 10, 鬼 10, 鼎 13, 龜 16. The
# generator checks the order against CJKRadicals.txt.
RADICALS_BY_STROKES = {
    1: "一丨丶丿乙亅",
    2: "二亠人儿入八冂冖冫几凵刀力勹匕匚匸十卜卩厂厶又",
    3: "口囗土士夂夊夕大女子宀寸小尢尸屮山巛工己巾干幺广廴廾弋弓彐彡彳",
    4: "心戈戶手支攴文斗斤方无日曰月木欠止歹殳毋比毛氏气水火爪父爻爿片牙牛犬",
    5: "玄玉瓜瓦甘生用田疋疒癶白皮皿目矛矢石示禸禾穴立",
    6: "竹米糸缶网羊羽老而耒耳聿肉臣自至臼舌舛舟艮色艸虍虫血行衣襾",
    7: "見角言谷豆豕豸貝赤走足身車辛辰辵邑酉釆里",
    8: "金長門阜隶隹雨靑非",
    9: "面革韋韭音頁風飛食首香",
    10: "馬骨高髟鬥鬯鬲鬼",
    11: "魚鳥鹵鹿麥麻",
    12: "黃黍黑黹",
    13: "黽鼎鼓鼠",
    14: "鼻齊",
    15: "齒",
    16: "龍龜",
    17: "龠",
}

# Name numerology counts the numerals by their value, not by their strokes:
# 一1 二2 三3 四4 五5 六6 七7 八8 九9 十10.
NUMERALS = "一二三四五六七八九十"

# Simplified characters that the Kangxi dictionary happens to list (mostly as
# old or vulgar variants of another character) but whose meaning, in names as
# in daily use, is that of their traditional form: they count as that form.
# 叶 is 葉 (leaf, 15), not 叶 (harmonise, 5); 杰 is 傑 (12); 云 is 雲 (12);
# 丰 is 豐 (18); 阳 is 陽 (17); 灵 is 靈 (24); 礼 is 禮 (18); 万 is 萬 (15).
# Characters whose own form carries the meaning stay out of this list: the
# surnames 于 余 姜 沈 范 胡 朱 谷 郁 党 卜 朴 涂 and 松 秋 冬 后 才 采 里 斗
# 面 志 制 曲 同 向 ... are counted as themselves.
AS_TRADITIONAL = (
    # GB2312 level 1
    "碍肮笔蚕厂尘虫触辞葱从达担胆灯敌递断吨儿丰肤抚盖赶秆个巩沟构蛊广柜号"
    "画怀坏机极几价减荐脚杰洁仅尽荆惊厩据决况亏蜡腊垒类泪篱离礼丽隶怜帘恋"
    "粮凉猎灵岭芦炉卤虑乱麦蛮猫梦弥幂庙柠宁泞凭扑仆栖启气弃迁却确扰洒刹声"
    "胜圣适属双耸笋体屉听洼袜万网温无芜厦献携衅汹叙烟阳痒样窑叶医异阴踊咏"
    "忧邮犹与园愿粤云运韵灶斋毡种猪烛瞩嘱庄"
    # GB2312 level 2 and the rest of GBK
    "厮偬籴苁莅叽吣猕忏忾愠滗潴迩玺枞栾椁橥欤祢稆虮粜蹰箓慭"
)

# The traditional form a name means where Unihan gives several (当 is 當,
# not 噹; 尽 is 盡, not 儘) or a variant of it (勋 is 勳 16, the Kangxi
# entry, not the variant 勛 12).
TRADITIONAL_FORM = {
    "勋": "勳",
    "当": "當",
    "荡": "蕩",
    "尽": "盡",
    "钩": "鉤",
}

# Characters that are their own traditional form, although Unihan maps them
# to another character: 致 (to bring about, 10) is not 緻 (fine, 16).
OWN_FORM = "致"

# The name characters: common characters of good meaning that parents choose
# for a given name. Each stands first in the row of its stroke number, so
# the name-choosing window offers them; the order here is the order shown.
# All are GB2312 characters; most are level 1, a few level-2 characters
# (昊 梓 睿 婷 馨 ...) are in because they are among the favourite name
# characters of today.
NAME_CHARACTERS = (
    # virtues and wishes
    "仁义礼智信德善诚忠孝恩慈和安宁康乐福禄寿喜吉祥瑞庆泰丰裕富贵荣华昌盛兴"
    "达通顺利成功立志勤俭谦恭敬勇毅刚强坚健雄伟博学文武才思哲睿聪慧敏捷慕勋隆徽"
    # nature
    "天地日月星辰光明晨曦旭阳春夏秋冬雨雪霜露云霞风雷山川河海江湖泉溪源涛"
    "波澜洋浩瀚清澄澈森林松柏桐梓楠桦杉竹兰梅菊莲荷芝芸芳菲蕾蓉萍茵英茂"
    # jade, gold and brightness
    "玉珍珠琳琪琦瑜瑾瑶璐琛琼珊金银锦钰铭鑫钧锐镇宝晶莹耀辉煌灿烁焕"
    # boys' names
    "宇轩昊杰俊峰岳嵩崇鹏鸿翔飞航腾骏驰骁骐骥龙麟彪虎豪晟景昂朗宏弘伯仲"
    "建国家邦政治军涵泽润沛霖霆霄宸彦凯然子一乙之元远致东南北正宗祖"
    "磊铮锋斌彬超越卓群冠逸扬帆舟楷模栋梁承继嘉懿"
    # girls' names
    "婷娜娟娴婉媛嫣妍姝妙雅静淑惠颖倩佳怡悦欣馨蕊薇萱菁茜莎娇美丽艳秀芬"
    "琴诗书歌舞韵雯霏晴虹彩丹青紫翠碧蓝素洁冰凝玲珑灵巧依若可心如意"
    "晓晗曼蔓蓓菡萌茉莉梦婕瑗琬琰璇蝶燕莺凤鹤"
    # more common given-name characters
    "永长久新世中大小方圆平亮言行知有友朋君士民良守庭廷人力丁乃千凡上"
    "白生玄加令全羽名朵希佑甫宜尚昆昕易孟修益容璧馥颜曜鉴显蔚"
    # the long counts, where good name characters are few
    "麒韬赞麓骞巍颢藤蘅权欢蕴藻霁籁瓒鹭鹰灏观缵骧銮"
)

# Characters a parent would never give a child: bad or unfortunate meaning
# (illness, death, disaster, crime, filth, vermin, insult) or simply
# unpleasant (齉 a blocked nose, 讟 slander). None of them may stand among
# the name characters; the generator refuses a list that has one.
BLOCKED = (
    "齉讟颅蛮脔驴馋尸病死亡丧葬坟墓棺殡殓鬼魔妖怪凶恶毒害杀伤残疾痛苦哀悲愁忧"
    "惨灾祸劫贫穷贱奴婢娼妓盗贼匪奸诈骗欺辱耻罪刑狱囚犯屎尿屁粪臭脏猪狗鼠蛇蝎"
    "蛆癌瘤痰疮疤瘫瞎聋哑瘸跛呆傻蠢笨疯癫痴蚊蝇蛊厄殇殁夭衰败废腐朽烂溃崩亏"
    "瘟疫瘸痨瘁瘦秃癞蛀蚀霉淫秽贪婪懒惰骄吝啬嫉妒狠毒骂咒哭泣嚎寡孤鳏贬谤"
)

# A count offers a parent a choice: its row of name characters holds at
# least this many, or it has none. Only the count 1 has fewer characters in
# all (一 and 乙).
MIN_NAME_ROW = 3

# Components whose strokes the Kangxi residual of the characters built on
# them gives one short (the residual of 璐, 潞, 露 and 鷺 is 12, but 路 has
# 13 strokes), with the number of their phonetic series in Unihan (kPhonetic)
# and their strokes.
COMPONENTS = {
    "路": ("826", 13),
}

MAX_NAME_ROW = 40  # a few dozen at most: the window shows the row on one line
ROW_LENGTH = 200  # characters per further row


def radical_strokes():
    """Kangxi stroke count by radical number, checked against CJKRadicals.txt."""
    order = "".join(RADICALS_BY_STROKES[n] for n in sorted(RADICALS_BY_STROKES))
    assert len(order) == 214, len(order)
    counts = [0] + [n for n in sorted(RADICALS_BY_STROKES) for _ in RADICALS_BY_STROKES[n]]
    with open(os.path.join(UNICODE_DIR, "CJKRadicals.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, _, ideograph = (x.strip() for x in line.split(";"))
            if "'" in number:
                continue  # simplified radical forms: counted as their full form
            expected = chr(int(ideograph, 16))
            if order[int(number) - 1] != expected:
                raise SystemExit("radical %s is %s in CJKRadicals.txt, %s here"
                                 % (number, expected, order[int(number) - 1]))
    return counts


def read_unihan(fields):
    """Unihan properties by character, for the named fields only."""
    props = collections.defaultdict(dict)
    for name in ("RadicalStrokeCounts", "IRGSources", "DictionaryIndices", "DictionaryLikeData", "Variants",
                 "OtherMappings"):
        with bz2.open(os.path.join(UNICODE_DIR, "Unihan_%s.txt.bz2" % name), "rt", encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                code, field, value = line.rstrip("\n").split("\t", 2)
                if field in fields:
                    props[chr(int(code[2:], 16))][field] = value
    return props


def gbk_han(props):
    """Every Han character GBK encodes, compatibility ideographs folded by NFC."""
    out = set()
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            try:
                c = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            c = unicodedata.normalize("NFC", c)
            if len(c) == 1 and "kTotalStrokes" in props.get(c, {}):
                c.encode("gbk")  # the folded form is GBK too
                out.add(c)
    return out


def code_points(value):
    return [chr(int(x[2:], 16)) for x in value.split()]


class Counter:
    def __init__(self, props):
        self.props = props
        self.radicals = radical_strokes()
        for c in AS_TRADITIONAL:
            others = [t for t in self.traditional_variants(c) if t != c]
            if not others:
                raise SystemExit("%s has no traditional form" % c)
            if len(others) > 1 and c not in TRADITIONAL_FORM:
                raise SystemExit("%s has several traditional forms %s: choose one in TRADITIONAL_FORM"
                                 % (c, "".join(others)))

    def traditional_variants(self, c):
        return code_points(self.props.get(c, {}).get("kTraditionalVariant", ""))

    def own_kangxi_entry(self, c):
        # kKangXi gives page.position; a last digit 1 marks a virtual position
        # (where the character would stand), 0 a real entry.
        return any(v.endswith("0") for v in self.props.get(c, {}).get("kKangXi", "").split())

    def form(self, c):
        """The form whose strokes count, and why."""
        if c in TRADITIONAL_FORM:
            return TRADITIONAL_FORM[c], "named traditional form"
        if c in OWN_FORM:
            return c, "its own form"
        others = [t for t in self.traditional_variants(c) if t != c]
        if c in AS_TRADITIONAL:
            return others[0], "traditional form (listed)"
        if not others:
            return c, "no other traditional form"
        if self.own_kangxi_entry(c):
            return c, "own Kangxi entry"
        return others[0], "traditional form"

    def radical_count(self, form):
        for field in ("kRSKangXi", "kRSUnicode"):
            value = self.props.get(form, {}).get(field)
            if value:
                radical, residual = value.split()[0].split(".")
                return self.radicals[int(radical.rstrip("'"))] + int(residual), int(residual), field
        return None

    def strokes(self, c):
        count, _ = self.explain(c)
        return count

    def explain(self, c):
        if c in NUMERALS:
            return NUMERALS.index(c) + 1, "numeral"
        form, why = self.form(c)
        # Traditional counts: the zh-Hant value where Unihan gives two.
        written = int(self.props[form]["kTotalStrokes"].split()[-1]) if "kTotalStrokes" in self.props.get(
            form, {}) else None
        found = self.radical_count(form)
        if found is None:
            return written, "%s %s, kTotalStrokes" % (form, why)
        count, residual, field = found
        note = "%s %s, %s %s" % (form, why, field, self.props[form][field].split()[0])
        if residual <= 0:
            return count, note
        parts = self.component_floor(form, field)
        if parts is not None and parts > count:
            return parts, note + ", radical in full + component %d" % parts
        if written is not None and written > count:
            return written, note + ", written strokes %d" % written
        return count, note

    def component_floor(self, form, field):
        """The radical in full plus the strokes of a component of COMPONENTS.

        The Kangxi residual is sometimes one short of the component it
        stands for: 璐 is 玉 + 路, and 路 has 13 strokes, but the residual of
        璐 is 12. A character of the component's phonetic series (kPhonetic)
        whose other part, beside the same radical, has the component's
        written strokes (kRSAdobe_Japan1_6: 璐 96.4.13) is built on it."""
        radical = self.props[form][field].split()[0].split(".")[0].rstrip("'")
        series = {x.rstrip("*") for x in self.props[form].get("kPhonetic", "").split()}
        for component, (number, strokes) in COMPONENTS.items():
            if form == component or number not in series:
                continue
            for entry in self.props[form].get("kRSAdobe_Japan1_6", "").split():
                rad, _, rest = entry.split("+")[2].split(".")
                if rad == radical and int(rest) == strokes:
                    return self.radicals[int(radical)] + strokes
        return None


def gb2312_rank(props, c):
    """Sort key: GB2312 level 1 in code order, then level 2, then the rest."""
    gb = props.get(c, {}).get("kGB0")
    if gb:
        return (0 if int(gb[:2]) <= 55 else 1, int(gb), ord(c))
    return (2, 0, ord(c))


def build_rows(props, counter, chars):
    by_count = collections.defaultdict(list)
    for c in chars:
        by_count[counter.strokes(c)].append(c)
    names = collections.defaultdict(list)
    seen = set()
    for c in NAME_CHARACTERS:
        if c in seen:
            raise SystemExit("name character %s is listed twice" % c)
        seen.add(c)
        if c not in chars or "kGB0" not in props.get(c, {}):
            raise SystemExit("name character %s is not a GB2312 character" % c)
        names[counter.strokes(c)].append(c)
    blocked = sorted(set(NAME_CHARACTERS) & set(BLOCKED))
    if blocked:
        raise SystemExit("blocked characters among the name characters: %s" % "".join(blocked))
    rows = []
    for count in sorted(by_count):
        if count <= 0:
            raise SystemExit("no stroke count for %s" % "".join(by_count[count]))
        first = names.get(count, [])
        if len(first) > MAX_NAME_ROW:
            raise SystemExit("%d name characters of %d strokes (at most %d): %s"
                             % (len(first), count, MAX_NAME_ROW, "".join(first)))
        if 0 < len(first) < MIN_NAME_ROW and count != 1:
            raise SystemExit("only %d name characters of %d strokes (at least %d, or none): %s"
                             % (len(first), count, MIN_NAME_ROW, "".join(first)))
        rest = sorted((c for c in by_count[count] if c not in seen), key=lambda c: gb2312_rank(props, c))
        # The first row is what the name-choosing window offers: a count
        # without name characters has an empty first row, never rare ones.
        group = ["".join(first)]
        group += ["".join(rest[i:i + ROW_LENGTH]) for i in range(0, len(rest), ROW_LENGTH)]
        rows.append((count, len(first), group))
    return rows


def write(path, rows, total):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("# 由 %s 生成，请改工具，勿手改本表。\n" % TOOL)
        out.write("# 笔画数按姓名学：取繁体（康熙字典）字形，部首按原字计（氵4 扌4 忄4 犭4 礻5 衤6\n")
        out.write("# 月(肉)6 艹6 辶7 左阝8 右阝7，王旁作玉 5），一至十按数值计。资料来自 Unicode Unihan。\n")
        out.write("# 每个笔画数的第一行是取名常用字（取名窗口只显示这一行，没有取名用字的笔画数这一行为空），\n")
        out.write("# 其后各行是同笔画的其他字。\n")
        out.write("# 共 %d 字，每字只在一行。\n" % total)
        out.write("hanzi\tnum\n")
        for count, named, group in rows:
            size = sum(len(g) for g in group)
            if named:
                out.write("# %d 画：取名常用字 %d 个，共 %d 字\n" % (count, named, size))
            else:
                out.write("# %d 画：共 %d 字\n" % (count, size))
            for g in group:
                out.write("%s\t%d\n" % (g, count))


def main(argv):
    fields = {"kRSKangXi", "kRSUnicode", "kRSAdobe_Japan1_6", "kTotalStrokes", "kKangXi", "kTraditionalVariant",
              "kGB0", "kPhonetic"}
    if len(argv) == 3 and argv[1] == "--show":
        props = read_unihan(fields)
        counter = Counter(props)
        for c in argv[2]:
            count, why = counter.explain(c)
            print("%s %s  (%s)" % (c, count, why))
        return 0
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__, file=sys.stderr)
        return 1
    data = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    props = read_unihan(fields)
    counter = Counter(props)
    chars = gbk_han(props)
    rows = build_rows(props, counter, chars)
    folder = os.path.join(data, "MokFile")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "bihua.tsv"), rows, len(chars))
    print("%d characters, %d rows, stroke numbers %d to %d"
          % (len(chars), sum(len(g) for _, _, g in rows), rows[0][0], rows[-1][0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
