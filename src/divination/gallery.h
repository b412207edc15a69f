// The picture gallery of the face, mole, palm and home feng-shui entries:
// which item numbers exist, their captions, and the pages of an item in the
// content store (table `gallery` of MokFile.dll).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm {

// A window shows at most this many pages of one item.
inline constexpr int kGalleryMaxPages = 15;

struct GalleryItem {
  int number;
  std::string_view caption;  // the menu entry's caption, also the window's caption
};

// The 54 items in number order (1 to 59; 17, 40, 41, 47 and 53 are unused).
const std::vector<GalleryItem>& GalleryItems();
bool IsGalleryItem(int number);
// The caption of an item; empty for an unused number.
std::string_view GalleryCaption(int number);

// Whether a text looks like SVG: after an optional byte-order mark and
// blanks it begins with "<svg" or "<?xml".
bool LooksLikeSvg(std::string_view text);

struct GalleryPage {
  std::string svg;      // the picture, SVG text
  std::string content;  // the text under it
};

// The number of pages stored for an item (0 to kGalleryMaxPages). Throws
// StoreError.
int GalleryPageCount(int item);
// Page 1..count of an item; an empty page when there is none. Throws
// StoreError.
GalleryPage GalleryPageOf(int item, int page);

}  // namespace hm
