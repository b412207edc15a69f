// 择吉日 on the built store: the table of undertakings against the almanac's
// words, the days found against the stored rows themselves, the clash with
// a person's sign, the first and last days of the almanac, and the notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/content.h"
#include "base/errors.h"
#include "support/test_support.h"
#include "zeri/good_days.h"

namespace hm {
namespace zeri_good_days_test {

using testing::BuiltStore;
using testing::ScopedContentDir;

std::vector<std::string> words(const std::string& list) {
  std::istringstream in(list);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool names(const std::string& list, const std::vector<std::string>& wanted) {
  const std::vector<std::string> ws = words(list);
  return std::any_of(wanted.begin(), wanted.end(),
                     [&](const std::string& w) { return std::find(ws.begin(), ws.end(), w) != ws.end(); });
}

std::vector<std::string> dates(const std::vector<GoodDay>& days) {
  std::vector<std::string> out;
  for (const GoodDay& d : days) out.push_back(FormatDate(d.date));
  return out;
}

ZeriSearch search(const char* activity, const char* from, const char* to, const char* animal = "") {
  return CheckZeriSearch(activity, from, to, animal);
}

TEST(ZeriActivities, EveryUndertakingOfThePageIsAWordTheAlmanacWritesIn宜) {
  const ScopedContentDir store(BuiltStore());
  std::set<std::string> written;
  ContentQuery q(ContentFile::MokBirth, "select yi from huangdao");
  q.Open();
  for (q.First(); !q.Eof(); q.Next())
    for (std::string& w : words(q.Text(0))) written.insert(std::move(w));

  const char* const page[] = {"开市", "嫁娶", "订盟", "纳采", "入宅", "移徙", "安床", "动土",
                              "破土", "修造", "上梁", "竖柱", "出行", "求医", "祭祀", "祈福",
                              "求嗣", "安葬", "立券", "交易", "纳财", "栽种", "开光", "挂匾"};
  ASSERT_EQ(ZeriActivities().size(), std::size(page));
  for (std::size_t k = 0; k < std::size(page); ++k) {
    const ZeriActivity& a = ZeriActivities()[k];
    SCOPED_TRACE(std::string(a.name));
    EXPECT_EQ(a.name, page[k]);  // the order of the buttons
    for (const std::string& w : ZeriWords(a)) EXPECT_TRUE(written.count(w)) << w << " never stands in 宜";
  }
  // Seeing a doctor is written 求医 on some days and 治病 on others.
  EXPECT_EQ(ZeriWords(*FindZeriActivity("求医")), (std::vector<std::string>{"求医", "治病"}));
}

TEST(ZeriActivities, FoundByNameWithOrWithout吉日) {
  const struct {
    const char* text;
    const char* found;  // nullptr: no undertaking
  } cases[] = {
      {"嫁娶", "嫁娶"},  {"嫁娶吉日", "嫁娶"}, {" 开市吉日 ", "开市"},  // trimmed like every field
      {"挂匾", "挂匾"},  {"吉日", nullptr},    {"嫁娶吉日吉日", nullptr},
      {"疗病", nullptr},  // the almanac's other word is not a name of the page
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ZeriActivity* a = FindZeriActivity(c.text);
    EXPECT_EQ(a ? std::string(a->name) : std::string("(none)"), c.found ? c.found : "(none)");
  }
}

TEST(GoodDays, January2027ForAWeddingAreTheDaysWhose宜HoldsItAnd忌DoesNot) {
  const ScopedContentDir store(BuiltStore());
  const std::vector<GoodDay> days = GoodDays(search("嫁娶", "2027-01-01", "2027-01-31"));
  // Left out, for example: 01-08 and 01-09 name 嫁娶 in 忌, 01-03 only there,
  // 01-04 in neither list.
  EXPECT_EQ(dates(days), (std::vector<std::string>{"2027-01-01", "2027-01-02", "2027-01-05", "2027-01-12", "2027-01-14",
                                                   "2027-01-15", "2027-01-17", "2027-01-23", "2027-01-24", "2027-01-26",
                                                   "2027-01-31"}));
  ASSERT_FALSE(days.empty());
  EXPECT_EQ(GoodDayLine(days[2]),
            "2027-01-05 星期二 农历丙午年冬月廿八 危日 司命（黄道） 冲(戊寅)虎 煞南 宜:嫁娶 开市 交易 立券 开光 出行 "
            "出火 拆卸 修造 入宅 移徙 动土 破土 移柩 安葬 启钻 除服 成服 忌:安床 伐木 祈福 纳畜");
}

TEST(GoodDays, EveryUndertakingOver2027MatchesTheStoredRowsDayByDay) {
  const ScopedContentDir store(BuiltStore());
  ContentQuery q(ContentFile::MokBirth, "select gn, yi, ji from huangdao where gn between ? and ? order by gn",
                 {std::string("2027-01-01"), std::string("2027-12-31")});
  q.Open();
  ASSERT_EQ(q.RecordCount(), 365);
  for (const ZeriActivity& a : ZeriActivities()) {
    SCOPED_TRACE(std::string(a.name));
    const std::vector<std::string> ws = ZeriWords(a);
    std::vector<std::string> expected;
    for (q.First(); !q.Eof(); q.Next())
      if (names(q.Text(1), ws) && !names(q.Text(2), ws)) expected.push_back(q.Text(0));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(dates(GoodDays(search(std::string(a.name).c_str(), "2027-01-01", "2027-12-31"))), expected);
  }
}

TEST(GoodDays, ASignLeavesOutTheDaysThatClashWithItAndNoOther) {
  const ScopedContentDir store(BuiltStore());
  // 2027-01-01 is a 辰 day: it clashes with 戌, the dog, and not with the rat.
  const struct {
    const char* animal;
    bool kept;
  } cases[] = {{"", true}, {"狗", false}, {"鼠", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animal);
    EXPECT_EQ(GoodDays(search("嫁娶", "2027-01-01", "2027-01-01", c.animal)).size(), c.kept ? 1u : 0u);
  }

  // Over a year the dog drops exactly the days that clash with it.
  const std::vector<GoodDay> all = GoodDays(search("嫁娶", "2027-01-01", "2027-12-31"));
  const std::vector<GoodDay> dog = GoodDays(search("嫁娶", "2027-01-01", "2027-12-31", "狗"));
  const auto clashing =
      std::count_if(all.begin(), all.end(), [](const GoodDay& d) { return d.clash.ends_with(")狗"); });
  EXPECT_GT(clashing, 0);
  EXPECT_EQ(dog.size(), all.size() - static_cast<std::size_t>(clashing));
  EXPECT_TRUE(std::none_of(dog.begin(), dog.end(), [](const GoodDay& d) { return d.ClashAnimal() == "狗"; }));
}

TEST(GoodDays, TheFirstAndLastDaysOfTheAlmanacAreSearched) {
  const ScopedContentDir store(BuiltStore());
  const struct {
    const char* activity;
    const char* day;
    bool good;
  } cases[] = {
      {"祭祀", "1901-01-01", true},
      {"嫁娶", "1901-01-01", false},  // named in 忌
      {"交易", "2100-12-31", true},
      {"栽种", "2100-12-31", false},  // named in 忌
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.activity) + " " + c.day);
    const std::vector<GoodDay> days = GoodDays(search(c.activity, c.day, c.day));
    EXPECT_EQ(dates(days), c.good ? std::vector<std::string>{c.day} : std::vector<std::string>{});
  }
  const std::vector<GoodDay> last = GoodDays(search("交易", "2100-12-01", "2100-12-31"));
  ASSERT_FALSE(last.empty());
  EXPECT_TRUE(GoodDayLine(last.back())
                  .starts_with("2100-12-31 星期五 农历庚申年腊月初一 危日 勾陈（黑道） 冲(辛丑)牛 煞西 宜:祭祀"))
      << GoodDayLine(last.back());
}

TEST(GoodDays, NoticesComeInTheOrderOfTheFields) {
  const struct {
    const char* activity;
    const char* from;
    const char* to;
    const char* animal;
    const char* notice;
  } cases[] = {
      {"", "2027-01-01", "2027-01-31", "", "请选择事项!"},
      {"结婚", "2027-01-01", "2027-01-31", "", "请选择事项!"},
      {"嫁娶", "2027-02-30", "2027-03-31", "", "请输入有效的起始日期!"},
      {"嫁娶", "2027-01-01", "明年", "", "请输入有效的截止日期!"},
      {"嫁娶", "1900-12-31", "1901-01-31", "", "日期须在1901-01-01至2100-12-31之间!"},
      {"嫁娶", "2100-12-01", "2101-01-01", "", "日期须在1901-01-01至2100-12-31之间!"},
      {"嫁娶", "2027-03-01", "2027-02-28", "", "截止日期不能早于起始日期!"},
      {"嫁娶", "2027-01-01", "2027-01-31", "戌", "生肖须为鼠、牛、虎、兔、龙、蛇、马、羊、猴、鸡、狗、猪之一!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.activity) + "|" + c.from + "|" + c.to + "|" + c.animal);
    EXPECT_THROW_MSG(CheckZeriSearch(c.activity, c.from, c.to, c.animal), Notice, c.notice);
  }
  // One day is a span; the almanac's whole range is allowed.
  EXPECT_NO_THROW(CheckZeriSearch("嫁娶", "2027-01-01", "2027-01-01"));
  EXPECT_NO_THROW(CheckZeriSearch("嫁娶吉日", "1901-01-01", "2100-12-31", "猪"));
}

TEST(GoodDays, ASpanWithoutAGoodDaySaysSoAndTheHeadingNamesTheSearch) {
  const ScopedContentDir store(BuiltStore());
  // 2027-01-03 names 嫁娶 only in 忌.
  const ZeriSearch s = search("嫁娶", "2027-01-03", "2027-01-03", "狗");
  EXPECT_TRUE(GoodDays(s).empty());
  EXPECT_EQ(NoGoodDayText(*s.activity), "此期间没有适合嫁娶的日子");
  EXPECT_EQ(ZeriHeading(s), "嫁娶吉日 2027-01-03 至 2027-01-03，避开冲狗的日子");
  EXPECT_EQ(ZeriHeading(search("开市", "2027-01-01", "2027-03-31")), "开市吉日 2027-01-01 至 2027-03-31");
}

}  // namespace zeri_good_days_test
}  // namespace hm
