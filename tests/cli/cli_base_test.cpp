// The command-line contract: exit codes and stderr texts.
#include <gtest/gtest.h>

#include <sstream>

#include "base/content.h"
#include "base/dates.h"
#include "cli/cli_test_support.h"

namespace hm {
namespace cli_base_test {

using testing::CliResult;

TEST(Cli, ScrambleRoundTrips) {
  auto r = testing::RunCliOn(HENGMU_BIN_DIR, {"scramble", "天地人"});
  EXPECT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
  EXPECT_EQ(UnscrambleText(r.out.substr(0, r.out.size() - 1)), "天地人");
}

// Bytes that are not UTF-8 would reach stdout as they are; they are refused
// with the option or argument named, before the verb runs or the data folder
// is looked at.
TEST(Cli, ArgumentsThatAreNotUtf8AreRefusedByName) {
  const std::string bad = "\xCD\xF5";  // 王 in GBK
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {"an option value", {"--surname", bad, "run", "八字详批"}, "选项 --surname 的取值不是有效的 UTF-8 文本\n"},
      {"an option value after =", {"--given=" + bad, "run", "八字详批"}, "选项 --given 的取值不是有效的 UTF-8 文本\n"},
      {"the data folder",
       {"--data-dir", "/tmp/" + bad, "lunar", "2000-01-01"},
       "选项 --data-dir 的取值不是有效的 UTF-8 文本\n"},
      {"an option name", {"--sur" + bad, "x", "run", "八字详批"}, "选项名不是有效的 UTF-8 文本\n"},
      // Even as the last argument, where no value follows it.
      {"an option name without a value", {"--sur" + bad}, "选项名不是有效的 UTF-8 文本\n"},
      {"the verb", {"run" + bad, "八字详批"}, "命令名不是有效的 UTF-8 文本\n"},
      {"a verb argument", {"nametest", "王", bad}, "nametest 的第 2 个参数 GIVEN 不是有效的 UTF-8 文本\n"},
      {"a repeated argument", {"run", "八字详批", bad}, "run 的第 2 个参数 CAPTION 不是有效的 UTF-8 文本\n"},
      {"an argument beyond the usage", {"lunar", "2000-01-01", bad}, "lunar 的第 2 个参数不是有效的 UTF-8 文本\n"},
      {"a verb argument with a missing data folder",
       {"--data-dir", "/nonexistent/hengmu", "surname", bad},
       "surname 的第 1 个参数 TEXT 不是有效的 UTF-8 文本\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    if (args[0] != "--data-dir") args.insert(args.begin(), {"--data-dir", HENGMU_BIN_DIR});
    const auto r = testing::RunCliInProcess(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Cli, FailuresGoToStderrWithTheirStatus) {
  auto missing = testing::RunCliOn("/nonexistent/hengmu", {"scramble", "x"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "数据目录不存在: /nonexistent/hengmu\n");

  auto unknownVerb = testing::RunCliOn(HENGMU_BIN_DIR, {"nosuchverb"});
  EXPECT_EQ(unknownVerb.status, 1);
  EXPECT_EQ(unknownVerb.err, "未知命令: nosuchverb\n");

  auto unknownCaption = testing::RunCliOn(HENGMU_BIN_DIR, {"run", "没有这个命令"});
  EXPECT_EQ(unknownCaption.status, 1);
  EXPECT_EQ(unknownCaption.err, "未实现的命令: 没有这个命令\n");

  auto badToday = testing::RunCliOn(HENGMU_BIN_DIR, {"--today", "2024-2-30", "scramble", "x"});
  EXPECT_EQ(badToday.status, 1);
}

TEST(Cli, NewReadingClearsThePane) {
  auto r = testing::RunCliOn(HENGMU_BIN_DIR, {"--surname", "王", "run", "新建测算"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

}  // namespace cli_base_test
}  // namespace hm
