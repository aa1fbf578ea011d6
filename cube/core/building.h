#pragma once
// The steps by which the controller builds, finishes, restarts and resets a cube.
#include "cube/core/cube_state.h"

namespace cube {

// Base Lines mode: code button b (0..10) as axis `pick` of base cube `bcubenum`;
// recomputes the numbers and the enabled buttons, then moves on to the next axis.
// Ignored once nine base cubes are complete.
void addBaseLine(CubeState& s, int button);
// Base Cubes mode: conformation i as the next base cube, or, when i is the one
// chosen last, undo it. Rebuilds the numbers and the enabled conformations.
// Ignored (nothing changes) when nine base cubes are complete and i is not the last one.
void addBaseCube(CubeState& s, int conformation);
// Base Line Array mode: store `slotValue` (0..11, 3 clears) in slot `slot`
// (0..26), rebuild the numbers, keep the copy for "Reset", count the open slots.
void setSlot(CubeState& s, int slot, int slotValue);
// Reverse axis `axis` of every base cube and rebuild the numbers.
void reverseAxis(CubeState& s, int axis);
// Leaving the build screens for the first time: keep the finished cube and
// find its canonical form.
void finishCube(CubeState& s);
// "Restart": back to an empty cube with every choice enabled.
void restartTables(CubeState& s);
// "Reset": back to the finished cube, zero at (0, 0, 0).
void resetTables(CubeState& s);

}  // namespace cube
