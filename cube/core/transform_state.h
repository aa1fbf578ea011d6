#pragma once
// What the turns, reflections and inversions keep besides the base lines: the
// face colours and orientation of the small model cube, the frame of the
// cube and the rotation still to be animated. The GUI embeds one TransformState.
#include "cube/core/quaternion.h"
#include "cube/core/vector2d.h"

namespace cube {

// The face colours of the model cube (RGBA).
extern const float colorR[4], colorG[4], colorB[4], colorC[4], colorM[4], colorY[4];

// The small model cube of edge 80 centred on the origin: 6 faces of 4 corners,
// in the order back (z-), bottom (y-), left (x-), front (z+), top (y+), right
// (x+); face f and face f + 3 are opposite.
extern const vector cubeStatic[6][4];
// The six lines through the centre that "Edge Line" inverts through (pick
// names 18..23), each from its first to its second point.
extern const vector edgelines[6][2];

struct TransformState {
  // One pointer to a face colour per face of cubeStatic; the turns move them.
  const float* colorScheme[6];
  coordinateAxes currentAxes = kIdentityAxes;  // orientation of the model
  vector rotationAxis{0, 0, 1};                // unit axis of the last quarter turn
  float rotateAngle = 0;                       // degrees still to be animated
  quaternion cubeOrientation;                  // the user's view of the 3-D cube
  vector cubeSides[6][4];                      // cubeStatic as currently turned
  int alphaLevel[6] = {0, 1, 2, 3, 4, 5};      // drawing order of the faces (orderAlpha)

  TransformState();
};

// colorScheme back to colorR, colorG, colorB, colorC, colorM, colorY.
void resetColorScheme(TransformState& t);
// cubeSides back to cubeStatic, ready for the next frame's turns.
void resetCubeSides(TransformState& t);

}  // namespace cube
