// The practitioner's Four Pillars chart (八字排盘): pillars cut at the exact
// moments of the jie, the birth clock corrected for summer time and, when
// asked, to true solar time, with everything a practitioner reads beside the
// pillars. Everything the chart window draws is in PaipanChart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/sexagenary.h"
#include "paipan/astronomy.h"
#include "paipan/birthplace.h"
#include "paipan/traditions.h"

namespace hm::paipan {

// The late 子 hour (23:00-23:59): with 1 the day pillar is already the next
// day's; with 2 it stays on the calendar day. Either way the hour takes the
// stem of the next day's 子 hour.
enum class ZiConvention { NextDay = 1, SameDay = 2 };

struct PaipanInput {
  ClockTime clock;  // as written down, to the minute
  bool male = true;
  std::optional<Place> place;
  double longitude = kBeijingMeridian;  // used when there is no place
  bool trueSolar = false;
  ZiConvention zi = ZiConvention::SameDay;
};

// One of the four columns 年 月 日 时.
struct PillarColumn {
  Pillar pillar;
  std::string stemGod;  // ten god of the stem; 日主 for the day
  std::vector<int> hidden;
  std::vector<std::string> hiddenGods;
  std::string naYin;
  std::string lifeStage;  // 地势
  std::string empty;      // 旬空
};

struct FlowYear {  // 流年
  int year = 0;
  int age = 0;  // counted as 虚岁: 1 in the year of birth
  Pillar pillar;
};

struct LuckPillar {  // 大运
  Pillar pillar;
  int startYear = 0;
  int startAge = 0;
  std::string stemGod;
  std::string naYin;
  std::vector<FlowYear> years;  // ten
};

struct LuckStart {  // 起运: three days to a year, a minute to two hours
  int years = 0, months = 0, days = 0, hours = 0;
};

struct PaipanChart {
  PaipanInput input;
  BirthClock clock;
  PillarColumn columns[4];  // 年 月 日 时
  Pillar lifePalace, bodyPalace, conception, breath;
  bool forward = true;
  long luckMinutes = 0;  // from birth to the jie in the direction of luck
  LuckStart start;
  ClockTime luckBegins;          // 交运, on the clock of timeUsed
  std::vector<LuckPillar> luck;  // ten
  JieMoment previousJie, nextJie;
  std::vector<BranchRelation> relations;
  int dayElement = 0;
  std::string seasonState;  // 旺相休囚死 of the day master
  double elements[kElements] = {};
};

// Births from 1900 to 2100. Throws Notice for a date outside that range.
PaipanChart ComputePaipan(const PaipanInput& input);

// The luck pillar (an index into `luck`) that runs in a calendar year:
// each covers ten years from its start year; -1 before the first begins
// and after the last ends.
int LuckIndexOfYear(const PaipanChart& chart, int year);

// The hidden-stem weights of the element count: one hidden stem takes the
// whole branch, two share it 0.7 / 0.3, three 0.5 / 0.3 / 0.2.
double HiddenStemWeight(int count, int position);

}  // namespace hm::paipan
