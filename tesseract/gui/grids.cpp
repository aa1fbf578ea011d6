/*
 * Lays out each button grid once as a constant rectangles object, from its first cell, the gaps
 * between cells, and its rows and columns. input.cpp hit-tests these grids, and the screens draw
 * them.
 */
#include "tesseract/gui/grids.h"

namespace quelvarin::grids {

namespace {
// A one-cell grid for a single button.
toolkit::rectangles button(float left, float right, float top, float bottom) {
  return toolkit::rectangles({left, right, top, bottom, 0}, 0, 0, 1, 1);
}
}  // namespace

// First cell (left, right, top, bottom, z), gapX, gapY, rows, columns.
const toolkit::rectangles abcCodes({608, 643, 580, 557, 0}, 0, 20, 11, 1);
// 16 rows of 8 give the 128 D codes. Each cell is 34 wide, with gaps of 9.
const toolkit::rectangles dCodes({661, 695, 580, 557, 0}, 9, 9, 16, 8);
// Cells of 20 with gaps of 4 give a pitch of 24, which the plane view's marker for the current
// plane uses. 16 by 16 gives the 256 planes.
const toolkit::rectangles smallSquares({605, 625, 500, 480, 0}, 4, 4, 16, 16);
// Cells of 32 with gaps of 6, 16 by 16.
const toolkit::rectangles tesseract({20, 52, 624, 592, 0}, 6, 6, 16, 16);
const toolkit::rectangles setAxes({670, 690, 612, 596, 0}, 4, 4, 4, 1);
const toolkit::rectangles bigSquare({20, 55, 20, 55, 0}, 0, 0, 16, 16);
const toolkit::rectangles changeButton = button(885, 980, 57, 33);
const toolkit::rectangles back0Button = button(540, 599, 619, 595);
const toolkit::rectangles back1Button = button(596, 655, 619, 595);
const toolkit::rectangles exit0Button = button(600, 650, 106, 82);
const toolkit::rectangles exit1Button = button(600, 650, 579, 555);
const toolkit::rectangles exit2Button = button(945, 995, 342, 314);
const toolkit::rectangles scantButton = button(640, 700, 350, 300);
const toolkit::rectangles scanpButton = button(726, 814, 350, 300);
const toolkit::rectangles editorButton = button(831, 909, 350, 300);
const toolkit::rectangles resetButton = button(905, 974, 482, 458);
const toolkit::rectangles restartButton = button(893, 986, 442, 418);
const toolkit::rectangles traditionalButton = button(877, 1002, 402, 378);
const toolkit::rectangles save0Button = button(716, 774, 106, 82);
const toolkit::rectangles save1Button = button(596, 654, 555, 531);
const toolkit::rectangles open0Button = button(656, 710, 106, 82);
const toolkit::rectangles open1Button = button(596, 654, 528, 504);
// Cells 20 high with gaps of 5 give a row pitch of 25, matching the editor's reverse labels at 575
// - 25 a.
const toolkit::rectangles reverseButton({870, 1010, 589, 569, 0}, 0, 5, 4, 1);
// 13 rows of 3 give 39 type buttons. tempType is the 1-based cell.
const toolkit::rectangles typeButtons({640, 718, 293, 275, 0}, 2, 2, 13, 3);
const toolkit::rectangles checkerButton = button(836, 1014, 106, 82);

}  // namespace quelvarin::grids
