// The number and net-name readings' hengmu-cli verbs. Their windows are
// opened from the main window (ui/windows.cpp).
#include "app/registry.h"

namespace hm {

void RegisterNumbersCommands(CommandRegistry& r) {
  // Mobile, QQ and any-number readings.

  // QQ pairing and net names.
  (void)r;
}

}  // namespace hm
