// The fast generator against the counting uniformity test it replaces.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "tesseract/core/building.h"
#include "tesseract/core/uniformity.h"
#include "tests/tesseract/random_build.h"
#include "tests/tesseract/reference_generator.h"

namespace tesseract {
namespace {

using testing::randomOffered;

// One build driven through both generators, compared after every call. The fast side offers
// what its generator offers (no narrowing to completable codes), so that both can run into
// the same dead ends.
class LockstepBuild {
public:
    LockstepBuild() { fast_->certificates.enabled = false; }
    ::testing::AssertionResult choose(int code) {
        const int pick = fast_->pick, count = fast_->baseCubeNumber;
        chooseCode(*fast_, code);
        reference::generator(*ref_, code, pick, count);
        return same();
    }
    ::testing::AssertionResult back() {
        const int count = fast_->baseCubeNumber - (fast_->pick == 0 ? 2 : 1);
        const int code = fast_->backABCDCode[static_cast<std::size_t>(count)];
        stepBack(*fast_);
        reference::generator(*ref_, code, 4, count);
        return same();
    }
    // Takes over the fast build's chosen paths, before a rebuild (which forgets the flags).
    void adoptPaths() { ref_->baseCubeCodes = fast_->baseCubeCodes; }
    void restart() {
        restartBuild(*fast_);
        reference::generator(*ref_, 0, 5, 0);
    }
    TesseractState& fast() { return *fast_; }

private:
    ::testing::AssertionResult same() {
        if (fast_->onoff != ref_->onoff) return ::testing::AssertionFailure() << "offers differ";
        std::vector<bool> flags;
        forEachLeaf(ref_->codeTree, [&](codePair& leaf) { flags.push_back(leaf.available); });
        std::size_t n = 0, differing = 0;
        forEachLeaf(fast_->codeTree, [&](codePair& leaf) { differing += leaf.available != flags[n++]; });
        if (differing) return ::testing::AssertionFailure() << differing << " leaf flags differ";
        return ::testing::AssertionSuccess();
    }
    std::unique_ptr<TesseractState> fast_ = std::make_unique<TesseractState>();
    std::unique_ptr<TesseractState> ref_ = std::make_unique<TesseractState>();
};

// Random builds choosing uniformly among the offers; some step back now and then, and every
// build steps back when no code is offered (restarting when that is not allowed).
TEST(TesseractGeneratorReference, SameOffersAndFlagsOnEveryCall) {
    LockstepBuild build;
    std::mt19937 rng(2024);
    const int builds = testing::sanitized ? 3 : 10;
    int calls = 0, backs = 0, deadEnds = 0;
    for (int b = 0; b < builds; ++b) {
        const double backChance = b % 2 == 0 ? 0.0 : 0.06;
        build.restart();
        while (!build.fast().completed) {
            TesseractState& s = build.fast();
            const int code = randomOffered(s, rng);
            const bool wantBack = std::bernoulli_distribution(backChance)(rng);
            if ((code == 0 || wantBack) && canStepBack(s)) {
                deadEnds += code == 0;
                ++backs;
                ASSERT_TRUE(build.back()) << "step back, build " << b << " call " << calls;
            } else if (code == 0) {
                ++deadEnds;
                break;
            } else {
                ASSERT_TRUE(build.choose(code)) << "build " << b << " call " << calls;
            }
            ++calls;
        }
    }
    RecordProperty("calls", calls);
    RecordProperty("backs", backs);
    RecordProperty("deadEnds", deadEnds);
    EXPECT_GT(backs, 0);
}

// A build that runs out of offers with 15 base tesseracts complete, stepped back until it
// completes. The rebuilds forget every exclusion, so the reference starts from the paths.
TEST(TesseractGeneratorReference, DeadEndsStepBackAlike) {
    LockstepBuild build;
    TesseractState& s = build.fast();
    std::mt19937 rng(31);
    int builds = 0;
    do {
        ++builds;
        restartBuild(s);
        while (int code = randomOffered(s, rng)) chooseCode(s, code);
    } while (s.completed);
    RecordProperty("buildsUntilDeadEnd", builds);
    ASSERT_EQ(s.baseCubeNumber, 15);
    ASSERT_EQ(s.pick, 0);
    build.adoptPaths();
    // Back to 14 complete; once more from there (to 13), then on until complete or out of
    // steps back. The state with 14 complete often has no completion either.
    int backs = 0;
    const int maxBacks = testing::sanitized ? 2 : 4;
    while (!s.completed && backs < maxBacks) {
        const int code = randomOffered(s, rng);
        if (code != 0 && backs != 1) {
            ASSERT_TRUE(build.choose(code));
        } else {
            ASSERT_TRUE(canStepBack(s));
            ASSERT_TRUE(build.back()) << "step back " << backs << " to " << s.baseCubeNumber;
            ++backs;
        }
    }
    RecordProperty("backs", backs);
}

// The precomputed verdicts against the counting test, also for sets of complete paths that
// already fail.
TEST(TesseractGeneratorReference, LeafVerdictsMatchTheCountingTest) {
    auto s = testing::randomTesseract(99);
    std::mt19937 rng(5);
    std::vector<codeI> leaves;
    for (int i = 0; i < static_cast<int>(s->codeTree.size()); ++i)
        for (int j = 0; j < static_cast<int>(s->codeTree[static_cast<std::size_t>(i)].branches.size()); ++j) {
            const auto& n2 = s->codeTree[static_cast<std::size_t>(i)].branches[static_cast<std::size_t>(j)];
            for (int k = 0; k < static_cast<int>(n2.branches.size()); ++k)
                for (int l = 0; l < static_cast<int>(n2.branches[static_cast<std::size_t>(k)].branches.size()); ++l)
                    leaves.push_back({i, j, k, l});
        }
    std::uniform_int_distribution<std::size_t> anyLeaf(0, leaves.size() - 1);
    const int cases = testing::sanitized ? 300 : 1500;
    int passing = 0;
    for (int c = 0; c < cases; ++c) {
        // The finished build's first n paths (uniform) or random paths (mostly not), then
        // one random path more.
        const int n = std::uniform_int_distribution<int>(0, 15)(rng);
        codeI paths[16];
        std::uint32_t packed[16];
        const bool fromBuild = c % 2 == 0;
        for (int m = 0; m < n; ++m)
            paths[m] = fromBuild ? s->baseCubeCodes[static_cast<std::size_t>(m)] : leaves[anyLeaf(rng)];
        paths[n] = (c % 4 == 0) ? s->baseCubeCodes[static_cast<std::size_t>(n)] : leaves[anyLeaf(rng)];
        for (int m = 0; m < n; ++m) packed[m] = packPath(pathIndices(s->codeTree, paths[m]));
        LeafVerdicts verdicts;
        verdicts.prepare(packed, n);
        const bool expected = checkCube(s->codeTree, paths, n + 1);
        passing += expected;
        ASSERT_EQ(verdicts.passes(pathIndices(s->codeTree, paths[n])), expected) << "case " << c << " n " << n;
    }
    EXPECT_GT(passing, cases / 10);
}

}  // namespace
}  // namespace tesseract
