#include "cube/gui/code_labels.h"

#include <cstdio>
#include <utility>

namespace dorvanta {

namespace {

// One field of a label: the family letter with its digit for this column.
void writeField(char* out, char family, int column, bool last) {
  char const digit = static_cast<char>('0' + (family == 'B' ? column / 8 : column % 8));
  if (family == 'A') {
    std::snprintf(out, 4, last ? "A0" : "A0 ");
  } else {
    std::snprintf(out, 4, last ? "%c%c" : "%c%c ", family, digit);
  }
}

}  // namespace

void fillFullCodeArray(FullCodeArray& labels) {
  char order[3] = {'C', 'A', 'B'};
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 16; ++column) {
      char* label = labels[row][column];
      writeField(label, order[0], column, false);
      writeField(label + 3, order[1], column, false);
      writeField(label + 6, order[2], column, true);
    }
    // Three transpositions in turn walk through all six axis orders.
    switch (row % 3) {
      case 0: std::swap(order[1], order[2]); break;
      case 1: std::swap(order[0], order[1]); break;
      default: std::swap(order[0], order[2]); break;
    }
  }
}

}  // namespace dorvanta
