#include "ziwei/readings.h"

#include "calendar/sexagenary.h"

namespace hm {

namespace {

std::string find(std::string_view kind, std::string_view name) {
  for (const auto& e : texts::kZiweiTexts)
    if (e.kind == kind && e.name == name) return std::string(e.text);
  return {};
}

}  // namespace

std::string MajorStarReading(MajorStar star) {
  return find("星曜", MajorStarName(star));
}

std::string PalaceReading(int role) {
  return find("宫位", PalaceRoleName(role));
}

std::string MutagenReading(Mutagen m) {
  return m == Mutagen::None ? std::string() : find("四化", MutagenName(m));
}

std::string SoulStarReading(MajorStar star) {
  return find("坐命", MajorStarName(star));
}

std::string SoulPalaceReading(const ZiweiChart& chart) {
  const ZiweiPalace* palace = &chart.palaces[static_cast<std::size_t>(chart.soulBranch)];
  std::string lead;
  if (palace->major.empty()) {
    palace = &chart.palaces[static_cast<std::size_t>(WrapIndex(chart.soulBranch + 6, 12))];
    lead = "命宫无主星，借对宫迁移的星曜来看。\n";
  }
  std::string out = lead;
  for (const PlacedStar& s : palace->major) {
    if (out.size() > lead.size()) out += "\n";
    out += SoulStarReading(static_cast<MajorStar>(s.star));
  }
  return out;
}

}  // namespace hm
