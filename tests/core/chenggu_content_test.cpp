// The bone-weight tables of the built store: the traditional weights under
// the decimal keys the reading asks with, a verse for every total they can
// make, and the shape of the verses.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/content.h"
#include "support/test_support.h"

namespace hm {
namespace chenggu_content_test {

class ChengguContentTest : public testing::StoreTest {
 protected:
  ChengguContentTest() : StoreTest(testing::BuiltStore()) {}
};

double weightOf(const std::string& table, const std::string& column, const std::string& key) {
  ContentQuery q(ContentFile::Dream, "select weight from " + table + " where " + column + " = ?", {key});
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1) << table << " " << column << " = " << key;
  return q.Number(0);
}

TEST_F(ChengguContentTest, TraditionalWeightsUnderDecimalKeys) {
  struct Case {
    const char* table;
    const char* column;
    const char* key;
    double weight;
  } cases[] = {
      {"chenggu1", "year", "1984", 1.2},  // 甲子
      {"chenggu1", "year", "1985", 0.9},  // 乙丑
      {"chenggu1", "year", "1900", 0.7},  // 庚子
      {"chenggu1", "year", "1939", 1.9},  // 己卯
      {"chenggu1", "year", "1983", 0.7},  // 癸亥
      {"chenggu1", "year", "2044", 1.2},  // 甲子 again, sixty years on
      {"chenggu1", "year", "2100", 0.8},  // 庚申
      {"chenggu2", "month2", "1", 0.6},  {"chenggu2", "month2", "3", 1.8}, {"chenggu2", "month2", "12", 0.5},
      {"chenggu3", "day2", "1", 0.5},    {"chenggu3", "day2", "18", 1.8},  {"chenggu3", "day2", "30", 0.6},
      {"chenggu4", "time", "0", 1.6},    {"chenggu4", "time", "23", 1.6},  // both 子
      {"chenggu4", "time", "1", 0.6},    {"chenggu4", "time", "2", 0.6},   // 丑
      {"chenggu4", "time", "11", 1.0},   {"chenggu4", "time", "22", 0.6},  // 午, 亥
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(weightOf(c.table, c.column, c.key), c.weight) << c.key;
}

// Every total the store can weigh finds its verse and explanation, and the
// lightest and heaviest totals are the ones the tradition knows.
TEST_F(ChengguContentTest, EveryReachableWeightHasItsVerse) {
  auto distinct = [](const std::string& table) {
    ContentQuery q(ContentFile::Dream, "select distinct weight from " + table);
    q.Open();
    std::set<double> out;
    for (; !q.Eof(); q.Next()) out.insert(q.Number(0));
    return out;
  };
  std::set<std::string> keys;
  for (double y : distinct("chenggu1"))
    for (double m : distinct("chenggu2"))
      for (double d : distinct("chenggu3"))
        for (double h : distinct("chenggu4")) {
          char buf[64];
          auto r = std::to_chars(buf, buf + sizeof buf, y + m + d + h, std::chars_format::general, 15);
          std::string t(buf, r.ptr);
          keys.insert(t.size() == 1 ? t + "0" : t.substr(0, 1) + t.substr(2, 1));
        }
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(*keys.begin(), "21");
  EXPECT_EQ(*keys.rbegin(), "71");
  for (const auto& k : keys) {
    ContentQuery q(ContentFile::Dream, "select content, content2 from chenggu where weight = ?", {k});
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << "weight key " << k;
    EXPECT_FALSE(q.Text(0).empty()) << k;
    EXPECT_FALSE(q.Text(1).empty()) << k;
  }
}

// The lines of a verse "L1，L2，L3，L4。"; empty when the punctuation is not
// exactly that.
std::vector<std::string> verseLines(const std::string& verse) {
  const std::string comma = "，", stop = "。";
  if (verse.size() < stop.size() || verse.compare(verse.size() - stop.size(), stop.size(), stop) != 0) return {};
  const std::string body = verse.substr(0, verse.size() - stop.size());
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = body.find(comma, from)) != std::string::npos; from = at + comma.size())
    lines.push_back(body.substr(from, at - from));
  lines.push_back(body.substr(from));
  return lines.size() == 4 ? lines : std::vector<std::string>{};
}

// True when the text is exactly seven CJK ideographs (U+4E00 to U+9FFF, three
// UTF-8 bytes each): no punctuation, blank, digit or Latin letter slips in.
bool isSevenHanzi(const std::string& line) {
  if (line.size() != 21) return false;
  for (std::size_t i = 0; i < line.size(); i += 3) {
    const auto b0 = static_cast<unsigned char>(line[i]), b1 = static_cast<unsigned char>(line[i + 1]),
               b2 = static_cast<unsigned char>(line[i + 2]);
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return false;
    const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
    if (cp < 0x4E00 || cp > 0x9FFF) return false;
  }
  return true;
}

TEST(ChengguVerseShapeTest, HelpersRejectNearMisses) {
  const std::string good = "一二三四五六七，一二三四五六七，一二三四五六七，一二三四五六七。";
  EXPECT_EQ(verseLines(good).size(), 4u);
  EXPECT_TRUE(verseLines("一二三四五六七，一二三四五六七，一二三四五六七。").empty());
  EXPECT_TRUE(verseLines("一二三四五六七，一二三四五六七，一二三四五六七，一二三四五六七").empty());
  EXPECT_TRUE(isSevenHanzi("一二三四五六七"));
  EXPECT_FALSE(isSevenHanzi("一二三四五六"));
  EXPECT_FALSE(isSevenHanzi("一二三四五六。"));
  EXPECT_FALSE(isSevenHanzi("一二三四五六七八"));
  EXPECT_FALSE(isSevenHanzi("一二三四五六ab7"));
}

// Every verse is four lines of seven characters joined by "，" and closed by
// "。", and no line serves two weights.
TEST_F(ChengguContentTest, VersesAreFourLinesOfSevenCharacters) {
  ContentQuery q(ContentFile::Dream, "select weight, content from chenggu");
  q.Open();
  ASSERT_GT(q.RecordCount(), 0);
  std::map<std::string, std::string> lineOwner;
  for (; !q.Eof(); q.Next()) {
    const std::string weight = q.Text(0), verse = q.Text(1);
    const auto lines = verseLines(verse);
    ASSERT_EQ(lines.size(), 4u) << weight << ": " << verse;
    for (const auto& line : lines) {
      EXPECT_TRUE(isSevenHanzi(line)) << weight << ": " << line;
      auto [it, fresh] = lineOwner.emplace(line, weight);
      EXPECT_TRUE(fresh) << line << " is in the verses of " << it->second << " and " << weight;
    }
  }
}

}  // namespace chenggu_content_test
}  // namespace hm
