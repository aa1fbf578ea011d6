// Speed of the options of a slot in Base Line Array mode (setAllCodes): a state
// known to be slow, the hardest states found by a search for slow states,
// k base cubes sharing one line, and random walks of a user through the mode.
// The worst_ms counter is the time of the slowest state: each state's best
// call over the iterations (thread CPU time), so that a call that merely
// shared the core with other work does not count as the state's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "cube/core/feasibility.h"
#include "cube/core/setbuttons.h"
#include "tests/cube/array_states.h"

namespace {

using cube::testing::ArrayState;

double cpuMilliseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One call of setAllCodes; returns its thread CPU time in milliseconds.
double runOnce(const ArrayState& a) {
  cube::CubeState s = cube::testing::toCubeState(a);
  const double start = cpuMilliseconds();
  cube::setAllCodes(s);
  benchmark::DoNotOptimize(s.onoff);
  return cpuMilliseconds() - start;
}

void runAll(benchmark::State& state, const std::vector<ArrayState>& states) {
  std::vector<double> best(states.size(), 1e9);
  for (auto _ : state)
    for (size_t i = 0; i < states.size(); ++i) best[i] = std::min(best[i], runOnce(states[i]));
  state.counters["states"] = static_cast<double>(states.size());
  state.counters["worst_ms"] = *std::max_element(best.begin(), best.end());
}

ArrayState parse(const char* const (&names)[27], int pick) {
  ArrayState a{};
  for (int k = 0; k < 27; ++k)
    for (int slot = 0; slot < cube::kSlotCount; ++slot)
      if (std::strcmp(cube::elemspop[slot], names[k]) == 0) a.newCode[k] = slot;
  a.pick = pick;
  return a;
}

// A repeated line: rows of base cubes 1..6 set to A0, then base cube 7's row
// slot (the exhaustive reference search needs 2.8 billion calls) or column slot.
void BM_RepeatedLine_RowSlot(benchmark::State& state) {
  runAll(state, {cube::testing::repeatedLine(6, 0, 0, 18)});
}
BENCHMARK(BM_RepeatedLine_RowSlot)->Unit(benchmark::kMillisecond);

void BM_RepeatedLine_ColumnSlot(benchmark::State& state) {
  runAll(state, {cube::testing::repeatedLine(6, 0, 0, 19)});
}
BENCHMARK(BM_RepeatedLine_ColumnSlot)->Unit(benchmark::kMillisecond);

// The slowest reachable states a local search for slow states turned up.
void BM_HardStates(benchmark::State& state) {
  const char* const first[27] = {"?", "B0", "?",  "?", "?",  "C5", "C5", "?", "?", "?",  "?", "?",  "C7", "?",
                                 "?", "?",  "C2", "?", "C4", "?",  "?",  "?", "?", "C3", "?", "C5", "?"};
  const char* const second[27] = {"?", "C2", "?", "?",  "C0", "?", "?", "C6", "?", "?", "?", "B0", "C2", "?",
                                  "?", "?",  "?", "C5", "C1", "?", "?", "?",  "?", "?", "?", "?",  "C7"};
  const char* const third[27] = {"?",  "A0", "C6", "B1", "A0", "?", "?", "C0", "?",
                                 "B1", "?",  "?",  "?",  "A0", "?", "?", "C7", "?",
                                 "?",  "?",  "A0", "?",  "A0", "?", "?", "A0", "?"};
  const char* const fourth[27] = {"?", "?",  "A0", "C6", "?",  "?",  "?",  "?", "A0",
                                  "?", "A0", "?",  "?",  "A0", "B0", "C4", "?", "?",
                                  "?", "C0", "?",  "C7", "?",  "?",  "?",  "?", "A0"};
  std::vector<ArrayState> states;
  for (int pick = 0; pick < 27; ++pick)
    for (const auto* names : {&first, &second, &third, &fourth}) states.push_back(parse(*names, pick));
  runAll(state, states);
}
BENCHMARK(BM_HardStates)->Unit(benchmark::kMillisecond)->Iterations(5);

// k base cubes sharing one line on one axis, a slot of base cube k opened, for
// every line, axis, k and slot; split by whether the base cubes can still be
// completed (only those states can be reached).
std::vector<ArrayState> repeatedLineStates(bool reachable) {
  std::vector<ArrayState> states;
  for (int count = 1; count <= 8; ++count)
    for (int axis = 0; axis < 3; ++axis)
      for (int slot = 0; slot < cube::kSlotCount; ++slot) {
        if (slot == cube::kUnchosenSlot) continue;
        const ArrayState base = cube::testing::repeatedLine(count, axis, slot, 0);
        int rows[cube::kBaseCubeCount][3];
        const int n = cube::optionCodeList(cube::testing::toCubeState(base), rows);
        if (cube::canComplete(rows, n) != reachable) continue;
        for (int a = 0; a < 3; ++a)
          states.push_back(cube::testing::repeatedLine(count, axis, slot, 3 * count + a));
      }
  return states;
}

void BM_RepeatedLines_Reachable(benchmark::State& state) { runAll(state, repeatedLineStates(true)); }
BENCHMARK(BM_RepeatedLines_Reachable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepeatedLines_Unreachable(benchmark::State& state) { runAll(state, repeatedLineStates(false)); }
BENCHMARK(BM_RepeatedLines_Unreachable)->Unit(benchmark::kMillisecond)->Iterations(3);

// Random walks of a user: each state is a slot opened after earlier choices.
void BM_RandomWalks(benchmark::State& state) {
  std::vector<ArrayState> states;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const auto walk = cube::testing::randomWalk(seed, 60, seed % 4 == 0 ? 0.3 : 0.05);
    states.insert(states.end(), walk.begin(), walk.end());
  }
  runAll(state, states);
}
BENCHMARK(BM_RandomWalks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
