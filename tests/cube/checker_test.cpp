/*
 * Checks the cube checker's patterns. addCheck lists eight cells for a pattern type, a sub type
 * and a start cell, and updateAdditionSum adds the numbers found at those cells. cellsOf turns the
 * cells into integer triples so whole lists can be compared in order. The last test runs every
 * pattern from every cell of the example cube.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "cube/core/checker.h"
#include "tests/cube/example_cube.h"

namespace cube {
namespace {

using Cell = std::array<int, 3>;

std::vector<Cell> cellsOf(int type, int sub, int x, int y, int z) {
  CubeState s;
  // addCheck writes its eight cells into this array; the fresh state only receives fields such as
  // maxInstance.
  vector cells[8];
  addCheck(s, type, sub, x, y, z, cells);
  std::vector<Cell> out;
  for (const vector& v : cells)
    out.push_back({static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)});
  return out;
}

TEST(AddCheck, CellListsInOrder) {
  const struct {
    int type, sub, x, y, z;
    std::vector<Cell> cells;
  } cases[] = {
      {0,
       0,
       5,
       2,
       7,
       {{5, 2, 7}, {6, 2, 7}, {7, 2, 7}, {0, 2, 7}, {1, 2, 7}, {2, 2, 7}, {3, 2, 7}, {4, 2, 7}}},
      {4,
       1,
       0,
       0,
       0,
       {{0, 0, 0}, {1, 7, 1}, {2, 6, 2}, {3, 5, 3}, {4, 4, 4}, {5, 3, 5}, {6, 2, 6}, {7, 1, 7}}},
      {4,
       2,
       0,
       0,
       0,
       {{0, 0, 0}, {1, 1, 7}, {2, 2, 6}, {3, 3, 5}, {4, 4, 4}, {5, 5, 3}, {6, 6, 2}, {7, 7, 1}}},
      {7,
       0,
       0,
       0,
       0,
       {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0}, {0, 0, 1}, {3, 0, 1}, {0, 3, 1}, {3, 3, 1}}},
      {7,
       2,
       0,
       0,
       0,
       {{0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {1, 3, 0}, {0, 0, 3}, {1, 0, 3}, {0, 3, 3}, {1, 3, 3}}},
      {2,
       1,
       0,
       0,
       0,
       {{0, 0, 0}, {7, 0, 1}, {6, 0, 2}, {5, 0, 3}, {4, 0, 4}, {3, 0, 5}, {2, 0, 6}, {1, 0, 7}}},
      {8,
       2,
       0,
       0,
       0,
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 4, 4}, {5, 4, 4}, {6, 4, 4}, {7, 4, 4}}},
      {12,
       1,
       0,
       0,
       0,
       {{0, 0, 0}, {1, 0, 7}, {2, 0, 6}, {3, 0, 5}, {4, 4, 4}, {5, 4, 3}, {6, 4, 2}, {7, 4, 1}}},
      {15,
       1,
       1,
       1,
       1,
       {{1, 1, 1}, {3, 1, 1}, {1, 1, 3}, {3, 1, 3}, {5, 1, 5}, {7, 1, 5}, {5, 1, 7}, {7, 1, 7}}},
      {19,
       2,
       0,
       0,
       0,
       {{0, 0, 0}, {0, 0, 3}, {0, 3, 0}, {0, 3, 3}, {4, 4, 4}, {4, 4, 7}, {4, 7, 4}, {4, 7, 7}}},
  };
  // Cells wrap modulo 8. The line from (5, 2, 7) goes 7 to 0 in x, and type 4 sub 1 steps y down
  // from 0 to 7 while x and z rise.
  for (const auto& c : cases)
    EXPECT_EQ(cellsOf(c.type, c.sub, c.x, c.y, c.z), c.cells) << "type " << c.type << " sub " << c.sub;

  // Cube corners 5X5X5 from (6, 6, 6): every coordinate 6 or 2.
  std::set<Cell> corners;
  // From 6 the far corner lies 4 further on, at 10, which wraps to 2, so every coordinate is 6 or
  // 2 and all eight corners stay distinct.
  for (const Cell& cell : cellsOf(5, 3, 6, 6, 6)) corners.insert(cell);
  EXPECT_EQ(corners.size(), 8u);
  for (const Cell& cell : corners)
    for (const int v : cell) EXPECT_TRUE(v == 6 || v == 2);
}

TEST(AddCheck, SubTypeCountsAndLabels) {
  // The number of sub types for each type, read back from maxInstance after a call with sub 0.
  const int expected[kCheckTypeCount] = {3, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 3, 3};
  CubeState s;
  vector cells[8];
  for (int type = 0; type < kCheckTypeCount; ++type) {
    addCheck(s, type, 0, 0, 0, 0, cells);
    EXPECT_EQ(s.maxInstance, expected[type]) << type;
  }
  EXPECT_STREQ(typeLabels[0], "1-D lines");
  EXPECT_STREQ(typeLabels[19], "3-D shifted 4x4 square corners");
  EXPECT_STREQ(subTypeLabels[4][1], "x +, y +, z -");
  EXPECT_STREQ(subTypeLabels[8][2], "col&pil shift");
  EXPECT_STREQ(subTypeLabels[17][0], "xy plane shifted xyz");
}

TEST(AddCheck, ExampleCubeIsMagicForEveryPatternAndPosition) {
  CubeState s = testing::exampleCube();
  for (const int bitCode : {0, 1}) {
    // With bitCode 1 each of the eight summed cells is one higher, so the expected sum grows by 8.
    s.bitCode = bitCode;
    for (int type = 0; type < kCheckTypeCount; ++type)
      for (int sub = 0; sub < subTypeCounts[type]; ++sub)
        for (int k = 0; k < kCells; ++k) {
          updateAdditionSum(s, type, sub, k % 8, (k / 8) % 8, k / 64);
          // Eight distinct cells show that no pattern counts a cell twice, which could otherwise
          // hide a wrong sum.
          std::set<Cell> distinct;
          for (const vector& v : s.additionSet)
            distinct.insert({static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)});
          ASSERT_EQ(distinct.size(), 8u) << type << " " << sub;
          ASSERT_EQ(s.additionSum, kMagicConstant + 8 * bitCode) << type << " " << sub << " " << k;
        }
  }
}

}  // namespace
}  // namespace cube
