// The verbs of the practitioner's chart, run in-process: the terms of a year,
// the chart as JSON and text, and the input errors that end with status 2.
#include <gtest/gtest.h>

#include "base/text.h"
#include "cli/cli_test_support.h"

namespace hm {
namespace cli_paipan_test {

using testing::CliResult;

TEST(CliPaipan, TermsPrintTheTwentyFourMomentsInBeijingTime) {
  const CliResult r = testing::RunCliInProcess({"terms", "2024"});
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> lines = SplitLines(r.out);
  ASSERT_EQ(lines.size(), 24u) << r.out;
  EXPECT_EQ(lines[0], "小寒 2024-01-06 04:49:23");
  EXPECT_EQ(lines[2], "立春 2024-02-04 16:27:08");
  EXPECT_EQ(lines[23].substr(0, 23), "冬至 2024-12-21 17:20");
}

TEST(CliPaipan, JsonCarriesTheCorrectedClockAndEveryPart) {
  const CliResult r = testing::RunCliInProcess({"chart", "--date", "1988-06-15", "--time", "12:00", "--sex", "男",
                                                "--place", "乌鲁木齐", "--true-solar", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const char* parts[] = {
      R"("pillars":["戊辰","戊午","辛丑","壬辰"])",
      R"("time_used":"1988-06-15 08:50")",
      R"("corrections":["夏令时减1小时","真太阳时 08:50"])",
      R"("summer_time_removed":true)",
      R"("xunkong":["戌亥","子丑","辰巳","午未"])",
      R"("hidden":[["戊","乙","癸"],["丁","己"],["己","癸","辛"],["戊","乙","癸"]])",
      R"("minggong":")",
      R"("qiyun":{"years":)",
      R"("prev_jie":{"name":"芒种","time":"1988-06-05 19:14"})",
      R"("next_jie":{"name":"小暑","time":"1988-07-07 05:32"})",
  };
  for (const char* p : parts) EXPECT_NE(r.out.find(p), std::string::npos) << p << "\n" << r.out;
}

TEST(CliPaipan, TextChartNamesTheConventionAndTheCorrections) {
  const CliResult r =
      testing::RunCliInProcess({"chart", "--date", "2024-03-10", "--time", "23:30", "--sex", "女", "--zi", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = SplitLines(r.out);
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "八字排盘  女  2024-03-10 23:30  东经120.00°");
  EXPECT_EQ(lines[1], "排盘时间：2024-03-10 23:30");
  EXPECT_EQ(lines[2], "晚子时：23 时起日柱换作次日");
  EXPECT_NE(r.out.find("干支      甲辰            丁卯            甲戌            甲子"), std::string::npos) << r.out;
}

TEST(CliPaipan, BadInputEndsWithStatusTwoAndAPlainMessage) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"chart", "--date", "2000-01-01", "--time", "12:00", "--sex", "男", "--place", "婺源"},
       "提示：找不到地名：婺源（可改用经度）\n"},
      {{"chart", "--date", "1899-12-31", "--time", "12:00", "--sex", "男"},
       "提示：出生年份须在 1900 到 2100 之间: 1899\n"},
      {{"chart", "--date", "2000-01-01", "--time", "12:60", "--sex", "男"},
       "提示：时间须写作 HH:MM（00:00 到 23:59）: 12:60\n"},
      {{"chart", "--date", "2000-01-01", "--time", "noon", "--sex", "男"},
       "提示：时间须写作 HH:MM（00:00 到 23:59）: noon\n"},
      {{"chart", "--date", "2000-02-30", "--time", "12:00", "--sex", "男"}, "提示：日期无效: 2000-2-30\n"},
      {{"chart", "--date", "2000-01-01", "--time", "12:00", "--sex", "男", "--longitude", "东"},
       "提示：经度须为 -180 到 180 之间的度数: 东\n"},
      {{"chart", "--date", "2000-01-01", "--time", "12:00"}, "提示：须给出 --date、--time 和 --sex\n"},
  };
  for (const auto& [args, message] : cases) {
    const CliResult r = testing::RunCliInProcess(args);
    EXPECT_EQ(r.status, 2) << message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message);
  }
  const CliResult ambiguous =
      testing::RunCliInProcess({"chart", "--date", "2000-01-01", "--time", "12:00", "--sex", "男", "--place", "乌鲁"});
  EXPECT_EQ(ambiguous.status, 2);
  EXPECT_NE(ambiguous.err.find("乌鲁木齐市（新疆 中国）、"), std::string::npos) << ambiguous.err;
}

}  // namespace cli_paipan_test
}  // namespace hm
