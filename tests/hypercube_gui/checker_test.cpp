// Sorimath's checker screen: addition types, sliders and the timed scans.
#include <gtest/gtest.h>

#include "hypercube/core/checker.h"
#include "hypercube/gui/sliders.h"
#include "sorimath_driver.h"

namespace sorimath::testing {
namespace {

// A finished hypercube on the checker screen.
class SorimathChecker : public ::testing::Test {
 protected:
  static Driver finished() {
    Driver d;
    d.typeValidRows(25);
    d.click(verifyAt);
    EXPECT_TRUE(d.state.hyperDone);
    return d;
  }
  void SetUp() override {
    static const Driver done = finished();
    d.state = done.state;
  }
  Driver d;
};

TEST_F(SorimathChecker, AClickOnAnAdditionTypeSelectsItAndItsSubTypes) {
  d.click(additionType(6));
  EXPECT_EQ(d.state.type, 6);
  EXPECT_EQ(d.state.maxSubType, 16);
  // The 5-D diagonal "v+,w+,x+,y+,z+" from (0, 0, 0, 0, 0) runs through (j, j, j, j, j).
  EXPECT_EQ(d.state.addPos[7][0], 7);
  EXPECT_EQ(d.state.addPos[7][4], 7);
}

TEST_F(SorimathChecker, TypesScanOncePerSecondWhenSlowAndWrapAfterTheLastType) {
  d.now = 10.0;
  d.click(scanTypesAt);
  EXPECT_EQ(d.state.scantActive, 1);
  d.moveTo(nowhere);
  EXPECT_EQ(d.state.subType, 1);  // the first slow step comes at once
  const struct {
    double now;
    int type, subType;
  } steps[] = {{10.5, 0, 1}, {11.0, 0, 2}, {11.9, 0, 2},
               {12.0, 0, 3}, {13.0, 0, 4}, {14.0, 1, 0}};  // after "fifth" comes "2-D diagonals" sub type 0
  for (const auto& step : steps) {
    d.now = step.now;
    d.pass();
    EXPECT_EQ(d.state.type, step.type) << step.now;
    EXPECT_EQ(d.state.subType, step.subType) << step.now;
  }
  d.state.type = 7;
  d.state.subType = 15;
  d.now = 15.0;
  d.pass();
  EXPECT_EQ(d.state.type, 0);
  EXPECT_EQ(d.state.subType, 0);
  // Fast: every pass; then off.
  d.click(scanTypesAt);
  EXPECT_EQ(d.state.scantActive, 2);
  const int subType = d.state.subType;
  d.pass();
  EXPECT_EQ(d.state.subType, subType + 1);
  d.click(scanTypesAt);
  EXPECT_EQ(d.state.scantActive, 0);
  d.pass();
  EXPECT_EQ(d.state.subType, subType + 1);
}

TEST_F(SorimathChecker, AfterEveryPassOfAFastTypeScanTheFigureBelongsToTheTypeShown) {
  d.click(additionType(7));  // hypercube corners: 16 sub types, then 5 of type 0
  d.click(scanTypesAt);
  d.click(scanTypesAt);
  ASSERT_EQ(d.state.scantActive, 2);
  d.moveTo(nowhere);
  bool wrapped = false;
  for (int pass = 0; pass < 40; ++pass) {
    const int typeBefore = d.state.type;
    d.pass();
    wrapped = wrapped || d.state.type != typeBefore;
    ASSERT_EQ(d.state.maxSubType, hypercube::subTypeCount(d.state.type)) << "pass " << pass;
    ASSERT_LT(d.state.subType, d.state.maxSubType) << "pass " << pass;
  }
  EXPECT_TRUE(wrapped);
}

TEST(SorimathCompletion, ThePassThatCompletesShowsTheFirstFiguresSum) {
  Driver d;
  d.typeValidRows(25);
  d.click(verifyAt);
  ASSERT_TRUE(d.state.hyperDone);
  EXPECT_EQ(d.state.sumNums[32], 536870896);
}

TEST(SorimathCompletion, SearchOnAFullValidTableNeitherCompletesNorKeepsSearching) {
  Driver d;
  d.typeValidRows(25);
  d.click(searchAt);
  d.pass();
  d.pass();
  EXPECT_FALSE(d.state.hyperDone);
  EXPECT_FALSE(d.state.doSearch);
  d.click(verifyAt);
  EXPECT_TRUE(d.state.hyperDone);
}

TEST_F(SorimathChecker, PositionsScanLikeAnOdometer) {
  d.click(scanPositionsAt);
  d.click(scanPositionsAt);
  ASSERT_EQ(d.state.scanpActive, 2);
  d.moveTo(nowhere);
  for (int i = 0; i < 30; ++i) d.pass();
  EXPECT_EQ(d.state.slide[0], 31);
  d.pass();
  EXPECT_EQ(d.state.slide[0], 0);
  EXPECT_EQ(d.state.slide[1], 1);
  for (int& s : d.state.slide) s = 31;
  d.pass();
  for (int s : d.state.slide) EXPECT_EQ(s, 0);
  // Slow: every 0.3 s.
  d.click(scanPositionsAt);
  d.click(scanPositionsAt);
  ASSERT_EQ(d.state.scanpActive, 1);
  const int v = d.state.slide[0];
  d.now = 100.2;
  d.pass();
  d.now = 100.3;
  d.pass();
  EXPECT_EQ(d.state.slide[0], v + 1);
  d.now = 100.49;
  d.pass();
  EXPECT_EQ(d.state.slide[0], v + 1);
  d.now = 100.6;
  d.pass();
  EXPECT_EQ(d.state.slide[0], v + 2);
  EXPECT_EQ(d.state.sumNums[32], 536870896);
}

TEST_F(SorimathChecker, SlidersAreGrabbedAtTheirKnobAndFollowTheMouse) {
  Knob knobs[knobCount];
  // Grab the w knob (position 0: y 457 to 469) and drag it below its track.
  d.moveTo({392 + 50, 460});
  d.pass();
  EXPECT_EQ(d.state.pointer.grabbable, positionKnob(1));
  d.press();
  d.moveTo({392 + 50, 40});
  d.pass();
  dragSliders(d.state, knobs);
  EXPECT_EQ(d.state.slide[1], 31);
  EXPECT_TRUE(knobs[1].dragged);
  EXPECT_FLOAT_EQ(knobs[1].y[1], 91);
  // Above the top of the track.
  d.moveTo({392 + 50, 600});
  dragSliders(d.state, knobs);
  EXPECT_EQ(d.state.slide[1], 0);
  d.moveTo({392 + 50, 469 - 12 * 9 - 5});
  dragSliders(d.state, knobs);
  EXPECT_EQ(d.state.slide[1], 9);
  d.release();
  d.pass();
  EXPECT_EQ(d.state.pointer.held, 0);
  EXPECT_EQ(d.state.addPos[0][1], 9);
  dragSliders(d.state, knobs);
  EXPECT_FALSE(knobs[1].dragged);
  EXPECT_FLOAT_EQ(knobs[1].y[1], 463 - 12 * 9);

  // The sub-type slider: "2-D diagonals" sub type 17, then "1-D lines" keeps the last sub type.
  d.click(additionType(1));
  d.moveTo({653, 396});
  d.pass();
  EXPECT_EQ(d.state.pointer.grabbable, subTypeKnob);
  d.press();
  d.moveTo({653, 396 - 16 * 17});
  dragSliders(d.state, knobs);
  EXPECT_EQ(d.state.subType, 17);
  d.release();
  d.click(additionType(0));
  dragSliders(d.state, knobs);
  EXPECT_EQ(d.state.subType, 4);
}

// Each knob is grabbed on its drawn triangle's box, edges included, wherever its slider
// stands: a position knob 20 wide from x 382 + 50k, from 454 - 12 * position up 12; the
// sub-type knob from x 643, from 390 - 16 * sub type up 12. One pixel beyond grabs nothing.
TEST_F(SorimathChecker, EachKnobIsGrabbedOnItsBoxEdgesIncluded) {
  d.click(additionType(1));  // 20 sub types
  d.state.slide[0] = 0;
  d.state.slide[2] = 7;
  d.state.slide[4] = 31;
  d.state.subType = 13;
  const struct {
    int knob, left, bottom;
  } knobs[] = {{positionKnob(0), 382, 454},
               {positionKnob(1), 432, 454},
               {positionKnob(2), 482, 454 - 12 * 7},
               {positionKnob(4), 582, 454 - 12 * 31},
               {subTypeKnob, 643, 390 - 16 * 13}};
  for (const auto& k : knobs) {
    SCOPED_TRACE(k.knob);
    for (const CanvasPoint at : {CanvasPoint{k.left, k.bottom}, CanvasPoint{k.left + 20, k.bottom + 12},
                                 CanvasPoint{k.left + 10, k.bottom + 6}}) {
      d.moveTo(at);
      EXPECT_EQ(d.state.pointer.grabbable, k.knob) << at.x << "," << at.y;
    }
    for (const CanvasPoint at :
         {CanvasPoint{k.left - 1, k.bottom}, CanvasPoint{k.left + 21, k.bottom + 12},
          CanvasPoint{k.left, k.bottom - 1}, CanvasPoint{k.left + 20, k.bottom + 13}}) {
      d.moveTo(at);
      EXPECT_EQ(d.state.pointer.grabbable, 0) << at.x << "," << at.y;
    }
  }
  // Pressed there, the knob is held and follows the mouse; a scan moving the knob away
  // while it rests moves where it is grabbed.
  d.moveTo({392, 460});
  d.press();
  EXPECT_EQ(d.state.pointer.held, positionKnob(0));
  d.release();
  d.pass();
  d.state.slide[0] = 3;
  d.pass();
  EXPECT_EQ(d.state.pointer.grabbable, 0);
  d.moveTo({392, 460 - 36});
  EXPECT_EQ(d.state.pointer.grabbable, positionKnob(0));
}

TEST_F(SorimathChecker, APressAwayFromEveryKnobGrabsNothing) {
  d.moveTo({392, 460});  // over the v knob ...
  d.pass();
  EXPECT_EQ(d.state.pointer.grabbable, positionKnob(0));
  d.moveTo(scanTypesAt);  // ... then away, and a press on "scan" "types"
  d.pass();
  d.press();
  Knob knobs[knobCount];
  dragSliders(d.state, knobs);
  EXPECT_EQ(d.state.pointer.held, 0);
  EXPECT_EQ(d.state.slide[0], 0);
  d.release();
  d.pass();
  EXPECT_EQ(d.state.scantActive, 1);
}

}  // namespace
}  // namespace sorimath::testing
