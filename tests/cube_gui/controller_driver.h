#pragma once
// Drives the cube program's controller as a person would: move the mouse,
// press, release, type, one controller pass after each.
#include <optional>
#include <string>
#include <vector>

#include "cube/gui/controller.h"
#include "cube/gui/input.h"
#include "toolkit/save_file.h"

namespace cubegui_test {

// Canvas centres of the things the tests click.
struct Point {
  int x, y;
};
inline Point menuItem(int item) {
  static const Point centres[12] = {{80, 614}, {80, 585}, {80, 556}, {80, 527},
                                    {80, 614}, {80, 585}, {80, 556}, {80, 528},
                                    {80, 614}, {80, 585}, {80, 556}, {80, 528}};
  return centres[item - 1];
}
inline Point codeButton(int b) { return {195 + 75 * b, 560}; }
inline Point conformation(int i) { return {183 + 53 * (i % 16), 624 - 21 * (i / 16)}; }
inline Point arraySlot(int s) { return {235 + 80 * (s / 3), 597 - 37 * (s % 3)}; }
inline Point arrayOption(int s, int o) {
  return {190 + 80 * (s / 3) + 31 * (o % 4), 626 - 37 * (s % 3) - 25 * (o / 4)};
}
inline Point squaresCell(int x, int y, int z, int top) {
  return {28 + 256 * (z % 4) + 29 * x, top - 256 * (z / 4) - 29 * y};
}

// Answers the Save dialog from a script and records what it was asked.
class ScriptedSaveDialog : public toolkit::SaveDialog {
 public:
  std::optional<std::string> answer;
  std::vector<toolkit::SaveRequest> requests;
  std::optional<std::string> choosePath(toolkit::SaveRequest const& request) override {
    requests.push_back(request);
    return answer;
  }
  bool confirmReplace(std::string const&) override { return true; }
};

class Driver {
 public:
  dorvanta::DorvantaState state;
  double now = 1000.0;
  int quits = 0;
  int pickName = -1;       // what the model picking answers for the face pairs / edge lines
  int pickSingleFace = -1;  // ... and for the single faces
  dorvanta::ControllerServices services;

  Driver() {
    services.quit = [this] { ++quits; };
    services.pickSymbol = [this](int, int, dorvanta::PickGeometry geometry, double) {
      return geometry == dorvanta::PickGeometry::singleFaces ? pickSingleFace : pickName;
    };
  }

  void pass() { dorvanta::controllerPass(state, now, services); }
  void moveTo(Point p) {
    state.input.mousex = p.x;
    state.input.mousey = p.y;
    pass();
  }
  void press() {
    dorvanta::mouse(state.input, true);
    pass();
  }
  void release() {
    dorvanta::mouse(state.input, false);
    pass();
  }
  void click(Point p) {
    moveTo(p);
    press();
    release();
  }
  // Press on a menu item, move to a list item, release there.
  void chooseFromList(int menu, int listItem) {
    moveTo(menuItem(menu));
    press();
    moveTo(menuItem(listItem));
    release();
  }
  void type(unsigned char key) {
    dorvanta::keyboard(state.input, key);
    pass();
  }
};

}  // namespace cubegui_test
