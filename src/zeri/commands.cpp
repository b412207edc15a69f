// The 择吉日 verb of hengmu-cli: the good days of an undertaking over a
// span of dates, one line a day. The window that shows the same list is
// registered in ui/windows.cpp; the 吉日 page adds no pane command.
#include <string>

#include "base/errors.h"
#include "shell/registry.h"
#include "zeri/good_days.h"

namespace hm {

namespace {

// An unknown undertaking gets the window's notice and, since the command
// line has no list to pick from, the names that are known.
int zeriVerb(CliContext& c) {
  if (!FindZeriActivity(c.args[0])) {
    std::string names;
    for (const ZeriActivity& a : ZeriActivities()) names += (names.empty() ? "" : " ") + std::string(a.name);
    c.err << "可选事项：" << names << "\n";
  }
  const ZeriSearch search = CheckZeriSearch(c.args[0], c.args[1], c.args[2], c.Option("animal"));
  const std::vector<GoodDay> days = GoodDays(search);
  if (days.empty()) c.out << NoGoodDayText(*search.activity) << "\n";
  for (const GoodDay& day : days) c.out << GoodDayLine(day) << "\n";
  return 0;
}

}  // namespace

void RegisterZeriCommands(CommandRegistry& r) {
  r.AddVerb({.name = "zeri",
             .args = {{.name = "ACTIVITY"}, {.name = "FROM"}, {.name = "TO"}},
             .summary = "择吉日：FROM 至 TO 间宜 ACTIVITY（嫁娶、入宅、开市等）而不忌的日子，每日一行",
             .run = zeriVerb,
             .usesStore = true,
             .options = {{.name = "--animal", .value = "鼠…猪"}}});
}

}  // namespace hm
