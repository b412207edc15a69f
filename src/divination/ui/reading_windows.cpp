// The menu entries that open the omen, article and picture windows: the
// seven omen entries of 民俗, the articles of 起名, 工具 / 造命 and 风水, and
// the picture galleries of 风水, 手相, 面相 and 痣相. Every entry opens a
// fresh modeless window.
#include <QString>

#include "divination/articles.h"
#include "divination/gallery.h"
#include "divination/omens.h"
#include "divination/ui/TFormOnther.h"
#include "divination/ui/TFrmNote.h"
#include "divination/ui/TImageInfoLoad.h"
#include "ui/window_commands.h"

namespace hm {

namespace {

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void RegisterReadingWindows(WindowRegistry& r) {
  // dxBarButton65Click (打喷嚏占卜), dxBarButton72Click (面热测占卜),
  // dxBarButton66Click ... dxBarButton70Click (心惊 to 耳鸣).
  for (const OmenCommand& c : OmenCommands()) {
    const QString caption = text(c.windowCaption);
    const int page = c.page;
    r.Add(text(c.menuCaption), [caption, page](QWidget* parent, MainState&) { OpenOmen(parent, caption, page); });
  }
  for (const ArticleEntry& a : ArticleEntries()) {
    const std::string code(a.code);
    r.Add(text(a.caption), [code](QWidget* parent, MainState&) { OpenArticle(parent, code); });
  }
  for (const GalleryItem& g : GalleryItems()) {
    const QString caption = text(g.caption);
    const int item = g.number;
    r.Add(caption, [item, caption](QWidget* parent, MainState&) { OpenGallery(parent, item, caption); });
  }
}

}  // namespace hm
