// The name-choosing and surname-origin verbs print what their windows show,
// on the fixture store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"

namespace hm {
namespace cli_namechoose_test {

using testing::CliResult;

const std::string kFixture = HENGMU_FIXTURES_DIR "/namechoose";

TEST(CliNames, PrintWhatTheWindowsShow) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // Two-character names as listed when the window opens ...
      {{"namechoose", "高", "2"}, "第一字:3画 第二字:2画\n第一字:13画 第二字:22画\n第一字:23画 第二字:12画\n"},
      // What 取名 shows for a count: its name characters, an empty line for
      // a count without a row.
      {{"namechars", "22"}, "骁懿鉴\n"},
      {{"namechars", "3"}, "子川三\n"},
      {{"namechars", "32"}, "\n"},
      // ... one-character names as listed after 一个字名 is clicked.
      {{"namechoose", "高", "1"}, "名1字:14画\n"},
      {{"namechoose", "林", "2"}, ""},
      {{"nametest", "高", "文心"},
       "高文心,您的三才为木火金\n\n\n    木火金：先成后败，须防意外。\n\n"
       "天格: 11\n地格: 8\n人格: 14\n总格: 18\n外格: 5\n\n\n十八数：有志竟成，权威显达。\n\n补充:\n"
       "天格11分析:\n    十一数：草木逢春，稳健发达。\n\n地格8分析:\n    八数：意志刚健，勤勉发展。\n\n"
       "人格14分析:\n    十四数：家缘薄弱，孤独遭难。\n\n外格5分析:\n    无结果,请听下回分解\n"},
      {{"nametest", "高", " "}, ""},
      {{"surname", " 张 "}, "张姓出自黄帝之孙挥。\n挥造弓矢，受封于张。\n"},
      {{"surname", "O'Neil"}, "O'Neil 是带撇号的姓。\n"},
      {{"surname", "钱"}, "未收录“钱”姓的资料\n"},
      {{"surname", "xyz"}, "未收录“xyz”姓的资料\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::RunCliOn(kFixture, c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(r.err, "");
  }
}

TEST(CliNames, NamesHoldFourGbkBytesLikeTheirFields) {
  const CliResult r = testing::RunCliOn(kFixture, {"nametest", "欧阳修", "文心王"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "欧阳文心,您的三才为木木金");
}

TEST(CliNames, RefusedArguments) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"namechoose", "高", "3"}, 1, "字数须为 1 或 2: 3\n"},
      {{"namechoose", "高", "两"}, 1, "'两' is not a valid integer value\n"},
      {{"namechoose", " ", "2"}, 2, "提示：姓不能为空!\n"},
      {{"namechoose", "高"}, 1, "用法: namechoose SURNAME N\n"},
      {{"nametest", "高"}, 1, "用法: nametest SURNAME GIVEN\n"},
      {{"surname"}, 1, "用法: surname TEXT\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = testing::RunCliOn(kFixture, c.args);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// The surname window lets a store failure through to the error box; the
// name-choosing lookups end quietly with nothing listed.
TEST(CliNames, StoreFailures) {
  const std::string sourcesOnly = kFixture + "/src";
  const CliResult origin = testing::RunCliOn(sourcesOnly, {"surname", "张"});
  EXPECT_EQ(origin.status, 1);
  EXPECT_EQ(testing::AfterStoreWarning(origin.err), "无法打开数据文件 " + sourcesOnly + "/MokBirth.dll\n");
  EXPECT_EQ(origin.out, "");

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"namechoose", "高", "2"}, {"nametest", "高", "文心"}}) {
    const CliResult r = testing::RunCliOn(sourcesOnly, args);
    EXPECT_EQ(r.status, 0) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_EQ(testing::AfterStoreWarning(r.err), "") << args[0];
  }
}

}  // namespace cli_namechoose_test
}  // namespace hm
