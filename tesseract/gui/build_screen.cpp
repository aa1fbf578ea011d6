// The build screen: the big square (shared with the plane view), the frame texts and the
// panel for choosing codes with its binary tooltip.
#include <GL/freeglut.h>

#include <algorithm>

#include "tesseract/core/building.h"
#include "tesseract/core/codetree.h"
#include "tesseract/gui/draw.h"
#include "tesseract/gui/grids.h"
#include "tesseract/gui/screens.h"
#include "toolkit/gui/message_box.h"

namespace quelvarin {

using toolkit::alignCenter;
using toolkit::alignLeft;
using toolkit::glWrite;

// These ordinals are indexed by baseCubeNumber in the build prompt.
const char* const cubeNumber[16] = {"1st", "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
                                    "9th", "10th", "11th", "12th", "13th", "14th", "15th", "16th"};

namespace {

// These letters are indexed by pick (0..3) in the prompt and by the row j of the names table.
constexpr char dimensions[] = "wxyz";

// Maps 'w', 'x', 'y' and 'z' to 0..3, the order of the cell array in drawBigSquare.
int axisOf(char letter) { return letter - 'w'; }

// Code indices 0..10 are drawn in one column, 43 pixels apart, each as its two-character name with
// a large first letter and a small second. The 128 D codes from firstDCode follow, 8 per row, 43
// pixels apart across and 32 down. A label is grey when its onoff entry is 0. For example, D10 is
// row 1, column 2, at x 755 and y 531.
void drawCodeLabels(const QuelvarinState& s) {
  toolkit::TextBatch texts;
  for (int i = 0; i < 11; ++i) {
    const float* colour = s.onoff[static_cast<std::size_t>(i)] ? draw::black : draw::gray;
    std::string const& name = tesseract::elements[static_cast<std::size_t>(i)];
    glWrite(621, fl(563 - 43 * i), 5, alignCenter, GLUT_BITMAP_HELVETICA_18, colour, "%c", name[0]);
    glWrite(631, fl(560 - 43 * i), 5, alignCenter, GLUT_BITMAP_HELVETICA_10, colour, "%c", name[1]);
  }
  for (int k = 0; k < 128; ++k) {
    int const r = k / 8, c = k % 8;
    const float* colour =
        s.onoff[static_cast<std::size_t>(tesseract::firstDCode + k)] ? draw::black : draw::gray;
    glWrite(fl(669 + 43 * c), fl(563 - 32 * r), 5, alignCenter, GLUT_BITMAP_HELVETICA_18, colour, "D");
    glWrite(fl(676 + 43 * c), fl(560 - 32 * r), 5, alignLeft, GLUT_BITMAP_HELVETICA_10, colour, "%d", k);
  }
}

void drawTooltip(const QuelvarinState& s) {
  // abcd holds the code index plus 1, with 0 meaning nothing is hovered. No tooltip is drawn for a
  // hovered code that is not offered.
  if (s.abcd == 0 || s.onoff[static_cast<std::size_t>(s.abcd - 1)] == 0) return;
  draw::outline(s.abcdSelected, draw::greenPlus);
  bool const dCode = s.abcd > 11;
  // Code numbers above 11 are D codes, whose value here is (abcd - 11) * 255. For example, abcd 13
  // gives 510, shown as 0000000111111110.
  int const value = dCode ? (s.abcd - 11) * 255 : tesseract::codes[static_cast<std::size_t>(s.abcd - 1)];
  char bits[17] = {};
  // The bits are written most significant first into 16 characters, and the 17th stays the
  // terminator.
  for (int k = 0; k < 16; ++k) bits[k] = (value >> (15 - k)) & 1 ? '1' : '0';
  // A D tooltip moves 9 pixels left for each column of its code, up to 63 pixels in the eighth
  // column.
  float const shift = dCode ? fl(9 * ((s.abcd - 12) % 8)) : 0;
  toolkit::rect const& r = s.abcdSelected;
  glWrite(r.left - 18 - shift, r.bottom - 14, 15, alignLeft, GLUT_BITMAP_8_BY_13, draw::blue, "%s", bits);
  draw::fill(r.left - 20 - shift, r.right + 78 - shift, r.bottom - 2, r.bottom - 16, 10, draw::gray);
}

}  // namespace

// The first two letters of newDimensions name the column and row axes. The last two name the fixed
// axes, set from whichPlane, which counts from 1 (hence the -1). For example, with "wxyz" and
// whichPlane {2, 5}, y is 1, z is 4, rows run along x and columns along w.
void drawBigSquare(const QuelvarinState& s) {
  int cell[4] = {};
  cell[axisOf(s.newDimensions[2])] = s.whichPlane[0] - 1;
  cell[axisOf(s.newDimensions[3])] = s.whichPlane[1] - 1;
  int const columnAxis = axisOf(s.newDimensions[0]), rowAxis = axisOf(s.newDimensions[1]);
  toolkit::TextBatch texts;
  for (int r = 0; r < 16; ++r) {
    cell[rowAxis] = r;
    for (int c = 0; c < 16; ++c) {
      cell[columnAxis] = c;
      // cell holds w, x, y, z, so cell[3] comes first to match the [z][y][x][w] layout;
      // traditional adds 1 when values count from 1.
      int const value = s.showTesseract[cell[3]][cell[2]][cell[1]][cell[0]] + s.traditional;
      glWrite(fl(45 + 34 * c), fl(553 - 34 * r), 5, alignCenter, GLUT_BITMAP_TIMES_ROMAN_10, draw::black,
              "%d", value);
    }
  }
  // The texts are flushed before the colour changes to pale yellow for the grid.
  texts.flush();
  draw::setColour(draw::paleYellow);
  grids::bigSquare.draw();
  draw::outline(s.changeSelected, draw::greenPlus);
}

void drawBuildFrame(const QuelvarinState& s) {
  char const* d = s.newDimensions;
  glWrite(605, 45, 0, alignLeft, GLUT_BITMAP_HELVETICA_18, draw::yellow,
          "Square is %c%c Plane [%d, %d] (%c, %c)", d[0], d[1], s.whichPlane[0], s.whichPlane[1], d[2], d[3]);
  glWrite(890, 38, 5, alignLeft, GLUT_BITMAP_HELVETICA_18, draw::yellow, "CHANGE?");
  glWrite(626, 87, 5, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "EXIT");
  // BACK and its outline are drawn only while canStepBack allows a step back.
  if (tesseract::canStepBack(s)) {
    glWrite(570, 600, 5, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "BACK");
    draw::outline(s.back0Selected, draw::greenPlus);
  }
  draw::outline(s.exit0Selected, draw::greenPlus);
}

void drawChoosingPanel(const QuelvarinState& s) {
  {
    toolkit::TextBatch texts;
    // The offers never run out, but should a state with none be shown, the prompt says so
    // and what helps (within the prompt's width: BACK sits to its left).
    bool const nothingOffered = std::none_of(s.onoff.begin(), s.onoff.end(), [](int on) { return on != 0; });
    if (nothingOffered)
      glWrite(802, 600, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "%s",
              tesseract::canStepBack(s) ? "No code completes this tesseract: step BACK."
                                        : "No code completes this tesseract.");
    else
      glWrite(802, 600, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow,
              "Pick code for %c axis of %s base tesseract!", dimensions[s.pick],
              cubeNumber[s.baseCubeNumber]);
    for (int j = 0; j < 4; ++j)
      glWrite(25, fl(625 - 13 * j), 5, alignCenter, GLUT_BITMAP_HELVETICA_12, draw::yellow, "%c",
              dimensions[j]);
    // Each complete base tesseract shows all four code names, and the current one shows the pick
    // names chosen so far. The i < 16 bound stops the loop once baseCubeNumber reaches 16.
    for (int i = 0; i <= s.baseCubeNumber && i < 16; ++i) {
      int const shown = i < s.baseCubeNumber ? 4 : s.pick;
      for (int j = 0; j < shown; ++j)
        glWrite(fl(50 + 34 * i), fl(625 - 13 * j), 5, alignCenter, GLUT_BITMAP_HELVETICA_12, draw::yellow,
                s.alphaNumCode[i][j]);
    }
    drawCodeLabels(s);
  }
  draw::setColour(draw::paleRed);
  grids::abcCodes.draw();
  grids::dCodes.draw();
  drawTooltip(s);
}

void drawScreen(QuelvarinState& s) {
  // The build and editor screens share the big square and the frame, and only the panel beneath
  // differs.
  switch (shownScreen(s)) {
    case Screen::build:
      drawBigSquare(s);
      drawBuildFrame(s);
      drawChoosingPanel(s);
      break;
    case Screen::editor:
      drawBigSquare(s);
      drawBuildFrame(s);
      drawBaseLineEditor(s);
      break;
    case Screen::planeView: drawPlaneView(s); break;
    case Screen::checker: drawCheckerScreen(s); break;
  }
  // The message box is drawn last, over whichever screen is shown.
  if (!s.message.empty()) toolkit::drawMessageBox(s.messageHeading, s.message);
}

}  // namespace quelvarin
