/*
 * Checks the operations of the Transformations screen. Each operation code, with its face-pair or
 * edge selector, must move the shown numbers by a known cell map and keep a valid magic cube. The
 * first animation frame must still look like the cube before. A table pairs each
 * freezeSymbol/cubShift with that map, and the helpers compare shown cells, rebuild the cube from
 * its base lines and run every checker sum. Further tests cover the rotation animation fields, how
 * many applications bring each operation back to the start, codes that match no operation, the
 * direct quarter-turn and reflection functions, and reversed numbers.
 */
#include "cube/core/transformations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "cube/core/base_lines.h"
#include "cube/core/checker.h"
#include "cube/core/cube_numbers.h"
#include "cube/core/geometry.h"
#include "tests/cube/example_cube.h"
#include "tests/cube/vector_expect.h"

namespace cube {
namespace {

using Cell = std::array<int, 3>;
// The shown cube afterwards is D'(p) = D(map(p)).
using CellMap = Cell (*)(int x, int y, int z);

// The example cube with its zero moved to (xp, yp, zp), as the
// "Transformations" screen holds it.
CubeState shiftedExample(int xp = 2, int yp = 5, int zp = 1) {
  // codeReorder rebuilds the arrays from the base lines and the zero position set just above.
  // numberArray gets a copy so that it agrees with cubArray, as it does on screen.
  CubeState s = testing::exampleCube();
  s.xposition = xp;
  s.yposition = yp;
  s.zposition = zp;
  codeReorder(s);
  std::copy(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray);
  return s;
}

// The loops below decode an index k as (k%8, (k/8)%8, k/64) and read cells back through cellIndex.
int shown(const CubeState& s, const Cell& c) { return s.cubArray[cellIndex(c[0], c[1], c[2])]; }

void expectShownCubeMapped(const CubeState& before, const CubeState& after, CellMap map,
                           const std::string& what) {
  for (int k = 0; k < kCells; ++k) {
    // For example k = 75 gives the cell (3, 1, 1).
    const Cell p{k % 8, (k / 8) % 8, k / 64};
    // ASSERT ends this helper at the first wrong cell instead of reporting up to 512 failures; the
    // calling test goes on.
    ASSERT_EQ(shown(after, p), shown(before, map(p[0], p[1], p[2])))
        << what << " at (" << p[0] << ", " << p[1] << ", " << p[2] << ")";
  }
}

// One A, one B and one C line in every base cube; the shown numbers are the
// ones the base lines and the zero position give, every number once, and
// every magic sum of the checker at every position is 2044.
void expectValidMagicCube(const CubeState& s, const std::string& what) {
  // Each base cube sets one bit per family of its three codes. 0b1110 needs families 1, 2 and 3,
  // so three codes hold each once, and a family-0 code sets bit 0 and fails.
  for (int b = 0; b < kBaseCubeCount; ++b) {
    int families = 0;
    for (int a = 0; a < 3; ++a)
      families |= 1 << static_cast<int>(codeFamily(slotToCode(s.newCode[3 * b + a])));
    ASSERT_EQ(families, 0b1110) << what << ": base cube " << b;
  }
  // Rebuilding on a copy proves cubArray is exactly what the base lines and zero position give,
  // and that cubesArray matches the rebuilt one.
  CubeState rebuilt = s;
  codeReorder(rebuilt);
  ASSERT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), rebuilt.cubArray)) << what;
  ASSERT_TRUE(std::equal(std::begin(s.cubesArray), std::end(s.cubesArray), rebuilt.cubesArray))
      << what << ": cubesArray is not the unshifted cube";
  // Sorted, the shown numbers must read 0..511 in order: every number present and none twice.
  int sorted[kCells];
  std::copy(std::begin(s.cubArray), std::end(s.cubArray), sorted);
  std::sort(std::begin(sorted), std::end(sorted));
  for (int n = 0; n < kCells; ++n) ASSERT_EQ(sorted[n], n) << what;

  // A copy, since updateAdditionSum writes its result into check.additionSum. Every check type,
  // subtype and cell is tried.
  CubeState check = s;
  for (int type = 0; type < kCheckTypeCount; ++type)
    for (int sub = 0; sub < subTypeCounts[type]; ++sub)
      for (int k = 0; k < kCells; ++k) {
        updateAdditionSum(check, type, sub, k % 8, (k / 8) % 8, k / 64);
        ASSERT_EQ(check.additionSum, kMagicConstant) << what << ": type " << type << " sub " << sub;
      }
}

