#include "names/three_talents.h"

#include "base/content.h"
#include "base/text.h"
#include "names/strokes.h"

namespace hm {

std::string ThreeTalentsReading(const std::string& threeTalents) {
  ContentQuery q(ContentFile::MokFile, "select content from sancai where title = ? limit 1", {threeTalents});
  q.Open();
  if (q.IsEmpty()) return "无结果,请听下回分解";
  return UnscrambleText(Trim(q.Text(0))).value_or(std::string());
}

bool WriteThreeTalentsReading(const std::string& surname, const std::string& givenName, Pane& pane) {
  if (surname.empty() || givenName.empty()) return false;
  const std::string threeTalents = ThreeTalentsOfName(surname, givenName);
  const std::string reading = ThreeTalentsReading(threeTalents);
  pane.Clear();
  pane.Add(surname + givenName + ",您的三才为" + threeTalents + ",经系统分析如下:");
  pane.Add("");
  pane.Add("");
  pane.Add("    " + reading);
  return true;
}

}  // namespace hm
