// The controller of the menu, its two lists and the three build screens, driven
// by mouse positions, presses and releases as a person gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "cube/core/file.h"
#include "cube/core/setbuttons.h"
#include "tests/cube_gui/controller_driver.h"

using cubegui_test::arrayOption;
using cubegui_test::arraySlot;
using cubegui_test::codeButton;
using cubegui_test::conformation;
using cubegui_test::Driver;
using cubegui_test::menuItem;

namespace {

const int kExampleConformations[9] = {0, 3, 5, 8, 16, 24, 32, 35, 64};

bool holdsEveryNumberOnce(const int (&cells)[512]) {
  std::set<int> seen(std::begin(cells), std::end(cells));
  return seen.size() == 512 && *seen.begin() == 0 && *seen.rbegin() == 511;
}

void buildExampleByBaseCubes(Driver& d) {
  d.chooseFromList(2, 7);
  for (int i : kExampleConformations) d.click(conformation(i));
}

}  // namespace

TEST(CubeController, OpensOnBaseLinesAndBuildsAWholeCubeBaseLineByBaseLine) {
  Driver d;
  d.pass();
  EXPECT_EQ(d.state.control.stage, cube::Stage::building);
  EXPECT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseLines);
  d.moveTo(codeButton(0));
  EXPECT_EQ(d.state.control.elem, 1);
  d.click(codeButton(0));  // A0 as the row of the first base cube
  EXPECT_EQ(d.state.numbers.newCode[0], 0);
  EXPECT_EQ(d.state.numbers.onoff[0], 0);  // a second A code is not offered
  d.moveTo(codeButton(0));
  EXPECT_EQ(d.state.control.elem, 0) << "a greyed button is not under the mouse";
  d.click(codeButton(0));  // ignored
  EXPECT_EQ(d.state.numbers.pick, 1);

  // Choose the first offered base line 26 more times: every offer keeps the cube buildable.
  for (int step = 1; step < 27; ++step) {
    int const* onoff = d.state.numbers.onoff;
    int const b = static_cast<int>(std::find(onoff, onoff + 11, 1) - onoff);
    ASSERT_LT(b, 11) << "no base line offered at step " << step;
    d.click(codeButton(b));
  }
  EXPECT_EQ(d.state.numbers.bcubenum, 9);
  EXPECT_TRUE(holdsEveryNumberOnce(d.state.numbers.cubArray));
  EXPECT_TRUE(dorvanta::cubeComplete(d.state));
  EXPECT_TRUE(std::all_of(d.state.numbers.onoff, d.state.numbers.onoff + 11, [](int f) { return f == 0; }));

  d.chooseFromList(3, 9);  // Modify > Magic Constant finishes the cube
  EXPECT_EQ(d.state.control.stage, cube::Stage::magicConstant);
  EXPECT_EQ(d.state.numbers.additionSum, 2044);
}

TEST(CubeController, BaseCubesBuildTheExampleCubeAndUndoTheLastChoice) {
  Driver d;
  d.chooseFromList(2, 7);
  EXPECT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseCubes);
  d.click(conformation(0));
  EXPECT_EQ(d.state.numbers.bcubenum, 1);
  // Conformation 1 is no longer offered, so it is not under the mouse; 0 stays clickable.
  d.moveTo(conformation(1));
  EXPECT_EQ(d.state.control.elem, 0);
  d.moveTo(conformation(0));
  EXPECT_EQ(d.state.control.elem, 1);
  d.click(conformation(0));  // undo: back to the start, all 96 offered
  EXPECT_EQ(d.state.numbers.bcubenum, 0);
  EXPECT_EQ(std::count(d.state.numbers.onoff, d.state.numbers.onoff + 96, 1), 96);

  for (int i : kExampleConformations) d.click(conformation(i));
  ASSERT_EQ(d.state.numbers.bcubenum, 9);
  int const row[8] = {0, 65, 134, 199, 504, 441, 382, 319};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(d.state.numbers.cubArray[x], row[x]);
  d.click(conformation(64));  // undo the ninth
  EXPECT_EQ(d.state.numbers.bcubenum, 8);
  EXPECT_EQ(d.state.numbers.showFullCodes[8], 100);
  EXPECT_FALSE(dorvanta::cubeComplete(d.state));
  d.click(conformation(64));
  EXPECT_TRUE(dorvanta::cubeComplete(d.state));
}

