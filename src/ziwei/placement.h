// The placement rules of the Purple Star chart, each from its traditional
// table: where the palaces, the stars, their brightness and the four
// transformations fall. Branches count 0 子 .. 11 亥, stems 0 甲 .. 9 癸.
#pragma once

#include <array>
#include <string>

#include "ziwei/chart.h"

namespace hm::ziwei {

// A star of either kind, as the transformation and 命主/身主 tables name them.
struct StarRef {
  bool major = true;
  int index = 0;
  bool operator==(const StarRef&) const = default;
};
std::string StarRefName(StarRef star);

int SoulPalaceBranch(int month, int hourBranch);
int BodyPalaceBranch(int month, int hourBranch);
int PalaceStem(int yearStem, int branch);
// The 五行局 of the 命宫 pillar: 2 水, 3 木, 4 金, 5 土, 6 火.
int BureauOfPillar(int stem, int branch);
// The palace role (0 命宫 .. 11 父母) of a branch.
int PalaceRole(int soulBranch, int branch);

int ZiweiBranch(int bureau, int day);
int TianfuBranch(int ziweiBranch);
// The branch of every major star, indexed by MajorStar.
std::array<int, kMajorStarCount> MajorStarBranches(int ziweiBranch);
// The branch of every minor star, indexed by MinorStar.
std::array<int, kMinorStarCount> MinorStarBranches(int yearStem, int yearBranch, int month, int hourBranch);

Brightness MajorBrightness(MajorStar star, int branch);
Brightness MinorBrightness(MinorStar star, int branch);
// The star the year stem turns into 禄, 权, 科 and 忌, in that order.
std::array<StarRef, 4> TransformedStars(int yearStem);
Mutagen MutagenOf(int yearStem, StarRef star);

StarRef SoulStar(int soulBranch);  // 命主, by the branch of 命宫
StarRef BodyStar(int yearBranch);  // 身主, by the year branch

}  // namespace hm::ziwei
