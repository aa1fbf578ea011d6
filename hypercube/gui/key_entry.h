#pragma once

#include "hypercube/gui/sorimath_state.h"

namespace sorimath {

// Key codes of the table's keys.
inline constexpr int noKey = 0;  // a key the table does not take
inline constexpr int deleteKey = 100;
inline constexpr int firstLetterKey = 11;  // A; B to E follow; digits 0 to 9 are 1 to 10

// The code of a typed key: digits, letters A to E in either case and Delete; noKey for
// every other key.
int keyCode(unsigned char key);

// The table cell (index + 1, 0 = none) at a canvas point: the table's hit test.
int tableCellAt(int x, int y);

// Applies a key (its code) to the table cell it was typed at
// (index + 1, 0 = none): Delete empties the cell; a letter starts a new cell
// (A is finished at once, a finished B to E cell must be deleted first); digits
// extend the index within the letter's range. Refused keys change nothing.
// Clears good and warning when the key was typed at a cell.
void applyKey(SorimathState& state, int key, int tableCell);

// Whether a table key was typed since the last pass (anywhere).
bool tableKeyTyped(const SorimathState& state);

// Applies every key typed since the last pass, in order, each to the cell it was typed
// at (where the mouse was then): when frames are slow, several keys can arrive between
// two passes.
void applyTypedKeys(SorimathState& state);

}  // namespace sorimath
