#include "hypercube/gui/sliders.h"

#include <algorithm>

namespace sorimath {
namespace {

float clampf(int value, int low, int high) {
  return static_cast<float>(std::clamp(value, low, high));
}

// Position slider k: track from position 0 (knob tip at y 463) down to 31 (91).
Knob positionKnob(SorimathState& state, int k) {
  const float left = static_cast<float>(382 + 50 * k);
  const float tip = left + 20;
  const int y = state.mousey;
  if (state.drag != 0 && state.slider == k + 1 && state.mousex <= 619) {
    state.slide[k] = std::clamp((469 - y) / 12, 0, 31);
    return {{left, tip, left}, {clampf(y + 6, 97, 469), clampf(y, 91, 463), clampf(y - 6, 85, 457)}, true};
  }
  const int s = state.slide[k];
  return {{left, tip, left},
          {static_cast<float>(469 - 12 * s), static_cast<float>(463 - 12 * s),
           static_cast<float>(457 - 12 * s)},
          false};
}

// Sub-type slider: one step of 16 per sub type, as many as the type has.
Knob subTypeKnob(SorimathState& state) {
  const int m = state.maxSubType;
  const int y = state.mousey;
  if (state.drag != 0 && state.slider == 6 && state.mousex > 630) {
    state.subType = std::clamp((402 - y) / 16, 0, m - 1);
    return {{643, 663, 643},
            {clampf(y + 6, 418 - 16 * m, 402), clampf(y, 412 - 16 * m, 396),
             clampf(y - 6, 406 - 16 * m, 390)},
            true};
  }
  const int s = state.subType;
  return {{643, 663, 643},
          {static_cast<float>(402 - 16 * s), static_cast<float>(396 - 16 * s),
           static_cast<float>(390 - 16 * s)},
          false};
}

}  // namespace

void dragSliders(SorimathState& state, Knob (&knobs)[knobCount]) {
  for (int k = 0; k < 5; ++k) knobs[k] = positionKnob(state, k);
  knobs[5] = subTypeKnob(state);
  state.subType = std::min(state.subType, state.maxSubType - 1);
}

void findKnobUnderMouse(SorimathState& state) {
  if (state.drag != 0) return;
  state.upDown = 0;
  state.slider = 0;
  for (int k = 0; k < 5; ++k) {
    const int knob = 12 * state.slide[k];
    if (state.mousex >= 382 + 50 * k && state.mousex <= 402 + 50 * k &&
        state.mousey >= 454 - knob && state.mousey <= 466 - knob) {
      state.upDown = 1;
      state.slider = k + 1;
    }
  }
  const int knob = 16 * state.subType;
  if (state.mousex >= 643 && state.mousex <= 663 && state.mousey >= 390 - knob &&
      state.mousey <= 402 - knob) {
    state.upDown = 1;
    state.slider = 6;
  }
}

}  // namespace sorimath
