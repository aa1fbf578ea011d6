// The base line editor: buttons, the current and the unique conformation tables with their
// column and row drags, the reverse buttons, and the slider panel it shares with the checker.
#include <GL/freeglut.h>

#include <cmath>

#include "tesseract/gui/draw.h"
#include "tesseract/gui/drags.h"
#include "tesseract/gui/screens.h"

namespace quelvarin {

using toolkit::alignCenter;
using toolkit::glWrite;

namespace {

void drawButtons(const QuelvarinState& s) {
  auto label = [](float x, float y, float z, const char* text) {
    glWrite(x, y, z, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "%s", text);
  };
  toolkit::TextBatch texts;
  label(299, 600, 0, "MAGIC TESSERACT COMPLETED");
  label(940, 462, 5, "RESET");
  label(940, 422, 5, "RESTART");
  // The label shows the mode the button switches to: BASE LINE while traditional is set.
  label(940, 382, 5, s.traditional ? "BASE LINE" : "TRADITIONAL");
  label(746, 87, 5, "SAVE");
  label(683, 87, 5, "OPEN");
  label(926, 87, 5, "MAGIC CONSTANT");
  texts.flush();
  // The outlines are drawn after the labels are flushed.
  for (toolkit::rect const& r : {s.save0Selected, s.open0Selected, s.resetSelected, s.restartSelected,
                                 s.traditionalSelected, s.checkerSelected})
    draw::outline(r, draw::greenPlus);
  label(810, 330, 5, "CURRENT TESSERACT CONFORMATION");
  label(810, 200, 5, "UNIQUE TESSERACT CONFORMATION");
}

void drawCurrentTable(const QuelvarinState& s) {
  // A held item counts only below y 330, the same bound applyConformationDrag uses. sliderKnob
  // never matches a column or row number.
  bool const held = s.pointer.held != 0 && s.pointer.y < 330;
  toolkit::TextBatch texts;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 4; ++j) {
      // Column i sits at x 605 + 26 i, and row j (axis w..z) at y 290 - 18 j.
      float x = fl(605 + 26 * i), y = fl(290 - 18 * j);
      // The held column follows the mouse, kept within the table's span of 605..995.
      if (held && s.pointer.held == i + 1) x = fl(clampTo(s.pointer.x + 2, 605, 995));
      // The held row follows the mouse between the top row (290) and the bottom row (236).
      if (held && s.pointer.held == 17 + j) y = fl(clampTo(s.pointer.y + 1, 236, 290));
      glWrite(x, y, 5, alignCenter, GLUT_BITMAP_HELVETICA_10, draw::yellow, s.alphaNumCode[i][j]);
    }
}

void drawHandles(const QuelvarinState& s) {
  float const u = fl(s.pointer.grabbable);
  // Outline around hovered column u: u 1 spans x 593..616, centred on the first column at 605. It
  // is drawn only while nothing is held.
  if (s.pointer.grabbable >= 1 && s.pointer.grabbable <= 16 && s.pointer.held == 0)
    draw::outline({567 + 26 * u, 590 + 26 * u, 325, 232, 5}, draw::black);
  draw::setColour(draw::black);
  for (int i = 0; i < 16; ++i) {
    glBegin(GL_POLYGON);
    // An ellipse of 41 vertices, radius 5 across and 8 up, at y 313 above each column: the grab
    // handle.
    for (int k = 0; k <= 40; ++k) {
      float const angle = fl(k) * 3.14159f / 20;
      glVertex3f(fl(605 + 26 * i) + 5 * std::cos(angle), 313 + 8 * std::sin(angle), 5);
    }
    glEnd();
  }
  if (s.pointer.grabbable >= 17 && s.pointer.grabbable <= 20 && s.pointer.held == 0)
    draw::outline({592, 1008, 606 - 18 * u, 592 - 18 * u, 5}, draw::black);
}

void drawReverseButtons(const QuelvarinState& s) {
  const char* const labels[4] = {"reverse row codes", "reverse column codes", "reverse pillar codes",
                                 "reverse file codes"};
  toolkit::TextBatch texts;
  for (int a = 0; a < 4; ++a)
    glWrite(940, fl(575 - 25 * a), 5, alignCenter, GLUT_BITMAP_HELVETICA_12, draw::yellow, "%s", labels[a]);
  texts.flush();
  draw::outline(s.reverseSelected, draw::yellow);
  // The hovered reverse button (1..4) also outlines the table row of its axis, at the same place
  // as that row's grab outline.
  if (s.reverseScreen >= 1) {
    float const a = fl(s.reverseScreen);
    draw::outline({592, 1008, 318 - 18 * a, 304 - 18 * a, 5}, draw::yellow);
  }
}

// Same 16 columns as the current table, with rows starting 115 lower at y 175.
void drawUniqueTable(const QuelvarinState& s) {
  toolkit::TextBatch texts;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 4; ++j)
      glWrite(fl(605 + 26 * i), fl(175 - 18 * j), 5, alignCenter, GLUT_BITMAP_HELVETICA_10, draw::yellow,
              s.alphaUniqueCode[i][j]);
}

}  // namespace

void drawSliderPanel(QuelvarinState& s, const char* title, float titleX, const char* sliderTitle) {
  toolkit::TextBatch texts;
  glWrite(titleX, 610, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "%s", title);
  glWrite(745, 580, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "%s", sliderTitle);
  const char* const heads[4] = {"w pos", "x pos", "y pos", "z pos"};
  int const positions[4] = {s.wPos, s.xPos, s.yPos, s.zPos};
  for (int k = 0; k < 4; ++k) {
    // Slider k's labels are centred at x, and its knob triangle starts at x0, 30 to the left.
    float const x = fl(670 + 50 * k), x0 = fl(640 + 50 * k);
    glWrite(x, 560, 0, alignCenter, GLUT_BITMAP_HELVETICA_12, draw::yellow, "%s", heads[k]);
    for (int n = 0; n < 16; ++n)
      glWrite(x, fl(545 - 12 * n), 0, alignCenter, GLUT_BITMAP_TIMES_ROMAN_10, draw::yellow, "%d", n + 1);
    texts.flush();
    if (positionSliderHeld(s, k + 1)) {
      // The held knob follows the mouse, clamped so its tip stays within 548..368, the span of
      // positions 0..15.
      draw::triangle(x0, fl(clampTo(s.pointer.y + 6, 374, 554)), x0 + 20, fl(clampTo(s.pointer.y, 368, 548)),
                     x0, fl(clampTo(s.pointer.y - 6, 362, 542)), 0, draw::yellow);
    } else {
      float const p = fl(positions[k]);
      // A resting knob's tip is at 548 - 12 p: position 0 at 548, and 15 at 368.
      draw::triangle(x0, 554 - 12 * p, x0 + 20, 548 - 12 * p, x0, 542 - 12 * p, 0, draw::paleYellow);
    }
  }
  // The slider moves after the knobs are drawn, so a resting knob shows the new position from the
  // next frame.
  applyPositionSliders(s);
}

void drawBaseLineEditor(QuelvarinState& s) {
  drawButtons(s);
  drawCurrentTable(s);
  // Applied after the table is drawn, so this frame shows the held item at the mouse with the
  // order from before any swap.
  applyConformationDrag(s);
  drawHandles(s);
  drawReverseButtons(s);
  drawUniqueTable(s);
  drawSliderPanel(s, "BASE LINE EDITOR", 810, "Zero Position Sliders");
}

}  // namespace quelvarin
