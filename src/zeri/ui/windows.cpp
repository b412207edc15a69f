// Windows of the 择吉日 subsystem opened from the main window: the good-day
// list of each of the 吉日 page's undertakings, and 择吉日... of the menu.
#include <string>

#include "base/text.h"
#include "bazi/birth_entry.h"
#include "shell/main_state.h"
#include "ui/modeless.h"
#include "ui/window_commands.h"
#include "zeri/good_days.h"
#include "zeri/ui/TFrmZeri.h"

namespace hm {

namespace {

// The sign of the person in the entry strip, as the reports derive it from
// the birth date (the lunar year's animal). Only the date decides it, so
// empty name fields are filled for the check; a date that does not convert
// gives no sign.
std::string entryAnimal(const MainState& state) {
  EntryFields fields = state.fields;
  if (Trim(fields.NameA).empty()) fields.NameA = "某";
  if (Trim(fields.NameB).empty()) fields.NameB = "某";
  BirthRecord record;
  try {
    ReadBirthEntry(fields, record, false, false);
  } catch (const std::exception&) {
    return {};
  }
  return record.Animal;
}

WindowCommand opener(const ZeriActivity* activity) {
  return [activity](QWidget* parent, MainState& state) {
    ui::ShowModeless(new TFrmZeri(parent, activity, entryAnimal(state)), parent);
  };
}

}  // namespace

void RegisterZeriWindows(WindowRegistry& r) {
  for (const ZeriActivity& a : ZeriActivities())
    r.Add(QString::fromUtf8(a.name.data(), static_cast<qsizetype>(a.name.size())) + QStringLiteral("吉日"), opener(&a));
  r.Add(QStringLiteral("择吉日..."), opener(nullptr));
}

}  // namespace hm
