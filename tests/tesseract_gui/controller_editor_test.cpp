// Quelvarin's base line editor: RESET, RESTART, TRADITIONAL, the reverse buttons, the
// column and row drags, the zero-position sliders and SAVE.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "completed_fixture.h"
#include "tesseract/core/codetree.h"
#include "tesseract/core/conformations.h"
#include "tesseract/core/file.h"
#include "tesseract/gui/drags.h"

namespace quelvarin {
namespace {

using QuelvarinEditor = testing::Completed;

bool sameTesseract(const tesseract::Tesseract& a, const tesseract::Tesseract& b) {
  return std::equal(&a[0][0][0][0], &a[0][0][0][0] + 65536, &b[0][0][0][0]);
}

// Press on the item under (x, y) (seen by a pass first), then move while holding.
void pressAt(testing::Driver& d, int x, int y) {
  d.moveTo(x, y);
  d.pass();
  d.press();
}

TEST_F(QuelvarinEditor, ResetBringsBackTheCompletedTesseractAndRestartBuildsAgain) {
  d.click(940, 550);  // reverse the x codes
  s().xPos = 4;
  EXPECT_FALSE(sameTesseract(s().baseCube, s().saveCube));
  d.click(940, 470);  // RESET
  EXPECT_TRUE(sameTesseract(s().baseCube, s().saveCube));
  EXPECT_EQ(s().alphaNumCode[3][1], s().alphaSaveCode[3][1]);
  EXPECT_EQ(s().xPos, 0);
  d.click(940, 430);  // RESTART
  EXPECT_EQ(s().completed, 0);
  EXPECT_EQ(s().baseCubeNumber, 0);
  EXPECT_EQ(std::count(s().onoff.begin(), s().onoff.end(), 1), 139);
  EXPECT_EQ(s().alphaNumCode[0][0], "");
  EXPECT_EQ(*std::max_element(&s().showTesseract[0][0][0][0], &s().showTesseract[0][0][0][0] + 65536), 0);
}

TEST_F(QuelvarinEditor, TraditionalCountsFromOne) {
  d.click(940, 390);
  EXPECT_EQ(s().traditional, 1);
  d.click(940, 390);
  EXPECT_EQ(s().traditional, 0);
}

TEST_F(QuelvarinEditor, ReverseReflectsOneAxisOfEveryBaseTesseractAndTwiceRestores) {
  for (int axis = 1; axis <= 4; ++axis) {
    int const y = 579 - 25 * (axis - 1);
    d.click(940, y);
    for (int i = 0; i < 16; ++i) {
      int const before = s().saveCode[i][axis - 1];
      EXPECT_EQ(s().rawCode[i][axis - 1], tesseract::reflectedCode(before));
      EXPECT_EQ(s().alphaNumCode[i][axis - 1], tesseract::codeName(tesseract::reflectedCode(before)));
    }
    EXPECT_FALSE(sameTesseract(s().baseCube, s().saveCube));
    d.click(940, y);
    EXPECT_TRUE(sameTesseract(s().baseCube, s().saveCube)) << "axis " << axis;
  }
}

TEST_F(QuelvarinEditor, DraggingAColumnOnePlaceSwapsTwoBaseTesseracts) {
  std::string const first = s().alphaNumCode[0][0] + s().alphaNumCode[0][3];
  std::string const second = s().alphaNumCode[1][0] + s().alphaNumCode[1][3];
  pressAt(d, 605, 313);  // the handle of column 1
  EXPECT_EQ(s().pointer.held, 1);
  d.moveTo(631, 300);  // over column 2
  applyConformationDrag(s());
  EXPECT_EQ(s().pointer.held, 2);
  EXPECT_EQ(s().alphaNumCode[0][0] + s().alphaNumCode[0][3], second);
  EXPECT_EQ(s().alphaNumCode[1][0] + s().alphaNumCode[1][3], first);
  d.pass();
  EXPECT_FALSE(sameTesseract(s().showTesseract, s().saveCube));
  // A motion that skips places carries the held column through each of them: the
  // first base tesseract lands in column 5, columns 3 to 5 move one place left.
  auto const namesBefore = testing::codeNames(s());
  d.moveTo(710, 300);
  applyConformationDrag(s());
  EXPECT_EQ(s().pointer.held, 5);
  EXPECT_EQ(s().alphaNumCode[4][0] + s().alphaNumCode[4][3], first);
  auto const namesAfter = testing::codeNames(s());
  for (std::size_t i = 2; i < 5; ++i)
    EXPECT_TRUE(std::equal(&namesAfter[4 * (i - 1)], &namesAfter[4 * i], &namesBefore[4 * i])) << i;
  // Above the table the drag has no effect.
  d.moveTo(580, 340);
  applyConformationDrag(s());
  EXPECT_EQ(s().pointer.held, 5);
  d.release();
  EXPECT_EQ(s().pointer.held, 0);
}

TEST_F(QuelvarinEditor, DraggingRowWDownOnePlaceSwapsTheWAndXCodes) {
  tesseract::CodeTable before;
  std::copy_n(&s().rawCode[0][0], 64, &before[0][0]);
  pressAt(d, 700, 290);  // row w
  EXPECT_EQ(s().pointer.held, 17);
  d.moveTo(700, 271);
  applyConformationDrag(s());
  EXPECT_EQ(s().pointer.held, 18);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(s().rawCode[i][0], before[i][1]);
    EXPECT_EQ(s().rawCode[i][1], before[i][0]);
  }
  // The tesseract is transposed in w and x.
  EXPECT_EQ(s().baseCube[2][3][4][5], s().saveCube[2][3][5][4]);
  // One motion from row x to below the table carries the held w codes to row z.
  d.moveTo(700, 200);
  applyConformationDrag(s());
  EXPECT_EQ(s().pointer.held, 20);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(s().rawCode[i][0], before[i][1]);
    EXPECT_EQ(s().rawCode[i][1], before[i][2]);
    EXPECT_EQ(s().rawCode[i][2], before[i][3]);
    EXPECT_EQ(s().rawCode[i][3], before[i][0]);
  }
}

