// The practitioner's chart: pillars cut at the exact jie, the late 子 hour,
// the birth clock (summer time, true solar time), 起运 and the tradition
// tables. Expected luck figures were read from lunar-javascript's EightChar
// (minute-exact 起运); tools/paipan_compare.js checks 500 random births.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/errors.h"
#include "paipan/astronomy.h"
#include "paipan/birthplace.h"
#include "paipan/chart.h"
#include "paipan/traditions.h"

namespace hm::paipan {
namespace paipan_chart_test {

PaipanInput birth(int y, int m, int d, int h, int mi, bool male = true) {
  PaipanInput in;
  in.clock = {y, m, d, h, mi, 0};
  in.male = male;
  return in;
}

std::string pillarsOf(const PaipanChart& c) {
  std::string s;
  for (const PillarColumn& col : c.columns) s += (s.empty() ? "" : " ") + col.pillar.Text();
  return s;
}

std::string beijing(UtcSeconds t) {
  return FormatClock(ClockOf(t, kBeijingOffset), true);
}

TEST(PaipanTerms, MomentsAreTheSunsApparentLongitude) {
  // 立春 2024 fell at 16:27:08 Beijing time; the Sun stands 315° then.
  const auto terms2024 = SolarTermsOfYear(2024);
  EXPECT_EQ(beijing(terms2024[2]), "2024-02-04 16:27:08");
  EXPECT_NEAR(ApparentSolarLongitude(terms2024[2]), 315.0, 1e-4);
  // The first and the last year of the range, and 冬至 (270°, the last term).
  EXPECT_EQ(beijing(SolarTermsOfYear(1900)[0]).substr(0, 16), "1900-01-06 02:03");
  EXPECT_EQ(beijing(SolarTermsOfYear(2100)[0]).substr(0, 16), "2100-01-05 15:30");
  EXPECT_EQ(beijing(terms2024[23]).substr(0, 16), "2024-12-21 17:20");
}

TEST(PaipanTerms, DeltaTFollowsTheObservedRecordAndStaysContinuous) {
  struct Case {
    const char* why;
    double year, seconds, within;
  };
  const Case cases[] = {
      {"atomic-time era, IERS: 1 January 1970", 1970.0, 40.18, 0.3},
      {"IERS: 1 January 2000", 2000.0, 63.83, 0.05},
      {"the Earth turned faster after 2016: ΔT fell back below 69.4 s", 2024.0, 69.05, 0.3},
      {"telescopic record before atomic time: 1 January 1900 about -2 s", 1900.0, -2.0, 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.within) << c.why;
  // Read between years in a straight line, and carried on smoothly past the
  // ends of the table (years 1000 and 3000).
  EXPECT_NEAR(DeltaTSeconds(2024.5), (DeltaTSeconds(2024.0) + DeltaTSeconds(2025.0)) / 2, 1e-9);
  for (double edge : {1000.0, 3000.0}) EXPECT_NEAR(DeltaTSeconds(edge - 1e-6), DeltaTSeconds(edge + 1e-6), 0.01);
}

TEST(PaipanTerms, JieAroundABirthAreTheNearestOnEachSide) {
  const UtcSeconds t = UtcOf({2024, 2, 4, 16, 28, 0}, kBeijingOffset);
  EXPECT_STREQ(SolarTermName(PreviousJie(t).index), "立春");
  EXPECT_STREQ(SolarTermName(NextJie(t).index), "惊蛰");
  const UtcSeconds before = UtcOf({2024, 2, 4, 16, 26, 0}, kBeijingOffset);
  EXPECT_STREQ(SolarTermName(PreviousJie(before).index), "小寒");
  EXPECT_STREQ(SolarTermName(NextJie(before).index), "立春");
}

TEST(PaipanTerms, EquationOfTimeFollowsTheSeasons) {
  struct Case {
    const char* why;
    ClockTime noon;
    double minutes;
  } cases[] = {
      {"mid-February, the sundial slowest", {2024, 2, 11, 12, 0, 0}, -14.2},
      {"mid-June, close to zero", {2024, 6, 15, 12, 0, 0}, -0.6},
      {"early November, the sundial fastest", {2024, 11, 3, 12, 0, 0}, 16.4},
  };
  for (const Case& c : cases) EXPECT_NEAR(EquationOfTimeSeconds(UtcOf(c.noon, 0)) / 60.0, c.minutes, 0.1) << c.why;
}

TEST(PaipanChart, YearAndMonthChangeAtTheMinuteOfLiChun) {
  // 立春 2024-02-04 16:27:03: the classic chart changes the year on the whole
  // day, this one at the moment.
  EXPECT_EQ(pillarsOf(ComputePaipan(birth(2024, 2, 4, 16, 26))), "癸卯 乙丑 戊戌 庚申");
  EXPECT_EQ(pillarsOf(ComputePaipan(birth(2024, 2, 4, 16, 28))), "甲辰 丙寅 戊戌 庚申");
}

TEST(PaipanChart, LateZiHourFollowsTheChosenConvention) {
  PaipanInput in = birth(2024, 3, 10, 23, 30);
  in.zi = ZiConvention::NextDay;
  const PaipanChart nextDay = ComputePaipan(in);
  in.zi = ZiConvention::SameDay;
  const PaipanChart sameDay = ComputePaipan(in);
  // Either way the hour is the 子 hour of the next day (甲戌 day: 甲子).
  EXPECT_EQ(pillarsOf(nextDay), "甲辰 丁卯 甲戌 甲子");
  EXPECT_EQ(pillarsOf(sameDay), "甲辰 丁卯 癸酉 甲子");
  // The day pillar carries 胎息 and the ten gods with it.
  EXPECT_EQ(nextDay.breath.Text(), "己卯");
  EXPECT_EQ(sameDay.breath.Text(), "戊辰");
  EXPECT_EQ(sameDay.columns[3].stemGod, "伤官");
}

TEST(PaipanChart, BeijingSummerTimeIsTakenOff) {
  // 1988-06-15 lay in China's summer time: 12:00 on the clock was 11:00
  // Beijing standard time.
  PaipanInput summer = birth(1988, 6, 15, 12, 0);
  summer.place = ResolvePlace("北京");
  const PaipanChart withPlace = ComputePaipan(summer);
  const PaipanChart standard = ComputePaipan(birth(1988, 6, 15, 11, 0));
  EXPECT_EQ(withPlace.clock.summerSeconds, 3600);
  ASSERT_EQ(withPlace.clock.notes.size(), 1u);
  EXPECT_EQ(withPlace.clock.notes[0], "夏令时减1小时");
  EXPECT_EQ(FormatClock(withPlace.clock.timeUsed), "1988-06-15 11:00");
  EXPECT_EQ(pillarsOf(withPlace), pillarsOf(standard));
  EXPECT_EQ(withPlace.start.years, standard.start.years);
  EXPECT_EQ(withPlace.luckMinutes, standard.luckMinutes);
  // Without a place the clock is read as Beijing standard time as it is.
  EXPECT_EQ(ComputePaipan(birth(1988, 6, 15, 12, 0)).clock.summerSeconds, 0);
}

TEST(PaipanChart, UrumqiKeepsBeijingTimeAndTrueSolarTimeIsLocal) {
  PaipanInput in = birth(1988, 6, 15, 12, 0);
  in.place = ResolvePlace("乌鲁木齐");
  EXPECT_NEAR(in.place->longitude, 87.60, 0.01);
  in.trueSolar = true;
  const PaipanChart c = ComputePaipan(in);
  // 11:00 Beijing standard time is 03:00 UTC; 87.6°E adds 5 h 50 min and the
  // equation of time takes off about half a minute.
  EXPECT_EQ(c.clock.zone, "Asia/Shanghai");
  EXPECT_EQ(FormatClock(c.clock.timeUsed), "1988-06-15 08:50");
  ASSERT_EQ(c.clock.notes.size(), 2u);
  EXPECT_EQ(c.clock.notes[0], "夏令时减1小时");
  EXPECT_EQ(c.clock.notes[1], "真太阳时 08:50");
  EXPECT_EQ(c.columns[3].pillar.Text(), "壬辰");  // 08:50 is a 辰 hour, 11:00 would be 午
}

TEST(PaipanChart, LuckDirectionAndStartForYangAndYinYears) {
  struct Case {
    const char* why;
    PaipanInput in;
    bool forward;
    LuckStart start;
    const char* begins;
    const char* firstLuck;
    int firstYear, firstAge;
  } cases[] = {
      {"甲子 year, boy: yang man runs forward",
       birth(1984, 5, 20, 10, 30, true),
       true,
       {5, 5, 18, 4},
       "1989-11-07 14:30",
       "庚午",
       1989,
       6},
      {"甲子 year, girl: yang woman runs backward",
       birth(1984, 5, 20, 10, 30, false),
       false,
       {4, 11, 3, 8},
       "1989-04-23 18:30",
       "戊辰",
       1989,
       6},
      {"乙丑 year, boy: yin man runs backward",
       birth(1985, 8, 8, 8, 8, true),
       false,
       {0, 1, 20, 8},
       "1985-09-28 16:08",
       "癸未",
       1985,
       1},
      {"乙丑 year, girl: yin woman runs forward",
       birth(1985, 8, 8, 8, 8, false),
       true,
       {10, 2, 23, 18},
       "1995-11-01 02:08",
       "乙酉",
       1995,
       11},
  };
  for (const Case& k : cases) {
    const PaipanChart c = ComputePaipan(k.in);
    EXPECT_EQ(c.forward, k.forward) << k.why;
    EXPECT_EQ(c.start.years, k.start.years) << k.why;
    EXPECT_EQ(c.start.months, k.start.months) << k.why;
    EXPECT_EQ(c.start.days, k.start.days) << k.why;
    EXPECT_EQ(c.start.hours, k.start.hours) << k.why;
    EXPECT_EQ(FormatClock(c.luckBegins), k.begins) << k.why;
    ASSERT_EQ(c.luck.size(), 10u);
    EXPECT_EQ(c.luck[0].pillar.Text(), k.firstLuck) << k.why;
    EXPECT_EQ(c.luck[0].startYear, k.firstYear) << k.why;
    EXPECT_EQ(c.luck[0].startAge, k.firstAge) << k.why;
    EXPECT_EQ(c.luck[9].startYear, k.firstYear + 90) << k.why;
    EXPECT_EQ(c.luck[0].years.front().year, k.firstYear) << k.why;
  }
}

TEST(PaipanChart, PlacesNotFoundOrAmbiguousAreSaidPlainly) {
  try {
    ResolvePlace("婺源");
    FAIL() << "婺源 is not in the gazetteer";
  } catch (const Notice& n) {
    EXPECT_STREQ(n.what(), "找不到地名：婺源（可改用经度）");
  }
  try {
    ResolvePlace("乌鲁");
    FAIL() << "乌鲁 starts two names";
  } catch (const Notice& n) {
    EXPECT_NE(std::string(n.what()).find("乌鲁木齐市（新疆 中国）"), std::string::npos) << n.what();
  }
  // A zone the tz database does not know is said, not a crash.
  Place nowhere = ResolvePlace("台北");
  nowhere.zone = "Nowhere/Invented";
  try {
    ReadBirthClock({2000, 1, 1, 12, 0, 0}, nowhere, 0, false);
    FAIL() << "an unknown zone must be refused";
  } catch (const Notice& n) {
    EXPECT_STREQ(n.what(), "系统时区资料中没有 Nowhere/Invented，请改用经度");
  }
  // 台北 and 香港 keep their own clocks.
  EXPECT_EQ(ResolvePlace("台北").zone, "Asia/Taipei");
  EXPECT_EQ(ResolvePlace("香港").countryCode, "HK");
}

TEST(PaipanChart, DatesOutsideTheRangeAreRefused) {
  EXPECT_THROW(ComputePaipan(birth(1899, 12, 31, 12, 0)), Notice);
  EXPECT_THROW(ComputePaipan(birth(2101, 1, 1, 12, 0)), Notice);
  EXPECT_THROW(ComputePaipan(birth(2001, 2, 29, 12, 0)), Notice);
}

TEST(PaipanTraditions, TablesGiveTheRulesOfTheMnemonics) {
  struct Case {
    const char* rule;
    std::string got, expected;
  } cases[] = {
      {"甲木长生在亥", LifeStage(0, 11), "长生"},
      {"阳干顺行：甲在子沐浴", LifeStage(0, 0), "沐浴"},
      {"乙木长生在午，阴干逆行：在巳沐浴", LifeStage(1, 5), "沐浴"},
      {"辛金长生在子", LifeStage(7, 0), "长生"},
      {"壬水帝旺在子", LifeStage(8, 0), "帝旺"},
      {"甲子旬中戌亥空", EmptyBranches({0, 0}), "戌亥"},
      {"甲戌旬中申酉空（癸未在其中）", EmptyBranches({9, 7}), "申酉"},
      {"甲子乙丑海中金", NaYin({1, 1}), "海中金"},
      {"壬戌癸亥大海水", NaYin({9, 11}), "大海水"},
      {"生我者印，阴阳相异为正印（甲见癸）", TenGod(0, 9), "正印"},
      {"克我者同性为七杀（甲见庚）", TenGod(0, 6), "七杀"},
      {"我克者异性为正财（丙见辛）", TenGod(2, 7), "正财"},
      {"胎元：月干进一，月支进三（丙寅 → 丁巳）", ConceptionPillar({2, 2}).Text(), "丁巳"},
      {"胎息：甲己合、子丑合（甲子 → 己丑）", BreathPillar({0, 0}).Text(), "己丑"},
      {"木旺于春：寅月木旺", SeasonState(kWood, 2), "旺"},
      {"夏月火当令，木生火为休", SeasonState(kWood, 6), "休"},
      {"秋月金当令，金克木为死", SeasonState(kWood, 9), "死"},
      {"四季月土当令，土克水为死", SeasonState(kWater, 4), "死"},
      {"甲己之年丙作首", MonthPillarInYear(5, 2).Text(), "丙寅"},
      {"戊癸之年甲寅起", MonthPillarInYear(9, 2).Text(), "甲寅"},
      // 卯上起正月：正月子时，命宫逆数在卯，身宫顺数亦在卯（甲年五虎遁丁卯）。
      {"命宫：正月子时在卯", LifePalace(0, 2, 0).Text(), "丁卯"},
      {"身宫：正月子时在卯", BodyPalace(0, 2, 0).Text(), "丁卯"},
      {"命宫：二月丑时逆行两位在丑", LifePalace(0, 3, 1).Text(), "丁丑"},
      {"身宫：二月丑时顺行两位在巳", BodyPalace(0, 3, 1).Text(), "己巳"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.rule;

  const int branches[4] = {0, 6, 3, 0};  // 子 午 卯 子
  const std::vector<BranchRelation> r = BranchRelations(branches);
  std::string texts;
  for (const BranchRelation& x : r) texts += x.text + " ";
  EXPECT_EQ(texts, "子午相冲 子卯相刑 午子相冲 卯子相刑 ");
}

TEST(PaipanChart, TheLuckPillarOfAYearIsTheOneThatBeganInItsDecade) {
  const PaipanChart c = ComputePaipan(birth(1988, 6, 15, 12, 0));
  const int first = c.luck.front().startYear;
  const struct {
    int year;
    int index;
    const char* why;
  } cases[] = {
      {first - 1, -1, "before 交运 no luck pillar runs yet"},
      {first, 0, "the first begins in the year of 交运"},
      {first + 9, 0, "each runs ten years"},
      {first + 10, 1, "the next takes over in its start year"},
      {first + 99, 9, "the last year of the tenth"},
      {first + 100, -1, "after the tenth none is drawn"},
  };
  for (const auto& k : cases) EXPECT_EQ(LuckIndexOfYear(c, k.year), k.index) << k.why;
}

}  // namespace paipan_chart_test
}  // namespace hm::paipan
