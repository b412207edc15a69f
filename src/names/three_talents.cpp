#include "names/three_talents.h"

#include "base/content.h"
#include "base/text.h"

namespace hm {

std::string ThreeTalentsReading(const std::string& threeTalents) {
  ContentQuery q(ContentFile::MokFile, "select content from sancai where title = ?", {threeTalents});
  q.Open();
  if (q.IsEmpty()) return "无结果,请听下回分解";
  return UnscrambleText(Trim(q.Text(0))).value_or(std::string());
}

}  // namespace hm
