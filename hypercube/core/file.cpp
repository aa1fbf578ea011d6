/*
 * Writes the hypercube as text. The 32 positions of the five magic lines come first, one position
 * per line. The 25 rows of base-line texts follow, and every line ends in CR LF. This is the
 * layout that readHypercubeFile checks line by line.
 */
#include "hypercube/core/file.h"

namespace hypercube {
namespace {

// Every line ends with CR LF and is flushed.
std::ostream& endLine(std::ostream& out) { return out << "\r\n" << std::flush; }

}  // namespace

void writeCubeToFile(std::ostream& out, const int (*showHypercube)[5],
                     const std::string (*alphaBaseLines)[5]) {
  // The same separator the reader requires between the five values.
  static constexpr const char* separator = "       \t";  // seven spaces and a tab
  out << endLine;
  out << "Magic lines " << endLine;
  out << "row\t\tcolumn\t\tpillar\t\tfile\t\thyper 5-D" << endLine;
  for (int t = 0; t < 32; ++t) {
    for (int d = 0; d < 5; ++d) {
      if (d > 0) out << separator;
      out << showHypercube[t][d];
    }
    out << endLine;
  }
  out << endLine;
  out << "Basecube codes " << endLine;
  for (int row = 0; row < 25; ++row) {
    // Rows 1 to 9 get two blanks after the dot and rows 10 to 25 one, so the texts line up; the
    // reader requires exactly this.
    out << row + 1 << (row + 1 < 10 ? ".  " : ". ");
    // Every text, the last one too, is followed by one blank.
    for (int column = 0; column < 5; ++column) out << alphaBaseLines[row][column] << ' ';
    out << endLine;
  }
}

void writeCubeToFile(std::ostream& out, const HypercubeState& state) {
  writeCubeToFile(out, state.showHypercube, state.alphaBaseLines);
}

}  // namespace hypercube
