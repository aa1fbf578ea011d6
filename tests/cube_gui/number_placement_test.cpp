// Where the numbers of the 3-D view and of the view change go and which are
// left out by the depth cue.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cube/core/building.h"
#include "cube/core/geometry.h"
#include "cube/gui/number_placement.h"

using dorvanta::PlacedNumber;

namespace {

// The nine base cubes used across the cube tests, finished into a full 512-cell cube that both
// tests here start from.
dorvanta::DorvantaState exampleCube() {
  dorvanta::DorvantaState state;
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) cube::addBaseCube(state.numbers, i);
  cube::finishCube(state.numbers);
  return state;
}

}  // namespace

// Recomputes each cell's drawn point and shading independently of placeCubeNumbers. The placed
// list must then hold exactly the cells whose shading is at least 0.05, in increasing cell order,
// with their points moved by (512, 256) and their shading kept as alpha.
TEST(CubeNumberPlacement, ThreeDViewLeavesOutExactlyTheNumbersBelowTheDepthCue) {
  dorvanta::DorvantaState state = exampleCube();
  state.view3d.cubeOrientation = cube::quaternion(0.9f, 0.2f, -0.3f, 0.1f);
  state.view3d.cubeOrientation.normalize();
  state.numbers.bitCode = 1;
  cube::plane planes[6];
  dorvanta::restingBoxPlanes(planes);  // any box: the cut-off is what is checked
  std::vector<PlacedNumber> placed;
  dorvanta::placeCubeNumbers(state, planes, placed);
  // `next` walks `placed` in step with the kept cells; ASSERT_LT stops the loop before reading
  // past the end.
  size_t next = 0;
  for (int n = 0; n < 512; ++n) {
    cube::vector const p = state.view3d.cubeOrientation.orientedPoint(
        cube::sizeCube(n, cube::kIdentityAxes, state.view3d.rotationAxis, 0));
    float const a = cube::calculateShading(p, planes);
    if (a < 0.05f) continue;
    ASSERT_LT(next, placed.size());
    PlacedNumber const& number = placed[next++];
    EXPECT_EQ(number.cell, n);
    EXPECT_FLOAT_EQ(number.x, p.x + 512);
    EXPECT_FLOAT_EQ(number.y, p.y + 256);
    EXPECT_FLOAT_EQ(number.alpha, a);
    // The drawn value is the stored number plus one.
    EXPECT_EQ(number.value, state.numbers.cubArray[n] + 1);
  }
  // No extra entries follow the last kept cell.
  EXPECT_EQ(next, placed.size());
  // These bounds make sure the cue really drops cells, but not most of them, so the loop above
  // tests something.
  EXPECT_GT(placed.size(), 100u);
  EXPECT_LT(placed.size(), 512u);
}

// The third argument runs from 0 (the squares view) to 1 (the resting 3-D cube); at 0.5, x is
// checked to lie midway between the two ends.
TEST(CubeNumberPlacement, ViewChangeGlidesFromTheSquaresToTheRestingCube) {
  dorvanta::DorvantaState state = exampleCube();
  std::vector<PlacedNumber> squares, cube3d, halfway;
  dorvanta::placeGlidingNumbers(state, 0, squares);
  ASSERT_EQ(squares.size(), 512u);  // full brightness in the squares
  // Cell 73: layer 1, row 1, column 1, drawn at (256 + 27 + 29, 480 - 29).
  EXPECT_FLOAT_EQ(squares[73].x, 312);
  EXPECT_FLOAT_EQ(squares[73].y, 451);
  EXPECT_FLOAT_EQ(squares[73].alpha, 1);
  // At 1, each number sits on initialCube's point for its cell, moved 512 in x, with z unchanged.
  dorvanta::placeGlidingNumbers(state, 1, cube3d);
  for (const PlacedNumber& number : cube3d) {
    cube::vector const p = cube::initialCube(number.cell);
    EXPECT_FLOAT_EQ(number.x, p.x + 512);
    EXPECT_FLOAT_EQ(number.z, p.z);
  }
  dorvanta::placeGlidingNumbers(state, 0.5f, halfway);
  for (const PlacedNumber& number : halfway) {
    cube::vector const p = cube::initialCube(number.cell);
    // squares holds all 512 cells in cell order, so it can be indexed by number.cell.
    EXPECT_NEAR(number.x, (squares[static_cast<size_t>(number.cell)].x + p.x + 512) / 2, 1e-3);
  }
}
