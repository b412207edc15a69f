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
  return "测算结果:" + FingerprintReading(Trim(fieldText));
}

bool FingerprintKeyAllowed(char32_t key) {
  return key == 'o' || key == 'x' || key == '\b' || key == '\r';
}

}  // namespace hm
