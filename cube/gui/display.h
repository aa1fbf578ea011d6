#pragma once

#include "cube/gui/dorvanta_state.h"
#include "cube/gui/screens.h"

namespace dorvanta {

// One frame of the cube program, drawn from the state, with every time-based
// animation advanced to `now` (wall-clock seconds). The caller swaps buffers.
void displayFrame(DorvantaState& state, double now, const SymbolLists& symbols);

}  // namespace dorvanta
