// The star-sign readings open no windows: they write into the main window's
// pane (commands.cpp).
#include "ui/window_commands.h"

namespace hm {

void RegisterDivinationWindows(WindowRegistry&) {}

}  // namespace hm
