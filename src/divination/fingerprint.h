// 指纹论命: the pattern of five fingers, thumb first, as a code of "o" (a
// whorl, 斗 or 箩) and "x" (a loop, 簸箕), and the reading of that code from
// the table zhiwen.
#pragma once

#include <string>
#include <string_view>

namespace hm {

// The code field holds at most five letters.
inline constexpr int kFingerprintCodeLength = 5;

// The reading of a code, as typed (no check of its length or letters); ""
// when the table has no row for it. Throws StoreError.
std::string FingerprintReading(std::string_view code);

// The result label after 测算 on the field's text: "测算结果:" and the
// reading of the trimmed code, its capital O and X read as o and x (the
// window's instruction writes them as capitals). Throws StoreError.
std::string FingerprintResult(std::string_view fieldText);

// The code field's key filter: only "o", "x", "O", "X", Backspace and Enter.
bool FingerprintKeyAllowed(char32_t key);

}  // namespace hm
