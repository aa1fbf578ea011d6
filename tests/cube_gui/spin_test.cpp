// Turning the 3-D cube with the mouse: the spin follows the drag, keeps going
// after a release during the drag, and stops when the mouse rested first.
#include <gtest/gtest.h>

#include "cube/gui/motion.h"

namespace {

struct Spin {
  dorvanta::DorvantaState state;
  double now = 100;
  // One frame, 1/100 s after the last, with the mouse at (x, y).
  void frame(int x, int y) {
    state.pointer.x = x;
    state.pointer.y = y;
    now += 0.01;
    dorvanta::spinCube(state, 0.01f, now);
    state.animation.priorMousex = x;
    state.animation.priorMousey = y;
  }
};

}  // namespace

TEST(CubeSpin, DraggingRightTurnsTheFrontRightAndTheSpinOutlivesTheRelease) {
  Spin s;
  s.state.control.bigCube = true;
  s.frame(400, 300);
  s.state.control.trackCube = true;
  // The mouse moves 10 units on every other frame: frames come faster than events.
  for (int k = 1; k <= 20; ++k) s.frame(400 + 10 * ((k + 1) / 2), 300);
  EXPECT_FLOAT_EQ(s.state.animation.angularVelocityVector.y, 1.0f) << "10 units a frame: 1 rad/s";
  s.state.control.trackCube = false;  // released while moving
  cube::vector const before = s.state.view3d.cubeOrientation.orientedPoint({0, 0, 1});
  for (int k = 0; k < 50; ++k) s.frame(500, 300);
  cube::vector const after = s.state.view3d.cubeOrientation.orientedPoint({0, 0, 1});
  EXPECT_GT(before.x, 0.0f) << "the front turned to the right";
  EXPECT_GT(after.x, before.x) << "and goes on turning after the release";
}

TEST(CubeSpin, RestingBeforeTheReleaseStopsTheSpinAndAViewChangeStopsIt) {
  Spin s;
  s.state.control.bigCube = true;
  s.frame(400, 300);
  s.state.control.trackCube = true;
  for (int k = 1; k <= 5; ++k) s.frame(400 + 10 * k, 300);
  for (int k = 0; k < 10; ++k) s.frame(450, 300);  // 0.1 s at rest
  s.state.control.trackCube = false;
  EXPECT_FLOAT_EQ(s.state.animation.angularVelocityVector.y, 0.0f);

  s.state.animation.angularVelocityVector = {0.5f, 0.5f, 0};
  s.state.control.transform = true;
  s.frame(450, 300);
  EXPECT_FLOAT_EQ(s.state.animation.angularVelocityVector.x, 0.0f);
  for (int k = 0; k < 500 && s.state.view3d.cubeOrientation != cube::quaternion(); ++k) s.frame(450, 300);
  EXPECT_EQ(s.state.view3d.cubeOrientation, cube::quaternion()) << "back at rest for the view change";
}
