/*
 * Drives the building calls (chooseCode, stepBack, restartBuild, generator) on fresh or random
 * states and checks what they leave behind. A first choice must offer exactly the codes of the
 * other three groups and lay only its own base line. Random builds must keep every cell below the
 * bits used so far and, once finished, hold each of the 65536 values once, matching what
 * codeReorder assembles from rawCode. Restart, step back and refused calls are checked for the
 * offers, leaf flags and cells they restore or leave alone.
 */
#include "tesseract/core/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "tesseract/core/building.h"
#include "tesseract/core/conformations.h"
#include "tests/tesseract/random_build.h"

namespace tesseract {
namespace {

using testing::randomOffered;

// Snapshots every leaf's available flag in forEachLeaf order, so two snapshots of the same tree
// compare position by position.
std::vector<bool> leafFlags(TesseractState& s) {
    std::vector<bool> flags;
    forEachLeaf(s.codeTree, [&](codePair& leaf) { flags.push_back(leaf.available); });
    return flags;
}

// Walks the 16^4 = 65536 cells of baseCube as one flat array from its first element.
bool allCells(const TesseractState& s, bool (*pred)(int)) {
    return std::all_of(&s.baseCube[0][0][0][0], &s.baseCube[0][0][0][0] + 65536, pred);
}

// The parameter is a zero-based code index; chooseCode takes the code number, which is index + 1.
class TesseractFirstChoice : public ::testing::TestWithParam<int> {};

TEST_P(TesseractFirstChoice, OffersExactlyTheOtherThreeGroups) {
    const int index = GetParam();
    auto s = std::make_unique<TesseractState>();
    ASSERT_TRUE(chooseCode(*s, index + 1));
    for (int i = 0; i < codeCount; ++i)
        EXPECT_EQ(s->onoff[static_cast<std::size_t>(i)], codeGroup(i) != codeGroup(index) ? 1 : 0) << i;
    // Only the w base line is laid: bit 0 of cell (w, x, y, z) is bit 15 - w of the code.
    for (int z = 0; z < 16; z += 5)
        for (int w = 0; w < 16; ++w) EXPECT_EQ(s->baseCube[z][3][7][w], (codeValue(index) >> (15 - w)) & 1);
}
// Eight first choices spread over the code indices, each run in a fresh state.
INSTANTIATE_TEST_SUITE_P(TesseractCodes, TesseractFirstChoice, ::testing::Values(0, 1, 2, 3, 10, 11, 80, 138));

TEST(TesseractGenerator, RandomBuildsAssembleEveryValueOnceWithTheFirstBaseOnTop) {
    auto s = std::make_unique<TesseractState>();
    auto check = std::make_unique<TesseractState>();
    std::mt19937 rng(7);
    int finished = 0;
    // Sanitizer builds run 4 random builds instead of 12.
    for (int build = 0; build < (testing::sanitized ? 4 : 12); ++build) {
        restartBuild(*s);
        while (!s->completed) {
            const int code = randomOffered(*s, rng);
            if (code == 0) break;
            chooseCode(*s, code);
            // The bound allows one bit per base tesseract begun: with 3 complete and pick 0 every
            // cell must be below 8, and once a 4th is started (pick not 0), below 16.
            const int limit = 1 << (s->pick == 0 ? s->baseCubeNumber : s->baseCubeNumber + 1);
            ASSERT_LT(*std::max_element(&s->baseCube[0][0][0][0], &s->baseCube[0][0][0][0] + 65536), limit);
        }
        // A build that reaches a dead end is skipped; only finished builds are checked and
        // counted.
        if (!s->completed) continue;
        ++finished;
        EXPECT_TRUE(std::all_of(s->onoff.begin(), s->onoff.end(), [](int o) { return o == 0; }));
        // A histogram of all cell values; a uniform tesseract holds every value from 0 to 65535
        // exactly once.
        std::vector<int> seen(65536, 0);
        for (const int v : std::vector<int>(&s->baseCube[0][0][0][0], &s->baseCube[0][0][0][0] + 65536))
            ++seen[static_cast<std::size_t>(v)];
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
        // The table's own assembly (1st base tesseract on bit 15, 16th z code included).
        codeReorder(*check, s->rawCode);
        EXPECT_TRUE(
            std::equal(&s->baseCube[0][0][0][0], &s->baseCube[0][0][0][0] + 65536, &check->baseCube[0][0][0][0]));
    }
    // At least one random build must finish, or the checks on finished builds never ran.
    EXPECT_GT(finished, 0);
}

TEST(TesseractGenerator, RestartOffersEverythingAndClears) {
    // Starts from a finished random tesseract so that restart has offers, cells and flags to
    // clear.
    auto s = testing::randomTesseract(3);
    restartBuild(*s);
    EXPECT_TRUE(std::all_of(s->onoff.begin(), s->onoff.end(), [](int o) { return o == 1; }));
    EXPECT_TRUE(allCells(*s, [](int v) { return v == 0; }));
    const auto flags = leafFlags(*s);
    EXPECT_TRUE(std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }));
    EXPECT_EQ(s->baseCubeNumber, 0);
    EXPECT_EQ(s->completed, 0);
    EXPECT_EQ(s->alphaNumCode[0][0], "");
}

