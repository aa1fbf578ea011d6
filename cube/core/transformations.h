#pragma once
// Rotations, reflections and inversions of the finished cube. Each is done on
// the base lines (exchange two axes, Reverse one, move the zero position), so
// the cube shown afterwards is the turned or mirrored cube shown before and is
// still built from valid base lines; the face colours and the frame of the
// model follow.
#include "cube/core/cube_state.h"
#include "cube/core/transform_state.h"

namespace cube {

// Operations of the "Transformations" screen (freezeSymbol) and the symbols
// they are aimed at (cubShift).
enum TransformOperation {
  kRotateClockwise = 6,
  kCounterclockwise = 7,
  kReverseNumbers = 8,
  kParallelPlane = 9,
  kDiagonalPlane1 = 10,
  kDiagonalPlane2 = 11,
  kAxisLine = 12,
  kEdgeLine = 13,
  kCenterPoint = 14,
};
constexpr int kOnCell = 1, kChangeView = 5;  // a cell of the squares view, the view button
constexpr int kFacePairZ = 15, kFacePairY = 16, kFacePairX = 17;  // faces across z, y, x
constexpr int kFirstEdgeLine = 18, kLastEdgeLine = 23;

// Quarter turns; the shown cube D becomes
//   xyclock: D(y, 7 - x, z), xzclock: D(7 - z, y, x), yzclock: D(x, 7 - z, y).
void xyclock(CubeState& s, TransformState& t);
void xzclock(CubeState& s, TransformState& t);
void yzclock(CubeState& s, TransformState& t);
// Reflection of axis 0 (x, row), 1 (y, column) or 2 (z, pillar): t -> 7 - t on it.
void reflectAxis(CubeState& s, TransformState& t, int axis);

// Performs operation freezeSymbol on symbol cubShift, then rebuilds cubesArray
// as the unshifted cube. Unknown operations and symbols change no base line.
void transformations(CubeState& s, TransformState& t, int freezeSymbol, int cubShift);

// The end of "Reverse Numbers": numberArray (every n flipped to 511 - n) is
// shown and the zero moves by 4 on every axis, which is where the unchanged
// base lines put the flipped numbers.
void commitReversedNumbers(CubeState& s);

}  // namespace cube
