// Speed of the options of a slot in Base Line Array mode (setAllCodes), on the
// hardest states a user can reach and on random walks through the mode.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "cube/core/setbuttons.h"
#include "tests/cube/array_states.h"

namespace {

using cube::testing::ArrayState;

void runOnce(const ArrayState& a) {
  cube::CubeState s = cube::testing::toCubeState(a);
  cube::setAllCodes(s);
  benchmark::DoNotOptimize(s.onoff);
}

// Rows of base cubes 1..6 set to A0, then base cube 7's row or column slot.
void BM_SixA0Rows_OpenRow(benchmark::State& state) {
  const ArrayState a = cube::testing::repeatedLine(6, 0, 0, 18);
  for (auto _ : state) runOnce(a);
}
BENCHMARK(BM_SixA0Rows_OpenRow)->Unit(benchmark::kMillisecond);

void BM_SixA0Rows_OpenColumn(benchmark::State& state) {
  const ArrayState a = cube::testing::repeatedLine(6, 0, 0, 19);
  for (auto _ : state) runOnce(a);
}
BENCHMARK(BM_SixA0Rows_OpenColumn)->Unit(benchmark::kMillisecond);

// Worst of every state "k base cubes share one line on one axis, open a slot
// of base cube k", for every line, axis, k and slot of base cube k.
void BM_RepeatedLines_Worst(benchmark::State& state) {
  std::vector<ArrayState> states;
  for (int count = 1; count <= 8; ++count)
    for (int axis = 0; axis < 3; ++axis)
      for (int slot = 0; slot < cube::kSlotCount; ++slot)
        if (slot != cube::kUnchosenSlot)
          for (int a = 0; a < 3; ++a) states.push_back(cube::testing::repeatedLine(count, axis, slot, 3 * count + a));
  double worst = 0;
  for (auto _ : state) {
    for (const ArrayState& a : states) {
      const auto start = std::chrono::steady_clock::now();
      runOnce(a);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      worst = std::max(worst, took.count());
    }
  }
  state.counters["states"] = static_cast<double>(states.size());
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_RepeatedLines_Worst)->Unit(benchmark::kMillisecond)->Iterations(3);

// Random walks of a user: each state is a slot opened after earlier choices.
void BM_RandomWalks_Worst(benchmark::State& state) {
  std::vector<ArrayState> states;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const auto walk = cube::testing::randomWalk(seed, 60, seed % 4 == 0 ? 0.3 : 0.05);
    states.insert(states.end(), walk.begin(), walk.end());
  }
  double worst = 0, total = 0;
  for (auto _ : state) {
    for (const ArrayState& a : states) {
      const auto start = std::chrono::steady_clock::now();
      runOnce(a);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      worst = std::max(worst, took.count());
      total += took.count();
    }
  }
  state.counters["states"] = static_cast<double>(states.size());
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = total / static_cast<double>(states.size() * state.iterations());
}
BENCHMARK(BM_RandomWalks_Worst)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
