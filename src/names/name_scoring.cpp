#include "names/name_scoring.h"

#include "base/content.h"
#include "base/errors.h"
#include "base/store_check.h"
#include "base/text.h"

namespace hm {

namespace {

// The eighty-one numbers split by the tradition's verdicts; together the
// three lists hold every number from 1 to 81 exactly once.
constexpr const char* kGood =
    ",1,3,5,7,8,11,13,15,16,18,21,23,24,25,31,32,33,35,37,39,41,45,47,48,52,57,61,63,65,67,68,81,";
constexpr const char* kHalfGood = ",6,17,26,27,29,30,38,49,51,55,58,71,73,75,";
constexpr const char* kBad =
    ",2,4,9,10,12,14,19,20,22,28,34,36,40,42,43,44,46,50,53,54,56,59,60,62,64,66,69,70,72,74,76,77,78,79,80,";

enum class Verdict { Good, HalfGood, Bad, None };

Verdict verdictOf(int number) {
  const std::string key = "," + std::to_string(EightyOneNumber(number)) + ",";
  if (std::string_view(kGood).find(key) != std::string_view::npos) return Verdict::Good;
  if (std::string_view(kHalfGood).find(key) != std::string_view::npos) return Verdict::HalfGood;
  if (std::string_view(kBad).find(key) != std::string_view::npos) return Verdict::Bad;
  return Verdict::None;
}

}  // namespace

long long EightyOneNumber(long long number) {
  if (number <= 81) return number;
  return (number - 2) % 80 + 2;
}

std::string NumberVerdict(int number) {
  switch (verdictOf(number)) {
    case Verdict::Good:
      return "吉";
    case Verdict::HalfGood:
      return "半吉";
    case Verdict::Bad:
      return "凶";
    case Verdict::None:
      break;
  }
  return {};
}

double GridScore(int number, GridKind kind) {
  // The person grid weighs three times an outer grid, the total twice: out
  // of 10 + 10 + 30 + 20 + 10, and 20 for the three talents, a name can
  // reach 100.
  struct Points {
    double outer;  // 天格, 地格, 外格
    double person;
    double total;
  };
  static constexpr Points kGoodPoints{10, 30, 20};
  static constexpr Points kHalfGoodPoints{8.5, 25.5, 17};
  static constexpr Points kBadPoints{7, 21, 14};

  const Points* p = nullptr;
  switch (verdictOf(number)) {
    case Verdict::Good:
      p = &kGoodPoints;
      break;
    case Verdict::HalfGood:
      p = &kHalfGoodPoints;
      break;
    case Verdict::Bad:
      p = &kBadPoints;
      break;
    case Verdict::None:
      return 0;
  }
  switch (kind) {
    case GridKind::Heaven:
    case GridKind::Earth:
    case GridKind::Outer:
      return p->outer;
    case GridKind::Person:
      return p->person;
    case GridKind::Total:
      return p->total;
  }
  return 0;
}

double ThreeTalentsScore(const std::string& threeTalents) {
  ContentQuery q(ContentFile::MokFile, "select djc from sancai where title = ? limit 1", {threeTalents});
  q.Open();
  if (q.IsEmpty()) return -1;
  // A grade left empty counts as none; a grade that is no whole number means
  // the table is broken.
  const std::string stored = q.Text(0);
  int grade = 0;
  if (!stored.empty() && !TryToInt(stored, grade)) {
    NoteStoreDamage(std::string(ContentFileName(ContentFile::MokFile)) + " 列 djc 的值不是整数");
    throw StoreError("'" + stored + "' is not a valid integer value");
  }
  static constexpr double kByGrade[] = {20, 18, 16, 15, 14, 13, 12};
  if (grade < 1 || grade > 7) return -1;
  return kByGrade[grade - 1];
}

std::string EightyOneText(int number, std::string_view column) {
  ContentQuery q(ContentFile::MokFile, "select * from \"81\" where num = ? limit 1", {EightyOneNumber(number)});
  q.Open();
  // The column is looked up even without a row, so a misnamed column fails
  // the same way whatever the number.
  const int index = q.ColumnIndex(column);
  if (index < 0) throw StoreError("没有列 " + std::string(column));
  if (q.IsEmpty()) return " ";
  return q.Text(index);
}

}  // namespace hm
