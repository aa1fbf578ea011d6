/*
 * Hit-tests slider knobs against their bounding box; knobUnder returns the first knob in order
 * that matches.
 */
#include "toolkit/slider_knobs.h"

namespace toolkit {

namespace {
constexpr int knobWidth = 20;
constexpr int knobHeight = 12;
}  // namespace

bool overKnob(SliderKnob knob, int x, int y) {
  // The whole 20 by 12 box counts, not only the triangle.
  return x >= knob.left && x <= knob.left + knobWidth && y >= knob.bottom && y <= knob.bottom + knobHeight;
}

int knobUnder(std::span<SliderKnob const> knobs, int x, int y) {
  for (std::size_t i = 0; i < knobs.size(); ++i)
    if (overKnob(knobs[i], x, y)) return static_cast<int>(i);
  return -1;
}

}  // namespace toolkit