// Where the display puts a model point: in the frame, then turned by the
// part of a rotation still to be animated.
vector displayed(const TransformState& t, const vector& p) {
  // The model point goes through the current frame first, then is turned about rotationAxis by the
  // negated remaining angle, converted from degrees to radians: 90 gives about -1.5708.
  return rotate3d(transformVector(p, t.currentAxes), t.rotationAxis, -t.rotateAngle / 180.0 * 3.14159);
}

// Points of the drawn model, turned through pi taken as 3.14159.
void expectNear(const vector& a, const vector& b, const std::string& what) {
  // The 1e-3 tolerance absorbs both float rounding and pi taken as 3.14159.
  testing::expectNear(a, b, 1e-3f, what);
}

// The first frame of the animation looks like the cube before: every number
// is drawn where it stood, and every face colour where it was.
void expectViewInStep(const TransformState& rest, const TransformState& after, CellMap map,
                      const std::string& what) {
  // Every seventh cell, 0, 7, ..., 511, which is 74 cells, to keep the run short.
  for (int k = 0; k < kCells; k += 7) {
    const Cell from = map(k % 8, (k / 8) % 8, k / 64);
    // The number now shown at cell k came from map(k), so in the first frame k's point must sit
    // where map(k)'s point sat at rest.
    expectNear(displayed(after, unitCube(k)), displayed(rest, unitCube(cellIndex(from[0], from[1], from[2]))),
               what + ": cell " + std::to_string(k));
  }
  // The centre of a face is the mean of its four corners in cubeStatic.
  auto centre = [](int face) {
    return (cubeStatic[face][0] + cubeStatic[face][1] + cubeStatic[face][2] + cubeStatic[face][3]) / 4.0f;
  };
  for (int face = 0; face < 6; ++face) {
    const float* colour = after.colorScheme[face];
    // Colours are compared as pointers. The index of the old face holding this pointer, or 6 if no
    // face held it.
    const int was =
        static_cast<int>(std::find(rest.colorScheme, rest.colorScheme + 6, colour) - rest.colorScheme);
    ASSERT_LT(was, 6) << what << ": a colour was lost";
    // A face's colour must be drawn where that colour was drawn before the operation.
    expectNear(displayed(after, centre(face)), displayed(rest, centre(was)),
               what + ": face " + std::to_string(face));
  }
}

// Compares the codes, both arrays, the zero position, the colour pointers and the frame axes.
// rotateAngle and rotationAxis are not compared, so a pending animation does not count as a
// difference.
void expectSameState(const CubeState& a, const TransformState& ta, const CubeState& b,
                     const TransformState& tb, const std::string& what) {
  EXPECT_TRUE(std::equal(std::begin(a.newCode), std::end(a.newCode), b.newCode)) << what;
  EXPECT_TRUE(std::equal(std::begin(a.cubArray), std::end(a.cubArray), b.cubArray)) << what;
  EXPECT_TRUE(std::equal(std::begin(a.cubesArray), std::end(a.cubesArray), b.cubesArray)) << what;
  EXPECT_EQ((Cell{a.xposition, a.yposition, a.zposition}), (Cell{b.xposition, b.yposition, b.zposition}))
      << what;
  EXPECT_TRUE(std::equal(ta.colorScheme, ta.colorScheme + 6, tb.colorScheme)) << what;
  expectNear(ta.currentAxes.xAxis, tb.currentAxes.xAxis, what);
  expectNear(ta.currentAxes.yAxis, tb.currentAxes.yAxis, what);
  expectNear(ta.currentAxes.zAxis, tb.currentAxes.zAxis, what);
}

