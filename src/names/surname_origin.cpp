#include "names/surname_origin.h"

#include "base/content.h"
#include "base/text.h"

namespace hm {

std::vector<std::string> StoredSurnames() {
  ContentQuery q(ContentFile::MokBirth, "select id, xingl from xing order by xingl");
  q.Open();
  std::vector<std::string> surnames;
  for (q.First(); !q.Eof(); q.Next()) surnames.push_back(Trim(q.Text("xingl")));
  return surnames;
}

std::vector<std::string> SurnameOriginLines(std::string_view typed) {
  const std::string surname = Trim(typed);
  if (surname.empty()) return std::vector<std::string>{};
  ContentQuery q(ContentFile::MokBirth, "select * from xing where xingl = ?", {surname});
  q.Open();
  if (q.IsEmpty()) return {"未收录“" + surname + "”姓的资料"};
  return SplitLines(Trim(q.Text("intro")));
}

}  // namespace hm
