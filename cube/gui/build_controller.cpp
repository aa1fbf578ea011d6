// The controller of the three build screens: what lies under the mouse and what
// a click chooses.
#include "cube/core/building.h"
#include "cube/core/setbuttons.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/controller.h"
#include "cube/gui/layout.h"

namespace dorvanta {

namespace {

bool within(int v, int low, int high) { return low <= v && v <= high; }

void baseLinesPass(DorvantaState& state) {
  toolkit::Pointer const& in = state.pointer;
  ControllerState& c = state.control;
  for (int b = 0; b < cube::kCodeCount; ++b)
    if (state.numbers.onoff[b] != 0 && within(in.x, 160 + 75 * b, 230 + 75 * b) &&
        in.y > 541 && in.y <= 582)
      c.elem = b + 1;
  claimPress(state, c.elem);
  if (c.elem >= 1 && c.elem <= 11 && releasedOn(state, c.elem))
    cube::addBaseLine(state.numbers, c.elem - 1);
}

// Slots, column heads, axis names and reverse buttons while no option list is open.
void arrayTablePass(DorvantaState& state) {
  toolkit::Pointer& in = state.pointer;
  ControllerState& c = state.control;
  for (int col = 0; col < 9; ++col) {
    for (int r = 0; r < 3; ++r)
      if (within(in.x, 197 + 80 * col, 273 + 80 * col) &&
          within(in.y, 581 - 37 * r, 614 - 37 * r))
        c.elem = 12 + 3 * col + r;
  }
  c.handle = arrayHandleAt(in.x, in.y);
  for (int r = 0; r < 3; ++r) {
    if (within(in.x, 918, 936) && within(in.y, 582 - 37 * r, 612 - 37 * r))
      c.reverse = r + 1;
  }
  int const control = c.reverse != 0   ? controls::reverseButton(c.reverse)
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
  int const col = slot / 3, r = slot % 3;
  for (int o = 0; o < cube::kSlotCount; ++o) {
    int const left = 176 + 80 * col + 31 * (o % 4);
    int const top = 637 - 37 * r - 25 * (o / 4);
    if (state.numbers.onoff[o] != 0 && within(in.x, left, left + 29) &&
        within(in.y, top - 23, top))
      c.elem = 40 + o;
  }
  // The list is drawn over x 174..300, y 562..640 of its slot's place.
  bool const inside = within(in.x, 174 + 80 * col, 300 + 80 * col) &&
                      within(in.y, 562 - 37 * r, 640 - 37 * r);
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
  for (int i = 0; i < cube::kConformationCount; ++i) {
    if (s.onoff[i] == 0 && i != last) continue;
    if (within(in.x, 160 + 53 * (i % 16), 207 + 53 * (i % 16)) &&
        within(in.y, 615 - 21 * (i / 16), 633 - 21 * (i / 16)))
      c.elem = i + 1;
  }
  claimPress(state, c.elem);
  if (c.elem >= 1 && c.elem <= 96 && releasedOn(state, c.elem))
    cube::addBaseCube(state.numbers, c.elem - 1);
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
