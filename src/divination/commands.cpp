// The star-sign commands of the main window: the report and the readings of
// the stored person, all written into the result pane.
#include "bazi/birth_entry.h"
#include "bazi/birth_summary.h"
#include "divination/almanac_commands.h"
#include "divination/star_signs.h"
#include "shell/main_state.h"
#include "shell/registry.h"

namespace hm {

namespace {

// 星座详批 (and the strip's 星座分析): the entry without the blood type, the
// report, shown from its first line. A failed topic lookup ends the command
// quietly and keeps the lines written so far.
void RzButton3Click(MainState& s) {
  ReadBirthEntry(s.fields, s.record, false, false);
  StarSignReport(s.record, s.pane);
  s.pane.Show();
  ScrollToTop(s.pane);
}

// The readings below read the person the last Bazi, name or star-sign
// command stored, never the fields. The pane is shown with the reading, so
// it is seen even when no report has opened the pane before.
void dxBarButton14Click(MainState& s) {
  if (WriteStarSignIqReading(s.record, s.pane)) s.pane.Show();
}

void topic(MainState& s, StarSignTopic t) {
  if (WriteStarSignTopicReading(s.record, t, s.pane)) s.pane.Show();
}

// 情商解析 and 身体保健 bring the view back to the top even when no person
// is stored; the other four topics leave the view where it is.
void dxBarButton76Click(MainState& s) {
  topic(s, StarSignTopic::Eq);
  ScrollToTop(s.pane);
}
void dxBarButton75Click(MainState& s) {
  topic(s, StarSignTopic::Strength);
}
void dxBarButton79Click(MainState& s) {
  topic(s, StarSignTopic::Famous);
}
void dxBarButton78Click(MainState& s) {
  topic(s, StarSignTopic::Health);
  ScrollToTop(s.pane);
}
void dxBarButton77Click(MainState& s) {
  topic(s, StarSignTopic::Advice);
}
void dxBarButton110Click(MainState& s) {
  topic(s, StarSignTopic::Flaws);
}

}  // namespace

void RegisterCoinCommands(CommandRegistry& r);     // coin_commands.cpp
void RegisterReadingCommands(CommandRegistry& r);  // reading_commands.cpp

void RegisterDivinationCommands(CommandRegistry& r) {
  RegisterCoinCommands(r);
  RegisterReadingCommands(r);
  r.AddPaneCommand("星座详批", RzButton3Click);
  r.AddPaneCommand("星座运程", dxBarButton14Click);
  r.AddPaneCommand("情商解析", dxBarButton76Click);
  r.AddPaneCommand("星座实力", dxBarButton75Click);
  r.AddPaneCommand("星座名人", dxBarButton79Click);
  r.AddPaneCommand("身体保健", dxBarButton78Click);
  r.AddPaneCommand("五大建议", dxBarButton77Click);
  r.AddPaneCommand("星座缺陷", dxBarButton110Click);
  RegisterAlmanacCommands(r);
}

}  // namespace hm
