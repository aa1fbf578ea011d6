#include "cube/core/geometry.h"

#include <limits>

namespace cube {

vector unitCube(int n) {
  return {static_cast<float>(n % 8) / 7 - 0.5f, 0.5f - static_cast<float>((n / 8) % 8) / 7,
          0.5f - static_cast<float>(n / 64) / 7};
}

vector cubeWarp(int n, coordinateAxes frame) { return kModelSize * transformVector(unitCube(n), frame); }

vector sizeCube(int n, coordinateAxes frame, vector axis, float angle) {
  vector v = cubeWarp(n, frame);
  v = rotate3d(v, axis, angle / 180.0 * 3.14159);
  return rotate3d(v, kTiltAxis, kTiltAngle);
}

vector initialCube(int n) { return sizeCube(n, kIdentityAxes, {1, 0, 0}, 0); }

float calculateShading(vector p, const plane planes[6]) {
  // The nearest face ahead of p, looking from p towards the viewer (+z).
  float depth = std::numeric_limits<float>::infinity();
  for (int k = 0; k < 6; ++k) {
    if (planes[k].normal.z == 0) continue;  // parallel to the line of sight: never ahead
    const float t = (planes[k].offset - planes[k].normal * p) / planes[k].normal.z;
    if (t > 0 && t < depth) depth = t;
  }
  const float a = 0.015f * (depth - kDepthMargin);
  const float b = 0.003f * (kFrontDepth - p.z);
  return 1 / (1 + a * a + b * b * b * b);
}

}  // namespace cube
