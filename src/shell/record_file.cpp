#include "shell/record_file.h"

#include "base/files.h"
#include "base/text.h"

namespace hm {

namespace {

// The length of the valid UTF-8 sequence at the start of `s`; 0 when its
// first byte starts none (a stray byte).
std::size_t utf8SequenceAt(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  std::size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    if (lead == 0xE0) lo = 0xA0;  // no overlong forms
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < len || b(1) < lo || b(1) > hi) return 0;
  for (std::size_t i = 2; i < len; ++i)
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  return len;
}

}  // namespace

std::vector<std::string> DecodeRecordText(std::string_view bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
  // UTF-8 with every stray byte replaced; the stray bytes and all bytes
  // above ASCII are counted to tell a damaged UTF-8 record from GBK.
  std::string utf8;
  utf8.reserve(bytes.size());
  std::size_t stray = 0, nonAscii = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) ++nonAscii;
    const std::size_t len = utf8SequenceAt(bytes.substr(i));
    if (len == 0) {
      ++stray;
      utf8 += kReplacement;
      ++i;
      continue;
    }
    nonAscii += len - 1;
    utf8.append(bytes.substr(i, len));
    i += len;
  }
  // A few stray bytes in UTF-8 text (fewer than 1 in 100 of the bytes above
  // ASCII) are damage to a UTF-8 record; more mean the record is GBK.
  if (stray * 100 >= nonAscii && stray > 0) return SplitLines(FromGbk(bytes));
  std::string_view text = utf8;
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return SplitLines(text);
}

bool ReadRecordFile(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!ReadRegularFile(path, bytes)) return false;
  lines = DecodeRecordText(bytes);
  return true;
}

}  // namespace hm
