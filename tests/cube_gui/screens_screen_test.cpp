// What dorvanta's frame draws for representative states: the texts at their
// places (through glWrite's observer) and, where a shape matters, pixels read back.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/gui/control_ids.h"
#include "cube/gui/display.h"
#include "cube/gui/window.h"
#include "tests/cube_gui/controller_driver.h"
#include "tests/screen_support/screen_test.h"

using cubegui_test::Driver;
using toolkit::DrawnText;

namespace {

class CubeScreens : public screen_testing::ScreenTest {
 protected:
  Driver d;
  dorvanta::SymbolLists symbols;

  void SetUp() override {
    ScreenTest::SetUp();
    dorvanta::setOpenGlState();
    glMatrixMode(GL_MODELVIEW);
  }

  // One frame at the driver's clock; the texts of that frame only.
  void frame() {
    drawn.clear();
    dorvanta::displayFrame(d.state, d.now, symbols);
    glFinish();
  }
  // Counts the green pixels (an outline or number in greenPlus, smoothed) in a canvas box.
  static int greenPixels(int left, int bottom, int right, int top) {
    int const w = right - left + 1, h = top - bottom + 1;
    std::vector<unsigned char> rgb(static_cast<size_t>(w * h * 3));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);  // rows packed tight, as the buffer is sized
    glReadPixels(left, bottom, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    int count = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
      if (rgb[i + 1] > 150 && rgb[i + 1] > rgb[i] + 50 && rgb[i + 1] > rgb[i + 2] + 50) ++count;
    return count;
  }
};

const float kYellow[4] = {1, 1, 0, 1};
const float kBlack[4] = {0, 0, 0, 1};
const float kGray[4] = {0.7f, 0.7f, 0.7f, 1};
const float kWhite[4] = {1, 1, 1, 1};
const float kBlue[4] = {0, 0, 1, 1};

}  // namespace

TEST_F(CubeScreens, StartScreenShowsRestartQuitAndTheElevenBaseLines) {
  d.pass();
  frame();
  void* const h18 = GLUT_BITMAP_HELVETICA_18;
  EXPECT_TRUE(drawnAt("Restart", 80, 581, h18, kYellow));
  EXPECT_TRUE(drawnAt("Quit", 80, 525, h18, kYellow));
  EXPECT_TRUE(texts("Save").empty());
  EXPECT_TRUE(texts("Modify").empty());
  EXPECT_TRUE(
      drawnAt("Pick base line for row of first base cube!", 562, 600, GLUT_BITMAP_TIMES_ROMAN_24, kYellow));
  EXPECT_TRUE(drawnAt("A", 197, 568, h18, kBlack));
  EXPECT_TRUE(drawnAt("7", 958, 565, GLUT_BITMAP_HELVETICA_10, kBlack));  // the digit of C7
  EXPECT_TRUE(drawnAt("01111000", 947, 550, GLUT_BITMAP_8_BY_13, kBlack));
  // The squares view: layer labels and 512 zeros.
  EXPECT_TRUE(drawnAt("8", 782, 236, GLUT_BITMAP_HELVETICA_12, kBlue));
  int zeros = 0;
  for (DrawnText const& t : texts("0")) zeros += t.font == GLUT_BITMAP_HELVETICA_12 ? 1 : 0;
  EXPECT_EQ(zeros, 512);
}

TEST_F(CubeScreens, HalfBuiltBaseLinesShowChoicesAndHideGreyedButtons) {
  d.click(cubegui_test::codeButton(0));  // A0 row
  d.click(cubegui_test::codeButton(1));  // B0 column: only C codes remain
  d.moveTo(cubegui_test::codeButton(0));
  frame();
  void* const h18 = GLUT_BITMAP_HELVETICA_18;
  EXPECT_TRUE(drawnAt("Pick base line for pillar of first base cube!", 562, 600, GLUT_BITMAP_TIMES_ROMAN_24));
  EXPECT_TRUE(drawnAt("A", 196, 520, h18, kYellow));  // the choices so far
  EXPECT_TRUE(drawnAt("0", 211, 517, GLUT_BITMAP_HELVETICA_10, kYellow));
  EXPECT_TRUE(drawnAt("B", 218, 520, h18, kYellow));
  EXPECT_FALSE(drawnAt("A", 197, 568, h18)) << "a greyed button is not drawn";
  EXPECT_TRUE(drawnAt("C", 422, 568, h18));
  // No outline around the greyed button under the mouse; one around an offered one.
  EXPECT_EQ(greenPixels(160, 540, 235, 590), 0);
  d.moveTo(cubegui_test::codeButton(3));
  frame();
  EXPECT_GT(greenPixels(385, 540, 460, 590), 100);
}

