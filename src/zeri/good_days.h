// 择吉日: the good days for an undertaking. A day is good for it when the
// almanac's 宜 list names the undertaking and its 忌 list does not; a person
// may also leave out the days that clash with their animal sign.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"

namespace hm {

// One undertaking of the 吉日 page: its button reads name + "吉日".
struct ZeriActivity {
  std::string_view name;   // 嫁娶
  std::string_view words;  // the almanac's words for it, blank-separated
};

// The 24 undertakings in the order of the 吉日 page's buttons.
const std::array<ZeriActivity, 24>& ZeriActivities();
// The undertaking named with or without 吉日 ("嫁娶", "嫁娶吉日"), trimmed;
// nullptr when there is none of that name.
const ZeriActivity* FindZeriActivity(std::string_view text);
// The almanac's words of an undertaking, one by one.
std::vector<std::string> ZeriWords(const ZeriActivity& activity);

// The days the almanac covers.
inline constexpr Date kZeriFirstDay{1901, 1, 1};
inline constexpr Date kZeriLastDay{2100, 12, 31};

// The twelve animal signs in branch order, 鼠 (子) to 猪 (亥).
const std::array<std::string_view, 12>& ZeriAnimals();

// A search as the window or the command line gives it, checked.
struct ZeriSearch {
  const ZeriActivity* activity = nullptr;
  Date from;
  Date to;
  std::string animal;  // empty: keep the days of every clash
};

// Checks the texts in this order and throws Notice with the window's words:
// an unknown undertaking ("请选择事项!"), a start or end that is no date,
// a date outside 1901-01-01..2100-12-31, an end before the start, an animal
// that is no sign.
ZeriSearch CheckZeriSearch(std::string_view activity, std::string_view from, std::string_view to,
                           std::string_view animal = {});

// One good day with what the almanac says of it.
struct GoodDay {
  Date date;
  std::string weekday;  // 星期三
  std::string lunar;    // 农历丁未年正月初九
  std::string officer;  // the day officer of 建除十二值星: 建日 .. 闭日
  std::string spirit;   // the day's spirit and its road: 金匮（黄道）
  std::string clash;    // 冲(戊戌)狗
  std::string sha;      // 煞南
  std::string yi;       // the day's 宜, blank-separated
  std::string ji;       // the day's 忌, blank-separated
  // The animal of the clash (狗 for 冲(戊戌)狗).
  std::string ClashAnimal() const;
};

// Every good day of the search, earliest first. Throws StoreError when the
// almanac cannot be read.
std::vector<GoodDay> GoodDays(const ZeriSearch& search);

// The day as one line: "2027-01-16 星期六 农历… 建除日 神名（黄道） 冲(干支)生肖
// 煞方 宜:… 忌:…".
std::string GoodDayLine(const GoodDay& day);
// What a search that found no day says: "此期间没有适合嫁娶的日子".
std::string NoGoodDayText(const ZeriActivity& activity);
// The heading of a saved or printed list: "嫁娶吉日 2027-01-01 至 2027-12-31",
// with "，避开冲狗的日子" when an animal is given.
std::string ZeriHeading(const ZeriSearch& search);

}  // namespace hm
