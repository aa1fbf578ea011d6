#pragma once

// Tables of base lines used by the hypercube tests, written as the user types
// them: rows separated by " / ", cells by spaces (columns v w x y z).
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/state.h"

namespace hypercube::testing {

// A verified table of 25 rows.
inline constexpr const char* validTable =
    "B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 C4 / C7 B1 D17 A0 E4835 / A0 C5 B1 D35 E25439 / "
    "B0 C6 D56 A0 E3075 / B0 D69 A0 E18684 C1 / D72 B0 C1 E29123 A0 / A0 C1 B0 E20041 D123 / "
    "D79 A0 B0 E19553 C3 / E14360 B1 A0 C2 D102 / D104 A0 C0 E15117 B1 / "
    "B1 C7 D104 A0 E29443 / A0 B1 C0 E24637 D15 / B0 C0 D101 A0 E19631 / "
    "B0 C4 D20 E20753 A0 / B1 C4 D91 A0 E1877 / A0 B0 C5 D35 E18354 / B0 C0 D80 A0 E23377 / "
    "C7 B1 D45 A0 E28999 / C7 B1 D72 A0 E27847 / B1 A0 D107 E26076 C4 / "
    "A0 E16502 D79 B1 C4 / B0 C2 D94 E20753 A0 / C7 B1 D24 A0 E21761 / B0 C6 D13 A0 E30962";

// The row that, after the first 21 rows of validTable, leaves every value
// occurring 7 to 9 times: not uniform, yet a value and its complement never
// exceed one visit too many.
inline constexpr const char* lenientRow22 = "B1 A0 E18585 D106 C7";

// 14 rows whose values occur 2047 to 2049 times (L = 2048): not uniform, but no
// value and its complement together exceed L + 1 visits.
inline constexpr const char* lenientTable14 =
    "B0 E6773 C6 A0 D106 / B1 E20045 A0 C3 D11 / E9725 A0 B0 D62 C4 / E24197 B1 D83 C0 A0 / "
    "A0 D97 C1 E28833 B0 / E9701 C3 D15 A0 B0 / D62 A0 B1 E19658 C4 / E8309 B0 D11 A0 C2 / "
    "E6173 A0 B1 C7 D11 / D92 C2 A0 B0 E26296 / A0 E30365 B0 C6 D38 / D118 C6 E3086 A0 B1 / "
    "E9846 D127 C5 A0 B1 / E9846 D126 C5 A0 B0";

struct Cell {
  int letter = -1;  // 0 = A ... 4 = E, -1 = empty
  int index = 0;
  bool hasIndex = true;  // a letter typed without digits has no code yet
  int code() const { return letter < 0 || !hasIndex ? 0 : lineCode(letter, index); }
};

inline Cell parseCell(const std::string& text) {
  if (text.empty()) return {};
  const int letter = static_cast<int>(std::strchr(elements, text[0]) - elements);
  if (text.size() == 1) return {letter, 0, false};
  return {letter, std::stoi(text.substr(1))};
}

// Rows of cells from the typed form ("-" marks an empty cell).
inline std::vector<std::vector<Cell>> parseTable(const std::string& text) {
  std::vector<std::vector<Cell>> rows;
  std::stringstream rowStream(text);
  std::string rowText;
  while (std::getline(rowStream, rowText, '/')) {
    std::stringstream cells(rowText);
    std::vector<Cell> row;
    std::string cell;
    while (cells >> cell) row.push_back(cell == "-" ? Cell{} : parseCell(cell));
    row.resize(5);  // a row written as "-" is empty
    rows.push_back(row);
  }
  return rows;
}

// A plain table of codes (rows beyond the text stay 0).
struct Codes {
  int codes[26][5] = {};
  int n = 0;
  explicit Codes(const std::string& text) {
    for (const auto& row : parseTable(text)) {
      for (int d = 0; d < 5; ++d) codes[n][d] = row[static_cast<std::size_t>(d)].code();
      ++n;
    }
  }
  Codes() = default;
};

// Types the table into the state as the user would: letters, indexes, texts.
inline void typeTable(HypercubeState& state, const std::string& text) {
  int r = 0;
  for (const auto& row : parseTable(text)) {
    for (int d = 0; d < 5; ++d) {
      const Cell cell = row[static_cast<std::size_t>(d)];
      if (cell.letter < 0) continue;
      state.baseLineAlpha[r][d] = letterPatterns[cell.letter];
      state.baseLineNumeric[r][d] = cell.hasIndex ? cell.index + 1 : 0;
      state.baseLines[r][d] = cell.code();
      state.alphaBaseLines[r][d] =
          cell.hasIndex ? lineText(elements[cell.letter], cell.index) : std::string(1, elements[cell.letter]);
    }
    ++r;
  }
}

// The first `rows` rows of a table text.
inline std::string firstRows(const std::string& text, int rows) {
  std::string out;
  std::stringstream rowStream(text);
  std::string rowText;
  for (int i = 0; i < rows && std::getline(rowStream, rowText, '/'); ++i) {
    out += (i ? "/" : "") + rowText;
  }
  return out;
}

}  // namespace hypercube::testing
