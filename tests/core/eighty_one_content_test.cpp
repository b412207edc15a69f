// The eighty-one numbers in the built store: the omen lines the name report
// prints as stored, and the grid-number readings name choosing unscrambles.
#include <gtest/gtest.h>

#include <string>

#include "base/content.h"
#include "base/text.h"

namespace hm {
namespace eighty_one_content_test {

class EightyOneContentTest : public ::testing::Test {
 protected:
  void SetUp() override { SetContentDir(HENGMU_BIN_DIR); }
};

// The report prints yy and jx untrimmed and back to back, so a stray blank or
// a closing mark on the phrase would show inside the omen line.
TEST_F(EightyOneContentTest, OmenLineIsPhraseThenBracketedVerdictWithoutBlanks) {
  for (long long n = 1; n <= 81; ++n) {
    ContentQuery q(ContentFile::MokFile, "select yy, jx from \"81\" where num = ?", {n});
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << n;
    std::string yy = q.Text("yy"), jx = q.Text("jx");
    EXPECT_EQ(yy, Trim(yy)) << n;
    EXPECT_EQ(jx, Trim(jx)) << n;
    EXPECT_FALSE(yy.ends_with("。") || yy.ends_with("，")) << n << " " << yy;
    EXPECT_TRUE(jx.starts_with("（") && jx.ends_with("）")) << n << " " << jx;
  }
}

// Name choosing asks with the decimal text of the number ("7", never "07")
// and shows the unscrambled text; each reading is 60 to 150 characters.
TEST_F(EightyOneContentTest, EveryGridNumberHasAReadingUnderItsDecimalText) {
  for (int n = 1; n <= 81; ++n) {
    ContentQuery q(ContentFile::MokFile, "select content from namefx where num = ?", {std::to_string(n)});
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << n;
    auto text = UnscrambleText(Trim(q.Text(0)));
    ASSERT_TRUE(text.has_value()) << n;
    EXPECT_TRUE(IsValidUtf8(*text)) << n;
    EXPECT_GE(Utf8Length(*text), 60u) << n;
    EXPECT_LE(Utf8Length(*text), 150u) << n;
  }
}

}  // namespace eighty_one_content_test
}  // namespace hm
