// Quelvarin's input callbacks: the canvas mapping and the hit tests of every grid.
#include <gtest/gtest.h>

#include "quelvarin_driver.h"

namespace quelvarin {
namespace {

TEST(QuelvarinInput, MapsWindowPixelsToTheCanvasByTruncation) {
  testing::Driver d;
  posit(d.s(), 1023, 0, 2048, 1280);  // a window twice the canvas
  EXPECT_EQ(d.s().mousex, 511);
  EXPECT_EQ(d.s().mousey, 640);
  posit(d.s(), 301, 301, 1024, 640);
  EXPECT_EQ(d.s().mousex, 301);
  EXPECT_EQ(d.s().mousey, 339);
}

TEST(QuelvarinInput, CodeButtonsGiveTheCodeNumberAndShareOneHighlight) {
  struct Case {
    int x, y, abcd;
  } const cases[] = {
      {625, 568, 1},    // A0
      {625, 138, 11},   // C7, the last of the column
      {625, 545, 0},    // the 20-unit gap below A0
      {643, 568, 0},    // on A0's right edge
      {678, 569, 12},   // D0
      {764, 569, 14},   // D2
      {695, 569, 0},    // on D0's right edge, in the gap to D1
      {978, 89, 139},   // D127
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
  EXPECT_EQ(d.s().checkerScreen, 1);
  d.moveTo(940, 579);  // reverse button of the w axis
  EXPECT_EQ(d.s().reverseScreen, 1);
  d.moveTo(940, 500);  // and of the z axis
  EXPECT_EQ(d.s().reverseScreen, 4);
  d.moveTo(760, 284);  // type 1, second cell of the first row
  EXPECT_EQ(d.s().tempType, 2);
  d.moveTo(680, 584);  // second axis letter
  EXPECT_EQ(d.s().upDown, 0);
  d.s().buildCube = 1;
  d.moveTo(680, 584);
  EXPECT_EQ(d.s().upDown, 2);
  d.moveTo(639, 466);  // plane grid: row 1, column 1 (from 0)
  EXPECT_EQ(d.s().gridPosition, 18);
}

TEST(QuelvarinInput, PressHoldsTheItemUnderTheMouseAndOnlyAReleaseOfNothingHeldClicks) {
  testing::Driver d;
  d.s().upDown = 3;
  mouse(d.s(), true);
  EXPECT_EQ(d.s().drag, 3);
  EXPECT_EQ(d.s().click, 0);
  mouse(d.s(), false);
  EXPECT_EQ(d.s().drag, 0);
  EXPECT_EQ(d.s().click, 0) << "the end of a drag is not a click";
  d.s().upDown = 0;
  mouse(d.s(), true);
  mouse(d.s(), false);
  EXPECT_EQ(d.s().click, 1);
  EXPECT_TRUE(keyboard(27));
  EXPECT_FALSE(keyboard('q'));
}

}  // namespace
}  // namespace quelvarin
