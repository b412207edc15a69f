// Checks of the real store that look across tables or rows.
//
// The bone-weight reading adds four weights (lunar year, month, day, hour),
// turns the total into a two-digit key and looks the verse up under that key.
// Every total the four weight tables can produce must find its verse, and
// every year, month, day and hour the reading can ask for must have a weight.
//
// The name report prints a grid number's omen and verdict from table 81 next
// to the verdict it scores the number by; the two must never disagree.
//
// The stroke lookup takes the first row of `bihua` whose characters contain
// the one asked for, in no particular order: a character in two rows could
// get either count, so every character must stand in exactly one row, under
// a stroke number the lookup can read.
//
// The name report scores a three-talents grade 1 to 7 and gives no points for
// any other, and the name-choosing window proposes only grids that make a
// first-grade configuration beginning with the surname's heaven element, so
// every heaven element needs at least two of them.
//
// The six star-sign topic readings look their text up under the star-sign
// name the calendar gives a birth date; a table with rows must have one for
// each of the twelve names and none under any other name.
//
// The QQ pairing adds the digits of two numbers of 5 to 10 digits (0 to 180),
// keeps a sum above 100 as its remainder by 100 and shows the first row of
// `QQpd` whose `bihua` list holds ",sum,". Every sum 0 to 100 can occur, so
// each must stand in exactly one well-formed list, at most five to a row.
//
// The coin divination looks a hexagram up by its six coin faces (GuaCode,
// "0" or "1" each) or by a drawn number 0 to 63 (ID): every code must be
// well formed and name one row only, and every number must be one that can
// be drawn, so that each cast finds exactly one hexagram.
//
// The picture window learns an item's page count as its highest page number
// and offers fifteen page buttons, so an item's pages must run 1, 2, ... up
// to at most 15 without a gap, each with an SVG picture, and belong to an
// item number that a menu entry opens.
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "builder.h"
#include "calendar/sexagenary.h"
#include "divination/gallery.h"
#include "names/name_scoring.h"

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
    if (TryToInt(numText, n) && n >= 1 && n <= 81) expected = NumberVerdict(n);
    if (expected.empty()) {
      problems.push_back(where + ": 数 " + numText + " 不在 1 至 81 之间");
      continue;
    }
    const std::string& given = t.rows[r][static_cast<std::size_t>(jx)];
    if (verdictText(given) != expected)
      problems.push_back(where + ": 数 " + std::to_string(n) + " 的 jx 为“" + given + "”，应为“" + expected + "”");
  }
}

// The characters of a UTF-8 text (the builder has checked that it is valid).
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void checkStrokeTable(const Tables& tables, std::vector<std::string>& problems) {
  auto found = tables.find("bihua");
  if (found == tables.end()) {
    problems.push_back("schema.txt 缺少表 bihua");
    return;
  }
  const Table& t = found->second;
  int h = t.ColumnIndex("hanzi"), n = t.ColumnIndex("num");
  if (h < 0 || n < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 hanzi 或 num");
    return;
  }
  std::map<std::string, int> lineOf;  // character -> the line of its row
  std::set<std::string> counted;      // stroke numbers that have a row already
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const auto& row = t.rows[r];
    std::string where = whereOf(t) + ":" + std::to_string(t.lines[r]);
    const std::string& num = row[static_cast<std::size_t>(n)];
    bool decimal = !num.empty() && num.find_first_not_of("0123456789") == std::string::npos && num[0] != '0';
    if (!decimal) problems.push_back(where + ": 笔画数 \"" + num + "\" 不是正整数");
    const std::string& hanzi = row[static_cast<std::size_t>(h)];
    // The first row of a count is what the name-choosing window offers; it
    // is empty for a count without name characters. Any later row holds
    // characters.
    const bool firstOfCount = counted.insert(num).second;
    if (Trim(hanzi).empty() && !firstOfCount) problems.push_back(where + ": 没有字");
    for (const auto& c : characters(hanzi)) {
      if (static_cast<unsigned char>(c[0]) <= ' ') {
        problems.push_back(where + ": 字行中有空白或控制字符");
        continue;
      }
      auto [at, inserted] = lineOf.emplace(c, t.lines[r]);
      if (!inserted)
        problems.push_back(where + ": 字 " + c + " 已在第 " + std::to_string(at->second) + " 行出现，每个字只能在一行");
    }
  }
}

