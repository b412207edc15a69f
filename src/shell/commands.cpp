// Commands of the application shell: 新建测算 on the main window, and the
// verbs of hengmu-cli that drive the main window (`run`) or the base layer
// (`scramble`).
#include <vector>

#include "base/content.h"
#include "base/store_check.h"
#include "base/text.h"
#include "shell/main_state.h"
#include "shell/registry.h"

namespace hm {

namespace {

// 新建测算: an empty pane and empty name fields, the cursor in the surname;
// the record keeps its values.
void dxBarButton15Click(MainState& s) {
  s.pane.Clear();
  s.fields.NameA.clear();
  s.fields.NameB.clear();
  s.RequestFocus("NameA");
}

// The entry options set the fields of the input strip as the user would type
// or paste them: the name fields hold four GBK bytes, as in the window;
// options left out keep the strip's defaults.
void fillFields(const CliContext& c, EntryFields& f) {
  f.NameA = GbkTruncate(c.Option("surname", f.NameA), kNameFieldBytes);
  f.NameB = GbkTruncate(c.Option("given", f.NameB), kNameFieldBytes);
  f.Sex = c.Option("sex", f.Sex);
  f.Xuxing = c.Option("blood", f.Xuxing);
  f.ComDate = c.Option("calendar", f.ComDate);
  f.ComDateIndex = f.ComDate == "生日公历" ? 0 : f.ComDate == "生日农历" ? 1 : -1;
  f.SYear = c.Option("year", f.SYear);
  f.SMonth = c.Option("month", f.SMonth);
  f.Sday = c.Option("day", f.Sday);
  f.Shour = c.Option("hour", f.Shour);
}

// `run`: drives the main window's state with the entry options and prints
// the pane after the last command.
int runVerb(CliContext& c) {
  // Every caption is checked before the first one runs, so a mistyped name
  // at the end does not leave half a session behind.
  for (const auto& caption : c.args) {
    if (!Commands().FindPaneCommand(caption)) {
      c.err << "未实现的命令: " << caption << "\n";
      return 1;
    }
  }
  MainState s;
  fillFields(c, s.fields);
  s.showMessage = [&c](const std::string& text) { c.err << text << "\n"; };
  for (const auto& caption : c.args) s.Run(caption);
  for (const auto& line : s.pane.Lines()) c.out << line << "\n";
  return 0;
}

// `check`: the problems of the content store, one per line (status 1), or
// "内容库完好". Unlike the quick check before every reading it reads every
// page, row and rule file.
int checkVerb(CliContext& c) {
  const std::vector<std::string> problems = CheckContentStoreDeeply();
  for (const auto& p : problems) c.out << p << "\n";
  if (!problems.empty()) return 1;
  c.out << "内容库完好\n";
  return 0;
}

int scrambleVerb(CliContext& c) {
  c.out << ScrambleText(c.args[0]) << "\n";
  return 0;
}

}  // namespace

void RegisterShellCommands(CommandRegistry& r) {
  r.AddPaneCommand("新建测算", dxBarButton15Click);
  r.AddVerb({.name = "run",
             .args = {{.name = "CAPTION", .repeats = true}},
             .summary = "按主窗口的命令名依次执行, 输出结果窗格",
             .run = runVerb,
             .usesStore = true});
  r.AddVerb({.name = "check", .summary = "检查内容库：列出缺失或损坏之处", .run = checkVerb});
  r.AddVerb(
      {.name = "scramble", .args = {{.name = "TEXT"}}, .summary = "存储用的加扰十六进制文本", .run = scrambleVerb});
}

}  // namespace hm
