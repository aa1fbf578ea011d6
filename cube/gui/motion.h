#pragma once
// Whether the window changes by itself, without new input.
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

// One frame's turn of the 3-D cube: it follows the mouse while dragged and keeps the
// spin of the last movement; a running turn and the view change converge to rest.
void spinCube(DorvantaState& state, float dt, double now);

// A turn or an inversion still running, the view change between the squares and the
// 3-D cube, the reversal of the numbers (or its preview), or the 3-D cube spinning.
bool somethingMoves(const DorvantaState& state);

// Whether the program needs passes and frames without new input: something moves, or
// a scan of the Magic Constant panel steps by the clock.
bool needsFrames(const DorvantaState& state);

}  // namespace dorvanta
