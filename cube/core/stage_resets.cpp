#include "cube/core/stage_resets.h"

#include "cube/core/building.h"

namespace cube {

void restartCube(CubeState& s, TransformState& t, int& cubeDone, int& bigCube) {
  cubeDone = 0;
  bigCube = 0;
  restartTables(s);
  resetColorScheme(t);
}

void gotoTransformation(CubeState& s, int& cubeDone, int startelem) {
  if (cubeDone == 0) finishCube(s);
  cubeDone = startelem == 10 ? 1 : 2;
}

}  // namespace cube
