#pragma once
// Drives the cube program's controller as a person would (see tests/shell_driver.h): one
// controller pass after every move, press, release and key.
#include "cube/gui/controller.h"
#include "cube/gui/input.h"
#include "tests/shell_driver.h"

namespace cubegui_test {

// The program as the shell driver runs it.
struct Dorvanta {
  using State = dorvanta::DorvantaState;
  using Services = dorvanta::Services;
  static constexpr double startTime = 1000.0;
  static void pointed(State& state) { dorvanta::pointed(state); }
  static void button(State& state, bool down) { dorvanta::button(state, down); }
  static toolkit::PassOutcome pass(State& state, double now, Services const& services) {
    return dorvanta::controllerPass(state, now, services);
  }
  static Services services(toolkit::SaveDialog& save, toolkit::OpenDialog& open) {
    return {{save, open, [] { return 0.0; }}, {}};
  }
};

// Canvas centres of the things the tests click.
using Point = shell_testing::CanvasPoint;
inline Point menuItem(int item) {
  static const Point centres[12] = {{80, 614}, {80, 585}, {80, 556}, {80, 527}, {80, 614}, {80, 585},
                                    {80, 556}, {80, 528}, {80, 614}, {80, 585}, {80, 556}, {80, 528}};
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

class Driver : public shell_testing::ShellDriver<Dorvanta> {
 public:
  int pickName = -1;        // what the model picking answers for the face pairs / edge lines
  int pickSingleFace = -1;  // ... and for the single faces

  Driver() : ShellDriver(shell_testing::Passes::afterEachEvent) {
    services.pickSymbol = [this](int, int, dorvanta::PickGeometry geometry, double) {
      return geometry == dorvanta::PickGeometry::singleFaces ? pickSingleFace : pickName;
    };
  }
  Driver(Driver&&) = delete;  // the picking names this driver

  // Press on a menu item, move to a list item, release there.
  void chooseFromList(int menu, int listItem) {
    moveTo(menuItem(menu));
    press();
    moveTo(menuItem(listItem));
    release();
  }
};

}  // namespace cubegui_test
