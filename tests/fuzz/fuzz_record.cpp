// Decoding of saved records: the lines are always valid UTF-8 without line
// ends; a UTF-8 record reads as itself; a UTF-8 record with a few stray bytes
// (fewer than 1 in 100 of its bytes above ASCII) keeps its text with one
// U+FFFD per stray byte; a GBK record reads as its text.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "fuzz_support.h"
#include "shell/record_file.h"

namespace {

using namespace hm;
using hm::fuzz::Hex;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

std::size_t highBytes(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
}

std::size_t countOf(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t p = text.find(part); p != std::string_view::npos; p = text.find(part, p + part.size())) ++n;
  return n;
}

std::string_view withoutBom(std::string_view s) {
  return s.substr(0, kBom.size()) == kBom ? s.substr(kBom.size()) : s;
}

void checkAnyBytes(std::string_view bytes) {
  const std::vector<std::string> lines = DecodeRecordText(bytes);
  for (const auto& l : lines) {
    FUZZ_CHECK(IsValidUtf8(l), Hex(bytes));
    FUZZ_CHECK(l.find_first_of("\r\n") == std::string::npos, Hex(bytes));
  }
  if (IsValidUtf8(bytes)) FUZZ_CHECK(lines == SplitLines(withoutBom(bytes)), Hex(bytes));
}

// A valid UTF-8 record with stray bytes put in at character starts: one
// replacement each while they stay under one in a hundred high bytes, the
// GBK reading otherwise.
void checkStrayBytes(std::string_view text, unsigned seed) {
  const std::size_t strays = 1 + seed % 3;
  std::string damaged(text.substr(0, text.substr(0, kBom.size()) == kBom ? kBom.size() : 0));
  std::string expected;
  std::size_t pos = damaged.size();
  std::size_t put = 0;
  const std::size_t step = std::max<std::size_t>(1, text.size() / (strays + 1));
  while (pos < text.size()) {
    std::size_t n = Utf8CharLength(static_cast<unsigned char>(text[pos]));
    if (put < strays && pos >= step * (put + 1)) {
      damaged += static_cast<char>(seed & 1 ? 0xFF : 0x80);
      expected += kReplacement;
      ++put;
    }
    damaged.append(text.substr(pos, n));
    expected.append(text.substr(pos, n));
    pos += n;
  }
  if (put == 0) return;
  const std::vector<std::string> lines = DecodeRecordText(damaged);
  if (put * 100 < highBytes(damaged))
    FUZZ_CHECK(lines == SplitLines(expected), Hex(damaged));
  else
    FUZZ_CHECK(lines == SplitLines(FromGbk(damaged)), Hex(damaged));
}

// The record written as GBK reads back as its text, unless the GBK bytes
// happen to pass for UTF-8 with a few stray bytes; then each of them is one
// replacement and there are fewer than one in a hundred.
void checkGbkRecord(std::string_view text) {
  const std::string_view body = withoutBom(text);
  if (!IsGbkEncodable(body)) return;
  const std::string gbk = ToGbk(body);
  if (IsValidUtf8(gbk)) return;
  const std::vector<std::string> lines = DecodeRecordText(gbk);
  if (lines == SplitLines(body)) return;
  const std::size_t replaced = countOf(join(lines), kReplacement);
  FUZZ_CHECK(replaced > 0 && replaced * 100 < highBytes(gbk), Hex(gbk));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 16384) return -1;
  const std::string_view bytes = hm::fuzz::AsText(data, size);
  checkAnyBytes(bytes);
  if (IsValidUtf8(bytes)) {
    checkStrayBytes(bytes, size == 0 ? 0 : data[size - 1]);
    checkGbkRecord(bytes);
  }
  return 0;
}
