// Input that lands only where it was aimed: controls act only on the screen
// that draws them, a release acts only on the control its press landed on,
// held columns and rows move through every slot they pass, and a running
// "Reverse Numbers" ignores clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "cube/core/cube_numbers.h"
#include "cube/gui/drag_swaps.h"
#include "cube/gui/number_reversal.h"
#include "tests/cube_gui/controller_driver.h"

using cubegui_test::arrayOption;
using cubegui_test::arraySlot;
using cubegui_test::codeButton;
using cubegui_test::Driver;
using cubegui_test::menuItem;
using cubegui_test::Point;
using cubegui_test::squaresCell;

namespace {

constexpr int kUnchosen = 3;
const Point kRotateClockwise{300, 585}, kReverseNumbers{300, 530}, kChangeView{300, 615};

// The example cube, finished, on the screen of "Modify" list item `item`.
void finishedExample(Driver& d, int item) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
  d.chooseFromList(3, item);
}

// The example cube with its nine base cubes chosen but not yet finished.
void completeExample(Driver& d) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
}

std::vector<int> cells(const Driver& d) {
  return {std::begin(d.state.numbers.cubArray), std::end(d.state.numbers.cubArray)};
}
std::vector<int> codes(const Driver& d) {
  return {std::begin(d.state.numbers.newCode), std::end(d.state.numbers.newCode)};
}

// Press at `from`, move to `to`, release there.
void pressMoveRelease(Driver& d, Point from, Point to) {
  d.moveTo(from);
  d.press();
  d.moveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
  d.moveTo(to);
  d.release();
}

}  // namespace

// The scan buttons of "Magic Constant" are drawn only in the 3-D view; in the
// squares view cells of layers 5 and 8 lie where they would be.
TEST(CubeHiddenControls, ScanAreasAreNotLiveOverTheSquares) {
  Driver d;
  finishedExample(d, 9);
  ASSERT_FALSE(d.state.control.bigCube);
  Point const underScanTypes = squaresCell(2, 0, 4, 484);               // (86, 228)
  Point const underScanPositions{86, squaresCell(2, 1, 4, 484).y - 9};  // (86, 190)
  for (Point p : {underScanTypes, underScanPositions}) {
    d.moveTo(p);
    EXPECT_FALSE(d.state.control.scant) << "no green box at " << p.x << "," << p.y;
    EXPECT_FALSE(d.state.control.scanp) << p.x << "," << p.y;
    d.click(p);
    EXPECT_EQ(d.state.control.scantActive, 0) << p.x << "," << p.y;
    EXPECT_EQ(d.state.control.scanpActive, 0) << p.x << "," << p.y;
  }
  EXPECT_EQ(d.state.control.xCheckSquare, 2) << "the click anchored the cell under it";
  EXPECT_EQ(d.state.control.yCheckSquare, 1);
  EXPECT_EQ(d.state.control.zCheckSquare, 4);

  d.chooseFromList(3, 9);  // "Big Cube": the buttons are drawn and act
  ASSERT_TRUE(d.state.control.bigCube);
  d.click(110, 235);
  EXPECT_EQ(d.state.control.scantActive, 1);
  d.click(110, 185);
  EXPECT_EQ(d.state.control.scanpActive, 1);
}

// A menu pressed and abandoned: the release lands on a screen control the press
// was never aimed at.
TEST(CubeAimedRelease, AnAbandonedMenuActsNowhere) {
  {
    Driver d;  // the Base Lines screen: the release over a code button chooses nothing
    pressMoveRelease(d, menuItem(2), codeButton(0));
    EXPECT_EQ(d.state.control.startups, 0);
    EXPECT_EQ(d.state.numbers.newCode[0], kUnchosen);
    EXPECT_EQ(d.state.numbers.pick, 0);
  }
  {
    Driver d;  // "Transformations": the release over a cell does not move the zero
    finishedExample(d, 10);
    std::vector<int> const before = cells(d);
    pressMoveRelease(d, menuItem(2), squaresCell(3, 2, 1, 483));
    EXPECT_EQ(d.state.numbers.xposition, 0);
    EXPECT_EQ(d.state.numbers.zposition, 0);
    EXPECT_EQ(cells(d), before);
    pressMoveRelease(d, menuItem(3), {300, 585});  // over "Rotate Clockwise"
    EXPECT_EQ(d.state.control.freezeSymbol, 0);
  }
}

