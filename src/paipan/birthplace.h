// Where and by which clock a person was born: a place from the gazetteer
// (Debian's libgeonames, with Chinese names), the conversion of the clock
// time read there into UTC through the tz database, and true solar time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "paipan/astronomy.h"

namespace hm::paipan {

struct Place {
  std::string name;     // 乌鲁木齐市
  std::string state;    // 新疆
  std::string country;  // 中国
  std::string countryCode;
  std::string zone;  // the gazetteer's time zone, e.g. Asia/Urumqi
  double latitude = 0;
  double longitude = 0;  // degrees east
  // "乌鲁木齐市（新疆 中国）"
  std::string Label() const;
};

// The places whose name (Chinese, English or the pinyin of the Chinese
// name) the text starts, word by word, best first: names the text starts
// before those it meets further in, big cities before small ones; at most
// `limit` of them (0: all). The gazetteer is read into memory on the first
// call (a few tenths of a second), later calls take about a millisecond.
std::vector<Place> FindPlaces(const std::string& text, std::size_t limit = 0);
// Reads the gazetteer now, so the first query does not wait for it.
void LoadGazetteer();
// The one place the text names: the only hit, the only hit whose name is
// the text itself (with or without 市/县), or the place whose Label() the
// text is. Throws Notice when none is found or when several remain (the
// notice lists them).
Place ResolvePlace(const std::string& text);

// A clock reading: the date and time the family wrote down.
struct ClockTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
ClockTime ClockOf(UtcSeconds utc, long offsetSeconds);
UtcSeconds UtcOf(const ClockTime& t, long offsetSeconds);
std::string FormatClock(const ClockTime& t, bool seconds = false);  // YYYY-MM-DD HH:MM[:SS]

// Beijing standard time, the clock of the terms and of births without a place.
constexpr long kBeijingOffset = 8 * 3600;
constexpr double kBeijingMeridian = 120.0;

// How a clock time became the time the chart uses.
struct BirthClock {
  UtcSeconds utc{};
  ClockTime timeUsed;      // the clock the pillars of day and hour are read on
  long summerSeconds = 0;  // summer time taken off the clock reading
  bool trueSolar = false;
  double longitude = kBeijingMeridian;
  std::string zone;                // the tz zone used, empty for plain UTC+8
  std::vector<std::string> notes;  // 夏令时减1小时, 真太阳时 08:50
};

// The clock time read at a place: mainland China keeps Beijing time (summer
// time of 1986-1991 removed), elsewhere the zone's own history applies.
// Without a place the reading is Beijing standard time at the given
// longitude. With trueSolar the time used is the local apparent solar time.
BirthClock ReadBirthClock(const ClockTime& clock, const std::optional<Place>& place, double longitude, bool trueSolar);

}  // namespace hm::paipan
