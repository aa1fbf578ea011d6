// The base line editor and the checker screen as drawn, on a completed tesseract.
#include <memory>

#include "completed_fixture.h"
#include "screen_fixture.h"
#include "tesseract/core/checker.h"

namespace quelvarin {
namespace {

using testing::coloured;
using testing::placed;
using toolkit::alignCenter;

// The exact colour of the magic sum and of the slider numbers; coloured() compares floats for
// equality, so these must match the drawn colour exactly.
constexpr std::array<float, 3> yellow{1, 1, 0};

using CompletedScreen = testing::CompletedOver<testing::Screen>;

using QuelvarinEditorScreen = CompletedScreen;

TEST_F(QuelvarinEditorScreen, ReplacesTheChoosingPanelWithTheTablesButtonsAndSliders) {
  d.pass();
  frame();
  EXPECT_TRUE(texts("Pick code for w axis of 1st base tesseract!").empty());
  EXPECT_TRUE(texts("D").empty()) << "no code buttons";
  EXPECT_TRUE(placed(only("MAGIC TESSERACT COMPLETED"), 299, 600, alignCenter, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(placed(only("BASE LINE EDITOR"), 810, 610, alignCenter, GLUT_BITMAP_HELVETICA_18));
  only("Zero Position Sliders");
  EXPECT_TRUE(placed(only("TRADITIONAL"), 940, 382, alignCenter, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(placed(only("MAGIC CONSTANT"), 926, 87, alignCenter, GLUT_BITMAP_HELVETICA_18));
  only("SAVE");
  only("reverse file codes");
  int sliderSixteens = 0;
  // Slider positions are 12 units apart from 545, so position 15 sits at 545 - 180 = 365. Only
  // yellow "16"s at that height are counted, which leaves out any "16" in the tables.
  for (auto const& t : texts("16")) sliderSixteens += coloured(t, yellow) && t.y == 545 - 12 * 15;
  EXPECT_EQ(sliderSixteens, 4) << "one number 16 under each slider";
  // The current table, column i and row j, and the unique table below it.
  for (int i : {0, 7, 15})
    for (int j = 0; j < 4; ++j) {
      // Cell centres of the current table are 26 units apart across and 18 down, so column 7, row
      // 2 is at (787, 254). The unique table's cells are the same but 115 units lower.
      EXPECT_EQ(at(static_cast<float>(605 + 26 * i), static_cast<float>(290 - 18 * j)),
                s().alphaNumCode[i][j]);
      EXPECT_EQ(at(static_cast<float>(605 + 26 * i), static_cast<float>(175 - 18 * j)),
                s().alphaUniqueCode[i][j]);
    }
  EXPECT_EQ(testing::Screen::pixel(605, 313), (std::array<int, 3>{0, 0, 0})) << "the handle of column 1";
  EXPECT_EQ(testing::Screen::pixel(645, 548), (std::array<int, 3>{255, 255, 217})) << "the w slider at 1";
}

TEST_F(QuelvarinEditorScreen, TraditionalShowsValuesFromOneAndTheButtonNamesTheOtherWay) {
  // The TRADITIONAL button. After the click, values are drawn from 1 and the button reads BASE
  // LINE.
  d.click(940, 390);
  frame();
  only("BASE LINE");
  EXPECT_TRUE(texts("TRADITIONAL").empty());
  EXPECT_EQ(at(45, 553), "1");
  // Big-square cells step 34 units, so cell (15, 15) is at (555, 43). It shows the stored value
  // plus one.
  EXPECT_EQ(at(45 + 34 * 15, 553 - 34 * 15), std::to_string(s().showTesseract[0][0][15][15] + 1));
}

TEST_F(QuelvarinEditorScreen, AHeldColumnIsDrawnAtTheMouseAndAHeldSliderPointsThere) {
  std::string const name = s().alphaNumCode[0][0];
  d.moveTo(605, 313);
  d.pass();
  d.press();
  // Moving 7 right and 13 down while column 1 is held draws its name near the mouse, not in its
  // own place.
  d.moveTo(612, 300);
  frame();
  EXPECT_EQ(at(614, 290), name);
  d.release();
  d.moveTo(695, 545);  // the x slider
  d.pass();
  d.press();
  // A drag of 545 - 450 = 95 units is closest to 8 steps of 12, so xPos becomes 8.
  d.moveTo(695, 450);
  frame();
  EXPECT_EQ(s().xPos, 8);
  EXPECT_EQ(testing::Screen::pixel(693, 450), (std::array<int, 3>{255, 255, 0})) << "the held triangle";
}

class QuelvarinCheckerScreen : public CompletedScreen {
 protected:
  void SetUp() override {
    CompletedScreen::SetUp();
    // Every checker test starts from the editor of a completed tesseract with MAGIC CONSTANT
    // clicked.
    d.click(925, 94);  // MAGIC CONSTANT
  }
};

TEST_F(QuelvarinCheckerScreen, ShowsTheRowsValuesPositionsAndMagicSum) {
  frame();
  EXPECT_TRUE(placed(only("MAGIC CONSTANT"), 745, 610, alignCenter, GLUT_BITMAP_HELVETICA_18));
  only("Position Sliders");
  // A row holds 16 of the values 0..65535, so its sum is 16 * 65535 / 2 = 524280. With traditional
  // on, each value gains 1, which gives 524296 in the later test.
  auto const sum = only("524280");
  EXPECT_TRUE(placed(sum, 895, 365, alignCenter, GLUT_BITMAP_HELVETICA_12));
  EXPECT_TRUE(coloured(sum, yellow));
  for (int k = 0; k < 16; ++k) {
    float const y = static_cast<float>(596 - 14 * k);
    EXPECT_EQ(at(895, y), std::to_string(s().baseCube[0][0][0][k]));
    // Row k of the list is 14 units lower each time. Its position label counts w from 1 with x, y
    // and z fixed at 1.
    EXPECT_EQ(at(970, y), std::to_string(k + 1) + "-1-1-1");
  }
  for (auto const& label : {"row", "column", "pillar", "file"}) only(label);
  EXPECT_EQ(at(970, 260 - 14 * 3), "file");
  EXPECT_EQ(at(679 + 80 * 2, 280 - 20 * 12), "beaded squares");
  EXPECT_EQ(texts("prisms 3's & 7's").size(), 1u);
  EXPECT_TRUE(texts("scan").size() == 2 && texts("EXIT").size() == 1);
  for (auto const& t : drawn)
    EXPECT_FALSE(coloured(t, {0, 0, 0})) << "no big square on this screen: " << t.text;
  // The map lights the 16 cells of the row: w = 0..15 at x = y = z = 0.
  EXPECT_EQ(testing::Screen::pixel(20, 623), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(testing::Screen::pixel(51, 623), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(testing::Screen::pixel(20, 621), (std::array<int, 3>{0, 0, 0})) << "x = 1 is not lit";
}

TEST_F(QuelvarinCheckerScreen, ValuesAreThoseOfTheTesseractAsShownOnTheEditor) {
  d.click(870, 325);  // back to the editor
  // Rolling w by 9 moves the diagonal's w index. For k = 0 the expected cell is column (0 - 9 +
  // 16) % 16 = 7.
  s().wPos = 9;       // roll the shown tesseract along w
  d.pass();
  d.click(925, 94);
  d.click(760, 284);  // "2-D diagonal"
  s().traditional = 1;
  d.pass();
  frame();
  only("524296");
  only("w +, x +");
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(at(895, static_cast<float>(596 - 14 * k)),
              std::to_string(1 + s().baseCube[0][0][k][(k - 9 + 16) % 16]));
}

}  // namespace
}  // namespace quelvarin
