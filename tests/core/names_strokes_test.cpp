// Stroke numbers from the fixture table and the five grids of every name
// shape the 4-byte name fields allow.
#include <gtest/gtest.h>

#include <string>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"
#include "names/strokes.h"

namespace hm {
namespace names_strokes_test {

class NameStrokes : public ::testing::Test {
 protected:
  void SetUp() override { SetContentDir(HENGMU_FIXTURES_DIR "/names"); }
  void TearDown() override { SetContentDir(HENGMU_BIN_DIR); }
};

TEST_F(NameStrokes, CharacterIsFoundInsideItsRowAndNothingElseMatches) {
  const struct {
    const char* label;
    std::string text;
    int strokes;
  } cases[] = {
      {"alone in its row", "王", 4},
      {"first of a row of several", "力", 2},
      {"second of a row of several", "丁", 2},
      {"in no row", "甲", 0},
      {"empty text", "", 0},
      {"a Latin letter in no row", "a", 0},
      {"a quote is looked up as itself", "'", 1},
      {"% is no wildcard", "%", 0},
      {"_ is no wildcard", "_", 0},
      {"bytes 3-4 of a张: half a character", GbkSlice("a张", 3, 2), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StrokeCount(c.text), c.strokes) << c.label;
}

TEST_F(NameStrokes, StrokeNumberThatIsNotWholeEndsTheLookup) {
  // 乱 is listed with 4.5 strokes: counting 4 would give a wrong reading.
  EXPECT_THROW(StrokeCount("乱"), StoreError);
}

TEST_F(NameStrokes, MissingStoreEndsTheLookup) {
  SetContentDir(HENGMU_FIXTURES_DIR "/names/src");  // sources only, no database
  EXPECT_THROW(StrokeCount("王"), StoreError);
}

TEST_F(NameStrokes, FiveGridsOfEveryNameShape) {
  // Fixture strokes: 王4 明8 亮9 力2 李7 正5 博12 华14 欧15 阳17 齉36 龘48 '1;
  // 甲 乙 丙 and Latin letters are in no row.
  const struct {
    const char* label;
    const char* surname;
    const char* given;
    int heaven, earth, person, total, outer;
    const char* talents;
  } cases[] = {
      {"one and one character: outer grid is 2", "王", "明", 5, 9, 12, 12, 2, "土木水"},
      {"one and two: the worked example 7, 5, 12", "李", "正博", 8, 17, 12, 24, 13, "金木金"},
      {"two and one: outer grid st(s1) + 1", "欧阳", "华", 32, 15, 31, 46, 16, "木木土"},
      {"two and two: outer grid st(s1) + st(g2) + 1", "欧阳", "正博", 32, 17, 22, 49, 28, "木木金"},
      {"Latin surname and one character: outer grid 1", "a", "明", 1, 9, 8, 8, 1, "木金水"},
      {"Latin surname and two characters", "a", "亮力", 1, 11, 9, 11, 3, "木水木"},
      {"missing characters, one and one", "甲", "乙", 1, 1, 0, 0, 2, "木水木"},
      {"missing characters, one and two", "甲", "乙丙", 1, 0, 0, 0, 1, "木水水"},
      {"bytes 3-4 of a张 are half a character", "a张", "明", 0, 9, 8, 8, 1, "水金水"},
      {"a quote in the surname", "'", "明", 2, 9, 9, 9, 1, "木水水"},
      {"% in the surname", "%", "明", 1, 9, 8, 8, 1, "木金水"},
      {"_ as the given name", "王", "_", 5, 1, 4, 4, 1, "土火木"},
      {"grids above 81", "龘", "齉", 49, 37, 84, 84, 2, "水火金"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(GridNumber(c.surname, c.given, GridKind::Heaven), c.heaven);
    EXPECT_EQ(GridNumber(c.surname, c.given, GridKind::Earth), c.earth);
    EXPECT_EQ(GridNumber(c.surname, c.given, GridKind::Person), c.person);
    EXPECT_EQ(GridNumber(c.surname, c.given, GridKind::Total), c.total);
    EXPECT_EQ(GridNumber(c.surname, c.given, GridKind::Outer), c.outer);
    EXPECT_EQ(ThreeTalentsOfName(c.surname, c.given), c.talents);
  }
}

TEST_F(NameStrokes, GridCodesFollowTheCallersNumbering) {
  // 0 天格, 1 地格, 2 人格, 3 总格, 4 外格; anything else is 0.
  const int expected[] = {8, 17, 12, 24, 13};
  for (int code = 0; code <= 4; ++code) EXPECT_EQ(GridNumber("李", "正博", code), expected[code]) << code;
  EXPECT_EQ(GridNumber("李", "正博", 5), 0);
  EXPECT_EQ(GridNumber("李", "正博", -1), 0);
}

TEST(NameElements, LastDigitDecides) {
  const struct {
    int number;
    const char* element;
  } cases[] = {
      {1, "木"}, {2, "木"},  {3, "火"},  {4, "火"},  {5, "土"}, {6, "土"},  {7, "金"}, {8, "金"},
      {9, "水"}, {10, "水"}, {11, "木"}, {20, "水"}, {0, "水"}, {84, "火"}, {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementOfNumber(c.number), c.element) << c.number;
  EXPECT_EQ(ThreeTalents(8, 12, 17), "金木金");
}

}  // namespace names_strokes_test
}  // namespace hm
