#pragma once
// The controller: one pass acts on the recorded input (at most one pending click), runs
// the checker's scans and sums, and rolls the working tesseract into the shown one.
#include <string>

#include "tesseract/gui/quelvarin_state.h"
#include "toolkit/services.h"

namespace quelvarin {

// One pass at time `now` (seconds from the services' clock; tests hand their own). SAVE
// and OPEN run the services' dialogs. Returns quit when an EXIT button was clicked. The
// pointer's one-shot events are cleared at its end.
toolkit::PassOutcome controllerPass(QuelvarinState& s, double now, const toolkit::Services& services);

// Opens a saved tesseract file: the tesseract appears completed on the base line editor
// with its zero positions and numbering; a file that does not read leaves everything as it
// was and sets message.
void openTesseractFile(QuelvarinState& s, const std::string& path);

// The odometer of the position scan: w fastest, from (15, 15, 15, 15) back to the origin.
void advancePosition(QuelvarinState& s);

}  // namespace quelvarin
