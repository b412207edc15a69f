// The Sun for the practitioner's chart: the moments of the 24 solar terms
// (the apparent geocentric longitude of the Sun reaching a multiple of 15°)
// and the equation of time, both from the IAU's ERFA routines.
#pragma once

#include <array>
#include <chrono>

namespace hm {

// A moment on the UTC time scale, to the second.
using UtcSeconds = std::chrono::sys_seconds;

// Term index 0 is 小寒 (285°), 2 is 立春 (315°), 23 is 冬至 (270°): the
// order in which the terms fall in a calendar year.
constexpr int kSolarTerms = 24;
const char* SolarTermName(int index);
// The Sun's apparent longitude of a term, in degrees.
double SolarTermLongitude(int index);

// The apparent geocentric ecliptic longitude of the Sun, in degrees [0, 360),
// at a moment given as UTC (converted to TT with an estimate of ΔT).
double ApparentSolarLongitude(UtcSeconds utc);

// The moment the apparent longitude reaches `degrees`, searched from a guess
// no more than a few days off; to the nearest second.
UtcSeconds SolarLongitudeMoment(double degrees, UtcSeconds guess);

// The 24 terms of a calendar year (Beijing time decides the year: 小寒 in the
// first days of January, 冬至 about 22 December).
std::array<UtcSeconds, kSolarTerms> SolarTermsOfYear(int year);

// A jie (节, the terms that open a month of the pillars) with its moment.
struct JieMoment {
  int index = 0;  // solar term index, always even
  UtcSeconds utc{};
};
// The last jie at or before a moment, and the first one after it.
JieMoment PreviousJie(UtcSeconds utc);
JieMoment NextJie(UtcSeconds utc);

// Apparent minus mean solar time, in seconds (about -14 min in February,
// +16 min in early November).
double EquationOfTimeSeconds(UtcSeconds utc);

// TT - UT1 in seconds for a decimal year.
double DeltaTSeconds(double decimalYear);

}  // namespace hm
