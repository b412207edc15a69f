// The numeric core of name numerology: the stroke number of a character from
// the stroke table, the five grids (五格) of a surname and given name, the
// element of a number and the three-talents (三才) configuration.
//
// Name parts are trimmed texts whose lengths and positions count GBK bytes: a
// part of at most 2 bytes is a one-character part, looked up whole; a longer
// part is a two-character part, bytes 1-2 and bytes 3-4.
#pragma once

#include <string>
#include <string_view>

namespace hm {

enum class GridKind { Heaven = 0, Earth = 1, Person = 2, Total = 3, Outer = 4 };

// The stroke number of a character: the `num` of the first row of `bihua`
// whose `hanzi` contains it. 0 when no row does, for an empty text and for
// a byte that is only half a GBK character. Throws StoreError when the table
// cannot be read or `num` is not a whole number.
int StrokeCount(std::string_view character);

// The number of one grid:
//   天格 one-character surname s: st(s) + 1; two characters: st(s1) + st(s2)
//   地格 one-character given name g: st(g) + 1; two characters: st(g1) + st(g2)
//   人格 st(last character of the surname) + st(first of the given name)
//   总格 the strokes of every character, with no +1
//   外格 2 when both parts are exactly 2 bytes; else 总格 - 人格 + 1
int GridNumber(std::string_view surname, std::string_view givenName, GridKind kind);
// The same with the numeric code of the kind (0 天格 .. 4 外格); any other
// code gives 0.
int GridNumber(std::string_view surname, std::string_view givenName, int kind);

// The element of a number by its last digit: 1 2 木, 3 4 火, 5 6 土, 7 8 金,
// 9 0 水; a negative number gives "".
std::string ElementOfNumber(int number);

// The elements of the heaven, person and earth grids, in that order: 金木金.
std::string ThreeTalents(int heaven, int person, int earth);
// The three-talents text of a name.
std::string ThreeTalentsOfName(std::string_view surname, std::string_view givenName);

}  // namespace hm
