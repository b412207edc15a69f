// The pinyin table of the net-name reading: the toneless syllables and, for
// every double-byte GBK code, the number of its character's syllable.
// Generated from Unihan by tools/gen_pinyin.py at build time (pinyin_table.cpp
// in the build tree).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hm {

// Double-byte GBK codes: lead byte 0x81 to 0xFE, trail byte 0x40 to 0xFE.
inline constexpr int kGbkLeadCount = 0xFE - 0x81 + 1;   // 126
inline constexpr int kGbkTrailCount = 0xFE - 0x40 + 1;  // 191
inline constexpr int kGbkCodeCount = kGbkLeadCount * kGbkTrailCount;

// Number of syllables; they are numbered from 1.
extern const std::size_t PinyinSyllableCount;
// Element k (1 .. PinyinSyllableCount) is syllable k in lower case, ü as v
// ("zhang", "lv"); element 0 is empty.
extern const std::string_view PinyinSyllables[];
// The syllable number of the code (lead, trail) at (lead - 0x81) * 191 +
// (trail - 0x40); 0 when the code has no Mandarin reading.
extern const std::uint16_t GbkSyllableIndex[kGbkCodeCount];

// The syllable number of a double-byte code; 0 outside the table.
inline std::uint16_t GbkSyllableOf(unsigned char lead, unsigned char trail) {
  if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) return 0;
  return GbkSyllableIndex[(lead - 0x81) * kGbkTrailCount + (trail - 0x40)];
}

}  // namespace hm
