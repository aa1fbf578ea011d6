/*
 * Keeps the display orientation as a quaternion that every changing step renormalises with w
 * non-negative. rotate composes a turn from an angular velocity, converge walks a bounded step
 * along the great circle towards a target, and the three axis vectors feed both matrix and
 * orientedPoint.
 */
#include "cube/core/quaternion.h"

#include <cmath>

namespace cube {

float quaternion::magnitude() const {
  const float length = std::sqrt(w * w + x * x + y * y + z * z);
  // Negating the length for w < 0 makes normalize flip the whole quaternion; q and -q give the
  // same rotation.
  return w < 0 ? -length : length;
}

void quaternion::normalize() {
  const float m = magnitude();
  w /= m;
  x /= m;
  y /= m;
  z /= m;
}

quaternion& quaternion::operator*=(const quaternion& q) {
  // The old components are copied first because w is overwritten before x, y and z still need it.
  const quaternion a = *this;
  w = a.w * q.w - a.x * q.x - a.y * q.y - a.z * q.z;
  x = a.w * q.x + a.x * q.w + a.y * q.z - a.z * q.y;
  y = a.w * q.y - a.x * q.z + a.y * q.w + a.z * q.x;
  z = a.w * q.z + a.x * q.y - a.y * q.x + a.z * q.w;
  normalize();
  return *this;
}

void quaternion::rotate(vector v) {
  float theta = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // About 4 pi: a zero velocity turns by a full double turn, the identity,
  // instead of dividing by zero.
  if (theta == 0) theta = 12.56636f;
  // The step is (cos(-theta/2), sin(-theta/2) v / theta); for v = (0, 0, pi), theta = pi and the
  // step is about (0, 0, 0, -1).
  const double half = -static_cast<double>(theta) / 2;
  const float s = static_cast<float>(std::sin(half));
  const quaternion step(static_cast<float>(std::cos(half)), s * v.x / theta, s * v.y / theta,
                        s * v.z / theta);
  *this *= step;
}

bool quaternion::converge(const quaternion& target, float angle) {
  const float co = static_cast<float>(std::cos(angle));
  const float si = static_cast<float>(std::sin(angle));
  // d is the cosine of the 4-D angle between the two unit quaternions; once it is within `angle`
  // the step snaps exactly onto target.
  const float d = w * target.w + x * target.x + y * target.y + z * target.z;
  if (d >= co) {
    *this = target;
    return true;
  }
  // The part of target orthogonal to this, as a unit quaternion.
  float pw = target.w - d * w, px = target.x - d * x, py = target.y - d * y, pz = target.z - d * z;
  const float length = std::sqrt(pw * pw + px * px + py * py + pz * pz);
  pw /= length;
  px /= length;
  py /= length;
  pz /= length;
  // This becomes cos(angle) this + sin(angle) p, a move of exactly `angle` along the circle
  // through this and target; normalize removes rounding drift and fixes the sign of w.
  w = co * w + si * pw;
  x = co * x + si * px;
  y = co * y + si * py;
  z = co * z + si * pz;
  normalize();
  return false;
}

vector quaternion::vectorXAxis() const {
  // The three axis vectors are the rows of the usual rotation matrix built from the components;
  // matrix lays them out as its first three columns, and orientedPoint sums them weighted by p's
  // coordinates.
  return {1 - 2 * y * y - 2 * z * z, 2 * x * y - 2 * w * z, 2 * x * z + 2 * w * y};
}

vector quaternion::vectorYAxis() const {
  return {2 * x * y + 2 * w * z, 1 - 2 * x * x - 2 * z * z, 2 * y * z - 2 * w * x};
}

vector quaternion::vectorZAxis() const {
  return {2 * x * z - 2 * w * y, 2 * y * z + 2 * w * x, 1 - 2 * x * x - 2 * y * y};
}

std::array<float, 16> quaternion::matrix(float tx, float ty, float tz) const {
  const vector a = vectorXAxis(), b = vectorYAxis(), c = vectorZAxis();
  // For the identity quaternion and translation (1, 2, 3) this gives the identity matrix with 1,
  // 2, 3 in the last column.
  return {a.x, a.y, a.z, 0, b.x, b.y, b.z, 0, c.x, c.y, c.z, 0, tx, ty, tz, 1};
}

vector quaternion::orientedPoint(const vector& p) const {
  return p.x * vectorXAxis() + p.y * vectorYAxis() + p.z * vectorZAxis();
}

bool operator==(const quaternion& a, const quaternion& b) {
  // Bitwise float equality, so values differing only by rounding count as unequal.
  return a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z;
}

bool operator!=(const quaternion& a, const quaternion& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, const quaternion& q) {
  return out << "{" << q.w << "," << q.x << "," << q.y << "," << q.z << "}";
}

}  // namespace cube
