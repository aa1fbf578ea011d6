// The generator after each click: single calls, whole random builds, builds that step back
// and the worst cases, with the counting test's generator for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <utility>

#include <time.h>

#include "tesseract/core/building.h"
#include "tesseract/core/generator.h"
#include "tests/tesseract/random_build.h"
#include "tests/tesseract/reference_generator.h"

namespace tesseract {
namespace {

using Clock = std::chrono::steady_clock;
using testing::randomOffered;

// CPU seconds of this thread: unlike the wall clock, not stretched when other work on the
// machine takes the core away.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One click of a random build: a choice, or a step back when nothing is offered (or, with
// `backChance`, at random); a restart when neither is possible or the build is complete.
// Returns the wall and CPU seconds the click took, zeros for a restart.
std::pair<double, double> click(TesseractState& s, std::mt19937& rng, double backChance) {
    const int code = randomOffered(s, rng);
    const bool wantBack = backChance > 0 && std::bernoulli_distribution(backChance)(rng);
    const auto start = Clock::now();
    const double cpuStart = threadSeconds();
    if ((code == 0 || wantBack) && canStepBack(s))
        stepBack(s);
    else if (code != 0 && !s.completed)
        chooseCode(s, code);
    else {
        restartBuild(s);
        return {0, 0};
    }
    return {std::chrono::duration<double>(Clock::now() - start).count(), threadSeconds() - cpuStart};
}

// Single generator calls of random builds (step backs included when arg is 1); reports the
// slowest call seen, in wall and in CPU time.
void BM_SingleCall(benchmark::State& state) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(1);
    const double backChance = state.range(0) ? 0.05 : 0.0;
    double worstWall = 0, worstCpu = 0;
    for (auto _ : state) {
        std::pair<double, double> seconds;
        while ((seconds = click(*s, rng, backChance)).first == 0) {
        }
        worstWall = std::max(worstWall, seconds.first);
        worstCpu = std::max(worstCpu, seconds.second);
        state.SetIterationTime(seconds.first);
    }
    state.counters["worst_ms"] = worstWall * 1e3;
    state.counters["worst_cpu_ms"] = worstCpu * 1e3;
}
BENCHMARK(BM_SingleCall)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole random build, 64 choices (builds that run out of offers restart, uncounted).
void BM_RandomBuild(benchmark::State& state) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(2);
    for (auto _ : state) {
        state.PauseTiming();
        restartBuild(*s);
        state.ResumeTiming();
        while (!s->completed) {
            const int code = randomOffered(*s, rng);
            if (code == 0) {
                restartBuild(*s);
                continue;
            }
            chooseCode(*s, code);
        }
    }
}
BENCHMARK(BM_RandomBuild)->Unit(benchmark::kMillisecond);

// Random builds that step back at every dead end and now and then at random, up to
// completion or 200 clicks.
void BM_BuildWithStepBacks(benchmark::State& state) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(3);
    for (auto _ : state) {
        state.PauseTiming();
        restartBuild(*s);
        state.ResumeTiming();
        for (int clicks = 0; clicks < 200 && !s->completed; ++clicks) click(*s, rng, 0.05);
    }
}
BENCHMARK(BM_BuildWithStepBacks)->Unit(benchmark::kMillisecond);

// A state with 15 base tesseracts complete and no code offered (the generator's own offers,
// which can run out).
std::unique_ptr<TesseractState> deadEnd() {
    auto s = std::make_unique<TesseractState>();
    s->certificates.enabled = false;
    std::mt19937 rng(31);
    do {
        restartBuild(*s);
        while (int code = randomOffered(*s, rng)) chooseCode(*s, code);
    } while (s->completed);
    return s;
}

// Worst cases: the rebuild after stepping back from a dead end (every exclusion forgotten,
// 15 paths in the test), and the offers of the 16th base tesseract's w code from scratch.
void BM_WorstRebuild(benchmark::State& state) {
    auto s = deadEnd();
    const int code = s->backABCDCode[13];
    for (auto _ : state) generator(*s, code, rebuild, 13);
}
BENCHMARK(BM_WorstRebuild)->Unit(benchmark::kMicrosecond);

void BM_WorstLastOffers(benchmark::State& state) {
    auto s = deadEnd();
    const int code = s->backABCDCode[14];
    for (auto _ : state) generator(*s, code, rebuild, 14);
}
BENCHMARK(BM_WorstLastOffers)->Unit(benchmark::kMicrosecond);

// The same worst rebuild and a random build with the counting test on every leaf.
void BM_ReferenceWorstRebuild(benchmark::State& state) {
    auto s = deadEnd();
    const int code = s->backABCDCode[13];
    for (auto _ : state) reference::generator(*s, code, 4, 13);
}
BENCHMARK(BM_ReferenceWorstRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenceRandomBuild(benchmark::State& state) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(2);
    for (auto _ : state) {
        state.PauseTiming();
        reference::generator(*s, 0, 5, 0);
        int count = 0, pick = 0;
        state.ResumeTiming();
        while (count < 16) {
            const int code = randomOffered(*s, rng);
            if (code == 0) break;
            reference::generator(*s, code, pick, count);
            pick = (pick + 1) % 4;
            count += pick == 0;
        }
    }
}
BENCHMARK(BM_ReferenceRandomBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tesseract
