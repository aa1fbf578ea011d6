#pragma once
// The two resets the controller performs when a new cube is started and when
// a finished cube is handed to the transformation stage.
#include "cube/core/cube_state.h"
#include "cube/core/transform_state.h"

namespace cube {

// What the program shows: the cube being built, or a screen of the finished cube.
enum class Stage { building, transformations, baseLineEditor, magicConstant };

// A new, empty cube: the tables of a restart, the building stage, the squares view
// (bigCube false) and the start colours of the model's faces.
void restartCube(CubeState& s, TransformState& t, Stage& stage, bool& bigCube);
// The first time (while building) keeps the finished cube and finds its canonical
// form; every time the stage becomes `screen` (Transformations or Base Line Editor).
void gotoTransformation(CubeState& s, Stage& stage, Stage screen);

}  // namespace cube
