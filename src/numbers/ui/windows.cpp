// Windows of the number and net-name readings opened from the main window.
#include "numbers/ui/TFormQQpeidui.h"
#include "numbers/ui/TFrmWangming.h"
#include "numbers/ui/number_windows.h"
#include "ui/dialogs.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterNumbersWindows(WindowRegistry& r) {
  // Mobile, QQ and any-number readings: a fresh window for every opening.
  r.Add(QStringLiteral("手机号码分析"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrm_SJcs(parent)); });
  r.Add(QStringLiteral("QQ号码分析"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrmQQhm(parent)); });
  r.Add(QStringLiteral("更多数字分析"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrm_onther(parent)); });

  // QQ pairing and net names.
  r.Add(QStringLiteral("QQ缘分配对"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFormQQpeidui(parent)); });
  r.Add(QStringLiteral("网名分析"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrmWangming(parent)); });
}

}  // namespace hm
