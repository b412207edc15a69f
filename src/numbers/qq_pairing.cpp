#include "numbers/qq_pairing.h"

#include <algorithm>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"

namespace hm {

namespace {

constexpr std::size_t kShortestNumber = 5;
constexpr std::size_t kLongestNumber = 10;

bool isQQNumber(std::string_view number) {
  return number.size() >= kShortestNumber && number.size() <= kLongestNumber &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int digitSum(std::string_view number) {
  int sum = 0;
  for (char c : number) sum += c - '0';
  return sum;
}

}  // namespace

std::optional<QQEntryProblem> CheckQQEntry(std::string_view own, std::string_view other) {
  // A text with anything but digits fails the length check by its bytes or
  // the digit check; either way it is not a correct number.
  if (own.empty()) return QQEntryProblem{"请输入自己的QQ号码！", QQField::Own};
  if (!isQQNumber(own)) return QQEntryProblem{"请输入正确的QQ号码！", QQField::Own};
  if (other.empty()) return QQEntryProblem{"请输入对方的QQ号码！", QQField::Other};
  if (!isQQNumber(other)) return QQEntryProblem{"请输入正确的QQ号码！", QQField::Other};
  return std::nullopt;
}

int QQPairSum(std::string_view own, std::string_view other) {
  const int sum = digitSum(own) + digitSum(other);
  return sum > 100 ? sum % 100 : sum;
}

std::string QQPairText(std::string_view own, std::string_view other) {
  // bihua lists the sums a text covers between commas (",12,34,"), so the
  // sum framed by commas matches whole sums only: 4 never finds ",14,".
  const std::string pattern = "%," + std::to_string(QQPairSum(own, other)) + ",%";
  ContentQuery q(ContentFile::MokBirth, "select intro from QQpd where bihua like ? limit 1", {pattern});
  q.Open();
  return q.Text(0);
}

std::string ReadQQPair(std::string_view ownField, std::string_view otherField) {
  const std::string own = Trim(ownField);
  const std::string other = Trim(otherField);
  if (const auto problem = CheckQQEntry(own, other)) throw Notice(problem->notice);
  return QQPairText(own, other);
}

}  // namespace hm
