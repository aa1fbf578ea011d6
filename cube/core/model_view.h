#pragma once
// Turning the corners of the small model cube (cubeSides) for the display,
// and the order in which its translucent faces are drawn.
#include "cube/core/quaternion.h"
#include "cube/core/transform_state.h"
#include "cube/core/vector2d.h"

namespace cube {

// Every corner of cubeSides expressed in the frame `axes`.
void transformCube(TransformState& t, const coordinateAxes& axes);
// Every corner turned by `angle` degrees about `axis` (rotate3d).
void rotateCube(TransformState& t, float angle, const vector& axis);
// Every corner turned as q draws it (orientedPoint).
void orientCube(TransformState& t, const quaternion& q);
// alphaLevel from the normals of the first three planes: for plane k (0..2) a
// normal pointing away from the viewer (z < 0) puts face k at position k and
// face k + 3 at position k + 3, otherwise the other way round.
void orderAlpha(TransformState& t, const plane* planes);

}  // namespace cube
