#include "bazi/bazi_report.h"

#include <exception>

#include "base/dates.h"
#include "base/text.h"
#include "bazi/birth_summary.h"
#include "bazi/bone_weight.h"
#include "bazi/element_tally.h"
#include "bazi/personality.h"
#include "bazi/report_lines.h"
#include "bazi/shensha.h"

namespace hm {

namespace {

const std::string kBlank6(6, ' ');
const std::string kBlank13(13, ' ');

// Stem i (from 0) of a stem text such as a hidden-stems entry, or "" past
// its end; every stem name is one character of three UTF-8 bytes.
std::string stemAt(const std::string& stems, std::size_t i) {
  return i * 3 < stems.size() ? stems.substr(i * 3, 3) : std::string();
}

void writeHiddenStems(const PillarChart& chart, const Date& birth, const std::string& dayStem, Pane& pane) {
  // The day column counts the days from 1900-02-20, a 甲子 day.
  const int daysFromJiaZi = DaysBetween(Date{1900, 2, 20}, birth);
  const std::string columns[4] = {chart.HiddenStems[0], chart.HiddenStems[1],
                                  HiddenStemsTable[WrapIndex(daysFromJiaZi, 12)], chart.HiddenStems[3]};
  const auto tenGodOf = [&](const std::string& stem) { return TenGodOf(dayStem + stem); };

  std::string first = "遁藏：";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) first += " ";
    const std::string stem = stemAt(columns[i], 0);
    first += stem + tenGodOf(stem);
  }
  pane.Add(first);
  for (std::size_t rank = 1; rank <= 2; ++rank) {
    std::string line = kBlank6;
    for (const auto& column : columns) {
      const std::string stem = stemAt(column, rank);
      line += stem.empty() ? std::string(7, ' ') : stem + tenGodOf(stem) + " ";
    }
    pane.Add(line);
  }
}

// 流年: the pillars of the years from the lunar birth year in ten rows. The
// first column holds the years before the luck starts (only the rows below
// the start age have one); column k + 1 the ten years from startAge + 10k.
void writeYearsTable(int lunarYear, int startAge, Pane& pane) {
  for (int i = 0; i <= 9; ++i) {
    std::string line;
    if (i < startAge) {
      line = (i == 0 ? "流年：" : kBlank6) + YearStemBranch(lunarYear + i);
      for (int k = 0; k <= 8; ++k) line += "   " + YearStemBranch(lunarYear + startAge + 10 * k + i);
    } else {
      line = kBlank13 + YearStemBranch(lunarYear + startAge + i);
      for (int k = 1; k <= 8; ++k) line += "   " + YearStemBranch(lunarYear + startAge + 10 * k + i);
    }
    pane.Add(line);
  }
}

void writeMinorLuck(const PillarChart& chart, int lunarYear, int startAge, Pane& pane) {
  // 小运 runs from the hour pillar, with the luck's direction.
  const int direction = chart.ReverseLuck ? -1 : 1;
  const auto pillarAfter = [&](int years) { return chart.HourPillar.Next(direction * years).Text(); };
  const auto ageAfter = [&](int years) { return AgeText(lunarYear + years, lunarYear); };
  for (int i = 0; i <= 9; ++i) {
    std::string pillars;
    std::string ages;
    if (i < startAge) {
      pillars = (i == 0 ? "小运：" : kBlank6) + pillarAfter(i);
      ages = kBlank6 + ageAfter(i);
      for (int k = 0; k <= 8; ++k) {
        pillars += "   " + pillarAfter(startAge + 10 * k + i);
        ages += "   " + ageAfter(startAge + 10 * k + i);
      }
    } else {
      pillars = kBlank13 + pillarAfter(startAge + i);
      ages = kBlank13 + ageAfter(startAge + i);
      for (int k = 1; k <= 8; ++k) {
        pillars += "   " + pillarAfter(startAge + 10 * k + i);
        ages += "   " + ageAfter(startAge + 10 * k + i);
      }
    }
    pane.Add(pillars);
    pane.Add(ages);
  }
}

void writeYearsAndMonths(int lunarYear, int startAge, Pane& pane) {
  static const char* const kMonthBranches[12] = {"寅 ", "卯 ", "辰 ", "巳 ", "午 ", "未 ",
                                                 "申 ", "酉 ", "戌 ", "亥 ", "子 ", "丑"};
  pane.Add("流年流月  ：正月 二月 三月 四月 五月 六月 七月 八月 九月 十月 冬月 腊月");
  pane.Add("");
  for (int i = 0; i <= startAge + 89; ++i) {
    const int year = lunarYear + i;
    std::string line = std::to_string(year) + "(" + YearStemBranch(year) + ")：";
    // 五虎遁: the first month's stem follows the year's ("甲己之年丙作首"),
    // counted here month by month from 1901.
    for (int m = 0; m < 12; ++m) line += StemName(WrapIndex(12LL * (year - 1901) + 6 + m, 10)) + kMonthBranches[m];
    pane.Add(line);
  }
}

