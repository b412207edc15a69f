// The net-name reading: the letter string of a nickname, the personality of
// its last letter, the two result lines, and the pinyin table checked for
// every GBK code against Unicode's Unihan data.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "base/text.h"
#include "numbers/letter_traits.h"
#include "numbers/net_name.h"
#include "numbers/pinyin_table.h"
#include "support/test_support.h"

namespace hm {
namespace numbers_net_name_test {

TEST(CharacterLetters, EachKindOfCharacter) {
  const struct {
    const char* label;
    const char* nickname;  // UTF-8, converted to GBK as the window does
    const char* letters;
  } cases[] = {
      {"Latin letters in upper case, punctuation dropped", "abc!", "ABC"},
      {"digits kept", "a7", "A7"},
      {"Chinese characters by the first letter of their pinyin", "张三", "ZS"},
      {"a character of several readings has its customary one", "行了", "XL"},
      {"ü is written v, so its first letter is the initial", "绿女", "LN"},
      {"full-width letters and digits as half-width ones", "ＡｂＣ１", "ABC1"},
      {"full-width punctuation of row A3 dropped", "！＃％", ""},
      {"the ideographic space (row A1) has no reading: ?", "　", "?"},
      {"small roman numerals of row A2", "ⅰⅹ", "110"},
      {"numbers with a full stop", "⒈⒓⒛", "11220"},
      {"numbers in brackets", "⑴⒇", "120"},
      {"circled numbers", "①⑩", "110"},
      {"bracketed Chinese numbers", "㈠㈩", "110"},
      {"capital roman numerals", "ⅠⅫ", "112"},
      {"capital Greek letters by their Latin spelling", "ΑΘΦΧΨΩ", "ATHPHKHPSO"},
      {"small Greek letters in upper case too", "αβγθω", "ABGTHO"},
      {"other codes of the Greek row give ?", "︵", "?"},
      {"a character of GBK without a reading gives ?", "兙", "?"},
      {"a character GBK cannot encode reads as ? and is dropped", "a😀", "A"},
      {"punctuation of row A1 has no reading: ?", "、。", "??"},
      {"blanks dropped", "a b", "AB"},
  };
  for (const auto& c : cases) EXPECT_EQ(CharacterLetters(ToGbk(c.nickname)), c.letters) << c.label;
}

TEST(CharacterLetters, ByteLevelRules) {
  const struct {
    const char* label;
    std::string gbk;
    const char* letters;
  } cases[] = {
      {"a lead byte at the end stands alone and is dropped", std::string("A\xD5"), "A"},
      {"a lead byte before a byte below 0x40 stands alone",
       std::string("\xD5"
                   "1"),
       "1"},
      {"codes of row A2 below trail A1 give ?", std::string("\xA2\x50"), "?"},
      {"codes of row A2 between the numbered runs give nothing", std::string("\xA2\xAB\xA2\xE3\xA2\xFE"), ""},
      {"codes of row A3 below trail A1 are dropped", std::string("\xA3\x41\xA3\xA0"), ""},
      {"codes of the Greek row below trail A1 give ?", std::string("\xA6\x41"), "?"},
      {"a trail byte 0xFF is outside the table: ?", std::string("\xB0\xFF"), "?"},
      {"an unassigned code gives ?", std::string("\xA9\xA0"), "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(CharacterLetters(c.gbk), c.letters) << c.label;
}

TEST(CharacterLetters, CutTo255Characters) {
  const std::string many(300, 'a');
  EXPECT_EQ(CharacterLetters(many), std::string(255, 'A'));
  std::string greek;
  for (int k = 0; k < 200; ++k) greek += "\xA6\xA8";  // Θ, two letters each
  EXPECT_EQ(CharacterLetters(greek).size(), 255u);
}

TEST(NetNamePersonality, TheLastLetterDecides) {
  const struct {
    const char* label;
    const char* nickname;
    const char* letter;  // "" for an empty personality
  } cases[] = {
      {"ending in 张: z", "小张", "z"},
      {"ending in the digit 7: g", "abc7", "g"},
      {"ending in ⒓ (12): b", "⒓", "b"},
      {"ending in Θ (TH): h", "Θ", "h"},
      {"abc! drops the !: c", "abc!", "c"},
      {"digit 0: j", "0", "j"},
      {"digit 1: a", "1", "a"},
      {"digit 9: i", "9", "i"},
      {"upper and lower case alike", "ABC", "c"},
      {"full-width letters count like half-width ones", "ＡＢｃ", "c"},
      {"a full-width digit like a half-width one", "１２", "b"},
      {"trailing punctuation skipped, full-width too", "张三!!！", "s"},
      {"a Chinese full stop has no reading: empty", "张三。", ""},
      {"only earlier letters are ignored", "zzzy", "y"},
      {"punctuation only: empty", "!!!", ""},
      {"ending in a character without a reading: empty", "a兙", ""},
      {"ending in a Greek-row symbol: empty", "a︵", ""},
      {"empty nickname: empty", "", ""},
      {"Ⅻ reads 12: b", "Ⅻ", "b"},
  };
  for (const auto& c : cases) {
    const std::string expected = *c.letter ? std::string(texts::kLetterTraits[*c.letter - 'a'].text) : std::string();
    EXPECT_EQ(NetNamePersonality(c.nickname), expected) << c.label;
  }
}

TEST(NetNamePersonality, TheQuotedTexts) {
  EXPECT_EQ(NetNamePersonality("张"), "老实，想问题容易兜圈子");
  EXPECT_EQ(NetNamePersonality("7"), "大丈夫主义者");
  EXPECT_EQ(NetNamePersonality("0"), " 煽情高手");  // stored with its blank
  EXPECT_EQ(NetNamePersonality("h"), " 自立，自强，可依靠 ");
  std::string letters;
  for (const auto& t : texts::kLetterTraits) letters += t.letter;
  EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
}

TEST(NetNamePersonality, TextThatIsNotUtf8DoesNotConvert) {
  EXPECT_THROW(NetNamePersonality("a\xFF"), std::invalid_argument);
}

TEST(ReadNetName, TheTwoLines) {
  const struct {
    const char* label;
    const char* field;
    const char* name;
    const char* personality;
  } cases[] = {
      {"trimmed name, text trimmed of its blanks", "  0 ", "你的网名：0", "你的性格：煽情高手"},
      {"both ends trimmed", "小h", "你的网名：小h", "你的性格：自立，自强，可依靠"},
      {"a Chinese name", "张", "你的网名：张", "你的性格：老实，想问题容易兜圈子"},
      {"punctuation only: no letter to read, not a notice", "!?", "你的网名：!?",
       "你的性格：网名末尾没有可以解读的字母、数字或汉字，请换一个网名再试！"},
      {"text that does not convert", "a\xFF", "你的网名：a\xFF", "请重新输入网名，请不要输入特殊字符！"},
  };
  for (const auto& c : cases) {
    const NetNameLines lines = ReadNetName(c.field);
    EXPECT_EQ(lines.name, c.name) << c.label;
    EXPECT_EQ(lines.personality, c.personality) << c.label;
  }
  EXPECT_THROW_MSG(ReadNetName(""), Notice, "请输入你的网名！");
  EXPECT_THROW_MSG(ReadNetName(" \t "), Notice, "请输入你的网名！");
}

// ---------------------------------------------------------------------------
// The pinyin table against Unihan.

TEST(PinyinTable, SyllablesAreToneless) {
  ASSERT_GT(PinyinSyllableCount, 400u);
  EXPECT_EQ(PinyinSyllables[0], "");
  for (std::size_t k = 1; k <= PinyinSyllableCount; ++k) {
    const std::string_view s = PinyinSyllables[k];
    EXPECT_TRUE(!s.empty() && s.size() <= 6) << k;
    for (char c : s) EXPECT_TRUE(c >= 'a' && c <= 'z') << s;
    if (k > 1) {
      EXPECT_LT(PinyinSyllables[k - 1], s) << "sorted and unique at " << k;
    }
  }
  const struct {
    const char* character;
    const char* syllable;
  } cases[] = {{"行", "xing"}, {"了", "le"},  {"张", "zhang"}, {"绿", "lv"},
               {"女", "nv"},   {"略", "lve"}, {"庄", "zhuang"}};
  for (const auto& c : cases) {
    const std::string gbk = ToGbk(c.character);
    ASSERT_EQ(gbk.size(), 2u);
    const auto number = GbkSyllableOf(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1]));
    ASSERT_GT(number, 0) << c.character;
    ASSERT_LE(number, PinyinSyllableCount);
    EXPECT_EQ(PinyinSyllables[number], c.syllable) << c.character;
  }
}

const char* unicodeDir() {
  const char* dir = std::getenv("UNICODE_DIR");
  return dir ? dir : "/usr/share/unicode";
}

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = Utf8CharLength(b);
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

// Canonical decompositions of UnicodeData.txt (no <tag>): the first code
// point of each, enough to fold a compatibility ideograph (NFC) and to find
// the base letter of an accented pinyin letter.
std::map<char32_t, std::vector<char32_t>> canonicalDecompositions() {
  std::map<char32_t, std::vector<char32_t>> out;
  std::ifstream in(std::string(unicodeDir()) + "/UnicodeData.txt");
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, ';');) fields.push_back(f);
    if (fields.size() < 6 || fields[5].empty() || fields[5][0] == '<') continue;
    std::vector<char32_t> parts;
    std::stringstream d(fields[5]);
    for (std::string hex; d >> hex;) parts.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    out[static_cast<char32_t>(std::stoul(fields[0], nullptr, 16))] = parts;
  }
  return out;
}

