// The number verbs print the four result labels of their windows, on the
// fixture store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "support/broken_store.h"

namespace hm {
namespace cli_numbers_test {

using testing::CliResult;

const std::string kFixture = HENGMU_FIXTURES_DIR "/numbers";
const std::string kRow0 =
    "大展鸿图，信用得固，名利双收，可获成功\n吉\n主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，性格"
    "率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。\n";
const std::string kRow72 =
    "安乐自来，自然吉祥，力行不懈，终必成功\n吉\n主人性格类型：[独断独行/吸引人型]，其具体表现为：个性鲜明，凡事自有"
    "主张，不轻易受人左右。举手投足间自带一股魅力，身边常聚拢一班追随者，只是有时过于固执己见。\n";
const std::string kRow78 = "如走夜路，前途无光\n凶\n测试用的第七十八行正文，前后留有空格。\n";

TEST(CliNumbers, PrintTheNumberAndItsThreeResults) {
  const struct {
    const char* label;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {"qq 1 reads its own verse", {"qq", "1"}, "1\n" + kRow0},
      {"qq 0 has no verse", {"qq", "0"}, "0\n\n\n对不起,此号不在分解之类。\n"},
      {"number 73", {"number", "73"}, "73\n" + kRow72},
      {"number trimmed, 153 reads as 73", {"number", " 153 "}, "153\n" + kRow72},
      {"pasted negative number", {"number", "-3"}, "-3\n\n\n对不起,此号不在分解之类。\n"},
      {"qq cut to 18 characters", {"qq", "10000000000000007312"}, "100000000000000073\n" + kRow72},
      {"mobile key 78", {"mobile", "13912345678"}, "13912345678\n" + kRow78},
      {"mobile cut to 11 characters", {"mobile", "1391234567899"}, "13912345678\n" + kRow78},
      {"mobile of ten digits", {"mobile", "1380000558"}, "1380000558\n" + kRow78},
      {"mobile 0080 reads key 80",
       {"mobile", "13800000080"},
       "13800000080\n归元之数，周而复始\n吉\n测试用的第八十行正文。\n"},
      {"mobile without a row", {"mobile", "13800000011"}, "13800000011\n\n\n\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::RunCliOn(kFixture, c.args);
    EXPECT_EQ(r.status, 0) << c.label << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.label;
    EXPECT_EQ(r.err, "") << c.label;
  }
}

TEST(CliNumbers, NoticesAndWrongCommandLines) {
  const struct {
    const char* label;
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {"empty qq", {"qq", " "}, 2, "提示：请输入你的QQ号码！\n"},
      {"qq letters", {"qq", "12ab"}, 2, "提示：请输入你的QQ号码！\n"},
      {"empty number", {"number", ""}, 2, "提示：请输入你的号码！\n"},
      {"number letters", {"number", "abc"}, 2, "提示：请输入你的号码！\n"},
      {"empty mobile", {"mobile", ""}, 2, "提示：请输入11位手机号码！\n"},
      {"mobile of four digits", {"mobile", "1380"}, 2, "提示：请输入11位手机号码！\n"},
      {"mobile of five digits", {"mobile", "13800"}, 2, "提示：请输入11位手机号码！\n"},
      {"mobile with a dash", {"mobile", "138-0013-80"}, 2, "提示：请输入11位手机号码！\n"},
      {"qq without number", {"qq"}, 1, "用法: qq N\n"},
      {"number with two", {"number", "1", "2"}, 1, "用法: number N\n"},
      {"mobile without number", {"mobile"}, 1, "用法: mobile N\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::RunCliOn(kFixture, c.args);
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(r.err, c.err) << c.label;
    EXPECT_EQ(r.out, "") << c.label;
  }
}

// The window keeps its labels when the store fails; the CLI's fresh window
// has nothing to show.
TEST(CliNumbers, MobileStoreFailurePrintsNothing) {
  const testing::BrokenStore broken(kFixture, "dream.dll", {"shouji"});
  const CliResult r = testing::RunCliOn(broken.Dir(), {"mobile", "13912345678"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(testing::AfterStoreWarning(r.err), "");
}

}  // namespace cli_numbers_test
}  // namespace hm
