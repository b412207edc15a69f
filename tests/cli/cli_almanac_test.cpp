// The almanac verb: the window as opened on --today, then the typed date, on
// the fixture store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "support/broken_store.h"

namespace hm {
namespace cli_almanac_test {

using testing::CliResult;

const std::string kFixture = HENGMU_FIXTURES_DIR "/almanac";
const std::string kToday = "2024-02-10  农历甲辰年正月初一 星期六 满日 金匮（黄道）\n";

// Every run has the same today, the first day of the year 甲辰.
CliResult runOnNewYear(std::vector<std::string> args, const std::string& dir = kFixture) {
  args.insert(args.begin(), {"--today", "2024-02-10"});
  return testing::RunCliOn(dir, std::move(args));
}

TEST(CliAlmanac, PrintsTheLabelThenTheResultOfTheTypedDateOrKeepsToday) {
  const struct {
    std::vector<std::string> args;
    std::string firstLine;
  } cases[] = {
      {{"almanac", "2010", "3", "05"}, "2010-3-05  农历庚寅年正月二十 星期五 建日 天刑（黑道）\n"},
      {{"almanac", "2012", "02", "29"}, "2012-02-29  农历壬辰年二月初八 星期三 破日 天牢（黑道）\n"},
      // No row: the entry of today stays.
      {{"almanac", "2011", "01", "01"}, kToday},
  };
  for (const auto& c : cases) {
    const CliResult r = runOnNewYear(c.args);
    SCOPED_TRACE(c.firstLine);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, c.firstLine.size()), c.firstLine);
    EXPECT_EQ(r.err, "");
  }
  const CliResult r = runOnNewYear({"almanac", "2012", "2", "29"});
  EXPECT_NE(r.out.find("\n彭祖百忌:庚不经络织机虚张 申不安床鬼祟入房\n\n吉神宜趋:"), std::string::npos) << r.out;
  EXPECT_TRUE(r.out.ends_with("\n\n忌:开市 嫁娶\n")) << r.out;
}

TEST(CliAlmanac, NoticesStopWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"almanac", "", "3", "5"}, "提示：请选择年!\n"},
      {{"almanac", "2012", " ", "5"}, "提示：请选择月!\n"},
      {{"almanac", "2012", "3", ""}, "提示：请选择日!\n"},
      {{"almanac", "2013", "02", "29"}, "提示：请选择有效的日期!\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = runOnNewYear(c.args);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(CliAlmanac, AStoreWithoutTheTableFailsWithStatusOne) {
  const testing::BrokenStore broken(kFixture, "MokBirth.dll", {"huangdao"});
  const CliResult r = runOnNewYear({"almanac", "2012", "02", "29"}, broken.Dir());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(testing::AfterStoreWarning(r.err), "");
}

}  // namespace cli_almanac_test
}  // namespace hm
