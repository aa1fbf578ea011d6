// Sorimath's controller: verification, completion, saving and leaving.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "hypercube/core/baselines.h"
#include "hypercube/core/file.h"
#include "hypercube/core/generator.h"
#include "sorimath_driver.h"

namespace sorimath::testing {
namespace {

TEST(SorimathVerify, ShowsTheResultOrTheTablesFault) {
  const auto valid = rowsOf(validTable);
  const struct {
    const char* name;
    const char* table;
    Warning warning;
    Verdict good;
  } cases[] = {
      {"four valid rows",
       "B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 C4 / C7 B1 D17 A0 E4835 / A0 C5 B1 D35 E25439", Warning::none,
       Verdict::passed},
      {"two equal rows", "B1 A0 E7114 D106 C7 / B1 A0 E7114 D106 C7", Warning::none, Verdict::incompatible},
      {"empty table", "", Warning::firstRowIncomplete, Verdict::none},
      {"first row incomplete", "B1 A0 E7114 D106 - / A0 E20345 D66 B1 C4", Warning::firstRowIncomplete,
       Verdict::none},
      {"partial row", "B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 -", Warning::partialRow, Verdict::none},
      {"letter without index", "B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 C", Warning::partialRow,
       Verdict::none},
      {"skipped row", "B1 A0 E7114 D106 C7 / - - - - - / C7 B1 D17 A0 E4835", Warning::skippedRow,
       Verdict::none},
      {"two D lines", "B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 D4", Warning::rowLacksLetter, Verdict::none},
  };
  for (const auto& c : cases) {
    Driver d;
    d.typeTable(c.table);
    d.click(verifyAt);
    EXPECT_EQ(d.state.warning, c.warning) << c.name;
    EXPECT_EQ(d.state.good, c.good) << c.name;
    EXPECT_FALSE(d.state.hyperDone) << c.name;
    // Typing into the table clears the result.
    d.typeInto(10, 0, "A");
    EXPECT_EQ(d.state.warning, Warning::none) << c.name;
    EXPECT_EQ(d.state.good, Verdict::none) << c.name;
  }
}

// The click's own pass both verifies and switches, so hyperDone is already true when click
// returns, with no extra pass between.
TEST(SorimathVerify, ACompleteTableSwitchesToTheCheckerInTheSamePass) {
  Driver d;
  d.typeValidRows(25);
  EXPECT_FALSE(d.state.hyperDone);
  d.click(verifyAt);
  ASSERT_TRUE(d.state.hyperDone);
  EXPECT_EQ(d.state.good, Verdict::complete);
  // The finished hypercube's magic lines are those of the whole table.
  hypercube::HypercubeState expected;
  // The expected cube is built from nothing but the 25 typed rows, so each of the 32 entries on
  // each of the 5 axes must come from the table alone.
  hypercube::fillMagicLines(expected, d.state.baseLines, 25);
  for (int t = 0; t < 32; ++t) {
    for (int dim = 0; dim < 5; ++dim) {
      EXPECT_EQ(d.state.showHypercube[t][dim], hypercube::magicLine(expected, dim)[t]);
    }
  }
  // From now on the checker runs: every 1-D line sums to the magic constant, and keys no longer edit.
  d.typeInto(0, 0, "\x7f");
  EXPECT_EQ(d.state.alphaBaseLines[0][0], "B1");
  EXPECT_EQ(d.state.sumNums[32], hypercube::magicConstant);
  EXPECT_EQ(d.state.maxSubType, 5);
}

// A table of two rows keeps the edit screen on, and the checker's controls are clicked there.
TEST(SorimathVerify, TheCheckersControlsAreIgnoredOnTheEditScreen) {
  // They are not drawn there, so a click at their place does nothing.
  Driver d;
  d.typeValidRows(2);
  for (CanvasPoint at : {scanTypesAt, scanPositionsAt, additionType(3)}) d.click(at);
  // Advancing the clock to 50 and passing gives any scan a chance to start or step, so the zero
  // counters show that the clicks started none.
  d.now = 50;
  d.pass();
  EXPECT_EQ(d.state.scantActive, 0);
  EXPECT_EQ(d.state.scanpActive, 0);
  EXPECT_EQ(d.state.type, 0);
  EXPECT_EQ(d.state.subType, 0);
  EXPECT_EQ(d.state.slide[0], 0);
}

// Reads in binary so that "\r\n" endings compare byte for byte; a file that cannot be opened gives
// an empty string.
std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// EXIT quits at once on the edit screen, and again at the end on the checker screen.
TEST(SorimathSave, SavesTheFinishedHypercubeAndExitQuitsOnEitherScreen) {
  Driver d;
  EXPECT_EQ(d.click(exitAt), toolkit::PassOutcome::quit);
  d.typeValidRows(25);
  testing_files::ScriptedSaveDialog& dialog = d.saveDialog;
  d.click(saveAt);  // the edit screen has no SAVE
  EXPECT_EQ(dialog.requests.size(), 0u);
  d.click(verifyAt);
  ASSERT_TRUE(d.state.hyperDone);

  const auto path = std::filesystem::temp_directory_path() / "sorimath_controller_test.txt";
  // Removing any leftover file makes sure the bytes compared come from this save alone.
  std::filesystem::remove(path);
  dialog.answer = path.string();
  EXPECT_EQ(d.click(saveAt), toolkit::PassOutcome::carryOn);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].programName, "Sorimath");
  EXPECT_EQ(dialog.requests[0].title, "Save Hypercube");
  EXPECT_EQ(dialog.requests[0].defaultFileName, "hypercubedrop.txt");
  std::ostringstream expected;
  // The saved file must equal what writeCubeToFile writes to a stream for the same shown hypercube
  // and typed base lines.
  hypercube::writeCubeToFile(expected, d.state.showHypercube, d.state.alphaBaseLines);
  const std::string saved = contentsOf(path);
  EXPECT_EQ(saved, expected.str());
  // Each row is written as its number, a dot and two spaces, then each base line followed by one
  // space, and ends in CRLF.
  EXPECT_NE(saved.find("\r\n1.  B1 A0 E7114 D106 C7 \r\n"), std::string::npos);
  std::filesystem::remove(path);

  dialog.answer.reset();  // cancel writes nothing
  d.click(saveAt);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(d.click(exitAt), toolkit::PassOutcome::quit);
}

// The chosen path lies in a folder that does not exist, so writing it fails.
TEST(SorimathSave, AFailedSaveSaysSoOnScreenUntilTheNextClick) {
  Driver d;
  d.typeValidRows(25);
  d.click(verifyAt);
  d.saveDialog.answer = (std::filesystem::temp_directory_path() / "no such folder" / "h.txt").string();
  d.click(saveAt);
  // The message is "Not saved: " followed by the reason the write failed.
  EXPECT_EQ(d.state.message, "Not saved: No such file or directory");
  EXPECT_TRUE(d.state.hyperDone) << "the program goes on with the hypercube";
  EXPECT_EQ(d.click(exitAt), toolkit::PassOutcome::carryOn) << "the next click only closes the message";
  EXPECT_TRUE(d.state.message.empty());
}

}  // namespace
}  // namespace sorimath::testing
