// Stage 2, "Base Line Editor": the base line table with drag and drop, the
// reverse buttons, the typed zero position and the canonical conformation.
#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "cube/core/base_lines.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/drag_swaps.h"
#include "cube/gui/draw.h"
#include "cube/gui/screens.h"

namespace dorvanta {

namespace {

using toolkit::alignCenter;
using toolkit::alignRight;

// Axis names stand right-aligned to the left of the table rows. The nine multipliers run from 256
// at x = 248 to 1 at x = 480, 29 apart.
void headings(const DorvantaState& state) {
  toolkit::TextBatch texts;
  const char* const axes[3] = {"row", "column", "pillar"};
  for (int a = 0; a < 3; ++a) text(208, static_cast<float>(582 - 20 * a), 25, alignRight, 7, yellow, axes[a]);
  text(360, 620, 25, alignCenter, 7, yellow, "BASE CUBE CONFORMATION");
  // The hint shows only while the mouse is over a column or row handle.
  if (state.control.handle != 0) text(230, 600, 25, alignRight, 7, yellow, "Drag & drop");
  text(223, 520, 25, alignRight, 7, yellow, "Multiplier");
  const char* const positions[3] = {"x position", "y position", "z position"};
  for (int a = 0; a < 3; ++a)
    text(605, static_cast<float>(581 - 20 * a), 25, alignCenter, 7, yellow, positions[a]);
  for (int b = 0; b < 9; ++b)
    text(static_cast<float>(248 + 29 * b), 520, 25, alignCenter, 7, yellow, format("%d", 256 >> b));
}

void table(DorvantaState& state) {
  cube::CubeState& s = state.numbers;
  toolkit::Pointer& in = state.pointer;
  int const handle = state.control.handle;
  toolkit::TextBatch texts;
  for (int b = 0; b < 9; ++b)
    for (int a = 0; a < 3; ++a) {
      float x = static_cast<float>(248 + 29 * b), y = static_cast<float>(580 - 20 * a);
      // A held column follows the mouse x, clamped between the first and last columns, 248 and 480
      // = 248 + 29 * 8. A held row follows y within 540..580, the three row heights.
      if (in.held == b + 1) x = static_cast<float>(std::clamp(in.x, 248, 480));
      if (in.held == a + 10) y = static_cast<float>(std::clamp(in.y - 3, 540, 580));
      text(x, y, 25, alignCenter, 7, yellow, cube::elemspop[s.newCode[3 * b + a]]);
    }
  texts.flush();
  // The cells above were placed using the held item as it stood before this step.
  in.held = editorDragStep(s, in.held, in.x, in.y);
  setColour(black);
  // Handle outlines show only while nothing is held.
  if (grabs::isColumn(handle) && in.held == 0) lineLoop(editorColumnOutline(handle - grabs::column(0)), 20);
  for (int b = 0; b < 9; ++b) ellipse(editorColumnHead(b), 25);
  setColour(black);
  if (grabs::isRow(handle) && in.held == 0) lineLoop(editorRowOutline(handle - grabs::row(0)), 20);
  for (int a = 0; a < 3; ++a) ellipse(editorRowName(a), 25);
}

void reverseAndPosition(const DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  int const reverse = state.control.reverse, translate = state.control.translate;
  if (reverse != 0) {
    text(525, 615, 25, alignCenter, 7, yellow, "Base Line");
    text(525, 600, 25, alignCenter, 7, yellow, "order");
    // The label moves to the hovered axis row: reverse 1 puts it at y = 580, beside the first row.
    text(525, static_cast<float>(600 - 20 * reverse), 25, alignCenter, 7, yellow, "reverse");
    text(525, 520, 25, alignCenter, 7, yellow, "[click]");
    setColour(yellow);
    ellipseOutline(editorReverseButton(reverse - 1), 20);
    setColour(black);
    lineLoop(editorReverseOutline(reverse - 1), 20);
  }
  for (int a = 0; a < 3; ++a) ellipse(editorReverseButton(a), 20);

  text(650, 615, 25, alignCenter, 7, yellow, "Location of");
  // bitCode, which modifyList toggles between 0 and 1, names the number whose location is shown.
  text(650, 600, 25, alignCenter, 7, yellow, format("%d in cube", s.bitCode));
  if (translate != 0) text(650, 520, 25, alignCenter, 7, yellow, "enter 1 to 8");
  int const positions[3] = {s.xposition, s.yposition, s.zposition};
  for (int a = 0; a < 3; ++a)
    text(650, static_cast<float>(580 - 20 * a), 25, alignCenter, 7, yellow, format("%d", positions[a] + 1));
  if (translate != 0) {
    setColour(yellow);
    ellipseOutline(positionField(translate - 1), 20);
  }
  for (int a = 0; a < 3; ++a) ellipse(positionField(a), 20);

  toolkit::TextBatch texts;
  text(832, 620, 25, alignCenter, 7, yellow, "UNIQUE CUBE CONFORMATION");
  // The canonical conformation comes from uniqueCode, in the same nine-by-three layout, with
  // columns 30 apart from x = 712.
  for (int b = 0; b < 9; ++b)
    for (int a = 0; a < 3; ++a)
      text(static_cast<float>(712 + 30 * b), static_cast<float>(580 - 20 * a), 25, alignCenter, 7, yellow,
           cube::elemspop[s.uniqueCode[3 * b + a]]);
}

}  // namespace

// Draws in order: headings, then the table, whose drag step updates the held item, then the
// reverse and position controls.
void drawConformationPanel(DorvantaState& state) {
  headings(state);
  table(state);
  reverseAndPosition(state);
}

}  // namespace dorvanta
