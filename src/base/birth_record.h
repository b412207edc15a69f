// The main window's record of the person, as every person-based reading
// reads it. The fields are texts as the readings print them; the birth
// dates are kept as dates too, so no reading parses their texts again. A
// command overwrites the fields it sets.
#pragma once

#include <string>

#include "base/dates.h"

namespace hm {

struct BirthRecord {
  std::string Surname;
  std::string GivenName;
  std::string BloodType;
  std::string YearText;   // solar birth year (after a lunar entry: converted)
  std::string MonthText;  // solar birth month
  std::string DayText;    // solar birth day
  std::string HourText;   // the hour item, e.g. "子 0"
  std::string SolarDateText;
  Date SolarDate;  // the date SolarDateText names
  std::string LunarText;
  LunarDate Lunar;  // the lunar date LunarText names
  std::string Animal;
  std::string StarSign;
  std::string MonthDayKey;
  std::string LunarYearNumber;
  std::string LunarMonthNumber;
  std::string LunarDayNumber;
  std::string HourNumber;
  std::string HourBranchChar;
};

}  // namespace hm
