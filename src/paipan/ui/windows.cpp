// The windows of the practitioner's chart. The chart is reachable from the
// command line for now; its window registers here.
#include "ui/window_commands.h"

namespace hm {

void RegisterPaipanWindows(WindowRegistry&) {}

}  // namespace hm
