#include "divination/zhuge.h"

#include <cstdio>

#include "base/content.h"
#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "names/strokes.h"

namespace hm {

namespace {

// The last digit of a stroke number, a remainder of 0 counting as 1, so
// every character gives a digit from 1 to 9.
int strokeDigit(std::string_view character) {
  const int d = StrokeCount(character) % 10;
  return d == 0 ? 1 : d;
}

}  // namespace

std::string ZhugeVerseId(std::string_view c1, std::string_view c2, std::string_view c3) {
  const std::string a = Trim(c1), b = Trim(c2), c = Trim(c3);
  if (a.empty() || b.empty() || c.empty()) return {};
  int n = strokeDigit(a) * 100 + strokeDigit(b) * 10 + strokeDigit(c);
  // 384 verses: the numbers 111-999 fold back into 0-383.
  if (n >= 768)
    n -= 768;
  else if (n >= 384)
    n -= 384;
  char id[8];
  std::snprintf(id, sizeof id, "%03d", n);
  return id;
}

std::string ZhugeVerseText(std::string_view c1, std::string_view c2, std::string_view c3, VersePart part) {
  ContentQuery q(ContentFile::MokFile, "select title,content from zhuge where id = ? limit 1",
                 {ZhugeVerseId(c1, c2, c3)});
  q.Open();
  if (q.IsEmpty()) return {};
  if (part == VersePart::Title) return Trim(q.Text(0));
  return UnscrambleText(Trim(q.Text(1))).value_or(std::string());
}

std::array<std::string, 3> SplitThreeCharacters(std::string_view joined) {
  return {GbkSlice(joined, 1, 2), GbkSlice(joined, 3, 2), GbkSlice(joined, 5, 2)};
}

void CheckZhugeFields(std::string_view field1, std::string_view field2, std::string_view field3) {
  if (Trim(field1).empty() && Trim(field2).empty() && Trim(field3).empty()) throw Notice("请输入要测的字!");
}

void WriteZhugeDivination(std::string_view field1, std::string_view field2, std::string_view field3, Pane& pane) {
  CheckZhugeFields(field1, field2, field3);
  const std::string joined = Trim(field1) + Trim(field2) + Trim(field3);
  pane.Clear();
  pane.Add("你测算的三个字是:" + joined + " 解析如下...");
  pane.Add("");
  const auto [c1, c2, c3] = SplitThreeCharacters(joined);
  try {
    pane.Add("    " + ZhugeVerseText(c1, c2, c3, VersePart::Title));
    pane.Add("");
    pane.Add("    " + ZhugeVerseText(c1, c2, c3, VersePart::Reading));
  } catch (const StoreError&) {
    // The heading stays; the verse is left out without a word.
  }
  pane.Show();
}

bool ZhugeKeyAllowed(char32_t key) {
  return key >= 127 || key == '\b' || key == '\r';
}

}  // namespace hm
