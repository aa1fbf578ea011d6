#pragma once

#include <functional>

#include "hypercube/gui/sorimath_state.h"

// The four searches as the edit screen runs them: their start checks, what
// stops them, and their trials. A running search does as many trials per
// controller pass as its trial budget allows, so the window keeps redrawing.
namespace sorimath {

// Asked before every trial of a pass: true while another trial fits.
using TrialBudget = std::function<bool()>;

// Trials until `seconds` of wall-clock time have passed since this call (at
// least one trial).
TrialBudget timeSlice(double seconds);
// Exactly `trials` trials.
TrialBudget trialCount(int trials);

// What was clicked and typed in this pass, as the searches see it.
struct SearchInput {
  bool key = false;  // a key is pending
  bool verify = false, search = false, scanD = false, scanE = false, eGroup = false;  // clicks
};

SearchInput searchInput(const SorimathState& state);

// Each step: stop on a key or on a click on another control, toggle on a click
// on its own button (with the start checks), then run trials.
void rowSearchStep(SorimathState& state, const SearchInput& input, const TrialBudget& budget);
void dScanStep(SorimathState& state, const SearchInput& input, const TrialBudget& budget);
void eScanStep(SorimathState& state, const SearchInput& input, const TrialBudget& budget);
void eGroupStep(SorimathState& state, const SearchInput& input, const TrialBudget& budget);

}  // namespace sorimath
