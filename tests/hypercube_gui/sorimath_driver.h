#pragma once

// Drives Sorimath's controller as a person would (see tests/shell_driver.h): moves,
// presses, releases and keys are recorded, and a pass acts on them when the test asks
// for one (or clicks, or types text); typing into table cells.
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/searches.h"
#include "hypercube/gui/sorimath_state.h"
#include "tests/hypercube/fixtures.h"
#include "tests/shell_driver.h"

namespace sorimath::testing {

// The program as the shell driver runs it.
struct Sorimath {
  using State = SorimathState;
  using Services = toolkit::Services;
  static constexpr double startTime = 0;
  static void pointed(State& state) { sorimath::pointed(state); }
  static void button(State& state, bool down) { sorimath::button(state, down); }
  static toolkit::PassOutcome pass(State& state, double now, Services const& services) {
    return controllerPass(state, now, services);
  }
  static Services services(toolkit::SaveDialog& save, toolkit::OpenDialog& open) { return {save, open}; }
};

// The verified 25-row table of the core tests, typed as a person would.
using hypercube::testing::validTable;

// Canvas centres of the controls.
using shell_testing::CanvasPoint;
inline constexpr CanvasPoint verifyAt{512, 507}, searchAt{512, 457}, scanDAt{512, 407}, scanEAt{512, 357},
    eGroupAt{512, 307}, exitAt{512, 557}, saveAt{512, 57}, scanPositionsAt{412, 555}, scanTypesAt{612, 555},
    nowhere{640, 150};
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

class Driver : public shell_testing::ShellDriver<Sorimath> {
 public:
  Driver() : ShellDriver(shell_testing::Passes::whenAsked) {}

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

  void typeInto(int row, int column, const std::string& keys) {
    moveTo(tableCell(row, column));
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
      for (int c = 0; c < 5; ++c)
        typeInto(r, c, all[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
  }

  // Empties one cell (Delete).
  void erase(int row, int column) { typeInto(row, column, "\x7f"); }
};

}  // namespace sorimath::testing
