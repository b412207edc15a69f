// The window of the practitioner's chart, opened from the main window: the
// 周易 page's 八字排盘, the 算命 page's 四柱八字 and 八字排盘... in the 算命
// menu, each on the person of the entry strip.
#include "paipan/ui/TFrmPaipan.h"
#include "ui/window_commands.h"

namespace hm {

void RegisterPaipanWindows(WindowRegistry& r) {
  const WindowCommand open = [](QWidget* parent, MainState& state) { TFrmPaipan::Open(parent, state); };
  for (const char* caption : {"八字排盘", "四柱八字", "八字排盘..."}) r.Add(QString::fromUtf8(caption), open);
}

}  // namespace hm