TEST(TesseractGenerator, StepBackToOneBaseOffersItsSuccessorsAgain) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(11);
    // Four choices complete the first base tesseract, which cannot be stepped back from.
    for (int i = 0; i < 4; ++i) chooseCode(*s, randomOffered(*s, rng));
    // Offers and cells after the first base are kept to compare with the state after stepping
    // back.
    const auto offersAfterFirst = s->onoff;
    std::vector<int> firstBase(&s->baseCube[0][0][0][0], &s->baseCube[0][0][0][0] + 65536);
    EXPECT_FALSE(canStepBack(*s));  // one complete base tesseract
    for (int i = 0; i < 4; ++i) chooseCode(*s, randomOffered(*s, rng));
    // Stepping back from the second completed base must return to one complete base with pick 0,
    // its successors offered again.
    ASSERT_TRUE(stepBack(*s));
    EXPECT_EQ(s->baseCubeNumber, 1);
    EXPECT_EQ(s->pick, 0);
    EXPECT_EQ(s->onoff, offersAfterFirst);
    EXPECT_TRUE(std::equal(firstBase.begin(), firstBase.end(), &s->baseCube[0][0][0][0]));
}

TEST(TesseractGenerator, BackIsRefusedOutsideItsRange) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(5);
    // Chooses until 15 base tesseracts are complete; a chooseCode refusal (randomOffered gave 0 at
    // a dead end) starts the build again.
    while (s->baseCubeNumber < 15) {
        if (!chooseCode(*s, randomOffered(*s, rng))) restartBuild(*s);  // a dead end: start again
    }
    EXPECT_TRUE(canStepBack(*s));
    // Once a code of the 16th is chosen, stepBack is refused and pick stays at 1.
    if (int code = randomOffered(*s, rng)) {  // a code of the 16th chosen
        chooseCode(*s, code);
        EXPECT_FALSE(stepBack(*s));
        EXPECT_EQ(s->pick, 1);
    }
}

TEST(TesseractGenerator, CallsThatNameNoReachableCodeChangeNothing) {
    auto s = std::make_unique<TesseractState>();
    ASSERT_TRUE(chooseCode(*s, 12));  // D0 as the w code
    const auto offers = s->onoff;
    const auto flags = leafFlags(*s);
    // Each entry is a code number, an operation type and a base tesseract count, passed to
    // generator as they stand.
    const struct {
        int codeNumber, type, count;
    } refused[] = {
        {13, 1, 0},               // another D code cannot follow D0
        {0, 0, 0},  {140, 0, 0},  // no such code
        {1, 6, 0},  {1, -1, 0},   // no such operation
        {1, 0, 16}, {1, 0, -1},   // no such base tesseract
        {1, 0, 3},                // base tesseracts 1..3 not chosen
        {1, 4, 0},                // base tesseract 1 has no z code yet
    };
    // Every refused call must return -1 and leave both the offers and the leaf flags as they were.
    for (const auto& call : refused) {
        EXPECT_EQ(generator(*s, call.codeNumber, call.type, call.count), -1) << call.codeNumber << " " << call.type;
        EXPECT_EQ(s->onoff, offers);
        EXPECT_EQ(leafFlags(*s), flags);
    }
    // chooseCode refuses a code that is not offered and returns false.
    EXPECT_FALSE(chooseCode(*s, 13));  // not offered
}

}  // namespace
}  // namespace tesseract
