#include "divination/fingerprint.h"

#include "base/content.h"
#include "base/text.h"

namespace hm {

std::string FingerprintReading(std::string_view code) {
  const std::string stored =
      LookupText(ContentFile::MokFile, "select content from zhiwen where zhiwen = ? limit 1", {std::string(code)});
  return UnscrambleText(stored).value_or(std::string());
}

std::string FingerprintResult(std::string_view fieldText) {
  std::string code = Trim(fieldText);
  for (char& c : code)
    if (c == 'O' || c == 'X') c = static_cast<char>(c - 'A' + 'a');
  return "测算结果:" + FingerprintReading(code);
}

bool FingerprintKeyAllowed(char32_t key) {
  return key == 'o' || key == 'x' || key == 'O' || key == 'X' || key == '\b' || key == '\r';
}

}  // namespace hm
