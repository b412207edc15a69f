// The text table inside the program that the star-sign readings print. The
// texts are kept in data/builtin/star_sign_iq.tsv; the build generates the
// array from it (tools/builtin_texts), so this declaration must match the
// table's `#@` lines.
#pragma once

#include <string_view>

namespace hm::texts {

// Intelligence paragraphs (data/builtin/star_sign_iq.tsv), in the order
// 水瓶座 白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座
// 摩羯座 双鱼座: one row for each of the twelve signs.
struct StarSignIqEntry {
  std::string_view starSign;
  std::string_view text;
};
extern const StarSignIqEntry kStarSignIq[12];

}  // namespace hm::texts