struct Season {
  const char* character;
  const char* text;
};

Season seasonOfMonth(int month) {
  if (month <= 3) return {"春", "生于春季，"};
  if (month <= 6) return {"夏", "生于夏季，"};
  if (month <= 9) return {"秋", "生于秋季，"};
  return {"冬", "生于冬季，"};
}

void writeReport(const BirthRecord& record, std::string_view sex, PillarChart& chart, Pane& pane,
                 const MessageSink& showMessage) {
  bazi::WriteReadingHead(record, sex, chart, pane, showMessage);
  const bazi::ChartInputs inputs = bazi::ChartInputsOf(record);

  const std::string yearStem = StemName(chart.YearPillar.Stem);
  const std::string monthStem = StemName(chart.MonthPillar.Stem);
  const std::string dayStem = StemName(chart.DayPillar.Stem);
  const std::string hourStem = StemName(chart.HourPillar.Stem);
  const std::string monthBranch = BranchName(chart.MonthPillar.Branch);
  const auto tenGodOf = [&](const std::string& stem) { return TenGodOf(dayStem + stem); };

  pane.Add("胎元：" + chart.ConceptionPillar.Text() + "(" + NaYinOf(chart.ConceptionPillar.Text()) + ")");
  pane.Add("");
  pane.Add("起运：" + chart.LuckStartAgeText + "岁");
  pane.Add("");
  pane.Add("十神：" + tenGodOf(yearStem) + "   " + tenGodOf(monthStem) + "   日元   " + tenGodOf(hourStem));
  pane.Add(bazi::PillarsLine(chart));
  writeHiddenStems(chart, record.SolarDate, dayStem, pane);
  pane.Add("");
  const std::string elements = bazi::ElementsText(chart);
  pane.Add("五行：" + elements);
  pane.Add(bazi::NaYinLine(chart));
  pane.Add("");

  pane.Add(chart.LuckNaYinLine);
  pane.Add(chart.LuckTenGodLine);
  pane.Add("大运：" + chart.LuckLine);
  const int startAge = ToInt(chart.LuckStartAgeText);
  pane.Add(bazi::LuckAgesLine(chart));
  // Here the luck years count from the solar birth year.
  std::string from = "始于：" + record.YearText;
  for (int k = 0; k <= 8; ++k) from += "   " + std::to_string(record.SolarDate.year + startAge + 10 * k);
  pane.Add(from);
  pane.Add("");

  const int lunarYear = record.Lunar.Year;
  writeYearsTable(lunarYear, startAge, pane);
  pane.Add("");

  pane.Add("四柱神煞：");
  pane.Add("");
  pane.Add("年柱：" + PillarStars(chart, ChartPillar::Year));
  pane.Add("月柱：" + PillarStars(chart, ChartPillar::Month));
  pane.Add("日柱：" + PillarStars(chart, ChartPillar::Day));
  pane.Add("时柱：" + PillarStars(chart, ChartPillar::Hour));
  pane.Add("");

  writeMinorLuck(chart, lunarYear, startAge, pane);
  pane.Add("");

  const std::string dayElement = ElementOf(dayStem);
  const Season season = seasonOfMonth(record.SolarDate.month);
  pane.Add("四季用神：日主天干" + dayElement + season.text + SeasonUsefulGodText(dayElement, season.character) + "。");
  pane.Add("");
  pane.Add("穷通宝鉴调候用神：" + dayStem + dayElement + "生于" + monthBranch + "月，" +
           QiongTongText(dayStem, monthBranch));
  pane.Add("");
  pane.Add("八字五行个数：" + FiveElementTally(elements));
  pane.Add("");
  pane.Add(kChartSeparator);
  pane.Add("");

  writeYearsAndMonths(lunarYear, startAge, pane);
  pane.Add("");
  pane.Add(kChartSeparator);
  pane.Add("");

  pane.Add("袁天罡称骨算命：");
  for (int kind = 0; kind <= 2; ++kind)
    pane.Add(BoneWeightLine(record.LunarYearNumber, record.LunarMonthNumber, record.LunarDayNumber, record.HourNumber,
                            kind));
  pane.Add("");

  WriteChartSummary(chart, inputs.year, inputs.month, inputs.day, inputs.hour, sex, showMessage, pane);
  pane.Add("");
  pane.Add(kChartSeparator);
  pane.Add("");

  pane.Add("属性论命:");
  pane.Add("");
  pane.Add("    " + AnimalText(record.Animal));
  pane.Add("");
  pane.Add("流年运程:");
  pane.Add("");
  pane.Add(AnnualFortuneText(record.Animal));
  pane.Add("");
}

}  // namespace

void BaziReport(const BirthRecord& record, std::string_view sex, PillarChart& chart, Pane& pane,
                const MessageSink& showMessage) {
  try {
    writeReport(record, sex, chart, pane, showMessage);
  } catch (const std::exception&) {
    // The report ends here without a word; what is written stays.
  }
}

}  // namespace hm
