// The 择吉日 verb on the built store: one line a day, the undertaking with or
// without 吉日, the sign option wherever it stands, and the window's notices
// with status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "support/broken_store.h"

namespace hm {
namespace cli_zeri_test {

using testing::CliResult;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (std::size_t end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1)
    out.push_back(text.substr(pos, end - pos));
  return out;
}

TEST(CliZeri, PrintsOneLineADayTheSameWithOrWithout吉日) {
  const CliResult plain = testing::RunCliOn(testing::BuiltStore(), {"zeri", "嫁娶", "2027-01-01", "2027-01-31"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "");
  const std::vector<std::string> days = lines(plain.out);
  ASSERT_EQ(days.size(), 11u) << plain.out;
  EXPECT_EQ(days[0],
            "2027-01-01 星期五 农历丙午年冬月廿四 定日 天牢（黑道） 冲(甲戌)狗 煞南 宜:嫁娶 冠笄 祭祀 祈福 求嗣 雕刻 "
            "开光 安香 出行 入学 修造 动土 竖柱 上梁 盖屋 起基 安门 出火 移徙 入宅 掘井 造畜稠 安葬 破土 除服 成服 "
            "忌:开市 纳采 订盟 作灶 造庙 造船 经络");
  EXPECT_TRUE(days.back().starts_with("2027-01-31 星期日 ")) << days.back();
  // Dates may be typed with one-digit months and days.
  EXPECT_EQ(testing::RunCliOn(testing::BuiltStore(), {"zeri", "嫁娶吉日", "2027-1-1", "2027-01-31"}).out, plain.out);
}

TEST(CliZeri, TheSignOptionStandsAnywhereAndLeavesNoClashingDay) {
  const std::vector<std::string> withSign[] = {
      {"zeri", "嫁娶", "2027-01-01", "2027-01-31", "--animal", "狗"},
      {"zeri", "--animal", "狗", "嫁娶", "2027-01-01", "2027-01-31"},
      {"zeri", "嫁娶", "2027-01-01", "--animal=狗", "2027-01-31"},
  };
  for (const auto& args : withSign) {
    const CliResult r = testing::RunCliOn(testing::BuiltStore(), args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> days = lines(r.out);
    ASSERT_EQ(days.size(), 10u) << r.out;  // 2027-01-01 clashes with the dog
    EXPECT_TRUE(days[0].starts_with("2027-01-02 ")) << days[0];
  }
  // Over 2027 no listed day of the three commonest undertakings clashes.
  for (const char* activity : {"嫁娶", "入宅", "开市"}) {
    SCOPED_TRACE(activity);
    const CliResult all = testing::RunCliOn(testing::BuiltStore(), {"zeri", activity, "2027-01-01", "2027-12-31"});
    const CliResult dog =
        testing::RunCliOn(testing::BuiltStore(), {"zeri", activity, "2027-01-01", "2027-12-31", "--animal", "狗"});
    EXPECT_NE(all.out.find(")狗 煞"), std::string::npos);
    EXPECT_EQ(dog.out.find(")狗 煞"), std::string::npos);
    EXPECT_LT(lines(dog.out).size(), lines(all.out).size());
  }
}

TEST(CliZeri, ASpanWithoutAGoodDaySaysSo) {
  const CliResult r = testing::RunCliOn(testing::BuiltStore(), {"zeri", "嫁娶", "2027-01-03", "2027-01-04"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "此期间没有适合嫁娶的日子\n");
}

TEST(CliZeri, WrongInputGetsTheWindowsNoticeWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"zeri", "结婚", "2027-01-01", "2027-01-31"},
       "可选事项：开市 嫁娶 订盟 纳采 入宅 移徙 安床 动土 破土 修造 上梁 竖柱 出行 求医 祭祀 祈福 求嗣 安葬 立券 "
       "交易 纳财 栽种 开光 挂匾\n提示：请选择事项!\n"},
      {{"zeri", "嫁娶", "2027-13-01", "2027-12-31"}, "提示：请输入有效的起始日期!\n"},
      {{"zeri", "嫁娶", "2027-01-01", "20271231"}, "提示：请输入有效的截止日期!\n"},
      {{"zeri", "嫁娶", "1900-01-01", "1901-12-31"}, "提示：日期须在1901-01-01至2100-12-31之间!\n"},
      {{"zeri", "嫁娶", "2027-12-31", "2027-01-01"}, "提示：截止日期不能早于起始日期!\n"},
      {{"zeri", "嫁娶", "2027-01-01", "2027-12-31", "--animal", "狼"},
       "提示：生肖须为鼠、牛、虎、兔、龙、蛇、马、羊、猴、鸡、狗、猪之一!\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::RunCliOn(testing::BuiltStore(), c.args);
    SCOPED_TRACE(c.err);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // A command line that is not the verb's is a usage error.
  const CliResult noValue =
      testing::RunCliOn(testing::BuiltStore(), {"zeri", "嫁娶", "2027-01-01", "2027-12-31", "--animal"});
  EXPECT_EQ(noValue.status, 1);
  EXPECT_EQ(noValue.err, "选项 --animal 缺少取值\n");
  const CliResult missing = testing::RunCliOn(testing::BuiltStore(), {"zeri", "嫁娶", "2027-01-01"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "用法: zeri ACTIVITY FROM TO [--animal 鼠…猪]\n");
}

TEST(CliZeri, AStoreWithoutTheAlmanacFailsWithStatusOne) {
  const testing::BrokenStore broken(HENGMU_FIXTURES_DIR "/almanac", "MokBirth.dll", {"huangdao"});
  const CliResult r = testing::RunCliOn(broken.Dir(), {"zeri", "嫁娶", "2027-01-01", "2027-12-31"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("huangdao"), std::string::npos) << r.err;
}

}  // namespace cli_zeri_test
}  // namespace hm
