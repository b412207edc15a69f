// The windows of the Purple Star chart opened from the main window: the
// 周易 page's 紫微斗数 button and the 周易 menu entry of the same caption.
#include "ui/window_commands.h"
#include "ziwei/ui/TFrmZiwei.h"

namespace hm {

void RegisterZiweiWindows(WindowRegistry& r) {
  r.Add(QStringLiteral("紫微斗数"), [](QWidget* parent, MainState& state) { TFrmZiwei::Open(parent, state); });
}

}  // namespace hm
