#pragma once

#include "hypercube/gui/sorimath_state.h"

namespace sorimath {

// Applies the pending key to the table cell under the mouse, if both exist:
// Delete empties the cell; a letter starts a new cell (A is finished at once, a
// finished B to E cell must be deleted first); digits extend the index within
// the letter's range. Refused keys change nothing. Clears good and warning when
// a cell is under the mouse; does not clear the key.
void applyKey(SorimathState& state);

}  // namespace sorimath
