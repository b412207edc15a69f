// The name commands through `hengmu-cli run`, on the fixture store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "support/broken_store.h"

namespace hm {
namespace cli_names_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/names";

testing::CliResult runNames(const std::string& store, const std::vector<std::string>& entry,
                            const std::vector<std::string>& captions) {
  std::vector<std::string> args = {"--today", "2024-06-01"};
  args.insert(args.end(), entry.begin(), entry.end());
  args.push_back("run");
  args.insert(args.end(), captions.begin(), captions.end());
  return testing::RunCliOn(store, std::move(args));
}

TEST(CliNames, NameReportPrintsTheWholeReport) {
  const auto r = runNames(kStore, {"--surname", "李", "--given", "正博"}, {"姓名详批"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string sep(65, '-');
  EXPECT_EQ(r.out,
            "李正博,你今年:44岁,您出生于公历 1980年01月01日0点  农历 己未(羊)十一月十四 生肖:羊 星座:摩羯座\n"
            "\n" +
                sep +
                "\n"
                "\n"
                "【评分分析】\n"
                "\n"
                "天格: 8 吉 得分(总分10)：10,\n"
                "地格: 17 半吉 得分(总分10)：8.5,\n"
                "人格: 12 凶 得分(总分30)：21,\n"
                "总格: 24 吉 得分(总分20)：20,\n"
                "外格: 13 吉 得分(总分10)：10,\n"
                "三才: 金木金得分(总分20)：16,\n"
                "综合总分: 85.5.\n"
                "\n" +
                sep +
                "\n"
                "\n"
                "【天格8的解析】：天格数是先祖留传下来的，其数理对人影响不大。\n"
                "\n"
                "八方有路，坚刚自立。（吉）\n"
                "\n" +
                sep +
                "\n"
                "\n"
                "【人格12的解析】：人格数又称主运，是整个姓名的中心点，影响人的一生命运。\n"
                "\n"
                "根基薄弱，孤立无援。（凶）\n"
                "\n" +
                sep +
                "\n"
                "\n"
                "【地格17的解析】：地格数又称前运，影响人生（49岁）以前的命运。\n"
                "\n"
                "刚强突破，贵在柔和。（半吉）\n"
                "\n" +
                sep +
                "\n"
                "\n"
                "【总格24的解析】：总格又称后运，影响人生（50岁）以后的命运。 \n"
                "\n"
                "白手成家，财源广进。（吉）\n"
                "\n" +
                sep +
                "\n"
                "\n"
                "【外格13的解析】：外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。\n"
                "\n"
                "智谋超群，博学多才。 （吉）\n"
                "\n" +
                sep +
                "\n"
                "\n"
                "--以上测算仅供参考------------------------------------------------\n");
}

TEST(CliNames, ThreeTalentsAfterTheReportReadsTheStoredName) {
  const auto r = runNames(kStore, {"--surname", "王", "--given", "亮力"}, {"姓名分析", "三才吉凶"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "王亮力,您的三才为土火木,经系统分析如下:\n\n\n    土火木：天地相生，成功顺利。\n");
  // Alone, the command finds no stored name and prints nothing.
  const auto alone = runNames(kStore, {"--surname", "王", "--given", "亮力"}, {"三才吉凶"});
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.out, "");
  EXPECT_EQ(alone.err, "");
}

TEST(CliNames, StoreFailuresEndQuietlyExceptInTheThreeTalentsAnalysis) {
  testing::BrokenStore noAnalysis(kStore, "MokFile.dll", {"sancai2009"});
  const auto reported = runNames(noAnalysis.Dir(), {"--surname", "王", "--given", "亮力"}, {"姓名详批"});
  EXPECT_EQ(reported.status, 1);
  EXPECT_EQ(reported.out, "");
  EXPECT_EQ(testing::AfterStoreWarning(reported.err),
            "no such table: sancai2009 (" + noAnalysis.Dir() + "/MokFile.dll)\n");

  // 乱 is listed with 4.5 strokes: the report stops after its summary line.
  const auto quiet = runNames(kStore, {"--surname", "王", "--given", "乱"}, {"姓名详批"});
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out,
            "王乱,你今年:44岁,您出生于公历 1980年01月01日0点  农历 己未(羊)十一月十四 生肖:羊 星座:摩羯座\n\n");
}

TEST(CliNames, NameReportAsksForNamesButNotForTheBloodType) {
  const auto noSurname = runNames(kStore, {"--given", "明"}, {"姓名详批"});
  EXPECT_EQ(noSurname.status, 2);
  EXPECT_EQ(noSurname.out, "");
  EXPECT_EQ(noSurname.err, "提示：姓不能为空!\n");

  const auto noBlood = runNames(kStore, {"--surname", "王", "--given", "明", "--blood="}, {"姓名详批"});
  EXPECT_EQ(noBlood.status, 0);
  EXPECT_EQ(noBlood.err, "");
  EXPECT_EQ(noBlood.out.rfind("王明,你今年:44岁,", 0), 0u);
}

}  // namespace cli_names_test
}  // namespace hm
