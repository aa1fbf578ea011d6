// The controller of the finished-cube screens ("Transformations", "Base Line
// Editor", "Magic Constant"), the display's reversal of the numbers and its
// drag-and-drop swaps, each driven as a person would with a controlled clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "cube/core/cube_numbers.h"
#include "cube/core/transformations.h"
#include "cube/gui/drag_swaps.h"
#include "cube/gui/number_reversal.h"
#include "cube/gui/control_ids.h"
#include "tests/cube_gui/controller_driver.h"

using cubegui_test::Driver;
using cubegui_test::Point;

namespace {

const Point kRotateClockwise{300, 585}, kCounterclockwise{300, 560}, kReverseNumbers{300, 530},
    kParallelPlane{740, 580}, kCenterPoint{940, 530}, kChangeView{300, 615}, kOnModel{512, 572},
    kScanTypes{110, 235}, kScanPositions{110, 185};

// The example cube, finished, on the screen of "Modify" list item `item`.
void finishedExample(Driver& d, int item) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
  d.chooseFromList(3, item);
}

int shown(const Driver& d, int x, int y, int z) { return d.state.numbers.cubArray[x + 8 * y + 64 * z]; }

std::vector<int> cells(const Driver& d) {
  return {std::begin(d.state.numbers.cubArray), std::end(d.state.numbers.cubArray)};
}

}  // namespace

TEST(CubeTransformationsController, ChooseAimAndConfirmARotation) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.moveTo(kRotateClockwise);
  EXPECT_EQ(d.state.control.cubShift, 6);
  d.click(kRotateClockwise);
  EXPECT_EQ(d.state.control.freezeSymbol, 6);
  EXPECT_FALSE(d.state.control.cubeRotate);

  d.pickName = cube::kFacePairZ;  // the front face: the pair across z
  d.pickSingleFace = 18;          // face 3, the positive side
  d.moveTo(kOnModel);
  EXPECT_EQ(d.state.control.cubShift, 15);
  EXPECT_EQ(d.state.control.preSelection, 3);
  d.click(kOnModel);
  EXPECT_EQ(d.state.control.freezeSymbol, 15) << "the picked symbol runs until the display ends it";
  EXPECT_EQ(d.state.view3d.rotateAngle, 90);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      for (int z = 0; z < 8; ++z) ASSERT_EQ(shown(d, x, y, z), before[y + 8 * (7 - x) + 64 * z]);
  EXPECT_EQ(d.state.numbers.numberArray[5], d.state.numbers.cubArray[5]);
}

TEST(CubeTransformationsController, ClockwiseOnANegativeFaceTurnsTheOtherWay) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.click(kRotateClockwise);
  d.pickName = cube::kFacePairZ;
  d.pickSingleFace = 15;  // face 0, the back
  d.click(kOnModel);
  EXPECT_EQ(d.state.view3d.rotateAngle, -90);
  // Three quarter turns: D'(x, y, z) = D(7 - y, x, z).
  EXPECT_EQ(shown(d, 0, 0, 0), before[7 + 0 + 0]);
  EXPECT_EQ(shown(d, 2, 5, 3), before[(7 - 5) + 8 * 2 + 64 * 3]);
}

TEST(CubeTransformationsController, EmptySpaceOrAButtonWhileAimingCancels) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.click(kParallelPlane);
  EXPECT_EQ(d.state.control.freezeSymbol, 9);
  d.pickName = -1;
  d.click(kOnModel);  // nothing picked there
  EXPECT_EQ(d.state.control.freezeSymbol, 0);
  EXPECT_TRUE(d.state.control.cubeRotate);
  d.click(kRotateClockwise);
  d.click(kCounterclockwise);  // while aiming the buttons are not under the mouse
  EXPECT_EQ(d.state.control.freezeSymbol, 0);
  EXPECT_EQ(cells(d), before);
}

