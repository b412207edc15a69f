// Name choosing (取名宝典): stroke counts for a one- or two-character given
// name whose grids fall on good numbers with a first-grade three-talents
// configuration for the surname, the characters of a stroke count, and the
// check the window makes before it opens.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/birth_record.h"

namespace hm {

// A person grid and an earth grid that suit a heaven grid.
struct GridPair {
  int person = 0;
  int earth = 0;
  bool operator==(const GridPair&) const = default;
};

// Stroke counts of a given name: the first character's and, for a
// two-character name, the second's (0 for a one-character name).
struct StrokeCandidate {
  int first = 0;
  int second = 0;
  bool operator==(const StrokeCandidate&) const = default;
};

// The window lists at most this many pairs and candidates; a search that
// finds more keeps the first ones.
inline constexpr std::size_t kMaxGridPairs = 121;
inline constexpr std::size_t kMaxStrokeCandidates = 21;

// A stroke count is offered only when its first stroke-table row holds at
// least this many characters: a parent needs a choice, and a count without
// name characters cannot fill a name at all.
inline constexpr std::size_t kFewestNameChoices = 3;

// True for the numbers name choosing counts as good (",1,3,5,6,7,11,...,81,").
bool IsGoodChoosingNumber(int number);

// Every (person, earth) pair of good grid numbers up to 37 whose elements
// follow a first-grade three-talents configuration beginning with the
// element of the heaven grid: row by row as the store returns them, person
// grids in ascending order, earth grids within. Throws StoreError when the
// configurations cannot be read.
std::vector<GridPair> GoodGridPairs(int heaven);

// The stroke counts of a given name of `characters` (1 or 2) characters that
// give the surname good grids, each count offering at least
// kFewestNameChoices name characters. The surname is cut by GBK bytes as the grids
// cut it. Throws SilentAbort when a stroke lookup fails and StoreError when
// the configurations cannot be read.
std::vector<StrokeCandidate> NameStrokeCandidates(int characters, std::string_view surname);

// The entry of a candidate in the window's list. The window words its
// entries one way when it opens and another after a mode button is clicked.
enum class EntryWording { Opening, AfterModeButton };
std::string CandidateEntryText(const StrokeCandidate& candidate, int characters, EntryWording wording);

// The characters the stroke table lists for a stroke count (the first row,
// trimmed); nothing when it has no row. Throws SilentAbort when the table
// cannot be read.
std::optional<std::string> CharactersOfStrokes(int strokes);

// The check of 起名宝典 on the main window's name fields: the trimmed
// surname must hold something (Notice "姓不能为空!" otherwise, nothing
// stored); the given name may be empty. Both are stored as typed.
void StoreNameForChoosing(std::string_view surnameField, std::string_view givenNameField, BirthRecord& record);

}  // namespace hm
