// The number and net-name readings' hengmu-cli verbs. Their windows are
// opened from the main window (ui/windows.cpp).
#include <ostream>
#include <string>

#include "base/errors.h"
#include "base/text.h"
#include "numbers/net_name.h"
#include "numbers/number_readings.h"
#include "numbers/qq_pairing.h"
#include "shell/registry.h"

namespace hm {

namespace {

// The four result labels of a number window, top to bottom.
int printReading(CliContext& c, const NumberReading& r) {
  c.out << r.number << "\n" << r.state << "\n" << r.verdict << "\n" << r.detail << "\n";
  return 0;
}

// A store failure ends the mobile reading silently: a fresh window would
// still show its empty labels, so nothing is printed.
int mobileVerb(CliContext& c) {
  try {
    return printReading(c, ReadMobileNumber(c.args[0]));
  } catch (const SilentAbort&) {
    return 0;
  }
}

int qqVerb(CliContext& c) {
  return printReading(c, ReadQQNumber(c.args[0]));
}

int numberVerb(CliContext& c) {
  return printReading(c, ReadAnyNumber(c.args[0]));
}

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
  r.AddVerb({.name = "mobile",
             .args = {{.name = "N", .maxBytes = kMobileFieldLength}},
             .summary = "手机号码测算：号码、状态、吉凶、具体表现各一行",
             .run = mobileVerb,
             .usesStore = true});
  r.AddVerb({.name = "qq",
             .args = {{.name = "N", .maxBytes = kNumberFieldLength}},
             .summary = "QQ号码测试：号码、状态、吉凶、具体表现各一行",
             .run = qqVerb,
             .usesStore = true});
  r.AddVerb({.name = "number",
             .args = {{.name = "N", .maxBytes = kNumberFieldLength}},
             .summary = "任意号码分析：号码、状态、吉凶、具体表现各一行",
             .run = numberVerb,
             .usesStore = true});

  // QQ pairing and net names.
  r.AddVerb({.name = "qqpair",
             .args = {{.name = "OWN", .maxBytes = kQQFieldLength}, {.name = "OTHER", .maxBytes = kQQFieldLength}},
             .summary = "QQ缘分配对：两个QQ号码的配对结果",
             .run = qqpairVerb,
             .usesStore = true});
  r.AddVerb({.name = "netname",
             .args = {{.name = "TEXT", .maxBytes = kNetNameFieldBytes}},
             .summary = "网名分析：你的网名、你的性格两行",
             .run = netnameVerb,
             .usesStore = true});
}

}  // namespace hm
