// The eighty-one number table and its reading of whole numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "base/errors.h"
#include "base/text.h"
#include "numbers/number_omens.h"
#include "support/test_support.h"

namespace hm {
namespace numbers_omens_test {

const std::string kTypePrefix = "主人性格类型：[";
const std::string kTypeMiddle = "]，其具体表现为：";

struct Fields {
  std::string omen, verdict, label, description;
};

Fields fieldsOf(const std::string& row) {
  const std::size_t a = row.find('|');
  const std::size_t b = row.find('|', a + 1);
  Fields f{row.substr(0, a), row.substr(a + 1, b - a - 1), {}, {}};
  const std::string type = row.substr(b + 1);
  const std::size_t m = type.find(kTypeMiddle);
  f.label = type.substr(kTypePrefix.size(), m - kTypePrefix.size());
  f.description = type.substr(m + kTypeMiddle.size());
  return f;
}

TEST(NumberOmenTable, EveryRowHasOmenVerdictAndTypeText) {
  const auto& table = NumberOmenTable();
  ASSERT_EQ(table.size(), 81u);
  for (std::size_t k = 0; k < table.size(); ++k) {
    const std::string& row = table[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(std::count(row.begin(), row.end(), '|'), 2);
    const std::string type = row.substr(row.find('|', row.find('|') + 1) + 1);
    EXPECT_EQ(type.rfind(kTypePrefix, 0), 0u);
    EXPECT_NE(type.find(kTypeMiddle), std::string::npos);
    EXPECT_TRUE(IsGbkEncodable(row));
    EXPECT_FALSE(fieldsOf(row).omen.empty());
  }
}

TEST(NumberOmenTable, VerdictsCountAsTheTableHasThem) {
  std::map<std::string, int> verdicts;
  for (const std::string& row : NumberOmenTable()) ++verdicts[fieldsOf(row).verdict];
  const std::map<std::string, int> expected = {{"吉", 35}, {"凶", 30}, {"吉带凶", 13}, {"凶带吉", 3}};
  EXPECT_EQ(verdicts, expected);
}

// A label always carries the same description, nine labels in all.
TEST(NumberOmenTable, EachTypeLabelHasOneDescription) {
  std::map<std::string, std::string> descriptions;
  for (const std::string& row : NumberOmenTable()) {
    const Fields f = fieldsOf(row);
    EXPECT_FALSE(f.description.empty()) << f.label;
    const auto [it, fresh] = descriptions.emplace(f.label, f.description);
    if (!fresh) {
      EXPECT_EQ(it->second, f.description) << f.label;
    }
  }
  EXPECT_EQ(descriptions.size(), 9u);
  EXPECT_EQ(descriptions["做事喜好凭直觉型"],
            "有特强的第六灵感，性格率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。");
  EXPECT_EQ(descriptions["好奇心旺求知欲强型"],
            "好奇心极度旺盛，求知欲又强，有打烂沙盘问到笃的锲而不舍精神。此外，你天生有语言天分，学习外文比一般人更易"
            "掌握。");
  for (const char* label : {"独断独行/吸引人型", "热情/善变梦想家型", "自我牺牲/性格被动型", "要面包不要爱情型",
                            "不善表达/疑心大型", "大胆行事冲动派型", "高度戒备难交心型"})
    EXPECT_EQ(descriptions.count(label), 1u) << label;
}

// Rows checked field by field, so a slipped row or a swapped type shows.
TEST(NumberOmenTable, SampleRowsAreExact) {
  const struct {
    const char* label;
    std::size_t index;
    Fields fields;
  } cases[] = {
      {"first row", 0, {"大展鸿图，信用得固，名利双收，可获成功", "吉", "做事喜好凭直觉型", {}}},
      {"first 凶带吉", 26, {"一成一败，一盛一衰，惟靠谨慎，可守成功", "凶带吉", "做事喜好凭直觉型", {}}},
      {"type order breaks after 26", 27, {"鱼临旱地，难逃恶运，此数大凶，不如更名", "凶", "好奇心旺求知欲强型", {}}},
      {"type order breaks at 44", 44, {"杨柳遇春，绿叶发枝，冲破难关，一举成名", "吉", "热情/善变梦想家型", {}}},
      {"67 with its mended wording", 67, {"思虑周详，计划力行，不失先机，可望成功", "吉", "不善表达/疑心大型", {}}},
      {"72 and 73 share a type", 72, {"安乐自来，自然吉祥，力行不懈，终必成功", "吉", "独断独行/吸引人型", {}}},
      {"73", 73, {"利不及费，坐食山空，如无章法，难望成功", "凶", "独断独行/吸引人型", {}}},
      {"last row", 80, {"最极之数，还本归元，能得繁荣，发达成功", "吉", "做事喜好凭直觉型", {}}},
  };
  for (const auto& c : cases) {
    const Fields f = fieldsOf(NumberOmenTable()[c.index]);
    EXPECT_EQ(f.omen, c.fields.omen) << c.label;
    EXPECT_EQ(f.verdict, c.fields.verdict) << c.label;
    EXPECT_EQ(f.label, c.fields.label) << c.label;
  }
}

// Number n reads the verse of n; the table's row k holds the verse of k + 1.
// Past 81 the count starts again at 2 (80 is taken off until 81 or less).
TEST(NumberOmenText, ReadsTheVerseOfTheNumberItself) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* label;
    std::int64_t number;
    int row;  // -1: the fallback text
  } cases[] = {
      {"1 reads its own verse, not the verse of 2", 1, 0},
      {"8 reads the 吉 verse of 8, not the 凶 verse of 9", 8, 7},
      {"80 reads row 79", 80, 79},
      {"81 is the last verse", 81, 80},
      {"82 starts again at 2", 82, 1},
      {"161 is 81 again", 161, 80},
      {"162 is 2 again", 162, 1},
      {"123456789 reads as 69", 123456789, 68},
      {"eighteen nines read as 79", 999999999999999999, 78},
      {"largest 64-bit number reads as 47", kMax, 46},
      {"0 has no verse", 0, -1},
      {"negative number", -5, -1},
      {"negative multiple of 81", -162, -1},
      {"smallest 64-bit number", kMin, -1},
  };
  for (const auto& c : cases) {
    const std::string expected = c.row < 0 ? std::string(kNumberOmenFallback) : NumberOmenTable()[c.row];
    EXPECT_EQ(NumberOmenText(c.number), expected) << c.label;
  }
  EXPECT_EQ(fieldsOf(NumberOmenText(8)).verdict, "吉");
  EXPECT_EQ(fieldsOf(NumberOmenText(1)).omen, "大展鸿图，信用得固，名利双收，可获成功");
  EXPECT_EQ(fieldsOf(NumberOmenText(81)).omen, "最极之数，还本归元，能得繁荣，发达成功");
}

TEST(NumberOmenText, ReadsDecimalTexts) {
  const struct {
    const char* label;
    const char* text;
    int row;
  } cases[] = {
      {"plain", "123456789", 68},
      {"leading zeros", "0081", 80},
      {"plus sign", "+80", 79},
      {"eighteen nines", "999999999999999999", 78},
      {"largest 64-bit number", "9223372036854775807", 46},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberOmenText(std::string_view(c.text)), NumberOmenTable()[c.row]) << c.label;
  EXPECT_EQ(NumberOmenText(std::string_view("-1")), kNumberOmenFallback);
  EXPECT_EQ(NumberOmenText(std::string_view("0")), kNumberOmenFallback);
}

TEST(NumberOmenText, RefusesTextsThatAreNoDecimalNumber) {
  const struct {
    const char* label;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"sign alone", "-"},
      {"two signs", "+-5"},
      {"letter", "12a"},
      {"inner blank", "12 3"},
      {"hexadecimal", "$FF"},
      {"full-width digits", "１２"},
      {"past 64 bits", "9223372036854775808"},
  };
  for (const auto& c : cases) {
    std::int64_t v = 0;
    EXPECT_FALSE(TryReadInt64(c.text, v)) << c.label;
    EXPECT_THROW_MSG(NumberOmenText(std::string_view(c.text)), ConversionError,
                     "'" + std::string(c.text) + "' is not a valid integer value");
  }
}

}  // namespace numbers_omens_test
}  // namespace hm
