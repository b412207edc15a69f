// The readings of the mobile, QQ and any-number windows: what their result
// groups show, their notices and the mobile key.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/errors.h"
#include "numbers/number_omens.h"
#include "numbers/number_readings.h"
#include "support/broken_store.h"
#include "support/test_support.h"

namespace hm {
namespace numbers_readings_test {

const std::string kStore = HENGMU_FIXTURES_DIR "/numbers";
const std::string kRow0Detail =
    "主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，性格率直无机心，深得朋辈爱戴。感情路上多采多姿"
    "。做事喜好凭个人直觉及预感做决定。";

void expectReading(const NumberReading& r, const NumberReading& expected, const char* label) {
  EXPECT_EQ(r.number, expected.number) << label;
  EXPECT_EQ(r.state, expected.state) << label;
  EXPECT_EQ(r.verdict, expected.verdict) << label;
  EXPECT_EQ(r.detail, expected.detail) << label;
}

TEST(NumberReadings, SplitAtTheFirstTwoBars) {
  const struct {
    const char* label;
    const char* row;
    NumberReading expected;
  } cases[] = {
      {"three fields", "甲|乙|丙", {"7", "甲", "乙", "丙"}},
      {"a third bar stays in the detail", "甲|乙|丙|丁", {"7", "甲", "乙", "丙|丁"}},
      {"no bar: all detail", "对不起,此号不在分解之类。", {"7", "", "", "对不起,此号不在分解之类。"}},
      {"one bar", "甲|乙", {"7", "甲", "乙", ""}},
  };
  for (const auto& c : cases) expectReading(SplitOmenText("7", c.row), c.expected, c.label);
}

TEST(NumberReadings, QQAndAnyNumberReadTheWholeNumber) {
  const NumberReading row0{"", "大展鸿图，信用得固，名利双收，可获成功", "吉", kRow0Detail};
  const struct {
    const char* label;
    const char* field;
    const char* shown;
    int row;  // -1: the fallback
  } cases[] = {
      {"1 reads its own verse", "1", "1", 0},
      {"8 reads the verse of 8", "8", "8", 7},
      {"81 reads the last verse", "81", "81", 80},
      {"0 has no verse", "0", "0", -1},
      {"162 reads as 2", "162", "162", 1},
      {"eighteen nines read as 79", "999999999999999999", "999999999999999999", 78},
      {"123456789 reads as 69", "123456789", "123456789", 68},
      {"the number is shown trimmed", "  80\t", "80", 79},
      {"leading zeros stay as typed", "0081", "0081", 80},
      {"a pasted negative number reads the fallback", "-7", "-7", -1},
  };
  for (const auto& c : cases) {
    const std::string row = c.row < 0 ? std::string(kNumberOmenFallback) : NumberOmenTable()[c.row];
    const NumberReading expected = SplitOmenText(c.shown, row);
    expectReading(ReadQQNumber(c.field), expected, c.label);
    expectReading(ReadAnyNumber(c.field), expected, c.label);
  }
  NumberReading r = ReadQQNumber("1");
  EXPECT_EQ(r.state, row0.state);
  EXPECT_EQ(r.verdict, row0.verdict);
  EXPECT_EQ(r.detail, row0.detail);
}

TEST(NumberReadings, EmptyOrNonNumericFieldGetsTheWindowsNotice) {
  const struct {
    const char* label;
    const char* field;
  } cases[] = {
      {"empty", ""},
      {"blanks", "   "},
      {"pasted letters", "abc"},
      {"digits and letters", "12a3"},
      {"inner blank", "12 34"},
      {"sign alone", "-"},
      {"full-width digits", "１２３"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW_MSG(ReadQQNumber(c.field), Notice, "请输入你的QQ号码！") << c.label;
    EXPECT_THROW_MSG(ReadAnyNumber(c.field), Notice, "请输入你的号码！") << c.label;
    EXPECT_THROW_MSG(ReadMobileNumber(c.field), Notice, "请输入11位手机号码！") << c.label;
  }
}

TEST(MobileKey, LastFourOfElevenDigitsModulo80) {
  const struct {
    const char* label;
    const char* number;
    std::optional<std::string> key;
  } cases[] = {
      {"digits 8-11 are 5678", "13912345678", "78"},
      {"the first seven do not count", "00000005678", "78"},
      {"another start, same end", "18655505678", "78"},
      {"small remainder", "13800000001", "1"},
      {"remainder 79", "13800000079", "79"},
      {"0000 is a multiple of 80", "13800000000", "80"},
      {"0080 is a multiple of 80", "13800000080", "80"},
      {"5600 is a multiple of 80", "13800005600", "80"},
      {"length 10: digits 8-10", "1380000567", "7"},
      {"length 9: digits 8-9", "138000056", "56"},
      {"length 8: digit 8", "13800005", "5"},
      {"length 8 with a zero", "13800000", "80"},
      {"length 7 has no digit 8", "1380000", std::nullopt},
      {"length 5", "13800", std::nullopt},
      {"length 4", "1380", std::nullopt},
      {"a letter among digits 8-11", "1380000a678", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(shoujiinfostr(c.number), c.key) << c.label;
}

class MobileReading : public ::testing::Test {
 protected:
  testing::ScopedContentDir store{kStore};
};

TEST_F(MobileReading, ReadsTheShoujiRowOfTheKey) {
  const struct {
    const char* label;
    const char* field;
    NumberReading expected;
  } cases[] = {
      {"key 78, values trimmed",
       " 13912345678 ",
       {"13912345678", "如走夜路，前途无光", "凶", "测试用的第七十八行正文，前后留有空格。"}},
      {"key 1", "13800000081", {"13800000081", "一帆风顺，事事称心", "吉", "测试用的第一行正文。"}},
      {"0000 reads key 80", "13800000000", {"13800000000", "归元之数，周而复始", "吉", "测试用的第八十行正文。"}},
      {"5600 reads key 80", "13800005600", {"13800005600", "归元之数，周而复始", "吉", "测试用的第八十行正文。"}},
      {"length 10 reads digits 8-10",
       "1380000558",
       {"1380000558", "如走夜路，前途无光", "凶", "测试用的第七十八行正文，前后留有空格。"}},
      {"no row for key 11: three empty results", "13800000011", {"13800000011", "", "", ""}},
  };
  for (const auto& c : cases) expectReading(ReadMobileNumber(c.field), c.expected, c.label);
}

TEST_F(MobileReading, NumbersShorterThanEightCharactersGetTheNotice) {
  for (const char* field : {"1", "1380", "13800", "1380013", " 1380013 "})
    EXPECT_THROW_MSG(ReadMobileNumber(field), Notice, "请输入11位手机号码！") << field;
}

TEST(MobileReadingStore, AFailingStoreEndsTheReadingSilently) {
  const testing::BrokenStore broken(kStore, "dream.dll", {"shouji"});
  const testing::ScopedContentDir store(broken.Dir());
  EXPECT_THROW(ReadMobileNumber("13912345678"), SilentAbort);
  // The checks come first: an empty field still gets its notice.
  EXPECT_THROW_MSG(ReadMobileNumber(""), Notice, "请输入11位手机号码！");
}

}  // namespace numbers_readings_test
}  // namespace hm
