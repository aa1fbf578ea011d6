// Speed of the uniformity test, VERIFY and the searches on the valid table of
// the tests.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "hypercube/core/generator.h"
#include "hypercube/core/next_row_test.h"
#include "hypercube/core/search.h"
#include "hypercube/core/search_random.h"
#include "hypercube/core/search_worker.h"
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

// Runs a search on the calling thread until it ends; the number of trials.
long long runToEnd(Search& search) {
  Candidate c;
  long long tried = 0;
  int found = 0;
  while (!search.exhausted() && found < search.capacity()) {
    ++tried;
    found += search.trial(c);
  }
  return tried;
}

// SCAN D'S of the last row of the valid table: preparation and all 128 D lines.
void BM_DScanWhole(benchmark::State& bench) {
  const Codes table(firstRows(validTable, 24) + "/ B0 C6 - A0 E30962");
  for (auto _ : bench) benchmark::DoNotOptimize(runToEnd(*dScan(table.codes, 25, 2)));
}
BENCHMARK(BM_DScanWhole)->Unit(benchmark::kMillisecond);

// SCAN E's to its end: preparation and every one of the 32768 E lines, on the
// valid table's last row (one fits) and on a 19-row table where none fits.
void BM_EScanWhole(benchmark::State& bench) {
  const bool noneFits = bench.range(0) == 19;
  const Codes table(noneFits ? firstRows(validTable, 18) + "/ C4 B0 D117 A0 -"
                             : firstRows(validTable, 24) + "/ B0 C6 D13 A0 -");
  const int rows = noneFits ? 19 : 25;
  long long tried = 0;
  for (auto _ : bench) tried += runToEnd(*eScan(table.codes, rows, 4, 1));
  bench.counters["tried"] =
      benchmark::Counter(static_cast<double>(tried), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EScanWhole)->Arg(19)->Arg(25)->Unit(benchmark::kMillisecond);

// Rows tried per second below the first `rows` rows, once the test of the next
// row has settled: rows drawn as the row search draws them (a permutation, then
// the B, C, D and E indexes), each through the exact test, hits included.
void BM_RowSearchTrial(benchmark::State& bench) {
  const int rows = static_cast<int>(bench.range(0));
  const Codes table(firstRows(validTable, rows));
  NextRowTest test(table.codes, rows);
  SearchRandom random(1);
  auto drawRow = [&random](int* row) {
    const int p = random.below(120);
    int a = lineCode(0, 0);
    int b = lineCode(1, random.below(2));
    int c = lineCode(2, random.below(8));
    int d = lineCode(3, random.below(128));
    int e = lineCode(4, random.below(32768));
    shuffl(&a, &b, &c, &d, &e, p);
    const int drawn[5] = {a, b, c, d, e};
    std::memcpy(row, drawn, sizeof drawn);
  };
  int row[5];
  for (int i = 0; i < 200'000; ++i) {  // the refuting subsets are found
    drawRow(row);
    test.passes(row);
  }
  long long hits = 0;
  for (auto _ : bench) {
    drawRow(row);
    hits += test.passes(row);
  }
  bench.SetItemsProcessed(bench.iterations());
  bench.counters["hit rate"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RowSearchTrial)->Arg(12)->Arg(16)->Arg(20)->Arg(22)->Arg(23)->Arg(24);

// SEARCH as the program runs it, on the worker thread: the time to list 25
// rows below the first `rows` rows (at 24 rows hits are rare: it stops after
// 30 million tries), with hits and tries per second.
void BM_SearchTo25Rows(benchmark::State& bench) {
  const int rows = static_cast<int>(bench.range(0));
  const Codes table(firstRows(validTable, rows));
  const long long limit = rows == 24 ? 30'000'000 : SearchWorker::noTryLimit;
  SearchWorker worker;
  double hits = 0;
  double tried = 0;
  std::uint64_t seed = 1;
  for (auto _ : bench) {
    worker.start(rowSearch(table.codes, rows, seed++), limit);
    while (!worker.waitUntilEnded(std::chrono::seconds(1))) {
    }
    hits += static_cast<double>(worker.foundCount());
    tried += static_cast<double>(worker.tried());
  }
  bench.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
  bench.counters["hits/s"] = benchmark::Counter(hits, benchmark::Counter::kIsRate);
  bench.counters["tried"] = benchmark::Counter(tried, benchmark::Counter::kAvgIterations);
  bench.counters["tries/s"] = benchmark::Counter(tried, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchTo25Rows)->Arg(5)->Arg(15)->Arg(20)->Arg(22)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchTo25Rows)->Arg(24)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// E GROUP with four E lines above (128 fit): until the list is full.
void BM_EGroupWhole(benchmark::State& bench) {
  int group[5] = {lineCode(4, 0x00FF), lineCode(4, 0x0F0F), lineCode(4, 0x3333), lineCode(4, 0x5555), 0};
  for (auto _ : bench) benchmark::DoNotOptimize(runToEnd(*eGroupSearch(group, 5, 1)));
}
BENCHMARK(BM_EGroupWhole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hypercube::testing
