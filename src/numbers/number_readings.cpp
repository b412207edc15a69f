#include "numbers/number_readings.h"

#include <cstdint>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"
#include "numbers/number_omens.h"

namespace hm {

namespace {

// The trimmed field as a decimal number, or the window's notice.
std::string checkedNumber(std::string_view fieldText, std::string_view notice, std::int64_t& value) {
  std::string number = Trim(fieldText);
  if (number.empty() || !TryReadInt64(number, value)) throw Notice(std::string(notice));
  return number;
}

NumberReading readWholeNumber(std::string_view fieldText, std::string_view notice) {
  std::int64_t value = 0;
  std::string number = checkedNumber(fieldText, notice, value);
  return SplitOmenText(std::move(number), NumberOmenText(value));
}

}  // namespace

NumberReading SplitOmenText(std::string number, std::string_view rowText) {
  NumberReading r;
  r.number = std::move(number);
  const std::size_t first = rowText.find('|');
  if (first == std::string_view::npos) {
    r.detail = std::string(rowText);
    return r;
  }
  r.state = std::string(rowText.substr(0, first));
  const std::size_t second = rowText.find('|', first + 1);
  if (second == std::string_view::npos) {
    r.verdict = std::string(rowText.substr(first + 1));
    return r;
  }
  r.verdict = std::string(rowText.substr(first + 1, second - first - 1));
  r.detail = std::string(rowText.substr(second + 1));
  return r;
}

std::optional<std::string> shoujiinfostr(std::string_view mobileNumber) {
  if (mobileNumber.size() < 8) return std::nullopt;
  const std::string_view digits = mobileNumber.substr(7, 4);
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // The table's rows are 1 to 80: a remainder of 0 reads the last one.
  const int key = n % 80;
  return std::to_string(key == 0 ? 80 : key);
}

NumberReading ReadQQNumber(std::string_view fieldText) {
  return readWholeNumber(fieldText, kQQEmptyNotice);
}

NumberReading ReadAnyNumber(std::string_view fieldText) {
  return readWholeNumber(fieldText, kAnyNumberEmptyNotice);
}

NumberReading ReadMobileNumber(std::string_view fieldText) {
  std::int64_t value = 0;
  std::string number = checkedNumber(fieldText, kMobileEmptyNotice, value);
  const std::optional<std::string> key = shoujiinfostr(number);
  if (!key) throw Notice(std::string(kMobileEmptyNotice));

  NumberReading r;
  try {
    ContentQuery q(ContentFile::Dream, "select title,jx,content from shouji where num = ?", {*key});
    q.Open();
    r.state = Trim(q.Text(0));
    r.verdict = Trim(q.Text(1));
    r.detail = Trim(q.Text(2));
  } catch (const StoreError& e) {
    throw SilentAbort(e.what());
  }
  r.number = std::move(number);
  return r;
}

}  // namespace hm
