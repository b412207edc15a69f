// The windows of the coin divination, the three-character divination and
// the fingerprint reading, opened from the main window.
#include "divination/ui/TFrmQigua.h"
#include "divination/ui/TFrmcezhi.h"
#include "divination/ui/TFrmzhiwen.h"
#include "shell/main_state.h"
#include "ui/dialogs.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterCoinWindows(WindowRegistry& r) {
  r.Add(QStringLiteral("金钱卦"), [](QWidget* parent, MainState&) { TFrmQigua::Open(parent); });
  r.Add(QStringLiteral("测字论命"),
        [](QWidget* parent, MainState& state) { TFrmcezhi::dxBarButton12Click(parent, state.pane); });
  r.Add(QStringLiteral("指纹论命"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrmzhiwen(parent)); });
}

}  // namespace hm
