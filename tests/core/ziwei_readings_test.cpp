// The readings of the Purple Star chart: one text for every star, palace
// and transformation, the 命宫 readings within their length, and the
// reading under the chart when 命宫 has no major star.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/text.h"
#include "ziwei/chart.h"
#include "ziwei/readings.h"

namespace hm {
namespace ziwei_readings_test {

// Characters, not bytes: every character of these texts is Chinese or
// Chinese punctuation.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TEST(ZiweiReadings, EveryKeyHasItsOwnTextNamingIt) {
  std::set<std::string> seen;
  for (int s = 0; s < kMajorStarCount; ++s) {
    const auto star = static_cast<MajorStar>(s);
    const std::string nature = MajorStarReading(star), soul = SoulStarReading(star);
    EXPECT_NE(nature.find(MajorStarName(star)), std::string::npos) << MajorStarName(star);
    EXPECT_NE(soul.find(MajorStarName(star)), std::string::npos) << MajorStarName(star);
    EXPECT_GE(characters(soul), 120u) << MajorStarName(star);
    EXPECT_LE(characters(soul), 250u) << MajorStarName(star);
    seen.insert(nature);
    seen.insert(soul);
  }
  for (int role = 0; role < kPalaceCount; ++role) {
    const std::string text = PalaceReading(role);
    EXPECT_NE(text.find(PalaceRoleName(role)), std::string::npos) << PalaceRoleName(role);
    seen.insert(text);
  }
  for (Mutagen m : {Mutagen::Lu, Mutagen::Quan, Mutagen::Ke, Mutagen::Ji}) {
    const std::string text = MutagenReading(m);
    EXPECT_NE(text.find("化" + MutagenName(m)), std::string::npos) << MutagenName(m);
    seen.insert(text);
  }
  EXPECT_EQ(MutagenReading(Mutagen::None), "");
  EXPECT_EQ(seen.size(), 44u) << "no text is empty or shared by two keys";
  EXPECT_EQ(seen.count(""), 0u);
}

TEST(ZiweiReadings, SoulPalaceReadingBorrowsTheOppositePalaceWhenEmpty) {
  // 2000-08-16 寅时: 紫微 alone in 命宫.
  const ZiweiChart single = ComputeZiweiChart({{2000, 8, 16}, 2, false});
  EXPECT_EQ(SoulPalaceReading(single), SoulStarReading(MajorStar::ZiWei));
  // 1988-04-05 丑时 female: 廉贞 in 命宫 (寅).
  EXPECT_EQ(SoulPalaceReading(ComputeZiweiChart({{1988, 4, 5}, 1, false})), SoulStarReading(MajorStar::LianZhen));
  // 1984-03-15 巳时 male: 天机 and 天梁 share 命宫; both readings, in order.
  EXPECT_EQ(SoulPalaceReading(ComputeZiweiChart({{1984, 3, 15}, 5, true})),
            SoulStarReading(MajorStar::TianJi) + "\n" + SoulStarReading(MajorStar::TianLiang));
  // 1993-10-20 巳时 male has no major star in 命宫: those of 迁移 are read.
  const ZiweiChart empty = ComputeZiweiChart({{1993, 10, 20}, 5, true});
  ASSERT_TRUE(empty.palaces[static_cast<std::size_t>(empty.soulBranch)].major.empty());
  const std::string borrowed = SoulPalaceReading(empty);
  EXPECT_EQ(borrowed.rfind("命宫无主星，借对宫迁移的星曜来看。\n", 0), 0u) << borrowed;
  const ZiweiPalace& opposite = empty.palaces[static_cast<std::size_t>((empty.soulBranch + 6) % 12)];
  ASSERT_FALSE(opposite.major.empty());
  EXPECT_NE(borrowed.find(SoulStarReading(static_cast<MajorStar>(opposite.major[0].star))), std::string::npos);
}

}  // namespace ziwei_readings_test
}  // namespace hm