// freezeSymbol picks the kind of operation and cubShift the selector: 15 to 17 for face pairs, 18
// to 23 for edge lines, 0 for the center point. map(p) is the cell whose number is shown at p
// afterwards; for clockwise z, (0, 0, 0) shows what stood at (0, 7, 0).
const struct Operation {
  const char* name;
  int freezeSymbol, cubShift;
  CellMap map;
} kOperations[] = {
    {"clockwise z", kRotateClockwise, 15,
     [](int x, int y, int z) {
       return Cell{y, 7 - x, z};
     }},
    {"clockwise y", kRotateClockwise, 16,
     [](int x, int y, int z) {
       return Cell{7 - z, y, x};
     }},
    {"clockwise x", kRotateClockwise, 17,
     [](int x, int y, int z) {
       return Cell{x, 7 - z, y};
     }},
    {"counterclockwise z", kCounterclockwise, 15,
     [](int x, int y, int z) {
       return Cell{7 - y, x, z};
     }},
    {"counterclockwise y", kCounterclockwise, 16,
     [](int x, int y, int z) {
       return Cell{z, y, 7 - x};
     }},
    {"counterclockwise x", kCounterclockwise, 17,
     [](int x, int y, int z) {
       return Cell{x, z, 7 - y};
     }},
    {"parallel plane 15", kParallelPlane, 15,
     [](int x, int y, int z) {
       return Cell{7 - x, y, z};
     }},
    {"parallel plane 16", kParallelPlane, 16,
     [](int x, int y, int z) {
       return Cell{x, y, 7 - z};
     }},
    {"parallel plane 17", kParallelPlane, 17,
     [](int x, int y, int z) {
       return Cell{x, 7 - y, z};
     }},
    {"diagonal plane 1 15", kDiagonalPlane1, 15,
     [](int x, int y, int z) {
       // Cells with x + y = 7 map to themselves, e.g. (2, 5, 1) gives (7-5, 7-2, 1) = (2, 5, 1).
       return Cell{7 - y, 7 - x, z};
     }},
    {"diagonal plane 1 16", kDiagonalPlane1, 16,
     [](int x, int y, int z) {
       return Cell{z, y, x};
     }},
    {"diagonal plane 1 17", kDiagonalPlane1, 17,
     [](int x, int y, int z) {
       return Cell{x, 7 - z, 7 - y};
     }},
    {"diagonal plane 2 15", kDiagonalPlane2, 15,
     [](int x, int y, int z) {
       // The cells on the plane x = y stay where they are.
       return Cell{y, x, z};
     }},
    {"diagonal plane 2 16", kDiagonalPlane2, 16,
     [](int x, int y, int z) {
       return Cell{7 - z, y, 7 - x};
     }},
    {"diagonal plane 2 17", kDiagonalPlane2, 17,
     [](int x, int y, int z) {
       return Cell{x, z, y};
     }},
    {"axis line 15", kAxisLine, 15,
     [](int x, int y, int z) {
       // A half turn about z: applied twice it gives back every cell.
       return Cell{7 - x, 7 - y, z};
     }},
    {"axis line 16", kAxisLine, 16,
     [](int x, int y, int z) {
       return Cell{7 - x, y, 7 - z};
     }},
    {"axis line 17", kAxisLine, 17,
     [](int x, int y, int z) {
       return Cell{x, 7 - y, 7 - z};
     }},
    {"edge line 18", kEdgeLine, 18,
     [](int x, int y, int z) {
       // Applying this map twice: (x, y, z) goes to (7-x, z, y), then to (x, y, z), so two passes
       // restore the cube.
       return Cell{7 - x, z, y};
     }},
    {"edge line 19", kEdgeLine, 19,
     [](int x, int y, int z) {
       return Cell{7 - x, 7 - z, 7 - y};
     }},
    {"edge line 20", kEdgeLine, 20,
     [](int x, int y, int z) {
       return Cell{7 - y, 7 - x, 7 - z};
     }},
    {"edge line 21", kEdgeLine, 21,
     [](int x, int y, int z) {
       return Cell{z, 7 - y, x};
     }},
    {"edge line 22", kEdgeLine, 22,
     [](int x, int y, int z) {
       return Cell{y, x, 7 - z};
     }},
    {"edge line 23", kEdgeLine, 23,
     [](int x, int y, int z) {
       return Cell{7 - z, 7 - y, 7 - x};
     }},
    {"center point", kCenterPoint, 0,
     [](int x, int y, int z) {
       // Every cell swaps with its opposite, e.g. (0, 0, 0) with (7, 7, 7).
       return Cell{7 - x, 7 - y, 7 - z};
     }},
};

