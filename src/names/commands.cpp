// The name-analysis commands of the main window and their hengmu-cli verbs.
#include <ostream>
#include <string>

#include "app/main_state.h"
#include "app/registry.h"
#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "names/name_choosing.h"
#include "names/name_trial.h"
#include "names/surname_origin.h"

namespace hm {

namespace {

// The name fields of the windows hold two characters.
constexpr std::size_t kNameBytes = 4;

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
  if (const auto lines = SurnameOriginLines(c.args[0]))
    for (const std::string& line : *lines) c.out << line << "\n";
  return 0;
}

}  // namespace

void RegisterNamesCommands(CommandRegistry& r) {
  // The name report and the three-talents reading (pane commands).

  // Name choosing and surname origin (CLI verbs; their windows are in ui/windows.cpp).
  r.AddVerb({"namechoose",
             {{"SURNAME", kNameBytes}, {"N"}},
             {},
             "取名宝典的笔画方式列表（N 为名的字数 1 或 2）",
             namechooseVerb});
  r.AddVerb({"nametest",
             {{"SURNAME", kNameBytes}, {"GIVEN", kNameBytes}},
             {},
             "取名宝典的新名字测试结果（确认测算）",
             nametestVerb});
  r.AddVerb({"surname", {{"TEXT"}}, {}, "姓氏起源：搜索后的文字", surnameVerb});
}

}  // namespace hm
