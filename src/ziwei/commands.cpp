// The Purple Star chart's verb of hengmu-cli. The chart adds no pane
// command; its window is registered in ui/windows.cpp.
#include <string>

#include "base/dates.h"
#include "base/errors.h"
#include "base/text.h"
#include "shell/registry.h"
#include "ziwei/chart.h"
#include "ziwei/chart_text.h"

namespace hm {

namespace {

const char* const kUsage = "用法: ziwei --date YYYY-MM-DD --hour 0..12 --sex 男|女 [--lunar [--leap]] [--json]";

// ziwei --date D --hour H --sex S, the three pairs in any order. With
// --lunar the date is a lunar date (--leap: in the leap month).
int ziweiVerb(CliContext& c) {
  std::string date, hour, sex;
  for (std::size_t i = 0; i + 1 < c.args.size(); i += 2) {
    const std::string& key = c.args[i];
    std::string* slot = key == "--date" ? &date : key == "--hour" ? &hour : key == "--sex" ? &sex : nullptr;
    if (!slot || !slot->empty()) throw CliUsageError(kUsage);
    *slot = c.args[i + 1];
  }
  if (c.args.size() % 2 != 0 || date.empty() || hour.empty() || sex.empty()) throw CliUsageError(kUsage);
  if (sex != "男" && sex != "女") throw CliUsageError("性别须为 男 或 女: " + sex);
  int h = 0;
  if (!TryToInt(hour, h) || h < 0 || h >= kZiweiHourCount) throw CliUsageError("时辰须为 0 到 12: " + hour);
  if (c.HasFlag("--leap") && !c.HasFlag("--lunar")) throw CliUsageError("--leap 只用于农历日期 (--lunar)");

  Date solar;
  if (c.HasFlag("--lunar")) {
    // A lunar day such as 2-30 is no Gregorian date: the three numbers are
    // read on their own.
    const auto first = date.find('-');
    const auto second = first == std::string::npos ? first : date.find('-', first + 1);
    LunarDate l;
    if (second == std::string::npos || !TryToInt(date.substr(0, first), l.Year) ||
        !TryToInt(date.substr(first + 1, second - first - 1), l.Month) || !TryToInt(date.substr(second + 1), l.Day))
      throw ConversionError("'" + date + "' is not a valid date");
    l.IsLeap = c.HasFlag("--leap");
    solar = ZiweiSolarOfLunar(l);
  } else {
    solar = ParseDate(date);
  }
  const ZiweiChart chart = ComputeZiweiChart({solar, h, sex == "男"});
  if (c.HasFlag("--json")) {
    c.out << ZiweiChartJson(chart) << "\n";
  } else {
    for (const std::string& line : ZiweiChartLines(chart)) c.out << line << "\n";
  }
  return 0;
}

}  // namespace

void RegisterZiweiCommands(CommandRegistry& r) {
  r.AddVerb({.name = "ziwei",
             .args = {{.name = "--date"},
                      {.name = "YYYY-MM-DD"},
                      {.name = "--hour"},
                      {.name = "0..12"},
                      {.name = "--sex"},
                      {.name = "男|女"}},
             .flags = {"--lunar", "--leap", "--json"},
             .summary = "紫微斗数命盘：十二宫、主星亮度与四化、辅星、大限；时辰 0 早子 1 丑 … 11 亥 12 晚子",
             .run = ziweiVerb});
}

}  // namespace hm
