#pragma once

// Drives Sorimath's state as a person would: pointing at canvas positions,
// clicking, typing into table cells, one controller pass after each action.
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/searches.h"
#include "hypercube/gui/sorimath_state.h"
#include "tests/hypercube/fixtures.h"
#include "toolkit/open_file.h"
#include "toolkit/pointer.h"
#include "toolkit/save_file.h"
#include "toolkit/services.h"

namespace sorimath::testing {

// The verified 25-row table of the core tests, typed as a person would.
using hypercube::testing::validTable;

// Canvas centres of the controls.
struct CanvasPoint {
  int x, y;
};
inline constexpr CanvasPoint verifyAt{512, 507}, searchAt{512, 457}, scanDAt{512, 407},
    scanEAt{512, 357}, eGroupAt{512, 307}, exitAt{512, 557}, saveAt{512, 57},
    scanPositionsAt{412, 555}, scanTypesAt{612, 555}, nowhere{640, 150};
inline CanvasPoint tableCell(int row, int column) { return {111 + 50 * column, 565 - 20 * row}; }
inline CanvasPoint additionType(int type) { return {715, 574 - 18 * type}; }

// The table's rows as cell texts.
inline std::vector<std::vector<std::string>> rowsOf(const std::string& table) {
  std::vector<std::vector<std::string>> rows;
  std::stringstream rowStream(table);
  std::string rowText;
  while (std::getline(rowStream, rowText, '/')) {
    std::stringstream cells(rowText);
    std::vector<std::string> row;
    std::string cell;
    while (cells >> cell) row.push_back(cell);
    rows.push_back(row);
  }
  return rows;
}

// The dialogs of a driver that was given none: they cancel and count how often they ran.
class CancellingSaveDialog : public toolkit::SaveDialog {
 public:
  int opened = 0;
  std::optional<std::string> choosePath(toolkit::SaveRequest const&) override {
    ++opened;
    return std::nullopt;
  }
  bool confirmReplace(std::string const&) override { return false; }
};
class CancellingOpenDialog : public toolkit::OpenDialog {
 public:
  int opened = 0;
  std::optional<std::string> choosePath(toolkit::OpenRequest const&) override {
    ++opened;
    return std::nullopt;
  }
};

class Driver {
 public:
  SorimathState state;
  double now = 0;
  // The dialogs SAVE and OPEN run; a test points them at its scripted ones.
  CancellingSaveDialog cancelSave;
  CancellingOpenDialog cancelOpen;
  toolkit::SaveDialog* saveDialog = &cancelSave;
  toolkit::OpenDialog* openDialog = &cancelOpen;

  toolkit::PassOutcome pass() { return controllerPass(state, now, toolkit::Services{*saveDialog, *openDialog}); }

  // Passes until the running search has ended by itself and its results are in
  // the list (a generous deadline: the machine may be busy). False when it is
  // still running then.
  bool finishSearch() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (state.doSearch || state.scand || state.scane || state.eSet) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      state.searchThread->waitUntilEnded(std::chrono::milliseconds(50));
      pass();
    }
    return true;
  }

  // The mouse moves to a canvas point (a 1024 x 640 window: window y = 640 - y), as the
  // shell records it.
  void point(CanvasPoint at) { moveWindowPixel(at.x, 640 - at.y, 1024, 640); }
  void moveWindowPixel(int x, int y, int width, int height) {
    toolkit::moveTo(state.pointer, x, y, width, height);
    pointed(state);
  }

  // A button goes down or up, as the shell records it.
  void press() {
    button(state, true);
    toolkit::press(state.pointer);
  }
  void release() {
    button(state, false);
    toolkit::release(state.pointer);
  }

  toolkit::PassOutcome click(CanvasPoint at) {
    point(at);
    press();
    release();
    return pass();
  }

  // A key typed where the mouse is, recorded for the next pass.
  void key(unsigned char typed) { toolkit::type(state.pointer, typed); }

  // Keys typed with the mouse where it is, one pass each.
  void type(const std::string& keys) {
    for (char typed : keys) {
      key(static_cast<unsigned char>(typed));
      pass();
    }
  }

  void typeInto(int row, int column, const std::string& keys) {
    point(tableCell(row, column));
    type(keys);
  }

  // Types a whole table (cells "-" are left alone) from row `firstRow` on.
  void typeTable(const std::string& table, int firstRow = 0) {
    int row = firstRow;
    for (const auto& cells : rowsOf(table)) {
      for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        if (cells[static_cast<std::size_t>(c)] != "-") typeInto(row, c, cells[static_cast<std::size_t>(c)]);
      }
      ++row;
    }
  }

  // The first `rows` rows of the valid table, typed.
  void typeValidRows(int rows) {
    const auto all = rowsOf(validTable);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < 5; ++c) typeInto(r, c, all[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }

  // Empties one cell (Delete).
  void erase(int row, int column) { typeInto(row, column, "\x7f"); }
};

}  // namespace sorimath::testing
