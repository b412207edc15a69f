#include "divination/almanac.h"

#include <cstdio>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"

namespace hm {

AlmanacDateBoxes AlmanacBoxesOf(const Date& date) {
  char year[16], month[8], day[8];
  std::snprintf(year, sizeof year, "%04d", date.year);
  std::snprintf(month, sizeof month, "%02d", date.month);
  std::snprintf(day, sizeof day, "%02d", date.day);
  return {year, month, day};
}

std::optional<AlmanacEntry> LookUpAlmanac(std::string_view year, std::string_view month, std::string_view day) {
  const std::string y = Trim(year), m = Trim(month), d = Trim(day);
  if (y.empty()) throw Notice("请选择年!");
  if (m.empty()) throw Notice("请选择月!");
  if (d.empty()) throw Notice("请选择日!");
  const std::string joined = y + "-" + m + "-" + d;
  const std::optional<Date> date = TryParseDate(joined);
  if (!date) throw Notice("请选择有效的日期!");
  // The table holds every day of these two centuries and no other.
  if (date->year < kAlmanacFirstYear || date->year > kAlmanacLastYear) throw Notice("只能查询1901年至2100年的日期!");

  // The table is keyed by the date written yyyy-MM-dd: a date typed with a
  // one-digit month or day (2010-3-5) finds the row of that same day.
  ContentQuery q(ContentFile::MokBirth, "select * from huangdao where gn = ? limit 1", {FormatDate(*date)});
  q.Open();
  if (q.IsEmpty()) return std::nullopt;

  AlmanacEntry entry;
  entry.label = joined + "  " + Trim(q.Text("nn"));
  static constexpr std::pair<const char*, const char*> kLines[] = {
      {"岁次:", "suici"}, {"每日胎神占方:", "tszf"}, {"五行:", "wuhang"},
      {"冲:", "cong"},    {"彭祖百忌:", "pzbj"},     {"吉神宜趋:", "jsyq"},
      {"宜:", "yi"},      {"凶神宜忌:", "xsyq"},     {"忌:", "ji"},
  };
  for (const auto& [caption, column] : kLines) {
    if (!entry.lines.empty()) entry.lines.emplace_back();
    std::string value = Trim(q.Text(column));
    // The clash is stored as 冲(甲寅)虎; under its caption 冲 is said once.
    if (caption == std::string_view("冲:") && value.starts_with("冲")) value.erase(0, std::string_view("冲").size());
    entry.lines.push_back(caption + value);
  }
  return entry;
}

const std::array<std::string_view, 34>& AlmanacGlossary() {
  // Lines 12-13 and 18-19 are one entry each, broken where the window's
  // width breaks them.
  static constexpr std::array<std::string_view, 34> kLines = {
      "嫁娶 ：男娶女嫁，举行结婚大典的吉日 ",
      "祭祀 ：指祠堂之祭祀、即拜祭祖先或庙寺的祭拜、神明等事 ",
      "安葬 ：举行埋葬等仪式 ",
      "出行 ：指外出旅行、观光游览 ",
      "祈福 ：祈求神明降福或设醮还愿之事 ",
      "动土 ：建筑时、第一次动起锄头挖土 ",
      "安床 ：指安置睡床卧铺之意 ",
      "开光 ：佛像塑成后、供奉上位之事 ",
      "纳采 ：缔结婚姻的仪式、受授聘金 ",
      "入殓 ：将尸体放入棺材之意 ",
      "移徙 ：指搬家迁移住所之意 ",
      "破土 ：仅指埋葬用的破土、与一般建筑房屋的“动土”不同，即“破土”属阴宅，“动土”属阳宅也。现",
      "今社会上多已滥用属阴宅择日时属阴宅须辨别之。 ",
      "解除 ：指冲洗清扫宅舍、解除灾厄等事 ",
      "入宅 ：即迁入新宅、所谓“新居落成典礼”也 ",
      "修造 ：指阳宅之造与修理 ",
      "栽种 ：种植物“接果”“种田禾”同 ",
      "开市 ：“开业”之意，商品行号开张做生意“开幕典礼”“开工”同。包括：(1)年头初开始营业或开工等",
      "事(2)新设店铺商行或新厂开幕等事 ",
      "移柩 ：行葬仪时、将棺木移出屋外之事 ",
      "订盟 ：订婚仪式的一种，俗称小聘(订) ",
      "拆卸 ：拆掉建筑物 ",
      "立卷 ：订立各种契约互相买卖之事 ",
      "交易 ：订立各种契约互相买卖之事 ",
      "求嗣 ：指向神明祈求后嗣(子孙)之意 ",
      "上梁 ：装上建筑物屋顶的梁，同架马 ",
      "纳财 ：购屋产业、进货、收帐、收租、讨债、贷款、五谷入仓等 ",
      "起基 ：建筑时、第一次动起锄头挖土 ",
      "斋醮 ：庙宇建醮前需举行的斋戒仪式 ",
      "赴任 ：走马上任 ",
      "冠笄 ：男女年满二十岁所举行的成年礼仪式 ",
      "安门 ：放置正门门框 ",
      "修坟 ：修理坟墓 ",
      "挂匾 ：指悬挂招牌或各种匾额",
  };
  return kLines;
}

}  // namespace hm
