#pragma once
// Quelvarin's button grids, laid out once before main runs. Each grid's highlight rect
// and picked value live in QuelvarinState.
#include "toolkit/rectangles.h"

namespace quelvarin::grids {

extern const toolkit::rectangles abcCodes;      // A0 .. C7, one column
extern const toolkit::rectangles dCodes;        // D0 .. D127, 16 rows of 8
extern const toolkit::rectangles smallSquares;  // the 256 planes of the plane view
extern const toolkit::rectangles tesseract;     // the checker's map (drawn only)
extern const toolkit::rectangles setAxes;       // the four axis letters of the plane view
extern const toolkit::rectangles bigSquare;     // behind the big square (drawn only)
extern const toolkit::rectangles changeButton;
extern const toolkit::rectangles back0Button;
extern const toolkit::rectangles back1Button;
extern const toolkit::rectangles exit0Button;
extern const toolkit::rectangles exit1Button;
extern const toolkit::rectangles exit2Button;
extern const toolkit::rectangles scantButton;
extern const toolkit::rectangles scanpButton;
extern const toolkit::rectangles editorButton;
extern const toolkit::rectangles resetButton;
extern const toolkit::rectangles restartButton;
extern const toolkit::rectangles traditionalButton;
extern const toolkit::rectangles save0Button;
extern const toolkit::rectangles save1Button;
extern const toolkit::rectangles open0Button;    // OPEN beside SAVE on the editor ...
extern const toolkit::rectangles open1Button;    // ... and on the plane view
extern const toolkit::rectangles reverseButton;  // four rows: axis w, x, y, z
extern const toolkit::rectangles typeButtons;    // 13 rows of 3: the 39 types
extern const toolkit::rectangles checkerButton;  // MAGIC CONSTANT

}  // namespace quelvarin::grids
