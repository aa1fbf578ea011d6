#include "cube/gui/controller.h"

namespace dorvanta {

void controllerPass(DorvantaState& state, double /*now*/) {
  InputState& input = state.input;
  input.upDown = 0;
  input.upDownSlide = 0;
  // The one-shot flags are lowered at the end of every pass, so a click is acted on once.
  input.clickdown = 0;
  input.click = 0;
  ++input.count;
}

}  // namespace dorvanta
