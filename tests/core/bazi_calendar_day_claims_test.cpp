// What a calendar-day sketch says about its own day must hold for the
// program's own calendar: the star sign it names (its first or last day, the
// border of two signs) and the solar term it places the birth on. The test
// knows the phrasings the sketches use; a sketch that names a solar term in
// another way fails until its phrasing is added here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/dates.h"
#include "bazi/personality_texts.h"
#include "calendar/sexagenary.h"
#include "calendar/solar_terms.h"

namespace hm {
namespace bazi_calendar_day_claims_test {

constexpr int kLeapYear = 2000;

// The day `days` away from a day of the leap year, taken in the same year so
// that the year wraps round (12-31 is followed by 1-1).
Date shifted(const Date& d, int days) {
  Date r = AddDays(d, days);
  r.year = kLeapYear;
  return r;
}

// The star sign of a day without its "座", as the sketches name it (水瓶).
std::string signOf(const Date& d) {
  std::string s = StarSignOfDate(d);
  const std::string_view zuo = "座";
  if (s.ends_with(zuo)) s.resize(s.size() - zuo.size());
  return s;
}

bool signWithin(const Date& d, const std::string& sign, int from, int to) {
  for (int k = from; k <= to; ++k)
    if (signOf(shifted(d, k)) == sign) return true;
  return false;
}

// Days (month * 100 + day) on which each solar term falls in 1900-2100.
const std::map<std::string, std::set<int>>& termDays() {
  static const std::map<std::string, std::set<int>> days = [] {
    std::map<std::string, std::set<int>> m;
    for (int year = 1900; year <= 2100; ++year)
      for (int i = 0; i < 24; ++i) {
        const Date d = SolarTermMoment(year, i).date;
        m[SolarTermNames[i]].insert(d.month * 100 + d.day);
      }
    return m;
  }();
  return days;
}

bool termWithin(const Date& d, const std::string& term, int from, int to) {
  const auto& days = termDays().at(term);
  for (int k = from; k <= to; ++k) {
    const Date x = shifted(d, k);
    if (days.count(x.month * 100 + x.day)) return true;
  }
  return false;
}

// How the sketches place their day among the star signs, with what must hold;
// the examples are the sketches' own words (in brackets: no sketch uses it yet).
enum class SignClaim { First, Last, Closing, Within };
struct SignPhrase {
  std::string_view before, after;  // around the sign's name (with or without 座)
  SignClaim claim;
};
constexpr SignPhrase kSignPhrases[] = {
    {"", "初临", SignClaim::First},       // 金牛初临之日
    {"", "之首", SignClaim::First},       // 白羊之首
    {"", "的第一天", SignClaim::First},   // 又逢水瓶座的第一天
    {"", "的头一天", SignClaim::First},   // (水瓶座的头一天)
    {"", "首日", SignClaim::First},       // (双鱼座首日)
    {"", "的最后一日", SignClaim::Last},  // 生在金牛的最后一日
    {"", "的最后一天", SignClaim::Last},  // (摩羯座的最后一天)
    {"", "的尾声", SignClaim::Closing},   // 出生在双鱼的尾声 (one of its last three days)
    {"", "的末段", SignClaim::Closing},   // 处在白羊的末段
    {"", "之月", SignClaim::Within},      // 虽生于射手之月
    {"", "当令", SignClaim::Within},      // 又逢白羊当令
    {"", "活跃之时", SignClaim::Within},  // 正值双子活跃之时
    {"", "之中", SignClaim::Within},      // 在金牛之中少见的
    {"身为", "", SignClaim::Within},      // 身为水瓶座
};
// A clause naming two signs with one of these words puts its day on their
// border: 生在巨蟹与狮子交界, 身兼双鱼的慈悲与白羊的勇气.
constexpr std::string_view kBorderWords[] = {"交界", "之间", "交替", "兼"};

// How the sketches place their day among the solar terms.
enum class TermClaim { On, Around, JustAfter, JustBefore };
struct TermPhrase {
  std::string_view before, after;  // around the term's name
  TermClaim claim;
};
constexpr TermPhrase kTermPhrases[] = {
    {"", "时节出生", TermClaim::On},      // 小寒时节出生
    {"", "时分出生", TermClaim::On},      // 白露时分出生
    {"", "出生", TermClaim::On},          // 大暑出生
    {"正值", "", TermClaim::On},          // (正值立春)
    {"恰逢", "", TermClaim::On},          // (恰逢冬至)
    {"", "前后", TermClaim::Around},      // 立春前后出生 (within a day)
    {"", "刚过", TermClaim::JustAfter},   // 春分刚过 (one to three days before)
    {"", "之后", TermClaim::JustAfter},   // 立春之后出生
    {"", "前夕", TermClaim::JustBefore},  // 春分前夕出生 (one to three days after)
    {"", "将至", TermClaim::JustBefore},  // 大暑将至
    {"临近", "", TermClaim::JustBefore},  // 临近夏至
};

std::vector<std::size_t> positions(std::string_view text, std::string_view word) {
  std::vector<std::size_t> at;
  for (auto p = text.find(word); p != std::string_view::npos; p = text.find(word, p + 1)) at.push_back(p);
  return at;
}

bool phraseAt(std::string_view text, std::size_t at, std::string_view name, std::string_view before,
              std::string_view after) {
  std::string_view rest = text.substr(at + name.size());
  if (rest.starts_with("座") && !after.empty()) rest.remove_prefix(std::string_view("座").size());
  return text.substr(0, at).ends_with(before) && rest.starts_with(after);
}

// The clauses of a sketch, split at "，", "；" and "。".
std::vector<std::string_view> clauses(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    std::size_t stop = 0;
    for (std::string_view mark : {"，", "；", "。"})
      if (text.substr(i).starts_with(mark)) stop = mark.size();
    if (stop == 0) {
      ++i;
      continue;
    }
    out.push_back(text.substr(start, i - start));
    start = i += stop;
  }
  out.push_back(text.substr(start));
  return out;
}

TEST(CalendarDayClaimsTest, StarSignsAndSolarTermsNamedInASketchHoldForItsDay) {
  std::vector<std::string> signs;  // zodiac order from 摩羯
  for (Date d{kLeapYear, 1, 1}; d.year == kLeapYear; d = AddDays(d, 1))
    if (signs.empty() || signs.back() != signOf(d)) signs.push_back(signOf(d));
  signs.pop_back();  // 摩羯 again at the year's end
  ASSERT_EQ(signs.size(), 12u);
  ASSERT_EQ(termDays().size(), 24u);

  int signClaims = 0, termClaims = 0;
  for (Date d{kLeapYear, 1, 1}; d.year == kLeapYear; d = AddDays(d, 1)) {
    const std::string_view text = texts::kCalendarDay[d.month][d.day];
    const std::string day = std::to_string(d.month) + "-" + std::to_string(d.day);
    SCOPED_TRACE(day + " " + std::string(text));

    for (const auto& sign : signs)
      for (std::size_t at : positions(text, sign)) {
        EXPECT_TRUE(signWithin(d, sign, -3, 3)) << "names " << sign << ", which is not near " << day;
        for (const auto& p : kSignPhrases) {
          if (!phraseAt(text, at, sign, p.before, p.after)) continue;
          ++signClaims;
          const bool in = signOf(d) == sign;
          switch (p.claim) {
            case SignClaim::First:
              EXPECT_TRUE(in && !signWithin(d, sign, -1, -1)) << "not the first day of " << sign;
              break;
            case SignClaim::Last:
              EXPECT_TRUE(in && !signWithin(d, sign, 1, 1)) << "not the last day of " << sign;
              break;
            case SignClaim::Closing:
              EXPECT_TRUE(in && !signWithin(d, sign, 3, 3)) << "not among the last days of " << sign;
              break;
            case SignClaim::Within:
              EXPECT_TRUE(in) << "not a day of " << sign;
              break;
          }
        }
      }

    for (std::string_view clause : clauses(text)) {
      std::vector<std::pair<std::size_t, std::string>> named;
      for (const auto& sign : signs)
        for (std::size_t at : positions(clause, sign)) named.emplace_back(at, sign);
      std::sort(named.begin(), named.end());
      bool border = false;
      for (std::string_view w : kBorderWords) border = border || clause.find(w) != std::string_view::npos;
      if (named.size() != 2 || !border) continue;
      ++signClaims;
      const std::string& a = named[0].second;
      const std::string& b = named[1].second;
      const bool lastOfA = signOf(d) == a && signOf(shifted(d, 1)) == b;
      const bool firstOfB = signOf(d) == b && signOf(shifted(d, -1)) == a;
      EXPECT_TRUE(lastOfA || firstOfB) << "not on the border of " << a << " and " << b;
    }
    if (text.find("星座交替") != std::string_view::npos) {
      ++signClaims;
      EXPECT_TRUE(signOf(shifted(d, -1)) != signOf(d) || signOf(shifted(d, 1)) != signOf(d))
          << "not on the border of two star signs";
    }

    for (const auto& [term, days] : termDays()) {
      const auto at = positions(text, term);
      if (at.empty()) continue;
      int placed = 0;
      for (std::size_t p : at) {
        for (const auto& phrase : kTermPhrases) {
          if (!phraseAt(text, p, term, phrase.before, phrase.after)) continue;
          ++placed;
          switch (phrase.claim) {
            case TermClaim::On:
              EXPECT_TRUE(termWithin(d, term, 0, 0)) << term << " never falls on " << day;
              break;
            case TermClaim::Around:
              EXPECT_TRUE(termWithin(d, term, -1, 1)) << term << " never falls within a day of " << day;
              break;
            case TermClaim::JustAfter:
              EXPECT_TRUE(termWithin(d, term, -3, -1)) << term << " never falls just before " << day;
              break;
            case TermClaim::JustBefore:
              EXPECT_TRUE(termWithin(d, term, 1, 3)) << term << " never falls just after " << day;
              break;
          }
        }
        // 小寒与大寒之间: after every 小寒 and before every 大寒.
        for (const auto& [later, laterDays] : termDays()) {
          if (!phraseAt(text, p, term, "", "与" + later + "之间")) continue;
          ++placed;
          const int key = d.month * 100 + d.day;
          EXPECT_TRUE(*days.rbegin() < key && key < *laterDays.begin())
              << day << " is not always between " << term << " and " << later;
        }
      }
      // A term named only in the second place of "A与B之间" is placed too.
      for (const auto& [earlier, earlierDays] : termDays())
        if (text.find(earlier + "与" + term + "之间") != std::string_view::npos) ++placed;
      termClaims += placed;
      EXPECT_GT(placed, 0) << "names " << term << " in a way this test does not know; add the phrasing";
    }
  }
  // The sketches do make such claims; a test that found none would check nothing.
  EXPECT_GT(signClaims, 10);
  EXPECT_GT(termClaims, 20);
}

}  // namespace bazi_calendar_day_claims_test
}  // namespace hm
