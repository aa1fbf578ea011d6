/*
 * Drives the cube builder and checks its results. A finished array must hold 0 to 511 once, and
 * every row, column and pillar must sum to 2044. The Base Cubes, Base Line Array and Base Lines
 * paths must give the same numbers, and clicking the last conformation undoes it. Zero shifts must
 * move cells cyclically, while reversals and the canonical form must hold up under symmetries.
 * Finishing, reset and restart must restore the expected tables; expectMagicCube and canonical are
 * the shared checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "cube/core/building.h"
#include "cube/core/cube_numbers.h"
#include "cube/core/setbuttons.h"
#include "tests/cube/example_cube.h"

namespace cube {
namespace {

using testing::exampleCube;
using testing::kExampleConformations;

// Reads the flat array through cellIndex so tests can name a cell by its coordinates.
int at(const int (&cells)[kCells], int x, int y, int z) { return cells[cellIndex(x, y, z)]; }

void expectMagicCube(const int (&cells)[kCells]) {
  // Sorting a copy and matching it against 0 to kCells - 1 proves each number occurs exactly once;
  // ASSERT stops the check here, so the sums are only tested on a permutation.
  std::vector<int> sorted(std::begin(cells), std::end(cells));
  std::sort(sorted.begin(), sorted.end());
  for (int v = 0; v < kCells; ++v) ASSERT_EQ(sorted[v], v);
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      int rowSum = 0, columnSum = 0, pillarSum = 0;
      for (int n = 0; n < 8; ++n) {
        rowSum += at(cells, n, i, j);
        columnSum += at(cells, i, n, j);
        pillarSum += at(cells, i, j, n);
      }
      // The numbers 0 to 511 sum to 130816, and the 64 lines of one direction share that total,
      // giving 2044 per line.
      EXPECT_EQ(rowSum, 2044);
      EXPECT_EQ(columnSum, 2044);
      EXPECT_EQ(pillarSum, 2044);
    }
}

TEST(BaseCubesMode, ExampleSequenceIsAcceptedAndGivesAMagicCube) {
  CubeState s;
  for (const int i : kExampleConformations) {
    // Each conformation must be offered before it is added, so the sequence also checks which
    // options stay enabled.
    ASSERT_EQ(s.onoff[i], 1) << "conformation " << i << " not offered";
    addBaseCube(s, i);
  }
  EXPECT_EQ(s.bcubenum, 9);
  const int firstRow[8] = {0, 65, 134, 199, 504, 441, 382, 319};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(at(s.cubArray, x, 0, 0), firstRow[x]);
  expectMagicCube(s.cubArray);
  // With nine base cubes in, finalCode holds the same 27 slots as newCode.
  EXPECT_TRUE(std::equal(std::begin(s.newCode), std::end(s.newCode), s.finalCode));
}

TEST(BaseCubesMode, AllThreeBuildPathsGiveTheSameNumbers) {
  const CubeState byCubes = exampleCube();
  CubeState byArray;
  // Array path: only the 27 slots are copied, and codeReorder builds the numbers from them.
  std::copy(std::begin(byCubes.newCode), std::end(byCubes.newCode), byArray.newCode);
  codeReorder(byArray);
  CubeState byLines;
  for (const int i : kExampleConformations)
    for (const int code : conformationCodes(i)) {
      // Lines path: each conformation is split into its three codes, and each code is added
      // through its own button.
      const int button = codeToButton(code);
      ASSERT_EQ(byLines.onoff[button], 1) << "base line " << elements[button] << " not offered";
      addBaseLine(byLines, button);
    }
  EXPECT_EQ(byLines.bcubenum, 9);
  EXPECT_TRUE(std::equal(std::begin(byCubes.cubArray), std::end(byCubes.cubArray), byArray.cubArray));
  EXPECT_TRUE(std::equal(std::begin(byCubes.cubArray), std::end(byCubes.cubArray), byLines.cubArray));
  EXPECT_TRUE(std::equal(std::begin(byCubes.newCode), std::end(byCubes.newCode), byLines.newCode));
}

TEST(BaseCubesMode, ClickingTheLastConformationUndoesIt) {
  CubeState one;
  addBaseCube(one, 0);
  CubeState s;
  addBaseCube(s, 0);
  addBaseCube(s, 3);
  addBaseCube(s, 3);  // undo
  // Clicking conformation 3 a second time removes it: the count drops to 1, and every table equals
  // that of a state that only ever held conformation 0.
  EXPECT_EQ(s.bcubenum, 1);
  EXPECT_EQ(s.showFullCodes[1], kNoConformation);
  EXPECT_TRUE(std::equal(std::begin(s.newCode), std::end(s.newCode), one.newCode));
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), one.cubArray));
  EXPECT_TRUE(std::equal(std::begin(s.onoff), std::end(s.onoff), one.onoff));
  addBaseCube(s, 0);  // undo the only one: back to the start
  EXPECT_EQ(s.bcubenum, 0);
  // With nothing chosen, all 96 conformations are offered again and the arrays and slots are back
  // to their start.
  EXPECT_EQ(std::count(std::begin(s.onoff), std::end(s.onoff), 1), 96);
  EXPECT_EQ(std::count(std::begin(s.cubArray), std::end(s.cubArray), 0), kCells);
  EXPECT_EQ(std::count(std::begin(s.newCode), std::end(s.newCode), kUnchosenSlot), 27);

  CubeState full = exampleCube();
  // After the ninth base cube, any other conformation is off and a click on it changes nothing;
  // the last one added, 64, is undone and offered again.
  addBaseCube(full, 1);  // not offered after the ninth: ignored
  EXPECT_EQ(full.bcubenum, 9);
  addBaseCube(full, 64);  // the last one: undone
  EXPECT_EQ(full.bcubenum, 8);
  EXPECT_EQ(full.onoff[64], 1);
}

TEST(CodeReorder, SingleBaseCubeAndUnchosenSlots) {
  CubeState s;
  s.newCode[0] = 0;  // A0
  s.newCode[1] = 1;  // B0
  s.newCode[2] = 4;  // C0
  codeReorder(s);
  EXPECT_EQ(at(s.cubArray, 0, 0, 0), 0);
  EXPECT_EQ(at(s.cubArray, 1, 0, 0), 256);
  // With one base cube and the other 24 slots unchosen, each cell is 0 or 256, 256 cells of each.
  EXPECT_EQ(std::count(std::begin(s.cubArray), std::end(s.cubArray), 256), 256);
  EXPECT_EQ(std::count(std::begin(s.cubArray), std::end(s.cubArray), 0), 256);

  CubeState lines;  // in Base Lines mode the first base cube carries 1 until others follow
  for (const int button : {0, 1, 3}) addBaseLine(lines, button);
  EXPECT_EQ(at(lines.cubArray, 1, 0, 0), 1);
  EXPECT_EQ(std::count(std::begin(lines.cubArray), std::end(lines.cubArray), 1), 256);
  EXPECT_EQ(std::count(std::begin(lines.cubArray), std::end(lines.cubArray), 0), 256);
}

TEST(CodeReorder, ZeroShiftMovesTheCubeAndKeepsTheUnshiftedCopy) {
  CubeState plain = exampleCube();
  codeReorder(plain);
  // The third position, (7, 7, 7), is the corner where every coordinate wraps.
  for (const auto& [xp, yp, zp] : {std::array{3, 0, 0}, std::array{3, 5, 1}, std::array{7, 7, 7}}) {
    CubeState s = plain;
    s.xposition = xp, s.yposition = yp, s.zposition = zp;
    codeReorder(s);
    // The cell at the zero position holds 0, and cubesArray keeps the numbers before the shift.
    EXPECT_EQ(at(s.cubArray, xp, yp, zp), 0);
    EXPECT_TRUE(std::equal(std::begin(s.cubesArray), std::end(s.cubesArray), plain.cubArray));
    for (int k = 0; k < kCells; ++k) {
      // k splits as x = k % 8, y = (k / 8) % 8, z = k / 64, so k = 77 is (5, 1, 1); that cell of
      // the plain cube must appear at its coordinates plus the position, modulo 8.
      const int x = k % 8, y = (k / 8) % 8, z = k / 64;
      ASSERT_EQ(at(s.cubArray, (x + xp) % 8, (y + yp) % 8, (z + zp) % 8), plain.cubArray[k]);
    }
    CubeState moved = s;
    // Filling with -1 makes the comparison show that moveToZeroPosition rewrites every cell and
    // leaves no old value.
    std::fill(std::begin(moved.cubArray), std::end(moved.cubArray), -1);
    moveToZeroPosition(moved);
    EXPECT_TRUE(std::equal(std::begin(moved.cubArray), std::end(moved.cubArray), s.cubArray));
  }
}

TEST(Reverse, TwiceRestoresAndKeepsTheZero) {
  const CubeState start = exampleCube();
  for (int axis = 0; axis < 3; ++axis) {
    CubeState s = start;
    reverseAxis(s, axis);
    // A reversal keeps the zero at the origin and the cube magic, and a second reversal must give
    // back the starting slots.
    EXPECT_EQ(at(s.cubArray, 0, 0, 0), 0);
    expectMagicCube(s.cubArray);
    reverseAxis(s, axis);
    EXPECT_TRUE(std::equal(std::begin(s.newCode), std::end(s.newCode), start.newCode)) << axis;
  }
}

// The canonical slots of a set of base cubes given as 27 slots.
std::array<int, 27> canonical(const std::array<int, 27>& slots) {
  CubeState s;
  // findUniqueCode reads and writes sortCode, so the slots go in and the canonical form comes out
  // there.
  std::copy(slots.begin(), slots.end(), s.sortCode);
  findUniqueCode(s);
  std::array<int, 27> out;
  std::copy(std::begin(s.sortCode), std::end(s.sortCode), out.begin());
  return out;
}

TEST(CanonicalForm, ExampleCubeAndInvarianceUnderSymmetries) {
  CubeState s = exampleCube();
  finishCube(s);
  const int expected[27] = {0, 1, 4, 0, 1, 7, 0, 1, 9, 0, 2, 4, 1, 0, 4, 1, 4, 0, 2, 0, 4, 4, 0, 1, 7, 0, 1};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), s.uniqueCode));

  std::array<int, 27> original;
  std::copy(std::begin(s.finalCode), std::end(s.finalCode), original.begin());
  std::mt19937 rng(7);
  // Each trial applies a random symmetry to the nine base cubes: a shuffle of the axes, a shuffle
  // of the cubes, and, for each axis whose bit is set in `reversed`, switchCode. For example, 5
  // reverses axes 0 and 2. The canonical form must not change.
  for (int trial = 0; trial < 40; ++trial) {
    std::array<int, 3> axes{0, 1, 2};
    std::shuffle(axes.begin(), axes.end(), rng);
    std::array<int, 9> order;
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    const unsigned reversed = rng() % 8;
    std::array<int, 27> moved;
    for (int m = 0; m < 9; ++m)
      for (int a = 0; a < 3; ++a) {
        const int slot = original[3 * order[m] + axes[a]];
        moved[3 * m + a] = (reversed >> a) & 1 ? switchCode[slot] : slot;
      }
    EXPECT_EQ(canonical(moved), canonical(original)) << trial;
  }
}

TEST(Lifecycle, FinishResetAndRestart) {
  CubeState s = exampleCube();
  finishCube(s);
  // Finishing sets the count to 0 and copies the numbers into finalArray and numberArray.
  EXPECT_EQ(s.bcubenum, 0);
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), s.finalArray));
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray));
  const CubeState finished = s;

  reverseAxis(s, 1);
  s.xposition = 2;
  moveToZeroPosition(s);
  // resetTables undoes the reversal and the shift: slots, numbers and the unshifted copy equal the
  // finished cube, and xposition is back to 0.
  resetTables(s);
  EXPECT_TRUE(std::equal(std::begin(s.newCode), std::end(s.newCode), finished.newCode));
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), finished.cubArray));
  EXPECT_TRUE(std::equal(std::begin(s.cubesArray), std::end(s.cubesArray), finished.cubArray));
  EXPECT_EQ(s.xposition, 0);

  s.pick = 2, s.freezeelem = 14, s.questionMarks = 0, s.yposition = 4;
  // restartTables gives codes, shown conformations and offered options equal to a new state,
  // zeroes both arrays and the four counters summed below, and reopens all 27 slots.
  restartTables(s);
  const CubeState fresh;
  EXPECT_TRUE(std::equal(std::begin(s.newCode), std::end(s.newCode), fresh.newCode));
  EXPECT_TRUE(std::equal(std::begin(s.showFullCodes), std::end(s.showFullCodes), fresh.showFullCodes));
  EXPECT_TRUE(std::equal(std::begin(s.onoff), std::end(s.onoff), fresh.onoff));
  EXPECT_EQ(std::count(std::begin(s.cubArray), std::end(s.cubArray), 0), kCells);
  EXPECT_EQ(std::count(std::begin(s.cubesArray), std::end(s.cubesArray), 0), kCells);
  EXPECT_EQ(s.bcubenum + s.pick + s.freezeelem + s.yposition, 0);
  EXPECT_EQ(s.questionMarks, 27);
}

TEST(BaseLineArrayMode, SetSlotCountsOpenSlots) {
  CubeState s;
  // Choosing two slots out of 27 open ones leaves 25 open. Clearing slot 4 gives 26, and finalCode
  // still holds slot 5.
  setSlot(s, 4, 0);
  setSlot(s, 5, 4);
  EXPECT_EQ(s.questionMarks, 25);
  setSlot(s, 4, kUnchosenSlot);
  EXPECT_EQ(s.questionMarks, 26);
  EXPECT_EQ(s.finalCode[5], 4);
}

}  // namespace
}  // namespace cube
