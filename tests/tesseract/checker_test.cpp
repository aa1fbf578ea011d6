/*
 * Checks the checker's figure catalogue. It tests the sub-type labels per type, the sub-type count
 * that addCheck sets, and the 16 cells addCheck places for sample figures at given positions. On
 * finished random tesseracts it checks that every figure sums to the magic constant, also after
 * the shown tesseract is moved or counted from 1. The helper figure runs addCheck and reads back
 * the per-cell offset arrays. Each call overwrites the same state, so results must be read before
 * the next call.
 */
#include "tesseract/core/checker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/tesseract/random_build.h"

namespace tesseract {
namespace {

using Labels = std::vector<std::string>;

TEST(TesseractCheckerLabels, TablesAsWritten) {
    const std::pair<int, Labels> expected[] = {
        {0, {"row", "column", "pillar", "file"}},
        {1,
         {"w +, x +", "w +, x -", "w +, y +", "w +, y -", "w +, z +", "w +, z -", "x +, y +", "x +, y -", "x +, z +",
          "x +, z -", "y +, z +", "y +, z -"}},
        {2,
         {"w +, x +, y +", "w +, x +, y -", "w +, x -, y +", "w +, x -, y -", "w +, x +, z +", "w +, x +, z -",
          "w +, x -, z +", "w +, x -, z -", "w +, y +, z +", "w +, y +, z -", "w +, y -, z +", "w +, y -, z -",
          "x +, y +, z +", "x +, y +, z -", "x +, y -, z +", "x +, y -, z -"}},
        {3,
         {"w+,x+,y+,z+", "w+,x+,y+,z-", "w+,x+,y-,z+", "w+,x+,y-,z-", "w+,x-,y+,z+", "w+,x-,y+,z-", "w+,x-,y-,z+",
          "w+,x-,y-,z-"}},
        {4, {"2X2X2X2", "3X3X3X3", "4X4X4X4", "5X5X5X5", "6X6X6X6", "7X7X7X7", "8X8X8X8", "9X9X9X9"}},
        {5,
         {"column shift", "pillar shift", "file shift", "col&pil shift", "col&file shift", "pil&file shift",
          "col&pil&file"}},
        {6,
         {"row shift", "pillar shift", "file shift", "row&pil shift", "row&file shift", "pil&file shift",
          "row&pil&file"}},
        {7,
         {"row shift", "column shift", "file shift", "row&col shift", "row&file shift", "col&file shift",
          "row&col&file"}},
        {8,
         {"row shift", "column shift", "pillar shift", "row&col shift", "row&pil shift", "col&pil shift",
          "row&col&pil"}},
        {9, {"w+x+ pillar", "w+x+ file", "w+x+ pil&file", "w+x- pillar", "w+x- file", "w+x- pil&file"}},
        {10, {"w+y+ column", "w+y+ file", "w+y+ col&file", "w+y- column", "w+y- file", "w+y- col&file"}},
        {11, {"w+z+ column", "w+z+ pillar", "w+z+ col&pil", "w+z- column", "w+z- pillar", "w+z- col&pil"}},
        {12, {"x+y+ row", "x+y+ file", "x+y+ row&file", "x+y- row", "x+y- file", "x+y- row&file"}},
        {13, {"x+z+ row", "x+z+ pillar", "x+z+ row&pil", "x+z- row", "x+z- pillar", "x+z- row&pil"}},
        {14, {"y+z+ row", "y+z+ column", "y+z+ row&col", "y+z- row", "y+z- column", "y+z- row&col"}},
        {15,
         {"w+x+y+ file", "w+x+y- file", "w+x-y+ file", "w+x-y- file", "w+x+z+ pillar", "w+x+z- pillar", "w+x-z+ pillar",
          "w+x-z- pillar", "w+y+z+ column", "w+y+z- column", "w+y-z+ column", "w+y-z- column", "x+y+z+ row",
          "x+y+z- row", "x+y-z+ row", "x+y-z- row"}},
        {16,
         {"2X2X2X4", "2X2X4X2", "2X4X2X2", "4X2X2X2", "2X2X4X4", "2X4X2X4", "4X2X2X4", "2X4X4X2", "4X2X4X2", "4X4X2X2",
          "2X4X4X4", "4X2X4X4", "4X4X2X4", "4X4X4X2"}},
        {23,
         {"4X6X2X2", "4X2X6X2", "2X4X6X2", "4X2X2X6", "2X4X2X6", "2X2X4X6", "6X4X2X2", "6X2X4X2", "2X6X4X2", "6X2X2X4",
          "2X6X2X4", "2X2X6X4"}},
        {37,
         {"wxy shift wxy", "wxz shift wxz", "wyz shift wyz", "xyz shift xyz", "wxy shift wxyz", "wxz shift wxyz",
          "wyz shift wxyz", "xyz shift wxyz"}},
        {38,
         {"wx sqyare ++", "wx sqyare +-", "wy sqyare ++", "wy sqyare +-", "wz sqyare ++", "wz sqyare +-",
          "xy sqyare ++", "xy sqyare +-", "xz sqyare ++", "xz sqyare +-", "yz sqyare ++", "yz sqyare +-"}},
    };
    // Each listed type must produce exactly these labels, in this order.
    for (const auto& [type, labels] : expected) EXPECT_EQ(subTypeLabels(type), labels) << "type " << type;

    // The long tables of types 22 and 34 to 36 are spot-checked at their ends only.
    EXPECT_EQ(subTypeLabels(22)[13], "7X7X7X3");
    EXPECT_EQ(subTypeLabels(34)[0], "4X6X8X8");
    EXPECT_EQ(subTypeLabels(35).front(), "2X4X6X8");
    EXPECT_EQ(subTypeLabels(35).back(), "4X8X6X2");
    EXPECT_EQ(subTypeLabels(36).front(), "6X2X4X8");
    EXPECT_EQ(subTypeLabels(36).back(), "8X6X4X2");
    // Type 39, one past the last named type 38, has no labels.
    EXPECT_TRUE(subTypeLabels(39).empty());
    EXPECT_EQ(typeNames()[0], "1-D line");
    EXPECT_EQ(typeNames()[22], "prisms 3's & 7's");
    EXPECT_EQ(typeNames()[38], "beaded squares");
}

TEST(TesseractCheckerLabels, MaxSubTypeFollowsTheTypeWhateverTheSubType) {
    const int counts[typeCount] = {4,  12, 16, 8,  8,  7,  7,  7,  7,  6,  6,  6,  6,  6,  6,  16, 14, 14, 14, 14,
                                   14, 14, 14, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 8,  12};
    auto s = std::make_unique<TesseractState>();
    for (int t = 0; t < typeCount; ++t) {
        // Sub type 10 lies beyond the count of many types, for example 4 for type 0. The maximum
        // must still come from the type alone.
        addCheck(*s, t, 10, 0, 0, 0, 0);
        EXPECT_EQ(s->maxSubType, counts[t]) << t;
        EXPECT_EQ(static_cast<int>(subTypeLabels(t).size()), counts[t]) << t;
    }
}

using Cells = std::vector<std::array<int, 4>>;  // (w, x, y, z) per cell

// Runs addCheck at position p and gathers the 16 cells as (w, x, y, z) from waddPos, xaddPos,
// yaddPos and zaddPos.
Cells figure(TesseractState& s, int type, int subType, std::array<int, 4> p) {
    addCheck(s, type, subType, p[0], p[1], p[2], p[3]);
    Cells cells;
    for (std::size_t k = 0; k < 16; ++k) cells.push_back({s.waddPos[k], s.xaddPos[k], s.yaddPos[k], s.zaddPos[k]});
    return cells;
}

TEST(TesseractCheckerFigures, ExamplesInEntryOrder) {
    auto s = std::make_unique<TesseractState>();
    // w rises while x falls mod 16. For example, k = 3 gives (3, 13, 0, 0).
    Cells cells = figure(*s, 1, 1, {0, 0, 0, 0});  // "w +, x -"
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cells[static_cast<std::size_t>(k)], (std::array<int, 4>{k, (16 - k) % 16, 0, 0}));
    EXPECT_EQ(cells[8], (std::array<int, 4>{8, 8, 0, 0}));  // -8 is +8

