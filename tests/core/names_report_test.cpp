// The name report and the three-talents reading of the main window, on the
// fixture store: points, layout, notices and what a failing store leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/content.h"
#include "base/dates.h"
#include "base/errors.h"
#include "names/name_scoring.h"
#include "names/three_talents.h"
#include "shell/main_state.h"
#include "support/broken_store.h"

namespace hm {
namespace names_report_test {

const std::string kSep(65, '-');
const char* const kStore = HENGMU_FIXTURES_DIR "/names";
// The summary line after the name, for the strip's default birth data.
const char* const kSummaryTail =
    ",你今年:44岁,您出生于公历 1980年01月01日0点  农历 己未(羊)十一月十四 生肖:羊 星座:摩羯座";

class NameReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetContentDir(kStore);
    PinClock(DateTime{Date{2024, 6, 1}, 10, 0, 0, 0});
  }
  void TearDown() override {
    UnpinClock();
    SetContentDir(HENGMU_BIN_DIR);
  }

  // A fresh main window with the name typed in and the strip's defaults
  // (solar 1980-1-1, hour 子 0).
  static MainState typed(const char* surname, const char* given) {
    MainState s;
    s.fields.NameA = surname;
    s.fields.NameB = given;
    return s;
  }
  static std::vector<std::string> reportOf(const char* surname, const char* given) {
    MainState s = typed(surname, given);
    s.Run("姓名详批");
    return s.pane.Lines();
  }
};

bool containsBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

std::string noticeOf(MainState& s, const char* caption) {
  try {
    s.Run(caption);
  } catch (const Notice& n) {
    return n.what();
  }
  return "";
}

// ---------------------------------------------------------------------------
// Scoring

TEST(NameScoring, EveryNumberFrom1To81HasExactlyOneVerdict) {
  int good = 0, halfGood = 0, bad = 0;
  for (int n = 1; n <= 81; ++n) {
    const std::string v = NumberVerdict(n);
    good += v == "吉";
    halfGood += v == "半吉";
    bad += v == "凶";
    EXPECT_TRUE(v == "吉" || v == "半吉" || v == "凶") << n;
  }
  EXPECT_EQ(good, 32);
  EXPECT_EQ(halfGood, 14);
  EXPECT_EQ(bad, 35);
  for (int n : {0, -1, -82}) EXPECT_EQ(NumberVerdict(n), "") << n;
  // Above 81 a number loses 80 until it is 81 or less.
  const struct {
    int number;
    int readsAs;
  } folded[] = {{82, 2}, {84, 4}, {96, 16}, {161, 81}, {162, 2}, {810, 10}};
  for (const auto& f : folded) {
    EXPECT_EQ(EightyOneNumber(f.number), f.readsAs) << f.number;
    EXPECT_EQ(NumberVerdict(f.number), NumberVerdict(f.readsAs)) << f.number;
  }
  for (int n : {-5, 0, 1, 81}) EXPECT_EQ(EightyOneNumber(n), n) << n;
  const struct {
    int number;
    const char* verdict;
  } ends[] = {{1, "吉"}, {81, "吉"}, {6, "半吉"}, {75, "半吉"}, {2, "凶"}, {80, "凶"}};
  for (const auto& e : ends) EXPECT_EQ(NumberVerdict(e.number), e.verdict) << e.number;
}

