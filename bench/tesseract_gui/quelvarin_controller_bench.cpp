// How long one controller pass of Quelvarin takes: every click of a whole build (each
// runs the generator), BACK, RESTART, and the idle passes of the editor and the checker.
// A click must leave the window responsive: no pass of a build may take over 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include <time.h>

#include "tests/tesseract_gui/quelvarin_driver.h"

namespace {

using quelvarin::testing::Driver;

// A driver after `choices` clicks on the first offered code.
std::unique_ptr<Driver> builtTo(int choices) {
  auto d = std::make_unique<Driver>();
  d->chooseFirstOffered(choices);
  return d;
}

// One click pass on the first offered code, from every step of a build.
void BM_ChoosingPass(benchmark::State& st) {
  auto const start = builtTo(static_cast<int>(st.range(0)));
  Driver d;
  for (auto _ : st) {
    st.PauseTiming();
    d.state = start->state;
    int x, y;
    Driver::codeButton(d.firstOffered(), x, y);
    d.moveTo(x, y);
    d.press();
    d.release();
    st.ResumeTiming();
    d.pass();
  }
}
BENCHMARK(BM_ChoosingPass)->DenseRange(0, 63, 1)->Unit(benchmark::kMillisecond);

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A whole build, 64 clicks; the slowest single pass is reported in wall time (max_pass_ms,
// which includes any time the machine gave to others) and in CPU time (max_pass_cpu_ms).
void BM_WholeBuild(benchmark::State& st) {
  double slowest = 0, slowestCpu = 0;
  for (auto _ : st) {
    st.PauseTiming();
    Driver d;
    st.ResumeTiming();
    for (int n = 0; n < 64; ++n) {
      int x, y;
      Driver::codeButton(d.firstOffered(), x, y);
      d.moveTo(x, y);
      d.press();
      d.release();
      auto const t0 = std::chrono::steady_clock::now();
      double const c0 = threadCpuMs();
      d.pass();
      slowestCpu = std::max(slowestCpu, threadCpuMs() - c0);
      slowest = std::max(
          slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  st.counters["max_pass_ms"] = slowest;
  st.counters["max_pass_cpu_ms"] = slowestCpu;
}
BENCHMARK(BM_WholeBuild)->Unit(benchmark::kMillisecond);

// BACK with 2 and with 15 complete base tesseracts (the generator rebuilds its offers).
void BM_BackPass(benchmark::State& st) {
  auto const start = builtTo(static_cast<int>(st.range(0)));
  Driver d;
  for (auto _ : st) {
    st.PauseTiming();
    d.state = start->state;
    d.moveTo(570, 607);
    d.press();
    d.release();
    st.ResumeTiming();
    d.pass();
  }
}
BENCHMARK(BM_BackPass)->Arg(8)->Arg(60)->Unit(benchmark::kMillisecond);

// Passes on a completed tesseract: idle on the editor, RESTART, and the checker with both
// scans running every pass.
void BM_CompletedPass(benchmark::State& st) {
  auto const start = builtTo(64);
  Driver d;
  d.state = start->state;
  int const what = static_cast<int>(st.range(0));
  if (what == 2) {
    d.click(925, 94);
    d.s().scantActive = d.s().scanpActive = 2;
  }
  for (auto _ : st) {
    if (what == 1) {
      st.PauseTiming();
      d.state = start->state;
      d.moveTo(940, 430);
      d.press();
      d.release();
      st.ResumeTiming();
    }
    d.pass();
  }
}
BENCHMARK(BM_CompletedPass)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"idle0_restart1_checker2"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
