#include "hypercube/gui/input.h"

#include "hypercube/gui/grids.h"
#include "hypercube/gui/sliders.h"

namespace sorimath {

void posit(SorimathState& state, int x, int y, int windowWidth, int windowHeight) {
  state.mousex = static_cast<int>(1024.0 / windowWidth * x);
  state.mousey = static_cast<int>(640.0 - 640.0 / windowHeight * y);
  const toolkit::point at{static_cast<float>(state.mousex), static_cast<float>(state.mousey)};
  GridHover hovers[gridCount];
  gridsInHitOrder(state, hovers);
  for (const GridHover& hover : hovers) {
    *hover.selected = noHighlight;
    *hover.picked = hover.grid->getSelection(at, hover.selected) + 1;
  }
  if (state.hyperDone) findKnobUnderMouse(state);
}

void mouse(SorimathState& state, bool down) {
  if (down) {
    // Over a message, a press grabs nothing: the click only closes the message.
    if (state.upDown != 0 && state.message.empty()) state.drag = state.upDown;
    return;
  }
  // The end of a drag is not a click: it lands on nothing it passes over.
  if (state.drag != 0) {
    state.drag = 0;
    state.slider = 0;
    state.upDown = 0;
    return;
  }
  state.click = 1;
}

bool keyboard(SorimathState& state, unsigned char key) {
  if (key == 27) return true;
  if (key >= '0' && key <= '9') {
    state.typeCode = key - '0' + 1;
  } else if (key >= 'A' && key <= 'E') {
    state.typeCode = key - 'A' + firstLetterKey;
  } else if (key >= 'a' && key <= 'e') {
    state.typeCode = key - 'a' + firstLetterKey;
  } else if (key == 127) {
    state.typeCode = deleteKey;
  } else {
    return false;
  }
  state.typedKeys.push_back({state.typeCode, state.codeGridPos});
  return false;
}

}  // namespace sorimath
