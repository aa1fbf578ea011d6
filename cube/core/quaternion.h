#pragma once
// The orientation of the 3-D cube: a unit quaternion kept with w >= 0.
#include <array>
#include <ostream>

#include "cube/core/vector2d.h"

namespace cube {

class quaternion {
 public:
  float w, x, y, z;

  quaternion() : w(1), x(0), y(0), z(0) {}
  quaternion(const float& w0, const float& x0, const float& y0, const float& z0)
      : w(w0), x(x0), y(y0), z(z0) {}

  // Length, negated when w < 0, so that dividing by it leaves w non-negative.
  float magnitude() const;
  void normalize();
  // this = this (x) q (Hamilton product, this on the left), then normalize.
  quaternion& operator*=(const quaternion& q);
  // Turns this by the angular-velocity vector v, then normalize.
  void rotate(vector v);
  // One step of at most `angle` along the great circle towards target; true
  // once this has reached target exactly.
  bool converge(const quaternion& target, float angle);

  // The sixteen values (column-major) that loadMatrix multiplies onto the
  // OpenGL matrix: the rotation of this, then the translation (tx, ty, tz).
  // Computed from the components as they are; loadMatrix normalises first.
  std::array<float, 16> matrix(float tx, float ty, float tz) const;
  // Where that rotation sends the unit x, y and z vectors.
  vector vectorXAxis() const;
  vector vectorYAxis() const;
  vector vectorZAxis() const;
  // Where that rotation sends p (without the translation).
  vector orientedPoint(const vector& p) const;
};

// Exact comparisons, no tolerance.
bool operator==(const quaternion& a, const quaternion& b);
bool operator!=(const quaternion& a, const quaternion& b);
std::ostream& operator<<(std::ostream& out, const quaternion& q);

}  // namespace cube
