// Speed of the uniformity test, VERIFY and the searches on the valid table of
// the tests.
#include <benchmark/benchmark.h>

#include "hypercube/core/generator.h"
#include "hypercube/core/search.h"
#include "hypercube/core/uniformity.h"
#include "tests/hypercube/fixtures.h"
#include "tests/hypercube/references.h"

namespace hypercube::testing {
namespace {

HypercubeState tableOf(const std::string& text) {
  HypercubeState state;
  typeTable(state, text);
  return state;
}

// VERIFY of a full 25-row table (uniformity test and magic lines).
void BM_VerifyFullTable(benchmark::State& bench) {
  HypercubeState state = tableOf(validTable);
  for (auto _ : bench) {
    validate(state, 0);
    benchmark::DoNotOptimize(state.good);
  }
}
BENCHMARK(BM_VerifyFullTable)->Unit(benchmark::kMillisecond);

// The counting test over 2^24 cells that the subset test replaces.
void BM_CountingTestFullTable(benchmark::State& bench) {
  const Codes table(validTable);
  for (auto _ : bench) benchmark::DoNotOptimize(countingTest(table.codes, 25));
}
BENCHMARK(BM_CountingTestFullTable)->Unit(benchmark::kMillisecond);

// The D scan of the last row: preparation and all 128 trials, as the controller
// runs them.
void BM_DScanWhole(benchmark::State& bench) {
  const HypercubeState start = tableOf(firstRows(validTable, 24) + "/ B0 C6 - A0 E30962");
  for (auto _ : bench) {
    HypercubeState state = start;
    state.order = 25;
    state.dSpot = 2;
    for (state.dValue = 0; state.dValue < 128; ++state.dValue) {
      state.baseLines[24][2] = lineCode(3, state.dValue);
      findNextd(state);
      state.baseLines[24][2] = 0;
    }
    benchmark::DoNotOptimize(state.hits);
  }
}
BENCHMARK(BM_DScanWhole)->Unit(benchmark::kMillisecond);

// One search's preparation for the last row of the table with `rows` rows.
void BM_EScanPrepare(benchmark::State& bench) {
  const HypercubeState start =
      tableOf(firstRows(validTable, 24) + "/ B0 C6 D13 A0 -");
  for (auto _ : bench) {
    HypercubeState state = start;
    state.order = 25;
    state.eSpot = 4;
    findNexte(state);
    benchmark::DoNotOptimize(state.hits);
  }
}
BENCHMARK(BM_EScanPrepare)->Unit(benchmark::kMillisecond);

// Trials after the preparation (amortised per trial).
void BM_EScanTrial(benchmark::State& bench) {
  const int rows = static_cast<int>(bench.range(0));
  std::string table = firstRows(validTable, rows);
  table.resize(table.rfind('E'));  // the last row's E line becomes the free cell
  while (table.back() != ' ') table.pop_back();
  HypercubeState state = tableOf(table);
  state.order = rows;
  state.eSpot = 0;
  while (state.baseLines[rows - 1][state.eSpot] != 0) ++state.eSpot;
  findNexte(state);
  for (auto _ : bench) {
    state.hits = 0;
    findNexte(state);
  }
}
BENCHMARK(BM_EScanTrial)->Arg(20)->Arg(25);

// Row search trials on the first `rows` rows (amortised, hits included).
void BM_RowSearchTrial(benchmark::State& bench) {
  const int rows = static_cast<int>(bench.range(0));
  HypercubeState state = tableOf(firstRows(validTable, rows));
  state.order = rows;
  findNext(state);
  long long hits = 0;
  for (auto _ : bench) {
    state.hits = 0;
    findNext(state);
    hits += state.hits;
  }
  bench.counters["hit rate"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RowSearchTrial)->Arg(12)->Arg(16)->Arg(20)->Arg(22)->Arg(23)->Arg(24);

void BM_EGroupTrial(benchmark::State& bench) {
  HypercubeState state;
  state.group[0] = lineCode(4, 0x00FF);
  state.group[1] = lineCode(4, 0x0F0F);
  state.member = 3;
  for (auto _ : bench) {
    state.hits = 0;
    findeSet(state);
  }
}
BENCHMARK(BM_EGroupTrial);

}  // namespace
}  // namespace hypercube::testing
