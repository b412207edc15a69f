#include "names/name_report.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/content.h"
#include "base/errors.h"
#include "base/text.h"
#include "bazi/birth_summary.h"
#include "names/name_scoring.h"
#include "names/strokes.h"

namespace hm {

namespace {

const std::string kNameSeparator(65, '-');
constexpr const char* kNameClosing = "--以上测算仅供参考------------------------------------------------";

// The grid, stroke and omen lookups end the report quietly when the store
// fails; only the three-talents analysis lets its failure through.
template <class F>
auto quietly(F&& lookup) {
  return EndQuietlyOnStoreFailure("name report: a lookup failed", std::forward<F>(lookup));
}

// Points are whole or halves: 7, 8.5, 25.5, 100, -1.
std::string pointsText(double points) {
  const long tenths = std::lround(points * 10);
  const long whole = std::labs(tenths) / 10;
  const long tenth = std::labs(tenths) % 10;
  std::string text = (tenths < 0 ? "-" : "") + std::to_string(whole);
  if (tenth != 0) text += "." + std::to_string(tenth);
  return text;
}

struct Grids {
  int heaven = 0;
  int earth = 0;
  int person = 0;
  int total = 0;
  int outer = 0;
  std::string threeTalents;
};

Grids gridsOf(const std::string& surname, const std::string& givenName) {
  Grids g;
  g.heaven = GridNumber(surname, givenName, GridKind::Heaven);
  g.earth = GridNumber(surname, givenName, GridKind::Earth);
  g.person = GridNumber(surname, givenName, GridKind::Person);
  g.total = GridNumber(surname, givenName, GridKind::Total);
  g.outer = GridNumber(surname, givenName, GridKind::Outer);
  g.threeTalents = ThreeTalents(g.heaven, g.person, g.earth);
  return g;
}

void writeScores(const Grids& g, Pane& pane) {
  pane.Add(kNameSeparator);
  pane.Add("");
  pane.Add("【评分分析】");
  pane.Add("");
  struct Line {
    const char* name;
    int number;
    GridKind kind;
    const char* fullMarks;
  };
  const Line lines[] = {
      {"天格", g.heaven, GridKind::Heaven, "10"}, {"地格", g.earth, GridKind::Earth, "10"},
      {"人格", g.person, GridKind::Person, "30"}, {"总格", g.total, GridKind::Total, "20"},
      {"外格", g.outer, GridKind::Outer, "10"},
  };
  double sum = 0;
  for (const Line& l : lines) {
    const double points = GridScore(l.number, l.kind);
    sum += points;
    pane.Add(std::string(l.name) + ": " + std::to_string(l.number) + " " + NumberVerdict(l.number) + " 得分(总分" +
             l.fullMarks + ")：" + pointsText(points) + ",");
  }
  const double talents = quietly([&] { return ThreeTalentsScore(g.threeTalents); });
  sum += talents;
  pane.Add("三才: " + g.threeTalents + "得分(总分20)：" + pointsText(talents) + ",");
  pane.Add("综合总分: " + pointsText(sum) + ".");
  pane.Add("");
}

void writeAnalyses(const Grids& g, Pane& pane) {
  struct Analysis {
    const char* opening;
    int number;
    const char* tail;
  };
  // The person grid rules a whole life, so it comes right after the
  // ancestral heaven grid; the outer grid matters least and comes last.
  const Analysis analyses[] = {
      {"【天格", g.heaven, "的解析】：天格数是先祖留传下来的，其数理对人影响不大。"},
      {"【人格", g.person, "的解析】：人格数又称主运，是整个姓名的中心点，影响人的一生命运。"},
      {"【地格", g.earth, "的解析】：地格数又称前运，影响人生（49岁）以前的命运。"},
      {"【总格", g.total, "的解析】：总格又称后运，影响人生（50岁）以后的命运。 "},
      {"【外格", g.outer, "的解析】：外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。"},
  };
  for (const Analysis& a : analyses) {
    pane.Add(kNameSeparator);
    pane.Add("");
    pane.Add(a.opening + std::to_string(a.number) + a.tail);
    pane.Add("");
    pane.Add(quietly([&] { return EightyOneText(a.number, "yy") + EightyOneText(a.number, "jx"); }));
    pane.Add("");
  }
}

// Not guarded: a failing statement here is shown to the user.
void writeThreeTalentsAnalysis(const std::string& threeTalents, Pane& pane) {
  ContentQuery q(ContentFile::MokFile, "select * from sancai2009 where title = ? limit 1", {threeTalents});
  q.Open();
  if (q.IsEmpty()) return;
  pane.Add(kNameSeparator);
  pane.Add("");
  pane.Add("【三才数理分析】：您的姓名三才配置为：" + threeTalents +
           "。它具有如下数理诱导力，据此会对人生产生一定的影响。");
  pane.Add("");
  pane.Add(Trim(q.Text("yy")));
  pane.Add("");
}

}  // namespace

void NameReport(const BirthRecord& record, Pane& pane) {
  WriteBirthSummary(record, pane);
  const Grids g = quietly([&] { return gridsOf(record.Surname, record.GivenName); });
  writeScores(g, pane);
  writeAnalyses(g, pane);
  writeThreeTalentsAnalysis(g.threeTalents, pane);
  pane.Add(kNameSeparator);
  pane.Add("");
  pane.Add(kNameClosing);
}

}  // namespace hm
