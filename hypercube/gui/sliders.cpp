#include "hypercube/gui/sliders.h"

#include <algorithm>

#include "toolkit/slider_knobs.h"

namespace sorimath {
namespace {

float clampf(int value, int low, int high) { return static_cast<float>(std::clamp(value, low, high)); }

// Position slider k: track from position 0 (knob tip at y 463) down to 31 (91).
Knob positionSlider(SorimathState& state, int k) {
  const float left = static_cast<float>(382 + 50 * k);
  const float tip = left + 20;
  const int y = state.pointer.y;
  if (state.pointer.held == positionKnob(k) && state.pointer.x <= 619) {
    state.slide[k] = std::clamp((469 - y) / 12, 0, 31);
    return {{left, tip, left}, {clampf(y + 6, 97, 469), clampf(y, 91, 463), clampf(y - 6, 85, 457)}, true};
  }
  const int s = state.slide[k];
  return {
      {left, tip, left},
      {static_cast<float>(469 - 12 * s), static_cast<float>(463 - 12 * s), static_cast<float>(457 - 12 * s)},
      false};
}

// Sub-type slider: one step of 16 per sub type, as many as the type has.
Knob subTypeSlider(SorimathState& state) {
  const int m = state.maxSubType;
  const int y = state.pointer.y;
  if (state.pointer.held == subTypeKnob && state.pointer.x > 630) {
    state.subType = std::clamp((402 - y) / 16, 0, m - 1);
    return {
        {643, 663, 643},
        {clampf(y + 6, 418 - 16 * m, 402), clampf(y, 412 - 16 * m, 396), clampf(y - 6, 406 - 16 * m, 390)},
        true};
  }
  const int s = state.subType;
  return {
      {643, 663, 643},
      {static_cast<float>(402 - 16 * s), static_cast<float>(396 - 16 * s), static_cast<float>(390 - 16 * s)},
      false};
}

}  // namespace

void dragSliders(SorimathState& state, Knob (&knobs)[knobCount]) {
  for (int k = 0; k < 5; ++k) knobs[k] = positionSlider(state, k);
  knobs[5] = subTypeSlider(state);
  state.subType = std::min(state.subType, state.maxSubType - 1);
}

void findKnobUnderMouse(SorimathState& state) {
  toolkit::Pointer& pointer = state.pointer;
  if (pointer.held != 0) return;
  // Where the knobs are drawn at rest: a position knob 12 lower per step, the sub-type
  // knob 16 lower per sub type.
  toolkit::SliderKnob knobs[knobCount];
  for (int k = 0; k < 5; ++k) knobs[k] = {382 + 50 * k, 454 - 12 * state.slide[k]};
  knobs[5] = {643, 390 - 16 * state.subType};
  pointer.grabbable = toolkit::knobUnder(knobs, pointer.x, pointer.y) + 1;
}

}  // namespace sorimath
