#include "paipan/birthplace.h"

#include <date/tz.h>
#include <geonames.h>
#include <libintl.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "base/errors.h"

namespace hm::paipan {

namespace {

// The gazetteer gives its names through gettext in the language the
// environment asks for. For the time of a query the messages are asked in
// simplified Chinese, as UTF-8, and put back afterwards.
class ChineseGazetteerNames {
 public:
  ChineseGazetteerNames() {
    if (const char* l = std::getenv("LANGUAGE")) oldLanguage_ = l;
    hadLanguage_ = std::getenv("LANGUAGE") != nullptr;
    if (const char* m = std::setlocale(LC_MESSAGES, nullptr)) oldMessages_ = m;
    // gettext ignores LANGUAGE under the plain C locale.
    if (oldMessages_ == "C" || oldMessages_ == "POSIX") std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", "zh_CN", 1);
    bind_textdomain_codeset("geonames", "UTF-8");
  }
  ~ChineseGazetteerNames() {
    if (hadLanguage_)
      setenv("LANGUAGE", oldLanguage_.c_str(), 1);
    else
      unsetenv("LANGUAGE");
    if (!oldMessages_.empty()) std::setlocale(LC_MESSAGES, oldMessages_.c_str());
  }
  ChineseGazetteerNames(const ChineseGazetteerNames&) = delete;
  ChineseGazetteerNames& operator=(const ChineseGazetteerNames&) = delete;

 private:
  std::string oldLanguage_;
  bool hadLanguage_ = false;
  std::string oldMessages_;
};

std::string textOf(const char* s) {
  return s ? s : "";
}

bool namesTheText(const std::string& name, const std::string& text) {
  return name == text || name == text + "市" || name == text + "县";
}

}  // namespace

std::string Place::Label() const {
  std::string where = state;
  if (!country.empty() && country != state) where += (where.empty() ? "" : " ") + country;
  return where.empty() ? name : name + "（" + where + "）";
}

std::vector<Place> FindPlaces(const std::string& text) {
  std::vector<Place> out;
  if (text.empty()) return out;
  const ChineseGazetteerNames chinese;
  guint count = 0;
  gint* hits = geonames_query_cities_sync(text.c_str(), GEONAMES_QUERY_DEFAULT, &count, nullptr, nullptr);
  if (!hits) return out;
  for (guint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(hits[i]);
    if (!city) continue;
    out.push_back({textOf(geonames_city_get_name(city)), textOf(geonames_city_get_state(city)),
                   textOf(geonames_city_get_country(city)), textOf(geonames_city_get_country_code(city)),
                   textOf(geonames_city_get_timezone(city)), geonames_city_get_latitude(city),
                   geonames_city_get_longitude(city)});
    geonames_city_free(city);
  }
  g_free(hits);
  return out;
}

Place ResolvePlace(const std::string& text) {
  const std::vector<Place> hits = FindPlaces(text);
  if (hits.empty()) throw Notice("找不到地名：" + text + "（可改用经度）");
  if (hits.size() == 1) return hits.front();
  std::vector<Place> named;
  for (const Place& p : hits)
    if (namesTheText(p.name, text)) named.push_back(p);
  if (named.size() == 1) return named.front();
  std::string list;
  constexpr std::size_t kListed = 10;
  for (std::size_t i = 0; i < hits.size() && i < kListed; ++i) list += (i ? "、" : "") + hits[i].Label();
  if (hits.size() > kListed) list += " 等 " + std::to_string(hits.size()) + " 处";
  throw Notice("地名“" + text + "”有多处：" + list + "，请写得更确切");
}

ClockTime ClockOf(UtcSeconds utc, long offsetSeconds) {
  using namespace std::chrono;
  const auto local = utc + seconds{offsetSeconds};
  const auto day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{local - day};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(hms.hours().count()),
          static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count())};
}

UtcSeconds UtcOf(const ClockTime& t, long offsetSeconds) {
  using namespace std::chrono;
  const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / t.day};
  return day + hours{t.hour} + minutes{t.minute} + seconds{t.second} - seconds{offsetSeconds};
}

std::string FormatClock(const ClockTime& t, bool withSeconds) {
  char buf[32];
  if (withSeconds)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return buf;
}

BirthClock ReadBirthClock(const ClockTime& clock, const std::optional<Place>& place, double longitude, bool trueSolar) {
  BirthClock b;
  b.longitude = place ? place->longitude : longitude;
  long standardOffset = kBeijingOffset;
  if (place) {
    // Mainland China keeps one clock, Beijing time, whatever the gazetteer's
    // zone (Asia/Urumqi) says; its summer time of 1986-1991 is the tz
    // database's Asia/Shanghai.
    b.zone = place->countryCode == "CN" ? "Asia/Shanghai" : place->zone;
    using namespace std::chrono;
    const date::time_zone* zone = nullptr;
    try {
      zone = date::locate_zone(b.zone);
    } catch (const std::exception&) {
      // A zone the system's tz database lacks (or no database at all).
      throw Notice("系统时区资料中没有 " + b.zone + "，请改用经度");
    }
    const date::local_seconds local{(UtcOf(clock, 0)).time_since_epoch()};
    b.utc = zone->to_sys(local, date::choose::earliest);
    // The system's compiled zone files mark summer time but do not say how
    // much it was: the standard offset is that of the last period before it
    // without summer time.
    date::sys_info info = zone->get_info(b.utc);
    const long offset = info.offset.count();
    for (int k = 0; k < 8 && info.save != minutes{0}; ++k) info = zone->get_info(info.begin - seconds{1});
    standardOffset = info.offset.count();
    b.summerSeconds = offset - standardOffset;
    if (b.summerSeconds != 0) {
      const long m = b.summerSeconds / 60;
      b.notes.push_back(m % 60 == 0 ? "夏令时减" + std::to_string(m / 60) + "小时"
                                    : "夏令时减" + std::to_string(m) + "分钟");
    }
  } else {
    b.utc = UtcOf(clock, kBeijingOffset);
  }
  b.trueSolar = trueSolar;
  if (trueSolar) {
    const double shift = b.longitude * 240.0 + EquationOfTimeSeconds(b.utc);
    b.timeUsed = ClockOf(b.utc + std::chrono::seconds{std::lround(shift)}, 0);
    char hm[8];
    std::snprintf(hm, sizeof hm, "%02d:%02d", b.timeUsed.hour, b.timeUsed.minute);
    b.notes.push_back(std::string("真太阳时 ") + hm);
  } else {
    b.timeUsed = ClockOf(b.utc, standardOffset);
  }
  return b;
}

}  // namespace hm::paipan
