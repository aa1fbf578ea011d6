#pragma once

// Hypercube files as Sorimath saves them, written by the core writer from
// verified tables: the journey's table, and the same with its rows in another
// order and its columns exchanged (both stay verified).
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/core/file.h"
#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {

// The bytes saved for a table typed as in the fixtures (25 complete rows).
inline std::string savedHypercubeBytes(const std::string& table) {
  HypercubeState state;
  typeTable(state, table);
  validate(state, 0);
  fillMagicLines(state, state.baseLines, 25);
  keepFinishedHypercube(state);
  std::ostringstream out;
  writeCubeToFile(out, state);
  return out.str();
}

// The rows of a table in reverse order, or each row's cells turned by one column.
inline std::string reversedRows(const std::string& table) {
  std::vector<std::string> rows;
  std::stringstream in(table);
  for (std::string row; std::getline(in, row, '/');) rows.push_back(row);
  std::string out;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) out += (out.empty() ? "" : "/") + *row;
  return out;
}

inline std::string turnedColumns(const std::string& table) {
  std::string out;
  std::stringstream in(table);
  for (std::string row; std::getline(in, row, '/');) {
    std::stringstream cells(row);
    std::vector<std::string> cell;
    for (std::string c; cells >> c;) cell.push_back(c);
    std::rotate(cell.begin(), cell.begin() + 1, cell.end());
    out += out.empty() ? "" : "/";
    for (const auto& c : cell) out += c + " ";
  }
  return out;
}

struct SavedHypercube {
  const char* name;
  std::string bytes;
};

inline std::vector<SavedHypercube> savedHypercubeFiles() {
  return {{"journey table", savedHypercubeBytes(validTable)},
          {"rows reversed", savedHypercubeBytes(reversedRows(validTable))},
          {"columns turned", savedHypercubeBytes(turnedColumns(validTable))}};
}

}  // namespace hypercube::testing
