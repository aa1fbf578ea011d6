// The controller of "Magic Constant": type, sub type, check position, the sum
// and the timed scans of types and positions.
#include "cube/core/checker.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/controller.h"
#include "cube/gui/layout.h"
#include "toolkit/scans.h"

namespace dorvanta {

namespace {

// The type or sub type button under the mouse: only the sub types of the
// chosen type are drawn.
int typeControlAt(const DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  for (int t = 0; t < cube::kCheckTypeCount; ++t)
    if (overMenuItem(checkText[t], in.x, in.y)) return controls::typeButton(t);
  for (int k = 0; k < cube::subTypeCounts[state.control.checkType]; ++k)
    if (overMenuItem(orientationText[k], in.x, in.y)) return controls::subTypeButton(k);
  return controls::kEmpty;
}

void chooseTypes(DorvantaState& state, int control) {
  ControllerState& c = state.control;
  bool const clicked = releasedOn(state, control);
  if (clicked && control >= controls::typeButton(0) && control < controls::subTypeButton(0))
    c.checkType = control - controls::typeButton(0);
  int const subTypes = cube::subTypeCounts[c.checkType];
  if (c.orientationType >= subTypes) c.orientationType = 0;
  int const sub = control - controls::subTypeButton(0);
  if (clicked && sub >= 0 && sub < subTypes) c.orientationType = sub;
}

// The check position follows the cell under the mouse; a click anchors it.
void chooseCheckPosition(DorvantaState& state, bool onCell, int x, int y, int z) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  if (onCell) {
    c.xCheckPos = x;
    c.yCheckPos = y;
    c.zCheckPos = z;
    if (releasedOn(state, controls::cell(x, y, z))) {
      c.xCheckSquare = x;
      c.yCheckSquare = y;
      c.zCheckSquare = z;
    }
  } else if (c.bigCube || in.y > 505) {
    c.xCheckPos = c.xCheckSquare;
    c.yCheckPos = c.yCheckSquare;
    c.zCheckPos = c.zCheckSquare;
  }
}

// A scan button cycles off -> timed -> every pass -> off.
void cycleScan(int& active) { active = toolkit::nextScanMode(active); }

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
  toolkit::advanceOdometer({&c.xCheckSquare, &c.yCheckSquare, &c.zCheckSquare}, 8);
}

}  // namespace

void magicConstantPass(DorvantaState& state, double now) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  state.numbers.additionSum = 0;
  int x = 0, y = 0, z = 0;
  bool const onCell = squaresShown(state) && squaresCellAt(in.x, in.y, 484, x, y, z);
  // The scan buttons are drawn in the 3-D view only.
  bool const scanButtons = c.bigCube;
  c.scant = scanButtons && over(grown(scanTypesButton, 1), in.x, in.y);
  c.scanp = scanButtons && over(grown(scanPositionsButton, 1), in.x, in.y);
  int control = typeControlAt(state);
  if (onCell) control = controls::cell(x, y, z);
  if (c.scant) control = controls::kScanTypes;
  if (c.scanp) control = controls::kScanPositions;
  claimPress(state, control);

  chooseTypes(state, control);
  chooseCheckPosition(state, onCell, x, y, z);
  cube::updateAdditionSum(state.numbers, c.checkType, c.orientationType, c.xCheckPos, c.yCheckPos,
                          c.zCheckPos);

  if (releasedOn(state, controls::kScanTypes)) cycleScan(c.scantActive);
  if (toolkit::scanStepDue(c.scantActive, c.typeTimer, 2.5, now)) stepType(state);
  if (releasedOn(state, controls::kScanPositions)) cycleScan(c.scanpActive);
  if (toolkit::scanStepDue(c.scanpActive, c.positionTimer, 0.3, now)) stepPosition(c);
}

}  // namespace dorvanta
