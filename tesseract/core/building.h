#pragma once
// The controller's building steps on the numbers alone (the screen conditions stay with
// the controller): choosing a code, stepping back, restarting and resetting.
#include "tesseract/core/state.h"

namespace tesseract {

// Chooses code number `codeNumber` (code index + 1) for the next axis when the generator
// offers it: records it in `rawCode` and `alphaNumCode`, runs the generator, advances
// `pick` and `baseCubeNumber`, and on the 16th base tesseract completes the tesseract
// (`completed`, `saveCube`, `saveCode`, `sortCode` in canonical form and the name tables).
// Returns false, changing nothing, when the code is not offered or the tesseract is complete.
bool chooseCode(TesseractState& s, int codeNumber);

// BACK is allowed with 2..14 complete base tesseracts, or 15 with no code of the 16th chosen.
bool canStepBack(const TesseractState& s);
// Discards the partly chosen base tesseract, or the last complete one when none is partly
// chosen, and offers the w codes again. Returns false, changing nothing, when not allowed.
bool stepBack(TesseractState& s);

// RESTART: clears the tesseract and the tables and offers every code again.
void restartBuild(TesseractState& s);
// A finished table from elsewhere (an opened file): the build restarts and ends at once
// with these code indices, complete as after the 16th base tesseract.
void completeFromTable(TesseractState& s, const CodeTable& table);

// RESET: brings back the tesseract and codes as they were at completion, sliders at 0.
void resetToCompletion(TesseractState& s);

}  // namespace tesseract
