// Windows of the divination subsystem opened from the main window (the
// star-sign readings open none: they write into the pane).
#include "divination/ui/TFormHuangdao.h"
#include "divination/ui/TFrm_NanNv.h"
#include "ui/dialogs.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterCoinWindows(WindowRegistry& r);     // coin_windows.cpp
void RegisterReadingWindows(WindowRegistry& r);  // reading_windows.cpp

void RegisterDivinationWindows(WindowRegistry& r) {
  RegisterCoinWindows(r);
  RegisterAlmanacWindows(r);
  RegisterReadingWindows(r);
  r.Add(QStringLiteral("生男生女"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrm_NanNv(parent)); });
}

}  // namespace hm
