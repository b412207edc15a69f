// Windows of the name-analysis subsystem opened from the main window.
#include "names/name_choosing.h"
#include "names/ui/TFrmChangeName.h"
#include "names/ui/TFrmNameCome.h"
#include "shell/main_state.h"
#include "ui/modeless.h"
#include "ui/window_commands.h"

namespace hm {

namespace {

// 起名宝典: only the surname must be there (a parent has no given name yet);
// both fields are stored. The window searches on the stored surname.
void dxBarButton74Click(QWidget* parent, MainState& s) {
  StoreNameForChoosing(s.fields.NameA, s.fields.NameB, s.record);
  ui::ShowModeless(new TFrmChangeName(parent, QString::fromStdString(s.record.Surname)), parent);
}

// 姓氏起源: a fresh window each time; the one before may still be open. The
// field starts with the surname entered on the main window.
void dxBarButton289Click(QWidget* parent, MainState& s) {
  ui::ShowModeless(new TFrmNameCome(parent, QString::fromStdString(s.fields.NameA)), parent);
}

}  // namespace

void RegisterNamesWindows(WindowRegistry& r) {
  r.Add(QStringLiteral("起名宝典"), dxBarButton74Click);
  r.Add(QStringLiteral("姓氏起源"), dxBarButton289Click);
}

}  // namespace hm
