/*
 * Applies the item the pointer holds to the state, once per frame from the screens' draw code.
 * Each function turns the mouse position into a slot or value. For the swappable items, walkHeldTo
 * moves pointer.held to that slot one neighbour swap at a time. A changed conformation is then
 * rebuilt from rawCode.
 */
#include "tesseract/gui/drags.h"

#include <algorithm>
#include <utility>

#include "tesseract/core/conformations.h"

namespace quelvarin {

int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }

namespace {

// Swaps columns a and b (0..15) in both the shown and the raw codes, so the two tables stay in
// step.
void swapColumns(QuelvarinState& s, int a, int b) {
  for (int j = 0; j < 4; ++j) {
    std::swap(s.alphaNumCode[a][j], s.alphaNumCode[b][j]);
    std::swap(s.rawCode[a][j], s.rawCode[b][j]);
  }
}

// Swaps the entries of axes a and b (0..3) in every one of the 16 columns.
void swapAxes(QuelvarinState& s, int a, int b) {
  for (int i = 0; i < 16; ++i) {
    std::swap(s.alphaNumCode[i][a], s.alphaNumCode[i][b]);
    std::swap(s.rawCode[i][a], s.rawCode[i][b]);
  }
}

}  // namespace

// Walks the held item toward `slot` one neighbour at a time, so a fast motion that
// skips slots moves it through every slot it passes and keeps the same item held.
template <class Swap>
void walkHeldTo(QuelvarinState& s, int slot, Swap swapWithNeighbour) {
  while (s.pointer.held != slot) {
    // Held 3 with slot 6 swaps 3-4, 4-5, then 5-6, and ends with held 6.
    int const next = s.pointer.held + (slot > s.pointer.held ? 1 : -1);
    swapWithNeighbour(s.pointer.held, next);
    s.pointer.held = next;
  }
}

void applyConformationDrag(QuelvarinState& s) {
  // Nothing held is 0, and sliderKnob (32) is past 20. The table's drags count only below y 330,
  // the same bound drawCurrentTable uses.
  if (s.pointer.held == 0 || s.pointer.held > 20 || s.pointer.y >= 330) return;
  if (s.pointer.held <= 16) {
    // Column slot from x: x+2 up to 604 gives 1, else (min(x+2, 995) - 570) / 26, so x 650 gives
    // 82 / 26 = 3 and the cap at 995 gives 16.
    int const slot = s.pointer.x + 2 <= 604 ? 1 : (std::min(s.pointer.x + 2, 995) - 570) / 26;
    if (slot == s.pointer.held) return;
    walkHeldTo(s, slot, [&s](int a, int b) { swapColumns(s, a - 1, b - 1); });
  } else {
    // Row slot from y, 17 at the top down to 20 at the bottom: y 260 gives (300 - 261) / 18 + 17 =
    // 19.
    int const slot = s.pointer.y + 1 <= 235 ? 20 : (300 - std::min(s.pointer.y + 1, 290)) / 18 + 17;
    if (slot == s.pointer.held) return;
    walkHeldTo(s, slot, [&s](int a, int b) { swapAxes(s, a - 17, b - 17); });
  }
  // Reached only when a swap happened; codeReorder rebuilds from the reordered raw codes.
  tesseract::codeReorder(s, s.rawCode);
}

void applyLetterDrag(QuelvarinState& s) {
  if (s.pointer.held == 0 || s.pointer.held > 4) return;
  // y 570 gives (633 - 570) / 20 = 3. Any y at or below 537 gives 4, and the cap at 598 gives 1.
  int const slot = s.pointer.y <= 537 ? 4 : (633 - std::min(s.pointer.y, 598)) / 20;
  walkHeldTo(s, slot, [&s](int a, int b) { std::swap(s.newDimensions[a - 1], s.newDimensions[b - 1]); });
}

bool positionSliderHeld(const QuelvarinState& s, int k) {
  return s.pointer.held == sliderKnob && s.slider == k && s.pointer.y >= 331;
}

// y 500 gives 54 / 12 = 4. Any y at or above 554 gives 0, and any y at or below 374 gives 15.
int heldSliderPosition(int y) { return clampTo((554 - y) / 12, 0, 15); }

void applyPositionSliders(QuelvarinState& s) {
  int* const positions[4] = {&s.wPos, &s.xPos, &s.yPos, &s.zPos};
  for (int k = 1; k <= 4; ++k)
    if (positionSliderHeld(s, k)) *positions[k - 1] = heldSliderPosition(s.pointer.y);
}

bool subTypeSliderHeld(const QuelvarinState& s) {
  return s.pointer.held == sliderKnob && s.slider == 5 && s.pointer.y <= 329;
}

void applySubTypeSlider(QuelvarinState& s) {
  // y 200 gives (270 - 200) / 14 = 5, then it is clamped to the current type's last sub type.
  if (subTypeSliderHeld(s))
    s.subType = clampTo((270 - s.pointer.y) / 14, 0, s.maxSubType - 1);
  else if (s.subType > s.maxSubType - 1)
    s.subType = s.maxSubType - 1;
}

}  // namespace quelvarin
