// The name-analysis commands of the main window and their hengmu-cli verbs.
#include "app/birth_entry.h"
#include "app/main_state.h"
#include "app/registry.h"
#include "bazi/birth_summary.h"
#include "names/name_report.h"
#include "names/three_talents.h"

namespace hm {

namespace {

// 姓名详批 (and the strip's 姓名分析): the entry without the blood type, the
// report, shown from its first line. A failed stroke, grade or omen lookup
// ends the command quietly inside the report; only the three-talents
// analysis lets a store failure reach the error box.
void RzButton2Click(MainState& s) {
  ReadBirthEntry(s.fields, s.record, false, false);
  NameReport(s.record, s.pane);
  s.pane.Show();
  ScrollToTop(s.pane);
}

// 三才吉凶: the reading of the name stored by the last analysis command.
// The pane is shown too, so the reading is seen even when no report has
// opened the pane before (after 起名宝典 alone, say).
void dxBarButton7Click(MainState& s) {
  if (WriteThreeTalentsReading(s.record.Surname, s.record.GivenName, s.pane)) s.pane.Show();
}

}  // namespace

void RegisterNamesCommands(CommandRegistry& r) {
  // The name report and the three-talents reading (pane commands).
  r.AddPaneCommand("姓名详批", RzButton2Click, StoreFailure::Reported);
  r.AddPaneCommand("三才吉凶", dxBarButton7Click);

  // Name choosing and surname origin (CLI verbs; their windows are in ui/windows.cpp).
  (void)r;
}

}  // namespace hm
