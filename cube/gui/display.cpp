#include "cube/gui/display.h"

#include <GL/gl.h>

#include "cube/core/geometry.h"
#include "cube/core/model_view.h"
#include "cube/gui/controller.h"
#include "cube/gui/motion.h"
#include "toolkit/gui/message_box.h"

namespace dorvanta {

namespace {

// The faces of the small model cube for this frame: the frame, the turn still
// to be animated, the fixed tilt and the user's orientation.
void placeModelCube(DorvantaState& state) {
  cube::TransformState& v = state.view3d;
  cube::transformCube(v, v.currentAxes);
  cube::rotateCube(v, v.rotateAngle, v.rotationAxis);
  cube::rotateCube(v, 30, cube::vector{0.7071f, -0.7071f, 0});
  cube::quaternion const orientation = v.cubeOrientation;
  cube::orientCube(v, orientation);
  state.animation.priorMousex = state.pointer.x;
  state.animation.priorMousey = state.pointer.y;
}

// The box of the 3-D cube as drawn now, and the drawing order of the model's faces.
void boxPlanes(DorvantaState& state, cube::plane planes[6]) {
  cube::TransformState& v = state.view3d;
  cube::vector corners[8];
  for (int m = 0; m < 8; ++m) {
    int const cell = 7 * (m % 2) + 56 * ((m / 2) % 2) + 448 * (m / 4);
    corners[m] =
        v.cubeOrientation.orientedPoint(cube::sizeCube(cell, v.currentAxes, v.rotationAxis, -v.rotateAngle));
  }
  cube::getBorderPlanes(corners, planes, cube::kDepthMargin);
  cube::orderAlpha(v, planes);
}

}  // namespace

void displayFrame(DorvantaState& state, double now, const SymbolLists& symbols) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  // The first frame has a huge step, which brings every animation to rest at once.
  float const dt = static_cast<float>(now - state.animation.priorTime);
  state.animation.priorTime = now;
  state.view3d.currentAxes = cube::axesConverge(state.view3d.currentAxes, cube::kIdentityAxes, 2 * dt);

  drawMenu(state);
  runViewChange(state, now);
  spinCube(state, dt, now);
  placeModelCube(state);
  cube::plane planes[6];
  boxPlanes(state, planes);
  if (numbersViewShown(state)) {
    glPushMatrix();
    drawCubeNumbers(state, planes);
    glPopMatrix();
  }
  Stage const stage = state.control.stage;
  if (stage == Stage::building) drawBuildScreen(state);
  if (squaresViewShown(state)) drawSquaresView(state);
  if (stage == Stage::transformations) drawTransformationsPanel(state, now, symbols);
  if (stage == Stage::baseLineEditor) drawConformationPanel(state);
  if (stage == Stage::magicConstant) drawMagicPanel(state);
  if (slidersShown(state)) drawPositionSliders(state);
  cube::resetCubeSides(state.view3d);
  if (!state.control.message.empty())
    toolkit::drawMessageBox(state.control.messageHeading, state.control.message);
}

}  // namespace dorvanta
