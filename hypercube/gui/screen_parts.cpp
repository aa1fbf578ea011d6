/*
 * Draws what both screens share, and the order of a frame. drawScreen clears the window, draws the
 * frame, then the edit or checker screen by hyperDone, and finally any message box over
 * everything. drawFrame writes the titles, table labels, grid, cell texts and buttons, outlining
 * each button by its hover rect from the state.
 */
#include "hypercube/gui/screen_parts.h"

#include <GL/gl.h>

#include "hypercube/gui/grids.h"
#include "toolkit/gui/canvas_text.h"
#include "toolkit/gui/message_box.h"

namespace sorimath {

using toolkit::alignCenter;
using toolkit::alignRight;
using toolkit::glWrite;

void outline(const toolkit::rect& highlight) {
  glColor4fv(greenPlus);
  glBegin(GL_LINE_LOOP);
  toolkit::listRect(highlight);
  glEnd();
}

// Headings sit 50 apart at y 582; row numbers 20 apart from y 560 down, so row 25 lands at 80.
void tableLabels(float headingX, float rowNumberX) {
  toolkit::TextBatch texts;
  for (int c = 0; c < 5; ++c) {
    glWrite(headingX + 50.0f * static_cast<float>(c), 582, 5, alignCenter, h12, yellow, "%s", dimensions[c]);
  }
  for (int r = 0; r < 25; ++r) {
    glWrite(rowNumberX, 560.0f - 20.0f * static_cast<float>(r), 5, alignCenter, h12, yellow, "%d", r + 1);
  }
}

void drawFrame(const SorimathState& state) {
  // Only the checker screen has the completed title and SAVE.
  if (state.hyperDone) {
    glWrite(512, 610, 5, alignCenter, h18, yellow, "5-D HYPERCUBE COMPLETED");
    glWrite(512, 590, 5, alignCenter, h18, yellow, "MAGIC CONSTANT CHECKER");
    glWrite(512, 50, 5, alignCenter, h18, yellow, "SAVE");
    outline(state.saveSelected);
  } else {
    glWrite(512, 610, 5, alignCenter, h18, yellow, "5-D HYPERCUBE");
  }
  glWrite(317, 610, 5, alignRight, h18, yellow, "DIMENSIONAL BASE LINES");
  tableLabels(112, 60);
  glColor4fv(ghost);
  codeGridButtons.draw();
  toolkit::TextBatch texts;
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 5; ++c) {
      // A cell with no letter shows no text.
      if (state.baseLineAlpha[r][c] == 0) continue;
      glWrite(111.0f + 50.0f * static_cast<float>(c), 561.0f - 20.0f * static_cast<float>(r), 5, alignCenter,
              h12, yellow, state.alphaBaseLines[r][c]);
    }
  }
  glWrite(512, 550, 5, alignCenter, h18, yellow, "EXIT");
  // The batched texts are drawn here, before the outlines that follow.
  texts.flush();
  outline(state.exitSelected);
  glWrite(587, 50, 5, alignCenter, h18, yellow, "OPEN");
  outline(state.openSelected);
}

void drawScreen(SorimathState& state) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  drawFrame(state);
  if (state.hyperDone) {
    drawCheckerScreen(state);
  } else {
    drawEditScreen(state);
  }
  // Drawn last so the message lies over the screen.
  if (!state.message.empty()) toolkit::drawMessageBox(state.messageHeading, state.message);
}

}  // namespace sorimath
