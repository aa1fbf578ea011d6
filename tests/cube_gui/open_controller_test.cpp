// Opening a saved cube: from the menu's "Open" and from the command line. The cube
// appears finished as it was saved and saves to the same bytes; a file that does not
// read changes nothing and shows why until the next click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cube/gui/layout.h"
#include "tests/cube/saved_cube_files.h"
#include "tests/cube_gui/controller_driver.h"
#include "tests/saved_file_edits.h"
#include "tests/scripted_open_dialog.h"

namespace {

using cubegui_test::Driver;
using cubegui_test::menuItem;
using cubegui_test::Point;

constexpr Point kOpen{28, 614};

std::string writeFile(const std::string& name, const std::string& bytes) {
  // A folder per process: ctest runs the tests of one binary side by side.
  const auto folder =
      std::filesystem::path(::testing::TempDir()) / ("open_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Saves through the menu with the driver's scripted dialog and returns the bytes written.
std::string savedThroughMenu(Driver& d) {
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_cube_open_resaved.txt";
  std::remove(path.c_str());
  d.saveDialog.answer = path;
  d.click(menuItem(1));
  const std::string bytes = readFile(path);
  std::remove(path.c_str());
  return bytes;
}

TEST(CubeOpen, EverySavedCubeOpensFinishedAndSavesTheSameBytes) {
  for (const auto& saved : cube::testing::savedCubeFiles()) {
    SCOPED_TRACE(saved.name);
    Driver d;
    testing_files::ScriptedOpenDialog& dialog = d.openDialog;
    dialog.answer = writeFile("cube_open.txt", saved.bytes);
    d.click(kOpen);
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].title, "Open Cube");
    EXPECT_EQ(d.state.control.message, "");
    // The Base Line Editor, where the zero position and the numbering are shown.
    EXPECT_EQ(d.state.control.stage, cube::Stage::baseLineEditor);
    EXPECT_EQ(savedThroughMenu(d), saved.bytes);
  }
}

TEST(CubeOpen, StartingWithAFileShowsItsCube) {
  Driver d;
  const auto saved = cube::testing::savedCubeFiles()[3];  // zero at (3,5,1), counted from 1
  dorvanta::openCubeFile(d.state, writeFile("cube_start.txt", saved.bytes));
  EXPECT_EQ(d.state.control.stage, cube::Stage::baseLineEditor);
  EXPECT_EQ(d.state.numbers.xposition, 3);
  EXPECT_EQ(d.state.numbers.yposition, 5);
  EXPECT_EQ(d.state.numbers.zposition, 1);
  EXPECT_EQ(d.state.numbers.bitCode, 1);
  EXPECT_EQ(savedThroughMenu(d), saved.bytes);
}

TEST(CubeOpen, AFileThatDoesNotReadChangesNothingAndIsExplained) {
  // The example cube built in Base Cubes mode, not yet finished.
  Driver d;
  d.moveTo(menuItem(2));
  d.press();
  d.moveTo(menuItem(7));
  d.release();
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
  const dorvanta::DorvantaState before = d.state;

  auto lines = testing_files::linesOf(cube::testing::savedCubeFiles().front().bytes);
  lines[11] = "4.  C9A0B1";
  testing_files::ScriptedOpenDialog& dialog = d.openDialog;
  dialog.answer = writeFile("broken_cube.txt", testing_files::joined(lines));
  d.click(kOpen);
  EXPECT_EQ(d.state.control.message, "broken_cube.txt: line 12: unknown code C9");
  EXPECT_TRUE(std::equal(std::begin(d.state.numbers.cubArray), std::end(d.state.numbers.cubArray),
                         before.numbers.cubArray));
  EXPECT_TRUE(std::equal(std::begin(d.state.numbers.newCode), std::end(d.state.numbers.newCode),
                         before.numbers.newCode));
  EXPECT_EQ(d.state.numbers.bcubenum, before.numbers.bcubenum);
  EXPECT_EQ(d.state.control.stage, cube::Stage::building);
  EXPECT_EQ(d.state.control.buildMode, dorvanta::BuildMode::baseCubes);

  // The next click only closes the message: on "Quit" it does not quit.
  d.click(menuItem(4));
  EXPECT_EQ(d.quits, 0);
  EXPECT_EQ(d.state.control.message, "");
  d.click(menuItem(4));
  EXPECT_EQ(d.quits, 1);
}

TEST(CubeOpen, CancelChangesNothingAndAnOpenListHidesOpen) {
  Driver d;
  testing_files::ScriptedOpenDialog& dialog = d.openDialog;
  d.click(kOpen);  // the dialog answers nothing: cancelled
  EXPECT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(d.state.control.message, "");
  EXPECT_EQ(d.state.control.stage, cube::Stage::building);

  // With the "Restart" list open, the place of "Open" belongs to "Base Lines".
  d.moveTo(menuItem(2));
  d.press();
  d.moveTo(40, 614);
  EXPECT_EQ(d.state.control.startelem, 5);
  d.release();
  EXPECT_EQ(dialog.requests.size(), 1u);
}

// "Open" keeps clear of every control of every screen.
TEST(CubeOpen, OpenOverlapsNoOtherControl) {
  const toolkit::rect o = dorvanta::openText;
  auto overlaps = [&](double left, double bottom, double right, double top) {
    return o.left <= right && left <= o.right && o.bottom <= top && bottom <= o.top;
  };
  for (int i = 0; i < 4; ++i) {
    const auto& r = dorvanta::buildText[i];
    EXPECT_FALSE(overlaps(r.left, r.bottom, r.right, r.top)) << "menu item " << i + 1;
  }
  for (const auto& r : dorvanta::endText) EXPECT_FALSE(overlaps(r.left, r.bottom, r.right, r.top));
  for (const auto& r : dorvanta::checkText) EXPECT_FALSE(overlaps(r.left, r.bottom, r.right, r.top));
  for (const auto& r : dorvanta::orientationText) EXPECT_FALSE(overlaps(r.left, r.bottom, r.right, r.top));
  // Build screens: code buttons, slots, column heads, axis names, Reverse, conformations.
  for (int b = 0; b < 11; ++b) EXPECT_FALSE(overlaps(160 + 75 * b, 541, 230 + 75 * b, 582));
  for (int c = 0; c < 9; ++c) {
    EXPECT_FALSE(overlaps(197 + 80 * c, 507, 273 + 80 * c, 614));
    EXPECT_FALSE(overlaps(203 + 80 * c, 618, 269 + 80 * c, 637));
  }
  EXPECT_FALSE(overlaps(128, 514, 194, 606));
  EXPECT_FALSE(overlaps(918, 508, 936, 612));
  EXPECT_FALSE(overlaps(160, 615 - 21 * 5, 207 + 53 * 15, 633));
  // The squares of the finished-cube screens start 28 right of the edge, below 505.
  EXPECT_LT(505, o.bottom);
}

}  // namespace
