// Cost of the name readings on fixture stores: a whole name report (its
// stroke, grade and omen lookups included) and one name-choosing search (the
// surname's strokes, the first-grade configurations of its heaven element and
// the candidate tests: a 火 heaven with 121 pairs, cut at 21 candidates).
#include <benchmark/benchmark.h>

#include <string>

#include "base/content.h"
#include "bazi/birth_entry.h"
#include "names/name_choosing.h"
#include "names/name_report.h"
#include "shell/main_state.h"

namespace {

void BM_NameReportFixture(benchmark::State& state) {
  hm::SetContentDir(HENGMU_BENCH_NAMES_STORE);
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
  hm::SetContentDir(HENGMU_BIN_DIR);
  // A report that ended early would be short.
  state.counters["lines"] = static_cast<double>(pane.Lines().size());
}
BENCHMARK(BM_NameReportFixture)->Unit(benchmark::kMicrosecond);

void BM_NameStrokeCandidates(benchmark::State& state) {
  hm::SetContentDir(HENGMU_BENCH_NAMECHOOSE_STORE);
  for (auto _ : state) benchmark::DoNotOptimize(hm::NameStrokeCandidates(2, "丁"));
  hm::SetContentDir(HENGMU_BIN_DIR);
}
BENCHMARK(BM_NameStrokeCandidates);

}  // namespace
