#pragma once

#include "cube/core/cube_state.h"
#include "cube/gui/code_labels.h"
#include "cube/gui/input.h"

namespace dorvanta {

// Everything the cube program keeps for its whole run: the cube's tables, the
// recorded input and the labels of the conformations.
struct DorvantaState {
  cube::CubeState numbers;
  InputState input;
  FullCodeArray fullCodeArray{};

  DorvantaState() { fillFullCodeArray(fullCodeArray); }
};

}  // namespace dorvanta
