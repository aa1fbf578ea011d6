#pragma once
// The hover test of the checker screens' slider knobs: every knob is a triangle 20 wide
// and 12 high, pointing right from its left edge.
#include <span>

namespace toolkit {

// A knob where it is drawn now: its left edge and its lowest point on the canvas.
struct SliderKnob {
  int left;
  int bottom;
};

// Whether the canvas point (x, y) lies on the knob, edges included.
bool overKnob(SliderKnob knob, int x, int y);

// The index of the knob under the point, or -1.
int knobUnder(std::span<SliderKnob const> knobs, int x, int y);

}  // namespace toolkit
