#pragma once
// The OpenGL side of the cube's geometry: loading the view orientation and
// the background squares of the squares view.
#include "cube/core/quaternion.h"

namespace dorvanta {

// Normalises q in place, then multiplies the current OpenGL matrix by its
// rotation followed by the translation (tx, ty, tz) (quaternion::matrix).
void loadMatrix(cube::quaternion& q, float tx, float ty, float tz);

// The eight 240x240 squares behind the layers of the squares view, four in a
// row from (8, 264) and (8, 8), in pale yellow with the given alpha, at z -304.
void drawSquares(float alpha);

}  // namespace dorvanta
