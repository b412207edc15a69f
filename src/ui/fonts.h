// The fonts the windows share: the fixed-width face of report panes and the
// Chinese face of labels, captions and calendar cells.
#pragma once

#include <QFont>

namespace hm::ui {

// The fixed-width face of result panes: a Chinese character is exactly two
// blanks wide, so columns aligned with blanks line up.
QFont ReportFont(int points);
// A Chinese sans-serif face for window texts.
QFont CjkFont(int points, bool bold = false);
// A Chinese serif (Song) face, as printed almanacs use for lunar dates.
QFont CjkSerifFont(int points);

}  // namespace hm::ui
