/*
 * Hover tests, run after each mouse motion. pointed hit-tests every grid at the pointer and stores
 * each grid's highlight rect and picked value. A single button's value is a bool; a grid's value
 * is a 1-based cell, 0 for none. findGrabbable then sets the pointer's grabbable for the screen
 * shown. button records the screen on a press.
 */
#include "tesseract/gui/input.h"

#include "tesseract/gui/grids.h"
#include "toolkit/slider_knobs.h"

namespace quelvarin {

namespace {

// Ties a grid to its highlight-rect and on-button members through pointers to members, so pointed
// can treat all single buttons in one loop.
struct Hover {
  const toolkit::rectangles* grid;
  toolkit::rect QuelvarinState::*selected;
  bool QuelvarinState::*over;
};

// The single buttons, in the order they are tested.
const Hover hovers[] = {
    {&grids::back0Button, &QuelvarinState::back0Selected, &QuelvarinState::back0Screen},
    {&grids::back1Button, &QuelvarinState::back1Selected, &QuelvarinState::back1Screen},
    {&grids::exit0Button, &QuelvarinState::exit0Selected, &QuelvarinState::exit0Screen},
    {&grids::exit1Button, &QuelvarinState::exit1Selected, &QuelvarinState::exit1Screen},
    {&grids::exit2Button, &QuelvarinState::exit2Selected, &QuelvarinState::exit2Screen},
    {&grids::scantButton, &QuelvarinState::scantSelected, &QuelvarinState::scantScreen},
    {&grids::scanpButton, &QuelvarinState::scanpSelected, &QuelvarinState::scanpScreen},
    {&grids::editorButton, &QuelvarinState::editorSelected, &QuelvarinState::editorScreen},
    {&grids::resetButton, &QuelvarinState::resetSelected, &QuelvarinState::resetScreen},
    {&grids::restartButton, &QuelvarinState::restartSelected, &QuelvarinState::restartScreen},
    {&grids::traditionalButton, &QuelvarinState::traditionalSelected, &QuelvarinState::traditionalScreen},
    {&grids::save0Button, &QuelvarinState::save0Selected, &QuelvarinState::save0Screen},
    {&grids::save1Button, &QuelvarinState::save1Selected, &QuelvarinState::save1Screen},
    {&grids::open0Button, &QuelvarinState::open0Selected, &QuelvarinState::open0Screen},
    {&grids::open1Button, &QuelvarinState::open1Selected, &QuelvarinState::open1Screen},
    {&grids::checkerButton, &QuelvarinState::checkerSelected, &QuelvarinState::checkerScreen},
    {&grids::changeButton, &QuelvarinState::changeSelected, &QuelvarinState::changeScreen},
};

toolkit::point at(const toolkit::Pointer& pointer) {
  return {static_cast<float>(pointer.x), static_cast<float>(pointer.y)};
}

int hit(const toolkit::rectangles& grid, toolkit::point p, toolkit::rect& selected) {
  // The rect is reset first, so a miss leaves nothing outlined. Callers treat a negative result as
  // a miss and add 1 to get a 1-based cell.
  selected = noSelection;
  return grid.getSelection(p, &selected);
}

// The editor's handle above each column of the current table (x 594..617 + 26 i,
// y 300..321) and its four rows (x 594..1010, y 284..298 - 18 k), edges included.
int editorItemUnder(toolkit::point p) {
  for (int i = 0; i < 16; ++i) {
    // Handle i spans x 593 + 26 i to 618 + 26 i and y 299..322.
    float const left = static_cast<float>(593 + 26 * i);
    if (toolkit::contains({left, left + 25, 322, 299, 0}, p)) return i + 1;
  }
  for (int k = 0; k < 4; ++k) {
    // Row k spans y 283 - 18 k to 299 - 18 k across the whole table.
    float const bottom = static_cast<float>(283 - 18 * k);
    if (toolkit::contains({593, 1011, bottom + 16, bottom, 0}, p)) return 17 + k;
  }
  return 0;
}

// The knobs of the position sliders (editor and checker) and of the sub-type slider
// (checker only) under the mouse; a later knob wins.
void sliderHover(QuelvarinState& s, Screen screen) {
  int const positions[4] = {s.wPos, s.xPos, s.yPos, s.zPos};
  toolkit::SliderKnob knobs[5];
  // Knob k sits at x 640 + 50 k and y 539 - 12 p, so position 0 sits at 539 and 15 at 359.
  for (int k = 0; k < 4; ++k) knobs[k] = {640 + 50 * k, 539 - 12 * positions[k]};
  // The sub-type knob moves 14 per step, matching applySubTypeSlider's divisor.
  knobs[4] = {910, 258 - 14 * s.subType};
  int const count = screen == Screen::checker ? 5 : 4;
  // The editor tests only the four position knobs, and the checker adds the sub-type knob. No
  // break, so an overlapping later knob overrides an earlier one.
  for (int k = 0; k < count; ++k)
    if (toolkit::overKnob(knobs[k], s.pointer.x, s.pointer.y)) {
      s.pointer.grabbable = sliderKnob;
      s.slider = k + 1;
    }
}

}  // namespace

void findGrabbable(QuelvarinState& s) {
  toolkit::Pointer& pointer = s.pointer;
  switch (shownScreen(s)) {
    // A miss gives 0, and letters 1..4 give 1..4.
    case Screen::planeView: pointer.grabbable = hit(grids::setAxes, at(pointer), s.axesSelected) + 1; break;
    case Screen::editor:
      pointer.grabbable = editorItemUnder(at(pointer));
      // A knob under the mouse replaces the column or row found first.
      sliderHover(s, Screen::editor);
      break;
    case Screen::checker:
      pointer.grabbable = 0;
      sliderHover(s, Screen::checker);
      break;
    case Screen::build: pointer.grabbable = 0; break;
  }
}

void pointed(QuelvarinState& s) {
  toolkit::point const p = at(s.pointer);
  // Each single button's flag and highlight are refreshed on every motion.
  for (Hover const& h : hovers) s.*h.over = hit(*h.grid, p, s.*h.selected) >= 0;
  s.reverseScreen = hit(grids::reverseButton, p, s.reverseSelected) + 1;
  s.tempType = hit(grids::typeButtons, p, s.typeSelected) + 1;
  s.gridPosition = hit(grids::smallSquares, p, s.gridSelected) + 1;
  // The two code grids share one highlight; a D code's number follows the 11 others.
  int const abc = hit(grids::abcCodes, p, s.abcdSelected);
  // When an A..C code is hit, the D grid is not tested, so it cannot overwrite the shared
  // highlight. On a miss, hit has already reset the highlight.
  int const d = abc >= 0 ? -1 : grids::dCodes.getSelection(p, &s.abcdSelected);
  // A0..C7 give 1..11, and D0 gives 0 + 12 = 12, so D127 gives 139; no hit gives 0.
  s.abcd = abc >= 0 ? abc + 1 : d >= 0 ? d + 12 : 0;
  // Runs last, so grabbable reflects the screen shown after this motion.
  findGrabbable(s);
}

void button(QuelvarinState& s, bool down) {
  // Releases need nothing here.
  if (!down) return;
  s.pressScreen = shownScreen(s);
  // Clearing grabbable before the press is recorded means nothing becomes held while a message is
  // up.
  if (!s.message.empty()) s.pointer.grabbable = 0;
}

}  // namespace quelvarin
