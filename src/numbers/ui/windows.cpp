// Windows of the number and net-name readings opened from the main window.
#include "ui/window_commands.h"

namespace hm {

void RegisterNumbersWindows(WindowRegistry& r) {
  // Mobile, QQ and any-number readings.

  // QQ pairing and net names.
  (void)r;
}

}  // namespace hm
