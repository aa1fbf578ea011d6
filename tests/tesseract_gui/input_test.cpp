// Quelvarin's input: the hit tests of every grid, the draggable items a press takes hold
// of, and what a press and a release record.
#include <gtest/gtest.h>

#include <array>

#include "completed_fixture.h"

namespace quelvarin {
namespace {

TEST(QuelvarinInput, HoverTestsSeeTheCanvasPointOfAStretchedWindow) {
  testing::Driver d;
  d.moveToWindow(2 * 625 + 1, 2 * (640 - 568), 2048, 1280);  // A0, window twice the canvas
  EXPECT_EQ(d.s().abcd, 1);
  d.moveToWindow(2 * 643 + 1, 2 * (640 - 568), 2048, 1280);  // 643.5: on A0's right edge
  EXPECT_EQ(d.s().abcd, 0);
}

TEST(QuelvarinInput, CodeButtonsGiveTheCodeNumberAndShareOneHighlight) {
  struct Case {
    int x, y, abcd;
  } const cases[] = {
      {625, 568, 1},   // A0
      {625, 138, 11},  // C7, the last of the column
      {625, 545, 0},   // the 20-unit gap below A0
      {643, 568, 0},   // on A0's right edge
      {678, 569, 12},  // D0
      {764, 569, 14},  // D2
      {695, 569, 0},   // on D0's right edge, in the gap to D1
      {978, 89, 139},  // D127
  };
  for (Case const& c : cases) {
    testing::Driver d;
    d.moveTo(c.x, c.y);
    EXPECT_EQ(d.s().abcd, c.abcd) << c.x << "," << c.y;
  }
  testing::Driver d;
  d.moveTo(764, 569);
  toolkit::rect const& r = d.s().abcdSelected;
  EXPECT_EQ((std::array<float, 5>{r.left, r.right, r.top, r.bottom, r.z}),
            (std::array<float, 5>{747, 781, 580, 557, 5}));
  d.moveTo(20, 20);
  EXPECT_EQ(d.s().abcdSelected.right, 0) << "the highlight is reset on every move";
}

TEST(QuelvarinInput, ButtonsReportInEveryModeAndAxisLettersOnlyInThePlaneView) {
  testing::Driver d;
  d.moveTo(920, 94);  // MAGIC CONSTANT, drawn only on the editor
  EXPECT_TRUE(d.s().checkerScreen);
  d.moveTo(940, 579);  // reverse button of the w axis
  EXPECT_EQ(d.s().reverseScreen, 1);
  d.moveTo(940, 500);  // and of the z axis
  EXPECT_EQ(d.s().reverseScreen, 4);
  d.moveTo(760, 284);  // type 1, second cell of the first row
  EXPECT_EQ(d.s().tempType, 2);
  d.moveTo(680, 584);  // second axis letter
  EXPECT_EQ(d.s().pointer.grabbable, 0);
  d.s().screen = Screen::planeView;
  d.moveTo(680, 584);
  EXPECT_EQ(d.s().pointer.grabbable, 2);
  d.moveTo(639, 466);  // plane grid: row 1, column 1 (from 0)
  EXPECT_EQ(d.s().gridPosition, 18);
}

TEST(QuelvarinInput, PressHoldsTheItemUnderTheMouseAndOnlyAReleaseOfNothingHeldClicks) {
  testing::Driver d;
  toolkit::Pointer const& p = d.state.pointer;
  d.s().pointer.grabbable = 3;
  d.press();
  EXPECT_EQ(p.held, 3);
  EXPECT_FALSE(p.clicked());
  d.release();
  EXPECT_EQ(p.held, 0);
  EXPECT_FALSE(p.clicked()) << "the end of a drag is not a click";
  d.pass();
  d.s().pointer.grabbable = 0;
  d.press();
  d.release();
  EXPECT_TRUE(p.clicked());
  d.pass();
  EXPECT_FALSE(p.clicked()) << "a pass takes the click";
  // Over a message a press grabs nothing: the click only closes the message.
  d.s().message = "broken.txt: line 1: unknown code";
  d.s().pointer.grabbable = 3;
  d.press();
  EXPECT_EQ(p.held, 0);
  d.release();
  EXPECT_TRUE(p.clicked());
}

// The draggable items under the mouse, found where the mouse moves (no pass between the
// move and the press), edges included as drawn.
using QuelvarinGrab = testing::Completed;

TEST_F(QuelvarinGrab, EditorItemsAreNumberedColumnsRowsAndKnobs) {
  struct Case {
    int x, y, item, slider;
  } const cases[] = {
      {594, 300, 1, 0},          {617, 321, 1, 0},          {593, 310, 0, 0},
      {605, 299, 0, 0},  // column 1's handle
      {605, 322, 0, 0},          {618, 310, 0, 0},          {620, 310, 2, 0},
      {1007, 310, 16, 0},        {594, 298, 17, 0},         {1010, 284, 17, 0},
      {700, 283, 0, 0},          {700, 280, 18, 0},  // rows w..z
      {700, 244, 20, 0},         {1011, 240, 0, 0},         {700, 229, 0, 0},
      {640, 539, sliderKnob, 1}, {660, 551, sliderKnob, 1}, {661, 545, 0, 0},  // the w knob at 0
      {639, 545, 0, 0},          {690, 545, sliderKnob, 2}, {800, 539, sliderKnob, 4},
  };
  for (Case const& c : cases) {
    s().slider = 0;
    d.moveTo(c.x, c.y);
    EXPECT_EQ(d.state.pointer.grabbable, c.item) << c.x << "," << c.y;
    EXPECT_EQ(s().slider, c.slider) << c.x << "," << c.y;
  }
  s().yPos = 15;  // a knob follows its position
  d.moveTo(740, 539 - 12 * 15);
  EXPECT_EQ(d.state.pointer.grabbable, sliderKnob);
  EXPECT_EQ(s().slider, 3);
  d.moveTo(605, 313);
  d.press();
  EXPECT_EQ(d.state.pointer.held, 1) << "a press right after a move takes what is under the mouse now";
}

TEST_F(QuelvarinGrab, TheSubTypeKnobOnTheCheckerOnly) {
  d.moveTo(920, 264);  // on the knob at sub type 0, between two rows of the editor's table
  EXPECT_EQ(d.state.pointer.grabbable, 0) << "not on the editor";
  d.click(925, 94);  // MAGIC CONSTANT
  ASSERT_EQ(shownScreen(s()), Screen::checker);
  s().subType = 2;
  for (auto [x, y, item] :
       {std::array{910, 230, sliderKnob}, {930, 242, sliderKnob}, {931, 236, 0}, {920, 229, 0}}) {
    d.moveTo(x, y);
    EXPECT_EQ(d.state.pointer.grabbable, item) << x << "," << y;
  }
  EXPECT_EQ(s().slider, 5);
  d.moveTo(605, 313);  // a column handle's place
  EXPECT_EQ(d.state.pointer.grabbable, 0);
}

}  // namespace
}  // namespace quelvarin
