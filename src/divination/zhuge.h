// 诸葛神数 (three-character divination): three written characters give a
// verse number from their strokes; the verse's title and reading come from
// the table zhuge and are written into the main window's result pane.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hm {

class Pane;

// Each character field holds one Chinese character: 2 GBK bytes.
inline constexpr int kZhugeFieldBytes = 2;

// The verse number, "000" to "383", of three characters; "" when any of
// them, trimmed, is empty. Throws StoreError when the stroke table fails.
std::string ZhugeVerseId(std::string_view c1, std::string_view c2, std::string_view c3);

enum class VersePart { Title, Reading };
// The title or the reading of the verse of three characters; "" when the
// table has no such verse. Throws StoreError.
std::string ZhugeVerseText(std::string_view c1, std::string_view c2, std::string_view c3, VersePart part);

// The three characters of the joined field texts, by GBK bytes 1-2, 3-4 and
// 5-6; a missing one is "".
std::array<std::string, 3> SplitThreeCharacters(std::string_view joined);

// Throws Notice "请输入要测的字!" when all three fields, trimmed, are empty:
// there is nothing to divine, and the pane keeps what it shows.
void CheckZhugeFields(std::string_view field1, std::string_view field2, std::string_view field3);

// The divination of the three field texts after 测算: the heading, then the
// verse's title and reading, into the pane, which is shown. Three empty
// fields are refused first (CheckZhugeFields). A store failure ends it
// quietly after the heading.
void WriteZhugeDivination(std::string_view field1, std::string_view field2, std::string_view field3, Pane& pane);

// The character fields' key filter: every key below code 127 is refused
// except Backspace and Enter.
bool ZhugeKeyAllowed(char32_t key);

}  // namespace hm
