// The two views of the cube (the depth-cued 3-D cloud of numbers and the eight
// squares), the 1.5-second change between them, the spin and the position sliders.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cube/core/geometry.h"
#include "cube/core/transformations.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/cube_gl.h"
#include "cube/gui/draw.h"
#include "cube/gui/number_glyphs.h"
#include "cube/gui/number_placement.h"
#include "cube/gui/screens.h"

namespace dorvanta {

namespace {

// At rest means no turn is left to animate and the orientation equals a default-constructed
// quaternion.
bool atRest(const DorvantaState& state) {
  return state.view3d.rotateAngle == 0 && state.view3d.cubeOrientation == cube::quaternion();
}

// The reversal counts as shown both while Reverse Numbers is under the mouse and while it runs.
bool reversalShown(const DorvantaState& state) {
  return state.control.cubShift == cube::kReverseNumbers ||
         state.control.freezeSymbol == cube::kReverseNumbers;
}

// Addition-set cells are stored as float vectors, so each coordinate is rounded before comparing,
// and a value such as 2.9999 matches 3.
bool inAdditionSet(const cube::CubeState& s, int x, int y, int z) {
  for (const cube::vector& cell : s.additionSet)
    if (std::lround(cell.x) == x && std::lround(cell.y) == y && std::lround(cell.z) == z) return true;
  return false;
}

// A running inversion ends once the turn and the frame are at rest.
void releaseFinishedSymbol(DorvantaState& state, bool exceptCentre) {
  // With exceptCentre, Center Point keeps running even at rest. Setting cubeRotate again lets
  // transformationsPass hover the operation buttons once more.
  int& freezeSymbol = state.control.freezeSymbol;
  if (inversionRunning(freezeSymbol) && !(exceptCentre && freezeSymbol == cube::kCenterPoint) &&
      state.view3d.rotateAngle == 0 && cube::equalAxes(state.view3d.currentAxes, cube::kIdentityAxes)) {
    state.control.starttimer = 0;
    freezeSymbol = kNoOperation;
    state.control.cubeRotate = true;
  }
}

// One batch of textured digits for the 3-D numbers (see number_glyphs.h).
NumberGlyphs glyphs;
// Refilled by placeCubeNumbers or placeGlidingNumbers each frame; drawPlaced draws whatever the
// last of them left.
std::vector<PlacedNumber> placed;

// Every placed number is drawn in greenPlus, with its own alpha.
void drawPlaced() {
  glyphs.begin();
  for (const PlacedNumber& number : placed)
    glyphs.add(number.x, number.y, number.z, number.value, greenPlus, number.alpha);
  glyphs.end();
}

}  // namespace

// The 3-D numbers show when the 3-D view is settled, or when a change back to squares has begun
// but the model is still turning to rest. Once it is at rest, runViewChange draws the glide
// instead.
bool numbersViewShown(const DorvantaState& state) {
  bool const big = state.control.bigCube, transform = state.control.transform;
  return (big && !transform) || (!big && transform && !atRest(state));
}

// The squares show when that view is settled, or when a change to 3-D has begun but a turn is
// still being animated. At rest, neither this nor numbersViewShown holds, so only runViewChange
// draws.
bool squaresViewShown(const DorvantaState& state) {
  bool const big = state.control.bigCube, transform = state.control.transform;
  return (!big && !transform) || (big && transform && state.view3d.rotateAngle != 0);
}

void runViewChange(DorvantaState& state, double now) {
  ControllerState& c = state.control;
  if (!c.transform || !atRest(state)) return;
  // The first pass at rest restarts the timer, so the 1.5 s glide is timed from the moment of rest
  // rather than from the click. Both views clear backtosquares when they draw, so the next change
  // starts fresh.
  if (!state.animation.backtosquares) {
    c.starttimer = now;
    state.animation.backtosquares = true;
  }
  // For example, 0.75 s after the start t is 0.5.
  float const t = static_cast<float>((now - c.starttimer) / 1.5);
  // Past the end, the change finishes without drawing this frame, and cubeRotate gives the buttons
  // back.
  if (t > 1) {
    c.transform = false;
    c.cubeRotate = true;
    c.starttimer = 0;
    return;
  }
  // s runs from 0 to 1 towards the 3-D view and from 1 to 0 back to squares. The squares' alpha 1
  // - 2√s is 1 at s 0 and already 0 at s 0.25.
  float const s = state.control.bigCube ? t : 1 - t;
  drawSquares(1 - 2 * std::sqrt(s));
  placeGlidingNumbers(state, s, placed);
  drawPlaced();
}

void drawCubeNumbers(DorvantaState& state, const cube::plane planes[6]) {
  cube::CubeState const& s = state.numbers;
  placeCubeNumbers(state, planes, placed);
  drawPlaced();
  // Skipped while the reversal is shown, so a running reversal is not cut short in the 3-D view.
  if (!reversalShown(state)) releaseFinishedSymbol(state, true);
  toolkit::TextBatch texts;
  if (state.control.stage == Stage::magicConstant)
    for (const PlacedNumber& number : placed)
      if (inAdditionSet(s, number.cell % 8, (number.cell / 8) % 8, number.cell / 64))
        text(number.x, number.y, number.z, toolkit::alignCenter, 8, blue,
             format("%d", s.bitCode + s.cubArray[number.cell]));
  state.animation.backtosquares = false;
}

void drawSquaresView(DorvantaState& state) {
  cube::CubeState const& s = state.numbers;
  ControllerState const& c = state.control;
  // On the build screen, the plain numbers always show, never the reversed copy.
  bool const reversal = c.stage != Stage::building && reversalShown(state);
  toolkit::TextBatch texts;  // the 520 numbers and labels in one draw
  for (int l = 0; l < 8; ++l) {
    // Layer l sits in column l % 4 and row l / 4. Cells step 29 units right with k and down with
    // j. For example, n 339 is l 5, j 2, k 3, drawn at (370, 166).
    int const q = l % 4, r = l / 4;
    text(static_cast<float>(14 + 256 * q), static_cast<float>(492 - 256 * r), 5, toolkit::alignCenter, 7,
         blue, format("%d", l + 1));
    for (int j = 0; j < 8; ++j)
      for (int k = 0; k < 8; ++k) {
        int const n = 64 * l + 8 * j + k;
        float const x = static_cast<float>(256 * q + 27 + 29 * k);
        float const y = static_cast<float>(480 - 256 * r - 29 * j);
        // numberArray holds the copy that a reversal turns, and cubArray the current cube.
        int const value = s.bitCode + (reversal ? s.numberArray[n] : s.cubArray[n]);
        text(x, y, 5, toolkit::alignCenter, 7, reversal ? blue : black, format("%d", value));
        // The hovered cell is framed only on Transformations, while no operation is chosen or
        // running.
        if (c.stage == Stage::transformations && c.cubShift == cube::kOnCell &&
            state.control.freezeSymbol == kNoOperation && c.xpos == k && c.ypos == j && c.zpos == l) {
          // Queued text is flushed before the colour changes for the frame.
          texts.flush();
          setColour(greenPlus);
          lineLoop(x - 15, y - 9, x + 14, y + 20, 0);
        }
        // The addition-set number is repeated at z 15, in front of the plain one at z 5.
        if (c.stage == Stage::magicConstant && inAdditionSet(s, k, j, l))
          text(x, y, 15, toolkit::alignCenter, 7, blue, format("%d", s.bitCode + s.cubArray[n]));
      }
  }
  texts.flush();
  // In the squares view, Center Point is released too.
  releaseFinishedSymbol(state, false);
  // Drawn after the numbers, opaque, at z -304 behind them.
  drawSquares(1);
  state.animation.backtosquares = false;
}

void drawPositionSliders(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  toolkit::TextBatch scales;
  // The scale labels 1..8 sit in three columns at x 75, 125 and 175, stepping 18 down from y 405.
  for (int column = 0; column < 3; ++column)
    for (int i = 0; i < 8; ++i)
      text(static_cast<float>(75 + 50 * column), static_cast<float>(405 - 18 * i), 0, toolkit::alignCenter, 7,
           yellow, format("%d", i + 1));
  scales.flush();
  int* const values[3] = {&c.xCheckSquare, &c.yCheckSquare, &c.zCheckSquare};
  bool const inDragRegion = onSliders(in.x, in.y);
  for (int s = 1; s <= 3; ++s) {
    int& v = *values[s - 1];
    // The knob is drawn 3 above the area it is taken hold of by (layout.h).
    toolkit::SliderKnob const knob = sliderKnob(s - 1, v);
    float const x = static_cast<float>(knob.left), bottom = static_cast<float>(knob.bottom + 3);
    // A knob follows the mouse only while it is held, the 3-D view is on and the mouse is in the
    // drag region. Otherwise it is drawn at its value's place.
    if (in.held == grabs::knob(s - 1) && c.bigCube && inDragRegion) {
      float const my = static_cast<float>(in.y);
      setColour(yellow);
      glBegin(GL_TRIANGLES);
      // Clamping keeps the dragged triangle between y 276 and 414, its tip between 282 and 408.
      glVertex3f(x, std::clamp(my + 6, 288.0f, 414.0f), 0);
      glVertex3f(x + 20, std::clamp(my, 282.0f, 408.0f), 0);
      glVertex3f(x, std::clamp(my - 6, 276.0f, 402.0f), 0);
      glEnd();
      // For example, the mouse at y 350 gives (414 - 350) / 18 = 3, the place labelled 4.
      v = std::clamp((414 - in.y) / 18, 0, 7);
    } else {
      setColour(paleYellow);
      glBegin(GL_TRIANGLES);
      glVertex3f(x, bottom + 12, 0);
      glVertex3f(x + 20, bottom + 6, 0);
      glVertex3f(x, bottom, 0);
      glEnd();
    }
  }
  const char* title = "Coordinates of zero";
  // Magic Constant takes precedence. On other stages, a nonzero bitCode, which offsets every shown
  // number, chooses the second wording.
  if (c.stage == Stage::magicConstant) {
    title = "Selection Coordinates";
  } else if (state.numbers.bitCode != 0) {
    title = "Coordinates of one";
  }
  text(125, 450, 5, toolkit::alignCenter, 7, yellow, title);
  const char* const axes[3] = {"x axis", "y axis", "z axis"};
  for (int k = 0; k < 3; ++k)
    text(static_cast<float>(75 + 50 * k), 430, 5, toolkit::alignCenter, 7, yellow, axes[k]);
}

}  // namespace dorvanta
