// The text tables inside the program that the Four Pillars readings print:
// birthday sketches, zodiac-animal sketches and blood-type paragraphs. The
// texts are kept in data/builtin/*.tsv; the build generates these arrays
// from them (tools/builtin_texts), so a declaration here must match the
// table's `#@` lines.
#pragma once

#include <string_view>

namespace hm::texts {

// Day-of-month sketches (data/builtin/day_of_month.tsv): element d is the
// sketch for day d of any month (1..31); element 0 is empty. ASCII
// punctuation ("," and ".").
extern const std::string_view kDayOfMonth[32];

// Calendar-day sketches of a leap year (data/builtin/calendar_day.tsv),
// element [month][day] for month 1..12 and day 1..31. Chinese punctuation.
// Days a month does not have, 31 January and the elements with a 0 are empty.
extern const std::string_view kCalendarDay[13][32];

// Zodiac character sketches (data/builtin/animals.tsv), in the order
// 鼠 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 牛.
struct AnimalEntry {
  std::string_view animal;
  std::string_view text;
};
extern const AnimalEntry kAnimals[12];

// Blood-type paragraphs (data/builtin/blood_types.tsv), in the order A型,
// B型, O型, AB型.
struct BloodTypeEntry {
  std::string_view bloodType;
  std::string_view text;
};
extern const BloodTypeEntry kBloodTypes[4];

}  // namespace hm::texts
