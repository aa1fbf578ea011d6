#pragma once

#include "hypercube/gui/sorimath_state.h"

namespace sorimath {

// Applies a typed key (typeCode) to the table cell it was typed at
// (codeGridPos, 0 = none): Delete empties the cell; a letter starts a new cell
// (A is finished at once, a finished B to E cell must be deleted first); digits
// extend the index within the letter's range. Refused keys change nothing.
// Clears good and warning when the key was typed at a cell.
void applyKey(SorimathState& state, int typeCode, int codeGridPos);

// Applies every key typed since the last pass, in order, then clears them.
void applyTypedKeys(SorimathState& state);

}  // namespace sorimath
