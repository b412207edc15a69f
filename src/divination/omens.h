// The omen window's seven pages: what a sneeze, a hot face, a start of
// fright, a barking dog, a twitching eye, hot ears or ringing ears at a given
// hour foretell, and the legend of the hours under them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm {

inline constexpr int kOmenPages = 7;

struct OmenCommand {
  std::string_view menuCaption;    // the menu entry: 打喷嚏占卜, ...
  std::string_view windowCaption;  // the caption it gives the window
  int page;
};

// The seven menu entries in menu order (打喷嚏占卜 ... 耳鸣测占卜).
const std::vector<OmenCommand>& OmenCommands();

// The window caption of a page 0..6 ("打喷嚏占卜吉凶", ...).
std::string_view OmenCaption(int page);

// The text of a page 0..6 as the window shows it: the page's lines with an
// empty line between two of them.
std::vector<std::string> OmenPageLines(int page);

// The legend under the pages, line by line ("说明：" and the hours).
const std::vector<std::string>& OmenLegend();

}  // namespace hm
