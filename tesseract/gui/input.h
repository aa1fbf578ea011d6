#pragma once
// Quelvarin's part of the input: the shell records the mouse and keys in the state's
// pointer; these hover tests name what lies under the mouse.
#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin {

// After the mouse moved: hit-tests every button grid at the pointer, setting each
// highlight rect and picked value, and names the draggable item under it.
void pointed(QuelvarinState& s);

// The draggable item under the mouse on the screen shown (the pointer's grabbable): an
// axis letter on the plane view, a column handle, a row or a slider knob on the editor,
// a slider knob on the checker (`slider` tells which knob).
void findGrabbable(QuelvarinState& s);

// Before a press (down) or a release is recorded: a press notes the screen shown, and over
// a message it grabs nothing (the click only closes the message).
void button(QuelvarinState& s, bool down);

}  // namespace quelvarin
