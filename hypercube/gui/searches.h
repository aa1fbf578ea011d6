#pragma once

#include <string>

#include "hypercube/gui/sorimath_state.h"

// The four searches as the edit screen runs them: their start checks, what
// stops them, and their progress. A search runs at full speed on the worker
// thread of the state (searchThread) on its own copy of the table; each
// controller pass moves what it has found into the candidate list and notes
// how far it got, so the window keeps redrawing whatever a trial costs.
namespace sorimath {

// What was clicked and typed in this pass, as the searches see it.
struct SearchInput {
  bool key = false;                                                                   // a key is pending
  bool verify = false, search = false, scanD = false, scanE = false, eGroup = false;  // clicks
};

SearchInput searchInput(const SorimathState& state);

// Each step: stop on a key or on a click on another control, toggle on a click
// on its own button (with the start checks), then take over what the running
// search has found; the flag (doSearch, scand, scane, eSet) drops when the
// search has ended by its stop rule.
void rowSearchStep(SorimathState& state, const SearchInput& input);
void dScanStep(SorimathState& state, const SearchInput& input);
void eScanStep(SorimathState& state, const SearchInput& input);
void eGroupStep(SorimathState& state, const SearchInput& input);

// Stops the running search, if any, keeping what it has found (before the
// program ends, for instance).
void stopSearches(SorimathState& state);

// True while a search runs on the worker thread.
bool searchRuns(const SorimathState& state);

// The line under the label of the shown search: while it runs, how many
// candidates it has tried and found; once it has ended, what came of it (and
// that it found nothing, when so). Empty when no search is shown.
std::string searchProgressText(const SorimathState& state);

}  // namespace sorimath
