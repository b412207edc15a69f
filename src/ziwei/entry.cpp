#include "ziwei/entry.h"

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"
#include "bazi/birth_entry.h"

namespace hm {

int ZiweiHourOfClockHour(int hour) {
  if (hour == 0) return 0;
  if (hour == 23) return kZiweiLateZiHour;
  return (hour + 1) / 2;
}

ZiweiBirth ZiweiBirthFromEntry(const EntryFields& f) {
  const std::string year = Trim(f.SYear), month = Trim(f.SMonth), day = Trim(f.Sday), hour = Trim(f.Shour);
  if (year.empty()) throw Notice("请选择出生年!");
  if (month.empty()) throw Notice("请选择出生月!");
  if (day.empty()) throw Notice("请选择出生日!");
  if (hour.empty()) throw Notice("请选择出生小时!");
  const auto& items = HourItems();
  if (std::find(items.begin(), items.end(), hour) == items.end()) throw Notice("请从列表中选择出生小时!");

  ZiweiBirth b;
  b.hour = ZiweiHourOfClockHour(ToInt(hour.substr(hour.find(' ') + 1)));
  b.male = Trim(f.Sex) == "男";
  if (f.ComDateIndex == 0) {
    b.solar = ParseDate(year + "-" + month + "-" + day);
  } else {
    b.solar = ZiweiSolarOfLunar({ToInt(year), ToInt(month), ToInt(day), false});
  }
  return b;
}

}  // namespace hm
