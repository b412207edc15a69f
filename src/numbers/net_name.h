// 网名分析: a nickname turned into Latin letters (Chinese characters by the
// first letter of their pinyin), and the personality its last letter reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hm {

// The longest letter string CharacterLetters returns.
inline constexpr std::size_t kMaxCharacterLetters = 255;
// The nickname field holds at most this many GBK bytes.
inline constexpr std::size_t kNetNameFieldBytes = 18;

// The letter string of a GBK text, byte by byte: digits and Latin letters in
// upper case, a Chinese character by the first letter of its syllable ("?"
// without a reading), the numbered symbols of row 0xA2 as decimal digits,
// full-width digits and letters as half-width ones, Greek letters by their
// Latin spelling (Θ -> TH). Everything else is dropped. At most 255
// characters.
std::string CharacterLetters(std::string_view gbk);

// The personality of a nickname (UTF-8): the sketch of the last character of
// its letter string, digits read as letters (1 -> A ... 9 -> I, 0 -> J), as
// stored (untrimmed). Empty for an empty nickname and when the string is
// empty or ends in "?". Throws std::invalid_argument for a text that is not
// UTF-8, which the reading cannot convert.
std::string NetNamePersonality(std::string_view nickname);

// The two lines of the window's result after 测算.
struct NetNameLines {
  std::string name;         // "你的网名：" + the nickname
  std::string personality;  // "你的性格：" + the personality, trimmed
};

// The personality line's text when the nickname's letter string is empty or
// ends in a character without a reading.
inline constexpr const char* kNoLetterToRead = "网名末尾没有可以解读的字母、数字或汉字，请换一个网名再试！";

// 测算 on the field's text: trims it; an empty name is the notice
// "请输入你的网名！" (thrown as Notice). A nickname that the reading cannot
// convert gets the personality line "请重新输入网名，请不要输入特殊字符！"; one
// with nothing to read, "你的性格：" and kNoLetterToRead.
NetNameLines ReadNetName(std::string_view fieldText);

}  // namespace hm
