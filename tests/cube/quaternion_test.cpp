/*
 * Checks the quaternion type: the default identity, exact equality and printing, and normalizing
 * to a non-negative w. It also checks the order of the product, turning by an angular velocity,
 * stepwise convergence to a target, and the rotation matrix with its translation. The local
 * expectNear compares all four components within a tolerance, beside the vector version used for
 * points.
 */
#include "cube/core/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include "tests/cube/vector_expect.h"

namespace cube {
namespace {

using testing::expectNear;

void expectNear(const quaternion& actual, const quaternion& expected, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.w, expected.w, tolerance);
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quaternion, DefaultIsTheIdentityAndComparisonsAreExact) {
  const quaternion q;
  EXPECT_EQ(q, quaternion(1, 0, 0, 0));
  quaternion nudged = q;
  // Equality is exact: the smallest float above 0 in x already makes the two differ.
  nudged.x = std::nextafter(0.0f, 1.0f);
  EXPECT_NE(q, nudged);
  std::ostringstream text;
  text << quaternion(1, 0.5f, -2, 0);
  EXPECT_EQ(text.str(), "{1,0.5,-2,0}");
}

TEST(Quaternion, NormalizeKeepsWNonNegative) {
  quaternion q(-2, 0, 0, 0);
  // magnitude keeps the sign of w, so (-2, 0, 0, 0) gives -2, and normalizing divides by it to
  // reach (1, 0, 0, 0).
  EXPECT_FLOAT_EQ(q.magnitude(), -2);
  q.normalize();
  EXPECT_EQ(q, quaternion(1, 0, 0, 0));

  quaternion r(-1, 2, -2, 4);  // length 5, w < 0: the other sign is kept
  r.normalize();
  // Dividing by -5 flips every sign: (-1, 2, -2, 4) / -5 = (0.2, -0.4, 0.4, -0.8).
  expectNear(r, {0.2f, -0.4f, 0.4f, -0.8f});
  // Zero w counts as positive.
  EXPECT_FLOAT_EQ(quaternion(0, 0, -3, 4).magnitude(), 5);
}

TEST(Quaternion, ProductHasThisOnTheLeft) {
  quaternion ij(0, 1, 0, 0);
  ij *= quaternion(0, 0, 1, 0);
  // i times j is k and j times i is -k, so q *= r computes q r with q on the left.
  EXPECT_EQ(ij, quaternion(0, 0, 0, 1));
  quaternion ji(0, 0, 1, 0);
  ji *= quaternion(0, 1, 0, 0);
  EXPECT_EQ(ji, quaternion(0, 0, 0, -1));
}

TEST(Quaternion, RotateTurnsByTheAngularVelocity) {
  quaternion q;
  q.rotate({0, 0, 3.14159f / 4});
  q.rotate({0, 0, 3.14159f / 4});
  // Together a quarter turn about z: x goes to y.
  expectNear(q.orientedPoint({1, 0, 0}), {0, 1, 0});
  expectNear(q.orientedPoint({0, 0, 2}), {0, 0, 2});

  quaternion still(0.6f, 0.8f, 0, 0);
  // A zero angular velocity leaves any quaternion unchanged.
  still.rotate({0, 0, 0});
  expectNear(still, {0.6f, 0.8f, 0, 0});
}

TEST(Quaternion, ConvergeReachesTheIdentityInEqualSteps) {
  quaternion start;
  EXPECT_TRUE(start.converge(quaternion(), 0.05f));
  EXPECT_EQ(start, quaternion());

  const double phi = 0.72;
  quaternion q(static_cast<float>(std::cos(phi)), static_cast<float>(std::sin(phi) / 3),
               static_cast<float>(2 * std::sin(phi) / 3), static_cast<float>(-2 * std::sin(phi) / 3));
  q.normalize();
  int calls = 0;
  for (;;) {
    // For a unit quaternion, acos(w) is half the angle left to turn; each call must cut it by the
    // step 0.05 until converge returns true. Starting at 0.72, that takes 0.72 / 0.05 = 14.4
    // steps, about 15 calls.
    const double before = std::acos(q.w);
    ++calls;
    if (q.converge(quaternion(), 0.05f)) break;
    EXPECT_NEAR(before - std::acos(q.w), 0.05, 1e-3) << "call " << calls;
    ASSERT_LT(calls, 100);
  }
  EXPECT_NEAR(calls, 15, 1);
  EXPECT_EQ(q, quaternion());
}

TEST(Quaternion, MatrixColumnsAreTheImagesOfTheAxes) {
  const quaternion q(static_cast<float>(std::cos(0.5)), static_cast<float>(std::sin(0.5)), 0, 0);
  // A half angle of 0.5 about x is a 1 radian turn, which sends y to (0, cos 1, -sin 1).
  expectNear(q.vectorYAxis(), {0, static_cast<float>(std::cos(1.0)), static_cast<float>(-std::sin(1.0))});
  EXPECT_EQ(q.orientedPoint({0, 1, 0}), q.vectorYAxis());

  const quaternion r(0.5f, 0.5f, -0.5f, 0.5f);
  // The matrix is column major: column c sits in m[4c] to m[4c + 2], the translation (7, 8, 9) in
  // m[12] to m[14], and m[15] is 1.
  const auto m = r.matrix(7, 8, 9);
  const vector columns[3] = {r.vectorXAxis(), r.vectorYAxis(), r.vectorZAxis()};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ((vector{m[4 * c], m[4 * c + 1], m[4 * c + 2]}), columns[c]) << c;
    EXPECT_EQ(m[4 * c + 3], 0);
  }
  EXPECT_EQ(m[12], 7);
  EXPECT_EQ(m[13], 8);
  EXPECT_EQ(m[14], 9);
  EXPECT_EQ(m[15], 1);
  // A third of a turn: the axes are permuted, and so are the coordinates of a point.
  expectNear(columns[0], {0, -1, 0});
  expectNear(r.orientedPoint({1, 2, 3}), {3, -1, -2});
}

}  // namespace
}  // namespace cube
