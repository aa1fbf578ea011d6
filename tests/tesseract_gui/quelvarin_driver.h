#pragma once
// Drives Quelvarin's state as the window would: mouse moves (canvas coordinates), clicks,
// held drags and controller passes, with the clock in the test's hands.
#include <memory>
#include <string>
#include <vector>

#include "tesseract/gui/controller.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"

namespace quelvarin::testing {

// The 16 x 4 code names, column after column, as one comparable value.
inline std::vector<std::string> codeNames(const QuelvarinState& s) {
  std::vector<std::string> names;
  for (auto const& column : s.alphaNumCode) names.insert(names.end(), std::begin(column), std::end(column));
  return names;
}

struct Driver {
  std::unique_ptr<QuelvarinState> state = std::make_unique<QuelvarinState>();
  double now = 100;

  QuelvarinState& s() { return *state; }
  // Mouse to canvas point (x, y), y upwards, on a 1024x640 window.
  void moveTo(int x, int y) { posit(*state, x, 640 - y, 1024, 640); }
  PassOutcome pass() { return controllerPass(*state, now); }
  // Move, let a pass see the position, press and release, then the pass that acts.
  PassOutcome clickAt(int x, int y) {
    moveTo(x, y);
    pass();
    mouse(*state, true);
    mouse(*state, false);
    return pass();
  }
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
    clickAt(x, y);
  }
  // The first code the generator offers, or -1.
  int firstOffered() const {
    for (int i = 0; i < 139; ++i)
      if (state->onoff[static_cast<std::size_t>(i)]) return i;
    return -1;
  }
  // Clicks the first offered code `count` times.
  void chooseFirstOffered(int count) {
    for (int n = 0; n < count; ++n) clickCode(firstOffered());
  }
};

}  // namespace quelvarin::testing
