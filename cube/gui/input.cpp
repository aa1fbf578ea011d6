/*
 * Turns the recorded pointer and keys into controller state. grabbableAt picks what a press would
 * hold, in a fixed order of precedence, and pointed stores that choice in the pointer. button
 * starts or ends turning of the cube, and takeTypedDigits keeps a typed digit.
 */
#include "cube/gui/input.h"

#include "cube/gui/control_ids.h"
#include "cube/gui/controller.h"
#include "cube/gui/layout.h"

namespace dorvanta {

int grabbableAt(const DorvantaState& state) {
  ControllerState const& c = state.control;
  toolkit::Pointer const& in = state.pointer;
  if (!c.message.empty()) return grabs::kNothing;
  // While this branch applies, only the Array handles are tested and the sliders are skipped; a
  // nonzero freezeelem falls through to the later tests.
  if (c.stage == Stage::building && c.buildMode == BuildMode::baseLineArray && state.numbers.freezeelem == 0)
    return arrayHandleAt(in.x, in.y);
  int const handle = c.stage == Stage::baseLineEditor ? editorHandleAt(in.x, in.y) : grabs::kNothing;
  if (handle != grabs::kNothing) return handle;
  if (slidersShown(state)) {
    int const knob = sliderKnobAt(c, in.x, in.y);
    // A negative result from sliderKnobAt means no knob, so it falls through to kNothing.
    if (knob >= 0) return grabs::knob(knob);
  }
  return grabs::kNothing;
}

void pointed(DorvantaState& state) { state.pointer.grabbable = grabbableAt(state); }

void button(DorvantaState& state, bool down) {
  ControllerState& c = state.control;
  toolkit::Pointer const& in = state.pointer;
  if (!down) {
    c.trackCube = false;
    return;
  }
  // A press that misses any of these conditions leaves trackCube as the last release set it, which
  // is false.
  if (over(cubeArea, in.x, in.y) && c.bigCube && c.freezeSymbol == kNoOperation) c.trackCube = true;
}

void takeTypedDigits(DorvantaState& state) {
  // Each digit overwrites translator, so for keys '3', 'x', '7' it ends as 7; '0', '9' and other
  // characters are ignored.
  for (toolkit::TypedKey const& key : state.pointer.keys)
    if (key.key >= '1' && key.key <= '8') state.control.translator = key.key - '0';
}

}  // namespace dorvanta
