// The verbs of the practitioner's chart: `terms` (the exact solar terms of a
// year) and `chart` (the chart of a birth, as text or JSON). The windows are
// registered in ui/windows.cpp.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/errors.h"
#include "base/text.h"
#include "paipan/chart.h"
#include "paipan/chart_text.h"
#include "shell/registry.h"

namespace hm {

namespace {

using paipan::ClockTime;

constexpr int kFirstTermYear = 1000;
constexpr int kLastTermYear = 3000;

int termsVerb(CliContext& c) {
  int year = 0;
  if (!TryToInt(c.args[0], year) || year < kFirstTermYear || year > kLastTermYear)
    throw Notice("年份须在 1000 到 3000 之间: " + c.args[0]);
  for (const std::string& line : paipan::SolarTermLines(year)) c.out << line << "\n";
  return 0;
}

// "HH:MM", hours 0-23 and minutes 0-59.
bool parseTime(const std::string& text, int& hour, int& minute) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return false;
  const std::string h = text.substr(0, colon), m = text.substr(colon + 1);
  if (h.empty() || h.size() > 2 || m.size() != 2) return false;
  for (char ch : h + m)
    if (ch < '0' || ch > '9') return false;
  hour = std::stoi(h);
  minute = std::stoi(m);
  return hour <= 23 && minute <= 59;
}

bool parseDate(const std::string& text, ClockTime& t) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return false;
  t.year = y;
  t.month = m;
  t.day = d;
  return true;
}

bool parseLongitude(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(value) && value >= -180.0 && value <= 180.0;
}

paipan::PaipanInput chartInput(const CliContext& c) {
  paipan::PaipanInput in;
  bool hasDate = false, hasTime = false, hasSex = false;
  std::string place, longitude;
  for (std::size_t i = 0; i < c.args.size(); ++i) {
    const std::string& name = c.args[i];
    if (i + 1 >= c.args.size()) throw Notice("选项 " + name + " 缺少取值");
    const std::string& value = c.args[++i];
    if (name == "--date") {
      if (!parseDate(value, in.clock)) throw Notice("日期须写作 YYYY-MM-DD: " + value);
      hasDate = true;
    } else if (name == "--time") {
      if (!parseTime(value, in.clock.hour, in.clock.minute))
        throw Notice("时间须写作 HH:MM（00:00 到 23:59）: " + value);
      hasTime = true;
    } else if (name == "--sex") {
      if (value != "男" && value != "女") throw Notice("性别须为 男 或 女: " + value);
      in.male = value == "男";
      hasSex = true;
    } else if (name == "--place") {
      place = value;
    } else if (name == "--longitude") {
      longitude = value;
    } else if (name == "--zi") {
      if (value != "1" && value != "2") throw Notice("--zi 须为 1 或 2: " + value);
      in.zi = value == "1" ? paipan::ZiConvention::NextDay : paipan::ZiConvention::SameDay;
    } else {
      throw Notice("未知选项: " + name);
    }
  }
  if (!hasDate || !hasTime || !hasSex) throw Notice("须给出 --date、--time 和 --sex");
  if (in.clock.year < 1900 || in.clock.year > 2100)
    throw Notice("出生年份须在 1900 到 2100 之间: " + std::to_string(in.clock.year));
  if (!IsValidDate(in.clock.year, in.clock.month, in.clock.day))
    throw Notice("日期无效: " + std::to_string(in.clock.year) + "-" + std::to_string(in.clock.month) + "-" +
                 std::to_string(in.clock.day));
  if (!place.empty() && !longitude.empty()) throw Notice("--place 与 --longitude 只能给一个");
  if (!place.empty()) in.place = paipan::ResolvePlace(Trim(place));
  if (!longitude.empty() && !parseLongitude(longitude, in.longitude))
    throw Notice("经度须为 -180 到 180 之间的度数: " + longitude);
  in.trueSolar = c.HasFlag("--true-solar");
  return in;
}

int chartVerb(CliContext& c) {
  const paipan::PaipanChart chart = paipan::ComputePaipan(chartInput(c));
  if (c.HasFlag("--json")) {
    c.out << paipan::PaipanJson(chart);
  } else {
    for (const std::string& line : paipan::PaipanLines(chart)) c.out << line << "\n";
  }
  return 0;
}

}  // namespace

void RegisterPaipanCommands(CommandRegistry& r) {
  r.AddVerb({.name = "terms",
             .args = {{.name = "YEAR"}},
             .summary = "该年二十四节气的时刻（北京时间，小寒起）",
             .run = termsVerb});
  r.AddVerb({.name = "chart",
             .args = {{.name = "--date YYYY-MM-DD --time HH:MM --sex 男|女 [--place 地名|--longitude 经度] [--zi 1|2]",
                       .optional = true,
                       .repeats = true}},
             .flags = {"--true-solar", "--json"},
             .summary = "八字排盘：精确节气、出生地与真太阳时、大运流年",
             .run = chartVerb});
}

}  // namespace hm
