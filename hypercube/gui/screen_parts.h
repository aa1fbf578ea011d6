#pragma once

#include <GL/freeglut.h>

#include "hypercube/gui/sorimath_state.h"
#include "toolkit/rectangles.h"

// What both screens of Sorimath share: colours, fonts, the hover outline, and
// the frame (titles, the base-line table, EXIT).
namespace sorimath {

inline constexpr float yellow[4] = {1, 1, 0, 1};
inline constexpr float ghost[4] = {0.255f, 0.38f, 0.45f, 1};
inline constexpr float greenPlus[4] = {0, 1, 0, 1};
inline constexpr float paleYellow[4] = {1, 1, 0.85f, 1};

inline void* const h18 = GLUT_BITMAP_HELVETICA_18;
inline void* const h12 = GLUT_BITMAP_HELVETICA_12;
inline void* const t10 = GLUT_BITMAP_TIMES_ROMAN_10;

inline const char* const dimensions[5] = {"row", "column", "pillar", "file", "fifth"};

// A line loop in greenPlus through the corners of a control's highlight rect
// (an empty rect shows nothing).
void outline(const toolkit::rect& highlight);

// The dimension headings and row numbers of a 25 x 5 table whose first column
// is centred on x.
void tableLabels(float headingX, float rowNumberX);

// Titles, the base-line table and EXIT, on either screen.
void drawFrame(const SorimathState& state);

void drawEditScreen(SorimathState& state);
void drawCheckerScreen(SorimathState& state);

// Clears the window and draws the current screen (the caller swaps buffers).
void drawScreen(SorimathState& state);

}  // namespace sorimath
