#pragma once
// The cube built in Base Cubes mode from the conformations 0, 3, 5, 8, 16, 24,
// 32, 35, 64, which the tests use as their known finished cube.
#include "cube/core/building.h"
#include "cube/core/cube_state.h"

namespace cube::testing {

inline constexpr int kExampleConformations[9] = {0, 3, 5, 8, 16, 24, 32, 35, 64};

inline CubeState exampleCube() {
  CubeState s;
  for (const int i : kExampleConformations) addBaseCube(s, i);
  return s;
}

}  // namespace cube::testing
