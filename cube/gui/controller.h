#pragma once

#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

// One pass of the controller: acts on the input recorded since the last pass,
// then clears the one-shot flags. `now` is the clock reading for the timed scans.
void controllerPass(DorvantaState& state, double now);

}  // namespace dorvanta
