#include "paipan/astronomy.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "paipan/delta_t_table.h"

namespace hm {

namespace {

const char* const kTermNames[kSolarTerms] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                             "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                             "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

constexpr double kUnixEpochJd = 2440587.5;
constexpr double kTropicalYearDays = 365.2422;
constexpr double kDegreesPerSecond = 360.0 / (kTropicalYearDays * ERFA_DAYSEC);

// A moment as the two-part Julian dates ERFA takes: UT and TT.
struct JulianParts {
  double ut1, ut2, tt1, tt2;
};

JulianParts julianOf(double unixSeconds) {
  const double days = std::floor(unixSeconds / ERFA_DAYSEC);
  const double rest = unixSeconds - days * ERFA_DAYSEC;
  const double decimalYear = 1970.0 + (days + rest / ERFA_DAYSEC) / 365.2425;
  const double dt = DeltaTSeconds(decimalYear);
  return {kUnixEpochJd + days, rest / ERFA_DAYSEC, kUnixEpochJd + days, (rest + dt) / ERFA_DAYSEC};
}

// The Sun as seen from the Earth's centre: the geometric direction from the
// Earth's heliocentric position, displaced by the annual aberration of the
// Earth's barycentric velocity, in the ICRS frame (unit vector).
void apparentSunDirection(const JulianParts& j, double out[3]) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(j.tt1, j.tt2, pvh, pvb);
  double geometric[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double distance = 0, unit[3];
  eraPn(geometric, &distance, unit);
  double v[3];
  for (int k = 0; k < 3; ++k) v[k] = pvb[1][k] / ERFA_DC;  // in units of c
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  eraAb(unit, v, distance, bm1, out);
}

double longitudeAt(double unixSeconds) {
  const JulianParts j = julianOf(unixSeconds);
  double sun[3];
  apparentSunDirection(j, sun);
  // Into the mean ecliptic and equinox of date, then nutation in longitude
  // carries it to the true equinox.
  double rm[3][3], ecliptic[3];
  eraEcm06(j.tt1, j.tt2, rm);
  eraRxp(rm, sun, ecliptic);
  double dpsi = 0, deps = 0;
  eraNut00b(j.tt1, j.tt2, &dpsi, &deps);
  return eraAnp(std::atan2(ecliptic[1], ecliptic[0]) + dpsi) * ERFA_DR2D;
}

// The difference target - current folded into (-180, 180] degrees.
double degreesToGo(double target, double current) {
  double d = std::fmod(target - current, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

double solveLongitude(double degrees, double guess) {
  double t = guess;
  for (int k = 0; k < 8; ++k) {
    const double step = degreesToGo(degrees, longitudeAt(t)) / kDegreesPerSecond;
    t += step;
    if (std::fabs(step) < 0.05) break;
  }
  return t;
}

UtcSeconds toSeconds(double unixSeconds) {
  return UtcSeconds{std::chrono::seconds{std::llround(unixSeconds)}};
}

double unixOf(UtcSeconds t) {
  return static_cast<double>(t.time_since_epoch().count());
}

// Jie lie at 15° past each multiple of 30° (立春 315°, 惊蛰 345°, 清明 15°...).
JieMoment jieAtLongitude(double degrees, UtcSeconds near) {
  const double lon = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
  const double guess = unixOf(near) + degreesToGo(lon, longitudeAt(unixOf(near))) / kDegreesPerSecond;
  const int index = static_cast<int>(std::lround(std::fmod(lon - 285.0 + 720.0, 360.0) / 15.0)) % kSolarTerms;
  return {index, toSeconds(solveLongitude(lon, guess))};
}

}  // namespace

const char* SolarTermName(int index) {
  return kTermNames[((index % kSolarTerms) + kSolarTerms) % kSolarTerms];
}

double SolarTermLongitude(int index) {
  return std::fmod(285.0 + 15.0 * index, 360.0);
}

double ApparentSolarLongitude(UtcSeconds utc) {
  return longitudeAt(unixOf(utc));
}

UtcSeconds SolarLongitudeMoment(double degrees, UtcSeconds guess) {
  return toSeconds(solveLongitude(degrees, unixOf(guess)));
}

std::array<UtcSeconds, kSolarTerms> SolarTermsOfYear(int year) {
  using namespace std::chrono;
  // 小寒 falls on 5 or 6 January; each term follows about 15.2 days later.
  const double jan6 =
      static_cast<double>(sys_days{std::chrono::year{year} / January / 6}.time_since_epoch().count()) * ERFA_DAYSEC;
  std::array<UtcSeconds, kSolarTerms> terms{};
  for (int i = 0; i < kSolarTerms; ++i)
    terms[i] = toSeconds(solveLongitude(SolarTermLongitude(i), jan6 + i * (kTropicalYearDays / 24.0) * ERFA_DAYSEC));
  return terms;
}

JieMoment PreviousJie(UtcSeconds utc) {
  const double lon = ApparentSolarLongitude(utc);
  double jie = 15.0 + 30.0 * std::floor((lon - 15.0) / 30.0);
  JieMoment m = jieAtLongitude(jie, utc);
  // Rounding to the second can put the solved moment a second past the birth.
  if (m.utc > utc) m = jieAtLongitude(jie - 30.0, utc - std::chrono::days{20});
  return m;
}

JieMoment NextJie(UtcSeconds utc) {
  const double lon = ApparentSolarLongitude(utc);
  double jie = 15.0 + 30.0 * std::floor((lon - 15.0) / 30.0) + 30.0;
  JieMoment m = jieAtLongitude(jie, utc);
  if (m.utc <= utc) m = jieAtLongitude(jie + 30.0, utc + std::chrono::days{20});
  return m;
}

double EquationOfTimeSeconds(UtcSeconds utc) {
  const double t = unixOf(utc);
  const JulianParts j = julianOf(t);
  double sun[3], npb[3][3], equatorial[3];
  apparentSunDirection(j, sun);
  eraPnm06a(j.tt1, j.tt2, npb);
  eraRxp(npb, sun, equatorial);
  const double rightAscension = std::atan2(equatorial[1], equatorial[0]);
  const double gast = eraGst06a(j.ut1, j.ut2, j.tt1, j.tt2);
  // Greenwich apparent solar time is the Sun's hour angle plus 12 h; mean
  // solar time is UT itself (UT1 and UTC differ by under a second).
  const double apparent = gast - rightAscension + ERFA_DPI;
  const double mean = ERFA_D2PI * j.ut2;
  return eraAnpm(apparent - mean) / ERFA_D2PI * ERFA_DAYSEC;
}

// ΔT from the observed record and its long-term extrapolation, one value a
// year (delta_t_table.cpp), read between the years in a straight line: ΔT
// bends by well under a tenth of a second within a year. Outside the table
// the long-term parabola of Stephenson, Morrison and Hohenkerk (2016) carries
// on from the table's end values.
double DeltaTSeconds(double y) {
  auto parabola = [](double y) {
    const double u = (y - 1825.0) / 100.0;
    return -320.0 + 32.5 * u * u;
  };
  const double first = kDeltaTFirstYear, last = kDeltaTLastYear;
  if (!(y >= first)) return parabola(y) - parabola(first) + kDeltaTTable[0];
  if (y >= last) return parabola(y) - parabola(last) + kDeltaTTable[kDeltaTLastYear - kDeltaTFirstYear];
  const double offset = y - first;
  const int i = static_cast<int>(offset);
  const double f = offset - i;
  return kDeltaTTable[i] + f * (kDeltaTTable[i + 1] - kDeltaTTable[i]);
}

}  // namespace hm
