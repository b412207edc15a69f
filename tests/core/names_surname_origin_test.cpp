// Surname origin on the fixture store: the stored surnames and what a search
// shows for a typed text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/content.h"
#include "base/errors.h"
#include "names/surname_origin.h"

namespace hm {
namespace names_surname_origin_test {

using Lines = std::vector<std::string>;

class SurnameOriginTest : public ::testing::Test {
 protected:
  void SetUp() override { SetContentDir(HENGMU_FIXTURES_DIR "/namechoose"); }
  void TearDown() override { SetContentDir(HENGMU_BIN_DIR); }
};

TEST_F(SurnameOriginTest, SearchOfATypedText) {
  const std::vector<std::string> zhang = {"张姓出自黄帝之孙挥。", "挥造弓矢，受封于张。"};
  const struct {
    const char* label;
    const char* typed;
    Lines shown;
  } cases[] = {
      {"origin trimmed of blanks and line breaks", "张", zhang},
      {"typed with blanks", "  张 ", zhang},
      {"two characters", "欧阳", std::vector<std::string>{"欧阳姓出自越王无疆之后。"}},
      {"a quote in the surname", "O'Neil", std::vector<std::string>{"O'Neil 是带撇号的姓。"}},
      {"not stored: said plainly", "钱", std::vector<std::string>{"未收录“钱”姓的资料"}},
      {"not stored, typed with blanks", " xyz ", std::vector<std::string>{"未收录“xyz”姓的资料"}},
      {"a quote that matches nothing", "张'", std::vector<std::string>{"未收录“张'”姓的资料"}},
      {"empty: the area is cleared", "", std::vector<std::string>{}},
      {"blanks only", "   ", std::vector<std::string>{}},
  };
  for (const auto& c : cases) EXPECT_EQ(SurnameOriginLines(c.typed), c.shown) << c.label;
}

TEST_F(SurnameOriginTest, EveryStoredSurnameIsListed) {
  std::vector<std::string> surnames = StoredSurnames();
  std::sort(surnames.begin(), surnames.end());
  EXPECT_EQ(surnames, (std::vector<std::string>{"O'Neil", "张", "欧阳", "白", "艾", "赵", "陈"}));
}

TEST_F(SurnameOriginTest, StoreFailureIsNotSwallowed) {
  SetContentDir(HENGMU_FIXTURES_DIR "/namechoose/src");  // sources only, no built files
  EXPECT_THROW(StoredSurnames(), StoreError);
  EXPECT_THROW(SurnameOriginLines("张"), StoreError);
  // An empty text needs no store.
  EXPECT_EQ(SurnameOriginLines(""), Lines(std::vector<std::string>{}));
}

// The built store: surnames common today, in the Hundred Family Surnames or
// not, each open on an origin of their own rather than the not-found line.
TEST(BuiltSurnameOriginTest, CommonSurnamesOfTodayHaveAnOrigin) {
  SetContentDir(HENGMU_BIN_DIR);
  const char* common[] = {"王", "肖", "付", "覃", "位", "植", "苑", "畅",
                          "来", "邸", "揭", "芦", "木", "母", "官", "励"};
  for (const char* surname : common) {
    const Lines shown = SurnameOriginLines(surname);
    ASSERT_FALSE(shown.empty()) << surname;
    EXPECT_NE(shown.front(), "未收录“" + std::string(surname) + "”姓的资料");
    EXPECT_NE(shown.front().find(surname), std::string::npos) << surname << " opens on: " << shown.front();
  }
}

}  // namespace names_surname_origin_test
}  // namespace hm