TEST(CubeController, BaseLineArrayOptionListsQuestionMarkAndReverse) {
  Driver d;
  d.chooseFromList(2, 6);
  ASSERT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseLineArray);
  d.click(arraySlot(0));
  EXPECT_EQ(d.state.numbers.freezeelem, 12);
  EXPECT_TRUE(d.state.control.popups);
  EXPECT_EQ(d.state.numbers.onoff[3], 1);
  d.click(arrayOption(0, 0));  // A0
  EXPECT_EQ(d.state.numbers.newCode[0], 0);
  EXPECT_EQ(d.state.numbers.freezeelem, 0);
  EXPECT_EQ(d.state.numbers.questionMarks, 26);
  d.click(arraySlot(0));
  d.click(arrayOption(0, 3));  // "?" makes the slot unchosen again
  EXPECT_EQ(d.state.numbers.newCode[0], 3);
  EXPECT_EQ(d.state.numbers.questionMarks, 27);

  // Fill every slot with its first offered code: the offers keep the cube completable.
  for (int s = 0; s < 27; ++s) {
    d.click(arraySlot(s));
    ASSERT_EQ(d.state.numbers.freezeelem, 12 + s);
    int o = 0;
    while (o == 3 || d.state.numbers.onoff[o] == 0) ++o;
    ASSERT_LT(o, 12) << "slot " << s;
    d.click(arrayOption(s, o));
  }
  EXPECT_EQ(d.state.numbers.questionMarks, 0);
  EXPECT_TRUE(holdsEveryNumberOnce(d.state.numbers.cubArray));

  // The reverse button of the column axis reverses every column base line.
  int const before = d.state.numbers.newCode[1];
  d.click(927, 560);
  EXPECT_EQ(d.state.numbers.newCode[1], cube::switchCode[before]);
  EXPECT_TRUE(holdsEveryNumberOnce(d.state.numbers.cubArray));
}

TEST(CubeController, ReleasingADragOverASlotOpensNoList) {
  Driver d;
  d.chooseFromList(2, 6);
  d.state.control.popDrag = true;  // the display marks a column being dragged
  d.click(arraySlot(4));
  EXPECT_EQ(d.state.numbers.freezeelem, 0);
}

TEST(CubeController, MenuEdgeCases) {
  Driver d;
  // A press on "Restart" opens its list; moving to x 160 closes it without a change.
  d.moveTo(menuItem(2));
  d.press();
  EXPECT_EQ(d.state.control.startups, 1);
  d.moveTo(160, 585);
  EXPECT_EQ(d.state.control.startups, 0);
  d.release();
  EXPECT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseLines);

  // "Modify" does not open before the cube is complete; "Reset" does nothing while building.
  d.moveTo(menuItem(3));
  d.press();
  EXPECT_EQ(d.state.control.startups, 0);
  d.release();
  // "Save" does nothing before the cube is finished.
  d.click(menuItem(1));
  EXPECT_TRUE(d.saveDialog.requests.empty());

  // With a list open "Quit" below it is not a menu item: the release there does nothing.
  d.moveTo(menuItem(2));
  d.press();
  d.moveTo(menuItem(4));
  EXPECT_EQ(d.state.control.startelem, 0);
  EXPECT_EQ(d.state.control.menuelem, 0);
  d.release();
  EXPECT_EQ(d.quits, 0);
  // Clicking "Quit" with no list open ends the program at once.
  d.click(menuItem(4));
  EXPECT_EQ(d.quits, 1);
}

