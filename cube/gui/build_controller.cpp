// The controller of the three build screens: what lies under the mouse and what
// a click chooses.
#include "cube/core/building.h"
#include "cube/core/setbuttons.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/controller.h"
#include "cube/gui/layout.h"

namespace dorvanta {

namespace {

void baseLinesPass(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  int const b = codeButtonAt(in.x, in.y);
  if (b >= 0 && state.numbers.onoff[b] != 0) c.elem = b + 1;
  claimPress(state, c.elem);
  if (c.elem >= 1 && c.elem <= 11 && releasedOn(state, c.elem)) cube::addBaseLine(state.numbers, c.elem - 1);
}

// Slots, column heads, axis names and reverse buttons while no option list is open.
void arrayTablePass(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  int const slot = slotAt(in.x, in.y);
  if (slot >= 0) c.elem = 12 + slot;
  c.handle = arrayHandleAt(in.x, in.y);
  c.reverse = arrayReverseAt(in.x, in.y) + 1;
  int const control = c.reverse != 0  ? controls::reverseButton(c.reverse)
                      : c.handle != 0 ? controls::dragHandle(c.handle)
                                      : c.elem;
  claimPress(state, control);
  if (!releasedOn(state, control)) return;
  if (c.reverse != 0) cube::reverseAxis(state.numbers, c.reverse - 1);
  if (c.elem >= 12 && c.elem <= 38 && !c.popDrag) {
    state.numbers.freezeelem = c.elem;
    c.popups = true;
    state.numbers.pick = c.elem - 12;
    cube::setAllCodes(state.numbers);
  }
}

// The option list of slot freezeelem - 12: a 4 x 3 block over the slot.
void arrayOptionsPass(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  int const slot = state.numbers.freezeelem - 12;
  int const o = optionAt(slot, in.x, in.y);
  if (o >= 0 && state.numbers.onoff[o] != 0) c.elem = 40 + o;
  bool const inside = overOptionList(slot, in.x, in.y);
  int const control = c.elem >= 40 ? c.elem : inside ? controls::kEmpty : controls::kOutsideOptionList;
  claimPress(state, control);
  if (!releasedOn(state, control) || control == controls::kEmpty) return;
  // A click outside the list closes it and leaves the slot as it was.
  state.numbers.freezeelem = 0;
  c.popups = false;
  if (c.elem >= 40) cube::setSlot(state.numbers, slot, c.elem - 40);
}

void baseCubesPass(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  cube::CubeState const& s = state.numbers;
  int const last = s.bcubenum > 0 ? s.showFullCodes[s.bcubenum - 1] : -1;
  int const i = conformationAt(in.x, in.y);
  if (i >= 0 && (s.onoff[i] != 0 || i == last)) c.elem = i + 1;
  claimPress(state, c.elem);
  if (c.elem >= 1 && c.elem <= 96 && releasedOn(state, c.elem)) cube::addBaseCube(state.numbers, c.elem - 1);
}

}  // namespace

void buildScreenPass(DorvantaState& state) {
  switch (state.control.buildMode) {
    case BuildMode::baseLines: baseLinesPass(state); break;
    case BuildMode::baseLineArray:
      if (state.numbers.freezeelem == 0) {
        arrayTablePass(state);
      } else {
        arrayOptionsPass(state);
      }
      break;
    case BuildMode::baseCubes: baseCubesPass(state); break;
  }
}

}  // namespace dorvanta
