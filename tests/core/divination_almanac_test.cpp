// The almanac: the checks of the three date boxes, the lookup by date on the
// fixture store, and the generated table of the real store against the
// traditional rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/content.h"
#include "base/errors.h"
#include "bazi/chart.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "divination/almanac.h"
#include "support/broken_store.h"
#include "support/test_support.h"

namespace hm {
namespace divination_almanac_test {

using testing::BuiltStore;
using testing::FixtureStore;
using testing::ScopedContentDir;

struct Boxes {
  const char* year;
  const char* month;
  const char* day;
};

TEST(Almanac, EmptyBoxesAndImpossibleDatesGetTheirNoticeInBoxOrder) {
  const ScopedContentDir store(FixtureStore("almanac"));
  const struct {
    Boxes boxes;
    const char* notice;
  } cases[] = {
      {{"", "", ""}, "请选择年!"},
      {{" 2012 ", "  ", ""}, "请选择月!"},
      {{"2012", "02", "\t"}, "请选择日!"},
      {{"2013", "02", "29"}, "请选择有效的日期!"},
      {{"2012", "13", "01"}, "请选择有效的日期!"},
      // Dates that exist but lie outside the two centuries of the table.
      {{"1900", "12", "31"}, "只能查询1901年至2100年的日期!"},
      {{"2101", "1", "1"}, "只能查询1901年至2100年的日期!"},
      {{"2012", "002", "01"}, "请选择有效的日期!"},
      {{"2012", "2月", "01"}, "请选择有效的日期!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.boxes.year) + "|" + c.boxes.month + "|" + c.boxes.day);
    EXPECT_THROW_MSG(LookUpAlmanac(c.boxes.year, c.boxes.month, c.boxes.day), Notice, c.notice);
  }
}

TEST(Almanac, DatesAsTypedFindTheirDayAndTheLabelKeepsTheTypedText) {
  const ScopedContentDir store(FixtureStore("almanac"));
  const struct {
    Boxes boxes;
    const char* label;  // "" when the date has no row
  } cases[] = {
      {{"2012", "02", "29"}, "2012-02-29  农历壬辰年二月初八 星期三 破日 天牢（黑道）"},
      // A one-digit month finds the row of 2010-03-05.
      {{"2010", "3", "05"}, "2010-3-05  农历庚寅年正月二十 星期五 建日 天刑（黑道）"},
      // Any year may be typed, not only those of the list; boxes are trimmed.
      {{" 2030", "6 ", "15"}, "2030-6-15  农历庚戌年五月十五 星期六 闭日 玄武（黑道）"},
      // A store that lacks the day (the fixture holds a few days only).
      {{"2011", "01", "01"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto entry = LookUpAlmanac(c.boxes.year, c.boxes.month, c.boxes.day);
    ASSERT_EQ(entry.has_value(), *c.label != '\0');
    if (entry) {
      EXPECT_EQ(entry->label, c.label);
    }
  }
}

TEST(Almanac, ResultLinesFollowTheirCaptionsWithEmptyLinesBetween) {
  const ScopedContentDir store(FixtureStore("almanac"));
  const auto entry = LookUpAlmanac("2012", "2", "29");
  ASSERT_TRUE(entry);
  const std::vector<std::string> expected = {
      "岁次:壬辰",
      "",
      "每日胎神占方:碓磨炉 外东南",
      "",
      "五行:石榴木",
      "",
      "冲:(甲寅)虎 煞南",
      "",
      "彭祖百忌:庚不经络织机虚张 申不安床鬼祟入房",
      "",
      "吉神宜趋:驿马 天后 普护 解神 除神 鸣吠",
      "",
      "宜:求医 治病 破屋 坏垣 馀事勿取",
      "",
      "凶神宜忌:月破 大耗 四废 五离 八专 天牢",
      "",
      "忌:开市 嫁娶",
  };
  EXPECT_EQ(entry->lines, expected);
}

TEST(Almanac, AStoreWithoutTheTableIsAStoreError) {
  const testing::BrokenStore broken(FixtureStore("almanac"), "MokBirth.dll", {"huangdao"});
  const ScopedContentDir store(broken.Dir());
  EXPECT_THROW(LookUpAlmanac("2012", "02", "29"), StoreError);
  // The boxes are checked before the store is read.
  EXPECT_THROW_MSG(LookUpAlmanac("2013", "02", "29"), Notice, "请选择有效的日期!");
}

TEST(Almanac, BoxesOfADateHaveFourAndTwoDigits) {
  const AlmanacDateBoxes b = AlmanacBoxesOf(Date{2024, 2, 9});
  EXPECT_EQ(b.year + "|" + b.month + "|" + b.day, "2024|02|09");
}

// The real store: days whose pillars are worked out by hand (1949-10-01 was
// a 甲子 day), their clash, taboos and na-yin by the traditional rules.
TEST(AlmanacTable, KnownDaysCarryTheirClashTaboosAndElement) {
  const ScopedContentDir store(BuiltStore());
  const struct {
    Boxes boxes;
    const char* cong;
    const char* pzbj;
    const char* wuhang;
    const char* suici;
  } cases[] = {
      // 1949-10-01: 甲子 day, the first of the cycle.
      {{"1949", "10", "01"},
       "冲:(戊午)马 煞南",
       "彭祖百忌:甲不开仓财物耗散 子不问卜自惹祸殃",
       "五行:海中金",
       "岁次:己丑"},
      // 2000-01-01: 戊午 day, still the lunar year 己卯.
      {{"2000", "01", "01"},
       "冲:(壬子)鼠 煞北",
       "彭祖百忌:戊不受田田主不祥 午不苫盖屋主更张",
       "五行:天上火",
       "岁次:己卯"},
      // 2100-12-31, the last day: 丁未 day.
      {{"2100", "12", "31"},
       "冲:(辛丑)牛 煞西",
       "彭祖百忌:丁不剃头头必生疮 未不服药毒气入肠",
       "五行:天河水",
       "岁次:庚申"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cong);
    const auto entry = LookUpAlmanac(c.boxes.year, c.boxes.month, c.boxes.day);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->lines[0], c.suici);
    EXPECT_EQ(entry->lines[4], c.wuhang);
    EXPECT_EQ(entry->lines[6], c.cong);
    EXPECT_EQ(entry->lines[8], c.pzbj);
  }
}

// Every day of 1901-2100 against the program's own calendar: the Pengzu
// taboos name the day's stem and branch, the clash is the branch six places
// on with its animal, the element is the na-yin of the day pillar and the
// year is the lunar year's stem-branch.
TEST(AlmanacTable, EveryDayAgreesWithTheDayPillarAndTheLunarYear) {
  const ScopedContentDir store(BuiltStore());
  ContentQuery q(ContentFile::MokBirth, "select gn, suici, wuhang, cong, pzbj from huangdao order by gn");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 73049);
  Date expected{1901, 1, 1};
  int faults = 0;
  for (q.First(); !q.Eof() && faults < 5; q.Next(), expected = AddDays(expected, 1)) {
    const std::string gn = q.Text(0);
    const Date d = ParseDate(gn);
    const Pillar day = DayPillarOf(d);
    const Pillar clash{(day.Stem + 4) % 10, (day.Branch + 6) % 12};
    const std::string cong = "冲(" + clash.Text() + ")" + AnimalName(clash.Branch);
    const bool ok = d == expected && q.Text(4).starts_with(StemName(day.Stem) + "不") &&
                    q.Text(4).find(" " + BranchName(day.Branch) + "不") != std::string::npos &&
                    q.Text(3).starts_with(cong) && q.Text(2) == NaYinOf(day.Text()) &&
                    q.Text(1) == YearStemBranch(SolarToLunar(d).Year);
    if (!ok) {
      ++faults;
      ADD_FAILURE() << gn << ": " << q.Text(1) << " " << q.Text(2) << " " << q.Text(3) << " " << q.Text(4);
    }
  }
  EXPECT_EQ(expected, (Date{2101, 1, 1}));
}

// 馀事勿取 closes the 宜 line: on no day may it stand under 忌 (the package
// the table comes from puts it there on a few hundred days, 1902-03-04 the
// first of them) or before another favoured activity.
TEST(AlmanacTable, NothingElseClosesTheFavouredLineOnEveryDay) {
  const ScopedContentDir store(BuiltStore());
  ContentQuery q(ContentFile::MokBirth, "select gn, yi, ji from huangdao order by gn");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 73049);
  const std::string nothingElse = "馀事勿取";
  int faults = 0;
  for (q.First(); !q.Eof() && faults < 5; q.Next()) {
    const std::string yi = q.Text(1);
    const std::string ji = q.Text(2);
    const auto at = yi.find(nothingElse);
    const bool ok = ji.find(nothingElse) == std::string::npos &&
                    (at == std::string::npos || at + nothingElse.size() == yi.size()) && !yi.empty() && !ji.empty();
    if (!ok) {
      ++faults;
      ADD_FAILURE() << q.Text(0) << ": 宜 " << yi << " 忌 " << ji;
    }
  }
  const auto entry = LookUpAlmanac("1902", "3", "4");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->lines[12], "宜:祭祀 结网 入殓 除服 成服 移柩 安葬 破土 馀事勿取");
  EXPECT_EQ(entry->lines[16], "忌:无");
}

}  // namespace divination_almanac_test
}  // namespace hm
