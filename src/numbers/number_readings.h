// The readings of the three number windows (手机号码测算, QQ号码测试,
// 任意号码分析): the text of the entry field in, the four texts the window
// shows in its result group out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

// What the result group shows, top to bottom.
struct NumberReading {
  std::string number;   // the trimmed number as typed
  std::string state;    // 状态
  std::string verdict;  // 吉凶
  std::string detail;   // 具体表现
};

// The notices of the three windows for an empty field. A text that is not a
// decimal number is read as no number at all and gets the same notice.
inline constexpr std::string_view kMobileEmptyNotice = "请输入11位手机号码！";
inline constexpr std::string_view kQQEmptyNotice = "请输入你的QQ号码！";
inline constexpr std::string_view kAnyNumberEmptyNotice = "请输入你的号码！";

// The field limits. Only digits are typed, one GBK byte each, so the limit in
// characters is also the limit in bytes that pasted text and CLI arguments
// are cut to (18 digits always fit a signed 64-bit number).
inline constexpr int kMobileFieldLength = 11;
inline constexpr int kNumberFieldLength = 18;

// A row text of the number table cut at its first two "|" into the three
// results; a text without "|" (the fallback) is all 具体表现.
NumberReading SplitOmenText(std::string number, std::string_view rowText);

// The key of the `shouji` table for a mobile number: characters 8 to 11 read
// as a number n, written as n mod 80, with 80 for a multiple of 80 (the table
// has rows 1 to 80). Nothing when the number has fewer than 8 characters or
// those characters are not all digits.
std::optional<std::string> shoujiinfostr(std::string_view mobileNumber);

// 测算 of the QQ and the any-number window: the number's row of the table.
// Throws Notice (the window's empty-number notice) for an empty field or a
// text that is not a decimal number.
NumberReading ReadQQNumber(std::string_view fieldText);
NumberReading ReadAnyNumber(std::string_view fieldText);

// 测算 of the mobile window: the `shouji` row of the number's key, each value
// trimmed; no row leaves the three results empty. Throws Notice
// "请输入11位手机号码！" for an empty field, a text that is not a decimal
// number or one shorter than 8 characters, and SilentAbort when the store
// fails (the window keeps what it showed).
NumberReading ReadMobileNumber(std::string_view fieldText);

}  // namespace hm