TEST(CubeController, AFailedSaveSaysSoOnScreenAndTheCubeStays) {
  Driver d;
  buildExampleByBaseCubes(d);
  d.chooseFromList(3, 11);
  d.saveDialog.answer = ::testing::TempDir() + "no such folder/cube.txt";
  d.click(menuItem(1));
  EXPECT_EQ(d.state.control.message, "Not saved: No such file or directory");
  EXPECT_EQ(d.state.control.stage, cube::Stage::baseLineEditor);
  d.click(600, 300);  // closes the message only
  EXPECT_TRUE(d.state.control.message.empty());
  EXPECT_EQ(d.state.control.stage, cube::Stage::baseLineEditor);
}

TEST(CubeController, FinishedCubeResetNumberingAndSaveWithExactBytes) {
  Driver d;
  buildExampleByBaseCubes(d);
  d.chooseFromList(3, 11);  // Modify > Base Line Editor
  ASSERT_EQ(d.state.control.stage, cube::Stage::baseLineEditor);
  d.type('4');  // the mouse is on no position field: nothing moves, the digit is used up
  EXPECT_EQ(d.state.numbers.xposition, 0);
  EXPECT_EQ(d.state.control.translator, 0);
  d.moveTo(640, 580);  // the x position field
  d.type('4');
  EXPECT_EQ(d.state.numbers.xposition, 3);
  EXPECT_EQ(d.state.numbers.cubArray[3], 0) << "the zero moved to x 3";

  // "Reset" (over "Quit") returns to the finished cube and does not end the program.
  d.chooseFromList(2, 8);
  EXPECT_EQ(d.quits, 0);
  EXPECT_EQ(d.state.numbers.xposition, 0);
  EXPECT_EQ(d.state.numbers.cubArray[0], 0);
  EXPECT_EQ(d.state.control.stage, cube::Stage::baseLineEditor);

  d.chooseFromList(3, 12);
  EXPECT_EQ(d.state.numbers.bitCode, 1);
  EXPECT_EQ(d.quits, 0);
  d.chooseFromList(3, 12);
  EXPECT_EQ(d.state.numbers.bitCode, 0);

  std::string const path = ::testing::TempDir() + "cube_controller_save.txt";
  d.saveDialog.answer = path;
  d.click(menuItem(1));
  ASSERT_EQ(d.saveDialog.requests.size(), 1u);
  EXPECT_EQ(d.saveDialog.requests[0].title, "Save Cube");
  EXPECT_EQ(d.saveDialog.requests[0].defaultFileName, "cubedrop.txt");
  std::ifstream saved(path, std::ios::binary);
  std::stringstream bytes;
  bytes << saved.rdbuf();
  EXPECT_EQ(bytes.str().substr(0, 58),
            "\r\nMagic lines \r\nrow\t0\t65\t134\t199\t504\t441\t382\t319\r\ncolumn\t0");
  EXPECT_NE(bytes.str().find("1.  C0A0B0\r\n2.  C3A0B0\r\n"), std::string::npos);
  std::remove(path.c_str());
}

TEST(CubeController, StartingAgainInAnyModeClearsTheCube) {
  Driver d;
  buildExampleByBaseCubes(d);
  d.chooseFromList(3, 10);
  ASSERT_EQ(d.state.control.stage, cube::Stage::transformations);
  d.chooseFromList(2, 5);
  EXPECT_EQ(d.state.control.stage, cube::Stage::building);
  EXPECT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseLines);
  EXPECT_EQ(d.state.numbers.bcubenum, 0);
  EXPECT_EQ(std::count(d.state.numbers.newCode, d.state.numbers.newCode + 27, 3), 27);
  EXPECT_EQ(std::count(d.state.numbers.onoff, d.state.numbers.onoff + 96, 1), 96);
}
