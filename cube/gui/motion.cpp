#include "cube/gui/motion.h"

#include "cube/core/transformations.h"

namespace dorvanta {

bool somethingMoves(const DorvantaState& state) {
  cube::vector const& spin = state.animation.angularVelocityVector;
  bool const spinning = state.input.bigCube != 0 && (spin.x != 0 || spin.y != 0 || spin.z != 0);
  int const symbol = state.input.freezeSymbol;
  return state.view3d.rotateAngle != 0 || state.control.transform != 0 || symbol > 13 ||
         symbol == cube::kReverseNumbers || state.control.cubShift == cube::kReverseNumbers || spinning;
}

bool needsFrames(const DorvantaState& state) {
  bool const scanning = state.control.cubeDone == 3 && (state.control.scantActive != 0 || state.control.scanpActive != 0);
  return somethingMoves(state) || scanning;
}

}  // namespace dorvanta
