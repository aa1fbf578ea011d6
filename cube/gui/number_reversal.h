#pragma once
// "Reverse Numbers": every n becomes 511 - n, one cell at a time. While the
// button is hovered the numbers turn over ten per second as a preview; after the
// click one or two per frame until all 512 are done and committed; leaving the
// button before the click throws the preview away.
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

void advanceReversal(DorvantaState& state, double now);

// Carries a running reversal (after the click) through to the end at once, so that it
// completes and is committed when the Transformations panel, which animates it, is left.
void finishReversal(DorvantaState& state, double now);

}  // namespace dorvanta
