// Opening a saved hypercube: OPEN beside SAVE on both screens, and a file named on the
// command line. The table appears verified on the checker screen and saves to the same
// bytes; a file that does not read changes nothing and shows why until the next click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hypercube/gui/grids.h"
#include "tests/hypercube/saved_hypercube_files.h"
#include "tests/hypercube_gui/sorimath_driver.h"
#include "tests/saved_file_edits.h"
#include "tests/scripted_open_dialog.h"

namespace sorimath {
namespace {

using testing::CanvasPoint;
using testing::Driver;

constexpr CanvasPoint openAt{587, 57};

std::string writeFile(const std::string& name, const std::string& bytes) {
  // A folder per process: ctest runs the tests of one binary side by side.
  const auto folder =
      std::filesystem::path(::testing::TempDir()) / ("open_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string savedThroughSave(Driver& d) {
  std::string const path = ::testing::TempDir() + std::to_string(::getpid()) + "_sorimath_resaved.txt";
  std::remove(path.c_str());
  d.saveDialog.answer = path;
  d.click(testing::saveAt);
  d.saveDialog.answer.reset();
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::remove(path.c_str());
  return bytes.str();
}

TEST(SorimathOpen, SavedHypercubesOpenVerifiedOnTheCheckerAndSaveTheSameBytes) {
  for (const auto& saved : hypercube::testing::savedHypercubeFiles()) {
    SCOPED_TRACE(saved.name);
    Driver d;
    d.typeInto(0, 0, "B1");  // something typed on the edit screen first
    testing_files::ScriptedOpenDialog& dialog = d.openDialog;
    dialog.answer = writeFile("sorimath_open.txt", saved.bytes);
    d.click(openAt);
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].title, "Open Hypercube");
    EXPECT_EQ(d.state.message, "");
    EXPECT_TRUE(d.state.hyperDone);
    EXPECT_EQ(d.state.good, Verdict::complete);
    // The checker works on it: a 1-D line sums to the magic constant.
    EXPECT_EQ(d.state.sumNums[32], 536870896);
    EXPECT_EQ(savedThroughSave(d), saved.bytes);
    // OPEN works on the checker screen too.
    d.click(openAt);
    EXPECT_EQ(dialog.requests.size(), 2u);
    EXPECT_EQ(savedThroughSave(d), saved.bytes);
  }
}

TEST(SorimathOpen, StartingWithAFileShowsItsHypercube) {
  Driver d;
  const auto saved = hypercube::testing::savedHypercubeFiles()[1];
  openHypercubeFile(d.state, writeFile("sorimath_start.txt", saved.bytes));
  EXPECT_TRUE(d.state.hyperDone);
  d.pass();
  EXPECT_EQ(savedThroughSave(d), saved.bytes);
}

TEST(SorimathOpen, AFileThatDoesNotReadChangesNothingAndIsExplained) {
  Driver d;
  d.typeValidRows(5);
  const SorimathState before = d.state;
  auto lines = testing_files::linesOf(hypercube::testing::savedHypercubeFiles()[0].bytes);
  lines[39] = "3.  C7 B1 D17 A0 D5 ";
  testing_files::ScriptedOpenDialog& dialog = d.openDialog;
  dialog.answer = writeFile("broken_hypercube.txt", testing_files::joined(lines));
  d.click(openAt);
  EXPECT_EQ(d.state.message,
            "broken_hypercube.txt: line 40: row 3 needs one base line of each letter A, B, C, D and E");
  EXPECT_FALSE(d.state.hyperDone);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(d.state.baseLines[r][c], before.baseLines[r][c]);
      EXPECT_EQ(d.state.alphaBaseLines[r][c], before.alphaBaseLines[r][c]);
    }
  // Keys typed while the message shows are dropped; the next click only closes it.
  d.typeInto(6, 0, "A0");
  EXPECT_EQ(d.state.alphaBaseLines[6][0], "");
  EXPECT_EQ(d.click(testing::exitAt), toolkit::PassOutcome::carryOn);
  EXPECT_EQ(d.state.message, "");
  EXPECT_EQ(d.click(testing::exitAt), toolkit::PassOutcome::quit);
}

// OPEN keeps clear of every other control of both screens.
TEST(SorimathOpenLayout, OpenOverlapsNoOtherControl) {
  SorimathState s;
  GridHover hovers[gridCount];
  gridsInHitOrder(s, hovers);
  const toolkit::rect open = openButtons.quads().front();
  for (const GridHover& hover : hovers) {
    if (hover.grid == &openButtons) continue;
    for (const toolkit::rect& b : hover.grid->quads())
      EXPECT_FALSE(open.left <= b.right && b.left <= open.right && open.bottom <= b.top &&
                   b.bottom <= open.top);
  }
}

}  // namespace
}  // namespace sorimath
