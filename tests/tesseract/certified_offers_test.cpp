// Offers narrowed to the codes through which the tesseract can be completed: a state the
// generator alone leads into a dead end, random builds against the generator's offers, and
// the witnesses' base tesseracts against their spans.
#include "tesseract/core/certified_offers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "tesseract/core/building.h"
#include "tesseract/core/hspace.h"
#include "tesseract/core/uniformity.h"
#include "tests/tesseract/random_build.h"

namespace tesseract {
namespace {

using testing::randomOffered;

std::vector<int> offered(const TesseractState& s) {
    std::vector<int> codes;
    for (int i = 0; i < codeCount; ++i)
        if (s.onoff[static_cast<std::size_t>(i)]) codes.push_back(i + 1);
    return codes;
}

// Every value 0..65535 exactly once in the assembled tesseract.
bool everyValueOnce(const TesseractState& s) {
    std::vector<int> seen(65536, 0);
    for (const int* v = &s.baseCube[0][0][0][0]; v != &s.baseCube[0][0][0][0] + 65536; ++v)
        if (*v < 0 || *v >= 65536 || seen[static_cast<std::size_t>(*v)]++) return false;
    return true;
}

std::vector<std::uint32_t> packedRows(const TesseractState& s, int count) {
    std::vector<std::uint32_t> packed;
    for (int i = 0; i < count; ++i)
        packed.push_back(packPath({s.rawCode[i][0], s.rawCode[i][1], s.rawCode[i][2], s.rawCode[i][3]}));
    return packed;
}

// The codes of a random build with the generator's offers alone that runs out of offers
// (about one build in 50 does), the first from a fixed seed.
std::vector<int> generatorDeadEndCodes() {
    auto s = std::make_unique<TesseractState>();
    s->certificates.enabled = false;
    std::mt19937 rng(2718);
    for (int build = 0; build < 1000; ++build) {
        restartBuild(*s);
        std::vector<int> codes;
        while (int code = randomOffered(*s, rng)) {
            chooseCode(*s, code);
            codes.push_back(code);
        }
        if (!s->completed) return codes;
    }
    return {};
}

// The state after the first `count` codes chosen among the generator's offers alone, with
// the generator's offers (`narrowed` false) or the certified ones.
std::unique_ptr<TesseractState> stateAfter(const std::vector<int>& codes, std::size_t count, bool narrowed) {
    auto s = std::make_unique<TesseractState>();
    s->certificates.enabled = false;
    for (std::size_t i = 0; i < count; ++i) chooseCode(*s, codes[i]);
    s->certificates.enabled = true;
    if (narrowed) certifyOffers(*s);
    return s;
}

// The generator alone leads a build into a dead end. From the last state of that build at
// which some code is offered, every offered code leads on to a complete tesseract, and the
// code the build took into the dead end is not offered.
TEST(TesseractCertifiedOffers, BeforeTheGeneratorsDeadEndOnlyCompletingCodesAreOffered) {
    const auto codes = generatorDeadEndCodes();
    ASSERT_FALSE(codes.empty()) << "no build with the generator alone ran into a dead end";
    std::size_t n = codes.size();
    std::unique_ptr<TesseractState> s;
    do s = stateAfter(codes, --n, true);
    while (n > 0 && offered(*s).empty());
    RecordProperty("stepsBack", static_cast<int>(codes.size() - n));
    const auto offers = offered(*s), generatorOffers = offered(*stateAfter(codes, n, false));
    ASSERT_FALSE(offers.empty());
    EXPECT_TRUE(std::includes(generatorOffers.begin(), generatorOffers.end(), offers.begin(), offers.end()));
    EXPECT_TRUE(std::binary_search(generatorOffers.begin(), generatorOffers.end(), codes[n]));
    EXPECT_FALSE(std::binary_search(offers.begin(), offers.end(), codes[n])) << "the code into the dead end is offered";

    // Every offered code (a spread of them under the sanitizers), and every offer after it,
    // leads on to a complete tesseract.
    std::mt19937 rng(5);
    const std::size_t step = testing::sanitized ? std::max<std::size_t>(1, offers.size() / 6) : 1;
    for (std::size_t i = 0; i < offers.size(); i += step) {
        auto t = std::make_unique<TesseractState>(*s);
        ASSERT_TRUE(chooseCode(*t, offers[i]));
        while (!t->completed) {
            const int next = randomOffered(*t, rng);
            ASSERT_NE(next, 0) << "nothing offered after code " << offers[i] << ", " << t->baseCubeNumber
                               << " complete";
            chooseCode(*t, next);
        }
        EXPECT_TRUE(isCompleteTesseract(packedRows(*t, 16)));
        EXPECT_TRUE(everyValueOnce(*t));
    }
}

// Random builds, each click followed by a build with the generator's offers alone making
// the same choices: the certified offers are some of the generator's, never none before the
// tesseract is complete; some builds step back now and then.
TEST(TesseractCertifiedOffers, RandomBuildsStayWithinTheGeneratorsOffersAndNeverRunOut) {
    auto certified = std::make_unique<TesseractState>();
    auto plain = std::make_unique<TesseractState>();
    plain->certificates.enabled = false;
    std::mt19937 rng(4242);
    const int builds = testing::sanitized ? 8 : 24;
    int clicks = 0, narrowed = 0, backs = 0;
    for (int b = 0; b < builds; ++b) {
        restartBuild(*certified);
        restartBuild(*plain);
        const double backChance = b % 3 == 2 ? 0.08 : 0.0;
        while (!certified->completed) {
            const auto offers = offered(*certified), generatorOffers = offered(*plain);
            ASSERT_FALSE(offers.empty()) << "build " << b << ": nothing offered with " << certified->baseCubeNumber
                                         << " complete, " << certified->pick << " codes chosen";
            ASSERT_TRUE(std::includes(generatorOffers.begin(), generatorOffers.end(), offers.begin(), offers.end()))
                << "build " << b << " click " << clicks;
            narrowed += offers.size() < generatorOffers.size();
            if (std::bernoulli_distribution(backChance)(rng) && canStepBack(*certified)) {
                ASSERT_TRUE(stepBack(*certified));
                stepBack(*plain);
                ++backs;
            } else {
                const int code = randomOffered(*certified, rng);
                ASSERT_TRUE(chooseCode(*certified, code));
                ASSERT_TRUE(chooseCode(*plain, code));
            }
            ++clicks;
        }
        EXPECT_TRUE(isCompleteTesseract(packedRows(*certified, 16)));
        EXPECT_TRUE(everyValueOnce(*certified));
    }
    RecordProperty("clicks", clicks);
    RecordProperty("narrowed", narrowed);  // rare: random builds seldom come near a dead end
    EXPECT_GT(backs, 0);
}

// The base tesseracts a witness certifies: exactly the catalogue members of its span,
// found by enumerating all 65536 members.
TEST(TesseractCertifiedOffers, CatalogueMembersAreThoseOfTheSpan) {
    for (const unsigned seed : {21u, 22u}) {
        const auto s = testing::randomTesseract(seed);
        const auto rows = packedRows(*s, 16);
        std::set<std::uint32_t> expected;
        for (std::uint32_t subset = 1; subset < (1u << 16); ++subset) {
            std::uint32_t v = 0;
            for (int i = 0; i < 16; ++i)
                if ((subset >> i) & 1u) v ^= rows[static_cast<std::size_t>(i)];
            if (hspace::isCatalogue(v)) expected.insert(v);
        }
        const auto found = hspace::catalogueMembers(hspace::KernelState::of(rows.data(), 16));
        EXPECT_EQ(std::set<std::uint32_t>(found.begin(), found.end()), expected) << "seed " << seed;
        EXPECT_EQ(found.size(), expected.size()) << "seed " << seed << ": each once";
        EXPECT_GT(expected.size(), 16u);  // more than the 16 themselves
        if (testing::sanitized) break;
    }
}

}  // namespace
}  // namespace tesseract
