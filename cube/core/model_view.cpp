/*
 * Maps every corner of every face in cubeSides in place through one point function, and ranks the
 * six translucent faces for drawing from the normals of the first three planes.
 */
#include "cube/core/model_view.h"

namespace cube {

namespace {

template <typename Turn>
void turnCorners(TransformState& t, Turn turn) {
  for (auto& face : t.cubeSides)
    for (vector& corner : face) corner = turn(corner);
}

}  // namespace

void transformCube(TransformState& t, const coordinateAxes& axes) {
  turnCorners(t, [&](const vector& p) { return transformVector(p, axes); });
}

void rotateCube(TransformState& t, float angle, const vector& axis) {
  // The angle's sign is negated on the way to radians, so 90 gives about -1.5708, with pi taken as
  // 3.14159.
  const double radians = angle / -180.0 * 3.14159;
  turnCorners(t, [&](const vector& p) { return rotate3d(p, axis, radians); });
}

void orientCube(TransformState& t, const quaternion& q) {
  turnCorners(t, [&](const vector& p) { return q.orientedPoint(p); });
}

void orderAlpha(TransformState& t, const plane* planes) {
  for (int k = 0; k < 3; ++k) {
    const bool farSide = planes[k].normal.z < 0;
    t.alphaLevel[k] = farSide ? k : k + 3;
    t.alphaLevel[k + 3] = farSide ? k + 3 : k;
  }
}

}  // namespace cube
