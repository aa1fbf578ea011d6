/*
 * Tests the core vector and frame geometry with hand-worked numbers. It covers stepping a scalar,
 * a vector or a coordinate frame towards a target, which snaps onto the target when the remaining
 * gap is no larger than the step. It also checks the vector operators and exact equality, the
 * turning sense of rotate3d and rotateAxes, and the border and face planes built from box corners.
 * Comparisons use expectNear with a 1e-5 tolerance, and exact equality where the code is expected
 * to snap.
 */
#include "cube/core/vector2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include "tests/cube/vector_expect.h"

namespace cube {
namespace {

using testing::expectNear;

TEST(Converge, StepsTowardsTheTargetAndSnapsWhenCloserThanAStep) {
  const struct {
    float a, b, step, expected;
  } cases[] = {
      {1, 3, 0.5f, 1.5f},    {3, 1, 0.5f, 2.5f},
      {1, 1.2f, 0.5f, 1.2f}, {1, 1.5f, 0.5f, 1.5f},  // step equal to the gap: taken, and lands on the target
      {-90, 0, 2, -88},
  };
  // The last case shows a plain step: from -90 towards 0 by 2 gives -88, well short of the target.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(converge(c.a, c.b, c.step), c.expected) << c.a << " -> " << c.b;
}

TEST(Converge, VectorStepHasTheStepLengthAndSnaps) {
  const vector a{0, 0, 0}, b{3, 4, 0};
  // The gap from a to b is 5, so a step of 1 moves along the unit direction (3/5, 4/5, 0).
  expectNear(vectorConverge(a, b, 1), {0.6f, 0.8f, 0});
  // A step of 6 exceeds the gap of 5, so the result is b itself and can be compared exactly.
  EXPECT_EQ(vectorConverge(a, b, 6), b);
}

TEST(Converge, FrameMovesByTheStepAndSnapsExactly) {
  // A quarter turn about z, since 1.570795 is close to pi/2.
  const coordinateAxes turned = rotateAxes(kIdentityAxes, {0, 0, 1}, 1.570795);
  const float gap = axesDistance(turned, kIdentityAxes);
  const coordinateAxes stepped = axesConverge(turned, kIdentityAxes, 0.1f);
  // The stepped frame lies on the path between the two frames: it is 0.1 nearer the target and 0.1
  // away from the start.
  EXPECT_NEAR(axesDistance(stepped, kIdentityAxes), gap - 0.1f, 1e-5f);
  EXPECT_NEAR(axesDistance(stepped, turned), 0.1f, 1e-5f);
  EXPECT_FALSE(equalAxes(stepped, kIdentityAxes));
  EXPECT_TRUE(equalAxes(axesConverge(turned, kIdentityAxes, gap + 0.01f), kIdentityAxes));
}

TEST(VectorArithmetic, CrossAndDotProductsAndExactEquality) {
  const vector a{0.3f, -1.1f, 2.2f}, b{1.7f, 0.4f, -0.9f};
  // The / operator is the cross product: x = (-1.1)(-0.9) - (2.2)(0.4) = 0.11, y = (2.2)(1.7) -
  // (0.3)(-0.9) = 4.01, z = (0.3)(0.4) - (-1.1)(1.7) = 1.99.
  expectNear(a / b, {0.11f, 4.01f, 1.99f});
  // The * operator is the dot product: 0.51 - 0.44 - 1.98 = -1.91.
  EXPECT_NEAR(a * b, -1.91f, 1e-5f);
  expectNear(a + b, {2.0f, -0.7f, 1.3f});
  expectNear(2.0f * a - b / 2.0f, {-0.25f, -2.4f, 4.85f});
  EXPECT_FLOAT_EQ(magnitude(vector{3, 4, 12}), 13);
  EXPECT_FLOAT_EQ(distance(vector{1, 1, 1}, vector{4, 5, 1}), 5);
  expectNear(unitVector({0, 0, -7}), {0, 0, -1});
  expectNear(interpolate({0, 0, 0}, {10, -10, 4}, 0.25f), {2.5f, -2.5f, 1});

  const vector c{1, 2, 3};
  vector d = c;
  // Moving z by a single float step shows that == has no tolerance.
  d.z = std::nextafter(d.z, 4.0f);
  EXPECT_TRUE(c == vector({1, 2, 3}));
  EXPECT_FALSE(c == d);
  EXPECT_TRUE(c != d);

  std::ostringstream text;
  text << vector{1.5f, -2, 0};
  EXPECT_EQ(text.str(), "{1.5, -2, 0}");
}

TEST(Rotation, IsTheTransposeOfTheRightHandRule) {
  // Turning +x by +pi/2 about +z gives -y, the opposite of the right-hand rule's +y.
  expectNear(rotate3d({1, 0, 0}, {0, 0, 1}, 3.14159 / 2), {0, -1, 0});
  const coordinateAxes turned = rotateAxes(kIdentityAxes, {0, 0, 1}, 3.14159 / 2);
  expectNear(turned.xAxis, {0, -1, 0});
  expectNear(turned.yAxis, {1, 0, 0});
  EXPECT_EQ(turned.zAxis, vector({0, 0, 1}));
  // The frame expresses vectors: (2, 3, 4) in the turned frame.
  expectNear(transformVector({2, 3, 4}, turned), {3, -2, 4});
}

TEST(Planes, BorderPlanesOfTheUnitBoxArePushedOutByTheMargin) {
  vector corners[8];
  // Bits 0, 1 and 2 of i pick -1 or +1 for x, y and z, giving the eight corners of the box [-1, 1]
  // cubed.
  for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
  plane planes[6];
  getBorderPlanes(corners, planes, 25);
  const vector normals[6] = {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
  for (int k = 0; k < 6; ++k) {
    expectNear(planes[k].normal, normals[k]);
    // Each face lies at distance 1 from the origin, and the margin of 25 pushes it out to 26.
    EXPECT_FLOAT_EQ(planes[k].offset, 26) << k;
  }
}

TEST(Planes, NormalPointsAwayFromTheOriginWhateverTheCornerOrder) {
  // The face x = 5 given in both orders: the offset is 5 and the normal +x.
  const vector p0{5, 1, 1}, p1{5, -1, 1}, p2{5, 1, -1}, p3{5, -1, -1};
  // Swapping the points in pairs reverses the winding, yet the normal still points away from the
  // origin.
  for (const plane& p : {planeFromPoints(p0, p1, p2, p3), planeFromPoints(p1, p0, p3, p2)}) {
    expectNear(p.normal, {1, 0, 0});
    EXPECT_FLOAT_EQ(p.offset, 5);
  }
}

}  // namespace
}  // namespace cube
