#pragma once

#include "hypercube/gui/sorimath_state.h"
#include "toolkit/rectangles.h"

// The button grids of Sorimath, laid out once: the two 25 x 5 tables and every
// button of both screens.
namespace sorimath {

extern const toolkit::rectangles codeGridButtons;  // the base-line table
extern const toolkit::rectangles potGridButtons;   // the candidate list
extern const toolkit::rectangles exitButtons;
extern const toolkit::rectangles saveButtons;
extern const toolkit::rectangles openButtons;  // beside SAVE, on both screens
extern const toolkit::rectangles verifyButtons;
extern const toolkit::rectangles searchButtons;
extern const toolkit::rectangles scandButtons;
extern const toolkit::rectangles scaneButtons;
extern const toolkit::rectangles eSetButtons;
extern const toolkit::rectangles patternButtons;  // the eight addition types
extern const toolkit::rectangles scanpButtons;    // "scan" "positions"
extern const toolkit::rectangles scantButtons;    // "scan" "types"

// A grid with the state kept beside it.
struct GridHover {
  const toolkit::rectangles* grid;
  toolkit::rect* selected;
  int* picked;
};

inline constexpr int gridCount = 13;

// All grids in the order the mouse position is tested against them.
void gridsInHitOrder(SorimathState& state, GridHover (&hovers)[gridCount]);

}  // namespace sorimath
