// Cost of one name-choosing search: the surname's strokes, the first-grade
// configurations of its heaven element and the candidate tests, on the
// fixture store (a 火 heaven with 121 pairs, cut at 21 candidates).
#include <benchmark/benchmark.h>

#include "base/content.h"
#include "names/name_choosing.h"

static void BM_NameStrokeCandidates(benchmark::State& state) {
  hm::SetContentDir(HENGMU_BENCH_NAMECHOOSE_STORE);
  for (auto _ : state) benchmark::DoNotOptimize(hm::NameStrokeCandidates(2, "丁"));
  hm::SetContentDir(HENGMU_BIN_DIR);
}
BENCHMARK(BM_NameStrokeCandidates);
