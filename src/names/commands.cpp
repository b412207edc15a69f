// The name-analysis commands of the main window and their hengmu-cli verbs.
#include <ostream>
#include <string>

#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "bazi/birth_entry.h"
#include "bazi/birth_summary.h"
#include "names/name_choosing.h"
#include "names/name_report.h"
#include "names/name_trial.h"
#include "names/surname_origin.h"
#include "names/three_talents.h"
#include "shell/main_state.h"
#include "shell/registry.h"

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

// The candidate list of the name-choosing window: two-character names as it
// lists them when it opens, one-character names as it lists them after
// 一个字名 is clicked.
int namechooseVerb(CliContext& c) {
  const int characters = ToInt(c.args[1]);
  if (characters != 1 && characters != 2) throw CliUsageError("字数须为 1 或 2: " + c.args[1]);
  // The window only opens for a surname.
  if (Trim(c.args[0]).empty()) throw Notice("姓不能为空!");
  const EntryWording wording = characters == 2 ? EntryWording::Opening : EntryWording::AfterModeButton;
  try {
    for (const StrokeCandidate& candidate : NameStrokeCandidates(characters, c.args[0]))
      c.out << CandidateEntryText(candidate, characters, wording) << "\n";
  } catch (const SilentAbort&) {
    // A failed stroke lookup leaves the list empty.
  }
  return 0;
}

// What 取名 shows in a memo for one stroke count: the name characters of the
// count on one line, an empty line when the count has none.
int namecharsVerb(CliContext& c) {
  const int strokes = ToInt(c.args[0]);
  try {
    c.out << CharactersOfStrokes(strokes).value_or(std::string()) << "\n";
  } catch (const SilentAbort&) {
    // A failed lookup adds nothing to the memo.
  }
  return 0;
}

// The result memo of 确认测算; what was written before a failed lookup.
int nametestVerb(CliContext& c) {
  Pane memo;
  try {
    WriteTrialNameTest(c.args[0], c.args[1], memo);
  } catch (const SilentAbort&) {
  }
  for (const std::string& line : memo.Lines()) c.out << line << "\n";
  return 0;
}

// The text area of the surname-origin window after one search.
int surnameVerb(CliContext& c) {
  for (const std::string& line : SurnameOriginLines(c.args[0])) c.out << line << "\n";
  return 0;
}

}  // namespace

void RegisterNamesCommands(CommandRegistry& r) {
  // The name report and the three-talents reading (pane commands).
  r.AddPaneCommand("姓名详批", RzButton2Click, StoreFailure::Reported);
  r.AddPaneCommand("三才吉凶", dxBarButton7Click);

  // Name choosing and surname origin (CLI verbs; their windows are in ui/windows.cpp).
  r.AddVerb({.name = "namechoose",
             .args = {{.name = "SURNAME", .maxBytes = kNameFieldBytes}, {.name = "N"}},
             .summary = "取名宝典的笔画方式列表（N 为名的字数 1 或 2）",
             .run = namechooseVerb,
             .usesStore = true});
  r.AddVerb({.name = "namechars",
             .args = {{.name = "STROKES"}},
             .summary = "取名宝典“取名”列出的某一笔画数的取名用字",
             .run = namecharsVerb,
             .usesStore = true});
  r.AddVerb({.name = "nametest",
             .args = {{.name = "SURNAME", .maxBytes = kNameFieldBytes}, {.name = "GIVEN", .maxBytes = kNameFieldBytes}},
             .summary = "取名宝典的新名字测试结果（确认测算）",
             .run = nametestVerb,
             .usesStore = true});
  r.AddVerb({.name = "surname",
             .args = {{.name = "TEXT"}},
             .summary = "姓氏起源：搜索后的文字",
             .run = surnameVerb,
             .usesStore = true});
}

}  // namespace hm
