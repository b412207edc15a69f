#include "divination/star_signs.h"

#include <string_view>

#include "base/content.h"
#include "base/text.h"
#include "bazi/birth_summary.h"
#include "divination/star_sign_texts.h"

namespace hm {

namespace {

const std::string kStarSeparator(70, '-');
constexpr const char* kStarClosing = "--以上测算仅供参考----------------------------------------------------";

constexpr StarSignTopic kTopics[] = {StarSignTopic::Eq,     StarSignTopic::Strength, StarSignTopic::Famous,
                                     StarSignTopic::Health, StarSignTopic::Advice,   StarSignTopic::Flaws};

// Every occurrence of `marker` taken out, left to right in one pass.
std::string withoutMarker(std::string text, std::string_view marker) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(marker, from)) != std::string::npos; from = at + marker.size())
    out.append(text, from, at - from);
  out.append(text, from);
  return out;
}

bool hasStoredPerson(const BirthRecord& record) {
  return !record.Surname.empty() && !record.GivenName.empty() && !record.StarSign.empty();
}

}  // namespace

const char* StarSignTopicCaption(StarSignTopic topic) {
  switch (topic) {
    case StarSignTopic::Eq:
      return "情商解析";
    case StarSignTopic::Strength:
      return "星座实力";
    case StarSignTopic::Famous:
      return "星座名人";
    case StarSignTopic::Health:
      return "身体保健";
    case StarSignTopic::Advice:
      return "五大建议";
    case StarSignTopic::Flaws:
      return "星座缺陷";
  }
  return "";
}

const char* StarSignTopicTable(StarSignTopic topic) {
  switch (topic) {
    case StarSignTopic::Eq:
      return "ndeq";
    case StarSignTopic::Strength:
      return "aiqing";
    case StarSignTopic::Famous:
      return "mingren";
    case StarSignTopic::Health:
      return "baojian";
    case StarSignTopic::Advice:
      return "qingxv";
    case StarSignTopic::Flaws:
      return "shiye";
  }
  return "";
}

std::string StarSignIqText(const std::string& starSign) {
  for (const texts::StarSignIqEntry& entry : texts::kStarSignIq)
    if (entry.starSign == starSign) return std::string(entry.text);
  return "请听下回分解!";
}

std::string StarSignTopicText(const std::string& starSign, StarSignTopic topic) {
  // The table name is one of six fixed names; only the sign is a key.
  const std::string sql = std::string("select content from ") + StarSignTopicTable(topic) + " where title = ? limit 1";
  // Trimmed first, then the markers go: a blank after "<p>" stays. Only the
  // lower-case markers are the store's own.
  return withoutMarker(withoutMarker(LookupText(ContentFile::MokFile, sql, {starSign}), "<p>"), "</p>");
}

void StarSignReport(const BirthRecord& record, Pane& pane) {
  WriteBirthSummary(record, pane);
  pane.Add(kStarSeparator);
  bool first = true;
  for (StarSignTopic topic : kTopics) {
    if (!first) pane.Add(kStarSeparator);
    first = false;
    pane.Add(std::string("【") + StarSignTopicCaption(topic) + "】:");
    pane.Add(StarSignTopicText(record.StarSign, topic));
  }
  pane.Add("");
  pane.Add(kStarClosing);
}

bool WriteStarSignIqReading(const BirthRecord& record, Pane& pane) {
  if (!hasStoredPerson(record)) return false;
  pane.Clear();
  pane.Add(record.Surname + record.GivenName + ",您的星座为" + record.StarSign + ",经系统分析如下:");
  pane.Add("");
  pane.Add("");
  pane.Add("    " + StarSignIqText(record.StarSign));
  return true;
}

bool WriteStarSignTopicReading(const BirthRecord& record, StarSignTopic topic, Pane& pane) {
  if (!hasStoredPerson(record)) return false;
  pane.Clear();
  pane.Add(record.Surname + record.GivenName + ",您的星座为" + record.StarSign + "...");
  pane.Add("");
  pane.Add("");
  pane.Add(StarSignTopicText(record.StarSign, topic));
  return true;
}

}  // namespace hm
