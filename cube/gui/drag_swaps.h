#pragma once
// Drag and drop of base cubes (columns) and axes (rows) in the base line
// tables: the dragged column or row changes place with its neighbour as soon
// as the mouse passes into the neighbour's place, and with each neighbour in
// turn when the mouse jumps over several places. The display calls these
// while it draws the drag.
#include "cube/core/cube_state.h"

namespace dorvanta {

// Exchange base cubes a and b (0..8), or axes a and b (0..2) in every base cube, then codeReorder.
void swapBaseCubes(cube::CubeState& s, int a, int b);
void swapAxes(cube::CubeState& s, int a, int b);

// Base Line Array mode: drag 1..9 drags a column, 10..12 a row. Returns the new drag.
int arrayDragStep(cube::CubeState& s, int drag, int mousex, int mousey);
// Base Line Editor: the same with the editor's smaller table.
int editorDragStep(cube::CubeState& s, int drag, int mousex, int mousey);

}  // namespace dorvanta
