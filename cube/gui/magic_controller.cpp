// The controller of "Magic Constant": type, sub type, check position, the sum
// and the timed scans of types and positions.
#include "cube/core/checker.h"
#include "cube/gui/controller.h"
#include "cube/gui/layout.h"

namespace dorvanta {

namespace {

bool overButton(const CanvasRect& r, int x, int y) {
  return r.left <= static_cast<float>(x) && static_cast<float>(x) <= r.right &&
         r.bottom - 3 <= static_cast<float>(y) && static_cast<float>(y) <= r.top - 3;
}

void chooseTypes(DorvantaState& state) {
  InputState const& in = state.input;
  ControllerState& c = state.control;
  if (in.click != 0)
    for (int t = 0; t < cube::kCheckTypeCount; ++t)
      if (overButton(checkText[t], in.mousex, in.mousey)) c.checkType = t;
  int const subTypes = cube::subTypeCounts[c.checkType];
  if (c.orientationType >= subTypes) c.orientationType = 0;
  if (in.click != 0)
    for (int k = 0; k < subTypes; ++k)
      if (overButton(orientationText[k], in.mousex, in.mousey)) c.orientationType = k;
}

void chooseCheckPosition(DorvantaState& state) {
  InputState const& in = state.input;
  ControllerState& c = state.control;
  int x = 0, y = 0, z = 0;
  bool const onCell = in.bigCube == 0 && squaresCellAt(in.mousex, in.mousey, 484, x, y, z);
  if (onCell) {
    c.xCheckPos = x;
    c.yCheckPos = y;
    c.zCheckPos = z;
    if (in.click != 0) {
      c.xCheckSquare = x;
      c.yCheckSquare = y;
      c.zCheckSquare = z;
    }
  } else if (in.bigCube != 0 || in.mousey > 505) {
    c.xCheckPos = c.xCheckSquare;
    c.yCheckPos = c.yCheckSquare;
    c.zCheckPos = c.zCheckSquare;
  }
}

// A scan button cycles off -> timed -> every pass -> off.
void cycleScan(int& active) { active = (active + 1) % 3; }

bool scanStepDue(int active, double& timer, double interval, double now) {
  if (active == 2) return true;
  if (active == 1 && now - timer >= interval) {
    timer = now;
    return true;
  }
  return false;
}

void stepType(DorvantaState& state) {
  ControllerState& c = state.control;
  if (c.orientationType + 1 < state.numbers.maxInstance) {
    ++c.orientationType;
  } else {
    c.orientationType = 0;
    c.checkType = (c.checkType + 1) % cube::kCheckTypeCount;
  }
}

// The anchored cell advances like an odometer, x fastest.
void stepPosition(ControllerState& c) {
  if (++c.xCheckSquare <= 7) return;
  c.xCheckSquare = 0;
  if (++c.yCheckSquare <= 7) return;
  c.yCheckSquare = 0;
  if (++c.zCheckSquare > 7) c.zCheckSquare = 0;
}

}  // namespace

void magicConstantPass(DorvantaState& state, double now) {
  InputState const& in = state.input;
  ControllerState& c = state.control;
  state.numbers.additionSum = 0;
  chooseTypes(state);
  chooseCheckPosition(state);
  cube::updateAdditionSum(state.numbers, c.checkType, c.orientationType, c.xCheckPos, c.yCheckPos,
                          c.zCheckPos);

  c.scant = in.mousex >= 60 && in.mousex <= 160 && in.mousey >= 222 && in.mousey <= 248;
  if (in.click != 0 && c.scant != 0) cycleScan(c.scantActive);
  if (scanStepDue(c.scantActive, c.typeTimer, 2.5, now)) stepType(state);

  c.scanp = in.mousex >= 48 && in.mousex <= 172 && in.mousey >= 172 && in.mousey <= 198;
  if (in.click != 0 && c.scanp != 0) cycleScan(c.scanpActive);
  if (scanStepDue(c.scanpActive, c.positionTimer, 0.3, now)) stepPosition(c);
}

}  // namespace dorvanta
