// Scoring of a name's grids: the verdict of a number in the eighty-one
// number table, the points of a grid and of the three-talents configuration,
// and the omen texts of table `81`.
#pragma once

#include <string>
#include <string_view>

#include "names/strokes.h"

namespace hm {

// The eighty-one numbers start again after 81 the way the naming books count
// them: a number above 81 loses 80 until it is 81 or less (84 reads as 4,
// 161 as 81, 162 as 2). Numbers from 1 to 81 and numbers below 1 come back
// unchanged; the latter read as no number at all.
long long EightyOneNumber(long long number);

// "吉", "半吉" or "凶" for a number that reads as 1 to 81 (see
// EightyOneNumber); "" for 0 and negative numbers.
std::string NumberVerdict(int number);

// The points of a grid number by its verdict and the grid's kind:
//           天格 地格 外格   人格   总格
//   吉          10          30     20
//   半吉        8.5        25.5    17
//   凶           7          21     14
// A number above 81 scores as the number it reads as; 0 for a number below
// 1 and for an unknown kind.
double GridScore(int number, GridKind kind);

// The points of a three-talents text (金木金) by its grade `djc` in table
// `sancai`: grade 1 to 7 give 20, 18, 16, 15, 14, 13, 12; any other grade,
// or no row, gives -1. Throws StoreError when the table cannot be read or the
// grade is not a whole number.
double ThreeTalentsScore(const std::string& threeTalents);

// The column `yy` (the omen phrase) or `jx` (its verdict) of the row of
// table `81` for a number (above 81 the row of the number it reads as), as
// stored; a single blank " " when there is no row. Throws StoreError when the table or the column cannot be read.
std::string EightyOneText(int number, std::string_view column);

}  // namespace hm
