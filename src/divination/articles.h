// The articles of the content store (table `Noter` of MokBirth.dll) and the
// menu entries that open them, each by a short code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct ArticleEntry {
  std::string_view caption;  // the menu entry
  std::string_view code;     // Cid in Noter
};

// Every article menu entry, in menu order. 姓名原理 stands in two menus
// (起名 and 工具 / 造命 / 八字与姓名) and opens a1 from both.
const std::vector<ArticleEntry>& ArticleEntries();

struct Article {
  std::string title;               // the window's caption
  std::vector<std::string> lines;  // the text, one line per line break
};

// The caption of an article that is not stored.
inline constexpr std::string_view kArticleFallbackTitle = "算命";

// The article of a code: its title and text, both trimmed; a code without a
// row gives the caption "算命" and no lines. The code is bound, never
// spliced into the statement. Throws StoreError.
Article ReadArticle(const std::string& code);

}  // namespace hm
