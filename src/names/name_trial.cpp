#include "names/name_trial.h"

#include <array>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"
#include "names/name_scoring.h"
#include "names/strokes.h"
#include "names/three_talents.h"

namespace hm {

namespace {

constexpr const char* kIndent = "    ";

// The five grids in the order the memo lists their numbers.
struct GridName {
  const char* name;
  GridKind kind;
};
constexpr std::array<GridName, 5> kGrids = {{{"天格", GridKind::Heaven},
                                             {"地格", GridKind::Earth},
                                             {"人格", GridKind::Person},
                                             {"总格", GridKind::Total},
                                             {"外格", GridKind::Outer}}};
constexpr std::size_t kTotal = 3;

}  // namespace

std::string GridNumberReading(int number) {
  ContentQuery q(ContentFile::MokFile, "select content from namefx where num = ?",
                 {std::to_string(EightyOneNumber(number))});
  q.Open();
  if (q.IsEmpty()) return "无结果,请听下回分解";
  return UnscrambleText(Trim(q.Text(0))).value_or(std::string());
}

void WriteTrialNameTest(std::string_view surnameText, std::string_view givenNameText, Pane& memo) {
  const std::string surname = Trim(surnameText);
  const std::string given = Trim(givenNameText);
  if (surname.empty() || given.empty()) return;
  EndQuietlyOnStoreFailure("trial name lookup failed", [&] {
    const std::string talents = ThreeTalentsOfName(surname, given);
    const std::string talentsReading = ThreeTalentsReading(talents);
    memo.Clear();
    memo.Add(surname + given + ",您的三才为" + talents);
    memo.Add("");
    memo.Add("");
    memo.Add(kIndent + talentsReading);

    std::array<int, kGrids.size()> numbers{};
    std::array<std::string, kGrids.size()> readings;
    for (std::size_t i = 0; i < kGrids.size(); ++i) numbers[i] = GridNumber(surname, given, kGrids[i].kind);
    for (std::size_t i = 0; i < kGrids.size(); ++i) readings[i] = GridNumberReading(numbers[i]);

    memo.Add("");
    for (std::size_t i = 0; i < kGrids.size(); ++i)
      memo.Add(std::string(kGrids[i].name) + ": " + std::to_string(numbers[i]));
    memo.Add("");
    memo.Add("");
    memo.Add(readings[kTotal]);
    memo.Add("");
    memo.Add("补充:");
    // The total grid came above; the others follow in the order 天 地 人 外.
    for (std::size_t i = 0; i < kGrids.size(); ++i) {
      if (i == kTotal) continue;
      memo.Add(std::string(kGrids[i].name) + std::to_string(numbers[i]) + "分析:");
      memo.Add(kIndent + readings[i]);
      if (i + 1 < kGrids.size()) memo.Add("");
    }
  });
}

}  // namespace hm
