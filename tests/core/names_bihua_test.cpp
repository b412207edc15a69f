// The stroke table of the built store: the counts name numerology gives
// (traditional Kangxi forms, radicals in full, numerals by value), a row for
// every common character, the name characters first in each count, and the
// builder's refusal of a character that stands in two rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/content.h"
#include "base/text.h"
#include "names/name_choosing.h"
#include "names/strokes.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace hm {
namespace names_bihua_test {

class BihuaContentTest : public ::testing::Test {
 protected:
  void SetUp() override { SetContentDir(HENGMU_BIN_DIR); }
};

struct StrokeCase {
  const char* character;
  int strokes;
  const char* why;
};

void expectStrokes(const StrokeCase* begin, const StrokeCase* end) {
  for (const StrokeCase* c = begin; c != end; ++c)
    EXPECT_EQ(StrokeCount(c->character), c->strokes) << c->character << " (" << c->why << ")";
}

TEST_F(BihuaContentTest, CommonSurnamesCountTheirTraditionalForm) {
  const StrokeCase cases[] = {
      {"王", 4, "玉 less one stroke when it stands alone"},
      {"李", 7, ""},
      {"张", 11, "張"},
      {"刘", 15, "劉"},
      {"陈", 16, "陳, left 阝 as 阜 8"},
      {"杨", 13, "楊"},
      {"黄", 12, "黃"},
      {"赵", 14, "趙"},
      {"吴", 7, "吳"},
      {"周", 8, ""},
      {"徐", 10, ""},
      {"孙", 10, "孫"},
      {"马", 10, "馬"},
      {"朱", 6, "its own form, not 硃"},
      {"胡", 11, "月 as 肉 6"},
      {"郭", 15, "right 阝 as 邑 7"},
      {"何", 7, ""},
      {"高", 10, ""},
      {"林", 8, ""},
      {"罗", 20, "羅"},
      {"叶", 15, "葉, not the old 叶 of 5"},
      {"郑", 19, "鄭, right 阝 as 邑 7"},
      {"于", 3, "its own form, not 於"},
      {"余", 7, "its own form, not 餘"},
  };
  expectStrokes(std::begin(cases), std::end(cases));
}

TEST_F(BihuaContentTest, GivenNameCharactersCountRadicalsInFull) {
  const StrokeCase cases[] = {
      {"杰", 12, "傑, not the old 杰 of 8"},
      {"明", 8, ""},
      {"华", 14, "華, 艸 6"},
      {"伟", 11, "偉"},
      {"芳", 10, "艹 as 艸 6"},
      {"涛", 18, "濤, 氵 as 水 4"},
      {"浩", 11, "氵 as 水 4"},
      {"琳", 13, "王 beside another part as 玉 5"},
      {"玥", 9, "王 beside another part as 玉 5"},
      {"海", 11, "氵 as 水 4"},
      {"江", 7, "氵 as 水 4"},
      {"河", 9, "氵 as 水 4"},
      {"玉", 5, ""},
      {"欣", 8, ""},
      {"雨", 8, ""},
      {"情", 12, "忄 as 心 4"},
      {"扬", 13, "揚, 扌 as 手 4"},
      {"福", 14, "礻 as 示 5"},
      {"裕", 13, "衤 as 衣 6"},
      {"远", 17, "遠, 辶 as 辵 7"},
      {"阳", 17, "陽, left 阝 as 阜 8"},
      {"云", 12, "雲, the cloud of a name"},
      // Kangxi gives these 12 for the 路 beside the radical, one short of 路.
      {"璐", 18, "玉 5 + 路 13"},
      {"潞", 17, "水 4 + 路 13"},
      {"露", 21, "雨 8 + 路 13"},
      {"鹭", 24, "鷺, 鳥 11 + 路 13"},
      {"路", 13, "the component itself"},
  };
  expectStrokes(std::begin(cases), std::end(cases));
}

TEST_F(BihuaContentTest, NumeralsCountTheirValue) {
  const StrokeCase cases[] = {
      {"一", 1, ""}, {"二", 2, ""}, {"三", 3, ""}, {"四", 4, ""}, {"五", 5, ""},
      {"六", 6, ""}, {"七", 7, ""}, {"八", 8, ""}, {"九", 9, ""}, {"十", 10, ""},
  };
  expectStrokes(std::begin(cases), std::end(cases));
}

// GB2312 level 1 (bytes B0A1 to D7F9) holds the 3755 most common characters;
// none of them may count 0, which would silently skew every grid of a name.
TEST_F(BihuaContentTest, EveryCommonCharacterHasAStrokeCount) {
  int checked = 0;
  for (int lead = 0xB0; lead <= 0xD7; ++lead)
    for (int trail = 0xA1; trail <= (lead == 0xD7 ? 0xF9 : 0xFE); ++trail) {
      const char gbk[] = {static_cast<char>(lead), static_cast<char>(trail), 0};
      std::string c = FromGbk(gbk);
      int n = StrokeCount(c);
      EXPECT_GT(n, 0) << c;
      EXPECT_LE(n, 40) << c;
      ++checked;
    }
  EXPECT_EQ(checked, 3755);
}

// The name-choosing window shows the first row of a stroke count: it must be
// the short row of name characters, not a long row of rare ones.
TEST_F(BihuaContentTest, FirstRowOfACountOffersNameCharacters) {
  struct Case {
    const char* num;
    const char* nameCharacter;
  } cases[] = {{"8", "明"}, {"11", "浩"}, {"12", "杰"}, {"13", "琳"}, {"14", "华"}, {"16", "龙"}, {"17", "阳"}};
  for (const auto& c : cases) {
    ContentQuery q(ContentFile::MokFile, "select hanzi from bihua where num = ?", {std::string(c.num)});
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << c.num;
    ASSERT_GT(q.RecordCount(), 1) << c.num << ": the other characters of the count follow";
    std::string first = Trim(q.Text(0));
    EXPECT_NE(first.find(c.nameCharacter), std::string::npos) << c.num << ": " << first;
    EXPECT_LE(Utf8Length(first), 40u) << c.num << ": " << first;
  }
}

// The characters the stroke-table generator keeps out of the name rows.
std::vector<std::string> blockedCharacters() {
  std::ifstream in(fs::path(HENGMU_SOURCE_DIR) / "tools" / "gen_bihua.py");
  std::string line, quoted;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("BLOCKED = (", 0) == 0) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (line == ")") break;
    const std::size_t open = line.find('"'), close = line.rfind('"');
    if (open != std::string::npos && close > open) quoted += line.substr(open + 1, close - open - 1);
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < quoted.size();) {
    const auto c = static_cast<unsigned char>(quoted[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(quoted.substr(i, n));
    i += n;
  }
  return out;
}

// A parent is never offered 齉 (a blocked nose) or 讟 (slander): no blocked
// character stands in the first row of any count, and a count without name
// characters has an empty first row instead of its rare characters.
TEST_F(BihuaContentTest, FirstRowsHoldNoBlockedCharacter) {
  const std::vector<std::string> blocked = blockedCharacters();
  ASSERT_GT(blocked.size(), 100u);
  for (const char* c : {"齉", "讟", "颅", "蛮", "脔", "驴", "馋", "尸", "病", "死"})
    EXPECT_NE(std::find(blocked.begin(), blocked.end(), c), blocked.end()) << c;
  for (int strokes = 1; strokes <= 64; ++strokes) {
    const std::optional<std::string> row = CharactersOfStrokes(strokes);
    if (!row) continue;
    for (const std::string& c : blocked) EXPECT_EQ(row->find(c), std::string::npos) << strokes << ": " << c;
    EXPECT_TRUE(row->empty() || Utf8Length(*row) >= kFewestNameChoices || strokes == 1) << strokes << ": " << *row;
  }
  for (int strokes : {26, 36}) EXPECT_EQ(CharactersOfStrokes(strokes), "") << strokes;
}

// For the twenty commonest surnames every pair the search lists can be
// filled: both counts offer at least three name characters.
TEST_F(BihuaContentTest, CommonSurnamesAreOfferedOnlyFillablePairs) {
  for (const char* surname : {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周",
                              "徐", "孙", "马", "朱", "胡", "郭", "何", "林", "高", "罗"}) {
    for (int characters : {1, 2}) {
      const std::vector<StrokeCandidate> candidates = NameStrokeCandidates(characters, surname);
      for (const StrokeCandidate& c : candidates) {
        EXPECT_GE(Utf8Length(CharactersOfStrokes(c.first).value_or("")), 3u) << surname << " " << c.first;
        if (characters == 2) {
          EXPECT_GE(Utf8Length(CharactersOfStrokes(c.second).value_or("")), 3u) << surname << " " << c.second;
        }
      }
    }
  }
}

// Runs the content builder on a copy of the real sources whose stroke table
// repeats a character, and returns its exit status and messages.
std::pair<int, std::string> buildWithRepeatedCharacter(const fs::path& work) {
  fs::remove_all(work);
  fs::create_directories(work);
  fs::copy(fs::path(HENGMU_SOURCE_DIR) / "data", work / "data", fs::copy_options::recursive);
  {
    std::ofstream extra(work / "data" / "MokFile" / "bihua.tsv", std::ios::app);
    extra << "# a row that repeats 明\n鑫明\t8\n";
  }
  const auto run = testing::RunContentBuilder(work / "data", work / "out", /*fixture=*/false);
  return {run.status, run.output};
}

TEST(BihuaSourceCheck, BuilderRefusesACharacterInTwoRows) {
  fs::path work = fs::path(::testing::TempDir()) / ("bihua_repeat_" + std::to_string(getpid()));
  auto [status, output] = buildWithRepeatedCharacter(work);
  EXPECT_NE(status, 0);
  std::ifstream in(work / "data" / "MokFile" / "bihua.tsv");
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  std::string where = (work / "data" / "MokFile" / "bihua.tsv").string() + ":" + std::to_string(lines);
  EXPECT_NE(output.find(where + ": 字 明 已在第 "), std::string::npos) << output;
  EXPECT_NE(output.find(where + ": 字 鑫 已在第 "), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(work / "out" / "MokFile.dll")) << "nothing is written when a check fails";
  fs::remove_all(work);
}

}  // namespace names_bihua_test
}  // namespace hm