TEST(NameScoring, GridPointsByVerdictAndKind) {
  const struct {
    int number;
    GridKind kind;
    double points;
  } cases[] = {
      {1, GridKind::Heaven, 10},    {1, GridKind::Earth, 10},  {81, GridKind::Outer, 10},
      {1, GridKind::Person, 30},    {1, GridKind::Total, 20},  {6, GridKind::Heaven, 8.5},
      {17, GridKind::Person, 25.5}, {75, GridKind::Total, 17}, {2, GridKind::Outer, 7},
      {12, GridKind::Person, 21},   {80, GridKind::Total, 14}, {0, GridKind::Heaven, 0},
      {84, GridKind::Person, 21},   {-5, GridKind::Total, 0},  {1, static_cast<GridKind>(7), 0},
      {161, GridKind::Total, 20},   {96, GridKind::Outer, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GridScore(c.number, c.kind), c.points) << c.number << " kind " << static_cast<int>(c.kind);
}

TEST_F(NameReportTest, ThreeTalentsPointsByGrade) {
  const struct {
    const char* talents;
    double points;
  } cases[] = {
      {"土火木", 20}, {"木木木", 18}, {"金木金", 16}, {"火火火", 15},
      {"土木木", 14}, {"金金金", 13}, {"水水水", 12}, {"水火水", -1},  // grade 9
      {"木火土", -1},                                                  // no grade
      {"土木水", -1},                                                  // no row
  };
  for (const auto& c : cases) EXPECT_EQ(ThreeTalentsScore(c.talents), c.points) << c.talents;
}

TEST_F(NameReportTest, EightyOneTextIsAsStoredOrOneBlank) {
  EXPECT_EQ(EightyOneText(13, "yy"), "智谋超群，博学多才。 ");
  EXPECT_EQ(EightyOneText(13, "jx"), "（吉）");
  // Above 81 the row of the number less 80: 96 reads 16, 84 reads 4.
  EXPECT_EQ(EightyOneText(96, "jx"), "（吉）");
  EXPECT_EQ(EightyOneText(84, "yy"), "四数破败，凶变难测。");
  EXPECT_EQ(EightyOneText(84, "jx"), "（凶）");
  EXPECT_EQ(EightyOneText(7, "yy"), " ");
  EXPECT_EQ(EightyOneText(0, "jx"), " ");
  EXPECT_THROW(EightyOneText(13, "content"), StoreError);
}

// ---------------------------------------------------------------------------
// The report

TEST_F(NameReportTest, NameWithEveryGridGoodTotals100InTheFullLayout) {
  MainState s = typed(" 王 ", "亮力");
  ASSERT_TRUE(s.Run("姓名分析"));
  EXPECT_EQ(s.pane.Text(),
            "王亮力,你今年:44岁,您出生于公历 1980年01月01日0点  农历 己未(羊)十一月十四 生肖:羊 星座:摩羯座\n"
            "\n" +
                kSep +
                "\n"
                "\n"
                "【评分分析】\n"
                "\n"
                "天格: 5 吉 得分(总分10)：10,\n"
                "地格: 11 吉 得分(总分10)：10,\n"
                "人格: 13 吉 得分(总分30)：30,\n"
                "总格: 15 吉 得分(总分20)：20,\n"
                "外格: 3 吉 得分(总分10)：10,\n"
                "三才: 土火木得分(总分20)：20,\n"
                "综合总分: 100.\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "【天格5的解析】：天格数是先祖留传下来的，其数理对人影响不大。\n"
                "\n"
                "五行调和，福禄长寿。（吉）\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "【人格13的解析】：人格数又称主运，是整个姓名的中心点，影响人的一生命运。\n"
                "\n"
                "智谋超群，博学多才。 （吉）\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "【地格11的解析】：地格数又称前运，影响人生（49岁）以前的命运。\n"
                "\n"
                "万象更新，稳健兴家。（吉）\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "【总格15的解析】：总格又称后运，影响人生（50岁）以后的命运。 \n"
                "\n"
                "福寿双全，慈祥有德。（吉）\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "【外格3的解析】：外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。\n"
                "\n"
                "三才合一，名利双收。（吉）\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "【三才数理分析】：您的姓名三才配置为：土火木。它具有如下数理诱导力，据此会对人生产生一定的影响。\n"
                "\n"
                "成功运佳，基础稳固，身心健康。\n"
                "\n" +
                kSep +
                "\n"
                "\n"
                "--以上测算仅供参考------------------------------------------------\n");
  EXPECT_TRUE(s.pane.Visible());
  EXPECT_EQ(s.pane.ScrollRequests(), 1);
  // The entry step stored the person as the other readings expect it.
  EXPECT_EQ(s.record.Surname, "王");
  EXPECT_EQ(s.record.GivenName, "亮力");
  EXPECT_EQ(s.record.StarSign, "摩羯座");
  EXPECT_EQ(s.record.SolarDateText, "1980-1-1");
}

TEST_F(NameReportTest, PointsVerdictsAndOmensOfOtherNames) {
  const auto heading = [](const char* grid, int n, const char* tail) {
    return std::string("【") + grid + std::to_string(n) + "的解析】：" + tail;
  };
  const char* totalTail = "总格又称后运，影响人生（50岁）以后的命运。 ";
  const struct {
    const char* label;
    const char* surname;
    const char* given;
    std::vector<std::vector<std::string>> blocks;
  } cases[] = {
      {"one and one character: outer grid 2, talents without a grade",
       "王",
       "明",
       {{"天格: 5 吉 得分(总分10)：10,", "地格: 9 凶 得分(总分10)：7,", "人格: 12 凶 得分(总分30)：21,",
         "总格: 12 凶 得分(总分20)：14,", "外格: 2 凶 得分(总分10)：7,", "三才: 土木水得分(总分20)：-1,",
         "综合总分: 58."}}},
      {"the worked example: halves in the total, no three-talents analysis",
       "李",
       "正博",
       {{"地格: 17 半吉 得分(总分10)：8.5,", "人格: 12 凶 得分(总分30)：21,", "总格: 24 吉 得分(总分20)：20,",
         "外格: 13 吉 得分(总分10)：10,", "三才: 金木金得分(总分20)：16,", "综合总分: 85.5."},
        {"智谋超群，博学多才。 （吉）", "", kSep, "",
         "--以上测算仅供参考------------------------------------------------"}}},
      {"grids of 84 read as 4 for verdict, points and omen",
       "龘",
       "齉",
       {{"人格: 84 凶 得分(总分30)：21,", "总格: 84 凶 得分(总分20)：14,", "外格: 2 凶 得分(总分10)：7,",
         "三才: 水火金得分(总分20)：-1,", "综合总分: 59.5."},
        {heading("总格", 84, totalTail), "", "四数破败，凶变难测。（凶）", ""}}},
      {"a total of 96 reads as 16",
       "龘",
       "龘",
       {{"总格: 96 吉 得分(总分20)：20,"}, {heading("总格", 96, totalTail), "", "厚重载德，安富尊荣。（吉）", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto lines = reportOf(c.surname, c.given);
    for (const auto& block : c.blocks) EXPECT_TRUE(containsBlock(lines, block)) << block.front();
  }
}

TEST_F(NameReportTest, ThreeTalentsAnalysisIsLeftOutWithoutItsRow) {
  const auto lines = reportOf("李", "正博");
  for (const auto& l : lines) EXPECT_EQ(l.find("【三才数理分析】"), std::string::npos) << l;
}

TEST_F(NameReportTest, LunarEntryPrintsTheConvertedSolarDate) {
  MainState s = typed("王", "明");
  s.fields.ComDate = "生日农历";
  s.fields.ComDateIndex = 1;
  s.fields.SYear = "2000";
  s.fields.Shour = "午 12";
  s.Run("姓名详批");
  ASSERT_FALSE(s.pane.Lines().empty());
  EXPECT_EQ(s.pane.Lines()[0],
            "王明,你今年:24岁,您出生于公历 2000年02月05日12点  农历 庚辰(龙)一月初一 生肖:龙 星座:水瓶座");
}

TEST_F(NameReportTest, EmptyFieldsStopWithTheirNoticeBeforeAnythingIsWritten) {
  const struct {
    const char* label;
    std::string EntryFields::*field;
    const char* notice;
  } cases[] = {
      {"surname", &EntryFields::NameA, "姓不能为空!"},       {"given name", &EntryFields::NameB, "名不能为空!"},
      {"year", &EntryFields::SYear, "请选择出生年!"},        {"month", &EntryFields::SMonth, "请选择出生月!"},
      {"day", &EntryFields::Sday, "请选择出生日!"},          {"hour", &EntryFields::Shour, "请选择出生小时!"},
      {"blood type is not asked", &EntryFields::Xuxing, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MainState s = typed("王", "明");
    s.pane.Add("上一次的结果");
    s.fields.*c.field = "  ";
    EXPECT_EQ(noticeOf(s, "姓名详批"), c.notice);
    if (*c.notice) {
      EXPECT_EQ(s.pane.Lines(), std::vector<std::string>{"上一次的结果"});
      EXPECT_FALSE(s.pane.Visible());
    } else {
      EXPECT_TRUE(s.pane.Visible());
    }
  }
}

TEST_F(NameReportTest, SurnameStaysStoredWhenTheGivenNameIsMissing) {
  MainState s = typed("王", "亮力");
  s.Run("姓名详批");
  s.fields.NameA = "李";
  s.fields.NameB = "";
  EXPECT_EQ(noticeOf(s, "姓名详批"), "名不能为空!");
  EXPECT_EQ(s.record.Surname, "李");
  EXPECT_EQ(s.record.GivenName, "亮力");
  // The three-talents reading takes the pair as it is now stored.
  s.Run("三才吉凶");
  ASSERT_FALSE(s.pane.Lines().empty());
  EXPECT_EQ(s.pane.Lines()[0], "李亮力,您的三才为金土木,经系统分析如下:");
}

TEST_F(NameReportTest, FailedLookupEndsTheReportQuietlyKeepingItsLines) {
  const struct {
    const char* label;
    const char* given;
    std::vector<std::string> dropped;  // tables taken out of MokFile.dll
    std::size_t lines;
    std::string lastWritten;  // the last line that is not empty
  } cases[] = {
      {"stroke number that is no whole number", "乱", {}, 2, std::string("王乱") + kSummaryTail},
      {"no stroke table", "亮力", {"bihua"}, 2, std::string("王亮力") + kSummaryTail},
      {"no grade table", "亮力", {"sancai"}, 11, "外格: 3 吉 得分(总分10)：10,"},
      {"no omen table", "亮力", {"81"}, 18, "【天格5的解析】：天格数是先祖留传下来的，其数理对人影响不大。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<testing::BrokenStore> broken;
    if (!c.dropped.empty()) {
      broken.emplace(kStore, "MokFile.dll", c.dropped);
      SetContentDir(broken->Dir());
    }
    MainState s = typed("王", c.given);
    EXPECT_NO_THROW(s.Run("姓名详批"));
    const auto& lines = s.pane.Lines();
    EXPECT_EQ(lines.size(), c.lines);
    const auto written = std::find_if(lines.rbegin(), lines.rend(), [](const auto& l) { return !l.empty(); });
    ASSERT_NE(written, lines.rend());
    EXPECT_EQ(*written, c.lastWritten);
    // The command was abandoned: a pane not shown before stays hidden.
    EXPECT_FALSE(s.pane.Visible());
    SetContentDir(kStore);
  }
}

TEST_F(NameReportTest, FailingThreeTalentsAnalysisReachesTheErrorBox) {
  testing::BrokenStore broken(kStore, "MokFile.dll", {"sancai2009"});
  SetContentDir(broken.Dir());
  MainState s = typed("王", "亮力");
  try {
    s.Run("姓名详批");
    FAIL() << "the failure was swallowed";
  } catch (const StoreError& e) {
    EXPECT_EQ(std::string(e.what()), "no such table: sancai2009 (" + broken.Dir() + "/MokFile.dll)");
  }
  // Everything up to the omen of the outer grid was written.
  ASSERT_FALSE(s.pane.Lines().empty());
  EXPECT_EQ(s.pane.Lines().back(), "");
  EXPECT_EQ(s.pane.Lines()[s.pane.Lines().size() - 2], "三才合一，名利双收。（吉）");
}

// ---------------------------------------------------------------------------
// 三才吉凶

TEST_F(NameReportTest, ThreeTalentsReadingOfTheStoredName) {
  const struct {
    const char* label;
    const char* surname;
    const char* given;
    std::vector<std::string> lines;
  } cases[] = {
      {"a reading",
       "王",
       "亮力",
       {"王亮力,您的三才为土火木,经系统分析如下:", "", "", "    土火木：天地相生，成功顺利。"}},
      {"no row", "王", "明", {"王明,您的三才为土木水,经系统分析如下:", "", "", "    无结果,请听下回分解"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MainState s;
    // As 起名宝典 leaves it: the pair stored, no report written, pane hidden.
    s.record.Surname = c.surname;
    s.record.GivenName = c.given;
    s.pane.Add("上一次的结果");
    s.Run("三才吉凶");
    EXPECT_EQ(s.pane.Lines(), c.lines);
    EXPECT_TRUE(s.pane.Visible());
  }
  EXPECT_EQ(ThreeTalentsReading("金木金"), "金木金：金克木，劳心费力。");
}

TEST_F(NameReportTest, ThreeTalentsDoesNothingWithoutAStoredNameOrWhenTheStoreFails) {
  const struct {
    const char* label;
    const char* surname;
    const char* given;
    std::vector<std::string> dropped;
  } cases[] = {
      {"nothing stored", "", "", {}},
      {"only a surname stored", "王", "", {}},
      {"stroke number that is no whole number", "王", "乱", {}},
      {"no reading table", "王", "亮力", {"sancai"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<testing::BrokenStore> broken;
    if (!c.dropped.empty()) {
      broken.emplace(kStore, "MokFile.dll", c.dropped);
      SetContentDir(broken->Dir());
    }
    MainState s;
    s.record.Surname = c.surname;
    s.record.GivenName = c.given;
    s.pane.Add("上一次的结果");
    EXPECT_NO_THROW(s.Run("三才吉凶"));
    EXPECT_EQ(s.pane.Lines(), std::vector<std::string>{"上一次的结果"});
    EXPECT_FALSE(s.pane.Visible());
    SetContentDir(kStore);
  }
}

}  // namespace names_report_test
}  // namespace hm
