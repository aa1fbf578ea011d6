#pragma once
// The parts of the cube program's frame, each drawn from the state.
#include "cube/core/vector2d.h"
#include "cube/gui/dorvanta_state.h"
#include "cube/gui/symbols.h"

namespace dorvanta {

void drawMenu(const DorvantaState& state);

// The moving parts of a frame: the view change, the spin, the 3-D numbers, the
// squares view and the position sliders.
void runViewChange(DorvantaState& state, double now);
void drawCubeNumbers(DorvantaState& state, const cube::plane planes[6]);
void drawSquaresView(DorvantaState& state);
void drawPositionSliders(DorvantaState& state);
bool numbersViewShown(const DorvantaState& state);
bool squaresViewShown(const DorvantaState& state);

// Stage 0 and the three finished-cube panels.
void drawBuildScreen(DorvantaState& state);
void drawTransformationsPanel(DorvantaState& state, double now, const SymbolLists& symbols);
void drawConformationPanel(DorvantaState& state);
void drawMagicPanel(const DorvantaState& state);

}  // namespace dorvanta
