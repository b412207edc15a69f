// The number and net-name readings' hengmu-cli verbs. Their windows are
// opened from the main window (ui/windows.cpp).
#include <ostream>
#include <string>

#include "app/registry.h"
#include "base/text.h"
#include "numbers/net_name.h"
#include "numbers/qq_pairing.h"

namespace hm {

namespace {

// The result label of QQ缘分配对 after 测算, line by line; nothing when no
// pairing text covers the sum. A store failure reaches stderr (status 1).
int qqpairVerb(CliContext& c) {
  for (const std::string& line : SplitLines(ReadQQPair(c.args[0], c.args[1]))) c.out << line << "\n";
  return 0;
}

// The two result lines of 网名分析 after 测算.
int netnameVerb(CliContext& c) {
  const NetNameLines lines = ReadNetName(c.args[0]);
  c.out << lines.name << "\n" << lines.personality << "\n";
  return 0;
}

}  // namespace

void RegisterNumbersCommands(CommandRegistry& r) {
  // Mobile, QQ and any-number readings.

  // QQ pairing and net names.
  r.AddVerb({"qqpair",
             {{"OWN", kQQFieldLength}, {"OTHER", kQQFieldLength}},
             {},
             "QQ缘分配对：两个QQ号码的配对结果",
             qqpairVerb});
  r.AddVerb({"netname", {{"TEXT", kNetNameFieldBytes}}, {}, "网名分析：你的网名、你的性格两行", netnameVerb});
}

}  // namespace hm
