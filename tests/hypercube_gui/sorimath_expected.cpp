// What the end-to-end test of Sorimath expects, computed with the core library
// alone. A table is given as typed: rows separated by "/", cells by spaces
// (columns v w x y z), "-" for an empty cell.
//   sorimath_expected file TABLE OUT   the text file of a complete 25-row table
//   sorimath_expected dscan TABLE      the D lines (one a line) that make the
//                                      table uniform in its one empty cell
//   sorimath_expected uniform TABLE    "yes" or "no"
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "hypercube/core/baselines.h"
#include "hypercube/core/file.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/uniformity.h"

namespace {

struct Table {
  int codes[26][5] = {};
  std::string texts[25][5];
  int rows = 0;
  int emptyRow = -1, emptyColumn = -1;
};

bool parse(const std::string& text, Table& table) {
  std::stringstream rowStream(text);
  std::string rowText;
  while (std::getline(rowStream, rowText, '/')) {
    if (table.rows == 25) return false;
    std::stringstream cells(rowText);
    std::string cell;
    int column = 0;
    while (cells >> cell) {
      if (column == 5) return false;
      if (cell == "-") {
        table.emptyRow = table.rows;
        table.emptyColumn = column++;
        continue;
      }
      const char* letter = std::strchr(hypercube::elements, cell[0]);
      if (letter == nullptr || cell.size() < 2) return false;
      const int l = static_cast<int>(letter - hypercube::elements);
      table.codes[table.rows][column] = hypercube::lineCode(l, std::stoi(cell.substr(1)));
      table.texts[table.rows][column++] = cell;
    }
    ++table.rows;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Table table;
  if (argc < 3 || !parse(argv[2], table)) {
    std::cerr << "usage: sorimath_expected file|dscan|uniform TABLE [OUT]\n";
    return 2;
  }
  const std::string what = argv[1];
  if (what == "uniform") {
    std::cout << (hypercube::isUniform(table.codes, table.rows) ? "yes" : "no") << "\n";
  } else if (what == "dscan" && table.emptyRow >= 0) {
    int listed = 0;
    for (int k = 0; k < 128 && listed < 125; ++k) {
      table.codes[table.emptyRow][table.emptyColumn] = hypercube::lineCode(3, k);
      if (hypercube::isUniform(table.codes, table.rows)) {
        std::cout << hypercube::lineText('D', k) << "\n";
        ++listed;
      }
    }
  } else if (what == "file" && argc == 4 && table.rows == 25) {
    hypercube::HypercubeState state;
    hypercube::fillMagicLines(state, table.codes, 25);
    hypercube::keepFinishedHypercube(state);
    std::ofstream out(argv[3], std::ios::binary);
    hypercube::writeCubeToFile(out, state.showHypercube, table.texts);
  } else {
    std::cerr << "sorimath_expected: nothing to do for " << what << "\n";
    return 2;
  }
  return 0;
}
