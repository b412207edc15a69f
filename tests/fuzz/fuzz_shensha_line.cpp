// The rule-file line parser of the spirit stars: the input is a rule file's
// bytes (GBK, any line ends), parsed line by line as the lookups read it, and
// also taken whole as one line of arbitrary bytes. Whatever the line, the
// name holds at most five characters, there are at most 21 items, a value
// fits ten GBK bytes, and the parts of a valid line are valid UTF-8.
#include <string>
#include <string_view>

#include "base/text.h"
#include "bazi/shensha.h"
#include "fuzz_support.h"

namespace {

using namespace hm;
using hm::fuzz::Hex;

bool isTrimmed(std::string_view s) {
  return s.empty() || (static_cast<unsigned char>(s.front()) > ' ' && static_cast<unsigned char>(s.back()) > ' ');
}

// Width as the rule files count it: one byte for ASCII and stray bytes, two
// for any other character.
std::size_t gbkWidth(std::string_view s) {
  std::size_t w = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8CharLength(static_cast<unsigned char>(s[i]));
    w += n == 1 ? 1 : 2;
    i += n;
  }
  return w;
}

void checkLine(std::string_view line) {
  const ShenshaRuleLine rule = ParseShenshaRuleLine(line);
  const std::string d = Hex(line);
  FUZZ_CHECK(Utf8Length(rule.Name) <= 5, d);
  FUZZ_CHECK(isTrimmed(rule.Name), d);
  FUZZ_CHECK(line.find(rule.Name) != std::string_view::npos, d);
  FUZZ_CHECK(rule.Items.size() <= 21, d);
  const bool valid = IsValidUtf8(line);
  if (valid) FUZZ_CHECK(IsValidUtf8(rule.Name), d);
  for (const auto& item : rule.Items) {
    FUZZ_CHECK(item.Key.find_first_of(",:") == std::string::npos, d + " key " + Hex(item.Key));
    FUZZ_CHECK(item.Value.find(',') == std::string::npos, d + " value " + Hex(item.Value));
    FUZZ_CHECK(isTrimmed(item.Value), d + " value " + Hex(item.Value));
    FUZZ_CHECK(gbkWidth(item.Value) <= 10, d + " value " + Hex(item.Value));
    if (valid) FUZZ_CHECK(IsValidUtf8(item.Key) && IsValidUtf8(item.Value), d);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return -1;
  const std::string_view bytes = hm::fuzz::AsText(data, size);
  for (const std::string& line : SplitLines(FromGbk(bytes))) checkLine(line);
  checkLine(bytes);
  return 0;
}
