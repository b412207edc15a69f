// Windows of the divination subsystem opened from the main window (the
// star-sign readings open none: they write into the pane).
#include "divination/ui/TFormHuangdao.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterCoinWindows(WindowRegistry& r);     // coin_windows.cpp
void RegisterReadingWindows(WindowRegistry& r);  // reading_windows.cpp

void RegisterDivinationWindows(WindowRegistry& r) {
  RegisterCoinWindows(r);
  RegisterAlmanacWindows(r);
  RegisterReadingWindows(r);
}

}  // namespace hm