    // w steps along while x jumps by 8 halfway through. For example, k = 9 gives (9, 8, 0, 0).
    cells = figure(*s, 5, 0, {0, 0, 0, 0});  // "column shift"
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cells[static_cast<std::size_t>(k)], (std::array<int, 4>{k, k < 8 ? 0 : 8, 0, 0}));

    cells = figure(*s, 38, 1, {0, 0, 0, 0});  // "wx sqyare +-"
    // Four 2x2 squares in w and x, each moved +4 in w and -4 in x mod 16 from the one before.
    // Their corners are (0,0), (4,12), (8,8) and (12,4).
    const int wx[16][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {4, 12}, {5, 12}, {4, 13}, {5, 13},
                           {8, 8}, {9, 8}, {8, 9}, {9, 9}, {12, 4}, {13, 4}, {12, 5}, {13, 5}};
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(cells[k], (std::array<int, 4>{wx[k][0], wx[k][1], 0, 0}));

    // Starting at w = 9, the row wraps: k = 7 reaches w = 16 mod 16 = 0.
    cells = figure(*s, 0, 0, {9, 2, 3, 4});  // a row wraps round
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cells[static_cast<std::size_t>(k)], (std::array<int, 4>{(9 + k) % 16, 2, 3, 4}));

    cells = figure(*s, 3, 7, {1, 1, 1, 1});  // "w+,x-,y-,z-"
    // From (1,1,1,1), step 8 gives w = 9 and x, y, z = 1 - 8 = -7, which is 9 mod 16.
    EXPECT_EQ(cells[8], (std::array<int, 4>{9, 9, 9, 9}));
    // Step 15 gives w = 16 mod 16 = 0 and x, y, z = 1 - 15 = -14, which is 2 mod 16.
    EXPECT_EQ(cells[15], (std::array<int, 4>{0, 2, 2, 2}));

    // Bit i of k picks offset 0 or 8 on axis i. For example, k = 5 gives (8, 0, 8, 0).
    cells = figure(*s, 4, 7, {0, 0, 0, 0});  // "9X9X9X9": offsets 0 and 8, w fastest
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(cells[static_cast<std::size_t>(k)],
                  (std::array<int, 4>{8 * (k & 1), 8 * ((k >> 1) & 1), 8 * ((k >> 2) & 1), 8 * ((k >> 3) & 1)}));
    // At w = 15 the block wraps. Cell 1 sets the w bit and gets w = 16 mod 16 = 0. Cell 14 (binary
    // 1110) keeps w = 15 and sets x, y and z to 1.
    cells = figure(*s, 4, 0, {15, 0, 0, 0});  // "2X2X2X2": the block at P
    EXPECT_EQ(cells[1], (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(cells[14], (std::array<int, 4>{15, 1, 1, 1}));

    // The extents along w, x, y, z are 2, 2, 2, 4, so the last cell sits at each extent minus one.
    // Likewise 8X6X4X2 ends at (7, 5, 3, 1).
    cells = figure(*s, 16, 0, {0, 0, 0, 0});  // "2X2X2X4"
    EXPECT_EQ(cells[15], (std::array<int, 4>{1, 1, 1, 3}));
    cells = figure(*s, 36, 11, {0, 0, 0, 0});  // "8X6X4X2"
    EXPECT_EQ(cells[15], (std::array<int, 4>{7, 5, 3, 1}));

    cells = figure(*s, 37, 0, {0, 0, 0, 0});  // "wxy shift wxy"
    EXPECT_EQ(cells[3], (std::array<int, 4>{1, 1, 0, 0}));
    EXPECT_EQ(cells[12], (std::array<int, 4>{8, 8, 9, 0}));
    // Sub type 4 at z = 6 gives the same cells as sub type 0 at z = 14, a z shift of 8.
    EXPECT_EQ(figure(*s, 37, 4, {3, 4, 5, 6}), figure(*s, 37, 0, {3, 4, 5, 14}));
    EXPECT_EQ(figure(*s, 37, 7, {0, 0, 0, 0})[0], (std::array<int, 4>{8, 0, 0, 0}));  // "xyz shift wxyz"

    // Sub type 10 is past the 8 sub types of type 4, so the last one, 9X9X9X9, is used. Its final
    // cell is (8, 8, 8, 8).
    cells = figure(*s, 4, 10, {0, 0, 0, 0});  // past the last sub type: the last one
    EXPECT_EQ(s->maxSubType, 8);
    EXPECT_EQ(cells[15], (std::array<int, 4>{8, 8, 8, 8}));
}

// Every figure of every type sums to the magic constant in a finished tesseract, also shown
// moved by the zero positions and counted from 1.
TEST(TesseractCheckerSums, EveryFigureIsMagic) {
    auto s = testing::randomTesseract(17);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pos(0, 15);
    const int positions = testing::sanitized ? 12 : 40;
    for (int p = 0; p < positions; ++p) {
        // Odd p switches to counting from 1. The random edit positions move the shown tesseract,
        // which must not change any sum.
        s->traditional = p % 2;
        s->editwPos = pos(rng), s->editxPos = pos(rng), s->edityPos = pos(rng), s->editzPos = pos(rng);
        const int w = pos(rng), x = pos(rng), y = pos(rng), z = pos(rng);
        for (int t = 0; t < typeCount; ++t) {
            // A first call with sub type 0 sets maxSubType for type t, which bounds the loop
            // below.
            addCheck(*s, t, 0, w, x, y, z);
            for (int sub = 0; sub < s->maxSubType; ++sub) {
                addCheck(*s, t, sub, w, x, y, z);
                // Counting from 1 raises each of the 16 values by one. So the sum is 524296, 16
                // more than 524280 (16 × 65535 / 2).
                ASSERT_EQ(sumFigure(*s), p % 2 ? 524296 : magicConstant) << "type " << t << " sub " << sub;
                ASSERT_EQ(s->additionSum, p % 2 ? 524296 : magicConstant);
            }
        }
    }
}

// The figure's values are those of the shown tesseract at its cells.
TEST(TesseractCheckerSums, ValuesAreThoseShown) {
    auto s = testing::randomTesseract(21);
    s->editwPos = 3, s->editxPos = 15, s->edityPos = 8, s->editzPos = 1, s->traditional = 1;
    rollShownTesseract(*s);
    // traditional is 1, so each figure value is the shown cell plus one. Cells are indexed
    // [z][y][x][w].
    addCheck(*s, 15, 6, 12, 1, 9, 4);
    for (std::size_t k = 0; k < 16; ++k)
        EXPECT_EQ(figureValue(*s, static_cast<int>(k)),
                  1 + s->showTesseract[s->zaddPos[k]][s->yaddPos[k]][s->xaddPos[k]][s->waddPos[k]]);
    // The rolled view puts the base origin at the edit position, indexed
    // [editz][edity][editx][editw].
    EXPECT_EQ(s->showTesseract[1][8][15][3], s->baseCube[0][0][0][0]);
}

}  // namespace
}  // namespace tesseract
