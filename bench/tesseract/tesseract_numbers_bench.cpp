// The other paths the screens wait for: the checker's figure and sum, the conformations
// and the text file.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "tesseract/core/checker.h"
#include "tesseract/core/conformations.h"
#include "tesseract/core/file.h"
#include "tests/tesseract/random_build.h"

namespace tesseract {
namespace {

// The finished tesseract is built once, on the first call, by randomTesseract(4) and shared by
// every benchmark here. The benchmarks that change a state work on a copy of it.
const TesseractState& finished() {
    static const auto s = testing::randomTesseract(4);
    return *s;
}

void BM_AddCheckAndSum(benchmark::State& state) {
    auto s = std::make_unique<TesseractState>(finished());
    // Steps through 0 .. typeCount-1, so successive iterations add a check of each type in turn.
    int type = 0;
    for (auto _ : state) {
        addCheck(*s, type, 3, 5, 6, 7, 8);
        benchmark::DoNotOptimize(sumFigure(*s));
        type = (type + 1) % typeCount;
    }
}
BENCHMARK(BM_AddCheckAndSum);

void BM_FindUniqueCode(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh copy of the 64 raw codes is made each iteration, inside the timing, so every
        // call starts from the finished tesseract's codes.
        CodeTable codes;
        std::copy(&finished().rawCode[0][0], &finished().rawCode[0][0] + 64, &codes[0][0]);
        findUniqueCode(codes);
        benchmark::DoNotOptimize(codes);
    }
}
BENCHMARK(BM_FindUniqueCode)->Unit(benchmark::kMicrosecond);

void BM_CodeReorder(benchmark::State& state) {
    auto s = std::make_unique<TesseractState>(finished());
    // The copied state is never reset, so each iteration reverses and reorders the result of the
    // one before.
    for (auto _ : state) {
        codeReverse(s->rawCode, 2);
        codeReorder(*s, s->rawCode);
        benchmark::DoNotOptimize(s->baseCube[0][0][0][1]);
    }
}
BENCHMARK(BM_CodeReorder)->Unit(benchmark::kMicrosecond);

void BM_WriteCubeToFile(benchmark::State& state) {
    for (auto _ : state) {
        // A new stream for each write. Reading its size keeps the write from being optimized away.
        std::ostringstream out;
        writeCubeToFile(out, finished().baseCube, finished().alphaNumCode, 1);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_WriteCubeToFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesseract
