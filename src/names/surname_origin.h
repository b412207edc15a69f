// Surname origin (姓氏起源): the surnames the store knows and the origin
// text of one of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Every stored surname, trimmed, in the store's order (the window sorts them
// for the reader). Throws StoreError.
std::vector<std::string> StoredSurnames();

// What the text area shows after a search for the typed text:
//   - an empty text (after trimming) clears it: no lines;
//   - a stored surname: its origin, trimmed of surrounding blanks and line
//     breaks, one line per line;
//   - any other text: the one line 未收录“TEXT”姓的资料, so the reader never
//     takes the previous surname's text for an answer.
// Throws StoreError: the window lets a store failure reach the error box.
std::vector<std::string> SurnameOriginLines(std::string_view typed);

}  // namespace hm
