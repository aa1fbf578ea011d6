#pragma once

namespace dorvanta {

// Labels of the 96 base cube conformations, "C0 A0 B0" and so on: index
// 16 * row + column, the fields in the axis order (row, column, pillar) of the row.
using FullCodeArray = char[6][16][9];

void fillFullCodeArray(FullCodeArray& labels);

}  // namespace dorvanta
