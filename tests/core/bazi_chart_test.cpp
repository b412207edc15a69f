// The chart of a birth moment, the element tally and the small text tables
// the Four Pillars readings print.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/content.h"
#include "base/dates.h"
#include "base/errors.h"
#include "base/text.h"
#include "bazi/birth_summary.h"
#include "bazi/chart.h"
#include "bazi/element_tally.h"
#include "bazi/personality.h"
#include "support/test_support.h"

namespace hm {
namespace bazi_chart_test {

class ChartTest : public testing::StoreTest {
 protected:
  ChartTest() : StoreTest(testing::FixtureStore("bazi")) {}
};

std::string luckTexts(const PillarChart& c) {
  std::string s;
  for (const auto& p : c.LuckPillars) s += p.Text();
  return s;
}

struct ChartCase {
  const char* name;
  int year, month, day, hour;
  const char* sex;
  const char* pillars;  // year month day hour
  const char* conception;
  int reverse;
  int startAge;
  const char* luck;
  const char* hidden[4];
};

TEST_F(ChartTest, PillarsLuckAndHiddenStems) {
  const ChartCase cases[] = {
      // The previous jie (大雪) lies 25 days back; the next one (小寒, in the
      // lunar year 1999 of 卯) decides the year column all the same.
      {"male yin year runs backward",
       2000,
       1,
       1,
       0,
       "男",
       "己卯丙子戊午壬子",
       "丁卯",
       1,
       9,
       "丙子乙亥甲戌癸酉壬申辛未庚午己巳戊辰丁卯",
       {"乙", "癸辛己", "己丁", "癸"}},
      {"female yin year runs forward",
       2000,
       1,
       1,
       0,
       "女",
       "己卯丙子戊午壬子",
       "丁卯",
       0,
       2,
       "丙子丁丑戊寅己卯庚辰辛巳壬午癸未甲申乙酉",
       {"乙", "癸辛己", "己丁", "癸"}},
      // 立春 on the birth day itself is not counted: 惊蛰 is 30 days on.
      {"jie on the birth day is skipped",
       1984,
       2,
       4,
       23,
       "男",
       "甲子丙寅戊辰壬子",
       "丁巳",
       0,
       10,
       "丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌乙亥",
       {"癸", "甲丙戊", "乙戊癸", "癸"}},
      // Before 立春 but after the lunar new year: the year pillar is the old
      // year's, the year column follows the new lunar year (申).
      {"year column follows the next jie's lunar year",
       2004,
       1,
       25,
       12,
       "男",
       "癸未乙丑癸卯戊午",
       "丙辰",
       1,
       7,
       "乙丑甲子癸亥壬戌辛酉庚申己未戊午丁巳丙辰",
       {"戊庚壬", "癸辛己", "乙", "己丁"}},
      // 2 February still has the 丑 month pillar; its month column is 寅's.
      {"month column counts February as 寅",
       2004,
       2,
       2,
       12,
       "女",
       "癸未乙丑辛亥甲午",
       "丙辰",
       0,
       1,
       "乙丑丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌",
       {"戊庚壬", "甲丙戊", "壬甲", "己丁"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    PillarChart c;
    ASSERT_TRUE(ComputeChart(c, k.year, k.month, k.day, k.hour, k.sex, nullptr));
    EXPECT_EQ(c.YearPillar.Text() + c.MonthPillar.Text() + c.DayPillar.Text() + c.HourPillar.Text(), k.pillars);
    EXPECT_EQ(c.ConceptionPillar.Text(), k.conception);
    EXPECT_EQ(c.ReverseLuck, k.reverse);
    EXPECT_EQ(c.LuckStartAge, k.startAge);
    EXPECT_EQ(c.LuckStartAgeText, std::to_string(k.startAge));
    EXPECT_EQ(luckTexts(c), k.luck);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.HiddenStems[static_cast<std::size_t>(i)], k.hidden[i]) << i;
  }
}

TEST_F(ChartTest, LuckLinesKeepTheirBlanksWhereLookupsFindNothing) {
  PillarChart c;
  ASSERT_TRUE(ComputeChart(c, 2000, 1, 1, 0, "男", nullptr));
  EXPECT_EQ(c.LuckLine, "丙子   乙亥   甲戌   癸酉   壬申   辛未   庚午   己巳   戊辰   丁卯");
  EXPECT_EQ(c.LuckNaYinLine, "纳音：涧下水 山头火 山头火 剑锋金 剑锋金 路旁土 路旁土 大林木 大林木 炉中火 ");
  // The fixture has no row for 戊甲: that ten god is empty, its blanks stay.
  EXPECT_EQ(c.LuckTenGodLine, "十神：偏印   正官      正财   偏财   伤官   食神   劫财   比肩   正印   ");
  EXPECT_EQ(c.BirthdayText, BirthdayPersonality(1, 1));

  SetContentDir(::testing::TempDir());  // no Tgcode.dll at all
  ASSERT_TRUE(ComputeChart(c, 2000, 1, 1, 0, "女", nullptr));
  EXPECT_EQ(c.LuckNaYinLine, "纳音：" + std::string(10, ' '));
  EXPECT_EQ(c.LuckTenGodLine, "十神：" + std::string(30, ' '));
}

TEST_F(ChartTest, DateCheckShowsItsMessageAndKeepsTheChart) {
  struct Case {
    int year, month, day;
    bool accepted;
  } cases[] = {{2001, 2, 29, false}, {2000, 4, 31, false}, {1900, 2, 29, false}, {2000, 2, 29, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.year) + "-" + std::to_string(k.month) + "-" + std::to_string(k.day));
    PillarChart c;
    ASSERT_TRUE(ComputeChart(c, 1984, 2, 4, 23, "男", nullptr));
    std::vector<std::string> shown;
    const bool ok = ComputeChart(c, k.year, k.month, k.day, 0, "男", [&](const std::string& m) { shown.push_back(m); });
    EXPECT_EQ(ok, k.accepted);
    if (k.accepted) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(c.YearPillar.Text() + c.MonthPillar.Text() + c.DayPillar.Text(), "庚辰戊寅丁巳");
    } else {
      EXPECT_EQ(shown, std::vector<std::string>{"请检查输入数据是否出错！"});
      EXPECT_EQ(c.YearPillar.Text() + c.DayPillar.Text() + c.HourPillar.Text(), "甲子戊辰壬子");
      EXPECT_EQ(c.LuckStartAge, 10);
    }
  }
}

TEST_F(ChartTest, FailingLookupKeepsTheReceivingValue) {
  std::string v = "earlier";
  NaYinOf("乙丑", v);  // no row: empty
  EXPECT_EQ(v, "");
  NaYinOf("甲子", v);
  EXPECT_EQ(v, "海中金");
  SetContentDir(::testing::TempDir());
  NaYinOf("丙子", v);
  TenGodOf("戊丙", v);
  EXPECT_EQ(v, "海中金");
  EXPECT_EQ(NaYinOf("丙子"), "");
}

TEST(StemBranchIndexTest, NamesAndOtherTexts) {
  EXPECT_EQ(StemBranchIndex("癸", false), 9);
  EXPECT_EQ(StemBranchIndex("甲", false), 0);
  EXPECT_EQ(StemBranchIndex("亥", true), 11);
  EXPECT_EQ(StemBranchIndex("亥", false), 0);
  EXPECT_EQ(StemBranchIndex("X", false), 0);
  EXPECT_EQ(StemBranchIndex("", true), 0);
}

TEST(FiveElementTallyTest, ReadsTheEightFixedPlaces) {
  const struct {
    const char* elements;
    const char* tally;
  } cases[] = {
      {"土木   火水   土火   水水", "金:占0个 0, 木:占1个 0.125, 水:占3个 0.375, 火:占2个 0.25, 土:占2个 0.25."},
      {"金金   金金   金金   金金", "金:占8个 1, 木:占0个 0, 水:占0个 0, 火:占0个 0, 土:占0个 0."},
      {"", "金:占0个 0, 木:占0个 0, 水:占0个 0, 火:占0个 0, 土:占0个 0."},
      // The month's stem found no element: the rest moved two bytes to the
      // left, yet is read at the old places, where blanks and the
      // neighbouring column's characters now stand.
      {"土木   水   土火   水水", "金:占0个 0, 木:占1个 0.125, 水:占2个 0.25, 火:占1个 0.125, 土:占1个 0.125."},
      // A longer text in front shifts the rest out of place as well.
      {"土土土   火水   土火   水水", "金:占0个 0, 木:占0个 0, 水:占1个 0.125, 火:占1个 0.125, 土:占3个 0.375."},
      // Characters other than the five names count for none.
      {"甲子   火火   火火   火x", "金:占0个 0, 木:占0个 0, 水:占0个 0, 火:占5个 0.625, 土:占0个 0."},
  };
  for (const auto& k : cases) EXPECT_EQ(FiveElementTally(k.elements), k.tally) << k.elements;
}

TEST(AgeTextTest, TwoDigitsAtLeast) {
  EXPECT_EQ(AgeText(1985, 1979), "06岁");
  EXPECT_EQ(AgeText(1995, 1979), "16岁");
  EXPECT_EQ(AgeText(1979, 1979), "00岁");
  EXPECT_EQ(AgeText(1989, 1979), "10岁");
  EXPECT_EQ(AgeText(1976, 1979), "0-3岁");
  BirthRecord r;
  r.Lunar = LunarDate{1979, 11, 18, false};
  EXPECT_EQ(AgeText(1984, r), "05岁");
}

TEST(BirthSummaryTest, SummaryLineWithTheAgeInCalendarYears) {
  const testing::ScopedClock clock(DateTime{Date{2024, 1, 1}, 0, 0, 0, 0});
  BirthRecord r;
  r.Surname = "王";
  r.GivenName = "明";
  r.SolarDateText = "1980-1-5";
  r.SolarDate = Date{1980, 1, 5};
  r.HourText = "子 0";
  r.LunarText = "己未(羊)十一月十八";
  r.Animal = "羊";
  r.StarSign = "摩羯座";
  Pane pane;
  pane.Add("earlier report");
  WriteBirthSummary(r, pane);
  EXPECT_EQ(pane.Lines(),
            (std::vector<std::string>{
                "王明,你今年:44岁,您出生于公历 1980年01月05日0点  农历 己未(羊)十一月十八 生肖:羊 星座:摩羯座", ""}));

  r.HourText = "子 23";
  WriteBirthSummary(r, pane);
  EXPECT_NE(pane.Lines()[0].find("日23点  农历"), std::string::npos);

  // Only the years count: born on the last day of 2023, a year old on the
  // first day of 2024.
  r.SolarDateText = "2023-12-31";
  r.SolarDate = Date{2023, 12, 31};
  WriteBirthSummary(r, pane);
  EXPECT_EQ(pane.Lines()[0].rfind("王明,你今年:1岁,您出生于公历 2023年12月31日", 0), 0u);
}

// Every day of a leap year: its birthday sketch is the day-of-month sketch
// (ASCII punctuation, ending in ".") followed by a calendar-day sketch of its
// own (Chinese punctuation); 31 January has the first alone. A row missing,
// repeated or shifted in either table breaks one of these: a day-of-month
// part that changes with the month, a calendar-day part that is empty,
// repeated or outside the sketch lengths, or a sketch that no longer names
// the day it was written for.
TEST(PersonalityTablesTest, EveryDayOfALeapYearHasBothPartsOfItsSketch) {
  std::map<int, std::string> dayParts;  // day of the month -> its sketch
  std::set<std::string> distinctCalendarParts;
  std::map<int, std::string> calendarPart;  // month * 100 + day -> calendar-day part
  for (Date d{2000, 1, 1}; d.year == 2000; d = AddDays(d, 1)) {
    const std::string day = std::to_string(d.month) + "-" + std::to_string(d.day);
    const std::string sketch = BirthdayPersonality(d.month, d.day);
    const auto cut = sketch.rfind('.');
    ASSERT_NE(cut, std::string::npos) << day << ": no day-of-month part: " << sketch;
    const std::string first = sketch.substr(0, cut + 1), second = sketch.substr(cut + 1);

    auto [known, fresh] = dayParts.emplace(d.day, first);
    EXPECT_EQ(known->second, first) << day << ": the day-of-month part changes with the month";
    if (fresh) {
      EXPECT_GE(Utf8Length(first), 38u) << day;
      EXPECT_LE(Utf8Length(first), 74u) << day;
      EXPECT_EQ(first.find("，"), std::string::npos) << day << ": Chinese comma in " << first;
    }

    if (d.month == 1 && d.day == 31) {
      EXPECT_EQ(second, "") << "31 January has no calendar-day sketch";
      continue;
    }
    EXPECT_GE(Utf8Length(second), 32u) << day << ": " << second;
    EXPECT_LE(Utf8Length(second), 122u) << day << ": " << second;
    EXPECT_EQ(second.find(','), std::string::npos) << day << ": ASCII comma in " << second;
    EXPECT_TRUE(second.ends_with("。")) << day << ": " << second;
    EXPECT_TRUE(distinctCalendarParts.insert(second).second) << day << ": repeats another day's sketch: " << second;
    calendarPart[d.month * 100 + d.day] = second;
  }
  EXPECT_EQ(dayParts.size(), 31u);
  std::set<std::string> distinctDayParts;
  for (const auto& [day, part] : dayParts) distinctDayParts.insert(part);
  EXPECT_EQ(distinctDayParts.size(), 31u) << "two days of the month share a sketch";
  EXPECT_EQ(distinctCalendarParts.size(), 365u);

  // The two texts that are fixed word for word.
  EXPECT_EQ(dayParts[1],
            "是一个有野心并具有大丈夫性格的人,不喜欢受人指使,非常顽固,坚定依照自己的意愿行事. "
            "具有领导能力,容易获得成功,很容易得到别人的信任.");
  EXPECT_EQ(calendarPart[101],
            "脑筋清楚、果断、亲爱、具迷人的人格，有时有点暴躁和顽固，体质纤弱，不可身心过劳，经验会带来新的启迪，"
            "一生颇多波折，容易受骗， 应该努力学习人生较深的一面。");
  // Sketches that name their own day, spread over the year.
  const struct {
    int month, day;
    const char* words;
  } kOwnDay[] = {
      {1, 2, "岁首"},       {2, 29, "四年才逢一次生日"}, {3, 21, "白羊之首"},       {5, 20, "金牛的最后一日"},
      {6, 1, "六月第一天"}, {7, 31, "七月末日"},         {8, 31, "八月的最后一天"}, {9, 10, "教师节"},
      {10, 1, "国庆"},      {10, 31, "十月的尾巴"},      {11, 30, "十一月之末"},    {12, 24, "平安夜"},
      {12, 31, "岁末"},
  };
  for (const auto& c : kOwnDay)
    EXPECT_NE(calendarPart[c.month * 100 + c.day].find(c.words), std::string::npos)
        << c.month << "-" << c.day << " should say " << c.words << ": " << calendarPart[c.month * 100 + c.day];

  // Days a month does not have give the day-of-month part alone.
  for (auto [month, day] : {std::pair{2, 30}, {2, 31}, {4, 31}, {6, 31}, {9, 31}, {11, 31}})
    EXPECT_EQ(BirthdayPersonality(month, day), dayParts[day]) << month << "-" << day;
}

// Each of the twelve animals and the four blood types has a text of its
// own; anything else gets the fallback.
TEST(PersonalityTablesTest, EveryAnimalAndBloodTypeHasATextOfItsOwn) {
  const std::string kNoText = "请听下回分解!";
  std::set<std::string> seen;
  for (std::string animal : {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"}) {
    const std::string text = AnimalText(animal);
    EXPECT_NE(text, kNoText) << animal;
    EXPECT_GE(Utf8Length(text), 57u) << animal;
    EXPECT_LE(Utf8Length(text), 77u) << animal;
    EXPECT_TRUE(seen.insert(text).second) << animal << " repeats another animal's text";
    // The rows for 蛇, 马, 猴 and 鸡 end with a blank that is part of the text.
    const bool blank = animal == "蛇" || animal == "马" || animal == "猴" || animal == "鸡";
    EXPECT_EQ(text.ends_with(' '), blank) << animal;
  }
  EXPECT_EQ(AnimalText("鼠"),
            "直观力强、 环境适应力优越、 加上天性乐观，所以到处受人欢迎。 唯不善於表达才智，定性不够， "
            "也不适於担任团体领导人物。");
  EXPECT_TRUE(AnimalText("牛").starts_with("最大优点是责任感强、脚踏实地，凡事经过深思熟虑才作决定。"));
  for (std::string other : {"", "猫", "鼠鼠", "子"}) EXPECT_EQ(AnimalText(other), kNoText) << other;

  for (std::string type : {"A", "B", "O", "AB"}) {
    std::string lower = type;
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    const std::string text = BloodTypeText(type + "型");
    EXPECT_NE(text, kNoText) << type;
    EXPECT_EQ(BloodTypeText(lower + "型"), text) << type;
    EXPECT_TRUE(seen.insert(text).second) << type << " repeats another text";
  }
  for (std::string other : {"", "AB", "Ab型", "aB型", "C型", "ＡＢ型"})
    EXPECT_EQ(BloodTypeText(other), kNoText) << other;
}

}  // namespace bazi_chart_test
}  // namespace hm
