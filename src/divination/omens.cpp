#include "divination/omens.h"

#include "divination/omen_texts.h"

namespace hm {

const std::vector<OmenCommand>& OmenCommands() {
  static const std::vector<OmenCommand> commands = {
      {"打喷嚏占卜", "打喷嚏占卜吉凶", 0}, {"面热测占卜", "面热测吉凶", 1}, {"心惊测占卜", "心惊测吉凶", 2},
      {"犬吠测占卜", "犬吠测吉凶", 3},     {"眼跳测占卜", "眼跳测吉凶", 4}, {"耳热测占卜", "耳热测吉凶", 5},
      {"耳鸣测占卜", "耳鸣测吉凶", 6},
  };
  return commands;
}

std::string_view OmenCaption(int page) {
  for (const OmenCommand& c : OmenCommands())
    if (c.page == page) return c.windowCaption;
  return {};
}

std::vector<std::string> OmenPageLines(int page) {
  std::vector<std::string> out;
  if (page < 0 || page >= kOmenPages) return out;
  for (int line = 1; line <= 12; ++line) {
    const std::string_view text = texts::kOmens[page][line];
    if (text.empty()) continue;
    if (!out.empty()) out.emplace_back();
    out.emplace_back(text);
  }
  return out;
}

const std::vector<std::string>& OmenLegend() {
  static const std::vector<std::string> legend = {
      "说明：",
      "   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点",
      "   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点",
      "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点",
  };
  return legend;
}

}  // namespace hm
