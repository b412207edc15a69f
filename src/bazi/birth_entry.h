// Turns the input strip's fields into the person's record: the checks in
// their fixed order with their notices, the lunar-to-solar conversion and
// the derived texts.
#pragma once

#include <string>
#include <vector>

#include "base/birth_record.h"
#include "shell/main_state.h"

namespace hm {

// The items of the hour list, "子 0" .. "子 23": the branch the hour falls in,
// a blank and the hour. Only these are taken as an hour.
const std::vector<std::string>& HourItems();

// Checks the fields in order and fills the record field by field. Throws
// Notice (an empty field, a date outside the calendar) or ConversionError
// (a date or number that does not convert); fields stored before the
// failing check keep their new values.
//   bloodTypeRequired: the Four Pillars commands need the blood type.
//   lunarNumbersWanted: also set the lunar numbers and the hour parts.
void ReadBirthEntry(const EntryFields& fields, BirthRecord& record, bool bloodTypeRequired, bool lunarNumbersWanted);

}  // namespace hm