// The lowest and highest grade the name report scores.
constexpr int kBestGrade = 1, kWorstGrade = 7;

// The grade of a djc value, or 0 when it is not a whole number in range.
int gradeOf(const std::string& value) {
  std::string v = Trim(value);
  int g = 0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), g);
  if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || g < kBestGrade || g > kWorstGrade) return 0;
  return g;
}

void checkThreeTalents(const Tables& tables, std::vector<std::string>& problems) {
  if (!tables.count("sancai")) {
    problems.push_back("schema.txt 缺少表 sancai");
    return;
  }
  const Table& t = tables.at("sancai");
  int title = t.ColumnIndex("title"), djc = t.ColumnIndex("djc");
  if (title < 0 || djc < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 title 或 djc");
    return;
  }
  static const std::array<std::string, 5> kElements = {"木", "火", "土", "金", "水"};
  auto isElement = [](const std::string& s) {
    return std::find(kElements.begin(), kElements.end(), s) != kElements.end();
  };
  std::map<std::string, int> firstGrade;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    std::string where = t.source + ":" + std::to_string(t.lines[i]);
    const std::string& key = t.rows[i][static_cast<std::size_t>(title)];
    const std::string& value = t.rows[i][static_cast<std::size_t>(djc)];
    // Each element is one Chinese character, three bytes in UTF-8.
    if (key.size() != 9 || !isElement(key.substr(0, 3)) || !isElement(key.substr(3, 3)) || !isElement(key.substr(6, 3)))
      problems.push_back(where + ": title " + key + " 不是天格、人格、地格的三个五行");
    int g = gradeOf(value);
    if (g == 0)
      problems.push_back(where + ": " + key + " 的 djc 应为 1 至 7 的整数，实为 \"" + value + "\"");
    else if (g == kBestGrade && key.size() >= 3)
      ++firstGrade[key.substr(0, 3)];
  }
  for (const auto& e : kElements)
    if (firstGrade[e] < 2)
      problems.push_back(whereOf(t) + ": 天格为 " + e + " 的一等配置（djc = 1）只有 " + std::to_string(firstGrade[e]) +
                         " 个，至少要 2 个，取名宝典靠它们推荐笔画");
}

// The twelve names in calendar order, as the calendar gives them.
std::vector<std::string> starSignNames() {
  std::vector<std::string> names;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day) {
      std::string name = StarSignOfDate(Date{2001, month, day});
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  return names;
}

void checkStarSignTopics(const Tables& tables, std::vector<std::string>& problems) {
  const std::vector<std::string> signs = starSignNames();
  for (const char* name : {"ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
    auto found = tables.find(name);
    if (found == tables.end()) {
      problems.push_back(std::string("schema.txt 缺少表 ") + name);
      continue;
    }
    const Table& t = found->second;
    if (t.source.empty()) continue;  // not written yet: the readings print an empty line
    int title = t.ColumnIndex("title");
    if (title < 0) {
      problems.push_back(whereOf(t) + ": 缺少列 title");
      continue;
    }
    std::set<std::string> present;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      const std::string& key = t.rows[r][static_cast<std::size_t>(title)];
      present.insert(key);
      if (std::find(signs.begin(), signs.end(), key) == signs.end())
        problems.push_back(whereOf(t) + ":" + std::to_string(t.lines[r]) + ": title “" + key +
                           "” 不是历法给出的星座名");
    }
    for (const auto& sign : signs)
      if (!present.count(sign)) problems.push_back(whereOf(t) + ": 缺少星座 " + sign + " 的一行");
  }
}

// The sums the pairing can look up, and the most one row may list.
constexpr int kLowestPairSum = 0, kHighestPairSum = 100, kMostSumsPerRow = 5;

// The sums of a `bihua` list ",3,17,45,", or nothing when the text is not
// such a list of plain decimal numbers (no blanks, no leading zeros, no empty
// place), which the lookup's like ",N," would miss.
std::optional<std::vector<int>> pairSums(const std::string& list) {
  if (list.size() < 3 || list.front() != ',' || list.back() != ',') return std::nullopt;
  std::vector<int> sums;
  for (std::size_t from = 1; from < list.size();) {
    std::size_t comma = list.find(',', from);
    std::string_view part(list.data() + from, comma - from);
    bool decimal = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos &&
                   (part.size() == 1 || part[0] != '0') && part.size() <= 3;
    if (!decimal) return std::nullopt;
    int n = 0;
    if (std::from_chars(part.data(), part.data() + part.size(), n).ec != std::errc()) return std::nullopt;
    sums.push_back(n);
    from = comma + 1;
  }
  return sums;
}

