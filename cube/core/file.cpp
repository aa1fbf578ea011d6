/*
 * Writes a finished cube as text: the row, column and pillar through the zero position, the nine
 * base cubes' code names, the offset and zero vector line, then eight xy planes of eight
 * tab-separated rows each. The CubeState overload unpacks cubArray into a [z][y][x] array and
 * newCode into nine slot triples, then hands them to the general writer.
 */
#include "cube/core/file.h"

namespace cube {

namespace {

// Every line ends in CR LF, blank lines included.
constexpr const char* kEndOfLine = "\r\n";

void writeValues(std::ofstream& out, const char* head, const int (&values)[8]) {
  out << head;
  for (int i = 0; i < 8; ++i) out << '\t' << values[i];
  out << kEndOfLine;
}

}  // namespace

void writeCubeToFile(std::ofstream& out, int cube[8][8][8], int slots[9][3], int offset, int xp, int yp,
                     int zp) {
  out << kEndOfLine << "Magic lines " << kEndOfLine;
  int line[8];
  // With cube indexed [z][y][x], the row varies x at (yp, zp), the column varies y and the pillar
  // varies z, all through the zero position; these values never get the offset.
  for (int i = 0; i < 8; ++i) line[i] = cube[zp][yp][i];
  writeValues(out, "row", line);
  for (int i = 0; i < 8; ++i) line[i] = cube[zp][i][xp];
  writeValues(out, "column", line);
  for (int i = 0; i < 8; ++i) line[i] = cube[i][yp][xp];
  writeValues(out, "pillar", line);
  out << kEndOfLine << "Basecube codes" << kEndOfLine;
  // Any nonzero offset prints "One", zero prints "Zero".
  out << (offset ? "One" : "Zero") << " offset by vector (" << xp << ',' << yp << ',' << zp << ')'
      << kEndOfLine;
  for (int n = 0; n < 9; ++n)
    out << n + 1 << ".  " << elemspop[slots[n][0]] << elemspop[slots[n][1]] << elemspop[slots[n][2]]
        << kEndOfLine;
  out << kEndOfLine;
  for (int z = 0; z < 8; ++z) {
    out << "xy plane " << z + 1 << kEndOfLine;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (x > 0) out << '\t';
        out << cube[z][y][x] + offset;
      }
      out << kEndOfLine;
    }
    out << kEndOfLine;
  }
}

void writeCubeToFile(std::ofstream& out, const CubeState& s) {
  int cube[8][8][8];
  // k = x + 8y + 64z as in cellIndex; for example k = 75 gives z 1, y 1, x 3.
  for (int k = 0; k < kCells; ++k) cube[k / 64][(k / 8) % 8][k % 8] = s.cubArray[k];
  int slots[9][3];
  for (int k = 0; k < 27; ++k) slots[k / 3][k % 3] = s.newCode[k];
  writeCubeToFile(out, cube, slots, s.bitCode, s.xposition, s.yposition, s.zposition);
}

}  // namespace cube
