#include "paipan/chart_text.h"

#include <cstdio>
#include <sstream>

#include "base/text.h"

namespace hm::paipan {

namespace {

const char* const kColumnNames[4] = {"年柱", "月柱", "日柱", "时柱"};

// Pads to a width in columns of a fixed-width font, a Chinese character
// taking two.
std::string pad(const std::string& s, std::size_t width) {
  const std::size_t w = GbkLength(s);
  return w >= width ? s + " " : s + std::string(width - w, ' ');
}

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string hiddenText(const PillarColumn& c) {
  std::string s;
  for (int h : c.hidden) s += StemName(h);
  return s;
}

std::string jieText(const JieMoment& j) {
  return std::string(SolarTermName(j.index)) + " " + FormatClock(ClockOf(j.utc, kBeijingOffset));
}

std::string oneDecimal(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string placeText(const PaipanChart& c) {
  if (c.input.place) return c.input.place->Label();
  char buf[48];
  std::snprintf(buf, sizeof buf, "东经%.2f°", c.input.longitude);
  return buf;
}

template <typename F>
std::string array4(F f) {
  std::string s = "[";
  for (int i = 0; i < 4; ++i) s += (i ? "," : "") + f(i);
  return s + "]";
}

}  // namespace

std::vector<std::string> PaipanLines(const PaipanChart& c) {
  std::vector<std::string> lines;
  const ClockTime& in = c.input.clock;
  lines.push_back(std::string("八字排盘  ") + (c.input.male ? "男" : "女") + "  " + FormatClock(in) + "  " +
                  placeText(c));
  std::string notes;
  for (const std::string& n : c.clock.notes) notes += (notes.empty() ? "" : "；") + n;
  lines.push_back("排盘时间：" + FormatClock(c.clock.timeUsed) + (notes.empty() ? "" : "（" + notes + "）"));
  lines.push_back(std::string("晚子时：") +
                  (c.input.zi == ZiConvention::NextDay ? "23 时起日柱换作次日" : "23 时后日柱仍为当日"));
  lines.push_back("");

  constexpr std::size_t kLabel = 10, kCell = 16;
  auto row = [&](const std::string& label, auto cell) {
    std::string s = pad(label, kLabel);
    for (int i = 0; i < 4; ++i) s += pad(cell(c.columns[i], i), kCell);
    lines.push_back(trimRight(s));
  };
  row("", [](const PillarColumn&, int i) { return std::string(kColumnNames[i]); });
  row("十神", [](const PillarColumn& p, int) { return p.stemGod; });
  row("干支", [](const PillarColumn& p, int) { return p.pillar.Text(); });
  row("藏干", [](const PillarColumn& p, int) { return hiddenText(p); });
  row("藏干十神", [](const PillarColumn& p, int) {
    std::string s;
    for (std::size_t k = 0; k < p.hiddenGods.size(); ++k) s += (k ? " " : "") + p.hiddenGods[k];
    return s;
  });
  row("纳音", [](const PillarColumn& p, int) { return p.naYin; });
  row("地势", [](const PillarColumn& p, int) { return p.lifeStage; });
  row("旬空", [](const PillarColumn& p, int) { return p.empty; });
  lines.push_back("");
  lines.push_back("命宫：" + c.lifePalace.Text() + "  身宫：" + c.bodyPalace.Text() + "  胎元：" + c.conception.Text() +
                  "  胎息：" + c.breath.Text());
  lines.push_back("节气：" + jieText(c.previousJie) + " 之后，" + jieText(c.nextJie) + " 之前");

  std::string elements = "五行：";
  for (int e = 0; e < kElements; ++e) elements += ElementName(e) + oneDecimal(c.elements[e]) + " ";
  lines.push_back(Trim(elements));
  lines.push_back("日主：" + StemName(c.columns[2].pillar.Stem) + ElementName(c.dayElement) + "，生于" +
                  BranchName(c.columns[1].pillar.Branch) + "月，" + c.seasonState);
  std::string rel = "刑冲合害：";
  if (c.relations.empty()) rel += "无";
  for (std::size_t i = 0; i < c.relations.size(); ++i) {
    const BranchRelation& r = c.relations[i];
    rel += (i ? "，" : "") + std::string(kColumnNames[r.first]).substr(0, 3) +
           std::string(kColumnNames[r.second]).substr(0, 3) + r.text;
  }
  lines.push_back(rel);
  lines.push_back("");

  lines.push_back(std::string("大运") + (c.forward ? "顺行" : "逆行") + "，出生后 " + std::to_string(c.start.years) +
                  " 年 " + std::to_string(c.start.months) + " 个月 " + std::to_string(c.start.days) + " 天 " +
                  std::to_string(c.start.hours) + " 小时起运，" + FormatClock(c.luckBegins) + " 交运");
  std::string luckRow = "大运  ", yearRow = "始于  ", ageRow = "虚岁  ";
  for (const LuckPillar& l : c.luck) {
    luckRow += pad(l.pillar.Text(), 6);
    yearRow += pad(std::to_string(l.startYear), 6);
    ageRow += pad(std::to_string(l.startAge), 6);
  }
  lines.push_back(Trim(luckRow));
  lines.push_back(Trim(yearRow));
  lines.push_back(Trim(ageRow));
  for (const LuckPillar& l : c.luck) {
    std::string s = "流年 " + l.pillar.Text() + "：";
    for (const FlowYear& y : l.years) s += " " + std::to_string(y.year) + y.pillar.Text();
    lines.push_back(s);
  }
  return lines;
}

std::string PaipanJson(const PaipanChart& c) {
  std::ostringstream o;
  o << "{";
  o << "\"pillars\":" << array4([&](int i) { return JsonQuoted(c.columns[i].pillar.Text()); });
  o << ",\"stem_gods\":" << array4([&](int i) { return JsonQuoted(c.columns[i].stemGod); });
  o << ",\"hidden\":" << array4([&](int i) {
    std::string s = "[";
    for (std::size_t k = 0; k < c.columns[i].hidden.size(); ++k)
      s += (k ? "," : "") + JsonQuoted(StemName(c.columns[i].hidden[k]));
    return s + "]";
  });
  o << ",\"hidden_gods\":" << array4([&](int i) {
    std::string s = "[";
    for (std::size_t k = 0; k < c.columns[i].hiddenGods.size(); ++k)
      s += (k ? "," : "") + JsonQuoted(c.columns[i].hiddenGods[k]);
    return s + "]";
  });
  o << ",\"dishi\":" << array4([&](int i) { return JsonQuoted(c.columns[i].lifeStage); });
  o << ",\"xunkong\":" << array4([&](int i) { return JsonQuoted(c.columns[i].empty); });
  o << ",\"nayin\":" << array4([&](int i) { return JsonQuoted(c.columns[i].naYin); });
  o << ",\"minggong\":" << JsonQuoted(c.lifePalace.Text()) << ",\"shengong\":" << JsonQuoted(c.bodyPalace.Text())
    << ",\"taiyuan\":" << JsonQuoted(c.conception.Text()) << ",\"taixi\":" << JsonQuoted(c.breath.Text());
  o << ",\"forward\":" << (c.forward ? "true" : "false");
  o << ",\"qiyun\":{\"years\":" << c.start.years << ",\"months\":" << c.start.months << ",\"days\":" << c.start.days
    << ",\"hours\":" << c.start.hours << "}";
  o << ",\"jiaoyun\":" << JsonQuoted(FormatClock(c.luckBegins));
  o << ",\"dayun\":[";
  for (std::size_t k = 0; k < c.luck.size(); ++k) {
    const LuckPillar& l = c.luck[k];
    o << (k ? "," : "") << "{\"ganzhi\":" << JsonQuoted(l.pillar.Text()) << ",\"start_year\":" << l.startYear
      << ",\"start_age\":" << l.startAge << ",\"liunian\":[";
    for (std::size_t i = 0; i < l.years.size(); ++i)
      o << (i ? "," : "") << "{\"year\":" << l.years[i].year << ",\"age\":" << l.years[i].age
        << ",\"ganzhi\":" << JsonQuoted(l.years[i].pillar.Text()) << "}";
    o << "]}";
  }
  o << "]";
  o << ",\"time_used\":" << JsonQuoted(FormatClock(c.clock.timeUsed));
  o << ",\"corrections\":[";
  for (std::size_t k = 0; k < c.clock.notes.size(); ++k) o << (k ? "," : "") << JsonQuoted(c.clock.notes[k]);
  o << "]";
  o << ",\"summer_time_removed\":" << (c.clock.summerSeconds != 0 ? "true" : "false");
  o << ",\"prev_jie\":{\"name\":" << JsonQuoted(SolarTermName(c.previousJie.index))
    << ",\"time\":" << JsonQuoted(FormatClock(ClockOf(c.previousJie.utc, kBeijingOffset))) << "}";
  o << ",\"next_jie\":{\"name\":" << JsonQuoted(SolarTermName(c.nextJie.index))
    << ",\"time\":" << JsonQuoted(FormatClock(ClockOf(c.nextJie.utc, kBeijingOffset))) << "}";
  o << ",\"relations\":[";
  for (std::size_t k = 0; k < c.relations.size(); ++k)
    o << (k ? "," : "") << "{\"pillars\":[" << c.relations[k].first << "," << c.relations[k].second
      << "],\"kind\":" << JsonQuoted(c.relations[k].kind) << ",\"text\":" << JsonQuoted(c.relations[k].text) << "}";
  o << "]";
  o << ",\"day_master\":{\"element\":" << JsonQuoted(ElementName(c.dayElement))
    << ",\"season\":" << JsonQuoted(c.seasonState) << "}";
  o << ",\"elements\":{";
  for (int e = 0; e < kElements; ++e)
    o << (e ? "," : "") << JsonQuoted(ElementName(e)) << ":" << oneDecimal(c.elements[e]);
  o << "}";
  o << ",\"place\":" << (c.input.place ? JsonQuoted(c.input.place->Label()) : "null");
  char lon[32];
  std::snprintf(lon, sizeof lon, "%.4f", c.clock.longitude);
  o << ",\"longitude\":" << lon;
  o << "}\n";
  return o.str();
}

std::vector<std::string> SolarTermLines(int year) {
  std::vector<std::string> lines;
  const auto terms = SolarTermsOfYear(year);
  for (int i = 0; i < kSolarTerms; ++i)
    lines.push_back(std::string(SolarTermName(i)) + " " + FormatClock(ClockOf(terms[i], kBeijingOffset), true));
  return lines;
}

}  // namespace hm::paipan
