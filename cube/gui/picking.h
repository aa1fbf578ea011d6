#pragma once
// What lies under the mouse on the small model cube of the "Transformations"
// panel, found by OpenGL selection rendering of invisible named geometry.
#include "cube/core/quaternion.h"

namespace dorvanta {

// Pick geometry, drawn with names and no colour (selection mode only):
// the three pairs of opposite faces under 15 (z), 16 (y) and 17 (x) ...
void faceSelector();
// ... the six faces alone under 15..20 (back, bottom, left, front, top, right) ...
void facePreSelector();
// ... and the six edge lines under 18..23.
void edgeSelector();

// The name of the nearest named primitive that `draw` puts inside a size x size
// square around the canvas point (x, y), with the model cube turned by
// `orientation` (normalised in place) and placed as the panel draws it; -1 when
// there is none. Ties keep the earlier record; a record without names is
// reported on standard output and skipped. Ends by calling `reshape` with the
// window's size, which restores the canvas projection.
int pickSymbol(cube::quaternion& orientation, int x, int y, void (*draw)(), double size,
               void (*reshape)(int width, int height));

}  // namespace dorvanta
