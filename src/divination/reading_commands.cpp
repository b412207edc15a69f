// The hengmu-cli verbs of the omen, article and picture windows: each prints
// what its window shows. The windows themselves are registered in
// ui/reading_windows.cpp.
#include <string>

#include "base/errors.h"
#include "base/text.h"
#include "divination/articles.h"
#include "divination/gallery.h"
#include "divination/omens.h"
#include "shell/registry.h"

namespace hm {

namespace {

// The article window's caption, then its text. A store failure ends the
// command without a word, as the window is then never shown.
int articleVerb(CliContext& c) {
  const Article a = EndQuietlyOnStoreFailure("article", [&] { return ReadArticle(c.args[0]); });
  c.out << a.title << "\n";
  for (const std::string& line : a.lines) c.out << line << "\n";
  return 0;
}

// The picture window's caption, its page count, then the text of every page.
int galleryVerb(CliContext& c) {
  const int item = ToInt(c.args[0]);
  if (!IsGalleryItem(item)) throw CliUsageError("图库没有第 " + c.args[0] + " 项");
  const int count = GalleryPageCount(item);
  c.out << GalleryCaption(item) << "\n" << count << "\n";
  for (int page = 1; page <= count; ++page)
    for (const std::string& line : SplitLines(Trim(GalleryPageOf(item, page).content))) c.out << line << "\n";
  return 0;
}

// The omen window of a page: its caption, the page, then the legend.
int omenVerb(CliContext& c) {
  const int page = ToInt(c.args[0]);
  if (page < 0 || page >= kOmenPages)
    throw CliUsageError("页须在 0 到 " + std::to_string(kOmenPages - 1) + " 之间: " + c.args[0]);
  c.out << OmenCaption(page) << "\n";
  for (const std::string& line : OmenPageLines(page)) c.out << line << "\n";
  for (const std::string& line : OmenLegend()) c.out << line << "\n";
  return 0;
}

}  // namespace

void RegisterReadingCommands(CommandRegistry& r) {
  r.AddVerb({.name = "article",
             .args = {{.name = "CODE"}},
             .summary = "文章窗口：标题，然后正文（a1-a8、b1-b13、c1-c2）",
             .run = articleVerb,
             .usesStore = true});
  r.AddVerb({.name = "gallery",
             .args = {{.name = "N"}},
             .summary = "图库窗口：标题、页数，然后每页的文字",
             .run = galleryVerb,
             .usesStore = true});
  r.AddVerb({.name = "omen",
             .args = {{.name = "PAGE"}},
             .summary = "民俗占卜窗口（页 0-6）：标题、正文、时辰说明",
             .run = omenVerb});
}

}  // namespace hm
