// The build screen and the plane view as drawn: texts, places, greyed codes, tooltips.
#include "screen_fixture.h"

namespace quelvarin {
namespace {

using testing::coloured;
using testing::placed;
using toolkit::alignCenter;
using toolkit::alignLeft;

// Text colours as RGB fractions; 0.7 of 255 is 178.5, so the grey reads back as 178 in the pixel
// checks below.
constexpr std::array<float, 3> yellow{1, 1, 0}, black{0, 0, 0}, gray{0.7f, 0.7f, 0.7f}, blue{0, 0, 1};

using QuelvarinBuildScreen = testing::Screen;

TEST_F(QuelvarinBuildScreen, AtStartEveryCodeIsOfferedAndThePromptAsksForTheFirstWCode) {
  d.pass();
  frame();
  auto const prompt = only("Pick code for w axis of 1st base tesseract!");
  EXPECT_TRUE(placed(prompt, 802, 600, alignCenter, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(coloured(prompt, yellow));
  EXPECT_TRUE(placed(only("Square is wx Plane [1, 1] (y, z)"), 605, 45, alignLeft, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(placed(only("CHANGE?"), 890, 38, alignLeft, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(placed(only("EXIT"), 626, 87, alignCenter, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(texts("BACK").empty());
  // 256 is the 16 by 16 cells of the big square, each showing 0 before any code is chosen.
  EXPECT_EQ(texts("0").size(), 256u + 4u) << "the big square, and the 0 of A0, B0, C0 and D0";
  auto const ds = texts("D");
  // All 128 D codes are drawn in black, so none is greyed at the start.
  ASSERT_EQ(ds.size(), 128u);
  for (auto const& t : ds) EXPECT_TRUE(coloured(t, black));
  // D127 is the last D code. With 8 codes a row, 127 = 15 times 8 + 7 puts its number in row 15,
  // column 7, at 43 px per column and 32 px per row.
  EXPECT_TRUE(placed(only("127"), 676 + 43 * 7, 560 - 32 * 15, alignLeft, GLUT_BITMAP_HELVETICA_10));
  EXPECT_EQ(testing::Screen::pixel(300, 300), (std::array<int, 3>{255, 255, 217})) << "the big square";
}

TEST_F(QuelvarinBuildScreen, ChosenCodesAreListedAndTheirGroupGreyed) {
  d.clickCode(13);  // D2 as the w code
  d.clickCode(0);   // A0 as the x code
  frame();
  // Chosen codes are listed down a column at x 50, 13 px apart, w first; the y slot below stays
  // empty.
  EXPECT_EQ(at(50, 625), "D2");
  EXPECT_EQ(at(50, 612), "A0");
  EXPECT_EQ(at(50, 599), "");
  EXPECT_EQ(at(84, 625), "");
  only("Pick code for y axis of 1st base tesseract!");
  // Choosing a code greys its whole group: every D after D2, and the lone A after A0. The C group
  // stays offered.
  for (auto const& t : texts("D")) EXPECT_TRUE(coloured(t, gray));
  EXPECT_TRUE(coloured(only("A"), gray));
  for (auto const& t : texts("C")) EXPECT_TRUE(coloured(t, black));
}

TEST_F(QuelvarinBuildScreen, TheTooltipShowsTheCodeInBinaryOnlyOverAnOfferedCode) {
  // D2 is code 13, two places into the first D row: x 678 + 43 times 2 = 764, y 569.
  d.moveTo(764, 569);  // D2
  frame();
  auto const tip = only("0000001011111101");
  EXPECT_TRUE(placed(tip, 711, 543, alignLeft, GLUT_BITMAP_8_BY_13));
  EXPECT_TRUE(coloured(tip, blue));
  EXPECT_EQ(testing::Screen::pixel(720, 554), (std::array<int, 3>{178, 178, 178})) << "grey behind the tip";
  // C7 is code 10 in the left column, 43 px a step: y 568 - 43 times 10 = 138.
  d.moveTo(625, 138);  // C7
  frame();
  only("0111100001111000");
  // Once the D codes are greyed, hovering D2 again shows no tip.
  d.clickCode(14);  // D3 taken: the D codes are greyed
  d.moveTo(764, 569);
  frame();
  EXPECT_TRUE(texts("0000001011111101").empty());
}

TEST_F(QuelvarinBuildScreen, BackAppearsOnlyWhileSteppingBackIsAllowed) {
  // Four choices (w, x, y and z) complete one base tesseract; with only that one, BACK is hidden.
  d.chooseFirstOffered(4);
  frame();
  EXPECT_TRUE(texts("BACK").empty());
  // Eight choices make two base tesseracts, and now BACK is drawn.
  d.chooseFirstOffered(4);
  frame();
  EXPECT_TRUE(placed(only("BACK"), 570, 600, alignCenter, GLUT_BITMAP_HELVETICA_18));
}

// The offers never run out; a state with none (as a future change might leave) says so.
TEST_F(QuelvarinBuildScreen, WithNothingOfferedThePromptSaysNoCodeCompletesAndBackHelps) {
  // Eight choices finish two base tesseracts, so the prompt would ask for the 3rd one's w code;
  // clearing every offer replaces that prompt.
  d.chooseFirstOffered(8);
  s().onoff.fill(0);
  frame();
  auto const prompt = only("No code completes this tesseract: step BACK.");
  EXPECT_TRUE(placed(prompt, 802, 600, alignCenter, GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(coloured(prompt, yellow));
  EXPECT_TRUE(texts("Pick code for w axis of 3rd base tesseract!").empty());
  only("BACK");
  for (auto const& t : texts("D")) EXPECT_TRUE(coloured(t, gray));
}

using QuelvarinPlaneView = testing::Screen;

TEST_F(QuelvarinPlaneView, StartsOnTheFirstPlaneWithItsSquareMarked) {
  // The screen is switched directly in the state, with no click on CHANGE?.
  s().screen = quelvarin::Screen::planeView;
  frame();
  EXPECT_TRUE(placed(only("wx Plane [1, 1] (in y and z dimensions)"), 300, 600, alignCenter,
                     GLUT_BITMAP_HELVETICA_18));
  EXPECT_TRUE(placed(only("RETURN?"), 890, 38, alignLeft, GLUT_BITMAP_HELVETICA_18));
  only("Select a grid square to view in the w x directons.");
  only("The big square's row is the w axis.");
  only("The squares in the above grid's columns delineate the z axis.");
  EXPECT_TRUE(texts("SAVE").empty());
  EXPECT_TRUE(texts("BACK").empty());
  // Axis letters stack at x 680, 20 px apart: w on top, z three slots below.
  EXPECT_EQ(at(680, 598), "w");
  EXPECT_EQ(at(680, 538), "z");
  // Plane squares are 24 px apart, so (639, 490) is the square to the right of the marked first
  // one.
  EXPECT_EQ(testing::Screen::pixel(615, 490), (std::array<int, 3>{0, 255, 0})) << "plane (1, 1) marked";
  EXPECT_EQ(testing::Screen::pixel(639, 490), (std::array<int, 3>{255, 178, 178})) << "plane (2, 1) not";
}

TEST_F(QuelvarinPlaneView, DraggingXOntoWTransposesTheBigSquare) {
  d.chooseFirstOffered(64);
  s().screen = quelvarin::Screen::planeView;
  // Press on x, then move 12 px up onto the w slot.
  d.moveTo(680, 584);  // the letter x
  d.press();
  d.moveTo(680, 596);
  frame();
  EXPECT_EQ(std::string(s().newDimensions, 4), "xwyz");
  EXPECT_EQ(at(680, 592), "x") << "the held letter follows the mouse";
  frame();
  // The columns now run along x and the rows along w.
  EXPECT_EQ(at(45 + 34 * 4, 553 - 34 * 1), std::to_string(s().showTesseract[0][0][4][1]));
  // Cells sit 34 px apart from (45, 553). Exchanging a cell's column and row must exchange the
  // last two indexes of showTesseract.
  EXPECT_EQ(at(45 + 34 * 1, 553 - 34 * 4), std::to_string(s().showTesseract[0][0][1][4]));
  only("SAVE");
  EXPECT_TRUE(texts("BACK").empty());
}

TEST_F(QuelvarinPlaneView, TheGridTooltipNamesThePlaneUnderTheMouse) {
  d.chooseFirstOffered(64);
  s().screen = quelvarin::Screen::planeView;
  // 605 + 2 times 24 + 10 = 663 and 500 - 4 times 24 - 10 = 394 land inside column 3, row 5,
  // counted from 1.
  d.moveTo(605 + 2 * 24 + 10, 500 - 4 * 24 - 10);  // row 5, column 3
  frame();
  only("Plane");
  EXPECT_TRUE(coloured(only("(3,5)"), blue));
  d.click(605 + 2 * 24 + 10, 500 - 4 * 24 - 10);
  // Counting from 1 adds one to every shown number and to the plane's title.
  s().traditional = 1;
  frame();
  only("wx Plane [3, 5] (in y and z dimensions)");
  // The clicked plane (3, 5) is read from index [4][2], counted from 0.
  EXPECT_EQ(at(45, 553), std::to_string(s().showTesseract[4][2][0][0] + 1));
}

}  // namespace
}  // namespace quelvarin