TEST(Transformations, EachOperationMovesTheShownCubeAndKeepsItMagic) {
  // One shifted start for all operations; each runs on a fresh copy with a default TransformState.
  const CubeState before = shiftedExample();
  for (const Operation& op : kOperations) {
    CubeState s = before;
    TransformState t;
    transformations(s, t, op.freezeSymbol, op.cubShift);
    expectShownCubeMapped(before, s, op.map, op.name);
    expectValidMagicCube(s, op.name);
    // A default TransformState stands for the view before any operation.
    expectViewInStep(TransformState(), t, op.map, op.name);
  }
}

TEST(Transformations, RotationsAreAnimatedByTheAngleNotTheFrame) {
  const struct {
    int freezeSymbol, cubShift;
    float angle;
    vector axis;
  } cases[] = {{kRotateClockwise, 15, 90, {0, 0, 1}},
               {kRotateClockwise, 16, 90, {0, 1, 0}},
               {kCounterclockwise, 17, -90, {1, 0, 0}},
               {kRotateClockwise, 21, 90, {0, 0, 1}}};  // not a face pair: only the angle
  for (const auto& c : cases) {
    CubeState s = shiftedExample();
    TransformState t;
    transformations(s, t, c.freezeSymbol, c.cubShift);
    // Quarter turns are shown by rotateAngle and rotationAxis alone; the frame must stay the
    // identity.
    EXPECT_EQ(t.rotateAngle, c.angle);
    EXPECT_EQ(t.rotationAxis, c.axis);
    EXPECT_TRUE(equalAxes(t.currentAxes, kIdentityAxes));
  }
}

TEST(Transformations, InversionsUndoThemselvesAndRotationsComeRoundInFour) {
  for (const Operation& op : kOperations) {
    const CubeState start = shiftedExample();
    CubeState s = start;
    TransformState t;
    // Codes up to kCounterclockwise are treated as quarter turns needing four passes; every other
    // entry is applied twice.
    const int times = op.freezeSymbol <= kCounterclockwise ? 4 : 2;
    for (int k = 0; k < times; ++k) transformations(s, t, op.freezeSymbol, op.cubShift);
    // After the full cycle the state, frame and colours must equal the untouched start under a
    // fresh TransformState.
    expectSameState(s, t, start, TransformState(), op.name);
  }
}

TEST(Transformations, UnknownOperationsOrSymbolsOnlyRebuildTheUnshiftedCube) {
  const struct {
    int freezeSymbol, cubShift;
  } cases[] = {{kReverseNumbers, 15}, {kParallelPlane, 18}, {kEdgeLine, 15}, {5, 16}, {0, 0}};
  const CubeState start = shiftedExample();
  for (const auto& c : cases) {
    CubeState s = start;
    // cubesArray is spoiled first, so the test proves it is rebuilt even when nothing else
    // changes.
    std::fill(std::begin(s.cubesArray), std::end(s.cubesArray), -1);
    TransformState t;
    transformations(s, t, c.freezeSymbol, c.cubShift);
    expectSameState(s, t, start, TransformState(), "operation " + std::to_string(c.freezeSymbol));
    // No animation is started for these codes.
    EXPECT_EQ(t.rotateAngle, 0);
  }
}

const struct Turn {
  const char* name;
  void (*apply)(CubeState&, TransformState&);
  CellMap map;
  // Starting from a zero at the origin, so this is the zero position after one application.
  Cell zeroFromOrigin;  // where the zero at (0, 0, 0) goes
  vector axis;
} kTurns[] = {
    {"xyclock",
     xyclock,
     [](int x, int y, int z) {
       return Cell{y, 7 - x, z};
     },
     {7, 0, 0},
     {0, 0, 1}},
    {"xzclock",
     xzclock,
     [](int x, int y, int z) {
       return Cell{7 - z, y, x};
     },
     {0, 0, 7},
     {0, 1, 0}},
    {"yzclock",
     yzclock,
     [](int x, int y, int z) {
       return Cell{x, 7 - z, y};
     },
     {0, 0, 7},
     {1, 0, 0}},
    {"reflect x",
     [](CubeState& s, TransformState& t) { reflectAxis(s, t, 0); },
     [](int x, int y, int z) {
       return Cell{7 - x, y, z};
     },
     {7, 0, 0},
     {0, 0, 1}},
    {"reflect y",
     [](CubeState& s, TransformState& t) { reflectAxis(s, t, 1); },
     [](int x, int y, int z) {
       return Cell{x, 7 - y, z};
     },
     {0, 7, 0},
     {0, 0, 1}},
    {"reflect z",
     [](CubeState& s, TransformState& t) { reflectAxis(s, t, 2); },
     [](int x, int y, int z) {
       return Cell{x, y, 7 - z};
     },
     {0, 0, 7},
     {0, 0, 1}},
};

