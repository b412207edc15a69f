// QQ pairing: the checks of the two numbers, the key sum and the lookup of
// the pairing text on the fixture store.
#include <gtest/gtest.h>

#include <string>

#include "base/content.h"
#include "base/errors.h"
#include "numbers/qq_pairing.h"
#include "support/broken_store.h"
#include "support/test_support.h"

namespace hm {
namespace numbers_qq_pairing_test {

const char* const kStore = HENGMU_FIXTURES_DIR "/qqpd";

TEST(QQPairSum, AddsEveryDigitAndFoldsSumsAbove100) {
  const struct {
    const char* label;
    const char* own;
    const char* other;
    int sum;
  } cases[] = {
      {"the worked example 15 + 30", "12345", "67890", 45},
      {"order of the numbers does not matter", "67890", "12345", 45},
      {"two ten-digit numbers of nines: 180 reads 80", "9999999999", "9999999999", 80},
      {"exactly 100 stays 100", "9999999999", "55000", 100},
      {"101 reads 1", "9999999999", "55001", 1},
      {"150 reads 50", "9999999999", "6666666666", 50},
      {"zeros count nothing", "10000", "00001", 2},
      {"just below the fold", "9999999999", "90000", 99},
  };
  for (const auto& c : cases) EXPECT_EQ(QQPairSum(c.own, c.other), c.sum) << c.label;
}

TEST(QQEntryCheck, NoticesInOrderWithTheFieldToFocus) {
  const struct {
    const char* label;
    const char* own;
    const char* other;
    const char* notice;  // nullptr: both pass
    QQField field;
  } cases[] = {
      {"own empty comes first", "", "", "请输入自己的QQ号码！", QQField::Own},
      {"own empty even with a wrong other", "", "12", "请输入自己的QQ号码！", QQField::Own},
      {"own of 4 digits", "1234", "", "请输入正确的QQ号码！", QQField::Own},
      {"own of 11 digits", "12345678901", "12345", "请输入正确的QQ号码！", QQField::Own},
      {"own with a pasted letter", "12a45", "12345", "请输入正确的QQ号码！", QQField::Own},
      {"own with a pasted Chinese character", "1234五", "12345", "请输入正确的QQ号码！", QQField::Own},
      {"other empty after a good own", "12345", "", "请输入对方的QQ号码！", QQField::Other},
      {"other of 4 digits", "12345", "1234", "请输入正确的QQ号码！", QQField::Other},
      {"other of 11 digits", "12345", "12345678901", "请输入正确的QQ号码！", QQField::Other},
      {"other with a pasted sign", "12345", "-12345", "请输入正确的QQ号码！", QQField::Other},
      {"5 and 10 digits pass", "12345", "1234567890", nullptr, QQField::Own},
  };
  for (const auto& c : cases) {
    const auto problem = CheckQQEntry(c.own, c.other);
    if (!c.notice) {
      EXPECT_FALSE(problem) << c.label;
      continue;
    }
    ASSERT_TRUE(problem) << c.label;
    EXPECT_EQ(problem->notice, c.notice) << c.label;
    EXPECT_EQ(problem->field, c.field) << c.label;
  }
}

class QQPairTextTest : public ::testing::Test {
 protected:
  testing::ScopedContentDir store_{kStore};
};

TEST_F(QQPairTextTest, FirstRowListingTheWholeSum) {
  const struct {
    const char* label;
    const char* own;
    const char* other;
    const char* text;
  } cases[] = {
      {"45 in a row of its own, before a later row with 45", "12345", "67890", "四十五：心有灵犀，默契十足。"},
      {"the same pair the other way round", "67890", "12345", "四十五：心有灵犀，默契十足。"},
      {"14 is not found by 4, nor 4 by 14", "10000", "00003",
       "四或八十：缘分平平，需要用心经营。\n多些耐心，自有转机。"},
      {"180 looked up as 80", "9999999999", "9999999999", "四或八十：缘分平平，需要用心经营。\n多些耐心，自有转机。"},
      {"100 looked up as 100; the text as stored, blank and all", "9999999999", "55000",
       "一或一百：天作之合，情投意合。 "},
      {"101 looked up as 1", "9999999999", "55001", "一或一百：天作之合，情投意合。 "},
      {"a sum no row lists gives empty text", "10000", "00001", ""},
      {"15 found in the middle of a list", "12345", "00000", "十四或十五：彼此投缘，相处自在。"},
  };
  for (const auto& c : cases) EXPECT_EQ(QQPairText(c.own, c.other), c.text) << c.label;
}

TEST_F(QQPairTextTest, ReadingTrimsTheFieldsAndStopsAtTheFirstNotice) {
  EXPECT_EQ(ReadQQPair(" 12345 ", "\t67890"), "四十五：心有灵犀，默契十足。");
  EXPECT_THROW_MSG(ReadQQPair("   ", "67890"), Notice, "请输入自己的QQ号码！");
  EXPECT_THROW_MSG(ReadQQPair("12345", " "), Notice, "请输入对方的QQ号码！");
  EXPECT_THROW_MSG(ReadQQPair("12345", "1234"), Notice, "请输入正确的QQ号码！");
}

TEST(QQPairStoreFailure, AMissingTableIsAStoreError) {
  const testing::BrokenStore broken(kStore, "MokBirth.dll", {"QQpd"});
  const testing::ScopedContentDir store(broken.Dir());
  EXPECT_THROW(QQPairText("12345", "67890"), StoreError);
}

}  // namespace numbers_qq_pairing_test
}  // namespace hm
