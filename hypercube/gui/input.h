#pragma once

#include "hypercube/gui/sorimath_state.h"

// Sorimath's side of the recorded input (the toolkit's Pointer records the mouse, its
// buttons and the keys): what lies under the mouse, and what a press may take hold of.
namespace sorimath {

// After the mouse moved: the hover state of every grid and, on the checker screen, the
// slider knob a press would grab.
void pointed(SorimathState& state);

// Before a press (down) or a release is recorded: over a message a press grabs nothing
// (the click only closes the message); at the end of a drag the knob is let go and
// nothing is under the mouse to grab until the next hover test.
void button(SorimathState& state, bool down);

}  // namespace sorimath
