// The three-talents tables of the built store: the grades the tradition is
// sure of, the same 125 configurations in the reading table and the short
// reading table, and readings that unscramble to text about their own key.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/content.h"

namespace hm {
namespace sancai_content_test {

class SancaiContentTest : public ::testing::Test {
 protected:
  void SetUp() override { SetContentDir(HENGMU_BIN_DIR); }
};

std::set<std::string> allConfigurations() {
  const char* elements[] = {"木", "火", "土", "金", "水"};
  std::set<std::string> out;
  for (const char* h : elements)
    for (const char* p : elements)
      for (const char* e : elements) out.insert(std::string(h) + p + e);
  return out;
}

std::set<std::string> titlesOf(const std::string& table) {
  ContentQuery q(ContentFile::MokFile, "select title from " + table);
  q.Open();
  std::set<std::string> out;
  for (; !q.Eof(); q.Next()) out.insert(q.Text(0));
  return out;
}

int gradeOf(const std::string& title) {
  ContentQuery q(ContentFile::MokFile, "Select djc from sancai where title = ?", {title});
  q.Open();
  EXPECT_EQ(q.RecordCount(), 1) << title;
  return static_cast<int>(q.Number(0));
}

// The report prints a configuration's short reading only when sancai2009 has
// it, and scores it only when sancai has it: both must know all 125.
TEST_F(SancaiContentTest, BothTablesHoldEveryConfiguration) {
  auto all = allConfigurations();
  ASSERT_EQ(all.size(), 125u);
  EXPECT_EQ(titlesOf("sancai"), all);
  EXPECT_EQ(titlesOf("sancai2009"), all);
}

// The grades are those of the published 三才配置吉凶表: 大吉 1, 吉 2, 中吉 and
// 吉多于凶 3, 吉凶参半 4, 凶多于吉 5, 凶 6, 大凶 7.
TEST_F(SancaiContentTest, GradesAreThoseOfThePublishedTable) {
  const struct {
    const char* title;
    int grade;
    const char* why;
  } cases[] = {
      {"木火土", 1, "the downward chain of 相生"},
      {"木木土", 1, "wood rooted in earth, once graded 凶多吉少 by a rule"},
      {"火木土", 1, "once graded 吉凶参半 by a rule"},
      {"水木土", 1, "once graded 吉凶参半 by a rule"},
      {"金金土", 1, "earth feeds the doubled metal"},
      {"木土土", 2, "one of the two plain 吉 rows"},
      {"金水土", 2, "the other plain 吉 row"},
      {"金金金", 3, "metal thrice is 中吉, not 大吉"},
      {"水水水", 3, "water thrice is 中吉"},
      {"火火火", 3, "fire thrice is 中吉"},
      {"木木水", 3, "吉多于凶 counts as 中吉"},
      {"金土水", 3, "吉多于凶"},
      {"火金土", 4, "吉凶参半"},
      {"土水金", 4, "吉凶参半"},
      {"金火火", 4, "吉凶参半"},
      {"木木金", 5, "凶多吉少"},
      {"金木水", 5, "凶多于吉"},
      {"土土水", 5, "凶多于吉"},
      {"金木金", 7, "wood overcome from both sides"},
      {"火水金", 7, "once graded 中吉 by a rule"},
      {"木金金", 7, "once graded 吉凶参半 by a rule"},
      {"金金火", 7, "the one row the transcriptions disagree on"},
      {"水火水", 7, "fire overcome from both sides"},
      {"火水水", 7, "water doubled against fire"},
      {"土水土", 7, "water overcome from both sides"},
      {"木土木", 7, "earth overcome from both sides"},
  };
  for (const auto& c : cases) EXPECT_EQ(gradeOf(c.title), c.grade) << c.title << ": " << c.why;
}

// The name-choosing search offers only grade-1 configurations, so the grade-1
// rows must be exactly the table's 39 大吉 rows.
TEST_F(SancaiContentTest, GradeOneIsExactlyThePublishedDajiRows) {
  const std::set<std::string> daji = {"木木木", "木木火", "木木土", "木火木", "木火土", "木水木", "木水金", "木水水",
                                      "火木木", "火木火", "火木土", "火火木", "火火土", "火土火", "火土土", "火土金",
                                      "土火木", "土火火", "土火土", "土土火", "土土土", "土土金", "土金土", "土金金",
                                      "土金水", "金土火", "金土土", "金土金", "金金土", "金水木", "金水金", "水木木",
                                      "水木火", "水木土", "水木水", "水金土", "水金水", "水水木", "水水金"};
  ASSERT_EQ(daji.size(), 39u);
  ContentQuery q(ContentFile::MokFile, "select title from sancai where djc = 1");
  q.Open();
  std::set<std::string> gradeOne;
  for (; !q.Eof(); q.Next()) gradeOne.insert(q.Text(0));
  EXPECT_EQ(gradeOne, daji);
}

// A reading that names a verdict names its own: no 大吉 under a 大凶 grade,
// and no word of the 吉 side (吉利, 上佳) under a 凶 grade or the reverse. A
// word found is taken out before the shorter ones are looked for, so 大吉 is
// not read again as 吉 nor 凶多于吉 as 凶.
TEST_F(SancaiContentTest, ReadingsNameOnlyTheirOwnVerdict) {
  const std::set<int> good = {1, 2, 3}, bad = {5, 6, 7};
  const struct {
    const char* word;
    std::set<int> grades;
  } words[] = {{"吉多于凶", {3}}, {"吉凶参半", {4}}, {"凶多于吉", {5}}, {"凶多吉少", {5}}, {"大吉", {1}},
               {"中吉", {3}},     {"大凶", {7}},     {"属吉", {2}},     {"属凶", {6}},     {"吉利", good},
               {"吉庆", good},    {"上佳", good},    {"凶配", bad},     {"偏凶", bad},     {"凶象", bad}};
  ContentQuery q(ContentFile::MokFile,
                 "select s.title, s.djc, s.content, t.yy from sancai s join sancai2009 t on t.title = s.title");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 125);
  for (; !q.Eof(); q.Next()) {
    const std::string title = q.Text(0);
    const int grade = static_cast<int>(q.Number(1));
    for (std::string text : {UnscrambleText(q.Text(2)).value_or(""), q.Text(3)}) {
      for (const auto& w : words) {
        const std::string word = w.word;
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word)) {
          EXPECT_TRUE(w.grades.count(grade)) << title << " (grade " << grade << ") says " << word;
          text.erase(at, word.size());
        }
      }
    }
  }
}

TEST_F(SancaiContentTest, ReadingsUnscrambleToTextAboutTheirKey) {
  ContentQuery q(ContentFile::MokFile, "select title, content from sancai");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 125);
  for (; !q.Eof(); q.Next()) {
    std::string title = q.Text(0);
    auto text = UnscrambleText(q.Text(1));
    ASSERT_TRUE(text.has_value()) << title;
    // Each element of the key, one three-byte character, is named in its reading.
    for (std::size_t i = 0; i < title.size(); i += 3)
      EXPECT_NE(text->find(title.substr(i, 3)), std::string::npos) << title;
  }
}

}  // namespace sancai_content_test
}  // namespace hm
