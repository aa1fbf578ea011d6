#include "cube/core/geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cube/core/model_view.h"
#include "cube/core/transform_state.h"
#include "tests/cube/vector_expect.h"

namespace cube {
namespace {

using testing::expectNear;

TEST(CellGeometry, LatticeAndModelPoints) {
  const struct {
    int n;
    vector lattice;
  } lattice[] = {{0, {-0.5f, 0.5f, 0.5f}},
                 {7, {0.5f, 0.5f, 0.5f}},
                 {8, {-0.5f, 0.5f - 1.0f / 7, 0.5f}},
                 {64, {-0.5f, 0.5f, 0.5f - 1.0f / 7}},
                 {511, {0.5f, -0.5f, -0.5f}}};
  for (const auto& c : lattice) expectNear(unitCube(c.n), c.lattice, 1e-6f, std::to_string(c.n));

  expectNear(cubeWarp(0, kIdentityAxes), {-152, 152, 152}, 1e-4f);

  // The tilt shows the top, right and front faces.
  const struct {
    int n;
    vector point;
  } resting[] = {
      {7, {77.9f, 77.9f, 239.1f}}, {56, {-185.4f, -185.4f, 24.2f}}, {504, {-77.9f, -77.9f, -239.1f}}};
  for (const auto& c : resting) expectNear(initialCube(c.n), c.point, 0.06f, std::to_string(c.n));

  const coordinateAxes quarter{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  expectNear(sizeCube(0, quarter, {0, 0, 1}, 30), {-243.7f, -91.7f, 38.6f}, 0.06f);
  expectNear(sizeCube(511, quarter, {0, 0, 1}, 30), {243.7f, 91.7f, -38.6f}, 0.06f);
}

TEST(CellGeometry, ShadingFadesWithDepthInsideTheBox) {
  // Only the first plane faces the viewer; the others are behind or edge-on.
  plane planes[6] = {{{0, 0, 1}, kFrontDepth + 25},
                     {{0, -1, 0}, 200},
                     {{-1, 0, 0}, 200},
                     {{0, 0, -1}, 300},
                     {{0, 1, 0}, 200},
                     {{1, 0, 0}, 200}};
  EXPECT_EQ(calculateShading({0, 0, kFrontDepth}, planes), 1.0f);
  planes[0].offset = 100;
  EXPECT_NEAR(calculateShading({0, 0, 0}, planes), 0.376675f, 1e-5f);
  EXPECT_EQ(calculateShading({0, 0, 150}, planes), 0.0f);  // no face ahead

  // In the resting box the front corner is brighter than the back corner.
  vector corners[8];
  for (int m = 0; m < 8; ++m) corners[m] = initialCube(7 * (m % 2) + 56 * ((m / 2) % 2) + 448 * (m / 4));
  plane box[6];
  getBorderPlanes(corners, box, kDepthMargin);
  const float front = calculateShading(initialCube(7), box);
  const float back = calculateShading(initialCube(504), box);
  EXPECT_GT(front, 0.5f);
  EXPECT_LT(back, front);
  EXPECT_GT(back, 0.0f);
}

TEST(ModelView, FacesOfTheFarSideAreDrawnFirst) {
  TransformState t;
  plane planes[6] = {};
  planes[0].normal = {0, 0, -1};
  planes[1].normal = {0, 0.5f, 0.5f};
  planes[2].normal = {0, 0, -0.1f};
  orderAlpha(t, planes);
  const int expected[6] = {0, 4, 2, 3, 1, 5};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(t.alphaLevel[k], expected[k]) << k;
}

TEST(ModelView, TurningTheModelMatchesTurningTheFrame) {
  // rotateCube by -90 degrees about z is the frame turned by a quarter turn.
  TransformState byAngle, byFrame, byOrientation;
  rotateCube(byAngle, -90, {0, 0, 1});
  transformCube(byFrame, rotateAxes(kIdentityAxes, {0, 0, 1}, 3.14159 / 2));
  // A quarter turn about z as the view orientation draws it.
  quaternion q;
  q.rotate({0, 0, -3.14159f / 2});
  orientCube(byOrientation, q);
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < 4; ++c) {
      expectNear(byAngle.cubeSides[f][c], byFrame.cubeSides[f][c], 1e-3f);
      expectNear(byOrientation.cubeSides[f][c], byFrame.cubeSides[f][c], 1e-3f);
    }
  // The right-hand top front corner (40, 40, 40) goes to the right bottom front.
  expectNear(byFrame.cubeSides[3][1], {40, -40, 40}, 1e-3f);
  resetCubeSides(byFrame);
  EXPECT_EQ(byFrame.cubeSides[3][1], vector({40, 40, 40}));
}

}  // namespace
}  // namespace cube
