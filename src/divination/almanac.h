// The almanac (黄道吉日): the traditional entry of one solar date from the
// store's table huangdao, the texts its window shows, and its glossary of
// activity terms.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"

namespace hm {

// The texts of the three date boxes (year, month, day).
struct AlmanacDateBoxes {
  std::string year;
  std::string month;
  std::string day;
};

// The boxes as the window fills them for a date: the year in four digits,
// the month and the day in two.
AlmanacDateBoxes AlmanacBoxesOf(const Date& date);

// What the window shows of one entry: the overview label (the date as typed,
// two blanks, the day's overview) and the lines of the result text.
struct AlmanacEntry {
  std::string label;
  std::vector<std::string> lines;
};

// The years the almanac table covers.
inline constexpr int kAlmanacFirstYear = 1901;
inline constexpr int kAlmanacLastYear = 2100;

// 测算 on the three box texts. Throws Notice for an empty box ("请选择年!",
// "请选择月!", "请选择日!"), a text that is no date ("请选择有效的日期!") or a
// date outside the covered years ("只能查询1901年至2100年的日期!"),
// StoreError when the table cannot be read. A date without a row (only in a
// store that lacks days) gives nothing: the window keeps what it showed.
std::optional<AlmanacEntry> LookUpAlmanac(std::string_view year, std::string_view month, std::string_view day);

// The glossary of the activity terms under the result, line by line.
const std::array<std::string_view, 34>& AlmanacGlossary();

}  // namespace hm