TEST(QuarterTurnsAndReflections, MoveTheShownCubeAndComeRound) {
  for (const Turn& turn : kTurns) {
    // Zero at the origin, so zeroFromOrigin can be checked directly.
    const CubeState start = shiftedExample(0, 0, 0);
    CubeState s = start;
    TransformState t;
    turn.apply(s, t);
    expectShownCubeMapped(start, s, turn.map, turn.name);
    expectValidMagicCube(s, turn.name);
    EXPECT_EQ((Cell{s.xposition, s.yposition, s.zposition}), turn.zeroFromOrigin) << turn.name;
    EXPECT_EQ(t.rotationAxis, turn.axis) << turn.name;

    // Reflections are picked out by a name starting with 'r' and come back after two applications,
    // turns after four. The loop starts at 1 since one was applied above.
    const bool reflection = turn.name[0] == 'r';
    for (int k = 1; k < (reflection ? 2 : 4); ++k) turn.apply(s, t);
    expectSameState(s, t, start, TransformState(), turn.name);
  }
}

TEST(QuarterTurnsAndReflections, ColoursTurnAsOneCycleOfFourFaces) {
  CubeState s = shiftedExample();
  TransformState t;
  xyclock(s, t);
  EXPECT_EQ(t.colorScheme[1], colorY);  // face1 <- face5
  EXPECT_EQ(t.colorScheme[2], colorG);  // face2 <- face1
  EXPECT_EQ(t.colorScheme[5], colorM);  // face5 <- face4
  EXPECT_EQ(t.colorScheme[4], colorB);  // face4 <- face2
  EXPECT_EQ(t.colorScheme[0], colorR);
  EXPECT_EQ(t.colorScheme[3], colorC);

  TransformState r;
  CubeState shifted = shiftedExample();
  reflectAxis(shifted, r, 0);
  // Reflecting x moves the zero from (2, 5, 1) to (7-2, 5, 1) = (5, 5, 1).
  EXPECT_EQ((Cell{shifted.xposition, shifted.yposition, shifted.zposition}), (Cell{5, 5, 1}));
  EXPECT_EQ(r.colorScheme[2], colorY);
  EXPECT_EQ(r.colorScheme[5], colorB);
  // The frame's x axis is flipped, so the display mirrors the view instead of redrawing it.
  EXPECT_EQ(r.currentAxes.xAxis, vector({-1, 0, 0}));
}

TEST(ReverseNumbers, FlippedNumbersAreWhereTheBaseLinesPutThemAfterTheZeroMoves) {
  const CubeState start = shiftedExample();
  CubeState s = start;
  for (int& n : s.numberArray) n = 511 - n;  // the display flips them one by one
  commitReversedNumbers(s);
  // Each shown number is its old number subtracted from 511.
  for (int k = 0; k < kCells; ++k) ASSERT_EQ(s.cubArray[k], 511 - start.cubArray[k]) << k;
  EXPECT_EQ((Cell{s.xposition, s.yposition, s.zposition}), (Cell{6, 1, 5}));
  // The controller moves cubesArray to the zero position on every pass: the
  // reversed numbers must survive that, and the cube stays magic.
  CubeState moved = s;
  // A further moveToZeroPosition must leave cubArray unchanged. This proves commitReversedNumbers
  // left cubesArray and the zero position in agreement.
  moveToZeroPosition(moved);
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), moved.cubArray));
  expectValidMagicCube(s, "reversed numbers");

  // Reversing again restores both the start numbers and the start zero position.
  for (int& n : s.numberArray) n = 511 - n;
  commitReversedNumbers(s);
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), start.cubArray));
  EXPECT_EQ((Cell{s.xposition, s.yposition, s.zposition}), (Cell{2, 5, 1}));
}

}  // namespace
}  // namespace cube
