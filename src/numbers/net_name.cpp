#include "numbers/net_name.h"

#include <array>
#include <stdexcept>

#include "base/errors.h"
#include "base/text.h"
#include "numbers/letter_traits.h"
#include "numbers/pinyin_table.h"

namespace hm {

namespace {

bool isDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool isLatin(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char upper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
}

// The value of a numbered symbol of row 0xA2 by its trail byte, 0 for the
// codes of the row that carry no number.
int numberedSymbolValue(unsigned char trail) {
  struct Run {
    unsigned char first;
    unsigned char last;
  };
  // ⅰ..ⅹ, ⒈..⒛, ⑴..⒇, ①..⑩, ㈠..㈩, Ⅰ..Ⅻ, each counting from 1.
  static constexpr std::array<Run, 6> runs = {
      {{0xA1, 0xAA}, {0xB1, 0xC4}, {0xC5, 0xD8}, {0xD9, 0xE2}, {0xE5, 0xEE}, {0xF1, 0xFC}}};
  for (const Run& r : runs)
    if (trail >= r.first && trail <= r.last) return trail - r.first + 1;
  return 0;
}

// Α..Ω (trail 0xA1..0xB8) and α..ω (0xC1..0xD8) by their Latin spelling.
constexpr std::array<const char*, 24> kGreek = {"A", "B", "G", "D", "E", "Z", "E", "TH", "I",  "K",  "L",  "M",
                                                "N", "X", "O", "P", "R", "S", "T", "U",  "PH", "KH", "PS", "O"};

void appendSymbol(unsigned char lead, unsigned char trail, std::string& out) {
  switch (lead) {
    case 0xA2:
      if (trail < 0xA1) {
        out += '?';
      } else if (const int value = numberedSymbolValue(trail)) {
        out += std::to_string(value);
      }
      return;
    case 0xA3: {
      // Full-width ASCII: the half-width character 0x80 below the trail.
      const auto half = static_cast<unsigned char>(trail - 0x80);
      if (trail >= 0xA1 && (isDigit(half) || isLatin(half))) out += upper(half);
      return;
    }
    case 0xA6:
      if (trail >= 0xA1 && trail <= 0xB8)
        out += kGreek[trail - 0xA1];
      else if (trail >= 0xC1 && trail <= 0xD8)
        out += kGreek[trail - 0xC1];
      else
        out += '?';
      return;
  }
}

}  // namespace

std::string CharacterLetters(std::string_view gbk) {
  std::string out;
  std::size_t i = 0;
  while (i < gbk.size()) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    if (lead < 0x81 || i + 1 >= gbk.size() || static_cast<unsigned char>(gbk[i + 1]) < 0x40) {
      if (isDigit(lead) || isLatin(lead)) out += upper(lead);
      ++i;
      continue;
    }
    const auto trail = static_cast<unsigned char>(gbk[i + 1]);
    i += 2;
    if (lead == 0xA2 || lead == 0xA3 || lead == 0xA6) {
      appendSymbol(lead, trail, out);
    } else if (const std::uint16_t syllable = GbkSyllableOf(lead, trail)) {
      out += upper(static_cast<unsigned char>(PinyinSyllables[syllable][0]));
    } else {
      out += '?';
    }
  }
  if (out.size() > kMaxCharacterLetters) out.resize(kMaxCharacterLetters);
  return out;
}

std::string NetNamePersonality(std::string_view nickname) {
  if (nickname.empty()) return {};
  if (!IsValidUtf8(nickname)) throw std::invalid_argument("nickname is not UTF-8");
  const std::string letters = CharacterLetters(ToGbk(nickname));
  if (letters.empty()) return {};
  char last = letters.back();
  // Digits read as letters: 1 -> A ... 9 -> I, 0 -> J.
  if (last >= '1' && last <= '9') last = static_cast<char>('A' + (last - '1'));
  if (last == '0') last = 'J';
  if (last >= 'A' && last <= 'Z') last = static_cast<char>(last - 'A' + 'a');
  if (last < 'a' || last > 'z') return {};
  return std::string(texts::kLetterTraits[last - 'a'].text);
}

NetNameLines ReadNetName(std::string_view fieldText) {
  const std::string nickname = Trim(fieldText);
  if (nickname.empty()) throw Notice("请输入你的网名！");
  NetNameLines lines;
  lines.name = "你的网名：" + nickname;
  try {
    const std::string personality = Trim(NetNamePersonality(nickname));
    // A name of signs only ("!!!") leaves no letter to read, and a last
    // character without a known reading has no sketch: the line says so
    // instead of standing empty.
    lines.personality = "你的性格：" + (personality.empty() ? std::string(kNoLetterToRead) : personality);
  } catch (const std::exception&) {
    lines.personality = "请重新输入网名，请不要输入特殊字符！";
  }
  return lines;
}

}  // namespace hm
