/*
 * Resets controller state for a restart, and runs finishCube only when leaving building, so later
 * screen changes keep the finished cube.
 */
#include "cube/core/stage_resets.h"

#include "cube/core/building.h"

namespace cube {

void restartCube(CubeState& s, TransformState& t, Stage& stage, bool& bigCube) {
  stage = Stage::building;
  bigCube = false;
  restartTables(s);
  resetColorScheme(t);
}

void gotoTransformation(CubeState& s, Stage& stage, Stage screen) {
  if (stage == Stage::building) finishCube(s);
  stage = screen;
}

}  // namespace cube
