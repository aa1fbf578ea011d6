/*
 * Tests the two stage resets on the example cube. restartCube must empty the cube state, put the
 * colour scheme back in its start order and return to the building stage. gotoTransformation must
 * copy the finished cube into its snapshots once, and leave them alone when called again from the
 * transformations stage.
 */
#include "cube/core/stage_resets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cube/core/transformations.h"
#include "tests/cube/example_cube.h"

namespace cube {
namespace {

// True when every element of a C array or container equals v; an empty range also gives true.
template <typename Array>
bool allAre(const Array& values, int v) {
  return std::all_of(std::begin(values), std::end(values), [v](int x) { return x == v; });
}

TEST(StageResets, RestartEmptiesTheCubeAndRestoresTheFaceColours) {
  CubeState s = testing::exampleCube();
  TransformState t;
  // A transformation first, so the colour scheme is no longer in start order and the last check
  // can show the restart restores it.
  transformations(s, t, kParallelPlane, 15);
  // Nonzero pick and freezeelem, so their zero checks below cannot pass by default.
  s.pick = 2;
  s.freezeelem = 14;
  Stage stage = Stage::magicConstant;
  bool bigCube = true;
  restartCube(s, t, stage, bigCube);
  EXPECT_EQ(stage, Stage::building);
  EXPECT_FALSE(bigCube);
  EXPECT_TRUE(allAre(s.newCode, kUnchosenSlot));
  EXPECT_TRUE(allAre(s.showFullCodes, kNoConformation));
  EXPECT_TRUE(allAre(s.cubArray, 0));
  EXPECT_TRUE(allAre(s.cubesArray, 0));
  EXPECT_TRUE(allAre(s.onoff, 1));
  EXPECT_EQ(s.questionMarks, 27);
  for (const int v : {s.xposition, s.yposition, s.zposition, s.bcubenum, s.pick, s.freezeelem})
    EXPECT_EQ(v, 0);
  const float* const start[6] = {colorR, colorG, colorB, colorC, colorM, colorY};
  EXPECT_TRUE(std::equal(start, start + 6, t.colorScheme));
}

TEST(StageResets, GotoTransformationKeepsTheFinishedCubeOnlyOnce) {
  CubeState s = testing::exampleCube();
  Stage stage = Stage::building;
  gotoTransformation(s, stage, Stage::transformations);
  EXPECT_EQ(stage, Stage::transformations);
  EXPECT_TRUE(std::equal(std::begin(s.newCode), std::end(s.newCode), s.finalCode));
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), s.finalArray));
  EXPECT_TRUE(std::equal(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray));
  // The canonical form of the example cube: A0 B0 C0 first, C3 A0 B0 last.
  EXPECT_EQ(s.uniqueCode[0] * 144 + s.uniqueCode[1] * 12 + s.uniqueCode[2], 0 * 144 + 1 * 12 + 4);
  EXPECT_EQ(s.uniqueCode[24] * 144 + s.uniqueCode[25] * 12 + s.uniqueCode[26], 7 * 144 + 0 * 12 + 1);

  // A second call with the stage already set copies nothing.
  s.cubArray[0] = 999;
  // Both live arrays are changed, so any copy into the snapshots would show up in the checks
  // below.
  s.newCode[0] = kUnchosenSlot;
  gotoTransformation(s, stage, Stage::baseLineEditor);
  EXPECT_EQ(stage, Stage::baseLineEditor);
  EXPECT_NE(s.finalArray[0], 999);
  EXPECT_NE(s.finalCode[0], kUnchosenSlot);
}

}  // namespace
}  // namespace cube
