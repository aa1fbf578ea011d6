// A click acts on one control only, the one drawn under it on the screen shown when the
// click began: the 64th code lies where the editor later draws SAVE, MAGIC CONSTANT and a
// type button, and the sliders' knobs lie beside the editor's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "completed_fixture.h"
#include "tesseract/core/file.h"
#include "tesseract/gui/drags.h"

namespace quelvarin {
namespace {

class QuelvarinOneControl : public testing::DriverTest {
 protected:
  testing_files::ScriptedSaveDialog& dialog = d.saveDialog;
  void SetUp() override {
    dialog.answer = (std::filesystem::temp_directory_path() / "quelvarin_one_control_test.txt").string();
  }
  void TearDown() override { std::filesystem::remove(*dialog.answer); }

  int lastOffered() const {
    for (int i = 138; i >= 0; --i)
      if (d.state.onoff[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
  // 63 codes: the first offered one, and the last offered one at every 6th click from the
  // 5th, which leaves the D codes of the last row offered for the 64th.
  void chooseSixtyThree() {
    for (int n = 1; n <= 63; ++n) d.clickCode(n % 6 == 5 ? lastOffered() : d.firstOffered());
    ASSERT_EQ(s().baseCubeNumber, 15);
    ASSERT_EQ(s().pick, 3);
  }
  static bool everyValueOnce(const tesseract::Tesseract& t) {
    std::vector<int> seen(65536);
    for (int const* v = &t[0][0][0][0]; v != &t[0][0][0][0] + 65536; ++v)
      ++seen[static_cast<std::size_t>(*v)];
    return std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
  }
  std::string savedBytes() const {
    std::ifstream saved(*dialog.answer, std::ios::binary);
    std::stringstream bytes;
    bytes << saved.rdbuf();
    return bytes.str();
  }
};

constexpr int dCode(int k) { return 11 + k; }

TEST_F(QuelvarinOneControl, TheLastCodeUnderTheEditorsSaveOnlyCompletesAndSaveThenWritesTheWholeTesseract) {
  chooseSixtyThree();
  int const last = s().onoff[dCode(122)] ? dCode(122) : s().onoff[dCode(121)] ? dCode(121) : -1;
  ASSERT_NE(last, -1) << "D121 or D122 must be offered for the 64th code";
  d.clickCode(last);
  EXPECT_EQ(s().completed, 1);
  EXPECT_EQ(dialog.requests.size(), 0u) << "completing the tesseract must not press the SAVE drawn later";
  d.click(746, 94);  // now SAVE on the editor
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_TRUE(everyValueOnce(s().showTesseract));
  std::ostringstream expected;
  tesseract::writeCubeToFile(expected, s().showTesseract, s().alphaNumCode, s().traditional);
  EXPECT_EQ(savedBytes(), expected.str());
}

TEST_F(QuelvarinOneControl, TheLastCodeUnderMagicConstantAndATypeButtonStaysOnTheEditor) {
  chooseSixtyThree();
  int last = -1;
  for (int k = 124; k <= 127; ++k)
    if (s().onoff[static_cast<std::size_t>(dCode(k))]) last = dCode(k);
  ASSERT_NE(last, -1) << "one of D124..D127 must be offered for the 64th code";
  int const typeBefore = s().type;
  d.clickCode(last);
  EXPECT_EQ(s().completed, 1);
  EXPECT_EQ(s().screen, Screen::build) << "the click must not also open the checker";
  EXPECT_EQ(s().type, typeBefore) << "nor choose a type there";
}

TEST_F(QuelvarinOneControl, PressAndReleaseOnDifferentScreensIsNoClick) {
  d.moveTo(930, 45);  // CHANGE?
  d.pass();
  d.press();
  s().screen = Screen::planeView;  // the screen changed while the button was down
  d.release();
  d.pass();
  EXPECT_EQ(s().screen, Screen::planeView);
}

TEST_F(QuelvarinOneControl, AFailedSaveSaysSoOnScreenUntilTheNextClick) {
  d.chooseFirstOffered(64);
  dialog.answer = (std::filesystem::temp_directory_path() / "no such folder" / "t.txt").string();
  d.click(746, 94);  // SAVE
  EXPECT_EQ(s().message, "Not saved: No such file or directory");
  d.click(940, 430);  // RESTART's place: the click only closes the message
  EXPECT_TRUE(s().message.empty());
  EXPECT_EQ(s().completed, 1);
}

using QuelvarinSliderIdentity = testing::Completed;

TEST_F(QuelvarinSliderIdentity, ASliderDraggedIntoTheTableNeverMovesABaseTesseract) {
  auto const codesBefore = testing::codeNames(s());
  d.moveTo(645, 545);  // the w knob at position 0
  d.pass();
  EXPECT_EQ(s().pointer.grabbable, sliderKnob) << "a knob is not column 1's handle";
  d.press();
  for (int y = 545; y >= 250; y -= 15) {  // down past the table's top and sideways
    d.moveTo(645 + (545 - y) / 5, y);
    applyConformationDrag(s());
    applyPositionSliders(s());
    d.pass();
  }
  d.release();
  d.pass();
  EXPECT_EQ(testing::codeNames(s()), codesBefore);
  EXPECT_EQ(s().wPos, 15) << "the knob followed the mouse to the bottom";
}

TEST_F(QuelvarinSliderIdentity, TheSubTypeKnobIsOnlyLiveOnTheChecker) {
  d.moveTo(920, 264);  // the sub-type knob's place, on the editor
  d.pass();
  EXPECT_EQ(s().pointer.grabbable, 0);
}

}  // namespace
}  // namespace quelvarin
