#include "paipan/birthplace.h"

#include <date/tz.h>
#include <geonames.h>
#include <libintl.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unordered_map>

#include "base/errors.h"
#include "base/text.h"
#include "numbers/pinyin_table.h"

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

// The folded, case-free words of a text, as the gazetteer's own search
// splits its names and queries. Plain ASCII text (most names) is split
// here: at every sign that is not a letter or digit, in lower case.
std::vector<std::string> foldedWords(const char* text) {
  std::vector<std::string> out;
  if (g_str_is_ascii(text)) {
    std::string word;
    for (const char* c = text; *c; ++c) {
      const auto ch = static_cast<unsigned char>(*c);
      if (std::isalnum(ch)) {
        word += static_cast<char>(std::tolower(ch));
      } else if (!word.empty()) {
        out.push_back(std::move(word));
        word.clear();
      }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
  }
  gchar** words = g_str_tokenize_and_fold(text, nullptr, nullptr);
  for (gchar** w = words; w && *w; ++w) out.emplace_back(*w);
  g_strfreev(words);
  return out;
}

std::string asciiOf(const std::string& word) {
  if (g_str_is_ascii(word.c_str())) return word;
  gchar* a = g_str_to_ascii(word.c_str(), nullptr);
  std::string out = a ? a : "";
  g_free(a);
  return out;
}

// The toneless pinyin of a Chinese name, run together in lower case
// (乌鲁木齐市 -> wulumuqishi); letters and digits are kept, other signs
// dropped. Empty when the name has no Chinese character.
std::string pinyinOf(const std::string& name) {
  const std::string gbk = ToGbk(name);
  std::string out;
  bool chinese = false;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const auto lead = static_cast<unsigned char>(gbk[i]);
    if (lead >= 0x81 && i + 1 < gbk.size()) {
      const std::uint16_t syllable = GbkSyllableOf(lead, static_cast<unsigned char>(gbk[++i]));
      if (syllable && syllable <= PinyinSyllableCount) {
        out += PinyinSyllables[syllable];
        chinese = true;
      }
    } else if (std::isalnum(lead)) {
      out += static_cast<char>(std::tolower(lead));
    }
  }
  return chinese ? out : std::string();
}

// One name of a place, split once into words for every later query. The
// gazetteer's search, when the first word of the query is not the start
// of the name's first word, tries again on the rest of the name after as
// many bytes as that word has; `tails` holds those rests, one after another.
struct IndexedName {
  struct Words {
    std::vector<std::string> folded, ascii;
    std::size_t skip = 0;  // bytes to the next rest: the first word's length
  };
  std::string text;
  std::vector<Words> tails;

  explicit IndexedName(std::string name) : text(std::move(name)) {
    std::size_t at = 0;
    while (at < text.size()) {
      Words w;
      w.folded = foldedWords(text.c_str() + at);
      if (w.folded.empty()) break;
      for (const std::string& f : w.folded) w.ascii.push_back(asciiOf(f));
      w.skip = w.folded.front().size();
      at += w.skip;
      tails.push_back(std::move(w));
    }
  }
};

bool wordStartsWith(const IndexedName::Words& w, std::size_t i, const std::string& prefix) {
  return w.folded[i].starts_with(prefix) || w.ascii[i].starts_with(prefix);
}

// How well the query's words start the name's words: the share of each
// name word the query covers, averaged; `allPrefix` when every query word
// starts the name word in the same place from the first.
double matchWords(const std::vector<std::string>& query, const std::string& text, std::size_t at,
                  const std::vector<IndexedName::Words>& tails, std::size_t tail, bool& allPrefix);

double matchFrom(const std::vector<std::string>& query, const std::string& text, std::size_t at,
                 const IndexedName::Words& w, const std::vector<IndexedName::Words>& tails, std::size_t tail,
                 bool& allPrefix) {
  allPrefix = true;
  double weight = 0;
  for (std::size_t i = 0; i < query.size(); ++i) {
    if (i >= w.folded.size()) {
      allPrefix = false;
      return 0;
    }
    if (wordStartsWith(w, i, query[i])) {
      weight += static_cast<double>(query[i].size()) / static_cast<double>(w.folded[i].size());
    } else {
      // Try again on the rest of the name, as many bytes on as word i has.
      double rest = 0;
      if (i == 0) {
        rest = matchWords(query, text, at + w.skip, tails, tail + 1, allPrefix);
      } else if (at + w.folded[i].size() < text.size()) {
        IndexedName::Words other;
        other.folded = foldedWords(text.c_str() + at + w.folded[i].size());
        for (const std::string& f : other.folded) other.ascii.push_back(asciiOf(f));
        if (!other.folded.empty()) {
          other.skip = other.folded.front().size();
          rest = matchFrom(query, text, at + w.folded[i].size(), other, {}, 0, allPrefix);
        }
      }
      allPrefix = false;
      return rest;
    }
  }
  return weight / static_cast<double>(query.size());
}

double matchWords(const std::vector<std::string>& query, const std::string& text, std::size_t at,
                  const std::vector<IndexedName::Words>& tails, std::size_t tail, bool& allPrefix) {
  if (tail < tails.size()) return matchFrom(query, text, at, tails[tail], tails, tail, allPrefix);
  allPrefix = false;
  if (tails.empty() && at < text.size()) {
    // A rest that was not kept (a tail of a tail): split it now.
    IndexedName::Words w;
    w.folded = foldedWords(text.c_str() + at);
    if (w.folded.empty()) return 0;
    for (const std::string& f : w.folded) w.ascii.push_back(asciiOf(f));
    w.skip = w.folded.front().size();
    return matchFrom(query, text, at, w, {}, 0, allPrefix);
  }
  return 0;
}