TEST(CubeTransformationsController, CenterPointAndClickingACellMoveTheNumbers) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.click(kCenterPoint);
  EXPECT_EQ(d.state.control.freezeSymbol, 0);
  EXPECT_TRUE(d.state.control.cubeRotate);
  EXPECT_EQ(shown(d, 7, 7, 7), before[0]);
  EXPECT_EQ(shown(d, 2, 0, 6), before[5 + 8 * 7 + 64 * 1]);
  EXPECT_EQ(cells(d),
            std::vector<int>(std::begin(d.state.numbers.numberArray), std::end(d.state.numbers.numberArray)));

  d.click(cubegui_test::squaresCell(2, 3, 5, 483));
  EXPECT_EQ(d.state.numbers.xposition, 2);
  EXPECT_EQ(d.state.numbers.yposition, 3);
  EXPECT_EQ(d.state.numbers.zposition, 5);
  EXPECT_EQ(shown(d, 2, 3, 5), 0);
  d.chooseFromList(3, 12);  // numbered 1..512: the clicked cell shows 1
  EXPECT_EQ(shown(d, 2, 3, 5) + d.state.numbers.bitCode, 1);
}

TEST(CubeTransformationsController, ViewChangeAndSlidersOfTheThreeDView) {
  Driver d;
  finishedExample(d, 10);
  d.now = 2000;
  d.click(kChangeView);
  EXPECT_TRUE(d.state.control.bigCube);
  EXPECT_TRUE(d.state.control.transform);
  EXPECT_EQ(d.state.control.starttimer, 2000);
  d.moveTo(95 + 10, 411 - 4);
  EXPECT_EQ(d.state.pointer.grabbable, 0) << "no sliders are drawn during the view change";
  d.state.control.transform = false;  // the display ends the view change
  d.state.control.cubeRotate = true;
  // On the sliders the zero follows them; elsewhere they follow the zero.
  d.state.control.yCheckSquare = 6;
  d.moveTo(100, 300);
  EXPECT_EQ(d.state.numbers.yposition, 6);
  EXPECT_EQ(shown(d, 0, 6, 0), 0);
  d.moveTo(95 + 10, 411 - 18 * 6 - 4);  // on the y knob
  EXPECT_EQ(d.state.pointer.grabbable, dorvanta::grabs::knob(1));
  d.moveTo(600, 300);
  EXPECT_EQ(d.state.pointer.grabbable, 0);
}

TEST(CubeReverseNumbers, PreviewWhileHoveredCompletesAfterTheClick) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.moveTo(kReverseNumbers);
  ASSERT_EQ(d.state.control.cubShift, 8);
  // Three seconds of hovering: one cell at once, then one every 0.1 seconds.
  for (int frame = 0; frame <= 300; ++frame) dorvanta::advanceReversal(d.state, d.now + frame * 0.01);
  int const previewed = d.state.animation.invCount;
  EXPECT_GE(previewed, 30);
  EXPECT_LE(previewed, 31);
  EXPECT_EQ(d.state.numbers.numberArray[0], 511 - before[0]);
  EXPECT_EQ(d.state.numbers.numberArray[previewed], before[previewed]);

  d.now += 3;
  d.click(kReverseNumbers);
  EXPECT_EQ(d.state.control.freezeSymbol, 8);
  EXPECT_TRUE(d.state.control.cubeRotate);
  int frames = 0;
  while (d.state.control.freezeSymbol == 8 && frames < 1000) {
    dorvanta::advanceReversal(d.state, d.now);
    d.pass();
    ++frames;
  }
  EXPECT_LE(frames, (512 - previewed) / 2 + 1);
  for (int k = 0; k < 512; ++k) ASSERT_EQ(d.state.numbers.cubArray[k], 511 - before[k]) << k;
  EXPECT_EQ(d.state.numbers.xposition, 4);
  EXPECT_EQ(d.state.numbers.zposition, 4);
}

TEST(CubeReverseNumbers, LeavingTheButtonThrowsThePreviewAway) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.moveTo(kReverseNumbers);
  for (int frame = 0; frame < 10; ++frame) dorvanta::advanceReversal(d.state, d.now + frame * 0.2);
  EXPECT_NE(d.state.numbers.numberArray[3], before[3]);
  d.moveTo(600, 560);  // on no cell and no button
  dorvanta::advanceReversal(d.state, d.now + 5);
  EXPECT_EQ(d.state.animation.invCount, 0);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), d.state.numbers.numberArray));
  EXPECT_EQ(cells(d), before);
}

