#pragma once
// The controller: one pass acts on the recorded input (at most one pending click), runs
// the checker's scans and sums, and rolls the working tesseract into the shown one.
#include <string>

#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin {

enum class PassOutcome { carryOn, exitProgram };

// One pass at time `now` (seconds from toolkit::getTime; tests hand their own). SAVE
// runs the Save dialog installed with toolkit::setSaveDialog. Returns exitProgram when an
// EXIT button was clicked; the caller ends the program.
PassOutcome controllerPass(QuelvarinState& s, double now);

// Opens a saved tesseract file (OPEN runs the Open dialog installed with
// toolkit::setOpenDialog): the tesseract appears completed on the base line editor with its
// zero positions and numbering; a file that does not read leaves everything as it was and
// sets message.
void openTesseractFile(QuelvarinState& s, const std::string& path);

// The odometer of the position scan: w fastest, from (15, 15, 15, 15) back to the origin.
void advancePosition(QuelvarinState& s);

}  // namespace quelvarin
