// 紫微斗数: the Purple Star chart of a birth. From the birth date, the two-hour
// period and the sex: the twelve palaces with their stems and names, the 命宫
// and 身宫, the 五行局, the fourteen major stars with their brightness, the
// usual minor stars, the four transformations of the year stem, 命主 and 身主
// and the ten-year periods (大限).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/dates.h"

namespace hm {

// The hour as the chart counts it: 0 early 子 (00:00-01:00), 1 丑 .. 11 亥,
// 12 late 子 (23:00-24:00). Late 子 takes the 子 branch and the next day.
inline constexpr int kZiweiHourCount = 13;
inline constexpr int kZiweiLateZiHour = 12;

// The fourteen major stars, 紫微's group first, then 天府's.
enum class MajorStar {
  ZiWei,      // 紫微
  TianJi,     // 天机
  TaiYang,    // 太阳
  WuQu,       // 武曲
  TianTong,   // 天同
  LianZhen,   // 廉贞
  TianFu,     // 天府
  TaiYin,     // 太阴
  TanLang,    // 贪狼
  JuMen,      // 巨门
  TianXiang,  // 天相
  TianLiang,  // 天梁
  QiSha,      // 七杀
  PoJun,      // 破军
};
inline constexpr int kMajorStarCount = 14;

// The minor stars of the chart, in the order a palace lists them.
enum class MinorStar {
  ZuoFu,     // 左辅
  YouBi,     // 右弼
  WenChang,  // 文昌
  WenQu,     // 文曲
  TianKui,   // 天魁
  TianYue,   // 天钺
  LuCun,     // 禄存
  TianMa,    // 天马
  DiKong,    // 地空
  DiJie,     // 地劫
  HuoXing,   // 火星
  LingXing,  // 铃星
  QingYang,  // 擎羊
  TuoLuo,    // 陀罗
};
inline constexpr int kMinorStarCount = 14;

// 庙 旺 得 利 平 不 陷, or none for a star the table leaves blank there.
enum class Brightness { None, Miao, Wang, De, Li, Ping, Bu, Xian };
// 化禄 化权 化科 化忌 of the year stem.
enum class Mutagen { None, Lu, Quan, Ke, Ji };

// The twelve palaces in the order they follow 命宫 against the direction of
// the branches: 命宫, 兄弟, 夫妻 ... 父母.
inline constexpr int kPalaceCount = 12;

struct PlacedStar {
  int star = 0;  // MajorStar or MinorStar as int
  Brightness brightness = Brightness::None;
  Mutagen mutagen = Mutagen::None;
};

struct ZiweiPalace {
  int branch = 0;  // 0 子 .. 11 亥
  int stem = 0;    // 0 甲 .. 9 癸
  int role = 0;    // 0 命宫 .. 11 父母
  std::vector<PlacedStar> major;
  std::vector<PlacedStar> minor;
  int decadeFrom = 0;  // 大限 ages (nominal, 虚岁), inclusive
  int decadeTo = 0;
};

struct ZiweiBirth {
  Date solar;    // the civil date of birth
  int hour = 0;  // 0..12, as above
  bool male = true;
};

struct ZiweiChart {
  ZiweiBirth birth;
  LunarDate lunar;     // the lunar date of the civil date
  int chartYear = 0;   // the lunar year the chart counts (late 子: that of the next day)
  int chartMonth = 0;  // the month the palaces count (a leap month's second half counts as the next)
  int chartDay = 0;    // the lunar day that places 紫微 (late 子: the next day)
  int hourBranch = 0;  // 子 for both 子 hours
  int yearStem = 0;    // of the lunar year
  int yearBranch = 0;
  int soulBranch = 0;                   // 命宫
  int bodyBranch = 0;                   // 身宫
  int bureau = 0;                       // 五行局: 2 水, 3 木, 4 金, 5 土, 6 火
  std::string soulStar;                 // 命主
  std::string bodyStar;                 // 身主
  bool decadesForward = true;           // 阳男阴女顺行
  std::array<ZiweiPalace, 12> palaces;  // indexed by branch

  const ZiweiPalace& PalaceOfRole(int role) const;
  // The palace whose 大限 holds this nominal age; nullptr before the first.
  const ZiweiPalace* DecadeOfAge(int age) const;
};

// The chart of a birth. Throws Notice when the date lies outside the lunar
// calendar (1901-2099 lunar years) or the hour is outside 0..12.
ZiweiChart ComputeZiweiChart(const ZiweiBirth& birth);

// The civil date of a lunar birth date; throws Notice when it does not exist.
Date ZiweiSolarOfLunar(const LunarDate& lunar);

std::string MajorStarName(MajorStar star);
std::string MinorStarName(MinorStar star);
std::string BrightnessName(Brightness b);  // "" for none
std::string MutagenName(Mutagen m);        // 禄 权 科 忌, "" for none
std::string PalaceRoleName(int role);      // 命宫, 兄弟 ... 父母
std::string BureauName(int bureau);        // 水二局 .. 火六局
std::string ZiweiHourName(int hour);       // 早子时, 丑时 .. 亥时, 晚子时

// Nominal age (虚岁) in the year of `today` of someone born in lunar year `lunarYear`.
int NominalAge(int lunarYear, const Date& today);

}  // namespace hm
