#include "cube/gui/motion.h"

#include "cube/core/vector2d.h"
#include "cube/core/transformations.h"

namespace dorvanta {

namespace {

// How long the mouse must rest during a drag before the spin follows it to a stop.
constexpr double kStillTime = 0.05;

}  // namespace

void spinCube(DorvantaState& state, float dt, double now) {
  toolkit::Pointer const& in = state.pointer;
  ViewState& a = state.animation;
  cube::TransformState& v = state.view3d;
  if (state.control.trackCube) {
    bool const moved = in.x != a.priorMousex || in.y != a.priorMousey;
    // Frames can come faster than mouse events: a frame without a new position
    // keeps the spin of the last movement for a moment, so that a release during
    // a drag leaves the cube spinning, while holding still stops it.
    if (moved || now - a.lastMoveTime > kStillTime) {
      a.angularVelocityVector = {static_cast<float>(a.priorMousey - in.y) / 10,
                                 static_cast<float>(in.x - a.priorMousex) / 10, 0};
    }
    if (moved) a.lastMoveTime = now;
  }
  v.cubeOrientation.rotate(a.angularVelocityVector * dt);
  v.rotateAngle = cube::converge(v.rotateAngle, 0, 90 * dt);
  if (state.control.transform) {
    a.angularVelocityVector = {0, 0, 0};
    v.cubeOrientation.converge(cube::quaternion(), dt * 3.14159f * 0.5f);
  }
}

bool somethingMoves(const DorvantaState& state) {
  cube::vector const& spin = state.animation.angularVelocityVector;
  bool const spinning = state.control.bigCube && (spin.x != 0 || spin.y != 0 || spin.z != 0);
  int const symbol = state.control.freezeSymbol;
  return state.view3d.rotateAngle != 0 || state.control.transform || inversionRunning(symbol) ||
         symbol == cube::kReverseNumbers || state.control.cubShift == cube::kReverseNumbers || spinning;
}

bool needsFrames(const DorvantaState& state) {
  bool const scanning = state.control.stage == Stage::magicConstant &&
                        (state.control.scantActive != 0 || state.control.scanpActive != 0);
  return somethingMoves(state) || scanning;
}

}  // namespace dorvanta
