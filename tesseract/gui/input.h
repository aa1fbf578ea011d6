#pragma once
// The input callbacks' work: they only record what the controller and the screens need.
#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin {

// Maps the mouse from window pixels to the canvas and hit-tests every button grid,
// setting each highlight rect and picked value.
void posit(QuelvarinState& s, int x, int y, int windowWidth, int windowHeight);

// The hit tests alone, at the recorded canvas position.
void hitTestGrids(QuelvarinState& s);

// A button press (down = true) notes the screen shown and takes hold of the item under
// the mouse; a release lets go, and raises the click unless it ends a drag.
void mouse(QuelvarinState& s, bool down);

// Returns true when the key ends the program (Escape).
bool keyboard(unsigned char key);

}  // namespace quelvarin
