#pragma once
// The parts of the cube program's frame, each drawn from the state.
#include "cube/core/vector2d.h"
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

// The display lists of the inversion symbols (0 until they are built).
struct SymbolLists {
  unsigned clockwise = 0, counterclockwise = 0, faceInvert = 0, diagonalInvert = 0,
           faceLineInvert = 0, edgeLineInvert = 0, centerPoint = 0;
};

void drawMenu(const DorvantaState& state);

// Frame steps 5 to 9 and 11, 13: the view change, the spin, the 3-D numbers,
// the squares view and the position sliders.
void runViewChange(DorvantaState& state, double now);
void spinCube(DorvantaState& state, float dt);
void drawCubeNumbers(DorvantaState& state, const cube::plane planes[6]);
void drawSquaresView(DorvantaState& state);
void drawPositionSliders(DorvantaState& state);
// The eight background squares of the squares view in paleYellow with `alpha`.
void drawLayerSquares(float alpha);
bool numbersViewShown(const DorvantaState& state);
bool squaresViewShown(const DorvantaState& state);

// Stage 0 and the three finished-cube panels.
void drawBuildScreen(DorvantaState& state);
void drawTransformationsPanel(DorvantaState& state, double now, const SymbolLists& symbols);
void drawConformationPanel(DorvantaState& state);
void drawMagicPanel(const DorvantaState& state);

}  // namespace dorvanta
