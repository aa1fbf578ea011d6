#pragma once

#include "hypercube/gui/sorimath_state.h"

// The input callbacks of Sorimath: they only record what happened for the
// controller's next pass.
namespace sorimath {

// Key codes recorded in typeCode.
inline constexpr int noKey = 0;
inline constexpr int deleteKey = 100;
inline constexpr int firstLetterKey = 11;  // A; B to E follow

// Mouse movement (with or without a button held), in window pixels: the canvas
// position and the hover state of every grid.
void posit(SorimathState& state, int x, int y, int windowWidth, int windowHeight);

// A button press (down) or release: a release is a click and ends a drag.
void mouse(SorimathState& state, bool down);

// A typed key: digits, letters A to E in either case and Delete are recorded,
// each with the table cell under the mouse.
// Returns true for Escape, which ends the program.
bool keyboard(SorimathState& state, unsigned char key);

}  // namespace sorimath