// While building, the lists have three entries; the places of "Reset" and of
// the numbering entry are not list items, and "Quit" beneath them does not act
// while a list is open.
TEST(CubeAimedRelease, ReleasingOverAnUndrawnListItemDoesNothing) {
  {
    Driver d;
    d.moveTo(menuItem(2));
    d.press();
    d.moveTo(menuItem(8));
    EXPECT_EQ(d.state.control.startelem, 0) << "\"Reset\" is not drawn yet";
    d.release();
    EXPECT_EQ(d.quits, 0);
    EXPECT_EQ(d.state.control.startups, 0);
    EXPECT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseLines);
  }
  {
    Driver d;
    completeExample(d);
    ASSERT_TRUE(dorvanta::cubeComplete(d.state));
    d.chooseFromList(3, 12);
    EXPECT_EQ(d.quits, 0);
    EXPECT_EQ(d.state.numbers.bitCode, 0) << "the numbering entry is not drawn while building";
    EXPECT_EQ(d.state.control.stage, cube::Stage::building);
  }
  {
    Driver d;  // a press on "Quit" and its release there still end the program
    d.click(menuItem(4));
    EXPECT_EQ(d.quits, 1);
    pressMoveRelease(d, menuItem(4), {400, 300});
    EXPECT_EQ(d.quits, 1) << "a press on Quit released elsewhere";
  }
}

TEST(CubeAimedRelease, OptionListClosesOnAClickOutsideItWithoutChangingTheSlot) {
  Driver d;
  d.chooseFromList(2, 6);
  d.click(arraySlot(4));
  ASSERT_EQ(d.state.numbers.freezeelem, 16);
  d.click(600, 300);
  EXPECT_EQ(d.state.numbers.freezeelem, 0);
  EXPECT_FALSE(d.state.control.popups);
  EXPECT_EQ(d.state.numbers.newCode[4], kUnchosen);
  EXPECT_EQ(d.state.numbers.questionMarks, 27);

  // A press on an option released outside the list chooses nothing and closes nothing.
  d.click(arraySlot(4));
  pressMoveRelease(d, arrayOption(4, 0), {arrayOption(4, 0).x, 590 - 37 * 2 - 40});
  EXPECT_EQ(d.state.numbers.newCode[4], kUnchosen);
  d.click(arrayOption(4, 0));
  EXPECT_EQ(d.state.numbers.newCode[4], 0);
  EXPECT_EQ(d.state.numbers.freezeelem, 0);
}

// A press on one control released over another does nothing; so does the
// release that ends a drag of a column, a row or a slider.
TEST(CubeAimedRelease, ReleasesEndingElsewhereOrEndingADragDoNothing) {
  struct Case {
    const char* what;
    int screen;  // "Modify" list item, 0: the Base Line Array build screen
    Point from, to;
  } const cases[] = {
      {"editor column dragged onto a reverse button", 11, {250, 600}, {527, 580}},
      {"editor axis dragged onto a reverse button", 11, {225, 582}, {527, 560}},
      {"array axis name dragged onto a reverse button", 0, {160, 597}, {927, 560}},
      {"array column head dragged onto a slot", 0, {235, 627}, {395, 560}},
      {"a press on Rotate Clockwise released on a cell", 10, kRotateClockwise, {86, 228}},
      {"a press on a cell released on another cell", 10, {28, 483}, {86, 425}},
  };
  for (Case const& c : cases) {
    Driver d;
    if (c.screen == 0) {
      d.chooseFromList(2, 6);
    } else {
      finishedExample(d, c.screen);
    }
    std::vector<int> const codesBefore = codes(d), cellsBefore = cells(d);
    pressMoveRelease(d, c.from, c.to);
    EXPECT_EQ(codes(d), codesBefore) << c.what;
    EXPECT_EQ(cells(d), cellsBefore) << c.what;
    EXPECT_EQ(d.state.numbers.freezeelem, 0) << c.what;
    EXPECT_EQ(d.state.control.freezeSymbol, 0) << c.what;
  }

  // The 3-D view: a slider dragged and released off every control keeps the
  // chosen operation (a click there would cancel it).
  Driver d;
  finishedExample(d, 10);
  d.click(kChangeView);
  d.state.control.transform = false;  // the display has ended the view change
  d.state.control.cubeRotate = true;
  d.click(kRotateClockwise);
  ASSERT_EQ(d.state.control.freezeSymbol, 6);
  pressMoveRelease(d, {55, 405}, {110, 250});
  EXPECT_EQ(d.state.control.freezeSymbol, 6);
  d.click(110, 250);  // a plain click on empty space still cancels
  EXPECT_EQ(d.state.control.freezeSymbol, 0);
}

