#pragma once
// Where the numbers of the 3-D view and of the view change go, how bright they
// are, and which of them are left out (depth cue below 0.05). No OpenGL here.
#include <vector>

#include "cube/core/vector2d.h"
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

struct PlacedNumber {
  float x, y, z;  // canvas point of the number's centre line and baseline
  int value;      // as shown (bitCode included)
  float alpha;    // depth cue
  int cell;
};

// The 3-D view: every cell turned by the frame, the rotation still to be
// animated, the tilt and the user's orientation, centred at canvas (512, 256);
// while "Reverse Numbers" is hovered or running the values of numberArray.
void placeCubeNumbers(const DorvantaState& state, const cube::plane planes[6],
                      std::vector<PlacedNumber>& out);
// The view change at s (0 squares .. 1 resting cube): every number on the straight
// line between its place in the squares and in the resting 3-D cube.
void placeGlidingNumbers(const DorvantaState& state, float s, std::vector<PlacedNumber>& out);
// The box planes of the resting cube, for the depth cue of the view change.
void restingBoxPlanes(cube::plane planes[6]);

}  // namespace dorvanta
