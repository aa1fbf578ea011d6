#pragma once
// Drives Quelvarin's state as the window would: mouse moves (canvas coordinates), clicks,
// held drags and controller passes, with the clock and the dialogs in the test's hands.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tesseract/gui/controller.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"
#include "toolkit/open_file.h"
#include "toolkit/pointer.h"
#include "toolkit/save_file.h"
#include "toolkit/services.h"

namespace quelvarin::testing {

// The 16 x 4 code names, column after column, as one comparable value.
inline std::vector<std::string> codeNames(const QuelvarinState& s) {
  std::vector<std::string> names;
  for (auto const& column : s.alphaNumCode) names.insert(names.end(), std::begin(column), std::end(column));
  return names;
}

// The dialogs a driver hands its passes unless a test plugs in its own: both cancel.
struct CancellingSaveDialog : toolkit::SaveDialog {
  std::optional<std::string> choosePath(toolkit::SaveRequest const&) override { return std::nullopt; }
  bool confirmReplace(std::string const&) override { return false; }
};
struct CancellingOpenDialog : toolkit::OpenDialog {
  std::optional<std::string> choosePath(toolkit::OpenRequest const&) override { return std::nullopt; }
};

struct Driver {
  std::unique_ptr<QuelvarinState> state = std::make_unique<QuelvarinState>();
  double now = 100;
  CancellingSaveDialog cancelSave;
  CancellingOpenDialog cancelOpen;
  toolkit::SaveDialog* saveDialog = &cancelSave;
  toolkit::OpenDialog* openDialog = &cancelOpen;

  Driver() = default;
  Driver(const Driver&) = delete;  // the dialog pointers name its own stand-ins
  Driver& operator=(const Driver&) = delete;

  QuelvarinState& s() { return *state; }
  toolkit::Pointer& pointer() { return state->pointer; }
  // Mouse to canvas point (x, y), y upwards, on a 1024x640 window, then the hover tests.
  void moveTo(int x, int y) {
    toolkit::moveTo(state->pointer, x, 640 - y, 1024, 640);
    pointed(*state);
  }
  // The button goes down or up, as the shell records it.
  void press() {
    button(*state, true);
    toolkit::press(state->pointer);
  }
  void release() {
    button(*state, false);
    toolkit::release(state->pointer);
  }
  toolkit::PassOutcome pass() { return controllerPass(*state, now, toolkit::Services{*saveDialog, *openDialog}); }
  // Move, let a pass see the position, press and release, then the pass that acts.
  toolkit::PassOutcome clickAt(int x, int y) {
    moveTo(x, y);
    pass();
    press();
    release();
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
