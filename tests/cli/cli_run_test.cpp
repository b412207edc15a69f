// The `run` verb: entry options reach the fields as typed, captions run in
// order on one state, and notices and unknown captions end with their status.
#include <gtest/gtest.h>

#include <sstream>

#include "base/errors.h"
#include "bazi/birth_entry.h"
#include "cli/cli_test_support.h"
#include "shell/main_state.h"
#include "support/scoped_commands.h"

namespace hm {
namespace cli_run_test {

using testing::CliResult;

// A command of this test that reads the entry like the Four Pillars commands
// and writes what it found, and one that goes on writing.
class RunVerb : public ::testing::Test {
 protected:
  testing::ScopedPaneCommand entry_{"登记测试", [](MainState& s) {
                                      ReadBirthEntry(s.fields, s.record, true, true);
                                      s.pane.Clear();
                                      s.pane.Add(s.record.Surname + s.record.GivenName + " " + s.record.SolarDateText +
                                                 " " + s.record.LunarText + " " + s.record.HourBranchChar +
                                                 s.record.HourNumber);
                                      s.pane.Show();
                                    }};
  testing::ScopedPaneCommand more_{"续写测试", [](MainState& s) { s.pane.Add("续 " + s.record.Animal); }};
};

TEST_F(RunVerb, EntryOptionsReachTheFieldsAndCaptionsShareOneState) {
  auto r = testing::RunCliOn(
      HENGMU_BIN_DIR, {"--surname", "王", "--given", "明", "--calendar", "生日农历", "--year", "2000", "--month", "1",
                       "--day", "1", "--hour", "午 12", "run", "登记测试", "续写测试"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "王明 2000-02-05 庚辰(龙)一月初一 午12\n续 龙\n");
  EXPECT_EQ(r.err, "");

  // The strip's defaults: solar 1980-1-1, hour 子 0.
  auto defaults = testing::RunCliOn(HENGMU_BIN_DIR, {"--surname", "李", "--given", "四", "run", "登记测试"});
  EXPECT_EQ(defaults.out, "李四 1980-1-1 己未(羊)十一月十四 子0\n");
}

// The name options act like text pasted into the four-byte name fields.
TEST_F(RunVerb, NameOptionsAreCutLikeTheNameFields) {
  auto r = testing::RunCliOn(HENGMU_BIN_DIR, {"--surname", "欧阳修", "--given", "ab王c", "run", "登记测试"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find(' ')), "欧阳ab王");
}

TEST_F(RunVerb, NoticeAndConversionErrorEndTheRun) {
  auto notice = testing::RunCliOn(HENGMU_BIN_DIR, {"--surname", "王", "run", "登记测试"});
  EXPECT_EQ(notice.status, 2);
  EXPECT_EQ(notice.out, "");
  EXPECT_EQ(notice.err, "提示：名不能为空!\n");

  auto badDate = testing::RunCliOn(
      HENGMU_BIN_DIR, {"--surname", "王", "--given", "明", "--day", "31", "--month", "2", "run", "登记测试"});
  EXPECT_EQ(badDate.status, 1);
  EXPECT_EQ(badDate.err, "'1980-2-31' is not a valid date\n");
}

TEST_F(RunVerb, UnknownCaptionStopsBeforeAnythingRuns) {
  auto r = testing::RunCliOn(HENGMU_BIN_DIR, {"--surname", "王", "--given", "明", "run", "登记测试", "没有这个命令"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "未实现的命令: 没有这个命令\n");
}

TEST_F(RunVerb, NewReadingEmptiesThePaneButKeepsTheRecord) {
  auto r = testing::RunCliOn(HENGMU_BIN_DIR,
                             {"--surname", "王", "--given", "明", "run", "登记测试", "新建测算", "续写测试"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "续 羊\n");
}

// A store failure ends a reading quietly, keeping its lines, unless the
// command lets it reach the error box: then the CLI prints the message and
// exits with 1, writing no pane.
TEST(RunVerbStoreFailure, EndsQuietlyOrReachesStderrAsTheCommandSays) {
  auto failing = [](MainState& s) {
    s.pane.Add("写到一半");
    throw StoreError("表 81 不存在");
  };
  struct Case {
    const char* label;
    StoreFailure policy;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"ends quietly", StoreFailure::EndsQuietly, 0, "写到一半\n", ""},
      {"reported", StoreFailure::Reported, 1, "", "表 81 不存在\n"},
  };
  for (const Case& c : cases) {
    testing::ScopedPaneCommand command("查库测试", failing, c.policy);
    auto r = testing::RunCliOn(HENGMU_BIN_DIR, {"run", "查库测试"});
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(r.out, c.out) << c.label;
    EXPECT_EQ(r.err, c.err) << c.label;
  }
}

TEST(RunVerbFourPillars, MissingGivenNameIsANotice) {
  if (!Commands().FindPaneCommand("八字分析")) GTEST_SKIP() << "the Four Pillars commands are not registered";
  auto r = testing::RunCliOn(HENGMU_BIN_DIR, {"--surname", "王", "run", "八字分析"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "提示：名不能为空!\n");
}

}  // namespace cli_run_test
}  // namespace hm
