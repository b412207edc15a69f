// The star-sign readings open no windows: they write into the main window's
// pane (commands.cpp).
#include "ui/window_commands.h"

namespace hm {

void RegisterReadingWindows(WindowRegistry& r);  // reading_windows.cpp

void RegisterDivinationWindows(WindowRegistry& r) {
  RegisterReadingWindows(r);
}

}  // namespace hm
