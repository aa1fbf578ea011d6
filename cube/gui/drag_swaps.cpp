#include "cube/gui/drag_swaps.h"

#include <algorithm>
#include <utility>

#include "cube/core/cube_numbers.h"

namespace dorvanta {

void swapBaseCubes(cube::CubeState& s, int a, int b) {
  for (int axis = 0; axis < 3; ++axis) std::swap(s.newCode[3 * a + axis], s.newCode[3 * b + axis]);
  cube::codeReorder(s);
}

void swapAxes(cube::CubeState& s, int a, int b) {
  for (int cubeIndex = 0; cubeIndex < 9; ++cubeIndex)
    std::swap(s.newCode[3 * cubeIndex + a], s.newCode[3 * cubeIndex + b]);
  cube::codeReorder(s);
}

namespace {

// Moves the held column (1..9) or row (10..12) to target t one place at a
// time, so that a jump of the mouse over several places passes each of them
// and the same item stays held.
int stepTo(cube::CubeState& s, int drag, int t) {
  bool const column = drag <= 9;
  int const low = column ? 1 : 10, high = column ? 9 : 12;
  if (t < low || t > high) return drag;
  while (drag != t) {
    int const next = drag < t ? drag + 1 : drag - 1;
    if (column) {
      swapBaseCubes(s, drag - 1, next - 1);
    } else {
      swapAxes(s, drag - 10, next - 10);
    }
    drag = next;
  }
  return drag;
}

}  // namespace

int arrayDragStep(cube::CubeState& s, int drag, int mousex, int mousey) {
  if (drag >= 1 && drag <= 9) {
    int const t = mousex - 3 < 235 ? 1 : (std::min(mousex - 3, 875) - 118) / 80;
    return stepTo(s, drag, t);
  }
  if (drag >= 10 && drag <= 12) {
    int const t = mousey - 12 < 527 ? 12 : (601 - std::min(mousey - 12, 601)) / 37 + 10;
    return stepTo(s, drag, t);
  }
  return drag;
}

int editorDragStep(cube::CubeState& s, int drag, int mousex, int mousey) {
  if (drag >= 1 && drag <= 9) {
    int const t = mousex < 248 ? 1 : (std::min(mousex, 480) - 210) / 29;
    return stepTo(s, drag, t);
  }
  if (drag >= 10 && drag <= 12) {
    int const t = mousey - 12 < 540 ? 12 : (580 - std::min(mousey - 12, 580)) / 20 + 10;
    return stepTo(s, drag, t);
  }
  return drag;
}

}  // namespace dorvanta
