#include "tesseract/gui/input.h"

#include "tesseract/gui/grids.h"

namespace quelvarin {

namespace {

struct Hover {
  const toolkit::rectangles* grid;
  toolkit::rect QuelvarinState::*selected;
  int QuelvarinState::*picked;
};

// The grids whose picked value is simply the cell under the mouse plus 1, in the order
// they are tested.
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
    {&grids::traditionalButton, &QuelvarinState::traditionalSelected,
     &QuelvarinState::traditionalScreen},
    {&grids::save0Button, &QuelvarinState::save0Selected, &QuelvarinState::save0Screen},
    {&grids::save1Button, &QuelvarinState::save1Selected, &QuelvarinState::save1Screen},
    {&grids::open0Button, &QuelvarinState::open0Selected, &QuelvarinState::open0Screen},
    {&grids::open1Button, &QuelvarinState::open1Selected, &QuelvarinState::open1Screen},
    {&grids::reverseButton, &QuelvarinState::reverseSelected, &QuelvarinState::reverseScreen},
    {&grids::checkerButton, &QuelvarinState::checkerSelected, &QuelvarinState::checkerScreen},
    {&grids::changeButton, &QuelvarinState::changeSelected, &QuelvarinState::changeScreen},
    {&grids::typeButtons, &QuelvarinState::typeSelected, &QuelvarinState::tempType},
};

int hit(const toolkit::rectangles& grid, toolkit::point p, toolkit::rect& selected) {
  selected = noSelection;
  return grid.getSelection(p, &selected);
}

}  // namespace

void hitTestGrids(QuelvarinState& s) {
  toolkit::point const p{static_cast<float>(s.mousex), static_cast<float>(s.mousey)};
  for (Hover const& h : hovers) s.*h.picked = hit(*h.grid, p, s.*h.selected) + 1;
  if (s.buildCube == 1) s.upDown = hit(grids::setAxes, p, s.axesSelected) + 1;
  s.gridPosition = hit(grids::smallSquares, p, s.gridSelected) + 1;
  // The two code grids share one highlight; a D code's number follows the 11 others.
  int const abc = hit(grids::abcCodes, p, s.abcdSelected);
  int const d = abc >= 0 ? -1 : grids::dCodes.getSelection(p, &s.abcdSelected);
  s.abcd = abc >= 0 ? abc + 1 : d >= 0 ? d + 12 : 0;
}

void posit(QuelvarinState& s, int x, int y, int windowWidth, int windowHeight) {
  s.mousex = static_cast<int>(1024.0 / windowWidth * x);
  s.mousey = static_cast<int>(640.0 - 640.0 / windowHeight * y);
  hitTestGrids(s);
}

void mouse(QuelvarinState& s, bool down) {
  if (down) {
    s.pressScreen = shownScreen(s);
    // Over a message, a press grabs nothing: the click only closes the message.
    if (s.upDown != 0 && s.message.empty()) s.drag = s.upDown;
  } else {
    // The end of a drag is not a click: it lands on nothing it passes over.
    s.click = s.drag == 0 ? 1 : 0;
    s.drag = 0;
  }
}

bool keyboard(unsigned char key) { return key == 27; }

}  // namespace quelvarin
