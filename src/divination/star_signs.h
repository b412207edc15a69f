// The star-sign readings of the main window's person: the report, the
// intelligence reading and the six topic readings, written into the pane.
#pragma once

#include <string>

#include "base/birth_record.h"
#include "base/pane.h"

namespace hm {

// The six topics, in the order the report prints them; each is one row of a
// MokFile table keyed by the star-sign name.
enum class StarSignTopic { Eq, Strength, Famous, Health, Advice, Flaws };

// The topic's caption (情商解析, 星座实力, 星座名人, 身体保健, 五大建议,
// 星座缺陷) and its table (ndeq, aiqing, mingren, baojian, qingxv, shiye).
const char* StarSignTopicCaption(StarSignTopic topic);
const char* StarSignTopicTable(StarSignTopic topic);

// The intelligence paragraph of a star sign; "请听下回分解!" for a name that
// is no star sign.
std::string StarSignIqText(const std::string& starSign);

// The topic's reading of a star sign: the stored text trimmed, without its
// "<p>" and "</p>" markers; "" when the table has no row for the sign.
// Throws StoreError when the file or table is missing.
std::string StarSignTopicText(const std::string& starSign, StarSignTopic topic);

// Clears the pane and writes the star-sign report of the record: the summary
// line, then every topic under its heading. Throws ConversionError (the
// birth year does not read; the pane is untouched) and StoreError (a topic
// lookup failed; the lines written so far stay).
void StarSignReport(const BirthRecord& record, Pane& pane);

// The intelligence and topic readings of the stored person. They need the
// surname, the given name and the star sign: without one of them they write
// nothing and return false. A topic reading throws StoreError as
// StarSignTopicText does, after its first lines are written.
bool WriteStarSignIqReading(const BirthRecord& record, Pane& pane);
bool WriteStarSignTopicReading(const BirthRecord& record, StarSignTopic topic, Pane& pane);

}  // namespace hm
