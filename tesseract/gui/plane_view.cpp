// The plane view: the big square, the grid of the 256 planes and the column of axis
// letters whose order sets which axes the square and the grid show.
#include <GL/freeglut.h>

#include "tesseract/core/building.h"
#include "tesseract/gui/draw.h"
#include "tesseract/gui/drags.h"
#include "tesseract/gui/grids.h"
#include "tesseract/gui/screens.h"

namespace quelvarin {

using toolkit::alignCenter;
using toolkit::alignLeft;
using toolkit::glWrite;

namespace {

void drawButtons(const QuelvarinState& s) {
  glWrite(890, 38, 5, alignLeft, GLUT_BITMAP_HELVETICA_18, draw::yellow, "RETURN?");
  glWrite(626, 560, 5, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "EXIT");
  // BACK and its outline appear only while canStepBack holds.
  if (tesseract::canStepBack(s)) {
    glWrite(626, 600, 5, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "BACK");
    draw::outline(s.back1Selected, draw::greenPlus);
  }
  // SAVE and its outline appear only once baseCubeNumber passes 15.
  if (s.baseCubeNumber > 15) {
    glWrite(626, 536, 5, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "SAVE");
    draw::outline(s.save1Selected, draw::greenPlus);
  }
  glWrite(626, 509, 5, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "OPEN");
  draw::outline(s.open1Selected, draw::greenPlus);
}

void drawTexts(const QuelvarinState& s) {
  // Display order: d[0] and d[1] are the big square's row and column axes, and d[2] and d[3] are
  // the grid's row and column axes.
  char const* d = s.newDimensions;
  auto note = [](float x, float y, const char* format, char letter) {
    glWrite(x, y, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, draw::yellow, format, letter);
  };
  toolkit::TextBatch texts;
  glWrite(700, 600, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, draw::yellow,
          "Change the axis for the big square's row.");
  glWrite(700, 580, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, draw::yellow,
          "Change the axis for the big square's column.");
  glWrite(700, 560, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, draw::yellow,
          "Change the axis for the grid's row.");
  glWrite(700, 540, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, draw::yellow,
          "Change the axis for the grid's column.");
  // Names the shown plane by its two square axes, then its position on the other two axes.
  glWrite(300, 600, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow,
          "%c%c Plane [%d, %d] (in %c and %c dimensions)", d[0], d[1], s.whichPlane[0], s.whichPlane[1], d[2],
          d[3]);
  glWrite(660, 510, 0, alignLeft, GLUT_BITMAP_HELVETICA_12, draw::yellow,
          "Select a grid square to view in the %c %c directons.", d[0], d[1]);
  note(640, 50, "The big square's row is the %c axis.", d[0]);
  note(640, 30, "The big square's column is the %c axis.", d[1]);
  note(640, 90, "The squares in the above grid's rows delineate the %c axis.", d[2]);
  note(640, 70, "The squares in the above grid's columns delineate the %c axis.", d[3]);
}

void drawGridAndLetters(const QuelvarinState& s) {
  draw::outline(s.exit1Selected, draw::greenPlus);
  draw::setColour(draw::paleRed);
  grids::smallSquares.draw();
  grids::setAxes.draw();
  draw::outline(s.axesSelected, draw::greenPlus);
  float const a = fl(s.whichPlane[0]), b = fl(s.whichPlane[1]);
  // Marks the current plane in the grid at the pitch of 24: whichPlane[0] 1 gives x 605..625, the
  // first column. Depth 15 sets the marker apart from the grid lines.
  draw::fill(24 * a + 581, 24 * a + 601, 525 - 24 * b, 505 - 24 * b, 15, draw::greenPlus);
  // gridPosition is the 1-based square under the mouse, and 0 draws no label.
  if (s.gridPosition != 0) {
    toolkit::rect const& r = s.gridSelected;
    int const g = s.gridPosition;
    glWrite(r.left + 10, r.bottom + 13, 25, alignCenter, GLUT_BITMAP_TIMES_ROMAN_10, draw::blue, "Plane");
    // Square 20 gives column (19 % 16) + 1 = 4 and row 19 / 16 + 1 = 2, shown as (4,2).
    glWrite(r.left + 10, r.bottom + 3, 25, alignCenter, GLUT_BITMAP_TIMES_ROMAN_10, draw::blue, "(%d,%d)",
            (g - 1) % 16 + 1, (g - 1) / 16 + 1);
    // A gray backing at depth 10, behind the depth-25 text.
    draw::fill(r.left - 10, r.right + 10, r.bottom + 20, r.bottom, 10, draw::gray);
  }
  toolkit::TextBatch letters;
  for (int k = 0; k < 4; ++k) {
    // The four resting slots are 598, 578, 558 and 538. A held letter follows the mouse 4 lower,
    // clamped to that span.
    float const y = s.pointer.held == k + 1 ? fl(clampTo(s.pointer.y - 4, 538, 598)) : fl(598 - 20 * k);
    glWrite(680, y, 15, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "%c", s.newDimensions[k]);
  }
}

}  // namespace

void drawPlaneView(QuelvarinState& s) {
  drawBigSquare(s);
  drawButtons(s);
  drawTexts(s);
  drawGridAndLetters(s);
  // Applied after the letters are drawn, so a swap shows from the next frame.
  applyLetterDrag(s);
}

}  // namespace quelvarin
