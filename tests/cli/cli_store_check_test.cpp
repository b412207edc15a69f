// A damaged content store on the command line: `check` lists the problems,
// verbs that read the store warn on stderr once and go on unchanged, verbs
// that do not read it stay silent.
#include <filesystem>

#include "cli/cli_test_support.h"

namespace hm {
namespace cli_store_check_test {

namespace fs = std::filesystem;

class CliStoreCheck : public testing::StoreTest {
 protected:
  // A copy of the bazi fixture store without its rule file rigan.txt and
  // without MokFile.dll.
  std::string damagedStore() {
    const fs::path dir = UseScratchStore(testing::FixtureStore("bazi"), {"shensha/rigan.txt"});
    fs::remove(dir / "MokFile.dll");
    return dir.string();
  }
  static constexpr const char* kWarning =
      "警告：内容库文件缺失或损坏：MokFile.dll 缺失；shensha/rigan.txt 缺失，部分测算结果将不完整。请重新安装。\n";
};

TEST_F(CliStoreCheck, CheckSaysAGoodStoreIsWhole) {
  const auto r = testing::RunCliOn(testing::BuiltStore(), {"check"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "内容库完好\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliStoreCheck, CheckListsEveryProblemAndFails) {
  const auto r = testing::RunCliOn(damagedStore(), {"check"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "MokFile.dll 缺失\nshensha/rigan.txt 缺失\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliStoreCheck, VerbsThatReadTheStoreWarnOnceAndGoOn) {
  const std::string good = UseScratchStore(testing::FixtureStore("bazi")).string();
  const std::string bad = damagedStore();
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"run", {"--surname", "王", "--given", "明", "run", "生辰信息"}},
      {"run with a notice", {"run", "八字详批"}},
      {"a number reading", {"mobile", "13800138000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> onGood = {"--data-dir", good}, onBad = {"--data-dir", bad};
    onGood.insert(onGood.end(), c.args.begin(), c.args.end());
    onBad.insert(onBad.end(), c.args.begin(), c.args.end());
    const auto expected = testing::RunCliInProcess(onGood);
    const auto r = testing::RunCliInProcess(onBad);
    EXPECT_EQ(r.status, expected.status);
    EXPECT_EQ(r.out, expected.out);
    EXPECT_EQ(r.err, kWarning + expected.err);
  }
}

TEST_F(CliStoreCheck, VerbsWithoutTheStoreStaySilent) {
  const auto r = testing::RunCliOn(damagedStore(), {"lunar", "2000-02-05"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "2000 1 1 0\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace cli_store_check_test
}  // namespace hm
