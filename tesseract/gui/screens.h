#pragma once
// Quelvarin's screens. drawScreen draws the screen shown (and applies the drags held on
// it) without clearing or swapping: the frame in main clears, the program shell shows it.
#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin {

void drawScreen(QuelvarinState& s);

// The parts, in the order drawScreen uses them.
void drawBigSquare(const QuelvarinState& s);      // build screen, editor and plane view
void drawBuildFrame(const QuelvarinState& s);     // build screen and editor: plane title, CHANGE?, EXIT, BACK
void drawChoosingPanel(const QuelvarinState& s);  // build screen
void drawBaseLineEditor(QuelvarinState& s);       // editor
void drawPlaneView(QuelvarinState& s);            // plane view
void drawCheckerScreen(QuelvarinState& s);        // checker
// The four position sliders under the given titles (editor and checker).
void drawSliderPanel(QuelvarinState& s, const char* title, float titleX, const char* sliderTitle);

// The ordinals of the base tesseracts, "1st" .. "16th".
extern const char* const cubeNumber[16];

}  // namespace quelvarin
