// Cost of one content lookup through the cached read-only connection.
#include <benchmark/benchmark.h>

#include "base/content.h"
#include "base/store_check.h"

static void BM_ContentLookup(benchmark::State& state) {
  hm::SetContentDir(HENGMU_BIN_DIR);
  for (auto _ : state) {
    hm::ContentQuery q(hm::ContentFile::Tgcode, "select layin from jiazi where jiazi = ? limit 1",
                       {std::string("甲子")});
    q.Open();
    benchmark::DoNotOptimize(q.Text(0));
  }
}
BENCHMARK(BM_ContentLookup);

// The store check every start runs; it should stay well under 5 ms.
static void BM_StoreCheck(benchmark::State& state) {
  hm::SetContentDir(HENGMU_BIN_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(hm::CheckContentStore());
}
BENCHMARK(BM_StoreCheck)->Unit(benchmark::kMicrosecond);
