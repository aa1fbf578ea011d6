/*
 * Records what lies under the mouse: every grid's highlight and picked index, plus the slider knob
 * once the hypercube is done. It also tracks how button presses affect grabbing.
 */
#include "hypercube/gui/input.h"

#include "hypercube/gui/grids.h"
#include "hypercube/gui/sliders.h"

namespace sorimath {

void pointed(SorimathState& state) {
  const toolkit::point at{static_cast<float>(state.pointer.x), static_cast<float>(state.pointer.y)};
  GridHover hovers[gridCount];
  gridsInHitOrder(state, hovers);
  // picked is the selection plus one, so 0 means nothing under the mouse, which is what clicked()
  // in the controller rejects.
  for (const GridHover& hover : hovers) {
    *hover.selected = noHighlight;
    *hover.picked = hover.grid->getSelection(at, hover.selected) + 1;
  }
  if (state.hyperDone) findKnobUnderMouse(state);
}

// A press while a message is shown, or a release while something is held, leaves nothing
// grabbable.
void button(SorimathState& state, bool down) {
  toolkit::Pointer& pointer = state.pointer;
  if (down) {
    if (!state.message.empty()) pointer.grabbable = 0;
  } else if (pointer.held != 0) {
    pointer.grabbable = 0;
  }
}

}  // namespace sorimath
