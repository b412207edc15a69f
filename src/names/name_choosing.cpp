#include "names/name_choosing.h"

#include <algorithm>
#include <array>
#include <map>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"
#include "names/strokes.h"

namespace hm {

namespace {

// Name choosing has its own good numbers: unlike the name report's 吉 set it
// holds 6 and 29 and leaves out 8, 18, 25 and 39.
constexpr std::array<int, 30> kGoodNumbers = {1,  3,  5,  6,  7,  11, 13, 15, 16, 21, 23, 24, 29, 31, 32,
                                              33, 35, 37, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};

// The grids a given name may aim at: the good numbers up to 37.
//   木 1 11 21 31 32   火 3 13 23 24 33   土 5 6 15 16 35   金 7 37   水 29
constexpr std::array<int, 18> kGridList = {1, 3, 5, 6, 7, 11, 13, 15, 16, 21, 23, 24, 29, 31, 32, 33, 35, 37};

// A failed stroke lookup ends the search without a word.
int strokesOf(std::string_view character) {
  return EndQuietlyOnStoreFailure("stroke lookup failed", [&] { return StrokeCount(character); });
}

// Whether a parent finds enough name characters of a stroke count to choose
// from. Each count is looked up once per search.
class FillableCounts {
 public:
  bool operator()(int strokes) {
    auto [it, fresh] = known_.try_emplace(strokes, false);
    if (fresh) {
      const std::optional<std::string> row = CharactersOfStrokes(strokes);
      it->second = row && Utf8Length(*row) >= kFewestNameChoices;
    }
    return it->second;
  }

 private:
  std::map<int, bool> known_;
};

}  // namespace

bool IsGoodChoosingNumber(int number) {
  return std::find(kGoodNumbers.begin(), kGoodNumbers.end(), number) != kGoodNumbers.end();
}

std::vector<GridPair> GoodGridPairs(int heaven) {
  std::vector<GridPair> pairs;
  ContentQuery q(ContentFile::MokFile, "select title from sancai where djc = 1 and substr(title, 1, 1) = ?",
                 {ElementOfNumber(heaven)});
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string title = Trim(q.Text(0));
    const std::string personElement = GbkSlice(title, 3, 2);
    const std::string earthElement = GbkSlice(title, 5, 2);
    for (int p : kGridList) {
      if (ElementOfNumber(p) != personElement) continue;
      for (int e : kGridList) {
        if (ElementOfNumber(e) != earthElement) continue;
        if (pairs.size() == kMaxGridPairs) return pairs;
        pairs.push_back({p, e});
      }
    }
  }
  return pairs;
}

std::vector<StrokeCandidate> NameStrokeCandidates(int characters, std::string_view surname) {
  const std::string s = Trim(surname);
  int total;  // strokes of the whole surname
  int last;   // strokes of its last character
  int heaven;
  if (GbkLength(s) <= 2) {
    // A one-character surname borrows one stroke for its heaven grid.
    total = last = strokesOf(s);
    heaven = total + 1;
  } else {
    const int first = strokesOf(GbkSlice(s, 1, 2));
    last = strokesOf(GbkSlice(s, 3, 2));
    total = heaven = first + last;
  }

  // A candidate that cannot be filled with name characters is no candidate.
  FillableCounts fillable;
  std::vector<StrokeCandidate> candidates;
  for (const GridPair& pair : GoodGridPairs(heaven)) {
    if (candidates.size() == kMaxStrokeCandidates) break;
    // The person grid joins the surname's last character to the name's
    // first; the earth grid is the name's own.
    const int g1 = pair.person - last;
    if (characters == 1) {
      // A one-character name's earth grid borrows a stroke; its outer grid
      // is not weighed.
      if (g1 > 0 && pair.earth == g1 + 1 && IsGoodChoosingNumber(total + g1) && fillable(g1))
        candidates.push_back({g1, 0});
    } else {
      const int g2 = pair.earth - g1;
      const int totalGrid = total + pair.earth;
      const int outerGrid = totalGrid + 1 - pair.person;
      if (IsGoodChoosingNumber(totalGrid) && IsGoodChoosingNumber(outerGrid) && g1 > 0 && g2 > 0 && fillable(g1) &&
          fillable(g2))
        candidates.push_back({g1, g2});
    }
  }
  return candidates;
}

std::string CandidateEntryText(const StrokeCandidate& candidate, int characters, EntryWording wording) {
  const bool opening = wording == EntryWording::Opening;
  std::string text = (opening ? "第一字:" : "名1字:") + std::to_string(candidate.first) + "画";
  if (characters == 2) text += (opening ? " 第二字:" : " 名2字:") + std::to_string(candidate.second) + "画";
  return text;
}

std::optional<std::string> CharactersOfStrokes(int strokes) {
  return EndQuietlyOnStoreFailure("character lookup failed", [&]() -> std::optional<std::string> {
    ContentQuery q(ContentFile::MokFile, "select hanzi from bihua where num = ?", {std::to_string(strokes)});
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return Trim(q.Text(0));
  });
}

void StoreNameForChoosing(std::string_view surnameField, std::string_view givenNameField, BirthRecord& record) {
  std::string surname = Trim(surnameField);
  if (surname.empty()) throw Notice("姓不能为空!");
  record.Surname = std::move(surname);
  // A parent looking for a name has none yet: the given name may be empty,
  // and is stored as typed so that a later 三才吉凶 never pairs the new
  // surname with a given name left over from someone else.
  record.GivenName = Trim(givenNameField);
}

}  // namespace hm
