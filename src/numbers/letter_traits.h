// The personality sketches of the net-name reading, one per letter. The
// texts are kept in data/builtin/letter_traits.tsv; the build generates this
// array from it (tools/builtin_texts).
#pragma once

#include <string_view>

namespace hm::texts {

// In the order a to z; some texts carry blanks at either end, as stored.
struct LetterTraitEntry {
  std::string_view letter;
  std::string_view text;
};
extern const LetterTraitEntry kLetterTraits[26];

}  // namespace hm::texts