TEST_F(CubeScreens, HalfBuiltBaseLineArrayShowsTheOptionListOfASlot) {
  d.chooseFromList(2, 6);
  d.click(cubegui_test::arraySlot(0));
  d.click(cubegui_test::arrayOption(0, 0));  // A0 row of the first base cube
  d.click(cubegui_test::arraySlot(1));       // its column's list is open
  frame();
  void* const h18 = GLUT_BITMAP_HELVETICA_18;
  EXPECT_TRUE(drawnAt("A0", 235, 601, h18, kBlack));  // the table
  EXPECT_TRUE(drawnAt("01010101", 235, 588, GLUT_BITMAP_HELVETICA_12, kBlack));
  EXPECT_TRUE(drawnAt("256", 235, 624, GLUT_BITMAP_HELVETICA_12, kYellow));
  // Options at 187 + 31 (i mod 4), 583 - 25 (i div 4): A0 greyed, "?" and B0 offered.
  EXPECT_TRUE(drawnAt("A", 187, 583, h18, kGray));
  EXPECT_TRUE(drawnAt("B", 218, 583, h18, kBlack));
  EXPECT_TRUE(drawnAt("?", 280, 583, h18, kBlack));
  EXPECT_TRUE(texts("drag and drop").empty());
  EXPECT_TRUE(texts("row").size() == 1u && texts("pillar").size() == 1u);
}

TEST_F(CubeScreens, HalfBuiltBaseCubesMarkTheChosenInBlueWithTheirOrder) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16}) d.click(cubegui_test::conformation(i));
  frame();
  void* const tr10 = GLUT_BITMAP_TIMES_ROMAN_10;
  EXPECT_TRUE(drawnAt("C0 B0 A0", 164, 602, tr10, kBlue));  // conformation 16, fifth
  EXPECT_TRUE(drawnAt("5", 154, 601, GLUT_BITMAP_HELVETICA_12, kWhite));
  EXPECT_TRUE(drawnAt("C1 A0 B0", 217, 623, tr10, kGray));  // conformation 1 is not offered
  EXPECT_TRUE(drawnAt("Pick sixth base cube!", 80, 615, GLUT_BITMAP_HELVETICA_12, kYellow));
}

TEST_F(CubeScreens, FinishedScreensShowTheirPanels) {
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) {
    if (i == 0) d.chooseFromList(2, 7);
    d.click(cubegui_test::conformation(i));
  }
  void* const h18 = GLUT_BITMAP_HELVETICA_18;
  void* const h12 = GLUT_BITMAP_HELVETICA_12;
  d.chooseFromList(3, 9);
  d.moveTo(600, 100);
  frame();
  EXPECT_TRUE(drawnAt("Save", 80, 610, h18, kYellow));
  EXPECT_TRUE(drawnAt("sum = 2044", 730, 620, h18));
  EXPECT_TRUE(drawnAt("row", 900, 595, h12));
  EXPECT_TRUE(drawnAt("3-D shifted 4x4 square corners", 695, 515, h12));

  d.chooseFromList(3, 9);  // "Big Cube": the 3-D view with the eight values
  EXPECT_TRUE(d.state.control.bigCube);
  frame();
  EXPECT_TRUE(drawnAt("Selection Coordinates", 125, 450, h12));
  EXPECT_TRUE(drawnAt("1 - 1 - 1", 880, 440, h18));
  EXPECT_TRUE(drawnAt("8 - 1 - 1", 880, 300, h18));
  EXPECT_TRUE(drawnAt("319", 975, 300, h18));
  EXPECT_TRUE(drawnAt("scan positions", 110, 180, h18));
  // The 3-D numbers are drawn in green around the cube's centre at (512, 256); the
  // eight cells of the check are written over them in blue.
  EXPECT_GT(greenPixels(250, 0, 780, 500), 2000);
  // Each of the eight values once in the list and once in blue in the cube.
  EXPECT_EQ(texts("0").size() + texts("319").size(), 4u);

  d.chooseFromList(3, 10);
  frame();
  EXPECT_TRUE(drawnAt("Invert through! (Select type, then cube.)", 984, 610, h18));
  EXPECT_TRUE(drawnAt("Convert to Squares!", 230, 610, h18));
  EXPECT_TRUE(drawnAt("Coordinates of zero", 125, 450, h12));

  d.chooseFromList(3, 11);
  d.moveTo(640, 560);  // the y position field
  frame();
  EXPECT_TRUE(drawnAt("UNIQUE CUBE CONFORMATION", 832, 620, h12));
  EXPECT_TRUE(drawnAt("C3", 952, 580, h12));  // canonical base cube 9: C3 A0 B0
  EXPECT_TRUE(drawnAt("0 in cube", 650, 600, h12));
  EXPECT_TRUE(drawnAt("enter 1 to 8", 650, 520, h12));
  EXPECT_TRUE(drawnAt("B1", 335, 540, h12));  // base cube 4's pillar
}

