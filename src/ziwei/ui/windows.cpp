// The windows of the Purple Star chart opened from the main window (none
// yet: the chart is printed by the CLI verb).
#include "ui/window_commands.h"

namespace hm {

void RegisterZiweiWindows(WindowRegistry&) {}

}  // namespace hm
