// The controller of the finished-cube screens: "Transformations", "Base Line
// Editor" and the position sliders of the 3-D view ("Magic Constant" has a file
// of its own).
#include <algorithm>
#include <iterator>

#include "cube/core/building.h"
#include "cube/core/cube_numbers.h"
#include "cube/core/transformations.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/controller.h"
#include "cube/gui/layout.h"

namespace dorvanta {

namespace {

bool within(int v, int low, int high) { return low <= v && v <= high; }

// The sliders are drawn in the 3-D view once a view change has ended.
bool slidersShown(const DorvantaState& state) {
  return state.input.bigCube != 0 && state.control.transform == 0;
}

// Button 5..14 of "Transformations" under the mouse, 0 for none.
int transformButtonAt(int x, int y) {
  int hit = 0;
  for (int item = 5; item <= 14; ++item) {
    CanvasRect const& r = endText[item - 5];
    if (r.left < static_cast<float>(x) && static_cast<float>(x) <= r.right &&
        r.bottom - 3 <= static_cast<float>(y) && static_cast<float>(y) <= r.top - 3)
      hit = item;
  }
  return hit;
}

bool aimingOperation(int freezeSymbol) {
  return freezeSymbol == cube::kRotateClockwise || freezeSymbol == cube::kCounterclockwise ||
         (freezeSymbol >= cube::kParallelPlane && freezeSymbol <= cube::kEdgeLine);
}

void transformationsPass(DorvantaState& state, double now, const ControllerServices& services) {
  InputState& in = state.input;
  ControllerState& c = state.control;
  cube::CubeState& s = state.numbers;
  int hovered = 0;
  if (in.freezeSymbol == 0 && squaresShown(state)) {
    int x = 0, y = 0, z = 0;
    if (squaresCellAt(in.mousex, in.mousey, 483, x, y, z)) {
      c.xpos = x;
      c.ypos = y;
      c.zpos = z;
      hovered = cube::kOnCell;
    } else {
      hovered = 0;
    }
  }
  if (c.cubeRotate == 1 && in.freezeSymbol != cube::kReverseNumbers) {
    int const button = transformButtonAt(in.mousex, in.mousey);
    if (button != 0) hovered = button;
  }
  if (c.cubeRotate == 0 && state.view3d.rotateAngle == 0 && in.freezeSymbol >= 2) {
    auto pick = [&](PickGeometry geometry, double size) {
      int const name = services.pickSymbol ? services.pickSymbol(in.mousex, in.mousey, geometry, size) : -1;
      return name < 0 ? 0 : name;
    };
    if (in.freezeSymbol < cube::kEdgeLine) {
      int const face = services.pickSymbol
                           ? services.pickSymbol(in.mousex, in.mousey, PickGeometry::singleFaces, 1)
                           : -1;
      c.preSelection = face - 15;
      hovered = pick(PickGeometry::facePairs, 1);
    } else if (in.freezeSymbol == cube::kEdgeLine) {
      hovered = pick(PickGeometry::edgeLines, 12);
    } else {
      hovered = 0;
    }
  }
  c.cubShift = hovered;
  // A running reversal ignores clicks: a click on empty space would cancel it halfway.
  if (in.freezeSymbol == cube::kReverseNumbers) return;
  int const control = hovered == cube::kOnCell ? controls::cell(c.xpos, c.ypos, c.zpos) : hovered;
  claimPress(state, control);
  if (!releasedOn(state, control)) return;

  if (hovered == 0) {  // empty space cancels a chosen operation
    in.freezeSymbol = 0;
    c.cubeRotate = 1;
    return;
  }
  if (hovered == cube::kOnCell) {
    s.xposition = c.xpos;
    s.yposition = c.ypos;
    s.zposition = c.zpos;
  } else if (hovered == cube::kChangeView) {
    c.transform = 1;
    in.bigCube = in.bigCube == 0 ? 1 : 0;
    c.cubeRotate = 0;
    c.starttimer = now;
  } else if (hovered >= cube::kRotateClockwise && hovered <= cube::kCenterPoint) {
    in.freezeSymbol = hovered;
    c.starttimer = now;
    if (hovered != cube::kReverseNumbers) c.cubeRotate = 0;
  } else if (hovered >= cube::kFacePairZ && aimingOperation(in.freezeSymbol)) {
    // A turn aimed at a face on the negative side turns the other way as seen from outside.
    if (c.preSelection <= 2 && in.freezeSymbol == cube::kRotateClockwise) {
      in.freezeSymbol = cube::kCounterclockwise;
    } else if (c.preSelection <= 2 && in.freezeSymbol == cube::kCounterclockwise) {
      in.freezeSymbol = cube::kRotateClockwise;
    }
    cube::transformations(s, state.view3d, in.freezeSymbol, c.cubShift);
    in.freezeSymbol = c.cubShift;
  }
  cube::moveToZeroPosition(s);
  if (in.freezeSymbol != cube::kReverseNumbers) {
    std::copy(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray);
    // No number of the fresh copy is turned yet: a preview begun before starts again.
    state.animation.invCount = 0;
  }
}

void baseLineEditorPass(DorvantaState& state) {
  InputState& in = state.input;
  ControllerState& c = state.control;
  cube::CubeState& s = state.numbers;
  for (int col = 0; col < 9; ++col)
    if (within(in.mousex, 239 + 29 * col, 259 + 29 * col) && in.mousey > 592 && in.mousey <= 613)
      in.upDown = col + 1;
  for (int a = 0; a < 3; ++a)
    if (within(in.mousex, 215, 235) && within(in.mousey, 573 - 20 * a, 591 - 20 * a))
      in.upDown = 10 + a;
  if (within(in.mousex, 502, 552)) {
    if (in.mousey > 570 && in.mousey <= 589) c.reverse = 1;
    if (in.mousey > 550 && in.mousey < 570) c.reverse = 2;
    if (in.mousey > 530 && in.mousey <= 549) c.reverse = 3;
  }
  if (within(in.mousex, 625, 655)) {
    if (in.mousey > 572 && in.mousey <= 591) c.translate = 1;
    if (in.mousey > 552 && in.mousey < 572) c.translate = 2;
    if (in.mousey > 532 && in.mousey <= 551) c.translate = 3;
  }
  int const control = c.reverse != 0   ? controls::reverseButton(c.reverse)
                      : in.upDown != 0 ? controls::dragHandle(in.upDown)
                                       : controls::kEmpty;
  claimPress(state, control);
  if (c.reverse != 0 && releasedOn(state, control)) cube::reverseAxis(s, c.reverse - 1);
  if (in.translator >= 1 && in.translator <= 8) {
    int* const coordinate[3] = {&s.xposition, &s.yposition, &s.zposition};
    if (c.translate != 0) *coordinate[c.translate - 1] = in.translator - 1;
    cube::moveToZeroPosition(s);
    in.translator = 0;
  }
}

// In the 3-D view the zero position follows the sliders while the mouse is on
// them; otherwise the sliders follow the zero position.
void followSliders(DorvantaState& state) {
  InputState const& in = state.input;
  ControllerState& c = state.control;
  cube::CubeState& s = state.numbers;
  bool const onSliders = within(in.mousex, 46, 164) && within(in.mousey, 287, 411);
  if (slidersShown(state) && onSliders) {
    s.xposition = c.xCheckSquare;
    s.yposition = c.yCheckSquare;
    s.zposition = c.zCheckSquare;
  } else {
    c.xCheckSquare = s.xposition;
    c.yCheckSquare = s.yposition;
    c.zCheckSquare = s.zposition;
  }
  cube::moveToZeroPosition(s);
}

// The knob of slider s sits at x 45 + 50 (s - 1) .. 65 + 50 (s - 1), between
// y 399 - 18 v and 411 - 18 v for its value v.
void sliderKnobs(DorvantaState& state) {
  InputState& in = state.input;
  ControllerState& c = state.control;
  int const values[3] = {c.xCheckSquare, c.yCheckSquare, c.zCheckSquare};
  for (int k = 0; k < 3; ++k)
    if (within(in.mousex, 45 + 50 * k, 65 + 50 * k) &&
        within(in.mousey, 399 - 18 * values[k], 411 - 18 * values[k])) {
      in.upDownSlide = 1;
      c.slider = k + 1;
    }
}

}  // namespace

void finishedScreenPass(DorvantaState& state, double now, const ControllerServices& services) {
  int const screen = state.control.cubeDone;
  if (screen == 1) transformationsPass(state, now, services);
  if (screen == 2) baseLineEditorPass(state);
  if (screen == 1 || screen == 2) followSliders(state);
  if (screen == 3) magicConstantPass(state, now);
  if (slidersShown(state)) sliderKnobs(state);
}

}  // namespace dorvanta
