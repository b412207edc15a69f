// Birthplaces from the gazetteer held in memory: the same places in the
// same order as the gazetteer's own search for the names it knows, and the
// pinyin of Chinese names and the labels of the completion list on top.
#include <geonames.h>
#include <gtest/gtest.h>
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/errors.h"
#include "paipan/birthplace.h"

namespace hm::paipan {
namespace paipan_places_test {

std::vector<std::string> labels(const std::vector<Place>& places) {
  std::vector<std::string> out;
  for (const Place& p : places) out.push_back(p.Label());
  return out;
}

// The gazetteer's own search, asked with Chinese names as the index reads them.
std::vector<std::string> librarySearch(const std::string& text) {
  // gettext reads LANGUAGE only under a locale other than plain C.
  const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  setenv("LANGUAGE", "zh_CN", 1);
  bind_textdomain_codeset("geonames", "UTF-8");
  guint count = 0;
  gint* hits = geonames_query_cities_sync(text.c_str(), GEONAMES_QUERY_DEFAULT, &count, nullptr, nullptr);
  std::vector<Place> places;
  for (guint i = 0; i < count; ++i) {
    GeonamesCity* c = geonames_get_city(hits[i]);
    Place p;
    p.name = geonames_city_get_name(c);
    p.state = geonames_city_get_state(c);
    p.country = geonames_city_get_country(c);
    places.push_back(p);
    geonames_city_free(c);
  }
  g_free(hits);
  std::setlocale(LC_MESSAGES, messages.c_str());
  unsetenv("LANGUAGE");
  return labels(places);
}

TEST(PaipanPlaces, TheIndexFindsWhatTheGazetteerFinds) {
  LoadGazetteer();  // reads the Chinese names under the same settings
  // Chinese names and their beginnings, English names with and without
  // accents, several words, a word met inside a name, one letter, none.
  for (const char* query :
       {"乌鲁", "北京", "广", "香港", "bei", "Ürümqi", "new york", "york", "san f", "x", "Zurich", "婺源"}) {
    const std::vector<std::string> expected = librarySearch(query);
    const std::vector<std::string> found = labels(FindPlaces(query));
    // The index adds the places whose name's pinyin the text starts.
    std::vector<std::string> common;
    for (const std::string& f : found)
      if (std::find(expected.begin(), expected.end(), f) != expected.end()) common.push_back(f);
    EXPECT_EQ(common, expected) << query;
    EXPECT_FALSE(expected.empty() && std::string(query) != "婺源") << query;
  }
}

TEST(PaipanPlaces, PinyinEnglishAndLabelsFindTheChineseCity) {
  const std::string urumqi = "乌鲁木齐市（新疆 中国）";
  for (const char* query : {"wulumuqi", "Wulu", "urumqi", "Ürümqi", "乌鲁木"}) {
    const std::vector<Place> hits = FindPlaces(query, 5);
    ASSERT_FALSE(hits.empty()) << query;
    EXPECT_EQ(hits.front().Label(), urumqi) << query;
    EXPECT_LE(hits.size(), 5u);
  }
  // The label the completion list and the list of candidates show names one
  // place, where its bare beginning names several.
  EXPECT_THROW(ResolvePlace("乌鲁"), Notice);
  EXPECT_EQ(ResolvePlace(urumqi).zone, "Asia/Urumqi");
  EXPECT_EQ(ResolvePlace("wulumuqi").Label(), urumqi);
  EXPECT_THROW(ResolvePlace("乌鲁木齐市（西藏 中国）"), Notice);
}

}  // namespace paipan_places_test
}  // namespace hm::paipan
