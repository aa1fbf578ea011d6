/*
 * Implements the float vector algebra of the header. The binary operators work component by
 * component, and the compound ones assign back through them. Between two vectors, * is the dot
 * product and / the cross product, and magnitude, unitVector and planeFromPoints are built on
 * them. A frame is handled as one nine-component vector for its magnitude, its distance and
 * axesConverge, and rotateAxes turns it by applying rotate3d to each axis. The converge functions
 * step towards a target and return the target itself once within a step.
 */
#include "cube/core/vector2d.h"

#include <cmath>

namespace cube {

// Square root of the dot product of v with itself: {3, 4, 0} gives sqrt(25) = 5.
float magnitude(const vector& v) { return std::sqrt(v * v); }

float distance(const vector& a, const vector& b) { return magnitude(a - b); }

namespace {

float squaredAxesMagnitude(const coordinateAxes& a) {
  return a.xAxis * a.xAxis + a.yAxis * a.yAxis + a.zAxis * a.zAxis;
}

coordinateAxes axesDifference(const coordinateAxes& a, const coordinateAxes& b) {
  return {a.xAxis - b.xAxis, a.yAxis - b.yAxis, a.zAxis - b.zAxis};
}

}  // namespace

float axesMagnitude(const coordinateAxes& a) { return std::sqrt(squaredAxesMagnitude(a)); }

float axesDistance(const coordinateAxes& a, const coordinateAxes& b) {
  return axesMagnitude(axesDifference(a, b));
}

bool operator==(const vector& a, const vector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool operator!=(const vector& a, const vector& b) { return !(a == b); }

bool equalAxes(const coordinateAxes& a, const coordinateAxes& b) {
  return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.zAxis == b.zAxis;
}

vector operator-(const vector& v) { return {-v.x, -v.y, -v.z}; }
vector operator+(const vector& a, const vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vector operator-(const vector& a, const vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

vector& operator+=(vector& a, const vector& b) { return a = a + b; }
vector& operator-=(vector& a, const vector& b) { return a = a - b; }

vector operator*(const vector& v, float s) { return {s * v.x, s * v.y, s * v.z}; }
vector operator*(float s, const vector& v) { return v * s; }
vector operator/(const vector& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
vector& operator*=(vector& v, float s) { return v = v * s; }
vector& operator/=(vector& v, float s) { return v = v / s; }

float operator*(const vector& a, const vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// {1, 0, 0} / {0, 1, 0} gives {0, 0, 1}; swapping the operands flips the sign.
vector operator/(const vector& a, const vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

vector unitVector(const vector& v) { return v / magnitude(v); }

vector transformVector(const vector& v, const coordinateAxes& f) {
  return v.x * f.xAxis + v.y * f.yAxis + v.z * f.zAxis;
}

// For the +z face of a box with corners at ±1, getBorderPlanes passes c7, c6, c5, c4. Then c7 - c4
// = {2, 2, 0} and c6 - c5 = {-2, 2, 0}, whose cross product {0, 0, 8} gives the normal {0, 0, 1}
// and offset 1.
plane planeFromPoints(const vector& p0, const vector& p1, const vector& p2, const vector& p3) {
  // The diagonals of the face span it; their cross product is its normal.
  vector n = unitVector((p0 - p3) / (p1 - p2));
  const vector centre = (p0 + p1 + p2 + p3) / 4.0f;
  float d = n * centre;
  // Flipping both makes the normal point away from the origin; a face through the origin, with
  // offset 0, keeps the sign its corner order gives.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return {n, d};
}

void getBorderPlanes(const vector c[8], plane planes[6], float margin) {
  planes[0] = planeFromPoints(c[7], c[6], c[5], c[4]);
  planes[1] = planeFromPoints(c[0], c[1], c[4], c[5]);
  planes[2] = planeFromPoints(c[0], c[2], c[4], c[6]);
  planes[3] = planeFromPoints(c[0], c[1], c[2], c[3]);
  planes[4] = planeFromPoints(c[7], c[6], c[3], c[2]);
  planes[5] = planeFromPoints(c[7], c[5], c[3], c[1]);
  // Each normal has unit length, so raising the offset moves the plane out along it by margin: z =
  // 1 with margin 0.1 becomes z = 1.1.
  for (int k = 0; k < 6; ++k) planes[k].offset += margin;
}

vector interpolate(const vector& a, const vector& b, float t) { return (1 - t) * a + t * b; }

// With a = 0, b = 1 and step 0.3 it returns 0.3; from a = 0.9 the gap of 0.1 is under a step, and
// it returns exactly 1.
float converge(float a, float b, float step) {
  if (step > std::fabs(a - b)) return b;
  return a > b ? a - step : a + step;
}

vector vectorConverge(const vector& a, const vector& b, float step) {
  if (step > distance(a, b)) return b;
  return a + step * unitVector(b - a);
}

coordinateAxes axesConverge(coordinateAxes a, const coordinateAxes& target, float step) {
  if (axesDistance(a, target) < step) return target;
  const coordinateAxes d = axesDifference(target, a);
  const float m = axesMagnitude(d);
  // m is zero here only when a equals target and step is not positive; the test then returns a
  // unchanged instead of dividing by zero.
  if (m > 0) {
    const float scale = step / m;
    a.xAxis += scale * d.xAxis;
    a.yAxis += scale * d.yAxis;
    a.zAxis += scale * d.zAxis;
  }
  return a;
}

// With axis {0, 0, 1} and angle pi/2, co = 0, si = 1 and t = 1, so {1, 0, 0} maps to {0, -1, 0}.
// cos and sin are computed in double and then narrowed to float.
vector rotate3d(const vector& v, const vector& axis, double angle) {
  const float co = static_cast<float>(std::cos(angle));
  const float si = static_cast<float>(std::sin(angle));
  const float t = 1 - co;
  const float ax = axis.x, ay = axis.y, az = axis.z;
  return {(co + t * ax * ax) * v.x + (t * ax * ay + si * az) * v.y + (t * ax * az - si * ay) * v.z,
          (t * ax * ay - si * az) * v.x + (co + t * ay * ay) * v.y + (t * ay * az + si * ax) * v.z,
          (t * ax * az + si * ay) * v.x + (t * ay * az - si * ax) * v.y + (co + t * az * az) * v.z};
}

coordinateAxes rotateAxes(coordinateAxes a, const vector& axis, double angle) {
  a.xAxis = rotate3d(a.xAxis, axis, angle);
  a.yAxis = rotate3d(a.yAxis, axis, angle);
  a.zAxis = rotate3d(a.zAxis, axis, angle);
  return a;
}

std::ostream& operator<<(std::ostream& out, const vector& v) {
  return out << "{" << v.x << ", " << v.y << ", " << v.z << "}";
}

}  // namespace cube
