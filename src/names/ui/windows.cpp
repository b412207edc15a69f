// Windows of the name-analysis subsystem opened from the main window.
#include "ui/window_commands.h"

namespace hm {

void RegisterNamesWindows(WindowRegistry& r) {
  (void)r;
}

}  // namespace hm
