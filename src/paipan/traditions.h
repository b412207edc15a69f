// The rules of the tradition the practitioner's chart is read with: elements,
// hidden stems, ten gods, na-yin, the twelve stages, empty branches, the
// palaces and the relations among branches. Each rule is a table with the
// mnemonic a practitioner learns it by.
#pragma once

#include <string>
#include <vector>

#include "calendar/sexagenary.h"

namespace hm::paipan {

// Elements 0..4: 木 火 土 金 水 (each produces the next, controls the one after).
enum Element { kWood, kFire, kEarth, kMetal, kWater };
constexpr int kElements = 5;
std::string ElementName(int element);
int StemElement(int stem);
int BranchElement(int branch);
bool IsYangStem(int stem);

// The stems hidden in a branch, main qi (本气) first, then middle and residual.
std::vector<int> HiddenStems(int branch);

// The ten god (十神) of a stem seen from the day master: 比肩 劫财 食神 伤官
// 偏财 正财 七杀 正官 偏印 正印.
std::string TenGod(int dayStem, int stem);

std::string NaYin(const Pillar& p);  // 海中金 ...
// 十二长生 (地势) of the day master on a branch: 长生 沐浴 冠带 临官 帝旺 衰
// 病 死 墓 绝 胎 养.
std::string LifeStage(int dayStem, int branch);
// The two empty branches (旬空) of the decade a pillar belongs to, e.g. 戌亥.
std::string EmptyBranches(const Pillar& p);

// 命宫 and 身宫 from the year stem, the month branch and the hour branch.
Pillar LifePalace(int yearStem, int monthBranch, int hourBranch);
Pillar BodyPalace(int yearStem, int monthBranch, int hourBranch);
Pillar ConceptionPillar(const Pillar& month);  // 胎元
Pillar BreathPillar(const Pillar& day);        // 胎息

// 甲己之年丙作首：the month pillar of a month branch in a year of that stem.
Pillar MonthPillarInYear(int yearStem, int monthBranch);

// Luck pillars run forward for a yang-year man and a yin-year woman.
bool LuckRunsForward(int yearStem, bool male);

// 旺 相 休 囚 死 of an element in the season of a month branch.
std::string SeasonState(int element, int monthBranch);

// Relations between two of the four branches: 六合, 六冲, 相刑, 自刑, 六害.
struct BranchRelation {
  int first = 0;     // pillar index 0..3 (年 月 日 时)
  int second = 0;    // pillar index, > first
  std::string kind;  // 合 冲 刑 害
  std::string text;  // e.g. 子午相冲
};
std::vector<BranchRelation> BranchRelations(const int branches[4]);

}  // namespace hm::paipan