// Found by the controller fuzz test: the mouse jumps from the previewing button straight
// onto a cell, a click there moves the zero (and renews the numbers the preview turns),
// then "Reverse Numbers" is clicked. Every number must be turned exactly once.
TEST(CubeReverseNumbers, AZeroMovedDuringThePreviewLeavesAWholeReversal) {
  Driver d;
  finishedExample(d, 10);
  d.moveTo(kReverseNumbers);
  dorvanta::advanceReversal(d.state, d.now);  // the preview turns its first number
  ASSERT_EQ(d.state.animation.invCount, 1);
  d.click(cubegui_test::squaresCell(4, 2, 6, 483));
  ASSERT_EQ(d.state.numbers.xposition, 4);
  std::vector<int> const before = cells(d);
  d.click(kReverseNumbers);
  ASSERT_EQ(d.state.control.freezeSymbol, 8);
  for (int frames = 0; d.state.control.freezeSymbol == 8 && frames < 1000; ++frames) {
    dorvanta::advanceReversal(d.state, d.now);
    d.pass();
  }
  std::vector<int> sorted = cells(d);
  std::sort(sorted.begin(), sorted.end());
  for (int n = 0; n < 512; ++n) ASSERT_EQ(sorted[n], n) << "every number once";
  for (int k = 0; k < 512; ++k) ASSERT_EQ(d.state.numbers.numberArray[k], 511 - before[k]) << k;
}

TEST(CubeBaseLineEditor, ReverseButtonsAndTypedZeroPosition) {
  Driver d;
  finishedExample(d, 11);
  d.moveTo(527, 580);
  EXPECT_EQ(d.state.control.reverse, 1);
  int const rowSlot = d.state.numbers.newCode[0];
  d.click(527, 580);
  EXPECT_EQ(d.state.numbers.newCode[0], cube::switchCode[rowSlot]);
  EXPECT_EQ(shown(d, 0, 0, 0), 0) << "Reverse keeps the zero in place";

  d.moveTo(640, 541);  // the z position field
  EXPECT_EQ(d.state.control.translate, 3);
  d.type('9');  // not a typed value
  EXPECT_EQ(d.state.numbers.zposition, 0);
  d.type('6');
  EXPECT_EQ(d.state.numbers.zposition, 5);
  EXPECT_EQ(shown(d, 0, 0, 5), 0);
  d.moveTo(250, 600);  // a column head: draggable
  EXPECT_EQ(d.state.control.handle, 1);
  EXPECT_EQ(d.state.pointer.grabbable, dorvanta::grabs::column(0));
}

TEST(CubeDragSwaps, ColumnsAndRowsChangePlaceWithTheirNeighbour) {
  Driver d;
  finishedExample(d, 11);
  cube::CubeState& s = d.state.numbers;
  int const third = s.newCode[6], fourth = s.newCode[9];
  // Base Line Array: the third column dragged right swaps with the fourth at x 441.
  EXPECT_EQ(dorvanta::arrayDragStep(s, 3, 440, 600), 3);
  EXPECT_EQ(dorvanta::arrayDragStep(s, 3, 441, 600), 4);
  EXPECT_EQ(s.newCode[9], third);
  EXPECT_EQ(s.newCode[6], fourth);
  // Editor: the first column swaps with the second as soon as x reaches 268.
  int const first = s.newCode[0], second = s.newCode[3];
  EXPECT_EQ(dorvanta::editorDragStep(s, 1, 267, 600), 1);
  EXPECT_EQ(dorvanta::editorDragStep(s, 1, 268, 600), 2);
  EXPECT_EQ(s.newCode[0], second);
  EXPECT_EQ(s.newCode[3], first);
  // Editor: the row axis dragged down one place swaps rows and columns everywhere.
  int const row0 = s.newCode[0], column0 = s.newCode[1];
  EXPECT_EQ(dorvanta::editorDragStep(s, 10, 600, 572), 11);
  EXPECT_EQ(s.newCode[1], row0);
  EXPECT_EQ(s.newCode[0], column0);
  EXPECT_EQ(dorvanta::editorDragStep(s, 11, 600, 551), 12) << "below y 552 targets the pillar";
}

