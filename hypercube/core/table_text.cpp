/*
 * Reads and enters typed base-line tables. readTableText splits each text line into
 * blank-separated cells, parseLineText turns each cell into a letter and an index, and enterRows
 * writes the accepted rows into the state's code, pattern, index and text arrays.
 */
#include "hypercube/core/table_text.h"

#include <cctype>
#include <sstream>

#include "hypercube/core/baselines.h"

namespace hypercube {

bool parseLineText(const std::string& text, LineEntry& line) {
  // Two to six characters means a letter and 1 to 5 digits (at most "E99999"), so index cannot
  // overflow an int.
  if (text.size() < 2 || text.size() > 6) return false;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'E') return false;
  // "A0" is accepted, while "E07" is rejected.
  if (text[1] == '0' && text.size() > 2) return false;  // no leading zeros
  int index = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    index = 10 * index + (text[i] - '0');
  }
  line.letter = letter - 'A';
  line.index = index;
  // letter and index are stored even when the index lies beyond the family and false is returned.
  return index < linesPerLetter[line.letter];
}

bool readTableText(std::istream& in, TableText& table) {
  std::string text;
  for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
    // Removes the CR of a CR LF line end.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream cells(text);
    std::vector<LineEntry> row;
    std::string cell;
    while (cells >> cell) {
      LineEntry line;
      if (!parseLineText(cell, line)) {
        table.error = "line " + std::to_string(lineNumber) + ": \"" + cell + "\" is not a base line";
        return false;
      }
      row.push_back(line);
    }
    // Blank lines are skipped but still counted, so error line numbers match the text.
    if (row.empty()) continue;
    if (row.size() != 5) {
      table.error = "line " + std::to_string(lineNumber) + ": " + std::to_string(row.size()) +
                    " base lines instead of 5";
      return false;
    }
    table.rows.push_back(std::move(row));
  }
  return true;
}

void enterRows(HypercubeState& state, const std::vector<std::vector<LineEntry>>& rows) {
  // Rows past 24 are ignored, and table rows beyond rows.size() keep what they held.
  for (std::size_t r = 0; r < rows.size() && r < 25; ++r) {
    for (std::size_t d = 0; d < 5; ++d) {
      const LineEntry& line = rows[r][d];
      state.baseLineAlpha[r][d] = letterPatterns[line.letter];
      state.baseLineNumeric[r][d] = line.index + 1;
      state.baseLines[r][d] = lineCode(line.letter, line.index);
      state.alphaBaseLines[r][d] = lineText(elements[line.letter], line.index);
    }
  }
}

}  // namespace hypercube
