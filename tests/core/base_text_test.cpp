// GBK and UTF-8 views of text, trimming and the two conversion messages.
#include <gtest/gtest.h>

#include "base/dates.h"
#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "support/test_support.h"

namespace hm {
namespace base_text_test {

TEST(GbkText, BytesAndSlicesOfMixedText) {
  // "子 23": a Chinese character is two bytes, a blank or digit one.
  EXPECT_EQ(GbkLength("子 23"), 5u);
  EXPECT_EQ(GbkSlice("子 23", 4, 2), "23");
  EXPECT_EQ(GbkSlice("子 0", 4, 2), "0");
  EXPECT_EQ(GbkSlice("子 0", 1, 2), "子");
  // bytes 6 and 7 of 庚辰(龙): the animal inside the parentheses
  EXPECT_EQ(GbkSlice("庚辰(龙)", 6, 2), "龙");
  // half a character cannot be shown
  EXPECT_EQ(GbkSlice("甲", 2, 1), "?");
  EXPECT_EQ(GbkSlice("ab", 5, 3), "");
  EXPECT_EQ(GbkTruncate("王小明", 4), "王小");
  EXPECT_EQ(GbkTruncate("ab王", 3), "ab");
}

TEST(GbkText, WidthTruncateNeverCutsACharacterInHalf) {
  const struct {
    const char* what;
    const char* text;
    std::size_t maxBytes;
    const char* prefix;
  } cases[] = {
      {"the cut falls between two characters", "ab王小", 4, "ab王"},
      {"the cut falls inside 王", "ab王小", 3, "ab"},
      {"the cut falls inside the first character", "王", 1, ""},
      {"a two-byte UTF-8 character is two GBK bytes", "\xC3\xA9x", 2, "\xC3\xA9"},
      {"a four-byte UTF-8 character is two bytes as well", "\xF0\x9F\x98\x80x", 2, "\xF0\x9F\x98\x80"},
      {"a stray byte is one byte", "\x80王", 2, "\x80"},
      {"a character cut short at the end counts whole", "a\xE7\x8E", 3, "a\xE7\x8E"},
      {"room for everything", "甲子,乙丑", 100, "甲子,乙丑"},
  };
  for (const auto& c : cases) EXPECT_EQ(GbkWidthTruncate(c.text, c.maxBytes), c.prefix) << c.what;
}

TEST(Utf8Text, TruncateCountsCharactersNotBytes) {
  // 1-, 3-, 2- and 4-byte characters, then one more ASCII.
  const std::string mixed =
      "a王\xC3\xA9\xF0\x9F\x98\x80"
      "b";
  const struct {
    std::size_t chars;
    std::size_t bytes;
  } cuts[] = {{0, 0}, {1, 1}, {2, 4}, {3, 6}, {4, 10}, {5, 11}, {6, 11}};
  for (const auto& c : cuts) EXPECT_EQ(Utf8Truncate(mixed, c.chars), mixed.substr(0, c.bytes)) << c.chars;
  // A name field of five characters with a blank inside.
  EXPECT_EQ(Utf8Truncate("文昌   甲:巳", 5), "文昌   ");
}

TEST(Utf8Text, AnEmptyPartIsContainedNowhere) {
  EXPECT_TRUE(ContainsText("甲戊庚", "戊"));
  EXPECT_FALSE(ContainsText("甲戊庚", ""));
  EXPECT_FALSE(ContainsText("", ""));
}

TEST(GbkText, CharactersOutsideGbkBecomeQuestionMarks) {
  EXPECT_EQ(ToGbk("a\xF0\x9F\x98\x80"
                  "b"),
            "a?b");  // an emoji
  EXPECT_FALSE(IsGbkEncodable("\xF0\x9F\x98\x80"));
  EXPECT_TRUE(IsGbkEncodable("衡木命理，你好。"));
  // The system converter swallows the tag characters silently; they are no
  // more GBK than an emoji and must not vanish from a saved name.
  EXPECT_EQ(ToGbk("a\xF3\xA0\x80\x80"
                  "b"),
            "a?b");
  EXPECT_FALSE(IsGbkEncodable("\xF3\xA0\x80\x81"));
  EXPECT_EQ(FromGbk(ToGbk("衡木命理")), "衡木命理");
}

// GBK writes the euro sign as the single byte 0x80; a record holding it must
// read back with it, wherever it stands, and a lone lead byte stays one "?".
TEST(GbkText, TheOneByteEuroSignSurvivesTheRoundTrip) {
  EXPECT_EQ(ToGbk("€"), "\x80");
  for (const char* text : {"€", "价€5", "€中", "a€", "€€"}) EXPECT_EQ(FromGbk(ToGbk(text)), text) << text;
  EXPECT_EQ(FromGbk("\xD6"), "?");
  EXPECT_EQ(FromGbk("\xD6\xD0\xFF"), "中?");
}

TEST(TextHelpers, TrimRemovesBlanksAndControlCharacters) {
  EXPECT_EQ(Trim("\t 子 0 \r\n"), "子 0");
  EXPECT_EQ(Trim("  "), "");
}

TEST(TextHelpers, SplitLinesAcceptsEveryLineEnd) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Conversion, IntegerAndDateMessages) {
  EXPECT_EQ(ToInt("1980"), 1980);
  EXPECT_EQ(ToInt(" -3"), -3);
  EXPECT_THROW_MSG(ToInt("19x0"), ConversionError, "'19x0' is not a valid integer value");
  EXPECT_THROW_MSG(ParseDate("1980-2-30"), ConversionError, "'1980-2-30' is not a valid date");
  EXPECT_EQ(ParseDate("1980-1-5"), (Date{1980, 1, 5}));
  EXPECT_EQ(ParseDate("1980-01-05"), (Date{1980, 1, 5}));
  EXPECT_FALSE(TryParseDate("1980-001-05"));
  EXPECT_FALSE(TryParseDate("1980/1/5"));
}

TEST(Dates, DayNumbersFormatsAndWeekdays) {
  EXPECT_EQ(DayNumber(Date{1899, 12, 30}), 0);
  EXPECT_EQ(DayNumber(Date{1900, 1, 1}), 2);
  EXPECT_EQ(FromDayNumber(DayNumber(Date{2100, 12, 31})), (Date{2100, 12, 31}));
  EXPECT_EQ(DayOfWeek(Date{2000, 1, 1}), 6);  // a Saturday
  EXPECT_EQ(FormatDate(Date{1980, 1, 5}), "1980-01-05");
  EXPECT_EQ(FormatLongDate(Date{1980, 1, 5}), "1980年1月5日");
  EXPECT_EQ(FormatTime(9, 5, 7), "9:05:07");
  for (int n = DayNumber(Date{1899, 1, 1}); n < DayNumber(Date{2101, 1, 1}); ++n)
    ASSERT_EQ(DayNumber(FromDayNumber(n)), n);
}

TEST(Pane, AddedTextWithLineBreaksBecomesSeveralLines) {
  Pane p;
  p.Add("a\r\nb");
  p.Add("");
  EXPECT_EQ(p.Lines(), (std::vector<std::string>{"a", "b", ""}));
}

}  // namespace base_text_test
}  // namespace hm
