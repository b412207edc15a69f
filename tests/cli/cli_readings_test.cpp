// The verbs of the omen, article and picture windows, on the fixture store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_test_support.h"

namespace hm {
namespace cli_readings_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/readings";

TEST(CliReadings, ArticlePrintsCaptionThenTextAndFallsBackForAMissingCode) {
  auto r = testing::RunCliOn(kStore, {"article", "a1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "姓名原理\n姓名由姓与名组成。\n笔画数决定五格。\n");
  r = testing::RunCliOn(kStore, {"article", "b13"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "算命\n");
}

TEST(CliReadings, GalleryPrintsCaptionCountAndEveryPageOrRefusesAnUnusedNumber) {
  auto r = testing::RunCliOn(kStore, {"gallery", "18"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "面型分析\n3\n额头宽而平整的第一页。\n第二页讲手掌。\n第二页的第二行。\n第三页回到面部。\n");
  r = testing::RunCliOn(kStore, {"gallery", "19"});
  EXPECT_EQ(r.out, "额形分析\n0\n");
  for (const char* unused : {"17", "53", "0", "60"}) {
    r = testing::RunCliOn(kStore, {"gallery", unused});
    EXPECT_EQ(r.status, 1) << unused;
    EXPECT_EQ(r.out, "") << unused;
    EXPECT_EQ(r.err, std::string("图库没有第 ") + unused + " 项\n");
  }
  EXPECT_EQ(testing::RunCliOn(kStore, {"gallery", "x"}).status, 1);
}

TEST(CliReadings, OmenPrintsCaptionPageAndLegend) {
  auto r = testing::RunCliOn(kStore, {"omen", "6"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("耳鸣测吉凶\n子时：左主女思，右主失财。丑时：左主口舌，右主争讼。\n\n", 0), 0u) << r.out;
  const std::string legend =
      "说明：\n"
      "   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点\n"
      "   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点\n"
      "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点\n";
  ASSERT_GE(r.out.size(), legend.size());
  EXPECT_EQ(r.out.substr(r.out.size() - legend.size()), legend);
  for (const char* bad : {"7", "-1"}) EXPECT_EQ(testing::RunCliOn(kStore, {"omen", bad}).status, 1) << bad;
}

}  // namespace cli_readings_test
}  // namespace hm
