// The calendar verbs of the command line, run in-process.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_test_support.h"

namespace hm {
namespace cli_calendar_test {

using testing::CliResult;

TEST(CliCalendar, VerbsPrintTheirLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"lunar", "2023-03-22"}, "2023 2 1 1\n"},
      {{"lunar", "1980-1-1"}, "1979 11 14 0\n"},
      {{"lunar", "1900-01-30"}, "0 0 0 0\n"},
      {{"lunar", "2101-01-01"}, "0 0 0 0\n"},
      {{"solar", "2099", "12", "30"}, "2100-02-08\n"},
      {{"solar", "2023", "2", "1", "--leap"}, "2023-03-22\n"},
      {{"solar", "2023", "3", "1", "--leap"}, "0001-01-01\n"},
      {{"solar", "2000", "1", "-2147483648"}, "0001-01-01\n"},
      {{"pillars", "1984-02-04", "23"}, "甲子 丙寅 戊辰 壬子\n"},
      {{"pillars", "2000-01-01", "0"}, "己卯 丙子 戊午 壬子\n"},
      {{"term", "2000-01-06"}, "小寒\n"},
      {{"term", "2000-01-07"}, "\n"},
      {{"star", "2000-04-20"}, "白羊座\n"},
      {{"wcal", "2013-06-08"}, "430|四月|三十||||巳蛇|双子座\n"},
      {{"wcal", "2000-02-04"}, "1229|腊月|廿九|除夕||立春|卯兔|水瓶座\n"},
      {{"wcal", "2020-05-23"}, "-401|闰四|初一||||子鼠|双子座\n"},
      {{"wcal", "2024-05-12"}, "405|四月|初五||母亲节||辰龙|金牛座\n"},
      {{"wcal", "1901-01-01"}, "1111|冬月|十一||元旦节||子鼠|摩羯座\n"},
      {{"wcal", "2050-12-31"}, "1118|冬月|十八||||午马|摩羯座\n"},
  };
  for (const auto& [args, line] : cases) {
    const CliResult r = testing::RunCliInProcess(args);
    EXPECT_EQ(r.status, 0) << args[0] << " " << args[1];
    EXPECT_EQ(r.out, line) << args[0] << " " << args[1];
    EXPECT_EQ(r.err, "");
  }
}

// The edges of `solar` and `wcal` as the README states them.
TEST(CliCalendar, EdgesOfTheLunarAndWindowCalendarRanges) {
  struct Case {
    const char* why;
    std::vector<std::string> args;
    int status;
    std::string out, err;
  };
  const Case cases[] = {
      // A lunar month or day starts at 1; the conversion would count back
      // from the month's first day, which names no lunar date.
      {"day 0", {"solar", "2024", "1", "0"}, 0, "0001-01-01\n", ""},
      {"month 0", {"solar", "2024", "0", "1"}, 0, "0001-01-01\n", ""},
      {"a negative day", {"solar", "2000", "2", "-3"}, 0, "0001-01-01\n", ""},
      {"a negative leap month", {"solar", "2023", "-2", "1", "--leap"}, 0, "0001-01-01\n", ""},
      {"the first lunar year", {"solar", "1901", "1", "1"}, 0, "1901-02-19\n", ""},
      {"before the first lunar year", {"solar", "1900", "12", "1"}, 0, "0001-01-01\n", ""},
      {"after the last lunar year", {"solar", "2100", "1", "1"}, 0, "0001-01-01\n", ""},
      // The window calendar's tables end with 2050, as its year box does:
      // a day outside gets the notice instead of a half-filled line.
      {"wcal after 2050", {"wcal", "2051-01-01"}, 2, "", "提示：日期须在 1901-01-01 到 2050-12-31 之间: 2051-01-01\n"},
      {"wcal in 2101", {"wcal", "2101-01-01"}, 2, "", "提示：日期须在 1901-01-01 到 2050-12-31 之间: 2101-01-01\n"},
      {"wcal before 1901", {"wcal", "1900-12-31"}, 2, "", "提示：日期须在 1901-01-01 到 2050-12-31 之间: 1900-12-31\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const CliResult r = testing::RunCliInProcess(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(CliCalendar, BadArgumentsExitWithStatusOne) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"lunar", "1980-2-30"}, "'1980-2-30' is not a valid date\n"},
      {{"solar", "2000", "一", "1"}, "'一' is not a valid integer value\n"},
      {{"pillars", "2000-01-01", "x"}, "'x' is not a valid integer value\n"},
      {{"pillars", "2000-01-01", "24"}, "小时须在 0 到 23 之间: 24\n"},
      {{"lunar"}, "用法: lunar YYYY-MM-DD\n"},
      {{"solar", "2000", "1"}, "用法: solar Y M D [--leap]\n"},
      {{"wcal", "2000-01-01", "extra"}, "用法: wcal YYYY-MM-DD\n"},
  };
  for (const auto& [args, message] : cases) {
    const CliResult r = testing::RunCliInProcess(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message);
  }
}

}  // namespace cli_calendar_test
}  // namespace hm
