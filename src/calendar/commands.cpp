// The calendar engine's verbs of hengmu-cli: lunar and solar conversion, the
// four pillars, the solar term and star sign of a day, the window calendar's
// texts and the perpetual calendar's month page. The calendar adds no pane
// command; its window is registered in ui/windows.cpp.
#include <algorithm>
#include <string>

#include "base/dates.h"
#include "base/errors.h"
#include "base/text.h"
#include "calendar/lunar.h"
#include "calendar/month_grid.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"
#include "calendar/window_calendar.h"
#include "shell/registry.h"

namespace hm {

namespace {

int lunarVerb(CliContext& c) {
  const LunarDate l = SolarToLunar(ParseDate(c.args[0]));
  c.out << l.Year << ' ' << l.Month << ' ' << l.Day << ' ' << (l.IsLeap ? 1 : 0) << "\n";
  return 0;
}

// A lunar month and day start at 1: the conversion itself counts a 0 or a
// negative day back from the month's first day, but no lunar date is written
// that way, so the command gives the no-date answer for them.
int solarVerb(CliContext& c) {
  const LunarDate l{ToInt(c.args[0]), ToInt(c.args[1]), ToInt(c.args[2]), c.HasFlag("--leap")};
  const Date solar = l.Month < 1 || l.Day < 1 ? Date{1, 1, 1} : LunarToSolar(l);
  c.out << FormatDate(solar) << "\n";
  return 0;
}

int pillarsVerb(CliContext& c) {
  const Date d = ParseDate(c.args[0]);
  const int hour = ToInt(c.args[1]);
  if (hour < 0 || hour > 23) throw CliUsageError("小时须在 0 到 23 之间: " + c.args[1]);
  const Pillar day = DayPillarOf(d);
  c.out << YearPillarOf(d).Text() << ' ' << MonthPillarOf(d).Text() << ' ' << day.Text() << ' '
        << HourPillarOf(day, hour).Text() << "\n";
  return 0;
}

int termVerb(CliContext& c) {
  c.out << SolarTermOfDate(ParseDate(c.args[0])) << "\n";
  return 0;
}

int starVerb(CliContext& c) {
  c.out << StarSignOfDate(ParseDate(c.args[0])) << "\n";
  return 0;
}

// The perpetual calendar's tables cover the years its window offers.
int wcalVerb(CliContext& c) {
  const Date d = ParseDate(c.args[0]);
  if (d.year < MonthView::kFirstYear || d.year > MonthView::kLastYear)
    throw Notice("日期须在 " + std::to_string(MonthView::kFirstYear) + "-01-01 到 " +
                 std::to_string(MonthView::kLastYear) + "-12-31 之间: " + c.args[0]);
  c.out << WindowLunarCode(d) << '|' << WindowMonthName(d) << '|' << WindowDayName(d) << '|' << WindowLunarFestival(d)
        << '|' << SolarFestivalOf(d.year, d.month, d.day) << '|' << WindowTermName(d) << '|' << WindowZodiacName(d)
        << '|' << WindowStarSign(d) << "\n";
  return 0;
}

// One line per visible cell, "CELL DAY TEXT #RRGGBB", then "ZODIAC STARSIGN"
// of the selected day. The day defaults to today's and, like the window's
// remembered day, is drawn as the month's last day when the month is shorter.
int monthVerb(CliContext& c) {
  const int year = ToInt(c.args[0]);
  const int month = ToInt(c.args[1]);
  const int day = c.args.size() == 3 ? ToInt(c.args[2]) : Today().day;
  if (year < MonthView::kFirstYear || year > MonthView::kLastYear)
    throw CliUsageError("年份须在 1901 到 2050 之间: " + c.args[0]);
  if (month < 1 || month > 12) throw CliUsageError("月份须在 1 到 12 之间: " + c.args[1]);
  if (day < 1 || day > 31) throw CliUsageError("日须在 1 到 31 之间: " + std::to_string(day));

  const MonthPage page = DrawMonthPage(Date{year, month, std::min(day, DaysInMonth(year, month))});
  for (int k = 1; k <= kMonthCells; ++k) {
    const MonthCell& cell = page.cells[k - 1];
    if (!cell.visible) continue;
    c.out << k << ' ' << cell.day << ' ' << cell.text << ' ' << ColourText(cell.colour) << "\n";
  }
  c.out << page.zodiac << ' ' << page.starSign << "\n";
  return 0;
}

}  // namespace

void RegisterCalendarCommands(CommandRegistry& r) {
  r.AddVerb({.name = "lunar",
             .args = {{.name = "YYYY-MM-DD"}},
             .summary = "农历年 月 日 闰(1/0)；范围外为 0 0 0 0",
             .run = lunarVerb});
  r.AddVerb({.name = "solar",
             .args = {{.name = "Y"}, {.name = "M"}, {.name = "D"}},
             .flags = {"--leap"},
             .summary = "农历转公历 YYYY-MM-DD；无效为 0001-01-01",
             .run = solarVerb});
  r.AddVerb({.name = "pillars",
             .args = {{.name = "YYYY-MM-DD"}, {.name = "HOUR"}},
             .summary = "年柱 月柱 日柱 时柱",
             .run = pillarsVerb});
  r.AddVerb(
      {.name = "term", .args = {{.name = "YYYY-MM-DD"}}, .summary = "当日节气（公式），无则空行", .run = termVerb});
  r.AddVerb({.name = "star", .args = {{.name = "YYYY-MM-DD"}}, .summary = "星座", .run = starVerb});
  r.AddVerb({.name = "wcal",
             .args = {{.name = "YYYY-MM-DD"}},
             .summary = "万年历：代码|月名|日名|农历节日|公历节日|节气|生肖|星座",
             .run = wcalVerb});
  r.AddVerb({.name = "month",
             .args = {{.name = "YYYY"}, {.name = "MM"}, {.name = "DD", .optional = true}},
             .summary = "万年历月页：格 日 文字 #颜色，末行生肖 星座",
             .run = monthVerb});
}

}  // namespace hm
