// Quelvarin's controller while building: choosing codes, BACK, completion, the plane view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "quelvarin_driver.h"
#include "tesseract/core/codetree.h"

namespace quelvarin {
namespace {

using testing::Driver;

int offeredCount(const QuelvarinState& s) {
  return static_cast<int>(std::count(s.onoff.begin(), s.onoff.end(), 1));
}

TEST(QuelvarinBuilding, TheFirstClickStartsTheFirstBaseTesseractsWCode) {
  Driver d;
  d.clickCode(3);  // C0
  QuelvarinState& s = d.s();
  EXPECT_EQ(s.rawCode[0][0], 3);
  EXPECT_EQ(s.alphaNumCode[0][0], "C0");
  EXPECT_EQ(s.pick, 1);
  EXPECT_EQ(s.baseCubeNumber, 0);
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(s.onoff[static_cast<std::size_t>(i)], 0) << "own group offered";
  EXPECT_EQ(offeredCount(s), 131);
  // A greyed code is refused; so is any code outside the build screen.
  d.clickCode(4);
  EXPECT_EQ(s.pick, 1);
  s.screen = Screen::planeView;
  d.clickCode(0);
  EXPECT_EQ(s.pick, 1);
}

TEST(QuelvarinBuilding, BackWorksOnlyWithinItsRangeAndOnItsScreensButton) {
  Driver d;
  QuelvarinState& s = d.s();
  d.chooseFirstOffered(4);  // one complete base tesseract
  d.click(570, 607);        // BACK of the build screen
  EXPECT_EQ(s.baseCubeNumber, 1) << "refused with one complete base tesseract";
  d.chooseFirstOffered(5);  // two complete, one code of the third
  d.click(626, 607);        // the plane view's BACK, on the build screen: nothing
  EXPECT_EQ(s.baseCubeNumber, 2);
  EXPECT_EQ(s.pick, 1);
  d.click(570, 607);
  EXPECT_EQ(s.baseCubeNumber, 2) << "the partly chosen third is discarded";
  EXPECT_EQ(s.pick, 0);
  d.click(570, 607);
  EXPECT_EQ(s.baseCubeNumber, 1) << "then the second";
  // The 1st base tesseract alone supplies bit 0 again.
  EXPECT_EQ(*std::max_element(&s.baseCube[0][0][0][0], &s.baseCube[0][0][0][0] + 65536), 1);
  d.chooseFirstOffered(4);
  d.s().screen = Screen::planeView;
  d.click(626, 607);  // the plane view's BACK
  EXPECT_EQ(s.baseCubeNumber, 1);
}

TEST(QuelvarinBuilding, SixtyFourChoicesCompleteAMagicTesseract) {
  Driver d;
  QuelvarinState& s = d.s();
  d.chooseFirstOffered(63);
  EXPECT_EQ(s.baseCubeNumber, 15);
  d.click(570, 607);
  EXPECT_EQ(s.baseCubeNumber, 15) << "BACK refused with a code of the 16th chosen";
  d.chooseFirstOffered(1);
  EXPECT_EQ(s.completed, 1);
  EXPECT_EQ(offeredCount(s), 0);
  EXPECT_EQ(s.screen, Screen::build);
  std::vector<int> seen(65536, 0);
  for (int const* v = &s.showTesseract[0][0][0][0]; v != &s.showTesseract[0][0][0][0] + 65536; ++v)
    ++seen[*v];
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 65536);
  EXPECT_TRUE(std::equal(&s.saveCube[0][0][0][0], &s.saveCube[0][0][0][0] + 65536, &s.baseCube[0][0][0][0]));
  EXPECT_EQ(s.alphaSaveCode[15][3], s.alphaNumCode[15][3]);
  EXPECT_FALSE(s.alphaUniqueCode[0][0].empty());
}

TEST(QuelvarinBuilding, ChangeSwitchesToThePlaneViewWhereAClickChoosesThePlane) {
  Driver d;
  QuelvarinState& s = d.s();
  d.click(930, 45);  // CHANGE?
  EXPECT_EQ(s.screen, Screen::planeView);
  // Grid square in row 5, column 3 (counted from 1).
  d.click(605 + 2 * 24 + 10, 500 - 4 * 24 - 10);
  EXPECT_EQ(s.whichPlane[0], 3);
  EXPECT_EQ(s.whichPlane[1], 5);
  d.click(920, 94);  // MAGIC CONSTANT's place: nothing before completion
  EXPECT_EQ(s.screen, Screen::planeView);
  d.click(930, 45);  // RETURN?
  EXPECT_EQ(s.screen, Screen::build);
}

TEST(QuelvarinBuilding, ExitEndsTheProgramOnlyThroughTheCurrentScreensButton) {
  Driver d;
  EXPECT_EQ(d.click(625, 560), toolkit::PassOutcome::carryOn);  // the plane view's EXIT
  EXPECT_EQ(d.click(625, 94), toolkit::PassOutcome::quit);
  d.s().screen = Screen::planeView;
  EXPECT_EQ(d.click(625, 560), toolkit::PassOutcome::quit);
  d.s().screen = Screen::checker;
  EXPECT_EQ(d.click(970, 328), toolkit::PassOutcome::quit);
}

}  // namespace
}  // namespace quelvarin
