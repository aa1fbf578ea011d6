#pragma once
// Counting bounds for the completion search. A cell's number only depends on
// which class its x, y and z fall in, positions of an axis being in one class
// when every code that axis may still get has the same value there; so each
// number's cells are whole blocks of classes. For n uniform base cubes all 2^n
// numbers occur (2^n <= product of the class counts) and each on 2^(9-n) cells
// (product of the largest class sizes <= 2^(9-n)).
#include <cstdint>

namespace cube {

struct PositionClasses {
  int count;    // number of classes of the positions 0..7
  int largest;  // size of the largest class
};

// Classes under the codes whose nibbles are in `nibbles` (bit x = nibble x,
// nibble form of feasibility.h).
PositionClasses positionClasses(uint16_t nibbles);
// Whether n uniform base cubes fit the classes of the three axes.
bool classesAllow(const PositionClasses (&axes)[3], int n);

}  // namespace cube
