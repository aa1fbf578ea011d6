#pragma once
// Vectors, frames and planes of the cube's 3-D model: plain 32-bit float value
// types and the free functions the geometry, the turns and the animations use.
#include <ostream>

namespace cube {

// A point or direction in cube space; the magic-sum checker stores whole
// cell coordinates in it.
struct vector {
  float x, y, z;
};

// A frame given by the images of the three unit vectors.
struct coordinateAxes {
  vector xAxis, yAxis, zAxis;
};

// The points p with normal * p == offset.
struct plane {
  vector normal;
  float offset;
};

inline constexpr coordinateAxes kIdentityAxes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

float magnitude(const vector& v);
float distance(const vector& a, const vector& b);
// Root of the sum of the squares of the nine components.
float axesMagnitude(const coordinateAxes& a);
float axesDistance(const coordinateAxes& a, const coordinateAxes& b);

// Exact comparisons, no tolerance.
bool operator==(const vector& a, const vector& b);
bool operator!=(const vector& a, const vector& b);
bool equalAxes(const coordinateAxes& a, const coordinateAxes& b);

vector operator-(const vector& v);
vector operator+(const vector& a, const vector& b);
vector operator-(const vector& a, const vector& b);
vector& operator+=(vector& a, const vector& b);
vector& operator-=(vector& a, const vector& b);
vector operator*(const vector& v, float s);
vector operator*(float s, const vector& v);
vector operator/(const vector& v, float s);
vector& operator*=(vector& v, float s);
vector& operator/=(vector& v, float s);
// Dot product.
float operator*(const vector& a, const vector& b);
// Cross product a x b.
vector operator/(const vector& a, const vector& b);

vector unitVector(const vector& v);
// v expressed in frame f: v.x * f.xAxis + v.y * f.yAxis + v.z * f.zAxis.
vector transformVector(const vector& v, const coordinateAxes& f);

// The plane of a box face from its corners, p0/p3 and p1/p2 being opposite;
// the offset is never negative.
plane planeFromPoints(const vector& p0, const vector& p1, const vector& p2, const vector& p3);
// The six faces of a box whose corners are numbered by bits (bit 0 +x, bit 1
// +y, bit 2 +z), in the order +z, -y, -x, -z, +y, +x, each pushed out by margin.
void getBorderPlanes(const vector corners[8], plane planes[6], float margin);

vector interpolate(const vector& a, const vector& b, float t);

// One animation step of `step` from a towards b, snapping to b once closer than a step.
float converge(float a, float b, float step);
vector vectorConverge(const vector& a, const vector& b, float step);
// The frame moves `step` through the nine-dimensional space of its components.
coordinateAxes axesConverge(coordinateAxes a, const coordinateAxes& target, float step);

// The transpose of the right-hand-rule rotation: a positive angle turns v
// clockwise as seen from the tip of the axis. The axis is not normalised.
vector rotate3d(const vector& v, const vector& axis, double angle);
coordinateAxes rotateAxes(coordinateAxes a, const vector& axis, double angle);

std::ostream& operator<<(std::ostream& out, const vector& v);

}  // namespace cube
