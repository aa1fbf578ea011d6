#pragma once

#include <istream>
#include <string>
#include <vector>

#include "hypercube/core/state.h"

// A base-line table as text, one row a line, its five base lines (columns v to
// z) separated by blanks, each written as it is typed into the table: a letter
// A to E (either case) and its index in decimal without leading zeros.
namespace hypercube {

struct LineEntry {
  int letter = 0;  // 0 = A ... 4 = E
  int index = 0;
};

// The base line of a text such as "A0", "b1", "D127" or "E32767"; false for
// anything that is not a base line of the catalogue.
bool parseLineText(const std::string& text, LineEntry& line);

struct TableText {
  std::vector<std::vector<LineEntry>> rows;  // five entries each
  std::string error;                         // why reading failed ("line 3: ...")
};

// Reads rows until the stream ends; blank lines are skipped. False, with the
// reason in `error`, on a line that does not hold exactly five base lines.
bool readTableText(std::istream& in, TableText& table);

// Enters rows 0 to rows.size() - 1 into the table of `state` as if typed:
// codes, letter patterns, indexes and texts.
void enterRows(HypercubeState& state, const std::vector<std::vector<LineEntry>>& rows);

}  // namespace hypercube
