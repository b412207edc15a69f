// The eighty-one number table: every whole number from 1 on reads as one of
// the 81 omen verses. The QQ and any-number windows show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

// What 0 and a negative number read: they have no verse.
inline constexpr std::string_view kNumberOmenFallback = "对不起,此号不在分解之类。";

// The 81 row texts, index 0 to 80 for the numbers 1 to 81. Each is "OMEN|VERDICT|TYPE TEXT", the
// type text being "主人性格类型：[LABEL]，其具体表现为：" and the description
// that goes with the label.
const std::array<std::string, 81>& NumberOmenTable();

// The verse of the number: 1 to 81 read their own row (index number - 1), a
// number above 81 loses 80 until it is 81 or less (82 reads as 2, 162 as
// 2), and 0 or a negative number reads the fallback text.
std::string NumberOmenText(std::int64_t number);
// The same for a decimal text. Throws ConversionError ("'TEXT' is not a
// valid integer value") when the text is not a 64-bit decimal number.
std::string NumberOmenText(std::string_view numberText);

// Reads an optional sign and at least one decimal digit, nothing else, into
// a signed 64-bit number. False when the text is anything else or too large.
bool TryReadInt64(std::string_view text, std::int64_t& value);

}  // namespace hm
