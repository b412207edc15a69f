// The hengmu-cli verbs of the coin divination, the three-character
// divination and the fingerprint reading. Their windows are opened from the
// main window (ui/coin_windows.cpp).
#include <ostream>
#include <string>

#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "divination/coin.h"
#include "divination/fingerprint.h"
#include "divination/zhuge.h"
#include "shell/registry.h"

namespace hm {

namespace {

// The 简语 line and the pane of 查看起卦 for a six-throw code (coin 1
// first, 0 正面, 1 反面) or a hexagram number (0-63). A store failure goes to
// stderr with status 1, as the window shows it in the error box.
int coinVerb(CliContext& c) {
  const bool byId = c.HasFlag("--id");
  const std::optional<GuaRow> row = byId ? GuaById(ToInt(c.args[0])) : GuaByCode(c.args[0]);
  for (const std::string& line : CoinLines(row)) c.out << line << "\n";
  return 0;
}

// The lines the three-character divination writes into the pane.
int zhugeVerb(CliContext& c) {
  Pane pane;
  WriteZhugeDivination(c.args[0], c.args[1], c.args[2], pane);
  for (const std::string& line : pane.Lines()) c.out << line << "\n";
  return 0;
}

// The fingerprint window's result label. A store failure empties the label
// and ends quietly: nothing is printed.
int fingerprintVerb(CliContext& c) {
  c.out << EndQuietlyOnStoreFailure("fingerprint", [&] { return FingerprintResult(c.args[0]); }) << "\n";
  return 0;
}

}  // namespace

void RegisterCoinCommands(CommandRegistry& r) {
  r.AddVerb({.name = "coin",
             .args = {{.name = "CODE|N"}},
             .flags = {"--code", "--id"},
             .summary = "金钱卦：六币代码（第1币在前，0正面1反面）或卦号0-63的简语与卦文；无卦为未起卦",
             .run = coinVerb,
             .usesStore = true,
             .oneOfFlags = true,
             .usage = "coin --code CODE 或 coin --id N"});
  r.AddVerb({.name = "zhuge",
             .args = {{.name = "C1", .maxBytes = kZhugeFieldBytes},
                      {.name = "C2", .maxBytes = kZhugeFieldBytes},
                      {.name = "C3", .maxBytes = kZhugeFieldBytes}},
             .summary = "诸葛测字：三个字测算后写入结果区的各行",
             .run = zhugeVerb,
             .usesStore = true});
  r.AddVerb({.name = "fingerprint",
             .args = {{.name = "CODE", .maxBytes = kFingerprintCodeLength}},
             .summary = "指纹算命：测算结果一行（o 为斗，x 为簸箕，拇指在前）",
             .run = fingerprintVerb,
             .usesStore = true});
}

}  // namespace hm