// Jumps of the mouse over several places move the held column or row through
// every place it passes; it stays the one held.
TEST(CubeDragSwaps, AJumpOverSeveralSlotsMovesTheHeldItemThroughEach) {
  Driver d;
  finishedExample(d, 11);
  cube::CubeState& s = d.state.numbers;
  struct Case {
    const char* what;
    bool editor;
    int drag, mousex, mousey, held;  // the drag reached and the place of the held item
  } const cases[] = {
      {"array column 3 to 7", false, 3, 700, 600, 7},  {"array column 9 to 1", false, 9, 200, 600, 1},
      {"array row 10 to 12", false, 10, 600, 520, 12}, {"editor column 1 to 8", true, 1, 450, 600, 8},
      {"editor column 6 to 2", true, 6, 270, 600, 2},  {"editor row 12 to 10", true, 12, 600, 600, 10},
  };
  for (Case const& c : cases) {
    std::vector<int> const before(std::begin(s.newCode), std::end(s.newCode));
    int const reached = c.editor ? dorvanta::editorDragStep(s, c.drag, c.mousex, c.mousey)
                                 : dorvanta::arrayDragStep(s, c.drag, c.mousex, c.mousey);
    ASSERT_EQ(reached, c.held) << c.what;
    // Every item between the two places moved one place towards the old one.
    std::vector<int> expected = before;
    if (c.drag <= 9) {
      auto const from = expected.begin() + 3 * (c.drag - 1), to = expected.begin() + 3 * (c.held - 1);
      if (from < to) {
        std::rotate(from, from + 3, to + 3);
      } else {
        std::rotate(to, from, from + 3);
      }
    } else {
      for (int b = 0; b < 9; ++b) {
        auto const base = expected.begin() + 3 * b;
        int const a = c.drag - 10, t = c.held - 10;
        if (a < t) {
          std::rotate(base + a, base + a + 1, base + t + 1);
        } else {
          std::rotate(base + t, base + a, base + a + 1);
        }
      }
    }
    EXPECT_EQ(std::vector<int>(std::begin(s.newCode), std::end(s.newCode)), expected) << c.what;
  }
  std::vector<int> const numbers = cells(d);
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 512u) << "still a whole cube";
}

TEST(CubeReverseNumbers, ClicksDuringTheRunAreIgnored) {
  Driver d;
  finishedExample(d, 10);
  std::vector<int> const before = cells(d);
  d.click(kReverseNumbers);
  d.click(kReverseNumbers);  // a double click
  ASSERT_EQ(d.state.control.freezeSymbol, 8);
  int frames = 0;
  for (Point p : {Point{600, 300}, squaresCell(1, 1, 0, 483), kRotateClockwise, kChangeView}) {
    dorvanta::advanceReversal(d.state, d.now);
    d.click(p);
    ++frames;
  }
  ASSERT_EQ(d.state.control.freezeSymbol, 8);
  EXPECT_FALSE(d.state.control.bigCube);
  while (d.state.control.freezeSymbol == 8 && frames < 1000) {
    dorvanta::advanceReversal(d.state, d.now);
    d.pass();
    ++frames;
  }
  for (int k = 0; k < 512; ++k) ASSERT_EQ(d.state.numbers.cubArray[k], 511 - before[k]) << k;
  EXPECT_EQ(d.state.numbers.xposition, 4);
}
