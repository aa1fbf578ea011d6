#pragma once

#include <string>

#include "hypercube/gui/searches.h"
#include "hypercube/gui/sorimath_state.h"
#include "toolkit/services.h"

namespace sorimath {

// One pass of the controller: acts on the click and keys recorded since the last
// pass, starts, stops and follows the searches (which run on the state's worker
// thread), steps the checker's automatic scans by the clock reading `now`, then
// clears the one-shot input (toolkit::endPass). Returns quit after a click on "EXIT"
// (the caller stops the searches before it ends the program). SAVE and OPEN run the
// dialogs of `services`.
toolkit::PassOutcome controllerPass(SorimathState& state, double now, const toolkit::Services& services);

// Opens a saved hypercube file (also what OPEN does with the file chosen): its table
// appears verified, on the checker screen; a file that does not read leaves everything
// as it was and sets message.
void openHypercubeFile(SorimathState& state, const std::string& path);

// The checker's automatic stepping: the next sub type (then the next type), and
// the next position (v fastest, like an odometer in base 32).
void stepSubType(SorimathState& state);
void stepPosition(SorimathState& state);

}  // namespace sorimath
