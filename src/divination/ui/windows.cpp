// The star-sign readings open no windows: they write into the main window's
// pane (commands.cpp).
#include "ui/window_commands.h"

namespace hm {

void RegisterCoinWindows(WindowRegistry& r);  // coin_windows.cpp

void RegisterDivinationWindows(WindowRegistry& r) {
  RegisterCoinWindows(r);
}

}  // namespace hm
