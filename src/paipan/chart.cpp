#include "paipan/chart.h"

#include <algorithm>
#include <chrono>

#include "base/dates.h"
#include "base/errors.h"

namespace hm::paipan {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kLuckPillars = 10;
constexpr int kFlowYears = 10;
constexpr double kLiChun = 315.0;

// Three days of the sun's course stand for a year of life: 4320 minutes a
// year, 360 a month, 12 a day, and each minute two hours.
constexpr long kMinutesPerYear = 4320;
constexpr long kMinutesPerMonth = 360;
constexpr long kMinutesPerDay = 12;
constexpr int kHoursPerMinute = 2;

long minutesOf(UtcSeconds t) {
  return static_cast<long>(std::chrono::floor<std::chrono::minutes>(t).time_since_epoch().count());
}

// The moment of 立春 in a calendar year (about 4 February).
UtcSeconds liChunOf(int year) {
  using namespace std::chrono;
  return SolarLongitudeMoment(kLiChun, sys_days{std::chrono::year{year} / February / 4});
}

int daysIn(int year, int month) {
  return DaysInMonth(year, month);
}

// 交运: the birth clock moved on by the years, months, days and hours of
// 起运; a day that the target month lacks becomes its last day.
ClockTime addLuckStart(ClockTime t, const LuckStart& s) {
  t.year += s.years;
  int m = t.month - 1 + s.months;
  t.year += m / 12;
  t.month = m % 12 + 1;
  t.day = std::min(t.day, daysIn(t.year, t.month));
  const UtcSeconds moved = UtcOf(t, 0) + std::chrono::days{s.days} + std::chrono::hours{s.hours};
  return ClockOf(moved, 0);
}

PillarColumn columnOf(const Pillar& p, int dayStem, bool isDay) {
  PillarColumn c;
  c.pillar = p;
  c.stemGod = isDay ? "日主" : TenGod(dayStem, p.Stem);
  c.hidden = HiddenStems(p.Branch);
  for (int s : c.hidden) c.hiddenGods.push_back(TenGod(dayStem, s));
  c.naYin = NaYin(p);
  c.lifeStage = LifeStage(dayStem, p.Branch);
  c.empty = EmptyBranches(p);
  return c;
}

}  // namespace

double HiddenStemWeight(int count, int position) {
  static constexpr double kWeights[3][3] = {{1.0, 0, 0}, {0.7, 0.3, 0}, {0.5, 0.3, 0.2}};
  if (count < 1 || count > 3 || position < 0 || position >= count) return 0;
  return kWeights[count - 1][position];
}

int LuckIndexOfYear(const PaipanChart& c, int year) {
  for (std::size_t k = 0; k < c.luck.size(); ++k)
    if (year >= c.luck[k].startYear && year < c.luck[k].startYear + kFlowYears) return static_cast<int>(k);
  return -1;
}

PaipanChart ComputePaipan(const PaipanInput& input) {
  const ClockTime& in = input.clock;
  if (in.year < kFirstYear || in.year > kLastYear) throw Notice("出生年份须在 1900 到 2100 之间");
  if (!IsValidDate(in.year, in.month, in.day)) throw Notice("出生日期无效");
  if (in.hour < 0 || in.hour > 23 || in.minute < 0 || in.minute > 59) throw Notice("出生时间无效");

  PaipanChart c;
  c.input = input;
  c.clock = ReadBirthClock(in, input.place, input.longitude, input.trueSolar);
  const UtcSeconds utc = c.clock.utc;
  const ClockTime& t = c.clock.timeUsed;

  // Year and month are cut at the moments of 立春 and of each jie: the same
  // instant everywhere, whatever clock the birth was read on.
  const int termYear = ClockOf(utc, kBeijingOffset).year;
  const int pillarYear = utc >= liChunOf(termYear) ? termYear : termYear - 1;
  const Pillar year = PillarOfNumber(pillarYear - 4);  // 4 AD was a 甲子 year
  c.previousJie = PreviousJie(utc);
  c.nextJie = NextJie(utc);
  // 小寒 (term 0) opens the 丑 month, 立春 (term 2) the 寅 month ...
  const Pillar month = MonthPillarInYear(year.Stem, c.previousJie.index / 2 + 1);

  // Day and hour follow the clock the chart is read on.
  const Date date{t.year, t.month, t.day};
  const bool lateZi = t.hour == 23;
  const Pillar nextDay = DayPillarOf(AddDays(date, 1));
  const Pillar day = lateZi && input.zi == ZiConvention::NextDay ? nextDay : DayPillarOf(date);
  const Pillar hour = lateZi ? HourPillarOf(nextDay, 0) : HourPillarOf(DayPillarOf(date), t.hour);

  const Pillar pillars[4] = {year, month, day, hour};
  for (int i = 0; i < 4; ++i) c.columns[i] = columnOf(pillars[i], day.Stem, i == 2);

  c.lifePalace = LifePalace(year.Stem, month.Branch, hour.Branch);
  c.bodyPalace = BodyPalace(year.Stem, month.Branch, hour.Branch);
  c.conception = ConceptionPillar(month);
  c.breath = BreathPillar(day);

  // 起运: whole minutes from the birth to the jie ahead (forward) or from the
  // jie behind (backward).
  c.forward = LuckRunsForward(year.Stem, input.male);
  c.luckMinutes = c.forward ? minutesOf(c.nextJie.utc) - minutesOf(utc) : minutesOf(utc) - minutesOf(c.previousJie.utc);
  long m = c.luckMinutes;
  c.start.years = static_cast<int>(m / kMinutesPerYear);
  m %= kMinutesPerYear;
  c.start.months = static_cast<int>(m / kMinutesPerMonth);
  m %= kMinutesPerMonth;
  c.start.days = static_cast<int>(m / kMinutesPerDay);
  m %= kMinutesPerDay;
  c.start.hours = static_cast<int>(m) * kHoursPerMinute;
  c.luckBegins = addLuckStart(t, c.start);

  // 大运 from the month pillar, one step per ten years; the first begins in
  // the year of 交运. Ages count 1 in the year of birth.
  const int step = c.forward ? 1 : -1;
  for (int k = 1; k <= kLuckPillars; ++k) {
    LuckPillar l;
    l.pillar = month.Next(step * k);
    l.startYear = c.luckBegins.year + (k - 1) * 10;
    l.startAge = l.startYear - t.year + 1;
    l.stemGod = TenGod(day.Stem, l.pillar.Stem);
    l.naYin = NaYin(l.pillar);
    for (int i = 0; i < kFlowYears; ++i)
      l.years.push_back({l.startYear + i, l.startAge + i, PillarOfNumber(l.startYear + i - 4)});
    c.luck.push_back(std::move(l));
  }

  const int branches[4] = {year.Branch, month.Branch, day.Branch, hour.Branch};
  c.relations = BranchRelations(branches);

  c.dayElement = StemElement(day.Stem);
  c.seasonState = SeasonState(c.dayElement, month.Branch);
  for (const Pillar& p : pillars) {
    c.elements[StemElement(p.Stem)] += 1.0;
    const std::vector<int> hidden = HiddenStems(p.Branch);
    for (std::size_t i = 0; i < hidden.size(); ++i)
      c.elements[StemElement(hidden[i])] += HiddenStemWeight(static_cast<int>(hidden.size()), static_cast<int>(i));
  }
  return c;
}

}  // namespace hm::paipan
