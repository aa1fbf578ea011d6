/*
 * Builds random complete tesseracts with the shared helper and checks the bookkeeping that
 * completion leaves: the saved tesseract and code table, the canonical table, and the name tables.
 * It also checks that resetToCompletion restores all of these after the tesseract, a name and the
 * position have been disturbed.
 */
#include "tesseract/core/building.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tesseract/core/conformations.h"
#include "tests/tesseract/random_build.h"

namespace tesseract {
namespace {

bool sameTesseract(const Tesseract& a, const Tesseract& b) {
    // 65536 is 16^4. The nested arrays are contiguous, so the cells are compared as one flat run.
    return std::equal(&a[0][0][0][0], &a[0][0][0][0] + 65536, &b[0][0][0][0]);
}
// 64 is 16 rows of 4 codes.
bool sameTable(const CodeTable& a, const CodeTable& b) { return std::equal(&a[0][0], &a[0][0] + 64, &b[0][0]); }

TEST(TesseractBuilding, CompletionKeepsCopiesAndTheCanonicalTable) {
    auto s = testing::randomTesseract(12);
    EXPECT_EQ(s->completed, 1);
    EXPECT_EQ(s->baseCubeNumber, 16);
    EXPECT_EQ(s->pick, 0);
    EXPECT_TRUE(sameTesseract(s->saveCube, s->baseCube));
    EXPECT_TRUE(sameTable(s->saveCode, s->rawCode));
    CodeTable canonical;
    // findUniqueCode rewrites its table in place, so it works on a copy and rawCode stays as
    // built.
    std::copy(&s->rawCode[0][0], &s->rawCode[0][0] + 64, &canonical[0][0]);
    findUniqueCode(canonical);
    EXPECT_TRUE(sameTable(s->sortCode, canonical));
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(s->alphaNumCode[i][j], codeName(s->rawCode[i][j]));
            EXPECT_EQ(s->alphaSaveCode[i][j], s->alphaNumCode[i][j]);
            EXPECT_EQ(s->alphaUniqueCode[i][j], codeName(s->sortCode[i][j]));
        }
    // The last entry holds the last row's fourth code plus one.
    EXPECT_EQ(s->backABCDCode[15], s->rawCode[15][3] + 1);
    // Once the tesseract is complete, chooseCode refuses any further code.
    EXPECT_FALSE(chooseCode(*s, 1));  // nothing more to choose
}

TEST(TesseractBuilding, ResetBringsBackTheCompletedTesseract) {
    auto s = testing::randomTesseract(13);
    // Reversing axis 3 and rebuilding makes baseCube differ from saveCube. Together with the
    // cleared name and the moved position, this gives reset something to undo.
    codeReverse(s->rawCode, 3);
    codeReorder(*s, s->rawCode);
    s->alphaNumCode[0][2].clear();
    s->wPos = 4, s->xPos = 5, s->yPos = 6, s->zPos = 7;
    ASSERT_FALSE(sameTesseract(s->saveCube, s->baseCube));
    resetToCompletion(*s);
    EXPECT_TRUE(sameTesseract(s->saveCube, s->baseCube));
    EXPECT_TRUE(sameTable(s->saveCode, s->rawCode));
    EXPECT_EQ(s->alphaNumCode[0][2], s->alphaSaveCode[0][2]);
    EXPECT_EQ(s->wPos + s->xPos + s->yPos + s->zPos, 0);
}

}  // namespace
}  // namespace tesseract
