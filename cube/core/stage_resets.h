#pragma once
// The two resets the controller performs when a new cube is started and when
// a finished cube is handed to the transformation stage.
#include "cube/core/cube_state.h"
#include "cube/core/transform_state.h"

namespace cube {

// A new, empty cube: the tables of a restart, stage (cubeDone) 0, the squares
// view (bigCube 0) and the start colours of the model's faces.
void restartCube(CubeState& s, TransformState& t, int& cubeDone, int& bigCube);
// The first time (cubeDone 0) keeps the finished cube and finds its canonical
// form; every time the stage becomes 1 ("Transformations", startelem 10) or 2.
void gotoTransformation(CubeState& s, int& cubeDone, int startelem);

}  // namespace cube
