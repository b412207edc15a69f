// GBK <-> UTF-8 and the GBK-width helpers: text that GBK can hold survives
// the round trip, conversions always give valid UTF-8, and cutting by GBK
// bytes or characters never exceeds the limit nor splits a character.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"
#include "fuzz_support.h"

namespace {

using namespace hm;
using hm::fuzz::Hex;

// The input as UTF-8 text, as typed into a field.
void checkUtf8Text(std::string_view u, std::size_t limit) {
  const std::string g = ToGbk(u);
  FUZZ_CHECK(GbkLength(u) == g.size(), Hex(u));
  FUZZ_CHECK(IsValidUtf8(FromGbk(g)), Hex(u));
  const bool encodable = IsGbkEncodable(u);
  if (encodable) {
    FUZZ_CHECK(IsValidUtf8(u), Hex(u));
    FUZZ_CHECK(FromGbk(g) == u, Hex(u) + "-> " + Hex(g) + "-> " + Hex(FromGbk(g)));
    FUZZ_CHECK(std::count(g.begin(), g.end(), '?') == std::count(u.begin(), u.end(), '?'), Hex(u));
  }
  if (std::all_of(u.begin(), u.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    FUZZ_CHECK(g == u, Hex(u));

  // Cutting by GBK bytes: a prefix that fits, one more character would not.
  const std::string cut = GbkTruncate(u, limit);
  FUZZ_CHECK(u.substr(0, cut.size()) == cut, Hex(u));
  FUZZ_CHECK(GbkLength(cut) <= limit, Hex(u) + " limit " + std::to_string(limit));
  if (cut.size() < u.size()) {
    const std::size_t next = Utf8CharLength(static_cast<unsigned char>(u[cut.size()]));
    FUZZ_CHECK(GbkLength(u.substr(0, std::min(u.size(), cut.size() + next))) > limit,
               Hex(u) + " limit " + std::to_string(limit));
  }
  if (IsValidUtf8(u)) FUZZ_CHECK(IsValidUtf8(cut), Hex(u));

  const std::string_view wide = GbkWidthTruncate(u, limit);
  FUZZ_CHECK(u.substr(0, wide.size()) == wide, Hex(u));
  if (encodable) FUZZ_CHECK(IsValidUtf8(wide), Hex(u));

  // Cutting by characters.
  const std::string chars = Utf8Truncate(u, limit);
  FUZZ_CHECK(u.substr(0, chars.size()) == chars, Hex(u));
  FUZZ_CHECK(Utf8Length(chars) == std::min(limit, Utf8Length(u)), Hex(u) + " limit " + std::to_string(limit));
  if (IsValidUtf8(u)) FUZZ_CHECK(IsValidUtf8(chars), Hex(u));

  // A slice of the GBK bytes is always UTF-8 and, for encodable text, the
  // very bytes of the slice.
  const std::size_t start = limit % 7;
  const std::string slice = GbkSlice(u, start, limit);
  FUZZ_CHECK(IsValidUtf8(slice), Hex(u));
  if (encodable && start >= 1 && start <= g.size()) {
    const std::string bytes = g.substr(start - 1, limit);
    if (FromGbk(bytes).find('?') == std::string::npos) FUZZ_CHECK(ToGbk(slice) == bytes, Hex(u));
  }

  const std::string trimmed = Trim(u);
  FUZZ_CHECK(trimmed.empty() || (static_cast<unsigned char>(trimmed.front()) > ' ' &&
                                 static_cast<unsigned char>(trimmed.back()) > ' '),
             Hex(u));
}

// The input as GBK bytes, as read from a record or a rule file.
void checkGbkBytes(std::string_view b) {
  const std::string u = FromGbk(b);
  FUZZ_CHECK(IsValidUtf8(u), Hex(b));
  FUZZ_CHECK(IsGbkEncodable(u), Hex(b) + "-> " + Hex(u));
  // Bytes that convert without a replacement come back as they were.
  if (std::count(u.begin(), u.end(), '?') == std::count(b.begin(), b.end(), '?'))
    FUZZ_CHECK(ToGbk(u) == b, Hex(b) + "-> " + Hex(u) + "-> " + Hex(ToGbk(u)));
  // A second round changes nothing.
  FUZZ_CHECK(FromGbk(ToGbk(u)) == u, Hex(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return -1;
  const std::string_view text = hm::fuzz::AsText(data, size);
  checkUtf8Text(text, size == 0 ? 0 : data[0] % 24);
  checkGbkBytes(text);
  return 0;
}
