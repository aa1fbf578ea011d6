#pragma once
// Symmetries of one axis used by the completion search to skip completions
// that are images of others.
//
// A code in nibble form (c | t << 3, see feasibility.h) may be mapped by
// (c, t) -> (M c ^ t u, t) with u any 3-bit value and M one of the eight
// invertible maps that fix 5 (A0) and keep {3, 6} (B0, B1). Such a map keeps
// every family (A0, the B codes, the C codes) and keeps balanced XORs balanced,
// so applied to one axis of every row it turns uniform sets into uniform sets.
#include <cstdint>

namespace cube {

constexpr int kAxisSymmetryCount = 64;

// Image of a nibble under symmetry g (0..63).
int applyAxisSymmetry(int g, int nibble);
// Bit x set when nibble x is the smallest of its orbit under the symmetries
// that fix every nibble of `fixed` (bit y = nibble y).
uint16_t representativeNibbles(uint16_t fixed);
// The smallest image of `nibble` under the symmetries that fix `fixed`.
int smallestImage(uint16_t fixed, int nibble);

}  // namespace cube
