// What Sorimath's two screens draw, under a real GLUT window (run under Xvfb):
// the texts through the canvas-text observer, shapes by reading pixels back.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "hypercube/core/checker.h"
#include "hypercube/gui/screen_parts.h"
#include "sorimath_driver.h"
#include "tests/screen_support/screen_test.h"

namespace sorimath::testing {
namespace {

// Each test owns a Driver whose state is drawn by frame(); texts are checked through `drawn` and
// the texts helpers, and shapes through pixel reads of the finished frame.
class SorimathScreens : public screen_testing::ScreenTest {
 protected:
  Driver d;

  // Clearing `drawn` first makes texts() and textsAt() see only this frame's texts; glFinish waits
  // for drawing to complete so that pixel reads see the whole frame.
  void frame() {
    drawn.clear();
    drawScreen(d.state);
    glFinish();
  }

  // The first text drawn with this content is at (x, y), in `font`, aligned so, yellow.
  void expectText(const std::string& text, float x, float y, void* font,
                  toolkit::alignment align = toolkit::alignCenter) const {
    // Only the first match is checked. A failed ASSERT here leaves the helper, not the test, so
    // the remaining expectations of the test still run.
    const auto found = texts(text);
    ASSERT_FALSE(found.empty()) << text;
    const toolkit::DrawnText& t = found.front();
    EXPECT_EQ(t.x, x) << text;
    EXPECT_EQ(t.y, y) << text;
    EXPECT_EQ(t.font, font) << text;
    EXPECT_EQ(t.align, align) << text;
    // Comparing as arrays makes a mismatch print all four components; the expected value is opaque
    // yellow in RGBA.
    EXPECT_EQ((std::array<float, 4>{t.colour[0], t.colour[1], t.colour[2], t.colour[3]}),
              (std::array<float, 4>{1, 1, 0, 1}))
        << text;
  }
  // A line along a pixel edge lights the pixels on one side of it or the other.
  static bool lineThrough(int x, int y, std::array<int, 3> colour) {
    // Tests the named pixel, the one below it and the one to its left, so the check holds
    // whichever side of the edge the line is drawn on.
    return pixel(x, y) == colour || pixel(x, y - 1) == colour || pixel(x - 1, y) == colour;
  }
};

// Pixel colours are read back as 0–255 per channel.
const std::array<int, 3> yellowPixel{255, 255, 0}, greenPixel{0, 255, 0}, paleYellowPixel{255, 255, 217};

TEST_F(SorimathScreens, EditScreenAtStartShowsTheEmptyTablesAndEveryControl) {
  // Cell (2, 1) has its centre at (111 + 50, 565 − 40) = (161, 525). The green checks below sample
  // its left edge at x 137 and its top edge at y 534.
  d.moveTo(tableCell(2, 1));
  frame();
  expectText("5-D HYPERCUBE", 512, 610, h18);
  expectText("DIMENSIONAL BASE LINES", 317, 610, h18, toolkit::alignRight);
  expectText("POTENTIAL NEXT BASE LINES", 960, 610, h18, toolkit::alignRight);
  expectText("EXIT", 512, 550, h18);
  expectText("VERIFY", 512, 500, h18);
  expectText("SEARCH", 512, 450, h18);
  expectText("SCAN D'S", 512, 400, h18);
  expectText("SCAN E's", 512, 350, h18);
  expectText("E GROUP", 512, 300, h18);
  // SAVE belongs to the checker screen only.
  EXPECT_TRUE(texts("SAVE").empty());
  // Headings and row numbers beside both tables; "-" in every candidate cell.
  EXPECT_EQ(textsAt(112, 582), std::vector<std::string>{"row"});
  EXPECT_EQ(textsAt(944, 582), std::vector<std::string>{"fifth"});
  EXPECT_EQ(textsAt(60, 80), std::vector<std::string>{"25"});
  EXPECT_EQ(textsAt(692, 80), std::vector<std::string>{"25"});
  EXPECT_EQ(textsAt(943, 81), std::vector<std::string>{"-"});
  int dashes = 0;
  for (const auto& t : drawn) dashes += t.text == "-" && t.font == h12;
  // 125 is 25 rows of 5 candidate cells. Counting only h12 texts leaves out any "-" drawn in
  // another font.
  EXPECT_EQ(dashes, 125);
  // Table cells in ghost; the hovered cell (2, 1) is outlined in green.
  EXPECT_EQ(pixel(160, 520), (std::array<int, 3>{65, 97, 115}));
  EXPECT_TRUE(lineThrough(137, 525, greenPixel));
  EXPECT_TRUE(lineThrough(160, 534, greenPixel));
  // y 554 is the top edge of row 1's cell (centre 545), which is not hovered, so no green is drawn
  // there.
  EXPECT_FALSE(lineThrough(160, 554, greenPixel));
}

TEST_F(SorimathScreens, TypedTextsAndSingleLineListsWithoutHeadings) {
  // Typed texts sit 4 px below their cell centre: (3, 4) has centre (311, 505), and its text is
  // found at (311, 501).
  d.typeInto(3, 4, "E1234");
  d.typeInto(0, 0, "C");
  // With headings set, the candidate list loses its row numbers and heading, while the typed table
  // keeps its own.
  d.state.headings = true;
  d.state.potBaseLines[1][2] = "D17";
  // Pointing at an empty spot keeps any cell from being outlined.
  d.moveTo(nowhere);
  frame();
  EXPECT_EQ(textsAt(311, 501), std::vector<std::string>{"E1234"});
  EXPECT_EQ(textsAt(111, 561), std::vector<std::string>{"C"});
  EXPECT_EQ(textsAt(843, 541), std::vector<std::string>{"D17"});
  EXPECT_TRUE(textsAt(692, 80).empty());
  EXPECT_TRUE(textsAt(744, 582).empty());
  EXPECT_EQ(textsAt(60, 80), std::vector<std::string>{"25"});
}

TEST_F(SorimathScreens, EditScreenMessages) {
  using W = Warning;
  using V = Verdict;
  const auto among = [](Warning w, std::initializer_list<Warning> set) {
    return std::find(set.begin(), set.end(), w) != set.end();
  };
  // `y` is the centre of a message. A single line is drawn at y; two lines are drawn at y + 10 and
  // y − 10.
  const struct {
    Warning warning;
    Verdict good;
    int order, eSpot, member;
    float y;  // where the message sits (two lines: 10 above and below)
    const char* first;
    const char* second;
  } cases[] = {
      {W::none, V::passed, 0, 0, 0, 500, "Combination Verified", nullptr},
      {W::none, V::incompatible, 0, 0, 0, 500, "Incompatible Combination", nullptr},
      {W::firstRowIncomplete, V::none, 0, 0, 0, 500, "Complete first base hypercube", nullptr},
      {W::skippedRow, V::none, 0, 0, 0, 500, "Rows cannot be skipped", nullptr},
      {W::rowLacksLetter, V::none, 0, 0, 0, 500, "Rows need A, B, C, D, and E base lines", nullptr},
      {W::dScanNeedsRow, V::none, 0, 0, 0, 400, "last row needs A, B, C, and E base lines",
       "D base line in last row must be blank"},
      {W::eScanNeedsRow, V::none, 0, 0, 0, 350, "last row needs A, B, C, and D base lines",
       "E base line in last row must be blank"},
      {W::dScanRowsAboveInvalid, V::none, 6, 0, 0, 400, "intermediate hypercube composed of",
       "base hypercubes 1-5 is not valid"},
      {W::eScanRowsAboveInvalid, V::none, 4, 0, 0, 350, "intermediate hypercube composed of",
       "base hypercubes 1-3 is not valid"},
      {W::eGroupNeedsRow, V::none, 0, 0, 0, 300, "last row needs A, B, C, and D base lines",
       "E base line in last row must be blank"},
      {W::eGroupRowsAboveInvalid, V::none, 9, 0, 0, 300, "intermediate hypercube composed of",
       "base hypercubes 1-8 is not valid"},
      {W::eGroupColumnFull, V::none, 0, 4, 0, 300, "an E group consists of 5 E's in a column",
       "in column 5 there are already more than four"},
      {W::eGroupIncompatible, V::none, 0, 2, 3, 300, "the intermediate grouping of 2 E's",
       "in column 3 is not compatible"},
      {W::rowSearchRowsInvalid, V::incompatible, 6, 0, 0, 450, "intermediate hypercube composed of",
       "base hypercubes 1-6 is not valid"},
  };
  for (const auto& c : cases) {
    d.state.warning = c.warning;
    d.state.good = c.good;
    d.state.order = c.order;
    d.state.eSpot = c.eSpot;
    d.state.member = c.member;
    frame();
    if (c.second == nullptr) {
      // Single-line warnings are drawn in h12 and verdicts in h18.
      expectText(c.first, 512, c.y, c.warning != W::none ? h12 : h18);
    } else {
      expectText(c.first, 512, c.y + 10, h12);
      expectText(c.second, 512, c.y - 10, h12);
    }
    // The control whose message is shown loses its label; VERIFY shows only with no result.
    const bool tableFault =
        among(c.warning, {W::firstRowIncomplete, W::partialRow, W::skippedRow, W::rowLacksLetter});
    // VERIFY is drawn only when there is no verdict and no warning about the table itself.
    EXPECT_EQ(!texts("VERIFY").empty(), c.good == V::none && !tableFault) << c.first;
    EXPECT_EQ(texts("SCAN D'S").empty(), among(c.warning, {W::dScanNeedsRow, W::dScanRowsAboveInvalid}))
        << c.first;
    EXPECT_EQ(texts("SCAN E's").empty(), among(c.warning, {W::eScanNeedsRow, W::eScanRowsAboveInvalid}))
        << c.first;
    EXPECT_EQ(texts("E GROUP").empty(), among(c.warning, {W::eGroupNeedsRow, W::eGroupRowsAboveInvalid,
                                                          W::eGroupColumnFull, W::eGroupIncompatible}))
        << c.first;
    EXPECT_EQ(texts("SEARCH").empty(), c.warning == W::rowSearchRowsInvalid) << c.first;
  }
}

TEST_F(SorimathScreens, RunningSearchesBlink) {
  // While doSearch is set, successive frames alternate the label between SEARCHING and STILL. The
  // test accepts either order because the phase at the first frame is not fixed.
  d.state.doSearch = true;
  frame();
  const std::string first = textsAt(512, 450).at(0);
  frame();
  const std::string second = textsAt(512, 450).at(0);
  EXPECT_NE(first, second);
  EXPECT_TRUE((first == "SEARCHING" && second == "STILL") || (first == "STILL" && second == "SEARCHING"));
  // The SEARCH label comes back even though doSearch is still set.
  d.state.good = Verdict::incompatible;  // an incompatible table leaves the row search idle
  frame();
  EXPECT_EQ(textsAt(512, 450), std::vector<std::string>{"SEARCH"});
  d.state.doSearch = false;
  d.state.good = Verdict::none;

  d.state.scand = true;
  // The partner of SEARCHING in the blink is searchTried − 1, so 42 shows as "41".
  d.state.searchTried = 42;  // D41 was the last tried
  frame();
  const std::string d1 = textsAt(512, 400).at(0);
  frame();
  const std::string d2 = textsAt(512, 400).at(0);
  EXPECT_TRUE((d1 == "SEARCHING" && d2 == "41") || (d1 == "41" && d2 == "SEARCHING")) << d1 << " " << d2;
  d.state.scand = false;

  // The E group search does not blink: both frames show SEARCHING.
  d.state.eSet = true;
  frame();
  EXPECT_EQ(textsAt(512, 300), std::vector<std::string>{"SEARCHING"});
  frame();
  EXPECT_EQ(textsAt(512, 300), std::vector<std::string>{"SEARCHING"});
}

TEST_F(SorimathScreens, ProgressOfTheShownSearchSitsUnderItsLabel) {
  const struct {
    SearchKind kind;
    float labelY;
  } areas[] = {
      {SearchKind::row, 450}, {SearchKind::dScan, 400}, {SearchKind::eScan, 350}, {SearchKind::eGroup, 300}};
  // The progress text groups thousands with commas and sits 21 px below the label of the shown
  // search, for example 450 − 21 = 429 for the row search.
  d.state.hits = 2;
  d.state.searchTried = 1234;
  for (const auto& area : areas) {
    d.state.shownSearch = area.kind;
    frame();
    expectText("found 2 in 1,234 tries", 512, area.labelY - 21, h12);
    int progressLines = 0;
    // Counting every text that contains "1,234" proves that the progress appears under one label
    // only.
    for (const auto& t : drawn) progressLines += t.text.find("1,234") != std::string::npos;
    EXPECT_EQ(progressLines, 1);
  }
  // With no search shown, no progress line is drawn.
  d.state.shownSearch = SearchKind::none;
  frame();
  EXPECT_TRUE(texts("found 2 in 1,234 tries").empty());
}

// Tests that start from a completed, verified 25-row table on the checker screen.
class SorimathCheckerScreen : public SorimathScreens {
 protected:
  void SetUp() override {
    SorimathScreens::SetUp();
    // The static lambda runs once per process. Each test copies the resulting state, so the 25
    // rows are typed and verified only once.
    static const SorimathState done = [] {
      Driver finished;
      finished.typeValidRows(25);
      finished.click(verifyAt);
      return finished.state;
    }();
    d.state = done;
    // Guards that VERIFY really finished the hypercube before any checker test relies on it.
    ASSERT_TRUE(d.state.hyperDone);
  }
};

TEST_F(SorimathCheckerScreen, ShowsTheLineItsCoordinatesAndSum) {
  // Slider positions count from 0 but are shown from 1, so v at 31 reads as 32.
  d.state.slide[0] = 31;
  d.click(additionType(1));  // "2-D diagonals", sub type "v +, w +"
  d.moveTo(nowhere);
  // The pass applies the recorded click and move before drawing.
  d.pass();
  frame();
  expectText("5-D HYPERCUBE COMPLETED", 512, 610, h18);
  expectText("MAGIC CONSTANT CHECKER", 512, 590, h18);
  expectText("SAVE", 512, 50, h18);
  expectText("EXIT", 512, 550, h18);
  expectText("Position Sliders", 512, 500, h18);
  expectText("Values", 840, 610, h18);
  expectText("v--w--x--y--z", 940, 610, h12);
  expectText("SUM", 770, 70, h18);
  expectText("ADDITION TYPES", 715, 590, h12);
  expectText("SUB TYPES", 715, 414, h12);
  EXPECT_TRUE(texts("VERIFY").empty());
  // The candidate list and its "-" cells are gone on this screen.
  EXPECT_TRUE(texts("-").empty());
  EXPECT_EQ(textsAt(412, 560), std::vector<std::string>{"scan"});
  EXPECT_EQ(textsAt(612, 540), std::vector<std::string>{"types"});
  EXPECT_EQ(textsAt(562, 475), std::vector<std::string>{"y pos"});
  EXPECT_EQ(textsAt(612, 88), std::vector<std::string>{"32"});
  EXPECT_EQ(texts("32").at(0).font, t10);
  // Positions are shown from 1: v starts at 32 and wraps to 1.
  EXPECT_EQ(textsAt(940, 590), std::vector<std::string>{"32-1-1-1-1"});
  EXPECT_EQ(textsAt(940, 574), std::vector<std::string>{"1-2-1-1-1"});
  EXPECT_EQ(textsAt(840, 590), std::vector<std::string>{std::to_string(d.state.sumNums[0])});
  EXPECT_EQ(textsAt(840, 75), std::vector<std::string>{std::to_string(d.state.sumNums[32])});
  EXPECT_EQ(textsAt(715, 444), std::vector<std::string>{"hypercube corners"});
  EXPECT_EQ(textsAt(715, 394), std::vector<std::string>{"v +, w +"});
  // Sub types are 16 px apart: the 20th entry sits at 394 − 16·19 = 90.
  EXPECT_EQ(textsAt(715, 394 - 16 * 19), std::vector<std::string>{"y +, z -"});
  // The selected type is boxed in yellow; the knobs rest in pale yellow at their positions.
  EXPECT_TRUE(lineThrough(700, 564, yellowPixel));
  EXPECT_TRUE(lineThrough(700, 548, yellowPixel));
  EXPECT_FALSE(lineThrough(700, 582, yellowPixel));
  // The v knob at slide 31 rests at y 469 − 12·31 − 6 = 91.
  EXPECT_EQ(pixel(386, 469 - 12 * 31 - 6), paleYellowPixel);
  EXPECT_EQ(pixel(436, 463), paleYellowPixel);
  EXPECT_EQ(pixel(646, 396), paleYellowPixel);
}

TEST_F(SorimathCheckerScreen, ADraggedKnobFollowsTheMouseInYellow) {
  // The press starts on the v knob, and the drag then moves it down to y 300.
  d.moveTo({392, 460});
  d.pass();
  d.press();
  d.moveTo({392, 300});
  frame();
  // The slider value follows the mouse: (469 − 300) / 12 = 169 / 12 = 14 in integer division.
  EXPECT_EQ(d.state.slide[0], (469 - 300) / 12);
  EXPECT_EQ(pixel(386, 300), yellowPixel);
  // The pixel at the knob's old place matches the background pixel at x 360, showing that the knob
  // has left it.
  EXPECT_EQ(pixel(386, 463), pixel(360, 463));  // nothing left at the old place
  // Over the types the hovered type is outlined instead of the box.
  d.release();
  d.pass();
  d.moveTo(additionType(3));
  frame();
  // Type 3 is centred at 574 − 54 = 520, so its outline top lies at 566 − 54 = 512. Meanwhile the
  // box around type 1 at 564 is no longer drawn.
  EXPECT_TRUE(lineThrough(700, 566 - 18 * 3, greenPixel));
  EXPECT_FALSE(lineThrough(700, 564, yellowPixel));
}

}  // namespace
}  // namespace sorimath::testing
