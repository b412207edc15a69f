// The Four Pillars commands of the main window: the report and the three
// detailed readings, all written into the result pane.
#include "base/text.h"
#include "bazi/bazi_report.h"
#include "bazi/birth_entry.h"
#include "bazi/birth_summary.h"
#include "bazi/chart.h"
#include "bazi/detailed_reading.h"
#include "shell/main_state.h"
#include "shell/registry.h"

namespace hm {

namespace {

MessageSink messagesOf(MainState& s) {
  return [&s](const std::string& text) { s.ShowMessage(text); };
}

// 八字详批 (and the strip's 八字分析): the full report, shown from its first
// line. The chart of the computation stays with the window.
void RzButton1Click(MainState& s) {
  ReadBirthEntry(s.fields, s.record, true, true);
  // The sex is not part of the record: the field is read when the chart is
  // computed.
  BaziReport(s.record, Trim(s.fields.Sex), s.Slot<PillarChart>(), s.pane, messagesOf(s));
  s.pane.Show();
  ScrollToTop(s.pane);
}

void runDetailed(MainState& s, DetailedVariant variant) {
  ReadBirthEntry(s.fields, s.record, true, true);
  DetailedReading(variant, s.record, Trim(s.fields.Sex), s.Slot<PillarChart>(), s.pane, messagesOf(s));
  s.pane.Show();
}

void dxBarButton80Click(MainState& s) {
  runDetailed(s, DetailedVariant::BirthInfo);
}
void dxBarButton8Click(MainState& s) {
  runDetailed(s, DetailedVariant::BoneWeight);
}
void dxBarButton10Click(MainState& s) {
  runDetailed(s, DetailedVariant::BloodType);
}

}  // namespace

void RegisterBaziCommands(CommandRegistry& r) {
  r.AddPaneCommand("八字详批", RzButton1Click);
  r.AddPaneCommand("生辰信息", dxBarButton80Click);
  r.AddPaneCommand("称骨算命", dxBarButton8Click);
  r.AddPaneCommand("血型论命", dxBarButton10Click);
}

}  // namespace hm
