#pragma once

#include "hypercube/gui/sorimath_state.h"

// The checker screen's six slider knobs (positions v to z, then the sub type).
// Dragging follows the frames: each frame moves the dragged slider's value to
// the mouse and places its knob there.
namespace sorimath {

struct Knob {
  float x[3];
  float y[3];
  bool dragged;  // drawn at the mouse, highlighted
};

inline constexpr int knobCount = 6;
// The knobs' numbers as items a press takes hold of (Pointer grabbable and held): the
// position slider k is k + 1 (v 1 ... z 5), the sub-type slider 6.
inline constexpr int positionKnob(int k) { return k + 1; }
inline constexpr int subTypeKnob = 6;

// Applies a drag in progress to slide or subType, keeps subType within the
// current type, and returns where each knob is drawn (a triangle pointing right).
void dragSliders(SorimathState& state, Knob (&knobs)[knobCount]);

// The knob under the mouse (pointer.grabbable), which the next press grabs; none once
// the mouse leaves every knob. While a knob is held nothing changes. Run where the mouse
// moves and in each pass of the checker screen (scans move the knobs).
void findKnobUnderMouse(SorimathState& state);

}  // namespace sorimath
