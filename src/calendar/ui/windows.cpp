// Windows of the calendar subsystem opened from the main window.
#include "calendar/ui/TFRM_Date.h"
#include "ui/dialogs.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterCalendarWindows(WindowRegistry& r) {
  // A fresh calendar for every opening: the one closed before is already gone.
  r.Add(QStringLiteral("万年历法"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFRM_Date(parent)); });
}

}  // namespace hm