TEST_F(CubeScreens, DraggedColumnFollowsTheMouseAndSwapsWithItsNeighbour) {
  d.chooseFromList(2, 6);
  d.click(cubegui_test::arraySlot(6));
  d.click(cubegui_test::arrayOption(6, 0));  // A0 as the row of the third base cube
  d.moveTo(395, 630);                        // the third column's head
  EXPECT_EQ(d.state.pointer.grabbable, dorvanta::grabs::column(2));
  frame();
  EXPECT_TRUE(drawnAt("drag and drop", 160, 624, GLUT_BITMAP_HELVETICA_12));
  d.press();
  EXPECT_EQ(d.state.pointer.held, dorvanta::grabs::column(2));
  d.state.pointer.x = 400;  // still in its own place: drawn at the mouse, no swap
  frame();
  EXPECT_TRUE(drawnAt("A0", 397, 601, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(d.state.control.popDrag);
  EXPECT_EQ(d.state.numbers.newCode[6], 0);
  d.state.pointer.x = 441;  // into the fourth column's place
  frame();
  EXPECT_EQ(d.state.pointer.held, dorvanta::grabs::column(3));
  EXPECT_EQ(d.state.numbers.newCode[9], 0);
  EXPECT_EQ(d.state.numbers.newCode[6], 3);
  d.release();  // no option list opens on the release of a drag
  EXPECT_EQ(d.state.numbers.freezeelem, 0);
  frame();
  EXPECT_FALSE(d.state.control.popDrag);
}

TEST_F(CubeScreens, DraggedSliderMovesTheZeroOfTheThreeDView) {
  d.chooseFromList(2, 7);
  for (int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) d.click(cubegui_test::conformation(i));
  d.chooseFromList(3, 10);
  d.state.control.bigCube = true;
  d.moveTo(105, 405);  // the y knob at value 0
  ASSERT_EQ(d.state.pointer.grabbable, dorvanta::grabs::knob(1));
  d.press();
  ASSERT_EQ(d.state.pointer.held, dorvanta::grabs::knob(1));
  struct Case {
    int mousey, value;
  } const cases[] = {{287, 7}, {411, 0}, {350, 3}};
  for (Case const& c : cases) {
    d.state.pointer.y = c.mousey;
    frame();  // the display moves the knob
    EXPECT_EQ(d.state.control.yCheckSquare, c.value) << c.mousey;
    d.pass();  // on the sliders the zero follows them
    EXPECT_EQ(d.state.numbers.yposition, c.value);
    EXPECT_EQ(d.state.numbers.cubArray[8 * c.value], 0);
  }
  // Over the x knob the y knob is still the one held.
  d.moveTo(55, 405);
  frame();
  EXPECT_EQ(d.state.control.yCheckSquare, 0);
  EXPECT_EQ(d.state.control.xCheckSquare, 0);
  d.release();
}
