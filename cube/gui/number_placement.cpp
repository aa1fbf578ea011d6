/*
 * Computes canvas positions, shown values and depth-cue alphas of the 512 cube numbers, both for
 * the 3-D view and for the gliding change between the squares and the resting cube. Both placers
 * clear a caller-owned vector, then fill it and drop cells whose cue is below 0.05;
 * restingBoxPlanes supplies the planes the gliding placer shades against.
 */
#include "cube/gui/number_placement.h"

#include "cube/core/geometry.h"
#include "cube/core/transformations.h"

namespace dorvanta {

void restingBoxPlanes(cube::plane planes[6]) {
  // These are the eight corners of the index cube n = 64l + 8j + k, with each of l, j and k at 0
  // or 7.
  static const int corners[8] = {0, 7, 56, 63, 448, 455, 504, 511};
  cube::vector points[8];
  for (int m = 0; m < 8; ++m) points[m] = cube::initialCube(corners[m]);
  cube::getBorderPlanes(points, planes, cube::kDepthMargin);
}

void placeCubeNumbers(const DorvantaState& state, const cube::plane planes[6],
                      std::vector<PlacedNumber>& out) {
  cube::TransformState const& v = state.view3d;
  cube::CubeState const& s = state.numbers;
  bool const reversal =
      state.control.cubShift == cube::kReverseNumbers || state.control.freezeSymbol == cube::kReverseNumbers;
  out.clear();
  for (int n = 0; n < 512; ++n) {
    cube::vector const p =
        v.cubeOrientation.orientedPoint(cube::sizeCube(n, v.currentAxes, v.rotationAxis, -v.rotateAngle));
    float const a = cube::calculateShading(p, planes);
    if (a < 0.05f) continue;
    int const value = s.bitCode + (reversal ? s.numberArray[n] : s.cubArray[n]);
    out.push_back({p.x + 512, p.y + 256, p.z, value, a, n});
  }
}

void placeGlidingNumbers(const DorvantaState& state, float s, std::vector<PlacedNumber>& out) {
  cube::plane planes[6];
  restingBoxPlanes(planes);
  out.clear();
  for (int n = 0; n < 512; ++n) {
    // Layer l picks the square, with q its column and r its row; cell 300 is l 4, j 5, k 4, so it
    // lands in square q 0, r 1 at x 27 + 116 = 143, y 480 - 256 - 145 = 79.
    int const l = n / 64, j = (n / 8) % 8, k = n % 8, q = l % 4, r = l / 4;
    cube::vector const p = cube::initialCube(n);
    // At s 0 every number is fully opaque, and at s 1 the resting cube's shading applies
    // unchanged.
    float const g = cube::calculateShading(p, planes) * s + (1 - s);
    if (g < 0.05f) continue;
    float const x = static_cast<float>(256 * q + 27 + 29 * k) * (1 - s) + (p.x + 512) * s;
    float const y = static_cast<float>(480 - 256 * r - 29 * j) * (1 - s) + (p.y + 256) * s;
    out.push_back({x, y, p.z * s, state.numbers.bitCode + state.numbers.cubArray[n], g, n});
  }
}

}  // namespace dorvanta
