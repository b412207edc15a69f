#include "base/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <stdexcept>

#include "base/errors.h"

namespace hm {

namespace {

// One converter per direction per thread; iconv keeps shift state, so every
// call resets it before use.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  iconv_t get() {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  iconv_t cd_;
};

iconv_t toGbk() {
  thread_local Iconv cd("GBK", "UTF-8");
  return cd.get();
}
iconv_t fromGbk() {
  thread_local Iconv cd("UTF-8", "GBK");
  return cd.get();
}

// Converts one chunk; returns false if the converter rejects it. glibc drops
// the Unicode tag characters (U+E0000-U+E007F) without a word, as if they
// converted to nothing; a character that leaves no bytes behind was not
// converted, so it counts as rejected too.
bool convertChunk(iconv_t cd, std::string_view in, std::string& out) {
  char buf[16];
  char* inp = const_cast<char*>(in.data());
  std::size_t inleft = in.size();
  char* outp = buf;
  std::size_t outleft = sizeof buf;
  if (iconv(cd, &inp, &inleft, &outp, &outleft) == static_cast<std::size_t>(-1) || inleft != 0) return false;
  if (outp == buf && !in.empty()) return false;
  out.append(buf, static_cast<std::size_t>(outp - buf));
  return true;
}

}  // namespace

std::size_t Utf8CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::string Trim(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return std::string(text.substr(b, e - b));
}

std::string ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  iconv_t cd = toGbk();
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    std::size_t n = Utf8CharLength(c);
    if (i + n > utf8.size() || !convertChunk(cd, utf8.substr(i, n), out)) {
      out.push_back('?');
      cd = toGbk();
    }
    i += n;
  }
  return out;
}

bool IsGbkEncodable(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) return false;
  std::string scratch;
  iconv_t cd = toGbk();
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::size_t n = Utf8CharLength(c);
    if (c >= 0x80 && !convertChunk(cd, utf8.substr(i, n), scratch)) return false;
    i += n;
  }
  return true;
}

std::string FromGbk(std::string_view gbk) {
  std::string out;
  iconv_t cd = fromGbk();
  // Sound text converts in one call; GBK keeps no state between characters,
  // so that gives the same text as the careful walk below, which only text
  // with a stray byte needs.
  {
    out.resize(gbk.size() * 3 + 4);
    char* inp = const_cast<char*>(gbk.data());
    std::size_t inleft = gbk.size();
    char* outp = out.data();
    std::size_t outleft = out.size();
    if (iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<std::size_t>(-1) && inleft == 0) {
      out.resize(out.size() - outleft);
      return out;
    }
    out.clear();
    cd = fromGbk();
  }
  out.reserve(gbk.size() * 3 / 2);
  std::size_t i = 0;
  while (i < gbk.size()) {
    unsigned char c = static_cast<unsigned char>(gbk[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    if (i + 1 < gbk.size() && convertChunk(cd, gbk.substr(i, 2), out)) {
      i += 2;
      continue;
    }
    cd = fromGbk();
    // 0x80 is a character of its own (the euro sign, which ToGbk writes as
    // that one byte); any other lone or invalid lead byte becomes one
    // replacement for it alone.
    if (!convertChunk(cd, gbk.substr(i, 1), out)) {
      cd = fromGbk();
      out.push_back('?');
    }
    ++i;
  }
  return out;
}

std::size_t GbkLength(std::string_view utf8) {
  return ToGbk(utf8).size();
}

std::string GbkSlice(std::string_view utf8, std::size_t start, std::size_t count) {
  std::string g = ToGbk(utf8);
  if (start < 1) {
    if (count <= 1 - start) return {};
    count -= 1 - start;
    start = 1;
  }
  if (start > g.size()) return {};
  return FromGbk(std::string_view(g).substr(start - 1, count));
}

std::string GbkTruncate(std::string_view utf8, std::size_t maxBytes) {
  std::size_t used = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t n = Utf8CharLength(static_cast<unsigned char>(utf8[i]));
    std::size_t w = GbkLength(utf8.substr(i, n));
    if (used + w > maxBytes) break;
    used += w;
    i += n;
  }
  return std::string(utf8.substr(0, i));
}

std::string_view GbkWidthTruncate(std::string_view utf8, std::size_t maxBytes) {
  std::size_t i = 0;
  std::size_t used = 0;
  while (i < utf8.size()) {
    const std::size_t n = Utf8CharLength(static_cast<unsigned char>(utf8[i]));
    const std::size_t w = n == 1 ? 1 : 2;
    if (used + w > maxBytes) break;
    used += w;
    i += n;
  }
  // A character cut short at the end of the text still counts whole.
  return utf8.substr(0, std::min(i, utf8.size()));
}

bool TryToInt(std::string_view text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    neg = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (neg) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

int ToInt(std::string_view text) {
  int v = 0;
  if (!TryToInt(text, v)) throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
  return v;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n;
    unsigned int cp;
    if ((c & 0xE0) == 0xC0) {
      n = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Utf8Truncate(std::string_view utf8, std::size_t maxChars) {
  // Every byte that is no continuation byte starts a character; the cut
  // falls before the start of character maxChars + 1.
  std::size_t i = 0;
  for (std::size_t seen = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (seen == maxChars) break;
      ++seen;
    }
  }
  return std::string(utf8.substr(0, i));
}

bool ContainsText(std::string_view text, std::string_view part) {
  return !part.empty() && text.find(part) != std::string_view::npos;
}

std::string JsonQuoted(std::string_view s) {
  std::string out = "\"";
  for (unsigned char ch : s) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

}  // namespace hm
