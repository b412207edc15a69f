// Cost of 择吉日 over the built almanac: a year, the window's default span of
// three months, and the almanac's whole two hundred years.
#include <benchmark/benchmark.h>

#include "base/content.h"
#include "zeri/good_days.h"

static void BM_GoodDays(benchmark::State& state, const char* activity, const char* from, const char* to,
                        const char* animal) {
  hm::SetContentDir(HENGMU_BIN_DIR);
  const hm::ZeriSearch search = hm::CheckZeriSearch(activity, from, to, animal);
  for (auto _ : state) benchmark::DoNotOptimize(hm::GoodDays(search));
}
BENCHMARK_CAPTURE(BM_GoodDays, wedding_year, "嫁娶", "2027-01-01", "2027-12-31", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GoodDays, wedding_year_dog, "嫁娶", "2027-01-01", "2027-12-31", "狗")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GoodDays, doctor_three_months, "求医", "2027-01-01", "2027-04-01", "")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GoodDays, opening_all_years, "开市", "1901-01-01", "2100-12-31", "")
    ->Unit(benchmark::kMillisecond);
