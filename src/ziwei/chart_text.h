// The Purple Star chart as text: the lines the CLI prints and the window
// saves, the JSON object of `ziwei --json`, and what each of the twelve
// cells of the square chart shows.
#pragma once

#include <string>
#include <vector>

#include "ziwei/chart.h"

namespace hm {

// "紫微庙禄", "天同不忌": the star with its brightness and transformation.
std::string MajorStarLabel(const PlacedStar& s);
// "文昌科", "火星": a minor star with its transformation (its brightness is
// left to the window, which shows it smaller).
std::string MinorStarLabel(const PlacedStar& s);

// The header lines and one line per palace, 命宫 first.
std::vector<std::string> ZiweiChartLines(const ZiweiChart& chart);
// The JSON object, palaces from 寅 round to 丑.
std::string ZiweiChartJson(const ZiweiChart& chart);

// The traditional square: four cells a side, 巳午未申 along the top, 亥戌酉
// down the right... 寅 at the bottom left; the four middle cells hold the
// centre block. Row and column 0..3 of the cell of a branch.
struct GridCell {
  int row = 0;
  int column = 0;
};
GridCell GridCellOfBranch(int branch);

}  // namespace hm

namespace hm {

// The lines of the square's centre block: the person (when named) and sex,
// the dates, 五行局, 命主 and 身主, where 命宫 and 身宫 lie, and the 大限 the
// person is in on `today`.
std::vector<std::string> ZiweiCentreLines(const ZiweiChart& chart, const std::string& person, const Date& today);

}  // namespace hm
