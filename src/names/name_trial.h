// The test of a trial name in the name-choosing window (确认测算): its
// three-talents reading and a reading of each of its five grid numbers.
#pragma once

#include <string>
#include <string_view>

#include "base/pane.h"

namespace hm {

// The reading of a grid number from `namefx`; "无结果,请听下回分解" when the
// table has no row for it. Throws StoreError when the table cannot be read.
std::string GridNumberReading(int number);

// Rewrites the result memo for the trial name:
//   高文心,您的三才为木火金 / two empty lines / four blanks + the reading
//   the five grid numbers, the 总格 reading, then 补充: with the readings of
//   天格, 地格, 人格 and 外格.
// Does nothing when either trimmed part is empty. A failing lookup throws
// SilentAbort and leaves what was written.
void WriteTrialNameTest(std::string_view surname, std::string_view givenName, Pane& memo);

}  // namespace hm
