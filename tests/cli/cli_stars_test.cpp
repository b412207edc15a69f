// The star-sign commands through `hengmu-cli run`, on the fixture store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"

namespace hm {
namespace cli_stars_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/stars";

testing::CliResult runStars(const std::vector<std::string>& captions) {
  std::vector<std::string> args = {"--data-dir", kStore, "--today", "2024-06-01", "--surname", "王",
                                   "--given",    "明",   "--year",  "1990",       "--month",   "5",
                                   "--day",      "1",    "--hour",  "午 12",      "run"};
  args.insert(args.end(), captions.begin(), captions.end());
  return testing::RunCliInProcess(std::move(args));
}

TEST(CliStars, StarSignReportPrintsTheWholeReport) {
  const auto r = runStars({"星座详批"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string sep(70, '-');
  EXPECT_EQ(r.out,
            "王明,你今年:34岁,您出生于公历 1990年05月01日12点  农历 庚午(马)四月初七 生肖:马 星座:金牛座\n"
            "\n" +
                sep +
                "\n"
                "【情商解析】:\n"
                "金牛座的情商：<P>慢热而可靠，认定的朋友一辈子不变。\n" +
                sep +
                "\n"
                "【星座实力】:\n"
                "金牛座的实力：耐力过人，越到后程越见功夫。\n" +
                sep +
                "\n"
                "【星座名人】:\n"
                "\n" +
                sep +
                "\n"
                "【身体保健】:\n"
                "金牛座的保健：护好咽喉，少吃甜食。\n" +
                sep +
                "\n"
                "【五大建议】:\n"
                "金牛座的建议：偶尔换一条新路走走。\n" +
                sep +
                "\n"
                "【星座缺陷】:\n"
                "金牛座的缺陷：固执，认死理。\n"
                "\n"
                "--以上测算仅供参考----------------------------------------------------\n");
}

TEST(CliStars, IntelligenceReadingTakesTheStarSignTheNameReportStored) {
  const auto r = runStars({"姓名详批", "星座运程"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(
      r.out,
      "王明,您的星座为金牛座,经系统分析如下:\n"
      "\n"
      "\n"
      "    智商：110。你的聪明是慢慢磨出来的，不求快，只求稳。学一样东西要花比别人多的时间，可一旦学会了就牢牢记住，"
      "再也忘不掉。你不爱空想，只相信亲手验证过的道理，所以很少上当受骗。只是太固执于老办法，遇到新情况时转不过弯来，"
      "白白错失良机。\n");
}

TEST(CliStars, TopicReadingWithoutAStoredPersonPrintsNothing) {
  const auto r = runStars({"情商解析"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

}  // namespace cli_stars_test
}  // namespace hm
