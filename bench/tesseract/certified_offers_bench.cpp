// Random builds that choose uniformly among the offered codes, from a fixed seed: builds that
// run out of offers (none with the certified offers; about one in 50 with the generator's
// alone), the time each click takes to offer the next codes and the time of a whole build.
// quelvarin_builds runs the same builds from the command line, any number of them.
#include <benchmark/benchmark.h>

#include "tesseract/core/random_builds.h"

namespace tesseract {
namespace {

void report(benchmark::State& state, const RandomBuildFigures& f) {
    state.counters["builds"] = f.builds;
    state.counters["dead_ends"] = f.deadEnds;
    state.counters["median_ms"] = f.medianMs;
    state.counters["p99_ms"] = f.p99Ms;
    state.counters["worst_ms"] = f.worstMs;
    state.counters["p99_cpu_ms"] = f.p99CpuMs;
    state.counters["worst_cpu_ms"] = f.worstCpuMs;
    state.counters["build_ms"] = f.buildMs;
    state.counters["withdrawn_unsettled"] = static_cast<double>(f.undecided);
}

// Args: builds, seed.
void BM_CertifiedRandomBuilds(benchmark::State& state) {
    RandomBuildFigures f;
    for (auto _ : state)
        f = runRandomBuilds(static_cast<int>(state.range(0)), static_cast<std::uint32_t>(state.range(1)));
    report(state, f);
}
BENCHMARK(BM_CertifiedRandomBuilds)->Args({500, 20261213})->Iterations(1)->Unit(benchmark::kSecond);

void BM_GeneratorOnlyRandomBuilds(benchmark::State& state) {
    RandomBuildFigures f;
    for (auto _ : state)
        f = runRandomBuilds(static_cast<int>(state.range(0)), static_cast<std::uint32_t>(state.range(1)), false);
    report(state, f);
}
BENCHMARK(BM_GeneratorOnlyRandomBuilds)->Args({500, 20261213})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tesseract
