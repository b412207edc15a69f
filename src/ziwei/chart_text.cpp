#include "ziwei/chart_text.h"

#include <sstream>

#include "base/text.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"

namespace hm {

namespace {

std::string stemBranch(const ZiweiPalace& p) {
  return StemName(p.stem) + BranchName(p.branch);
}

std::string lunarText(const ZiweiChart& c) {
  return YearStemBranch(c.lunar.Year) + "年" + LunarMonthName(c.lunar.Month, c.lunar.IsLeap) +
         LunarDayName(c.lunar.Day);
}

}  // namespace

std::string MajorStarLabel(const PlacedStar& s) {
  return MajorStarName(static_cast<MajorStar>(s.star)) + BrightnessName(s.brightness) + MutagenName(s.mutagen);
}

std::string MinorStarLabel(const PlacedStar& s) {
  return MinorStarName(static_cast<MinorStar>(s.star)) + MutagenName(s.mutagen);
}

std::vector<std::string> ZiweiChartLines(const ZiweiChart& c) {
  std::vector<std::string> lines;
  lines.push_back("紫微斗数命盘  " + std::string(c.birth.male ? "男" : "女") + "  公历 " + FormatDate(c.birth.solar) +
                  " " + ZiweiHourName(c.birth.hour) + "  农历 " + lunarText(c));
  lines.push_back("五行局：" + BureauName(c.bureau) + "  命主：" + c.soulStar + "  身主：" + c.bodyStar + "  命宫在" +
                  BranchName(c.soulBranch) + "  身宫在" + BranchName(c.bodyBranch) + "  大限" +
                  (c.decadesForward ? "顺行" : "逆行"));
  for (int role = 0; role < kPalaceCount; ++role) {
    const ZiweiPalace& p = c.PalaceOfRole(role);
    std::string line = PalaceRoleName(role) + (p.branch == c.bodyBranch ? "(身)" : "    ") + " " + stemBranch(p) + " " +
                       std::to_string(p.decadeFrom) + "-" + std::to_string(p.decadeTo) + "  主星：";
    if (p.major.empty()) line += "无";
    for (std::size_t i = 0; i < p.major.size(); ++i) line += (i ? " " : "") + MajorStarLabel(p.major[i]);
    line += "  辅星：";
    if (p.minor.empty()) line += "无";
    for (std::size_t i = 0; i < p.minor.size(); ++i) line += (i ? " " : "") + MinorStarLabel(p.minor[i]);
    lines.push_back(line);
  }
  return lines;
}

std::string ZiweiChartJson(const ZiweiChart& c) {
  std::ostringstream o;
  o << "{\"solar_date\":" << JsonQuoted(FormatDate(c.birth.solar)) << ",\"lunar_date\":" << JsonQuoted(lunarText(c))
    << ",\"time\":" << JsonQuoted(ZiweiHourName(c.birth.hour)) << ",\"sex\":" << JsonQuoted(c.birth.male ? "男" : "女")
    << ",\"soul\":" << JsonQuoted(c.soulStar) << ",\"body\":" << JsonQuoted(c.bodyStar)
    << ",\"five_elements_class\":" << JsonQuoted(BureauName(c.bureau))
    << ",\"soul_branch\":" << JsonQuoted(BranchName(c.soulBranch))
    << ",\"body_branch\":" << JsonQuoted(BranchName(c.bodyBranch)) << ",\"palaces\":[";
  for (int k = 0; k < 12; ++k) {
    const ZiweiPalace& p = c.palaces[static_cast<std::size_t>(WrapIndex(k + 2, 12))];
    o << (k ? "," : "") << "{\"name\":" << JsonQuoted(PalaceRoleName(p.role))
      << ",\"stem_branch\":" << JsonQuoted(stemBranch(p))
      << ",\"is_body_palace\":" << (p.branch == c.bodyBranch ? "true" : "false") << ",\"major\":[";
    for (std::size_t i = 0; i < p.major.size(); ++i)
      o << (i ? "," : "") << "{\"name\":" << JsonQuoted(MajorStarName(static_cast<MajorStar>(p.major[i].star)))
        << ",\"brightness\":" << JsonQuoted(BrightnessName(p.major[i].brightness))
        << ",\"mutagen\":" << JsonQuoted(MutagenName(p.major[i].mutagen)) << "}";
    o << "],\"minor\":[";
    for (std::size_t i = 0; i < p.minor.size(); ++i)
      o << (i ? "," : "") << JsonQuoted(MinorStarName(static_cast<MinorStar>(p.minor[i].star)));
    o << "],\"decadal\":[" << p.decadeFrom << "," << p.decadeTo << "]}";
  }
  o << "]}";
  return o.str();
}

GridCell GridCellOfBranch(int branch) {
  // 巳午未申 along the top, 酉戌 down the right, 亥子丑寅 along the bottom
  // from right to left, 卯辰 up the left.
  constexpr GridCell kCells[12] = {
      {3, 2},  // 子
      {3, 1},  // 丑
      {3, 0},  // 寅
      {2, 0},  // 卯
      {1, 0},  // 辰
      {0, 0},  // 巳
      {0, 1},  // 午
      {0, 2},  // 未
      {0, 3},  // 申
      {1, 3},  // 酉
      {2, 3},  // 戌
      {3, 3},  // 亥
  };
  return kCells[WrapIndex(branch, 12)];
}

}  // namespace hm

namespace hm {

std::vector<std::string> ZiweiCentreLines(const ZiweiChart& c, const std::string& person, const Date& today) {
  std::vector<std::string> lines;
  lines.push_back("紫微斗数命盘");
  lines.push_back((person.empty() ? std::string() : person + "  ") + (c.birth.male ? "男" : "女") + "  " +
                  (c.yearBranch % 2 == 0 ? "阳" : "阴") + (c.birth.male ? "男" : "女"));
  lines.push_back("公历 " + FormatDate(c.birth.solar) + " " + ZiweiHourName(c.birth.hour));
  lines.push_back("农历 " + lunarText(c));
  lines.push_back("五行局 " + BureauName(c.bureau));
  lines.push_back("命主 " + c.soulStar + "  身主 " + c.bodyStar);
  lines.push_back("命宫在" + BranchName(c.soulBranch) + "  身宫在" + BranchName(c.bodyBranch));
  const int age = NominalAge(c.chartYear, today);
  if (const ZiweiPalace* p = c.DecadeOfAge(age))
    lines.push_back("虚岁" + std::to_string(age) + "  行" + PalaceRoleName(p->role) + "大限 " +
                    std::to_string(p->decadeFrom) + "-" + std::to_string(p->decadeTo));
  else
    lines.push_back(std::string("大限") + (c.decadesForward ? "顺行" : "逆行") + "，自" + std::to_string(c.bureau) +
                    "岁起");
  return lines;
}

}  // namespace hm
