// The star-sign readings of the main window on the fixture store: the
// intelligence table, the topic lookups, the report's layout and the
// readings of the stored person.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/content.h"
#include "base/dates.h"
#include "divination/star_signs.h"
#include "shell/main_state.h"
#include "support/broken_store.h"
#include "support/test_support.h"

namespace hm {
namespace divination_star_signs_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/stars";
const std::string kSep(70, '-');

const char* const kCancerIq =
    "智商： "
    "90。一般都不了解自己的个性，可能被天生的慈爱及敏感遮住了眼睛。事实上，可能你的想像力非常地丰富，你应该是个聪"
    "明人。只不过整天用错地方，将自己的智慧运用得很不适当，可能被自己的本能反应搞到受伤害。";

// The six topic texts of 金牛座 as the fixture store gives them: markers and
// outer blanks gone, the upper-case marker kept, no 星座名人 row.
const char* const kTaurusEq = "金牛座的情商：<P>慢热而可靠，认定的朋友一辈子不变。";
const char* const kTaurusStrength = "金牛座的实力：耐力过人，越到后程越见功夫。";
const char* const kTaurusHealth = "金牛座的保健：护好咽喉，少吃甜食。";
const char* const kTaurusAdvice = "金牛座的建议：偶尔换一条新路走走。";
const char* const kTaurusFlaws = "金牛座的缺陷：固执，认死理。";

class StarSignTest : public testing::StoreTest {
 protected:
  StarSignTest() : StoreTest(kStore) {}

  // A main window with a 金牛座 person typed in: solar 1990-5-1, hour 午 12.
  static MainState taurus() {
    MainState s;
    s.fields.NameA = "王";
    s.fields.NameB = "明";
    s.fields.SYear = "1990";
    s.fields.SMonth = "5";
    s.fields.Sday = "1";
    s.fields.Shour = "午 12";
    return s;
  }