void checkPairingSums(const Tables& tables, std::vector<std::string>& problems) {
  auto found = tables.find("QQpd");
  if (found == tables.end()) {
    problems.push_back("schema.txt 缺少表 QQpd");
    return;
  }
  const Table& t = found->second;
  int b = t.ColumnIndex("bihua");
  if (b < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 bihua");
    return;
  }
  std::map<int, int> lineOf;  // sum -> the line of the row that lists it
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const int line = r < t.lines.size() ? t.lines[r] : 0;
    std::string where = whereOf(t) + ":" + std::to_string(line);
    const std::string& list = t.rows[r][static_cast<std::size_t>(b)];
    auto sums = pairSums(list);
    if (!sums) {
      problems.push_back(where + ": bihua \"" + list +
                         "\" 应为逗号开头、逗号结尾、逗号分隔的十进制数，如 \",3,17,45,\"");
      continue;
    }
    if (static_cast<int>(sums->size()) > kMostSumsPerRow)
      problems.push_back(where + ": bihua 列了 " + std::to_string(sums->size()) + " 个和，每行至多 " +
                         std::to_string(kMostSumsPerRow) + " 个");
    for (int n : *sums) {
      if (n < kLowestPairSum || n > kHighestPairSum) {
        problems.push_back(where + ": 和 " + std::to_string(n) + " 不在 0 至 100 之间，配对查不到它");
        continue;
      }
      auto [at, inserted] = lineOf.emplace(n, line);
      if (!inserted)
        problems.push_back(where + ": 和 " + std::to_string(n) + " 已在第 " + std::to_string(at->second) +
                           " 行出现，每个和只能在一行");
    }
  }
  for (int n = kLowestPairSum; n <= kHighestPairSum; ++n)
    if (!lineOf.count(n))
      problems.push_back(whereOf(t) + ": 没有一行的 bihua 含和 " + std::to_string(n) + "，配对会显示空白");
}

// The hexagram numbers the automatic cast draws, and the lines of a code.
constexpr int kFirstHexagram = 0, kLastHexagram = 63;
constexpr std::size_t kHexagramLines = 6;

void checkHexagrams(const Tables& tables, std::vector<std::string>& problems) {
  auto found = tables.find("64gua");
  if (found == tables.end()) {
    problems.push_back("schema.txt 缺少表 64gua");
    return;
  }
  const Table& t = found->second;
  if (t.source.empty()) return;  // the missing file is reported as such
  int id = t.ColumnIndex("ID"), code = t.ColumnIndex("GuaCode");
  if (id < 0 || code < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 ID 或 GuaCode");
    return;
  }
  std::map<std::string, int> lineOf;  // code -> the line of its row
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const int line = r < t.lines.size() ? t.lines[r] : 0;
    std::string where = whereOf(t) + ":" + std::to_string(line);
    std::string number = Trim(t.rows[r][static_cast<std::size_t>(id)]);
    int n = -1;
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), n);
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() ||
        n < kFirstHexagram || n > kLastHexagram)
      problems.push_back(where + ": ID \"" + number + "\" 应为 0 至 63 的整数");
    std::string lines = Trim(t.rows[r][static_cast<std::size_t>(code)]);
    if (lines.size() != kHexagramLines || lines.find_first_not_of("01") != std::string::npos) {
      problems.push_back(where + ": GuaCode \"" + lines + "\" 应为六个 0 或 1，自第一枚钱（初爻）起");
      continue;
    }
    auto [at, inserted] = lineOf.emplace(lines, line);
    if (!inserted)
      problems.push_back(where + ": GuaCode " + lines + " 已在第 " + std::to_string(at->second) +
                         " 行出现，每个卦象只能有一行");
  }
}

