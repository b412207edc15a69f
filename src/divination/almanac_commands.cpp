#include "divination/almanac_commands.h"

#include <optional>

#include "base/dates.h"
#include "divination/almanac.h"
#include "shell/registry.h"

namespace hm {

namespace {

// The almanac window as opened on today (its entry shown), then the typed
// date and 测算: the overview label, then the result lines. A date without
// an entry keeps what was shown.
int almanacVerb(CliContext& c) {
  const AlmanacDateBoxes today = AlmanacBoxesOf(Today());
  std::optional<AlmanacEntry> shown = LookUpAlmanac(today.year, today.month, today.day);
  if (auto typed = LookUpAlmanac(c.args[0], c.args[1], c.args[2])) shown = std::move(typed);
  c.out << (shown ? shown->label : std::string()) << "\n";
  if (shown)
    for (const std::string& line : shown->lines) c.out << line << "\n";
  return 0;
}

}  // namespace

void RegisterAlmanacCommands(CommandRegistry& r) {
  r.AddVerb({.name = "almanac",
             .args = {{.name = "YEAR"}, {.name = "MONTH"}, {.name = "DAY"}},
             .summary = "黄道吉日：当日统览一行，然后测算结果各行",
             .run = almanacVerb,
             .usesStore = true});
}

}  // namespace hm
