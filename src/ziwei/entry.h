// The birth of a Purple Star chart as the main window's input strip gives
// it: the solar or lunar date, the hour item ("子 0" .. "子 23") and the sex.
#pragma once

#include "shell/main_state.h"
#include "ziwei/chart.h"

namespace hm {

// The chart's hour index of a clock hour: 0 early 子 for 0 o'clock, 1 丑 for
// 1 and 2 ... 11 亥 for 21 and 22, 12 late 子 for 23.
int ZiweiHourOfClockHour(int hour);

// Reads the date, hour and sex fields. Throws Notice for an empty field or
// an hour that is not one of the list's items, ConversionError for a date
// that does not convert, Notice for a lunar date that does not exist. Any
// sex other than 男 counts as female, as in the Four Pillars.
ZiweiBirth ZiweiBirthFromEntry(const EntryFields& fields);

}  // namespace hm
