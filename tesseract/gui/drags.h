#pragma once
// What the screens do with a held item while they draw: move a column or row of the
// current conformation, an axis letter of the plane view, or a slider. Each is applied
// once per frame, after the item is drawn, and needs no OpenGL.
#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin {

// Base line editor: a held column (held 1..16) swaps places with its neighbour under the
// mouse, a held row (held 17..20) swaps axes with its neighbour; both rebuild baseCube.
void applyConformationDrag(QuelvarinState& s);

// Plane view: a held axis letter (held 1..4) swaps with its neighbour under the mouse.
void applyLetterDrag(QuelvarinState& s);

// Whether position slider k (1..4) is held, and where the mouse puts it.
bool positionSliderHeld(const QuelvarinState& s, int k);
int heldSliderPosition(int y);
// Moves the held position slider to the mouse.
void applyPositionSliders(QuelvarinState& s);

// Checker: a held sub-type slider follows the mouse; otherwise a sub type past the last
// of the current type is cut down to the last.
bool subTypeSliderHeld(const QuelvarinState& s);
void applySubTypeSlider(QuelvarinState& s);

int clampTo(int value, int low, int high);

}  // namespace quelvarin
