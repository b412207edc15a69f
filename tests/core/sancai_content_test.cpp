// The three-talents tables of the built store: the grades the tradition is
// sure of, the same 125 configurations in the reading table and the short
// reading table, and readings that unscramble to text about their own key.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/content.h"

namespace hm {
namespace {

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

TEST_F(SancaiContentTest, WellKnownVerdicts) {
  // The five downward chains of 相生 are 大吉; overcome from both sides is 大凶.
  for (const char* t : {"木火土", "火土金", "土金水", "金水木", "水木火"}) EXPECT_EQ(gradeOf(t), 1) << t;
  EXPECT_EQ(gradeOf("金木金"), 7);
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

}  // namespace
}  // namespace hm
