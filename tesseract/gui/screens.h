#pragma once
// Quelvarin's screens. drawScreen draws the screen of the current mode (and applies the
// drags held on it) without clearing or swapping; display() in main does both.
#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin {

void drawScreen(QuelvarinState& s);

// The parts, in the order drawScreen uses them.
void drawBigSquare(const QuelvarinState& s);       // modes 0 and 1
void drawBuildFrame(const QuelvarinState& s);      // mode 0: plane title, CHANGE?, EXIT, BACK
void drawChoosingPanel(const QuelvarinState& s);   // mode 0 while building
void drawBaseLineEditor(QuelvarinState& s);        // mode 0 once completed
void drawPlaneView(QuelvarinState& s);             // mode 1
void drawCheckerScreen(QuelvarinState& s);         // mode 2
// The four position sliders under the given titles (editor and checker).
void drawSliderPanel(QuelvarinState& s, const char* title, float titleX, const char* sliderTitle);

// The ordinals of the base tesseracts, "1st" .. "16th".
extern const char* const cubeNumber[16];

}  // namespace quelvarin
