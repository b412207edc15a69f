// The Purple Star chart: the placement tables rule by rule, five charts worked
// by hand (one per 五行局), both late-子 cases, a leap-month birth, the
// entry strip's hours and the CLI verb.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "cli/cli_test_support.h"
#include "ziwei/chart.h"
#include "ziwei/chart_text.h"
#include "ziwei/entry.h"
#include "ziwei/placement.h"

namespace hm {
namespace ziwei_chart_test {

using namespace ziwei;

int br(const char* name) {
  return BranchIndexOf(name);
}

std::string branchOf(int b) {
  return BranchName(b);
}

// The palace holding a major star.
const ZiweiPalace& palaceOf(const ZiweiChart& c, MajorStar star) {
  for (const ZiweiPalace& p : c.palaces)
    for (const PlacedStar& s : p.major)
      if (s.star == static_cast<int>(star)) return p;
  ADD_FAILURE() << "star not placed";
  return c.palaces[0];
}

const PlacedStar& placed(const ZiweiChart& c, MajorStar star) {
  for (const PlacedStar& s : palaceOf(c, star).major)
    if (s.star == static_cast<int>(star)) return s;
  return palaceOf(c, star).major.front();
}

TEST(ZiweiPlacement, SoulAndBodyPalacesCountMonthsFromYinAndHoursFromZi) {
  struct Row {
    int month, hourBranch;
    const char *soul, *body, *why;
  } rows[] = {
      {1, 0, "寅", "寅", "正月子时: both stay on 寅"},
      {7, 2, "午", "戌", "七月 reaches 申; 寅时 is two steps back / forward"},
      {12, 11, "寅", "子", "十二月 reaches 丑; 亥时 goes eleven steps"},
      {2, 5, "戌", "申", "二月 reaches 卯; 巳时 five steps round the circle"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(branchOf(SoulPalaceBranch(r.month, r.hourBranch)), r.soul) << r.why;
    EXPECT_EQ(branchOf(BodyPalaceBranch(r.month, r.hourBranch)), r.body) << r.why;
  }
}

TEST(ZiweiPlacement, PalaceStemsFollowTheFiveTigers) {
  // 甲己之年丙作首 ... 戊癸何方发，甲寅之上好追求; 子 and 丑 come last,
  // after 亥, so their stems run on from it.
  const std::pair<const char*, const char*> yinOfYear[] = {{"甲", "丙"}, {"乙", "戊"}, {"丙", "庚"}, {"丁", "壬"},
                                                           {"戊", "甲"}, {"己", "丙"}, {"庚", "戊"}, {"辛", "庚"},
                                                           {"壬", "壬"}, {"癸", "甲"}};
  for (const auto& [year, yin] : yinOfYear) EXPECT_EQ(StemName(PalaceStem(StemIndexOf(year), br("寅"))), yin) << year;
  EXPECT_EQ(StemName(PalaceStem(StemIndexOf("甲"), br("子"))), "丙") << "甲年: 丙寅 .. 乙亥, 丙子";
  EXPECT_EQ(StemName(PalaceStem(StemIndexOf("甲"), br("丑"))), "丁");
  EXPECT_EQ(StemName(PalaceStem(StemIndexOf("癸"), br("亥"))), "癸") << "癸年: 甲寅 .. 癸亥";
}

TEST(ZiweiPlacement, BureauIsTheNaYinOfTheSoulPillar) {
  const std::pair<const char*, int> rows[] = {
      {"丙子", 2},  // 涧下水
      {"壬午", 3},  // 杨柳木
      {"壬寅", 4},  // 金箔金
      {"丁巳", 5},  // 沙中土
      {"甲戌", 6},  // 山头火
      {"庚申", 3},  // 石榴木
      {"癸亥", 2},  // 大海水
      {"甲子", 4},  // 海中金
  };
  for (const auto& [pillar, bureau] : rows) {
    const std::string p = pillar;
    EXPECT_EQ(BureauOfPillar(StemIndexOf(p.substr(0, 3)), BranchIndexOf(p.substr(3))), bureau) << pillar;
  }
}

TEST(ZiweiPlacement, ZiweiFollowsTheTableOfDayAndBureau) {
  struct Row {
    int bureau, day;
    const char *branch, *why;
  } rows[] = {
      {6, 1, "酉", "六五四三二，酉午亥辰丑: the first day of each bureau"},
      {5, 1, "午", ""},
      {4, 1, "亥", ""},
      {3, 1, "辰", ""},
      {2, 1, "丑", ""},
      {2, 2, "寅", "divides evenly: the quotient counted from 寅"},
      {3, 27, "戌", "27 / 3 = 9: ninth palace from 寅"},
      {6, 13, "亥", "borrow 5 (odd): 辰 then five back"},
      {5, 6, "未", "borrow 4 (even): 卯 then four on"},
      {2, 30, "辰", "30 / 2 = 15: once round from 寅 and on to 辰"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(branchOf(ZiweiBranch(r.bureau, r.day)), r.branch) << r.bureau << "局 " << r.day << "日 " << r.why;
  }
}

TEST(ZiweiPlacement, MajorStarsKeepTheirDistancesFromZiweiAndTianfu) {
  // 紫微在子: 天机亥, 太阳酉, 武曲申, 天同未, 廉贞辰; 天府在辰: 太阴巳,
  // 贪狼午, 巨门未, 天相申, 天梁酉, 七杀戌, 破军寅.
  const char* expected[kMajorStarCount] = {"子", "亥", "酉", "申", "未", "辰", "辰",
                                           "巳", "午", "未", "申", "酉", "戌", "寅"};
  const auto at = MajorStarBranches(br("子"));
  for (int s = 0; s < kMajorStarCount; ++s)
    EXPECT_EQ(branchOf(at[static_cast<std::size_t>(s)]), expected[s]) << MajorStarName(static_cast<MajorStar>(s));
  // 紫微 and 天府 share 寅 and 申 and mirror each other across them.
  const std::pair<const char*, const char*> mirror[] = {{"寅", "寅"}, {"申", "申"}, {"卯", "丑"},
                                                        {"午", "戌"}, {"亥", "巳"}, {"子", "辰"}};
  for (const auto& [z, f] : mirror) EXPECT_EQ(branchOf(TianfuBranch(br(z))), f) << z;
}

TEST(ZiweiPlacement, MinorStarsFollowTheirMnemonics) {
  // 壬辰年 (壬 8, 辰 4), 三月, 卯时: the example books give for 火铃
  // (申子辰人寅戌扬: 火 from 寅, 铃 from 戌, counted on to 卯时).
  const auto at = MinorStarBranches(StemIndexOf("壬"), br("辰"), 3, br("卯"));
  const std::pair<MinorStar, const char*> rows[] = {
      {MinorStar::ZuoFu, "午"},                               // 辰上顺正: 辰 正月, 巳 二月, 午 三月
      {MinorStar::YouBi, "申"},                               // 戌上逆正
      {MinorStar::WenChang, "未"},                            // 戌上逆时: 子 戌, 丑 酉, 寅 申, 卯 未
      {MinorStar::WenQu, "未"},                               // 辰上顺时: 卯时 is 未
      {MinorStar::TianKui, "卯"},                             // 壬癸兔蛇藏
      {MinorStar::TianYue, "巳"},  {MinorStar::LuCun, "亥"},  // 壬禄亥中藏
      {MinorStar::QingYang, "子"},                            // 禄前羊刃
      {MinorStar::TuoLuo, "戌"},                              // 禄后陀罗
      {MinorStar::TianMa, "寅"},                              // 申子辰马在寅
      {MinorStar::HuoXing, "巳"},                             // 寅 子时 .. 巳 卯时
      {MinorStar::LingXing, "丑"},                            // 戌 子时 .. 丑 卯时
      {MinorStar::DiJie, "寅"},                               // 亥上子时顺安劫
      {MinorStar::DiKong, "申"},                              // 逆回便是地空
  };
  for (const auto& [star, branch] : rows)
    EXPECT_EQ(branchOf(at[static_cast<std::size_t>(star)]), branch) << MinorStarName(star);
}

TEST(ZiweiPlacement, EveryStemTransformsFourStarsOnce) {
  // 甲廉破武阳，乙机梁紫阴，丙同机昌廉，丁阴同机巨，戊贪阴右机，
  // 己武贪梁曲，庚阳武阴同，辛巨阳曲昌，壬梁紫左武，癸破巨阴贪。
  const char* expected[10] = {"廉贞破军武曲太阳", "天机天梁紫微太阴", "天同天机文昌廉贞", "太阴天同天机巨门",
                              "贪狼太阴右弼天机", "武曲贪狼天梁文曲", "太阳武曲太阴天同", "巨门太阳文曲文昌",
                              "天梁紫微左辅武曲", "破军巨门太阴贪狼"};
  for (int stem = 0; stem < 10; ++stem) {
    std::string names;
    for (const StarRef& s : TransformedStars(stem)) names += StarRefName(s);
    EXPECT_EQ(names, expected[stem]) << StemName(stem);
    EXPECT_EQ(MutagenOf(stem, TransformedStars(stem)[3]), Mutagen::Ji);
  }
}

TEST(ZiweiPlacement, SoulAndBodyStarsByBranch) {
  const char* soul[12] = {"贪狼", "巨门", "禄存", "文曲", "廉贞", "武曲",
                          "破军", "武曲", "廉贞", "文曲", "禄存", "巨门"};
  const char* body[12] = {"火星", "天相", "天梁", "天同", "文昌", "天机",
                          "火星", "天相", "天梁", "天同", "文昌", "天机"};
  for (int b = 0; b < 12; ++b) {
    EXPECT_EQ(StarRefName(SoulStar(b)), soul[b]) << branchOf(b);
    EXPECT_EQ(StarRefName(BodyStar(b)), body[b]) << branchOf(b);
  }
}

TEST(ZiweiPlacement, BrightnessTablesGradeEveryMajorStarEverywhere) {
  for (int s = 0; s < kMajorStarCount; ++s)
    for (int b = 0; b < 12; ++b)
      EXPECT_NE(MajorBrightness(static_cast<MajorStar>(s), b), Brightness::None)
          << MajorStarName(static_cast<MajorStar>(s)) << branchOf(b);
  // A few grades every table agrees on.
  EXPECT_EQ(MajorBrightness(MajorStar::TaiYang, br("卯")), Brightness::Miao);
  EXPECT_EQ(MajorBrightness(MajorStar::TaiYang, br("亥")), Brightness::Xian);
  EXPECT_EQ(MajorBrightness(MajorStar::TaiYin, br("亥")), Brightness::Miao);
  EXPECT_EQ(MajorBrightness(MajorStar::TaiYin, br("卯")), Brightness::Xian);
  EXPECT_EQ(MajorBrightness(MajorStar::ZiWei, br("午")), Brightness::Miao);
  // 擎羊 never sits in 寅申巳亥, 陀罗 never in 子午卯酉: no grade there.
  EXPECT_EQ(MinorBrightness(MinorStar::QingYang, br("寅")), Brightness::None);
  EXPECT_EQ(MinorBrightness(MinorStar::TuoLuo, br("子")), Brightness::None);
}

// Five charts worked by hand from the rules above, one per bureau.
struct WorkedChart {
  const char* why;
  Date solar;
  int hour;
  bool male;
  const char *lunar, *soul, *body, *bureau, *soulStar, *bodyStar, *ziwei, *tianfu;
  bool forward;
  int firstDecade;
  MajorStar lu, ji;  // the year stem's 化禄 and 化忌 (major stars in these charts)
};

TEST(ZiweiChart, WorkedChartsOnePerBureau) {
  const WorkedChart rows[] = {
      {"戊辰年二月十九丑时女: 二月卯, 逆一 寅; 甲寅大溪水; 19+1=20, 20/2=10 亥, 借1逆 戌",
       {1988, 4, 5},
       1,
       false,
       "戊辰年二月十九",
       "寅",
       "辰",
       "水二局",
       "禄存",
       "文昌",
       "戌",
       "午",
       false,
       2,
       MajorStar::TanLang,
       MajorStar::TianJi},
      {"庚辰年七月十七寅时女: 七月申, 逆二 午; 壬午杨柳木; 17+1=18, 18/3=6 未, 借1逆 午",
       {2000, 8, 16},
       2,
       false,
       "庚辰年七月十七",
       "午",
       "戌",
       "木三局",
       "破军",
       "文昌",
       "午",
       "戌",
       false,
       3,
       MajorStar::TaiYang,
       MajorStar::TianTong},
      {"丁未年十二月十一亥时女: 十二月丑, 逆十一 寅; 壬寅金箔金; 11+1=12, 12/4=3 辰, 借1逆 卯",
       {1968, 1, 10},
       11,
       false,
       "丁未年十二月十一",
       "寅",
       "子",
       "金四局",
       "禄存",
       "天相",
       "卯",
       "丑",
       true,
       4,
       MajorStar::TaiYin,
       MajorStar::JuMen},
      {"癸酉年八月廿七辰时男: 八月酉, 逆四 巳; 丁巳沙中土; 27+3=30, 30/5=6 未, 借3逆 辰",
       {1993, 10, 12},
       4,
       true,
       "癸酉年八月廿七",
       "巳",
       "丑",
       "土五局",
       "武曲",
       "天同",
       "辰",
       "子",
       false,
       5,
       MajorStar::PoJun,
       MajorStar::TanLang},
      {"甲子年二月十三巳时男: 二月卯, 逆五 戌; 甲戌山头火; 13+5=18, 18/6=3 辰, 借5逆 亥",
       {1984, 3, 15},
       5,
       true,
       "甲子年二月十三",
       "戌",
       "申",
       "火六局",
       "禄存",
       "火星",
       "亥",
       "巳",
       true,
       6,
       MajorStar::LianZhen,
       MajorStar::TaiYang},
  };
  for (const WorkedChart& w : rows) {
    SCOPED_TRACE(w.why);
    const ZiweiChart c = ComputeZiweiChart({w.solar, w.hour, w.male});
    EXPECT_NE(ZiweiChartLines(c)[0].find(w.lunar), std::string::npos);
    EXPECT_EQ(branchOf(c.soulBranch), w.soul);
    EXPECT_EQ(branchOf(c.bodyBranch), w.body);
    EXPECT_EQ(BureauName(c.bureau), w.bureau);
    EXPECT_EQ(c.soulStar, w.soulStar);
    EXPECT_EQ(c.bodyStar, w.bodyStar);
    EXPECT_EQ(branchOf(palaceOf(c, MajorStar::ZiWei).branch), w.ziwei);
    EXPECT_EQ(branchOf(palaceOf(c, MajorStar::TianFu).branch), w.tianfu);
    EXPECT_EQ(c.decadesForward, w.forward) << "阳男阴女顺行";
    const ZiweiPalace& soul = c.PalaceOfRole(0);
    EXPECT_EQ(soul.branch, c.soulBranch);
    EXPECT_EQ(soul.decadeFrom, w.firstDecade);
    EXPECT_EQ(soul.decadeTo, w.firstDecade + 9);
    // The second decade lies one palace on in the direction of travel.
    const int next = WrapIndex(c.soulBranch + (w.forward ? 1 : -1), 12);
    EXPECT_EQ(c.palaces[static_cast<std::size_t>(next)].decadeFrom, w.firstDecade + 10);
    EXPECT_EQ(placed(c, w.lu).mutagen, Mutagen::Lu);
    EXPECT_EQ(placed(c, w.ji).mutagen, Mutagen::Ji);
    // Every star is placed exactly once; the roles go round 命宫 .. 父母.
    std::size_t majors = 0, minors = 0;
    std::set<int> roles;
    for (const ZiweiPalace& p : c.palaces) {
      majors += p.major.size();
      minors += p.minor.size();
      roles.insert(p.role);
    }
    EXPECT_EQ(majors, 14u);
    EXPECT_EQ(minors, 14u);
    EXPECT_EQ(roles.size(), 12u);
    EXPECT_EQ(c.palaces[static_cast<std::size_t>(WrapIndex(c.soulBranch - 1, 12))].role, 1) << "兄弟 follows 命宫";
  }
}

// A palace's data without the hour it was asked for, to compare charts.
std::string palacesText(const ZiweiChart& c) {
  const std::vector<std::string> lines = ZiweiChartLines(c);
  std::string out;
  for (std::size_t i = 1; i < lines.size(); ++i) out += lines[i] + "\n";
  return out;
}

TEST(ZiweiChart, LateZiIsTheZiHourOfTheNextDay) {
  struct Row {
    const char* why;
    Date date;
  } rows[] = {
      {"mid-month: only the day moves on", {2000, 8, 16}},
      {"the last day of a lunar month (2000 七月廿九): the month moves on too", {2000, 8, 28}},
      {"除夕 1999: the late 子 hour opens 庚辰年正月初一", {2000, 2, 4}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    const ZiweiChart late = ComputeZiweiChart({r.date, kZiweiLateZiHour, true});
    const ZiweiChart nextEarly = ComputeZiweiChart({AddDays(r.date, 1), 0, true});
    EXPECT_EQ(palacesText(late), palacesText(nextEarly));
    EXPECT_EQ(late.hourBranch, 0);
    // The civil date and the hour stay as given.
    EXPECT_EQ(late.birth.solar, r.date);
    EXPECT_NE(ZiweiChartLines(late)[0].find("晚子时"), std::string::npos);
  }
  // The early 子 hour of a day is that day's own.
  const ZiweiChart early = ComputeZiweiChart({{2000, 8, 16}, 0, true});
  EXPECT_EQ(early.chartDay, 17);
  EXPECT_EQ(ComputeZiweiChart({{2000, 8, 16}, kZiweiLateZiHour, true}).chartDay, 18);
  EXPECT_EQ(ComputeZiweiChart({{2000, 2, 4}, kZiweiLateZiHour, true}).yearStem, StemIndexOf("庚"));
  EXPECT_EQ(ComputeZiweiChart({{2000, 2, 4}, 0, true}).yearStem, StemIndexOf("己"));
}

TEST(ZiweiChart, LeapMonthSplitsAtTheFifteenth) {
  // 2023 has a leap second month (闰二月, 29 days).
  const struct {
    int day;
    int month;
    const char* why;
  } rows[] = {
      {1, 2, "the first half counts as 二月"},
      {15, 2, "the fifteenth is still the first half"},
      {16, 3, "from the sixteenth on it counts as 三月"},
      {29, 3, ""},
  };
  for (const auto& r : rows) {
    const Date solar = ZiweiSolarOfLunar({2023, 2, r.day, true});
    const ZiweiChart c = ComputeZiweiChart({solar, 6, false});
    EXPECT_TRUE(c.lunar.IsLeap);
    EXPECT_EQ(c.chartMonth, r.month) << r.day << " " << r.why;
    EXPECT_EQ(c.soulBranch, SoulPalaceBranch(r.month, 6));
    EXPECT_NE(ZiweiChartLines(c)[0].find("闰二月"), std::string::npos);
  }
  EXPECT_EQ(ZiweiSolarOfLunar({2023, 2, 1, true}), (Date{2023, 3, 22}));
  EXPECT_THROW(ZiweiSolarOfLunar({2023, 3, 1, true}), Notice) << "2023 has no leap third month";
  EXPECT_THROW(ZiweiSolarOfLunar({2023, 2, 30, true}), Notice) << "its leap month has 29 days";
}

TEST(ZiweiChart, RefusesWhatTheCalendarCannotHold) {
  EXPECT_THROW(ComputeZiweiChart({{1901, 2, 18}, 0, true}), Notice) << "lunar 1900";
  EXPECT_THROW(ComputeZiweiChart({{2100, 2, 9}, 0, true}), Notice) << "lunar 2100";
  EXPECT_THROW(ComputeZiweiChart({{2000, 1, 1}, 13, true}), Notice);
  EXPECT_THROW(ComputeZiweiChart({{2000, 1, 1}, -1, true}), Notice);
  EXPECT_NO_THROW(ComputeZiweiChart({{1901, 2, 19}, 0, true}));
}

TEST(ZiweiChart, DecadeOfTodayAndTheCentreLines) {
  const ZiweiChart c = ComputeZiweiChart({{2000, 8, 16}, 2, false});
  // 2026 (丙午) is the 27th nominal year of someone born in 庚辰 2000.
  EXPECT_EQ(NominalAge(c.chartYear, {2026, 6, 1}), 27);
  const ZiweiPalace* d = c.DecadeOfAge(27);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(PalaceRoleName(d->role), "夫妻");
  EXPECT_EQ(c.DecadeOfAge(2), nullptr) << "before the first decade (木三局 starts at 3)";
  const std::vector<std::string> centre = ZiweiCentreLines(c, "王小明", {2026, 6, 1});
  const std::vector<std::string> expected = {"紫微斗数命盘",        "王小明  女  阳女",        "公历 2000-08-16 寅时",
                                             "农历 庚辰年七月十七", "五行局 木三局",           "命主 破军  身主 文昌",
                                             "命宫在午  身宫在戌",  "虚岁27  行夫妻大限 23-32"};
  EXPECT_EQ(centre, expected);
}

TEST(ZiweiChart, SquareGridPutsSiWuWeiShenAlongTheTop) {
  const char* rows[4] = {"巳午未申", "辰··酉", "卯··戌", "寅丑子亥"};
  for (int b = 0; b < 12; ++b) {
    const GridCell g = GridCellOfBranch(b);
    const std::string row = rows[g.row];
    // Each cell of the row text is one three-byte character, "·" two.
    std::size_t i = 0;
    for (int col = 0; col < g.column; ++col) i += static_cast<unsigned char>(row[i]) < 0xE0 ? 2 : 3;
    EXPECT_EQ(row.substr(i, 3), branchOf(b)) << branchOf(b);
  }
}

TEST(ZiweiEntry, TheEntryStripsHourItemsAndDates) {
  const std::pair<int, int> hours[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {12, 6}, {21, 11}, {22, 11}, {23, 12}};
  for (const auto& [clock, index] : hours) EXPECT_EQ(ZiweiHourOfClockHour(clock), index) << clock;

  EntryFields f;
  f.SYear = "2000";
  f.SMonth = "8";
  f.Sday = "16";
  f.Shour = "寅 3";
  f.Sex = "女";
  ZiweiBirth b = ZiweiBirthFromEntry(f);
  EXPECT_EQ(b.solar, (Date{2000, 8, 16}));
  EXPECT_EQ(b.hour, 2);
  EXPECT_FALSE(b.male);

  f.ComDateIndex = 1;  // 生日农历: 2000 七月十七 is 2000-08-16
  f.SMonth = "7";
  f.Sday = "17";
  f.Shour = "子 23";
  f.Sex = " 男 ";
  b = ZiweiBirthFromEntry(f);
  EXPECT_EQ(b.solar, (Date{2000, 8, 16}));
  EXPECT_EQ(b.hour, kZiweiLateZiHour);
  EXPECT_TRUE(b.male);

  f.Shour = "午 30";
  EXPECT_THROW(ZiweiBirthFromEntry(f), Notice) << "not an item of the hour list";
  f.Shour = "子 0";
  f.Sday = "30";  // 2000 七月 has 29 days
  EXPECT_THROW(ZiweiBirthFromEntry(f), Notice);
  f.ComDateIndex = 0;
  f.SMonth = "2";
  EXPECT_THROW(ZiweiBirthFromEntry(f), ConversionError) << "2000-2-30";
}

TEST(ZiweiCli, PrintsTheChartAsTextOrJson) {
  const auto text = testing::RunCliInProcess({"ziwei", "--date", "2000-08-16", "--hour", "2", "--sex", "女"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("命宫     壬午 3-12  主星：紫微庙  辅星：文曲\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("官禄(身) 丙戌 83-92  主星：廉贞利 天府庙  辅星：左辅\n"), std::string::npos);

  const auto json = testing::RunCliInProcess({"ziwei", "--sex", "女", "--json", "--hour", "2", "--date", "2000-08-16"});
  ASSERT_EQ(json.status, 0) << json.err;
  for (const char* part :
       {"\"soul\":\"破军\"", "\"body\":\"文昌\"", "\"five_elements_class\":\"木三局\"", "\"soul_branch\":\"午\"",
        "\"body_branch\":\"戌\"",
        "{\"name\":\"财帛\",\"stem_branch\":\"戊寅\",\"is_body_palace\":false,\"major\":[{\"name\":"
        "\"武曲\",\"brightness\":\"得\",\"mutagen\":\"权\"},{\"name\":\"天相\",\"brightness\":\"庙\","
        "\"mutagen\":\"\"}],\"minor\":[\"天马\"],\"decadal\":[43,52]}"})
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;

  // The same birth given as its lunar date.
  const auto lunar =
      testing::RunCliInProcess({"ziwei", "--date", "2000-7-17", "--hour", "2", "--sex", "女", "--lunar", "--json"});
  EXPECT_EQ(lunar.out, json.out);
  const auto leap =
      testing::RunCliInProcess({"ziwei", "--date", "2023-2-20", "--hour", "0", "--sex", "男", "--lunar", "--leap"});
  EXPECT_NE(leap.out.find("农历 癸卯年闰二月二十"), std::string::npos) << leap.out << leap.err;

  const std::vector<std::string> wrong[] = {
      {"ziwei", "--date", "2000-08-16", "--hour", "13", "--sex", "女"},
      {"ziwei", "--date", "2000-08-16", "--hour", "2", "--sex", "x"},
      {"ziwei", "--date", "2000-08-16", "--hour", "2", "--date", "2000-08-16"},
      {"ziwei", "--date", "2000-08-16", "--hour", "2", "--sex", "女", "--leap"},
  };
  for (const auto& args : wrong) EXPECT_EQ(testing::RunCliInProcess(args).status, 1) << args[4] << args[6];
  const auto missing =
      testing::RunCliInProcess({"ziwei", "--date", "2023-3-1", "--hour", "0", "--sex", "男", "--lunar", "--leap"});
  EXPECT_EQ(missing.status, 2) << "a lunar date that does not exist is a notice";
}

}  // namespace ziwei_chart_test
}  // namespace hm
