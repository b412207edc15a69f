// Cost of a whole name report (its stroke, grade and omen lookups included)
// on the fixture store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/birth_entry.h"
#include "app/main_state.h"
#include "base/content.h"
#include "names/name_report.h"

namespace {

std::string fixtureStore() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "names").string();
}

void BM_NameReportFixture(benchmark::State& state) {
  hm::SetContentDir(fixtureStore());
  hm::EntryFields fields;
  fields.NameA = "王";
  fields.NameB = "明华";
  hm::BirthRecord record;
  hm::ReadBirthEntry(fields, record, false, false);
  hm::Pane pane;
  for (auto _ : state) {
    hm::NameReport(record, pane);
    benchmark::DoNotOptimize(pane.Lines().data());
  }
  // A report that ended early would be short.
  state.counters["lines"] = static_cast<double>(pane.Lines().size());
}
BENCHMARK(BM_NameReportFixture)->Unit(benchmark::kMicrosecond);

}  // namespace