// Each row's key in a table whose keys the readings compute: the verse
// number of the three-character divination is written with three digits
// (000 to 383), a fingerprint code is five letters o (whorl) or x (loop), so
// a key of any other form could never be asked for. (Test stores may hold
// odd keys on purpose, to show how a lookup treats them.)
void checkComputedKeys(const Tables& tables, std::vector<std::string>& problems) {
  struct Rule {
    const char* table;
    const char* column;
    bool (*fits)(const std::string&);
    const char* expected;
  };
  static const Rule kRules[] = {
      {"zhuge", "id",
       [](const std::string& v) {
         return v.size() == 3 && v.find_first_not_of("0123456789") == std::string::npos && std::stoi(v) <= 383;
       },
       "三位数字 000 至 383"},
      {"zhiwen", "zhiwen",
       [](const std::string& v) { return v.size() == 5 && v.find_first_not_of("ox") == std::string::npos; },
       "五个字母 o 或 x"},
  };
  for (const Rule& rule : kRules) {
    auto found = tables.find(rule.table);
    if (found == tables.end() || found->second.source.empty()) continue;
    const Table& t = found->second;
    const int column = t.ColumnIndex(rule.column);
    if (column < 0) continue;  // reported as a missing column
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      const std::string v = Trim(t.rows[r][static_cast<std::size_t>(column)]);
      if (!rule.fits(v))
        problems.push_back(whereOf(t) + ":" + std::to_string(r < t.lines.size() ? t.lines[r] : 0) + ": " + rule.column +
                           " \"" + v + "\" 应为" + rule.expected);
    }
  }
}

}  // namespace

static void checkGallery(const Tables& tables, std::vector<std::string>& problems) {
  auto it = tables.find("gallery");
  if (it == tables.end()) return;
  const Table& t = it->second;
  const int item = t.ColumnIndex("item"), page = t.ColumnIndex("page"), svg = t.ColumnIndex("svg");
  if (item < 0 || page < 0 || svg < 0) {
    problems.push_back(whereOf(t) + ": 缺少列 item、page 或 svg");
    return;
  }
  std::map<int, std::set<int>> pages;  // item -> its page numbers
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const auto& row = t.rows[r];
    const std::string where = whereOf(t) + ":" + std::to_string(t.lines[r]);
    int n = 0, p = 0;
    const std::string itemText = Trim(row[static_cast<std::size_t>(item)]);
    const std::string pageText = Trim(row[static_cast<std::size_t>(page)]);
    auto [ie, ierr] = std::from_chars(itemText.data(), itemText.data() + itemText.size(), n);
    auto [pe, perr] = std::from_chars(pageText.data(), pageText.data() + pageText.size(), p);
    if (ierr != std::errc{} || ie != itemText.data() + itemText.size() || !IsGalleryItem(n)) {
      problems.push_back(where + ": 图库没有第 " + itemText + " 项");
      continue;
    }
    if (perr != std::errc{} || pe != pageText.data() + pageText.size() || p < 1 || p > kGalleryMaxPages) {
      problems.push_back(where + ": 页码须在 1 到 " + std::to_string(kGalleryMaxPages) + " 之间: " + pageText);
      continue;
    }
    if (!LooksLikeSvg(row[static_cast<std::size_t>(svg)])) problems.push_back(where + ": 列 svg 不是 SVG 图片");
    pages[n].insert(p);
  }
  for (const auto& [n, numbers] : pages)
    if (*numbers.rbegin() != static_cast<int>(numbers.size())) {
      int missing = 1;
      while (numbers.count(missing)) ++missing;
      problems.push_back(whereOf(t) + ": 图库第 " + std::to_string(n) + " 项缺少第 " + std::to_string(missing) + " 页");
    }
}

std::vector<std::string> ShapeChecks(const Tables& tables) {
  std::vector<std::string> problems;
  checkGallery(tables, problems);
  return problems;
}

std::vector<std::string> CrossTableChecks(const Tables& tables) {
  std::vector<std::string> problems;
  checkBoneWeights(tables, problems);
  checkNumberVerdicts(tables, problems);
  checkStrokeTable(tables, problems);
  checkThreeTalents(tables, problems);
  checkStarSignTopics(tables, problems);
  checkPairingSums(tables, problems);
  checkHexagrams(tables, problems);
  checkComputedKeys(tables, problems);
  return problems;
}

}  // namespace hm::builder
