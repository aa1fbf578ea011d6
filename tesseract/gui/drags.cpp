#include "tesseract/gui/drags.h"

#include <algorithm>
#include <utility>

#include "tesseract/core/conformations.h"

namespace quelvarin {

int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }

namespace {

void swapColumns(QuelvarinState& s, int a, int b) {
  for (int j = 0; j < 4; ++j) {
    std::swap(s.alphaNumCode[a][j], s.alphaNumCode[b][j]);
    std::swap(s.rawCode[a][j], s.rawCode[b][j]);
  }
}

void swapAxes(QuelvarinState& s, int a, int b) {
  for (int i = 0; i < 16; ++i) {
    std::swap(s.alphaNumCode[i][a], s.alphaNumCode[i][b]);
    std::swap(s.rawCode[i][a], s.rawCode[i][b]);
  }
}

}  // namespace

void applyConformationDrag(QuelvarinState& s) {
  if (s.drag == 0 || s.drag > 20 || s.mousey >= 330) return;
  if (s.drag <= 16) {
    int const slot = s.mousex + 2 <= 604 ? 1 : (std::min(s.mousex + 2, 995) - 570) / 26;
    if (slot != s.drag - 1 && slot != s.drag + 1) return;
    swapColumns(s, s.drag - 1, slot - 1);
    s.drag = slot;
  } else {
    int const slot = s.mousey + 1 <= 235 ? 20 : (300 - std::min(s.mousey + 1, 290)) / 18 + 17;
    if (slot != s.drag - 1 && slot != s.drag + 1) return;
    swapAxes(s, s.drag - 17, slot - 17);
    s.drag = slot;
  }
  tesseract::codeReorder(s, s.rawCode);
}

void applyLetterDrag(QuelvarinState& s) {
  if (s.drag == 0 || s.drag > 4) return;
  int const slot = s.mousey <= 537 ? 4 : (633 - std::min(s.mousey, 598)) / 20;
  if (slot == s.drag - 1 || slot == s.drag + 1) std::swap(s.newDimensions[s.drag - 1], s.newDimensions[slot - 1]);
  s.drag = slot;
}

bool positionSliderHeld(const QuelvarinState& s, int k) {
  return s.drag == sliderKnob && s.slider == k && s.mousey >= 331;
}

int heldSliderPosition(int mousey) { return clampTo((554 - mousey) / 12, 0, 15); }

void applyPositionSliders(QuelvarinState& s) {
  int* const positions[4] = {&s.wPos, &s.xPos, &s.yPos, &s.zPos};
  for (int k = 1; k <= 4; ++k)
    if (positionSliderHeld(s, k)) *positions[k - 1] = heldSliderPosition(s.mousey);
}

bool subTypeSliderHeld(const QuelvarinState& s) { return s.drag == sliderKnob && s.slider == 5 && s.mousey <= 329; }

void applySubTypeSlider(QuelvarinState& s) {
  if (subTypeSliderHeld(s))
    s.subType = clampTo((270 - s.mousey) / 14, 0, s.maxSubType - 1);
  else if (s.subType > s.maxSubType - 1)
    s.subType = s.maxSubType - 1;
}

}  // namespace quelvarin
