#pragma once

// Drives Sorimath's state as a person would: pointing at canvas positions,
// clicking, typing into table cells, one controller pass after each action.
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/searches.h"
#include "hypercube/gui/sorimath_state.h"
#include "tests/hypercube/fixtures.h"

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

class Driver {
 public:
  SorimathState state;
  double now = 0;

  PassResult pass() { return controllerPass(state, now); }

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

  // The mouse moves to a canvas point (a 1024 x 640 window: window y = 640 - y).
  void point(CanvasPoint at) { posit(state, at.x, 640 - at.y, 1024, 640); }

  PassResult click(CanvasPoint at) {
    point(at);
    mouse(state, true);
    mouse(state, false);
    return pass();
  }

  // Keys typed with the mouse where it is, one pass each.
  void type(const std::string& keys) {
    for (char key : keys) {
      keyboard(state, static_cast<unsigned char>(key));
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
