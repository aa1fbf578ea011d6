/*
 * Holds the model cube's start data and puts a TransformState back to it: face colours as pointers
 * into six shared RGBA arrays, face corners copied from cubeStatic.
 */
#include "cube/core/transform_state.h"

namespace cube {

const float colorR[4] = {1, 0, 0, 0.7f};
const float colorG[4] = {0, 1, 0, 0.7f};
const float colorB[4] = {0, 0, 1, 0.7f};
const float colorC[4] = {0, 1, 1, 0.7f};
const float colorM[4] = {1, 0, 1, 0.7f};
const float colorY[4] = {1, 1, 0, 0.7f};

const vector cubeStatic[6][4] = {
    {{-40, 40, -40}, {40, 40, -40}, {40, -40, -40}, {-40, -40, -40}},
    {{-40, -40, -40}, {40, -40, -40}, {40, -40, 40}, {-40, -40, 40}},
    {{-40, 40, 40}, {-40, 40, -40}, {-40, -40, -40}, {-40, -40, 40}},
    {{-40, 40, 40}, {40, 40, 40}, {40, -40, 40}, {-40, -40, 40}},
    {{-40, 40, -40}, {40, 40, -40}, {40, 40, 40}, {-40, 40, 40}},
    {{40, 40, 40}, {40, 40, -40}, {40, -40, -40}, {40, -40, 40}},
};

const vector edgelines[6][2] = {
    {{0, 120, 120}, {0, -125, -125}}, {{0, 120, -120}, {0, -125, 125}}, {{120, 120, 0}, {-125, -125, 0}},
    {{-120, 0, 120}, {125, 0, -125}}, {{-120, 120, 0}, {125, -125, 0}}, {{120, 0, 120}, {-125, 0, -125}},
};

// Both arrays are zero-initialised first, then filled by the same two resets used later to restore
// them.
TransformState::TransformState() : colorScheme{}, cubeSides{} {
  resetColorScheme(*this);
  resetCubeSides(*this);
}

void resetColorScheme(TransformState& t) {
  // Only pointers are stored, so a turn that permutes colorScheme moves colours without copying
  // RGBA values.
  const float* const start[6] = {colorR, colorG, colorB, colorC, colorM, colorY};
  for (int f = 0; f < 6; ++f) t.colorScheme[f] = start[f];
}

void resetCubeSides(TransformState& t) {
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < 4; ++c) t.cubeSides[f][c] = cubeStatic[f][c];
}

}  // namespace cube
