// Checks of the real store that go beyond one table's shape.
//
// The bone-weight reading adds four weights (lunar year, month, day, hour),
// turns the total into a two-digit key and looks the verse up under that key.
// Every total the four weight tables can produce must find its verse, and
// every year, month, day and hour the reading can ask for must have a weight.
//
// The name report prints a grid number's omen and verdict from table 81 next
// to the verdict it scores the number by; the two must never disagree.
#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "builder.h"

namespace hm::builder {

namespace {

std::string whereOf(const Table& t) {
  return t.source.empty() ? t.def.file + " " + t.def.name : t.source;
}

// The weight stored under each key the reading asks for, in asking order.
// A key without a row weighs nothing, as it does in the reading; it is
// reported all the same.
std::vector<double> weightsFor(const Table& t, const std::string& keyColumn, int first, int last,
                               std::vector<std::string>& problems) {
  int k = t.ColumnIndex(keyColumn), w = t.ColumnIndex("weight");
  std::vector<double> out;
  if (k < 0 || w < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 " + keyColumn + " 或 weight");
    return out;
  }
  for (int n = first; n <= last; ++n) {
    std::string key = std::to_string(n);
    const std::vector<std::string>* found = nullptr;
    for (const auto& row : t.rows)
      if (row[static_cast<std::size_t>(k)] == key) {
        found = &row;
        break;
      }
    std::string v = found ? Trim((*found)[static_cast<std::size_t>(w)]) : std::string();
    if (v.empty()) {
      problems.push_back(whereOf(t) + ": 缺少 " + keyColumn + " = " + key + " 的骨重");
      out.push_back(0);
    } else {
      out.push_back(std::stod(v));
    }
  }
  return out;
}

// The total as the reading writes it: at most 15 significant digits, no
// trailing zeros, so 0.5 + 0.5 + 0.9 + 0.7 reads 2.6 and not 2.5999999999999996.
std::string totalText(double total) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, total, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

// The verse key of a total text: whole liang and qian ("3.5" -> "35",
// "4" -> "40", "3.05" -> "30").
std::string weightKey(const std::string& t) {
  if (t.size() == 1) return t + "0";
  std::string k = t.substr(0, 1);
  if (t.size() > 2) k += t[2];
  return k;
}

void checkBoneWeights(const Tables& tables, std::vector<std::string>& problems) {
  bool missing = false;
  for (const char* name : {"chenggu", "chenggu1", "chenggu2", "chenggu3", "chenggu4"})
    if (!tables.count(name)) {
      problems.push_back(std::string("schema.txt 缺少表 ") + name);
      missing = true;
    }
  if (missing) return;

  // What the reading can ask: lunar years of the calendar, months 1 to 12
  // (a leap month weighs as the month it repeats), days 1 to 30, hours 0 to 23.
  auto years = weightsFor(tables.at("chenggu1"), "year", 1900, 2100, problems);
  auto months = weightsFor(tables.at("chenggu2"), "month2", 1, 12, problems);
  auto days = weightsFor(tables.at("chenggu3"), "day2", 1, 30, problems);
  auto hours = weightsFor(tables.at("chenggu4"), "time", 0, 23, problems);

  // Only distinct weights matter for the totals.
  auto distinct = [](const std::vector<double>& v) { return std::set<double>(v.begin(), v.end()); };
  std::set<std::string> reachable;
  for (double y : distinct(years))
    for (double m : distinct(months))
      for (double d : distinct(days))
        for (double h : distinct(hours)) {
          double total = 0;
          total += y;
          total += m;
          total += d;
          total += h;
          reachable.insert(weightKey(totalText(total)));
        }

  const Table& verses = tables.at("chenggu");
  int w = verses.ColumnIndex("weight");
  std::set<std::string> present;
  if (w >= 0)
    for (const auto& row : verses.rows) present.insert(row[static_cast<std::size_t>(w)]);
  for (const auto& key : reachable)
    if (!present.count(key))
      problems.push_back(whereOf(verses) + ": 四张骨重表可得出骨重键 " + key + "，却没有它的诗评和解评");
}

// The verdict the name report scores a number by. The three sets of the
// eighty-one numbers as the report grades them (some schools grade a few
// numbers otherwise, e.g. 6 and 29 fully good; the report's grading wins),
// tested the way the report tests them: ",n," inside the set text, in the
// order 吉, 半吉, 凶. Empty for a number in no set. Repeated here until the
// names core offers its NumberVerdict for the builder to call.
std::string verdictOf(int n) {
  static const std::pair<const char*, const char*> sets[] = {
      {"吉", ",1,3,5,7,8,11,13,15,16,18,21,23,24,25,31,32,33,35,37,39,41,45,47,48,52,57,61,63,65,67,68,81,"},
      {"半吉", ",6,17,26,27,29,30,38,49,51,55,58,71,73,75,"},
      {"凶",
       ",2,4,9,10,12,14,19,20,22,28,34,36,40,42,43,44,46,50,53,54,56,59,60,62,64,66,69,70,72,74,76,77,78,"
       "79,80,"},
  };
  std::string probe = "," + std::to_string(n) + ",";
  for (const auto& [verdict, set] : sets)
    if (std::string_view(set).find(probe) != std::string_view::npos) return verdict;
  return {};
}

// The verdict a jx text carries: the text without blanks and without the
// full-width brackets it is printed in ("（半吉）" -> "半吉").
std::string verdictText(const std::string& jx) {
  std::string v = Trim(jx);
  const std::string open = "（", close = "）";
  if (v.starts_with(open) && v.ends_with(close) && v.size() >= open.size() + close.size())
    v = Trim(v.substr(open.size(), v.size() - open.size() - close.size()));
  return v;
}

// Every row of table 81 is a number of 1 to 81 whose jx agrees with the
// verdict the report scores it by.
void checkNumberVerdicts(const Tables& tables, std::vector<std::string>& problems) {
  auto it = tables.find("81");
  if (it == tables.end()) {
    problems.push_back("schema.txt 缺少表 81");
    return;
  }
  const Table& t = it->second;
  int num = t.ColumnIndex("num"), jx = t.ColumnIndex("jx");
  if (num < 0 || jx < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 num 或 jx");
    return;
  }
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    std::string where = whereOf(t) + (r < t.lines.size() ? ":" + std::to_string(t.lines[r]) : std::string());
    std::string numText = Trim(t.rows[r][static_cast<std::size_t>(num)]);
    int n = 0;
    std::string expected;
    if (TryToInt(numText, n)) expected = verdictOf(n);
    if (expected.empty()) {
      problems.push_back(where + ": 数 " + numText + " 不在 1 至 81 之间");
      continue;
    }
    const std::string& given = t.rows[r][static_cast<std::size_t>(jx)];
    if (verdictText(given) != expected)
      problems.push_back(where + ": 数 " + std::to_string(n) + " 的 jx 为“" + given + "”，应为“" + expected + "”");
  }
}

}  // namespace

std::vector<std::string> CrossTableChecks(const Tables& tables) {
  std::vector<std::string> problems;
  checkBoneWeights(tables, problems);
  checkNumberVerdicts(tables, problems);
  return problems;
}

}  // namespace hm::builder
