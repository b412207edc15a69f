// Date and integer reading as the entry fields, --today and the CLI's numeric
// arguments use it: TryToInt/ToInt against std::from_chars, TryParseDate/
// ParseDate against a plain split of "y-m-d", and the day numbers and the
// lunar calendar on every date that parses.
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"
#include "base/errors.h"
#include "base/text.h"
#include "calendar/lunar.h"
#include "fuzz_support.h"

namespace {

using namespace hm;
using hm::fuzz::Hex;

// A message as what() shows it: up to the first NUL byte of the input.
std::string untilNul(const std::string& message) {
  return message.substr(0, message.find('\0'));
}

// Blanks and tabs, an optional sign, then decimal digits only, in int range.
std::optional<int> referenceInt(std::string_view t) {
  std::size_t i = t.find_first_not_of(" \t");
  if (i == std::string_view::npos) return std::nullopt;
  bool neg = false;
  if (t[i] == '+' || t[i] == '-') neg = t[i++] == '-';
  const std::string_view digits = t.substr(i);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  if (digits.size() - first > 12) return std::nullopt;
  long long v = 0;
  std::from_chars(digits.data() + first, digits.data() + digits.size(), v);
  if (neg) v = -v;
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

void checkInt(std::string_view text) {
  int v = 12345;
  const bool ok = TryToInt(text, v);
  const std::optional<int> want = referenceInt(text);
  FUZZ_CHECK(ok == want.has_value(), Hex(text));
  if (ok) FUZZ_CHECK(v == *want, Hex(text) + " -> " + std::to_string(v));
  try {
    const int w = ToInt(text);
    FUZZ_CHECK(ok && w == v, Hex(text));
  } catch (const ConversionError& e) {
    FUZZ_CHECK(!ok, Hex(text));
    FUZZ_CHECK(e.what() == untilNul("'" + std::string(text) + "' is not a valid integer value"), e.what());
  }
  if (ok) {
    int back = 0;
    FUZZ_CHECK(TryToInt(std::to_string(v), back) && back == v, std::to_string(v));
  }
}

// "y-m-d" after trimming: one to four digits of year, one or two of month
// and day, a real date of years 1..9999.
std::optional<Date> referenceDate(std::string_view text) {
  const std::string t = Trim(text);
  const std::size_t a = t.find('-');
  if (a == std::string::npos) return std::nullopt;
  const std::size_t b = t.find('-', a + 1);
  if (b == std::string::npos || t.find('-', b + 1) != std::string::npos) return std::nullopt;
  const std::string_view s(t);
  const std::string_view parts[3] = {s.substr(0, a), s.substr(a + 1, b - a - 1), s.substr(b + 1)};
  const std::size_t maxDigits[3] = {4, 2, 2};
  int v[3] = {};
  for (int k = 0; k < 3; ++k) {
    const std::string_view p = parts[k];
    if (p.empty() || p.size() > maxDigits[k] || p.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    std::from_chars(p.data(), p.data() + p.size(), v[k]);
  }
  if (!IsValidDate(v[0], v[1], v[2])) return std::nullopt;
  return Date{v[0], v[1], v[2]};
}

std::string show(const Date& d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Day numbers, weekdays and the lunar calendar of a valid date.
void checkDayArithmetic(const Date& d, int shift) {
  const int n = DayNumber(d);
  FUZZ_CHECK(FromDayNumber(n) == d, show(d));
  const int dow = DayOfWeek(d);
  FUZZ_CHECK(dow >= 0 && dow <= 6, show(d));
  const Date later = AddDays(d, shift);
  if (IsValidDate(later)) {
    FUZZ_CHECK(DaysBetween(d, later) == shift, show(d) + " + " + std::to_string(shift));
    FUZZ_CHECK(DayOfWeek(later) == ((dow + shift) % 7 + 7) % 7, show(d) + " + " + std::to_string(shift));
  }

  const LunarDate l = SolarToLunar(d);
  const bool inRange = Date{1900, 1, 31} <= d && d <= Date{2100, 12, 31};
  FUZZ_CHECK(inRange == (l != LunarDate{}), show(d));
  if (l.Year > kLunarFirstYear && l.Year < kLunarLastYear) {
    FUZZ_CHECK(IsValidLunarDate(l), show(d));
    FUZZ_CHECK(LunarToSolar(l) == d, show(d) + " lunar " + std::to_string(l.Year) + "/" + std::to_string(l.Month) +
                                         "/" + std::to_string(l.Day) + (l.IsLeap ? " leap" : ""));
  }
}

void checkDate(std::string_view text, int shift) {
  const std::optional<Date> d = TryParseDate(text);
  const std::optional<Date> want = referenceDate(text);
  FUZZ_CHECK(d.has_value() == want.has_value(), Hex(text));
  if (!d) {
    try {
      ParseDate(text);
      FUZZ_CHECK(false, "ParseDate accepted " + Hex(text));
    } catch (const ConversionError& e) {
      FUZZ_CHECK(e.what() == untilNul("'" + std::string(text) + "' is not a valid date"), e.what());
    }
    return;
  }
  FUZZ_CHECK(*d == *want, Hex(text));
  FUZZ_CHECK(ParseDate(text) == *d, Hex(text));
  FUZZ_CHECK(TryParseDate(FormatDate(*d)) == d, FormatDate(*d));
  checkDayArithmetic(*d, shift);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Field texts are short; longer inputs only repeat the same paths.
  if (size > 64) return -1;
  const std::string_view text = hm::fuzz::AsText(data, size);
  checkInt(text);
  // The first bytes double as a day number and a shift of up to a few
  // thousand years.
  int raw = 0;
  if (size >= 4) std::memcpy(&raw, data, 4);
  checkDate(text, raw % 1500000);
  // Any day number converts to some date without overflow; a date of years
  // 1..9999 converts back to it.
  const hm::Date any = hm::FromDayNumber(raw);
  if (hm::IsValidDate(any)) FUZZ_CHECK(hm::DayNumber(any) == raw, std::to_string(raw));
  return 0;
}
