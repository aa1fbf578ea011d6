#pragma once
// Drives Quelvarin's controller as a person would (see tests/shell_driver.h): moves,
// presses and releases are recorded, and a pass acts on them when the test asks for one
// (or clicks), with the clock and the dialogs in the test's hands.
#include <string>
#include <vector>

#include "tesseract/gui/controller.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"
#include "tests/shell_driver.h"

namespace quelvarin::testing {

// The program as the shell driver runs it.
struct Quelvarin {
  using State = QuelvarinState;
  using Services = toolkit::Services;
  static constexpr double startTime = 100;
  static void pointed(State& state) { quelvarin::pointed(state); }
  static void button(State& state, bool down) { quelvarin::button(state, down); }
  static toolkit::PassOutcome pass(State& state, double now, Services const& services) {
    return controllerPass(state, now, services);
  }
  static Services services(toolkit::SaveDialog& save, toolkit::OpenDialog& open) { return {save, open}; }
};

// The 16 x 4 code names, column after column, as one comparable value.
inline std::vector<std::string> codeNames(const QuelvarinState& s) {
  std::vector<std::string> names;
  for (auto const& column : s.alphaNumCode) names.insert(names.end(), std::begin(column), std::end(column));
  return names;
}

class Driver : public shell_testing::ShellDriver<Quelvarin> {
 public:
  Driver() : ShellDriver(shell_testing::Passes::whenAsked) {}

  QuelvarinState& s() { return state; }
  // Centre of the button of code index i (A0 .. C7 in one column, D codes 8 to a row).
  static void codeButton(int index, int& x, int& y) {
    if (index < 11) {
      x = 625, y = 568 - 43 * index;
    } else {
      int const k = index - 11;
      x = 678 + 43 * (k % 8), y = 569 - 32 * (k / 8);
    }
  }
  void clickCode(int index) {
    int x, y;
    codeButton(index, x, y);
    click(x, y);
  }
  // The first code the generator offers, or -1.
  int firstOffered() const {
    for (int i = 0; i < 139; ++i)
      if (state.onoff[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
  // Clicks the first offered code `count` times.
  void chooseFirstOffered(int count) {
    for (int n = 0; n < count; ++n) clickCode(firstOffered());
  }
};

}  // namespace quelvarin::testing
