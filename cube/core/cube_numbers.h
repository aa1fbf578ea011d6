#pragma once
// The numbers of the cube from its base lines, the zero shift, Reverse and the
// canonical conformation.
#include "cube/core/cube_state.h"

namespace cube {

constexpr int cellIndex(int x, int y, int z) { return x + 8 * y + 64 * z; }

// Rebuild cubArray from newCode (first base cube = multiplier 256), then move
// the zero to (xposition, yposition, zposition); cubesArray keeps the unshifted cube.
void codeReorder(CubeState& s);
// cubArray = cubesArray moved cyclically so that its zero lands on the zero position.
void moveToZeroPosition(CubeState& s);
// The inverse: cubesArray becomes the unshifted cube, read from cubArray
// starting at the zero position.
void unshiftFromZeroPosition(CubeState& s);
// Reverse axis `pick` of all nine base cubes in sortCode.
void codeReverse(CubeState& s);
// Replace sortCode by the canonical form of its nine base cubes.
void findUniqueCode(CubeState& s);

}  // namespace cube