TEST(QuelvarinPlaneViewDrag, AnAxisLetterMovedPastTwoSlotsStaysHeldAndPassesEach) {
  testing::Driver d;
  d.s().screen = Screen::planeView;
  d.moveTo(680, 604);  // the letter w
  d.press();
  ASSERT_EQ(d.s().pointer.held, 1);
  d.moveTo(680, 545);  // straight to the last slot
  applyLetterDrag(d.s());
  EXPECT_EQ(d.s().pointer.held, 4) << "the same letter is still held";
  EXPECT_EQ(std::string(d.s().newDimensions, 4), "xyzw");
}

TEST_F(QuelvarinEditor, ZeroPositionSlidersRollTheShownTesseract) {
  pressAt(d, 645, 545);  // the w slider at position 0
  EXPECT_EQ(s().slider, 1);
  d.moveTo(645, 514);  // three places down
  applyPositionSliders(s());
  EXPECT_EQ(s().wPos, 3);
  d.pass();
  EXPECT_EQ(s().editwPos, 3);
  for (int w = 0; w < 16; ++w) EXPECT_EQ(s().showTesseract[1][2][3][(w + 3) % 16], s().baseCube[1][2][3][w]);
}

TEST_F(QuelvarinEditor, SaveWritesTheShownTesseractWithTheCurrentNamesOnlyOnceCompleted) {
  testing_files::ScriptedSaveDialog& dialog = d.saveDialog;
  std::string const path = (std::filesystem::temp_directory_path() / "quelvarin_save_test.txt").string();
  dialog.answer = path;
  s().yPos = 5;
  d.click(940, 390);  // counted from 1
  d.click(746, 94);   // SAVE
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].title, "Save Tesseract");
  EXPECT_EQ(dialog.requests[0].defaultFileName, "tesseractdrop.txt");
  std::ostringstream expected;
  tesseract::writeCubeToFile(expected, s().showTesseract, s().alphaNumCode, 1);
  std::ifstream saved(path, std::ios::binary);
  std::stringstream bytes;
  bytes << saved.rdbuf();
  EXPECT_EQ(bytes.str(), expected.str());
  EXPECT_EQ(s().showTesseract[0][5][0][0], 0) << "saved as shown, rolled by the y slider";
  d.click(940, 430);  // RESTART, then SAVE is refused
  d.click(746, 94);
  d.s().screen = Screen::planeView;
  d.click(625, 543);
  EXPECT_EQ(dialog.requests.size(), 1u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quelvarin
