#pragma once
// The cube program's side of the recorded input (toolkit::Pointer): what a press
// would take hold of where the mouse is, a press that starts turning the 3-D cube,
// and the digits typed for the Base Line Editor.
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

// The item under the mouse a press takes hold of (control_ids.h, grabs): a column or a
// row of the Base Line Array table while no option list is open or of the Base Line
// Editor, or a slider knob of the 3-D view; nothing while a message is shown.
int grabbableAt(const DorvantaState& state);

// After the mouse moved: names what a press there would take hold of.
void pointed(DorvantaState& state);

// Before a press (down) or a release is recorded: only a press on the cube's area of
// the 3-D view starts turning it, and a release ends the turning.
void button(DorvantaState& state, bool down);

// The keys typed since the last pass: the last digit 1..8 among them is kept for the
// Base Line Editor's position fields.
void takeTypedDigits(DorvantaState& state);

}  // namespace dorvanta
