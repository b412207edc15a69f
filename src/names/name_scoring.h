// Scoring of a name's grids: the verdict of a number in the eighty-one
// number table, the points of a grid and of the three-talents configuration,
// and the omen texts of table `81`.
#pragma once

#include <string>
#include <string_view>

#include "names/strokes.h"

namespace hm {

// "吉", "半吉" or "凶" for 1 to 81; "" for any other number.
std::string NumberVerdict(int number);

// The points of a grid number by its verdict and the grid's kind:
//           天格 地格 外格   人格   总格
//   吉          10          30     20
//   半吉        8.5        25.5    17
//   凶           7          21     14
// 0 for a number outside 1 to 81 and for an unknown kind.
double GridScore(int number, GridKind kind);

// The points of a three-talents text (金木金) by its grade `djc` in table
// `sancai`: grade 1 to 7 give 20, 18, 16, 15, 14, 13, 12; any other grade,
// or no row, gives -1. Throws StoreError when the table cannot be read or the
// grade is not a whole number.
double ThreeTalentsScore(const std::string& threeTalents);

// The column `yy` (the omen phrase) or `jx` (its verdict) of the row of
// table `81` for a number, as stored; a single blank " " when there is no
// row. Throws StoreError when the table or the column cannot be read.
std::string EightyOneText(int number, std::string_view column);

}  // namespace hm
