// The menu at the top left and its two pop-up lists.
#include <GL/gl.h>

#include "cube/gui/controller.h"
#include "cube/gui/draw.h"
#include "cube/gui/screens.h"

namespace dorvanta {

namespace {

constexpr float kLabelY[4] = {610, 581, 553, 525};

void restartList(const ControllerState& c) {
  const char* const labels[4] = {"Base Lines", "Base Line Array", "Base Cubes", "Reset"};
  int const shown = c.stage != Stage::building ? 4 : 3;
  for (int k = 0; k < shown; ++k) text(80, kLabelY[k], 20, toolkit::alignCenter, 8, yellow, labels[k]);
  if (c.startelem >= 5 && c.startelem < 5 + shown) {
    setColour(greenPlus);
    outline(buildText[c.startelem - 1]);
  }
}

void modifyList(const DorvantaState& state) {
  const ControllerState& c = state.control;
  const char* first = "Magic Constant";
  if (c.stage == Stage::magicConstant) first = state.control.bigCube ? "Squares" : "Big Cube";
  text(80, kLabelY[0], 20, toolkit::alignCenter, 8, yellow, first);
  text(80, kLabelY[1], 20, toolkit::alignCenter, 8, yellow, "Transformations");
  text(80, kLabelY[2], 20, toolkit::alignCenter, 8, yellow, "Base Line Editor");
  int const shown = c.stage != Stage::building ? 4 : 3;
  if (shown == 4)
    text(80, kLabelY[3], 20, toolkit::alignCenter, 8, yellow,
         state.numbers.bitCode != 0 ? "Base Line Cube" : "Traditional Cube");
  if (c.startelem >= 9 && c.startelem < 9 + shown) {
    setColour(greenPlus);
    outline(buildText[c.startelem - 1]);
  }
}

}  // namespace

void drawMenu(const DorvantaState& state) {
  const ControllerState& c = state.control;
  bool const saveShown = c.stage != Stage::building;
  bool const modifyShown = cubeComplete(state);
  if (c.startups == 0) {
    text(28, 610, 0, toolkit::alignCenter, 8, yellow, "Open");
    if (saveShown) text(80, 610, 0, toolkit::alignCenter, 8, yellow, "Save");
    text(80, 581, 0, toolkit::alignCenter, 8, yellow, "Restart");
    if (modifyShown) text(80, 553, 0, toolkit::alignCenter, 8, yellow, "Modify");
  }
  // With a list open while building, the lists have three entries and "Quit" stays.
  if (c.startups == 0 || c.stage == Stage::building)
    text(80, 525, 0, toolkit::alignCenter, 8, yellow, "Quit");

  // The controller names a menu item only while it is drawn and no list is open:
  // with a list open, "Quit" below it does not act and is not outlined.
  int const m = c.menuelem;
  if (c.startelem == 0 && m != 0) {
    setColour(greenPlus);
    outline(m == kOpenItem ? openText : buildText[m - 1]);
  }
  if (c.startups == 1) restartList(c);
  if (c.startups == 2) modifyList(state);
}

}  // namespace dorvanta
