#include "tesseract/core/generator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>

#include "tesseract/core/building.h"
#include "tesseract/core/conformations.h"
#include "tests/tesseract/random_build.h"
#include "tests/tesseract/reference_generator.h"

namespace tesseract {
namespace {

using testing::randomOffered;

// Same offers and the same `available` flag on every leaf.
::testing::AssertionResult sameOffersAndFlags(TesseractState& fast, TesseractState& ref) {
    if (fast.onoff != ref.onoff) return ::testing::AssertionFailure() << "offers differ";
    std::vector<bool> flags;
    forEachLeaf(ref.codeTree, [&](codePair& leaf) { flags.push_back(leaf.available); });
    std::size_t n = 0, differing = 0;
    forEachLeaf(fast.codeTree, [&](codePair& leaf) { differing += leaf.available != flags[n++]; });
    if (differing) return ::testing::AssertionFailure() << differing << " leaf flags differ";
    return ::testing::AssertionSuccess();
}

TEST(GeneratorTiming, Reference) {
    auto fast = std::make_unique<TesseractState>();
    auto ref = std::make_unique<TesseractState>();
    std::mt19937 rng(1);
    for (int build = 0; build < 3; ++build) {
        auto t0 = std::chrono::steady_clock::now();
        double worstFast = 0;
        while (fast->baseCubeNumber < 16) {
            const int code = randomOffered(*fast, rng);
            if (code == 0) break;
            const int pick = fast->pick, count = fast->baseCubeNumber;
            auto a = std::chrono::steady_clock::now();
            chooseCode(*fast, code);
            auto b = std::chrono::steady_clock::now();
            worstFast = std::max(worstFast, std::chrono::duration<double>(b - a).count());
            reference::generator(*ref, code, pick, count);
            ASSERT_TRUE(sameOffersAndFlags(*fast, *ref)) << "build " << build << " count " << count << " pick " << pick;
        }
        auto t1 = std::chrono::steady_clock::now();
        std::printf("build %d reached %d, %.3f s, worst fast %.4f s\n", build, fast->baseCubeNumber,
                    std::chrono::duration<double>(t1 - t0).count(), worstFast);
        restartBuild(*fast);
        reference::generator(*ref, 0, 5, 0);
    }
}

} // namespace
} // namespace tesseract
