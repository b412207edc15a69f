// QQ缘分配对: the affinity of two QQ numbers, read from the pairing text
// that the content store keeps for the sum of all their digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hm {

// Each number field holds at most this many characters.
inline constexpr std::size_t kQQFieldLength = 18;

// Which field a failed check puts the input focus into.
enum class QQField { Own, Other };

struct QQEntryProblem {
  std::string notice;
  QQField field;
};

// The checks of 测算 on the trimmed field texts, in order: own number empty,
// own number not 5 to 10 digits, other number empty, other number not 5 to
// 10 digits. A text with a character that is not a digit (pasted in) is not
// a correct number either. nullopt when both numbers pass.
std::optional<QQEntryProblem> CheckQQEntry(std::string_view own, std::string_view other);

// The key sum of two numbers: all digits of both added up, a sum above 100
// replaced by the sum modulo 100 (180 -> 80, 100 stays 100).
int QQPairSum(std::string_view own, std::string_view other);

// The pairing text of two numbers: `intro` of the first `QQpd` row whose
// comma-framed `bihua` list holds the key sum, as stored; empty with no
// such row. Throws StoreError when the store fails.
std::string QQPairText(std::string_view own, std::string_view other);

// 测算 on the two field texts: the checks (a failure is thrown as Notice),
// then the pairing text of the trimmed numbers.
std::string ReadQQPair(std::string_view ownField, std::string_view otherField);

}  // namespace hm
