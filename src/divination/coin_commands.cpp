// The hengmu-cli verbs of the coin divination, the three-character
// divination and the fingerprint reading. Their windows are opened from the
// main window (ui/coin_windows.cpp).
#include <ostream>
#include <string>

#include "app/registry.h"
#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "divination/coin.h"
#include "divination/fingerprint.h"
#include "divination/zhuge.h"

namespace hm {

namespace {

// The 简语 line and the pane of 查看起卦 for a six-throw code (coin 1
// first, 0 正面, 1 反面) or a hexagram number (0-63). A store failure goes to
// stderr with status 1, as the window shows it in the error box.
int coinVerb(CliContext& c) {
  const bool byId = c.HasFlag("--id");
  if (byId == c.HasFlag("--code")) throw CliUsageError("用法: coin --code CODE 或 coin --id N");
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
  try {
    c.out << FingerprintResult(c.args[0]) << "\n";
  } catch (const StoreError&) {
  }
  return 0;
}

}  // namespace

void RegisterCoinCommands(CommandRegistry& r) {
  r.AddVerb({"coin",
             {{"CODE|N"}},
             {"--code", "--id"},
             "金钱卦：六币代码（第1币在前，0正面1反面）或卦号0-63的简语与卦文；无卦为未起卦",
             coinVerb,
             true});
  r.AddVerb({"zhuge",
             {{"C1", kZhugeFieldBytes}, {"C2", kZhugeFieldBytes}, {"C3", kZhugeFieldBytes}},
             {},
             "诸葛测字：三个字测算后写入结果区的各行",
             zhugeVerb,
             true});
  r.AddVerb({"fingerprint",
             {{"CODE", kFingerprintCodeLength}},
             {},
             "指纹算命：测算结果一行（o 为斗，x 为簸箕，拇指在前）",
             fingerprintVerb,
             true});
}

}  // namespace hm
