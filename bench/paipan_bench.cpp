// Cost of the practitioner's chart: one chart (the jie around the birth and
// 立春 solved from the ephemeris), a year of solar terms, and the queries of
// a birthplace in the gazetteer index. The command-line chart is measured against a bare
// `hengmu-cli lunar` with hyperfine (see the README's benchmark notes).
#include <benchmark/benchmark.h>

#include "paipan/astronomy.h"
#include "paipan/birthplace.h"
#include "paipan/chart.h"

namespace {

void BM_PaipanChart(benchmark::State& state) {
  hm::paipan::PaipanInput in;
  in.clock = {1988, 6, 15, 12, 0, 0};
  for (auto _ : state) benchmark::DoNotOptimize(hm::paipan::ComputePaipan(in));
}
BENCHMARK(BM_PaipanChart)->Unit(benchmark::kMicrosecond);

void BM_PaipanChartTrueSolar(benchmark::State& state) {
  hm::paipan::PaipanInput in;
  in.clock = {1988, 6, 15, 12, 0, 0};
  in.longitude = 87.6;
  in.trueSolar = true;
  for (auto _ : state) benchmark::DoNotOptimize(hm::paipan::ComputePaipan(in));
}
BENCHMARK(BM_PaipanChartTrueSolar)->Unit(benchmark::kMicrosecond);

void BM_SolarTermsOfYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(hm::SolarTermsOfYear(2024));
}
BENCHMARK(BM_SolarTermsOfYear)->Unit(benchmark::kMicrosecond);

// The gazetteer index is read on the first query; these measure the
// queries after it, as the window's completion list runs them per key.
void BM_PlaceQuery(benchmark::State& state) {
  hm::paipan::LoadGazetteer();
  for (auto _ : state) benchmark::DoNotOptimize(hm::paipan::FindPlaces("乌鲁木齐"));
}
BENCHMARK(BM_PlaceQuery)->Unit(benchmark::kMillisecond);

void BM_PlaceCompletion(benchmark::State& state) {
  hm::paipan::LoadGazetteer();
  for (auto _ : state) benchmark::DoNotOptimize(hm::paipan::FindPlaces("wulu", 12));
}
BENCHMARK(BM_PlaceCompletion)->Unit(benchmark::kMillisecond);

}  // namespace