// The weight of a name for a query: the match scaled by the population (a
// city of a million or more counts whole), plus one when the query starts
// the name word by word.
double nameWeight(const std::vector<std::string>& query, const IndexedName& name, unsigned population) {
  if (name.tails.empty()) return 0;
  bool allPrefix = false;
  double w = matchFrom(query, name.text, 0, name.tails.front(), name.tails, 0, allPrefix);
  w *= static_cast<double>(std::clamp(population, 1u, 1000000u)) / 1e6;
  return allPrefix ? w + 1 : w;
}

// The gazetteer read once into memory, each place with its English name,
// its Chinese name and that name's pinyin split into words, so a query is
// one pass over prepared words. Places come in the gazetteer's order of
// relevance: how much of the name the query covers, weighted by population,
// names the query starts before names it only meets further in.
class Gazetteer {
 public:
  static const Gazetteer& Shared() {
    static const Gazetteer g;
    return g;
  }

  struct Found {
    Place place;
    bool byPinyin = false;  // found only through the pinyin of its Chinese name
  };

  std::vector<Found> Find(const std::string& text, std::size_t limit) const {
    std::vector<Found> out;
    if (text.empty()) return out;
    const std::vector<std::string> query = foldedWords(text.c_str());
    if (query.empty()) return out;
    struct Hit {
      double weight;
      std::size_t index;
      bool byPinyin;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      // The pinyin counts only where the gazetteer's own names do not
      // match, so the places those names find keep their order.
      double best = 0;
      for (std::size_t k = 0; k < e.names.size() && k < kPinyinName; ++k)
        best = std::max(best, nameWeight(query, e.names[k], e.population));
      bool byPinyin = false;
      if (best <= 0 && e.names.size() > kPinyinName) {
        best = nameWeight(query, e.names[kPinyinName], e.population);
        byPinyin = true;
      }
      if (best > 0) hits.push_back({best, i, byPinyin});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.weight > b.weight + 1e-5; });
    if (limit && hits.size() > limit) hits.resize(limit);
    for (const Hit& h : hits) out.push_back({entries_[h.index].place, h.byPinyin});
    return out;
  }

 private:
  struct Entry {
    Place place;
    unsigned population = 0;
    std::vector<IndexedName> names;  // English, Chinese, pinyin
  };

  Gazetteer() {
    const ChineseGazetteerNames chinese;
    // States and countries repeat: each is looked up once.
    std::unordered_map<std::string, std::string> states, countries;
    const auto translated = [](std::unordered_map<std::string, std::string>& seen, const std::string& key,
                               const char* english) -> const std::string& {
      auto it = seen.find(key);
      if (it == seen.end()) {
        const char* t = g_dgettext(kDomain, key.c_str());
        it = seen.emplace(key, key == t ? textOf(english) : textOf(t)).first;
      }
      return it->second;
    };
    const int count = geonames_get_n_cities();
    entries_.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
      GeonamesCity* city = geonames_get_city(i);
      if (!city) continue;
      const char *id = nullptr, *english = nullptr, *stateCode = nullptr, *stateName = nullptr, *code = nullptr,
                 *countryName = nullptr, *zone = nullptr;
      guint32 population = 0;
      double latitude = 0, longitude = 0;
      g_variant_get(city, "(&s&s&s&s&s&s&sudd)", &id, &english, &stateCode, &stateName, &code, &countryName, &zone,
                    &population, &latitude, &longitude);
      // A name the gazetteer translates is its Chinese name; the others
      // keep their English one, as the gazetteer itself shows them.
      const char* chineseName = g_dgettext(kDomain, id);
      const bool hasChinese = std::strcmp(chineseName, id) != 0;
      Entry e;
      e.place = {hasChinese ? textOf(chineseName) : textOf(english),
                 translated(states, textOf(code) + "." + textOf(stateCode), stateName),
                 translated(countries, textOf(code), countryName),
                 textOf(code),
                 textOf(zone),
                 latitude,
                 longitude};
      e.population = population;
      e.names.emplace_back(textOf(english));
      if (hasChinese) {
        e.names.emplace_back(e.place.name);
        const std::string pinyin = pinyinOf(e.place.name);
        if (!pinyin.empty()) e.names.emplace_back(pinyin);
      }
      geonames_city_free(city);
      entries_.push_back(std::move(e));
    }
  }

  static constexpr const char* kDomain = "geonames";
  // names[2], where the place has a Chinese name.
  static constexpr std::size_t kPinyinName = 2;

  std::vector<Entry> entries_;
};

}  // namespace

std::string Place::Label() const {
  std::string where = state;
  if (!country.empty() && country != state) where += (where.empty() ? "" : " ") + country;
  return where.empty() ? name : name + "（" + where + "）";
}

std::vector<Place> FindPlaces(const std::string& text, std::size_t limit) {
  std::vector<Place> out;
  for (Gazetteer::Found& f : Gazetteer::Shared().Find(text, limit)) out.push_back(std::move(f.place));
  return out;
}

void LoadGazetteer() {
  Gazetteer::Shared();
}

Place ResolvePlace(const std::string& text) {
  // A label as the completion list and the list of candidates write it:
  // the place of that label under its name.
  if (const auto open = text.find("（"); open != std::string::npos && open > 0)
    for (const Place& p : FindPlaces(text.substr(0, open)))
      if (p.Label() == text) return p;
  // The gazetteer's own names decide; the pinyin only where they find nothing.
  const std::vector<Gazetteer::Found> found = Gazetteer::Shared().Find(text, 0);
  std::vector<Place> hits;
  for (const Gazetteer::Found& f : found)
    if (!f.byPinyin) hits.push_back(f.place);
  if (hits.empty())
    for (const Gazetteer::Found& f : found) hits.push_back(f.place);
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
