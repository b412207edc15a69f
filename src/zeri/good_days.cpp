#include "zeri/good_days.h"

#include <algorithm>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"

namespace hm {

namespace {

std::vector<std::string> splitBlanks(std::string_view text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    if (end > pos) out.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

// The n-th blank-separated word of a text ("" when it has fewer).
std::string wordAt(std::string_view text, int n) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos >= text.size()) return {};
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    if (n-- == 0) return std::string(text.substr(pos, end - pos));
    pos = end;
  }
}

constexpr const char* kWeekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

}  // namespace

const std::array<ZeriActivity, 24>& ZeriActivities() {
  // The almanac writes most undertakings with the word of the button. Two
  // are written in two ways: seeing a doctor is 求医 on some days and 治病 on
  // others (older almanacs join them as 求医疗病), so both count; 立券 and
  // 交易 stand apart in the almanac, as they do on the page.
  static constexpr std::array<ZeriActivity, 24> kActivities = {{
      {"开市", "开市"}, {"嫁娶", "嫁娶"},      {"订盟", "订盟"}, {"纳采", "纳采"}, {"入宅", "入宅"}, {"移徙", "移徙"},
      {"安床", "安床"}, {"动土", "动土"},      {"破土", "破土"}, {"修造", "修造"}, {"上梁", "上梁"}, {"竖柱", "竖柱"},
      {"出行", "出行"}, {"求医", "求医 治病"}, {"祭祀", "祭祀"}, {"祈福", "祈福"}, {"求嗣", "求嗣"}, {"安葬", "安葬"},
      {"立券", "立券"}, {"交易", "交易"},      {"纳财", "纳财"}, {"栽种", "栽种"}, {"开光", "开光"}, {"挂匾", "挂匾"},
  }};
  return kActivities;
}

const ZeriActivity* FindZeriActivity(std::string_view text) {
  std::string name = Trim(text);
  constexpr std::string_view kSuffix = "吉日";
  if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  for (const ZeriActivity& a : ZeriActivities())
    if (a.name == name) return &a;
  return nullptr;
}

std::vector<std::string> ZeriWords(const ZeriActivity& activity) {
  return splitBlanks(activity.words);
}

const std::array<std::string_view, 12>& ZeriAnimals() {
  static constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                                "马", "羊", "猴", "鸡", "狗", "猪"};
  return kAnimals;
}

ZeriSearch CheckZeriSearch(std::string_view activity, std::string_view from, std::string_view to,
                           std::string_view animal) {
  ZeriSearch search;
  search.activity = FindZeriActivity(activity);
  if (!search.activity) throw Notice("请选择事项!");
  const std::optional<Date> first = TryParseDate(from);
  if (!first) throw Notice("请输入有效的起始日期!");
  const std::optional<Date> last = TryParseDate(to);
  if (!last) throw Notice("请输入有效的截止日期!");
  if (*first < kZeriFirstDay || *last > kZeriLastDay || *first > kZeriLastDay || *last < kZeriFirstDay)
    throw Notice("日期须在1901-01-01至2100-12-31之间!");
  if (*last < *first) throw Notice("截止日期不能早于起始日期!");
  search.from = *first;
  search.to = *last;
  search.animal = Trim(animal);
  if (!search.animal.empty() &&
      std::find(ZeriAnimals().begin(), ZeriAnimals().end(), search.animal) == ZeriAnimals().end())
    throw Notice("生肖须为鼠、牛、虎、兔、龙、蛇、马、羊、猴、鸡、狗、猪之一!");
  return search;
}

std::string GoodDay::ClashAnimal() const {
  // 冲(戊戌)狗: the sign follows the clashing pillar.
  const std::size_t close = clash.find(')');
  return close == std::string::npos ? std::string() : clash.substr(close + 1);
}

std::vector<GoodDay> GoodDays(const ZeriSearch& search) {
  // One statement does the whole choice. The 宜 and 忌 lists are words
  // separated by blanks, so a word padded with blanks matches only a whole
  // word in the list padded the same way (动土 never matches 起基动土); the
  // clash reads "冲(戊戌)狗 煞南", so ")狗 " finds the sign it clashes with.
  const std::vector<std::string> words = ZeriWords(*search.activity);
  std::vector<SqlValue> params{FormatDate(search.from), FormatDate(search.to)};
  std::string favoured, forbidden;
  for (std::size_t i = 0; i < words.size(); ++i) {
    favoured += (i ? " or " : "") + std::string("instr(' ' || yi || ' ', ?) > 0");
    forbidden += " and instr(' ' || ji || ' ', ?) = 0";
  }
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& w : words) params.emplace_back(" " + w + " ");
  std::string sql =
      "select gn, nn, cong, yi, ji from huangdao where gn between ? and ? and (" + favoured + ")" + forbidden;
  if (!search.animal.empty()) {
    sql += " and instr(cong || ' ', ?) = 0";
    params.emplace_back(")" + search.animal + " ");
  }
  sql += " order by gn";
  ContentQuery q(ContentFile::MokBirth, sql, std::move(params));
  q.Open();

  std::vector<GoodDay> days;
  days.reserve(static_cast<std::size_t>(q.RecordCount()));
  for (q.First(); !q.Eof(); q.Next()) {
    const std::optional<Date> date = TryParseDate(q.Text(0));
    if (!date) continue;
    GoodDay day;
    day.date = *date;
    day.weekday = kWeekdays[DayOfWeek(*date)];
    // The overview reads "农历丁未年正月初九 星期六 满日 金匮（黄道）".
    const std::string overview = Trim(q.Text(1));
    day.lunar = wordAt(overview, 0);
    day.officer = wordAt(overview, 2);
    day.spirit = wordAt(overview, 3);
    const std::string clash = Trim(q.Text(2));
    day.clash = wordAt(clash, 0);
    day.sha = wordAt(clash, 1);
    day.yi = Trim(q.Text(3));
    day.ji = Trim(q.Text(4));
    days.push_back(std::move(day));
  }
  return days;
}

std::string GoodDayLine(const GoodDay& day) {
  return FormatDate(day.date) + " " + day.weekday + " " + day.lunar + " " + day.officer + " " + day.spirit + " " +
         day.clash + " " + day.sha + " 宜:" + day.yi + " 忌:" + day.ji;
}

std::string NoGoodDayText(const ZeriActivity& activity) {
  return "此期间没有适合" + std::string(activity.name) + "的日子";
}

std::string ZeriHeading(const ZeriSearch& search) {
  std::string heading =
      std::string(search.activity->name) + "吉日 " + FormatDate(search.from) + " 至 " + FormatDate(search.to);
  if (!search.animal.empty()) heading += "，避开冲" + search.animal + "的日子";
  return heading;
}

}  // namespace hm