// First code point of the first kMandarin reading of every character.
std::map<char32_t, char32_t> mandarinFirstCodePoints() {
  std::map<char32_t, char32_t> out;
  const std::string command = std::string("bzcat '") + unicodeDir() + "/Unihan_Readings.txt.bz2' 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  while (std::fgets(buf.data(), buf.size(), p)) {
    const std::string_view line(buf.data());
    const auto tab1 = line.find('\t');
    if (line.substr(0, 2) != "U+" || tab1 == std::string_view::npos) continue;
    const auto tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || line.substr(tab1 + 1, tab2 - tab1 - 1) != "kMandarin") continue;
    const char32_t cp = static_cast<char32_t>(std::stoul(std::string(line.substr(2, tab1 - 2)), nullptr, 16));
    out[cp] = decodeUtf8(line.substr(tab2 + 1, Utf8CharLength(static_cast<unsigned char>(line[tab2 + 1]))))[0];
  }
  pclose(p);
  return out;
}

TEST(PinyinTable, EveryGbkHanCharacterWithAMandarinReadingGetsItsFirstLetter) {
  const auto readings = mandarinFirstCodePoints();
  const auto decompositions = canonicalDecompositions();
  if (readings.empty() || decompositions.empty()) GTEST_SKIP() << "Unihan data not found under " << unicodeDir();

  const auto baseOf = [&](char32_t c) {
    for (auto it = decompositions.find(c); it != decompositions.end(); it = decompositions.find(c)) c = it->second[0];
    return c;
  };
  int withReading = 0;
  int tableEntries = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      if (GbkSyllableOf(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)) != 0) ++tableEntries;
      if (lead == 0xA2 || lead == 0xA3 || lead == 0xA6) continue;  // the symbol rows
      const std::u32string decoded = decodeUtf8(FromGbk(code));
      std::string expected = "?";
      if (decoded.size() == 1 && decoded[0] != U'?') {
        char32_t c = decoded[0];
        // NFC folds a compatibility ideograph whose decomposition is one character.
        if (auto it = decompositions.find(c); it != decompositions.end() && it->second.size() == 1) c = it->second[0];
        if (auto it = readings.find(c); it != readings.end()) {
          const char32_t letter = baseOf(it->second);
          ASSERT_TRUE(letter >= U'a' && letter <= U'z') << std::hex << lead << trail;
          expected = std::string(1, static_cast<char>(letter - U'a' + U'A'));
          ++withReading;
        }
      }
      ASSERT_EQ(CharacterLetters(code), expected) << "GBK code " << std::hex << lead << ' ' << trail;
    }
  }
  EXPECT_GT(withReading, 20000);
  EXPECT_EQ(tableEntries, withReading) << "the symbol rows hold no readings";
}

}  // namespace numbers_net_name_test
}  // namespace hm
