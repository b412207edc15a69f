// The verbs coin, zhuge and fingerprint of hengmu-cli on the fixture store,
// and a store that fails under them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "support/broken_store.h"

namespace hm {
namespace cli_coin_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/coin";

TEST(CliCoin, PrintsTheShortLineAndTheReading) {
  const struct {
    const char* label;
    std::vector<std::string> args;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {"by code", {"coin", "--code", "111111"}, 0, "乾为天：元亨利贞\n乾卦六爻皆阳。\n刚健自强，宜进取。\n", ""},
      {"coin 1 first", {"coin", "--code", "100010"}, 0, "水雷屯：万事起头难\n屯卦初生艰难，宜守正待时。\n", ""},
      {"by number, flag after", {"coin", "1", "--id"}, 0, "坤为地：厚德载物\n坤卦六爻皆阴，柔顺承载。\n", ""},
      {"a code without a row", {"coin", "--code", "010001"}, 0, "未起卦\n", ""},
      {"a number without a row", {"coin", "--id", "64"}, 0, "未起卦\n", ""},
      {"a number that is none", {"coin", "--id", "x"}, 1, "", "'x' is not a valid integer value\n"},
      {"neither flag", {"coin", "111111"}, 1, "", "用法: coin --code CODE 或 coin --id N\n"},
      {"both flags", {"coin", "--id", "--code", "1"}, 1, "", "用法: coin --code CODE 或 coin --id N\n"},
  };
  for (const auto& c : cases) {
    const auto r = testing::RunCliOn(kStore, c.args);
    EXPECT_EQ(r.status, c.status) << c.label;
    EXPECT_EQ(r.out, c.out) << c.label;
    EXPECT_EQ(r.err, c.err) << c.label;
  }
}

TEST(CliCoin, AStoreFailureGoesToStderrWithStatus1) {
  const testing::BrokenStore broken(kStore, "Tgcode.dll", {"64gua"});
  const auto r = testing::RunCliOn(broken.Dir(), {"coin", "--code", "111111"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(testing::AfterStoreWarning(r.err), "");
}

TEST(CliZhuge, PrintsThePaneLines) {
  const struct {
    const char* label;
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {"a verse",
       {"zhuge", "正", "高", "李"},
       "你测算的三个字是:正高李 解析如下...\n\n    第一百三十四签\n\n    春水初生，舟行自稳。\n"},
      {"an empty field", {"zhuge", "正", "", "李"}, "你测算的三个字是:正李 解析如下...\n\n    \n\n    \n"},
      {"a field keeps one character",
       {"zhuge", "正正", "高", "李李"},
       "你测算的三个字是:正高李 解析如下...\n\n    第一百三十四签\n\n    春水初生，舟行自稳。\n"},
  };
  for (const auto& c : cases) {
    const auto r = testing::RunCliOn(kStore, c.args);
    EXPECT_EQ(r.status, 0) << c.label;
    EXPECT_EQ(r.out, c.out) << c.label;
    EXPECT_EQ(r.err, "") << c.label;
  }
  const testing::BrokenStore broken(kStore, "MokFile.dll", {"zhuge"});
  const auto r = testing::RunCliOn(broken.Dir(), {"zhuge", "正", "高", "李"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "你测算的三个字是:正高李 解析如下...\n\n");
}

TEST(CliZhuge, ThreeEmptyCharactersAreANotice) {
  const auto r = testing::RunCliOn(kStore, {"zhuge", "", " ", ""});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "提示：请输入要测的字!\n");
}

TEST(CliFingerprint, PrintsTheResultLabel) {
  EXPECT_EQ(testing::RunCliOn(kStore, {"fingerprint", "ooxxo"}).out, "测算结果:起步果断，随后随和，末了又见坚持。\n");
  EXPECT_EQ(testing::RunCliOn(kStore, {"fingerprint", "oxoxo"}).out, "测算结果:\n");
  EXPECT_EQ(testing::RunCliOn(kStore, {"fingerprint", "OOXXO"}).out, "测算结果:起步果断，随后随和，末了又见坚持。\n");
  EXPECT_EQ(testing::RunCliOn(kStore, {"fingerprint", "ooxxoo"}).out, "测算结果:起步果断，随后随和，末了又见坚持。\n")
      << "cut to 5";
  const testing::BrokenStore broken(kStore, "MokFile.dll", {"zhiwen"});
  const auto r = testing::RunCliOn(broken.Dir(), {"fingerprint", "ooxxo"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

}  // namespace cli_coin_test
}  // namespace hm
