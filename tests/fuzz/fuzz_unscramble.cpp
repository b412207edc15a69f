// The scrambled columns of the content store: UnscrambleText reads any text
// (one bell per pair that is not hex, nothing without a single byte) and
// gives valid UTF-8; ScrambleText and UnscrambleText undo each other for
// every text GBK can hold, with the store's key and with any other.
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/content.h"
#include "base/text.h"
#include "fuzz_support.h"

namespace {

using namespace hm;
using hm::fuzz::Hex;

int g_bells = 0;

bool isHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

void checkStoredText(std::string_view text) {
  int badPairs = 0, goodPairs = 0;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) (isHex(text[i]) && isHex(text[i + 1]) ? goodPairs : badPairs)++;
  g_bells = 0;
  const std::optional<std::string> plain = UnscrambleText(text);
  FUZZ_CHECK(g_bells == badPairs, Hex(text));
  FUZZ_CHECK(plain.has_value() == (goodPairs > 0), Hex(text));
  if (plain) FUZZ_CHECK(IsValidUtf8(*plain), Hex(text));
}

void checkRoundTrip(std::string_view text, std::uint16_t key, int rounds) {
  if (text.empty() || !IsGbkEncodable(text)) return;
  const std::string stored = ScrambleText(text, key, rounds);
  FUZZ_CHECK(stored.size() == 2 * ToGbk(text).size(), Hex(text));
  FUZZ_CHECK(stored.find_first_not_of("0123456789ABCDEF") == std::string::npos, Hex(text));
  g_bells = 0;
  const std::optional<std::string> back = UnscrambleText(stored, key, rounds);
  FUZZ_CHECK(g_bells == 0, Hex(text));
  FUZZ_CHECK(back && *back == text, Hex(text) + " key " + std::to_string(key) + " rounds " + std::to_string(rounds) +
                                        " -> " + (back ? Hex(*back) : std::string("nothing")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return -1;
  static const bool bellSet = [] {
    SetBellHandler([] { ++g_bells; });
    return true;
  }();
  (void)bellSet;
  const std::string_view text = hm::fuzz::AsText(data, size);
  checkStoredText(text);
  checkRoundTrip(text, kScrambleKey, kScrambleRounds);
  // The first bytes pick another key and number of rounds for the text after them.
  if (size >= 3) {
    std::uint16_t key = 0;
    std::memcpy(&key, data, 2);
    checkRoundTrip(text.substr(3), key, data[2] % 16);
  }
  return 0;
}
