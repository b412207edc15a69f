// The name report of the main window: the person's summary line, the points
// of the five grids and of the three talents, the omen of every grid and the
// reading of the three-talents configuration.
#pragma once

#include "base/birth_record.h"
#include "base/pane.h"

namespace hm {

// Clears the pane and writes the report of the record's name pair (the
// surname and given name the entry step stored) and birth data.
//   - ConversionError: the birth year does not read; the pane is untouched.
//   - SilentAbort: a stroke, grade or omen lookup failed; the lines written
//     so far stay.
//   - StoreError: the statement of the three-talents analysis failed; that
//     failure is meant for the error box.
void NameReport(const BirthRecord& record, Pane& pane);

}  // namespace hm
