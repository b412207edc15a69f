// The verbs qqpair and netname of hengmu-cli: what the two windows show,
// their notices, and a store that fails under the QQ pairing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "support/broken_store.h"

namespace hm {
namespace cli_qqpair_netname_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/qqpd";

TEST(CliQQPair, PrintsTheResultLabelOrTheNotice) {
  const struct {
    const char* label;
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"the worked example: sum 45", {"qqpair", "12345", "67890"}, 0, "四十五：心有灵犀，默契十足。\n", ""},
      {"a text of two lines",
       {"qqpair", "9999999999", "9999999999"},
       0,
       "四或八十：缘分平平，需要用心经营。\n多些耐心，自有转机。\n",
       ""},
      {"blanks around a number are trimmed", {"qqpair", " 12345", "67890 "}, 0, "四十五：心有灵犀，默契十足。\n", ""},
      {"no row for the sum: nothing", {"qqpair", "10000", "00001"}, 0, "", ""},
      {"own number empty", {"qqpair", "", "12345"}, 2, "", "提示：请输入自己的QQ号码！\n"},
      {"own number of 4 digits", {"qqpair", "1234", "12345"}, 2, "", "提示：请输入正确的QQ号码！\n"},
      {"other number empty", {"qqpair", "12345", ""}, 2, "", "提示：请输入对方的QQ号码！\n"},
      {"other number of 11 digits", {"qqpair", "12345", "12345678901"}, 2, "", "提示：请输入正确的QQ号码！\n"},
      {"a pasted letter", {"qqpair", "12345", "1234x"}, 2, "", "提示：请输入正确的QQ号码！\n"},
      {"the field keeps 18 characters: still too long",
       {"qqpair", std::string(30, '1'), "12345"},
       2,
       "",
       "提示：请输入正确的QQ号码！\n"},
  };
  for (const auto& c : cases) {
    const auto r = testing::RunCliOn(kStore, c.args);
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(r.out, c.out) << c.label;
    EXPECT_EQ(r.err, c.err) << c.label;
  }
}

TEST(CliQQPair, AStoreFailureGoesToStderrWithStatus1) {
  const testing::BrokenStore broken(kStore, "MokBirth.dll", {"QQpd"});
  const auto r = testing::RunCliOn(broken.Dir(), {"qqpair", "12345", "67890"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err, "");
}

TEST(CliQQPair, WrongArgumentCountShowsTheUsage) {
  const auto r = testing::RunCliOn(kStore, {"qqpair", "12345"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "用法: qqpair OWN OTHER\n");
}

TEST(CliNetName, PrintsTheTwoLinesOrTheNotice) {
  const struct {
    const char* label;
    std::string text;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"ending in 张", "小张", 0, "你的网名：小张\n你的性格：老实，想问题容易兜圈子\n", ""},
      {"ending in 7", "abc7", 0, "你的网名：abc7\n你的性格：大丈夫主义者\n", ""},
      {"ending in ⒓", "⒓", 0, "你的网名：⒓\n你的性格：老实，沉默\n", ""},
      {"ending in Θ, text shown without its blanks", "Θ", 0, "你的网名：Θ\n你的性格：自立，自强，可依靠\n", ""},
      {"abc! gives c", "abc!", 0, "你的网名：abc!\n你的性格：可爱，较明显的自恋\n", ""},
      {"0 gives j without its leading blank", "0", 0, "你的网名：0\n你的性格：煽情高手\n", ""},
      {"punctuation only: the line says there is nothing to read", " !! ", 0,
       "你的网名：!!\n你的性格：网名末尾没有可以解读的字母、数字或汉字，请换一个网名再试！\n", ""},
      {"the field holds 18 bytes: 十 is cut, 九 decides", "一二三四五六七八九十", 0,
       "你的网名：一二三四五六七八九\n你的性格：煽情高手\n", ""},
      // Bytes that are not UTF-8 would be echoed as they are: refused.
      {"text that is not UTF-8", "a\xFF", 1, "", "netname 的第 1 个参数 TEXT 不是有效的 UTF-8 文本\n"},
      {"empty name", "   ", 2, "", "提示：请输入你的网名！\n"},
  };
  for (const auto& c : cases) {
    const auto r = testing::RunCliOn(kStore, {"netname", c.text});
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(r.out, c.out) << c.label;
    EXPECT_EQ(r.err, c.err) << c.label;
  }
}

}  // namespace cli_qqpair_netname_test
}  // namespace hm