  testing::ScopedClock clock_{DateTime{Date{2024, 6, 1}, 10, 0, 0, 0}};
};

// ---------------------------------------------------------------------------
// Intelligence table

TEST(StarSignIq, EverySignOpensWithItsFigureInThreePlaces) {
  const struct {
    const char* sign;
    const char* opening;
  } cases[] = {
      {"水瓶座", "智商：102。"}, {"白羊座", "智商： 80。"}, {"金牛座", "智商：110。"}, {"双子座", "智商：130。"},
      {"巨蟹座", "智商： 90。"}, {"狮子座", "智商：100。"}, {"处女座", "智商：105。"}, {"天秤座", "智商： 95。"},
      {"天蝎座", "智商：120。"}, {"射手座", "智商：125。"}, {"摩羯座", "智商：115。"}, {"双鱼座", "智商： 75。 "},
  };
  for (const auto& c : cases) {
    const std::string text = StarSignIqText(c.sign);
    EXPECT_EQ(text.substr(0, std::string(c.opening).size()), c.opening) << c.sign;
    EXPECT_GT(text.size(), std::string(c.opening).size()) << c.sign;
  }
}

TEST(StarSignIq, QuotedParagraphsAndTheNoMatchText) {
  const struct {
    const char* label;
    const char* sign;
    const char* text;
  } cases[] = {
      {"水瓶座 as written", "水瓶座",
       "智商：102。好顽固，又独断独行，可能以为自己的智慧足够聪明地去应付一切，所以任何事都不能抱着客观的态度去分析。聪"
       "不"
       "聪明这件事不是你自己决定，而是别人的认为。别人会由你做事的结果，来断定你是否真的聪明。"},
      {"双鱼座 keeps the blank after the figure", "双鱼座",
       "智商： 75。 "
       "你是再聪明也有限呀，因为你多数会为人着想，对自己有利的事就多数不去做，一遇到问题或者挑战，都会找借口逃避。不知"
       "道是"
       "因为想不到办法去解决，还是根本就知道自己没什么智慧，所以懒得再去浪费脑汁。"},
      {"巨蟹座", "巨蟹座", kCancerIq},
      {"摩羯座 reads its own paragraph, not 巨蟹座's", "摩羯座",
       "智商：115。你的聪明不张扬，却最经得起时间考验。你习惯先把目标想清楚，再一级一级往上爬，每一步都算得明白，很少做"
       "白"
       "费力气的事。别人只有三分钟热度的时候，你已经默默坚持了好几年。只是你太相信规矩和经验，不肯去试新的路子，有时把"
       "自己"
       "困在稳妥里，错过了灵光一闪的机会。"},
      {"empty name", "", "请听下回分解!"},
      {"part of a name", "摩羯", "请听下回分解!"},
      {"a name with a trailing blank", "金牛座 ", "请听下回分解!"},
      {"no star sign of ours", "蛇夫座", "请听下回分解!"},
  };
  for (const auto& c : cases) EXPECT_EQ(StarSignIqText(c.sign), c.text) << c.label;
}

// ---------------------------------------------------------------------------
// Topic lookups

TEST_F(StarSignTest, TopicTextIsTrimmedWithoutLowerCaseMarkers) {
  const struct {
    const char* label;
    const char* sign;
    StarSignTopic topic;
    const char* text;
  } cases[] = {
      {"outer blanks and <p> </p> go, <P> stays", "金牛座", StarSignTopic::Eq, kTaurusEq},
      {"a blank after a leading <p> stays (trimmed before the markers go)", "摩羯座", StarSignTopic::Eq,
       " 摩羯座的情商：沉稳内敛，不轻易流露心事。"},
      {"no row", "金牛座", StarSignTopic::Famous, ""},
      {"no row for a name that is no star sign", "蛇夫座", StarSignTopic::Eq, ""},
      // Each topic reads its own table.
      {"aiqing", "摩羯座", StarSignTopic::Strength, "摩羯座的实力：步步为营，目标定了就不回头。"},
      {"mingren", "摩羯座", StarSignTopic::Famous, "摩羯座的名人：一位登上雪山之巅的登山家。"},
      {"baojian", "摩羯座", StarSignTopic::Health, "摩羯座的保健：留意骨骼关节，久坐后多活动。"},
      {"qingxv", "摩羯座", StarSignTopic::Advice, "摩羯座的建议：把休息也排进日程表。"},
      {"shiye", "摩羯座", StarSignTopic::Flaws, "摩羯座的缺陷：过于严肃，不苟言笑。"},
  };
  for (const auto& c : cases) EXPECT_EQ(StarSignTopicText(c.sign, c.topic), c.text) << c.label;
}

// ---------------------------------------------------------------------------
// The report

TEST_F(StarSignTest, ReportLayout) {
  MainState s = taurus();
  ASSERT_TRUE(s.Run("星座详批"));
  const std::vector<std::string> expected = {
      "王明,你今年:34岁,您出生于公历 1990年05月01日12点  农历 庚午(马)四月初七 生肖:马 星座:金牛座",
      "",
      kSep,
      "【情商解析】:",
      kTaurusEq,
      kSep,
      "【星座实力】:",
      kTaurusStrength,
      kSep,
      "【星座名人】:",
      "",  // no 金牛座 row
      kSep,
      "【身体保健】:",
      kTaurusHealth,
      kSep,
      "【五大建议】:",
      kTaurusAdvice,
      kSep,
      "【星座缺陷】:",
      kTaurusFlaws,
      "",
      "--以上测算仅供参考----------------------------------------------------",
  };
  EXPECT_EQ(s.pane.Lines(), expected);
  EXPECT_TRUE(s.pane.Visible());
  EXPECT_EQ(s.pane.ScrollRequests(), 1);
  // The strip's button runs the same command.
  MainState viaButton = taurus();
  ASSERT_TRUE(viaButton.Run("星座分析"));
  EXPECT_EQ(viaButton.pane.Lines(), expected);
}

TEST_F(StarSignTest, ReportStoresThePersonWithoutTheBloodType) {
  MainState s = taurus();
  s.fields.Xuxing = "";
  s.Run("星座详批");
  EXPECT_EQ(s.record.StarSign, "金牛座");
  EXPECT_EQ(s.record.Surname, "王");
  EXPECT_EQ(s.record.GivenName, "明");
  // Lunar numbers and hour parts are left to the Bazi command.
  EXPECT_EQ(s.record.HourNumber, "");
}

TEST_F(StarSignTest, FailingTopicTableEndsTheReportKeepingItsLines) {
  testing::BrokenStore broken(kStore, "MokFile.dll", {"mingren"});
  SetContentDir(broken.Dir());
  MainState s = taurus();
  EXPECT_TRUE(s.Run("星座详批"));  // quietly
  ASSERT_EQ(s.pane.Lines().size(), 10u);
  EXPECT_EQ(s.pane.Lines()[7], kTaurusStrength);
  EXPECT_EQ(s.pane.Lines()[8], kSep);
  EXPECT_EQ(s.pane.Lines()[9], "【星座名人】:");
}

// ---------------------------------------------------------------------------
// Readings of the stored person

TEST_F(StarSignTest, ReadingsOfTheStoredPerson) {
  MainState s = taurus();
  s.Run("星座详批");
  // The readings take the stored person, not what the strip holds now.
  s.fields.NameA = "李";
  s.fields.SMonth = "12";
  const struct {
    const char* caption;
    std::vector<std::string> lines;
    int scrolls;  // scroll requests the reading adds
  } cases[] = {
      {"星座运程", {"王明,您的星座为金牛座,经系统分析如下:", "", "", "    " + StarSignIqText("金牛座")}, 0},
      {"情商解析", {"王明,您的星座为金牛座...", "", "", kTaurusEq}, 1},
      {"星座实力", {"王明,您的星座为金牛座...", "", "", kTaurusStrength}, 0},
      {"星座名人", {"王明,您的星座为金牛座...", "", "", ""}, 0},  // no row: an empty line
      {"身体保健", {"王明,您的星座为金牛座...", "", "", kTaurusHealth}, 1},
      {"五大建议", {"王明,您的星座为金牛座...", "", "", kTaurusAdvice}, 0},
      {"星座缺陷", {"王明,您的星座为金牛座...", "", "", kTaurusFlaws}, 0},
  };
  for (const auto& c : cases) {
    const int before = s.pane.ScrollRequests();
    ASSERT_TRUE(s.Run(c.caption)) << c.caption;
    EXPECT_EQ(s.pane.Lines(), c.lines) << c.caption;
    EXPECT_EQ(s.pane.ScrollRequests() - before, c.scrolls) << c.caption;
  }
  EXPECT_TRUE(StarSignIqText("金牛座").starts_with("智商：110。"));
}

TEST_F(StarSignTest, CapricornGetsItsOwnParagraph) {
  MainState s;  // the strip's defaults: 1980-1-1, 摩羯座
  s.fields.NameA = "王";
  s.fields.NameB = "明";
  s.Run("星座详批");
  s.Run("星座运程");
  EXPECT_EQ(s.pane.Lines(), (std::vector<std::string>{"王明,您的星座为摩羯座,经系统分析如下:", "", "",
                                                      std::string("    ") + StarSignIqText("摩羯座")}));
  EXPECT_NE(StarSignIqText("摩羯座"), kCancerIq);
}

TEST_F(StarSignTest, WithoutAStoredPersonNothingHappensButTwoStillScroll) {
  const struct {
    const char* label;
    const char* surname;
    const char* givenName;
    const char* starSign;
  } people[] = {
      {"nothing stored", "", "", ""},
      {"no star sign (names stored by 起名宝典)", "王", "明", ""},
      {"no surname", "", "明", "金牛座"},
      {"no given name", "王", "", "金牛座"},
  };
  const struct {
    const char* caption;
    int scrolls;
  } readings[] = {
      {"星座运程", 0}, {"情商解析", 1}, {"星座实力", 0}, {"星座名人", 0},
      {"身体保健", 1}, {"五大建议", 0}, {"星座缺陷", 0},
  };
  for (const auto& p : people) {
    for (const auto& r : readings) {
      MainState s;
      s.record.Surname = p.surname;
      s.record.GivenName = p.givenName;
      s.record.StarSign = p.starSign;
      // Typed names do not count: the readings look at the stored person.
      s.fields.NameA = "李";
      s.fields.NameB = "四";
      s.pane.SetLines({"上一份报告"});
      ASSERT_TRUE(s.Run(r.caption)) << r.caption;
      EXPECT_EQ(s.pane.Lines(), std::vector<std::string>{"上一份报告"}) << p.label << " / " << r.caption;
      EXPECT_FALSE(s.pane.Visible()) << p.label << " / " << r.caption;
      EXPECT_EQ(s.pane.ScrollRequests(), r.scrolls) << p.label << " / " << r.caption;
    }
  }
}

}  // namespace divination_star_signs_test
}  // namespace hm
