#pragma once

// Drives Sorimath's state as a person would: pointing at canvas positions,
// clicking, typing into table cells, one controller pass after each action.
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/sorimath_state.h"

namespace sorimath::testing {

// A verified table of 25 rows, as typed: rows separated by " / ", cells by
// spaces (columns v w x y z); "-" leaves a cell empty.
inline constexpr const char* validTable =
    "B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 C4 / C7 B1 D17 A0 E4835 / A0 C5 B1 D35 E25439 / "
    "B0 C6 D56 A0 E3075 / B0 D69 A0 E18684 C1 / D72 B0 C1 E29123 A0 / A0 C1 B0 E20041 D123 / "
    "D79 A0 B0 E19553 C3 / E14360 B1 A0 C2 D102 / D104 A0 C0 E15117 B1 / "
    "B1 C7 D104 A0 E29443 / A0 B1 C0 E24637 D15 / B0 C0 D101 A0 E19631 / "
    "B0 C4 D20 E20753 A0 / B1 C4 D91 A0 E1877 / A0 B0 C5 D35 E18354 / B0 C0 D80 A0 E23377 / "
    "C7 B1 D45 A0 E28999 / C7 B1 D72 A0 E27847 / B1 A0 D107 E26076 C4 / "
    "A0 E16502 D79 B1 C4 / B0 C2 D94 E20753 A0 / C7 B1 D24 A0 E21761 / B0 C6 D13 A0 E30962";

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
  int trialsPerPass = 1;

  PassResult pass() { return controllerPass(state, now, trialCount(trialsPerPass)); }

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
