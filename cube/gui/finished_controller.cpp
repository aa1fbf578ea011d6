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

bool aimingOperation(int freezeSymbol) {
  return freezeSymbol == cube::kRotateClockwise || freezeSymbol == cube::kCounterclockwise ||
         (freezeSymbol >= cube::kParallelPlane && freezeSymbol <= cube::kEdgeLine);
}

void transformationsPass(DorvantaState& state, double now, const Services& services) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  cube::CubeState& s = state.numbers;
  int hovered = 0;
  if (c.freezeSymbol == kNoOperation && squaresShown(state)) {
    int x = 0, y = 0, z = 0;
    if (squaresCellAt(in.x, in.y, 483, x, y, z)) {
      c.xpos = x;
      c.ypos = y;
      c.zpos = z;
      hovered = cube::kOnCell;
    } else {
      hovered = 0;
    }
  }
  if (c.cubeRotate && c.freezeSymbol != cube::kReverseNumbers) {
    int const button = transformButtonAt(in.x, in.y);
    if (button != 0) hovered = button;
  }
  if (!c.cubeRotate && state.view3d.rotateAngle == 0 && c.freezeSymbol != kNoOperation) {
    auto pick = [&](PickGeometry geometry, double size) {
      int const name = services.pickSymbol ? services.pickSymbol(in.x, in.y, geometry, size) : -1;
      return name < 0 ? 0 : name;
    };
    if (c.freezeSymbol < cube::kEdgeLine) {
      int const face =
          services.pickSymbol ? services.pickSymbol(in.x, in.y, PickGeometry::singleFaces, 1) : -1;
      c.preSelection = face - 15;
      hovered = pick(PickGeometry::facePairs, 1);
    } else if (c.freezeSymbol == cube::kEdgeLine) {
      hovered = pick(PickGeometry::edgeLines, 12);
    } else {
      hovered = 0;
    }
  }
  c.cubShift = hovered;
  // A running reversal ignores clicks: a click on empty space would cancel it halfway.
  if (c.freezeSymbol == cube::kReverseNumbers) return;
  int const control = hovered == cube::kOnCell ? controls::cell(c.xpos, c.ypos, c.zpos) : hovered;
  claimPress(state, control);
  if (!releasedOn(state, control)) return;

  if (hovered == 0) {  // empty space cancels a chosen operation
    c.freezeSymbol = kNoOperation;
    c.cubeRotate = true;
    return;
  }
  if (hovered == cube::kOnCell) {
    s.xposition = c.xpos;
    s.yposition = c.ypos;
    s.zposition = c.zpos;
  } else if (hovered == cube::kChangeView) {
    c.transform = true;
    c.bigCube = !c.bigCube;
    c.cubeRotate = false;
    c.starttimer = now;
  } else if (hovered >= cube::kRotateClockwise && hovered <= cube::kCenterPoint) {
    c.freezeSymbol = hovered;
    c.starttimer = now;
    if (hovered != cube::kReverseNumbers) c.cubeRotate = false;
  } else if (hovered >= cube::kFacePairZ && aimingOperation(c.freezeSymbol)) {
    // A turn aimed at a face on the negative side turns the other way as seen from outside.
    if (c.preSelection <= 2 && c.freezeSymbol == cube::kRotateClockwise) {
      c.freezeSymbol = cube::kCounterclockwise;
    } else if (c.preSelection <= 2 && c.freezeSymbol == cube::kCounterclockwise) {
      c.freezeSymbol = cube::kRotateClockwise;
    }
    cube::transformations(s, state.view3d, c.freezeSymbol, c.cubShift);
    c.freezeSymbol = c.cubShift;
  }
  cube::moveToZeroPosition(s);
  if (c.freezeSymbol != cube::kReverseNumbers) {
    std::copy(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray);
    // No number of the fresh copy is turned yet: a preview begun before starts again.
    state.animation.invCount = 0;
  }
}

void baseLineEditorPass(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  cube::CubeState& s = state.numbers;
  c.handle = editorHandleAt(in.x, in.y);
  c.reverse = editorReverseAt(in.x, in.y) + 1;
  c.translate = positionFieldAt(in.x, in.y) + 1;
  int const control = c.reverse != 0  ? controls::reverseButton(c.reverse)
                      : c.handle != 0 ? controls::dragHandle(c.handle)
                                      : controls::kEmpty;
  claimPress(state, control);
  if (c.reverse != 0 && releasedOn(state, control)) cube::reverseAxis(s, c.reverse - 1);
  if (c.translator >= 1 && c.translator <= 8) {
    int* const coordinate[3] = {&s.xposition, &s.yposition, &s.zposition};
    if (c.translate != 0) *coordinate[c.translate - 1] = c.translator - 1;
    cube::moveToZeroPosition(s);
    c.translator = 0;
  }
}

// In the 3-D view the zero position follows the sliders while the mouse is on
// them; otherwise the sliders follow the zero position.
void followSliders(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  cube::CubeState& s = state.numbers;
  if (slidersShown(state) && onSliders(in.x, in.y)) {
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

}  // namespace

void finishedScreenPass(DorvantaState& state, double now, const Services& services) {
  switch (state.control.stage) {
    case Stage::transformations:
      transformationsPass(state, now, services);
      followSliders(state);
      break;
    case Stage::baseLineEditor:
      baseLineEditorPass(state);
      followSliders(state);
      break;
    case Stage::magicConstant: magicConstantPass(state, now); break;
    case Stage::building: break;
  }
}

}  // namespace dorvanta
