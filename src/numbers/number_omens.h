// The eighty-one number table: every whole number reads as one of 81 omen
// rows by its remainder modulo 81. The QQ and any-number windows show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

// What a negative number reads: it has no row of the table.
inline constexpr std::string_view kNumberOmenFallback = "对不起,此号不在分解之类。";

// The 81 row texts, index 0 to 80. Each is "OMEN|VERDICT|TYPE TEXT", the
// type text being "主人性格类型：[LABEL]，其具体表现为：" and the description
// that goes with the label.
const std::array<std::string, 81>& NumberOmenTable();

// The row of the number's remainder modulo 81. The remainder keeps the sign
// of the number, so a negative number reads the fallback text.
std::string NumberOmenText(std::int64_t number);
// The same for a decimal text. Throws ConversionError ("'TEXT' is not a
// valid integer value") when the text is not a 64-bit decimal number.
std::string NumberOmenText(std::string_view numberText);

// Reads an optional sign and at least one decimal digit, nothing else, into
// a signed 64-bit number. False when the text is anything else or too large.
bool TryReadInt64(std::string_view text, std::int64_t& value);

}  // namespace hm
