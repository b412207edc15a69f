#include "ziwei/chart.h"

#include "base/errors.h"
#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "ziwei/placement.h"

namespace hm {

namespace {

using ziwei::StarRef;

const char* const kMajorNames[kMajorStarCount] = {"紫微", "天机", "太阳", "武曲", "天同", "廉贞", "天府",
                                                  "太阴", "贪狼", "巨门", "天相", "天梁", "七杀", "破军"};
const char* const kMinorNames[kMinorStarCount] = {"左辅", "右弼", "文昌", "文曲", "天魁", "天钺", "禄存",
                                                  "天马", "地空", "地劫", "火星", "铃星", "擎羊", "陀罗"};
const char* const kRoleNames[kPalaceCount] = {"命宫", "兄弟", "夫妻", "子女", "财帛", "疾厄",
                                              "迁移", "仆役", "官禄", "田宅", "福德", "父母"};

// The lunar month the palaces count. A birth in a leap month counts as the
// month before it in the first fifteen days and as the month after it from
// the sixteenth on (闰月前半月作上月，后半月作下月).
int chartMonthOf(const LunarDate& l) {
  if (l.IsLeap && l.Day > 15) return l.Month % 12 + 1;
  return l.Month;
}

}  // namespace

const ZiweiPalace& ZiweiChart::PalaceOfRole(int role) const {
  for (const ZiweiPalace& p : palaces)
    if (p.role == role) return p;
  return palaces[0];
}

const ZiweiPalace* ZiweiChart::DecadeOfAge(int age) const {
  for (const ZiweiPalace& p : palaces)
    if (age >= p.decadeFrom && age <= p.decadeTo) return &p;
  return nullptr;
}

Date ZiweiSolarOfLunar(const LunarDate& lunar) {
  if (!IsValidLunarDate(lunar) || lunar.Month < 1 || lunar.Day < 1)
    throw Notice("农历日期不存在，请检查年月日与闰月！");
  return LunarToSolar(lunar);
}

ZiweiChart ComputeZiweiChart(const ZiweiBirth& birth) {
  if (birth.hour < 0 || birth.hour >= kZiweiHourCount) throw Notice("时辰须为 0 到 12！");
  const LunarDate lunar = SolarToLunar(birth.solar);
  if (lunar.Year < kLunarFirstYear + 1 || lunar.Year > kLunarLastYear - 1)
    throw Notice("出生日期须在农历1901年至2099年之间！");

  ZiweiChart c;
  c.birth = birth;
  c.lunar = lunar;
  // Late 子 (23:00-24:00) already belongs to the next day: its lunar date is
  // that of the next civil day, whose 子 hour it opens.
  const LunarDate counted = birth.hour == kZiweiLateZiHour ? SolarToLunar(AddDays(birth.solar, 1)) : lunar;
  c.hourBranch = birth.hour == kZiweiLateZiHour ? 0 : birth.hour;
  c.chartYear = counted.Year;
  c.chartMonth = chartMonthOf(counted);
  c.chartDay = counted.Day;
  const Pillar year = PillarOfNumber(counted.Year - 1864);
  c.yearStem = year.Stem;
  c.yearBranch = year.Branch;

  c.soulBranch = ziwei::SoulPalaceBranch(c.chartMonth, c.hourBranch);
  c.bodyBranch = ziwei::BodyPalaceBranch(c.chartMonth, c.hourBranch);
  c.bureau = ziwei::BureauOfPillar(ziwei::PalaceStem(c.yearStem, c.soulBranch), c.soulBranch);
  c.soulStar = ziwei::StarRefName(ziwei::SoulStar(c.soulBranch));
  c.bodyStar = ziwei::StarRefName(ziwei::BodyStar(c.yearBranch));
  // 大限：阳男阴女顺行，阴男阳女逆行；自命宫起，局数之岁为第一限，每限十年。
  const bool yangYear = c.yearBranch % 2 == 0;
  c.decadesForward = yangYear == birth.male;

  for (int b = 0; b < 12; ++b) {
    ZiweiPalace& p = c.palaces[static_cast<std::size_t>(b)];
    p.branch = b;
    p.stem = ziwei::PalaceStem(c.yearStem, b);
    p.role = ziwei::PalaceRole(c.soulBranch, b);
    const int step = WrapIndex(c.decadesForward ? b - c.soulBranch : c.soulBranch - b, 12);
    p.decadeFrom = c.bureau + 10 * step;
    p.decadeTo = p.decadeFrom + 9;
  }

  const auto major = ziwei::MajorStarBranches(ziwei::ZiweiBranch(c.bureau, c.chartDay));
  for (int s = 0; s < kMajorStarCount; ++s) {
    const int b = major[static_cast<std::size_t>(s)];
    c.palaces[static_cast<std::size_t>(b)].major.push_back(
        {s, ziwei::MajorBrightness(static_cast<MajorStar>(s), b), ziwei::MutagenOf(c.yearStem, StarRef{true, s})});
  }
  const auto minor = ziwei::MinorStarBranches(c.yearStem, c.yearBranch, c.chartMonth, c.hourBranch);
  for (int s = 0; s < kMinorStarCount; ++s) {
    const int b = minor[static_cast<std::size_t>(s)];
    c.palaces[static_cast<std::size_t>(b)].minor.push_back(
        {s, ziwei::MinorBrightness(static_cast<MinorStar>(s), b), ziwei::MutagenOf(c.yearStem, StarRef{false, s})});
  }
  return c;
}

std::string MajorStarName(MajorStar star) {
  return kMajorNames[WrapIndex(static_cast<int>(star), kMajorStarCount)];
}
std::string MinorStarName(MinorStar star) {
  return kMinorNames[WrapIndex(static_cast<int>(star), kMinorStarCount)];
}

std::string BrightnessName(Brightness b) {
  switch (b) {
    case Brightness::Miao:
      return "庙";
    case Brightness::Wang:
      return "旺";
    case Brightness::De:
      return "得";
    case Brightness::Li:
      return "利";
    case Brightness::Ping:
      return "平";
    case Brightness::Bu:
      return "不";
    case Brightness::Xian:
      return "陷";
    case Brightness::None:
      break;
  }
  return "";
}

std::string MutagenName(Mutagen m) {
  switch (m) {
    case Mutagen::Lu:
      return "禄";
    case Mutagen::Quan:
      return "权";
    case Mutagen::Ke:
      return "科";
    case Mutagen::Ji:
      return "忌";
    case Mutagen::None:
      break;
  }
  return "";
}

std::string PalaceRoleName(int role) {
  return kRoleNames[WrapIndex(role, kPalaceCount)];
}

std::string BureauName(int bureau) {
  switch (bureau) {
    case 2:
      return "水二局";
    case 3:
      return "木三局";
    case 4:
      return "金四局";
    case 5:
      return "土五局";
    case 6:
      return "火六局";
    default:
      return "";
  }
}

std::string ZiweiHourName(int hour) {
  if (hour == 0) return "早子时";
  if (hour == kZiweiLateZiHour) return "晚子时";
  return BranchName(hour) + "时";
}

int NominalAge(int lunarYear, const Date& today) {
  const LunarDate now = SolarToLunar(today);
  return now.Year == 0 ? 0 : now.Year - lunarYear + 1;
}

}  // namespace hm
