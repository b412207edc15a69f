// Cost of a Purple Star chart beside the lunar conversion it starts from: a
// chart should cost little more than converting its date.
#include <benchmark/benchmark.h>

#include "base/dates.h"
#include "calendar/lunar.h"
#include "ziwei/chart.h"
#include "ziwei/chart_text.h"

namespace {

// Births spread over the range, every hour index in turn.
hm::ZiweiBirth birthAt(int k) {
  const int first = hm::DayNumber({1901, 2, 19});
  const int last = hm::DayNumber({2099, 12, 31});
  return {hm::FromDayNumber(first + (k * 7919) % (last - first)), k % hm::kZiweiHourCount, k % 2 == 0};
}

void BM_SolarToLunar(benchmark::State& state) {
  int k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hm::SolarToLunar(birthAt(k++).solar));
}
BENCHMARK(BM_SolarToLunar);

void BM_ZiweiChart(benchmark::State& state) {
  int k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hm::ComputeZiweiChart(birthAt(k++)));
}
BENCHMARK(BM_ZiweiChart);

// What `hengmu-cli ziwei --json` does after reading its arguments.
void BM_ZiweiChartJson(benchmark::State& state) {
  int k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hm::ZiweiChartJson(hm::ComputeZiweiChart(birthAt(k++))));
}
BENCHMARK(BM_ZiweiChartJson);

}  // namespace