TEST(CubeMagicConstant, TimedAndFastScansOfTypesAndPositions) {
  Driver d;
  finishedExample(d, 9);
  EXPECT_EQ(d.state.numbers.additionSum, 2044);
  d.click(215, 515);  // "cube diagonals"
  EXPECT_EQ(d.state.control.checkType, 4);
  d.click(900, 555);  // its third sub type
  EXPECT_EQ(d.state.control.orientationType, 2);
  d.click(215, 595);  // "1-D lines": sub type 2 ("pillar") is still one of its sub types
  EXPECT_EQ(d.state.control.orientationType, 2);
  d.click(215, 575);  // two sub types only: back to the first
  EXPECT_EQ(d.state.control.orientationType, 0);

  // Timed type scan: the first step at once, then at most one every 2.5 seconds,
  // through all sub types of a type before the next type. The scan buttons are
  // drawn in the 3-D view.
  d.chooseFromList(3, 9);
  ASSERT_TRUE(d.state.control.bigCube);
  d.click(kScanTypes);
  EXPECT_EQ(d.state.control.scantActive, 1);
  EXPECT_EQ(d.state.control.orientationType, 1);
  double const start = d.state.control.typeTimer;
  d.now = start + 2.4;
  d.pass();
  EXPECT_EQ(d.state.control.orientationType, 1);
  d.now = start + 2.5;
  d.pass();
  EXPECT_EQ(d.state.control.checkType, 2);
  EXPECT_EQ(d.state.control.orientationType, 0);
  d.now = start + 5.0;
  d.pass();
  EXPECT_EQ(d.state.control.orientationType, 1);
  d.click(kScanTypes);  // now a step every pass; the release pass itself steps to type 3
  EXPECT_EQ(d.state.control.checkType, 3);
  // Sub types of types 3..19: 2, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, then six times 3.
  for (int k = 0; k < 48; ++k) d.pass();
  EXPECT_EQ(d.state.control.checkType, 19);
  EXPECT_EQ(d.state.control.orientationType, 2);
  d.pass();
  EXPECT_EQ(d.state.control.checkType, 0);
  EXPECT_EQ(d.state.control.orientationType, 0);
  d.click(kScanTypes);
  EXPECT_EQ(d.state.control.scantActive, 0);

  // Position scan every pass: the anchored cell visits all 512 cells, sums stay magic.
  d.click(kScanPositions);
  d.click(kScanPositions);
  ASSERT_EQ(d.state.control.scanpActive, 2);
  std::vector<bool> visited(512, false);
  for (int k = 0; k < 512; ++k) {
    d.pass();
    dorvanta::ControllerState const& c = d.state.control;
    visited[c.xCheckSquare + 8 * c.yCheckSquare + 64 * c.zCheckSquare] = true;
    ASSERT_EQ(d.state.numbers.additionSum, 2044);
  }
  EXPECT_TRUE(std::all_of(visited.begin(), visited.end(), [](bool v) { return v; }));
}

TEST(CubeReverseNumbers, LeavingThePanelDuringTheReversalFinishesIt) {
  for (int item : {9, 11}) {  // Magic Constant, Base Line Editor
    Driver d;
    finishedExample(d, 10);
    std::vector<int> const before = cells(d);
    d.click(kReverseNumbers);
    for (int frame = 0; frame < 5; ++frame) dorvanta::advanceReversal(d.state, d.now);
    ASSERT_EQ(d.state.control.freezeSymbol, 8);
    d.chooseFromList(3, item);
    EXPECT_EQ(d.state.control.freezeSymbol, 0) << item;
    for (int k = 0; k < 512; ++k) ASSERT_EQ(d.state.numbers.cubArray[k], 511 - before[k]) << item << " " << k;
    EXPECT_TRUE(std::equal(before.begin(), before.end(), d.state.numbers.numberArray, [](int b, int n) {
      return n == 511 - b;
    })) << item;
    EXPECT_EQ(d.state.numbers.xposition, 4) << item;
  }
}

TEST(CubeReverseNumbers, RestartDuringTheReversalStopsIt) {
  Driver d;
  finishedExample(d, 10);
  d.click(kReverseNumbers);
  dorvanta::advanceReversal(d.state, d.now);
  ASSERT_EQ(d.state.control.freezeSymbol, 8);
  d.chooseFromList(2, 7);
  EXPECT_EQ(d.state.control.freezeSymbol, 0);
  EXPECT_EQ(d.state.animation.invCount, 0);
  finishedExample(d, 10);
  std::vector<int> const built = cells(d);
  dorvanta::advanceReversal(d.state, d.now);
  EXPECT_TRUE(std::equal(built.begin(), built.end(), d.state.numbers.numberArray));
}
