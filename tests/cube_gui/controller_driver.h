#pragma once
// Drives the cube program's controller as a person would: move the mouse,
// press, release, type, one controller pass after each. The input is recorded
// as the toolkit's shell records it, with the program's own hooks.
#include <optional>
#include <string>
#include <vector>

#include "cube/gui/controller.h"
#include "cube/gui/input.h"
#include "tests/scripted_open_dialog.h"
#include "toolkit/pointer.h"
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
  int quits = 0;            // passes that ended the program
  int pickName = -1;        // what the model picking answers for the face pairs / edge lines
  int pickSingleFace = -1;  // ... and for the single faces
  ScriptedSaveDialog saveDialog;               // answers nothing (cancel) unless told
  testing_files::ScriptedOpenDialog openDialog;
  dorvanta::Services services{{saveDialog, openDialog, [] { return 0.0; }}, {}};

  Driver() {
    services.pickSymbol = [this](int, int, dorvanta::PickGeometry geometry, double) {
      return geometry == dorvanta::PickGeometry::singleFaces ? pickSingleFace : pickName;
    };
  }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void pass() {
    if (dorvanta::controllerPass(state, now, services) == toolkit::PassOutcome::quit) ++quits;
  }
  void moveTo(Point p) {
    state.pointer.x = p.x;
    state.pointer.y = p.y;
    dorvanta::pointed(state);
    pass();
  }
  void press() {
    dorvanta::button(state, true);
    toolkit::press(state.pointer);
    pass();
  }
  void release() {
    dorvanta::button(state, false);
    toolkit::release(state.pointer);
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
    toolkit::type(state.pointer, key);
    pass();
  }
};

}  // namespace cubegui_test
