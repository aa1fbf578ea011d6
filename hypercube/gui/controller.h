#pragma once

#include <string>

#include "hypercube/gui/searches.h"
#include "hypercube/gui/sorimath_state.h"

namespace sorimath {

enum class PassResult { goOn, quit };

// One pass of the controller (the idle callback): acts on the click and key
// recorded since the last pass, starts, stops and follows the searches (which
// run on the state's worker thread), steps the checker's automatic scans by
// the clock reading `now`, then clears the one-shot input. Returns quit after a
// click on "EXIT" (the caller stops the searches before it ends the program).
// SAVE uses the Save dialog installed with toolkit::setSaveDialog.
PassResult controllerPass(SorimathState& state, double now);

// Opens a saved hypercube file (OPEN runs the Open dialog installed with
// toolkit::setOpenDialog): its table appears verified, on the checker screen; a file
// that does not read leaves everything as it was and sets message.
void openHypercubeFile(SorimathState& state, const std::string& path);

// The checker's automatic stepping: the next sub type (then the next type), and
// the next position (v fastest, like an odometer in base 32).
void stepSubType(SorimathState& state);
void stepPosition(SorimathState& state);

}  // namespace sorimath
