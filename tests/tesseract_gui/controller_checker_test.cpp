// Quelvarin's checker screen: entering and leaving it, types, sub types, the timed scans
// and the magic sum.
#include <gtest/gtest.h>

#include "completed_fixture.h"
#include "tesseract/core/checker.h"
#include "tesseract/gui/drags.h"

namespace quelvarin {
namespace {

class QuelvarinChecker : public testing::Completed {
 protected:
  void enter() { d.click(925, 94); }  // MAGIC CONSTANT
};

TEST_F(QuelvarinChecker, EnteringAndLeavingSwapTheSliderPositions) {
  s().wPos = 3, s().zPos = 7;  // zero positions chosen on the editor
  d.pass();
  enter();
  EXPECT_EQ(s().screen, Screen::checker);
  EXPECT_EQ(s().editwPos, 3);
  EXPECT_EQ(s().editzPos, 7);
  EXPECT_EQ(s().wPos, 0) << "the sliders take the stored checker positions";
  s().xPos = 9;       // a checker position
  d.click(870, 325);  // base line editor
  EXPECT_EQ(s().screen, Screen::build);
  EXPECT_EQ(s().checkxPos, 9);
  EXPECT_EQ(s().wPos, 3);
  EXPECT_EQ(s().zPos, 7);
  EXPECT_EQ(s().xPos, 0);
  enter();
  EXPECT_EQ(s().xPos, 9);
  d.click(930, 45);  // CHANGE? does nothing here
  EXPECT_EQ(s().screen, Screen::checker);
}

TEST_F(QuelvarinChecker, EveryFigureSumsToTheMagicConstantAtTheShownPositions) {
  s().yPos = 5;  // roll the shown tesseract first
  d.pass();
  enter();
  d.click(679, 284);  // "1-D line"
  EXPECT_EQ(s().additionSum, tesseract::magicConstant);
  struct Case {
    int type, subType, w, x, y, z;
  } const cases[] = {{0, 0, 9, 3, 1, 0}, {3, 5, 15, 15, 0, 4}, {22, 13, 2, 7, 1, 8}, {38, 11, 5, 6, 7, 8}};
  for (Case const& c : cases) {
    s().type = c.type, s().subType = c.subType;
    s().wPos = c.w, s().xPos = c.x, s().yPos = c.y, s().zPos = c.z;
    d.pass();
    EXPECT_EQ(s().additionSum, tesseract::magicConstant) << "type " << c.type;
  }
  d.click(870, 325);
  d.click(940, 390);  // TRADITIONAL
  enter();
  EXPECT_EQ(s().additionSum, tesseract::magicConstant + 16);
}

TEST_F(QuelvarinChecker, TypeClicksAndTheSubTypeSlider) {
  enter();
  d.click(679 + 80, 284 - 20);  // type 4, "tesseract corners"
  EXPECT_EQ(s().type, 4);
  EXPECT_EQ(s().maxSubType, 8);
  s().subType = 10;  // left from a type with more sub types
  applySubTypeSlider(s());
  EXPECT_EQ(s().subType, 7);
  // Held below the last label, the slider keeps the last sub type.
  d.moveTo(920, 264 - 14 * 7);
  d.pass();
  EXPECT_EQ(s().slider, 5);
  d.press();
  d.moveTo(920, 40);
  applySubTypeSlider(s());
  EXPECT_EQ(s().subType, 7);
  d.moveTo(920, 250);
  applySubTypeSlider(s());
  EXPECT_EQ(s().subType, 1);
}

TEST_F(QuelvarinChecker, TimedPositionScanAdvancesEveryThreeTenthsOfASecond) {
  enter();
  d.click(770, 325);  // scan positions: timed
  EXPECT_EQ(s().scanpActive, 1);
  int const after = s().wPos;
  d.now += 0.2;
  d.pass();
  EXPECT_EQ(s().wPos, after);
  d.now += 0.11;
  d.pass();
  EXPECT_EQ(s().wPos, after + 1);
  s().wPos = s().xPos = s().yPos = s().zPos = 15;
  d.now += 0.35;
  d.pass();
  EXPECT_EQ(s().wPos + s().xPos + s().yPos + s().zPos, 0);
  d.click(770, 325);  // every pass
  EXPECT_EQ(s().scanpActive, 2);
  d.pass();
  d.pass();
  EXPECT_EQ(s().wPos, 2 + 1) << "one advance in the click's pass, one in each further pass";
  d.click(770, 325);  // off
  int const stopped = s().wPos;
  d.now += 5;
  d.pass();
  EXPECT_EQ(s().wPos, stopped);
}

TEST(QuelvarinCheckerOdometer, WRunsFastestAndEverythingWrapsAtTheEnd) {
  testing::Driver d;
  QuelvarinState& s = d.s();
  s.wPos = 14, s.xPos = 3;
  advancePosition(s);
  EXPECT_EQ(s.wPos, 15) << "position 16 (counted from 1) is reached";
  EXPECT_EQ(s.xPos, 3);
  advancePosition(s);
  EXPECT_EQ(s.wPos, 0);
  EXPECT_EQ(s.xPos, 4);
  s.wPos = s.xPos = s.yPos = 15, s.zPos = 2;
  advancePosition(s);
  EXPECT_EQ(s.wPos + s.xPos + s.yPos, 0);
  EXPECT_EQ(s.zPos, 3);
}

TEST_F(QuelvarinChecker, TimedTypeScanStepsThroughSubTypesThenTypes) {
  enter();
  s().type = 0, s().subType = 3;  // the last "1-D line" sub type
  d.click(670, 325);              // scan types: timed; advances at once
  EXPECT_EQ(s().type, 1);
  EXPECT_EQ(s().subType, 0);
  d.now += 0.9;
  d.pass();
  EXPECT_EQ(s().subType, 0);
  d.now += 0.15;
  d.pass();
  EXPECT_EQ(s().subType, 1);
  s().type = 38, s().subType = 11;
  d.now += 1.1;
  d.pass();
  d.now += 1.1;
  d.pass();
  EXPECT_EQ(s().type, 0);
}

}  // namespace
}  // namespace quelvarin
