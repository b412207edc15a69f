// The omen tables as the program prints them (data/builtin/omens.tsv).
#pragma once

#include <string_view>

namespace hm::texts {

// Element [page][line], page 0..6 and line 1..12: page 0 has twelve lines,
// pages 1 to 6 have six; the others and line 0 are empty.
extern const std::string_view kOmens[7][13];

}  // namespace hm::texts
