// The checker screen: scan buttons, position sliders, the 32 cells of the chosen
// line with their coordinates and sum, addition types and sub types.
#include <GL/gl.h>

#include "hypercube/core/checker.h"
#include "hypercube/gui/screen_parts.h"
#include "hypercube/gui/sliders.h"
#include "toolkit/gui/canvas_text.h"
#include "toolkit/rectangles.h"

namespace sorimath {
namespace {

using toolkit::alignCenter;
using toolkit::glWrite;

// Places the i-th item of an evenly spaced row or column: at(460, -12, 0) is 460 and at(460, -12,
// 31) is 88, so a negative step lays items out downward.
float at(int base, int step, int i) { return static_cast<float>(base + step * i); }

// Each two-line label is centred on its button: x 412 is the middle of the scan-positions button
// (371 to 453) and x 612 the middle of the scan-types button (583 to 641).
void scanButtons(const SorimathState& state) {
  glWrite(412, 560, 0, alignCenter, h18, yellow, "scan");
  glWrite(412, 540, 0, alignCenter, h18, yellow, "positions");
  outline(state.scanpSelected);
  glWrite(612, 560, 0, alignCenter, h18, yellow, "scan");
  glWrite(612, 540, 0, alignCenter, h18, yellow, "types");
  outline(state.scantSelected);
}

// Five scales at x 412, 462, 512, 562 and 612, one per coordinate v to z, each numbered 1 to 32
// from y 460 down to y 88.
void sliderScales() {
  static const char* const names[5] = {"v pos", "w pos", "x pos", "y pos", "z pos"};
  toolkit::TextBatch texts;
  glWrite(512, 500, 0, alignCenter, h18, yellow, "Position Sliders");
  for (int k = 0; k < 5; ++k) {
    glWrite(at(412, 50, k), 475, 0, alignCenter, h12, yellow, "%s", names[k]);
    for (int i = 0; i < 32; ++i) {
      // Slider positions are 0 to 31 in the state and are shown one-based.
      glWrite(at(412, 50, k), at(460, -12, i), 0, alignCenter, t10, yellow, "%d", i + 1);
    }
  }
}

// Lists the 32 cells of the chosen line from y 590 down to y 94, each as its value (sumNums[j])
// beside its five coordinates; sumNums[32] is the total, written under a rule at y 90.
void lineCells(const SorimathState& state) {
  toolkit::TextBatch texts;
  glWrite(840, 610, 0, alignCenter, h18, yellow, "Values");
  glWrite(940, 610, 0, alignCenter, h12, yellow, "v--w--x--y--z");
  for (int j = 0; j < 32; ++j) {
    const int* cell = state.addPos[j];
    glWrite(840, at(590, -16, j), 0, alignCenter, h12, yellow, "%d", state.sumNums[j]);
    // Coordinates are stored zero-based and shown one-based, so cell {0,0,0,0,0} reads 1-1-1-1-1.
    glWrite(940, at(590, -16, j), 0, alignCenter, h12, yellow, "%d-%d-%d-%d-%d", cell[0] + 1, cell[1] + 1,
            cell[2] + 1, cell[3] + 1, cell[4] + 1);
  }
  glWrite(840, 90, 0, alignCenter, h12, yellow, "__________");
  glWrite(840, 75, 0, alignCenter, h12, yellow, "%d", state.sumNums[32]);
  glWrite(770, 70, 0, alignCenter, h18, yellow, "SUM");
}

// The addition type under the mouse is outlined; elsewhere the selected one is boxed.
void typeBox(const SorimathState& state) {
  // The list's area, edges included.
  constexpr toolkit::rect typeList{660, 771, 583, 439, 0};
  const toolkit::point mouse{static_cast<float>(state.pointer.x), static_cast<float>(state.pointer.y)};
  if (toolkit::contains(typeList, mouse)) {
    outline(state.patternSelected);
    return;
  }
  // Type rows are 18 px apart, matching the 16 px cells and 2 px gaps of patternButtons; for type
  // 2, t is 36 and the box spans y 546 down to 530.
  const float t = static_cast<float>(18 * state.type);
  glColor4fv(yellow);
  glBegin(GL_LINE_LOOP);
  glVertex3f(661, 582 - t, 10);
  glVertex3f(769, 582 - t, 10);
  glVertex3f(769, 566 - t, 10);
  glVertex3f(661, 566 - t, 10);
  glEnd();
}

void typeLists(const SorimathState& state) {
  toolkit::TextBatch texts;
  glWrite(715, 590, 5, alignCenter, h12, yellow, "ADDITION TYPES");
  // Each label sits at 570 - 18t, inside its box from 582 - 18t to 566 - 18t.
  for (int t = 0; t < hypercube::additionTypes; ++t) {
    glWrite(715, at(570, -18, t), 5, alignCenter, h12, yellow, "%s", hypercube::additionTypeLabels[t]);
  }
  glWrite(715, 414, 5, alignCenter, h12, yellow, "SUB TYPES");
  // The sub types depend on the current type, so this list changes length when the type steps.
  for (int s = 0; s < hypercube::subTypeCount(state.type); ++s) {
    glWrite(715, at(394, -16, s), 5, alignCenter, h12, yellow, "%s", hypercube::subTypeLabel(state.type, s));
  }
}

// After dragSliders has handled the state and `drawn`, each knob is drawn as a triangle, bright
// yellow while it is dragged and pale otherwise.
void knobs(SorimathState& state) {
  Knob drawn[knobCount];
  dragSliders(state, drawn);
  for (const Knob& knob : drawn) {
    glColor4fv(knob.dragged ? yellow : paleYellow);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 3; ++i) glVertex3f(knob.x[i], knob.y[i], 0);
    glEnd();
  }
}

}  // namespace

// The knobs are drawn last, and they are the only part that takes the state as non-const.
void drawCheckerScreen(SorimathState& state) {
  scanButtons(state);
  sliderScales();
  lineCells(state);
  typeBox(state);
  typeLists(state);
  knobs(state);
}

}  // namespace sorimath
