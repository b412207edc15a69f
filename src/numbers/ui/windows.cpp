// Windows of the number and net-name readings opened from the main window.
#include "numbers/ui/TFormQQpeidui.h"
#include "numbers/ui/TFrmWangming.h"
#include "ui/dialogs.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterNumbersWindows(WindowRegistry& r) {
  // Mobile, QQ and any-number readings.

  // QQ pairing and net names.
  r.Add(QStringLiteral("QQ缘分配对"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFormQQpeidui(parent)); });
  r.Add(QStringLiteral("网名分析"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrmWangming(parent)); });
}

}  // namespace hm
