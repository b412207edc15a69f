// The readings of the Purple Star chart (data/builtin/ziwei_texts.tsv): the
// nature of each major star, what each palace governs, the four
// transformations, and each major star sitting in 命宫.
#pragma once

#include <string>
#include <string_view>

#include "ziwei/chart.h"

namespace hm {

namespace texts {
struct ZiweiTextEntry {
  std::string_view kind;  // 星曜, 宫位, 四化, 坐命
  std::string_view name;  // 紫微, 命宫, 禄 ...
  std::string_view text;
};
extern const ZiweiTextEntry kZiweiTexts[44];
}  // namespace texts

std::string MajorStarReading(MajorStar star);
std::string PalaceReading(int role);
std::string MutagenReading(Mutagen m);  // "" for none
// The reading of a major star sitting in 命宫.
std::string SoulStarReading(MajorStar star);

// The reading shown under the chart: each major star in 命宫, or, with none
// there, those of the opposite palace (迁移), which the tradition borrows.
std::string SoulPalaceReading(const ZiweiChart& chart);

}  // namespace hm
