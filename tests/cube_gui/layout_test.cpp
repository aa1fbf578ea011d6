// Where a press lands on each kind of control: the areas the layout derives from the
// drawn boxes and ovals, edges included, and nothing one pixel beyond them.
#include <gtest/gtest.h>

#include <functional>

#include "cube/gui/control_ids.h"
#include "cube/gui/layout.h"

namespace {

using dorvanta::grabs::column;
using dorvanta::grabs::row;

// One row of the table: `at` is the hit test under check, called with a canvas point, and `index`
// is the answer it must give on every pixel of the box; outside the box the test only asks for a
// different answer, which may be another control or none.
struct Area {
  const char* what;
  std::function<int(int x, int y)> at;
  int index;                     // what `at` answers inside the area
  int left, right, bottom, top;  // the area's pixels, edges included
};

// For each area, the four corner pixels must answer `index`, and the pixel just past each side,
// taken at the middle of that side, must not. For example, code button 0 spans x 160..230 and y
// 542..582, so the misses are tried at (159,562), (231,562), (195,541) and (195,583).
TEST(CubeLayout, EveryControlIsHitOnItsWholeAreaAndNotBeyond) {
  // optionAt needs a slot as well as the point, so this fixes the slot and returns a two-argument
  // test that fits `at`; slot is captured by value because the inner lambda outlives the call.
  auto option = [](int slot) { return [slot](int x, int y) { return dorvanta::optionAt(slot, x, y); }; };
  Area const areas[] = {
      {"code button 0", dorvanta::codeButtonAt, 0, 160, 230, 542, 582},
      {"code button 10", dorvanta::codeButtonAt, 10, 910, 980, 542, 582},
      {"slot 0", dorvanta::slotAt, 0, 197, 273, 581, 614},
      {"slot 5 (base cube 1, pillar)", dorvanta::slotAt, 5, 277, 353, 507, 540},
      {"slot 26", dorvanta::slotAt, 26, 837, 913, 507, 540},
      {"option 0 of slot 0", option(0), 0, 176, 205, 614, 637},
      {"option 11 of slot 13", option(13), 11, 589, 618, 527, 550},
      {"conformation 0", dorvanta::conformationAt, 0, 160, 207, 615, 633},
      {"conformation 95", dorvanta::conformationAt, 95, 955, 1002, 510, 528},
      {"array column head 0", dorvanta::arrayHandleAt, column(0), 203, 269, 619, 637},
      {"array column head 8", dorvanta::arrayHandleAt, column(8), 843, 909, 619, 637},
      {"array axis name 2", dorvanta::arrayHandleAt, row(2), 128, 194, 514, 532},
      {"array Reverse 1", dorvanta::arrayReverseAt, 1, 918, 936, 545, 575},
      {"editor column head 8", dorvanta::editorHandleAt, column(8), 471, 491, 593, 613},
      {"editor axis name 0", dorvanta::editorHandleAt, row(0), 215, 235, 573, 591},
      {"editor Reverse 0", dorvanta::editorReverseAt, 0, 502, 552, 571, 589},
      {"editor Reverse 1", dorvanta::editorReverseAt, 1, 502, 552, 551, 569},
      {"editor Reverse 2", dorvanta::editorReverseAt, 2, 502, 552, 531, 549},
      {"x position field", dorvanta::positionFieldAt, 0, 625, 655, 573, 591},
      {"z position field", dorvanta::positionFieldAt, 2, 625, 655, 533, 551},
      {"Counterclockwise", dorvanta::transformButtonAt, 7, 226, 383, 547, 572},
      {"Center Point", dorvanta::transformButtonAt, 14, 886, 999, 517, 542},
  };
  for (Area const& a : areas) {
    // Integer midpoints: for slot 0 this is (197+273)/2 = 235 and (581+614)/2 = 597.
    int const midX = (a.left + a.right) / 2, midY = (a.bottom + a.top) / 2;
    for (int x : {a.left, a.right})
      for (int y : {a.bottom, a.top}) EXPECT_EQ(a.at(x, y), a.index) << a.what << " at " << x << "," << y;
    // EXPECT_NE rather than a fixed miss value, because a neighbouring control may answer there.
    EXPECT_NE(a.at(a.left - 1, midY), a.index) << a.what << ", left of it";
    EXPECT_NE(a.at(a.right + 1, midY), a.index) << a.what << ", right of it";
    EXPECT_NE(a.at(midX, a.bottom - 1), a.index) << a.what << ", below it";
    EXPECT_NE(a.at(midX, a.top + 1), a.index) << a.what << ", above it";
  }
  // Where two buttons of "Transformations" share a row of pixels, the lower one has it.
  EXPECT_EQ(dorvanta::transformButtonAt(300, 572), 7);
}

// The hit area of a menu item is its box moved three pixels down, with x unchanged.
TEST(CubeLayout, MenuItemsReachThreeBelowTheirBoxes) {
  toolkit::rect const& save = dorvanta::buildText[0];  // x 55..105, y 606..629
  // The lowest y that hits is 606 - 3 = 603.
  EXPECT_TRUE(dorvanta::overMenuItem(save, 55, 603));
  // The highest y that hits is 629 - 3 = 626.
  EXPECT_TRUE(dorvanta::overMenuItem(save, 105, 626));
  // 602 is one below the shifted area.
  EXPECT_FALSE(dorvanta::overMenuItem(save, 80, 602));
  // 627 is inside the drawn box, but above the shifted area.
  EXPECT_FALSE(dorvanta::overMenuItem(save, 80, 627));
  // The x edges are not shifted, so 54 and 106 miss.
  EXPECT_FALSE(dorvanta::overMenuItem(save, 54, 614));
  EXPECT_FALSE(dorvanta::overMenuItem(save, 106, 614));
  // At the same point, the arguments (1, 4) give 1 and (5, 8) give 5, so the answer follows the
  // first argument rather than a fixed item number.
  EXPECT_EQ(dorvanta::menuItemAt(1, 4, 80, 614), 1);
  EXPECT_EQ(dorvanta::menuItemAt(5, 8, 80, 614), 5);
}

}  // namespace
