// Opening a saved tesseract: OPEN beside SAVE on the editor and on the plane view, and a
// file named on the command line. The tesseract appears completed on the base line editor
// with its zero positions and numbering and saves to the same bytes; a file that does not
// read changes nothing and shows why until the next click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/saved_file_edits.h"
#include "tests/scripted_open_dialog.h"
#include "tests/tesseract/saved_tesseract_files.h"
#include "tests/tesseract_gui/completed_fixture.h"
#include "tesseract/gui/grids.h"

namespace quelvarin {
namespace {

using testing::Completed;
using testing::DriverTest;

std::string writeFile(const std::string& name, const std::string& bytes) {
  // A folder per process: ctest runs the tests of one binary side by side.
  const auto folder =
      std::filesystem::path(::testing::TempDir()) / ("open_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// SAVE on the editor; the bytes written.
std::string saveFromEditor(testing::Driver& d) {
  std::string const path = ::testing::TempDir() + std::to_string(::getpid()) + "_quelvarin_resaved.txt";
  std::remove(path.c_str());
  d.saveDialog.answer = path;
  d.click(746, 94);
  d.saveDialog.answer.reset();
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::remove(path.c_str());
  return bytes.str();
}

class QuelvarinOpen : public Completed {};

TEST_F(QuelvarinOpen, SavedTesseractsOpenOnTheEditorAndSaveTheSameBytes) {
  const auto files = tesseract::testing::savedTesseractFiles();
  for (const auto& saved : files) {
    SCOPED_TRACE(saved.name);
    testing_files::ScriptedOpenDialog& dialog = d.openDialog;
    dialog.requests.clear();
    dialog.answer = writeFile("quelvarin_open.txt", saved.bytes);
    d.click(683, 94);  // OPEN on the editor
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].title, "Open Tesseract");
    EXPECT_EQ(s().message, "");
    EXPECT_EQ(shownScreen(s()), Screen::editor);
    d.pass();
    EXPECT_EQ(saveFromEditor(d), saved.bytes);
  }
  // The zero positions are the editor's sliders.
  EXPECT_EQ(s().wPos, 3);
  EXPECT_EQ(s().xPos, 7);
  EXPECT_EQ(s().yPos, 9);
  EXPECT_EQ(s().zPos, 12);
}

TEST_F(DriverTest, OpenOnThePlaneViewWhileBuildingAndFromTheCommandLine) {
  d.chooseFirstOffered(5);
  d.click(930, 45);  // CHANGE?: the plane view
  ASSERT_EQ(shownScreen(s()), Screen::planeView);
  const auto files = tesseract::testing::savedTesseractFiles();
  testing_files::ScriptedOpenDialog& dialog = d.openDialog;
  dialog.answer = writeFile("quelvarin_open.txt", files[1].bytes);
  d.click(625, 516);  // OPEN under the place of SAVE
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(shownScreen(s()), Screen::editor);
  EXPECT_EQ(s().traditional, 1);
  EXPECT_EQ(saveFromEditor(d), files[1].bytes);

  auto started = std::make_unique<testing::Driver>();
  openTesseractFile(started->s(), writeFile("quelvarin_start.txt", files[2].bytes));
  EXPECT_EQ(shownScreen(started->s()), Screen::editor);
  started->pass();
  EXPECT_EQ(saveFromEditor(*started), files[2].bytes);
}

TEST_F(QuelvarinOpen, AFileThatDoesNotReadChangesNothingAndIsExplained) {
  s().xPos = 4;
  d.pass();
  const auto before = std::make_unique<QuelvarinState>(s());
  auto lines = testing_files::linesOf(tesseract::testing::savedTesseractFiles()[0].bytes);
  lines[11] = "4.  A0 B0 C0 D128 ";
  testing_files::ScriptedOpenDialog& dialog = d.openDialog;
  dialog.answer = writeFile("broken_tesseract.txt", testing_files::joined(lines));
  d.click(683, 94);
  EXPECT_EQ(s().message, "broken_tesseract.txt: line 12: unknown code D128");
  EXPECT_TRUE(std::equal(&s().showTesseract[0][0][0][0], &s().showTesseract[0][0][0][0] + 65536,
                         &before->showTesseract[0][0][0][0]));
  EXPECT_TRUE(std::equal(&s().rawCode[0][0], &s().rawCode[0][0] + 64, &before->rawCode[0][0]));
  EXPECT_EQ(s().xPos, 4);
  // The next click only closes the message: on EXIT it does not exit.
  EXPECT_EQ(d.click(625, 94), toolkit::PassOutcome::carryOn);
  EXPECT_EQ(s().message, "");
  EXPECT_EQ(d.click(625, 94), toolkit::PassOutcome::quit);
}

TEST_F(DriverTest, OpenIsNotOnTheBuildScreen) {
  testing_files::ScriptedOpenDialog& dialog = d.openDialog;
  d.click(683, 94);  // the place of the editor's OPEN is a D code while building
  EXPECT_TRUE(dialog.requests.empty());
}

// Each OPEN keeps clear of every other control of its screen.
TEST(QuelvarinOpenLayout, OpenOverlapsNoOtherControl) {
  auto clear = [](const toolkit::rectangles& open, const toolkit::rectangles& grid) {
    const toolkit::rect a = open.quads().front();
    for (const toolkit::rect& b : grid.quads()) {
      // Some grids are laid out with their first row lowest (top below bottom).
      const float low = std::min(b.top, b.bottom), high = std::max(b.top, b.bottom);
      if (a.left <= b.right && b.left <= a.right && a.bottom <= high && low <= a.top) return false;
    }
    return true;
  };
  // The editor: EXIT, SAVE, MAGIC CONSTANT, CHANGE?, RESET, RESTART, TRADITIONAL, reverse.
  for (const auto* grid :
       {&grids::exit0Button, &grids::save0Button, &grids::checkerButton, &grids::changeButton,
        &grids::resetButton, &grids::restartButton, &grids::traditionalButton, &grids::reverseButton})
    EXPECT_TRUE(clear(grids::open0Button, *grid));
  // The plane view: EXIT, SAVE, BACK, CHANGE?, the grid of planes, the axis letters.
  for (const auto* grid : {&grids::exit1Button, &grids::save1Button, &grids::back1Button,
                           &grids::changeButton, &grids::smallSquares, &grids::setAxes})
    EXPECT_TRUE(clear(grids::open1Button, *grid));
  // And of the big square, drawn on both.
  EXPECT_TRUE(clear(grids::open1Button, grids::bigSquare));
}

}  // namespace
}  // namespace quelvarin
