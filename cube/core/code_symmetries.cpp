/*
 * Builds on first use the 64 nibble maps described in the header and answers orbit questions over
 * them. buildGroup tries all 512 3x3 matrices over GF(2), each given as three column images. It
 * keeps the invertible ones that fix 5 and fix or swap 3 and 6, and pairs each with eight
 * translations u that apply only when the top bit t is set. smallestImage and
 * representativeNibbles scan only the maps that leave every nibble of a given set unchanged.
 */
#include "cube/core/code_symmetries.h"

#include <array>

namespace cube {

namespace {

// A 3x3 matrix over GF(2) as the images of the unit vectors 1, 2, 4.
int applyMatrix(const std::array<int, 3>& columns, int c) {
  int out = 0;
  for (int b = 0; b < 3; ++b)
    if ((c >> b) & 1) out ^= columns[b];
  return out;
}

using NibbleMap = std::array<uint8_t, 16>;

std::array<NibbleMap, kAxisSymmetryCount> buildGroup() {
  std::array<NibbleMap, kAxisSymmetryCount> group{};
  int count = 0;
  for (int m = 0; m < 512; ++m) {
    const std::array<int, 3> columns{m & 7, (m >> 3) & 7, (m >> 6) & 7};
    bool invertible = true;
    // A matrix is invertible exactly when no nonzero vector maps to 0.
    for (int c = 1; c < 8; ++c) invertible = invertible && applyMatrix(columns, c) != 0;
    const int image3 = applyMatrix(columns, 3), image6 = applyMatrix(columns, 6);
    const bool keepsFamilies =
        applyMatrix(columns, 5) == 5 && ((image3 == 3 && image6 == 6) || (image3 == 6 && image6 == 3));
    if (!invertible || !keepsFamilies) continue;
    for (int u = 0; u < 8; ++u, ++count)
      for (int nibble = 0; nibble < 16; ++nibble) {
        const int t = nibble >> 3;
        // Bit 3 passes through unchanged; with identity M and u = 2, nibble 9 (c 1, t 1) maps to
        // (1 ^ 2) | 8 = 11.
        group[count][nibble] =
            static_cast<uint8_t>((applyMatrix(columns, nibble & 7) ^ (t ? u : 0)) | t << 3);
      }
  }
  return group;
}

const std::array<NibbleMap, kAxisSymmetryCount>& group() {
  // A function-local static, built on the first call and then shared by all lookups.
  static const auto g = buildGroup();
  return g;
}

}  // namespace

int applyAxisSymmetry(int g, int nibble) { return group()[g][nibble]; }

namespace {

bool fixesAll(const NibbleMap& h, uint16_t fixed) {
  for (int y = 0; y < 16; ++y)
    if (((fixed >> y) & 1) && h[y] != y) return false;
  return true;
}

}  // namespace

int smallestImage(uint16_t fixed, int nibble) {
  int smallest = nibble;
  for (const NibbleMap& h : group())
    if (fixesAll(h, fixed) && h[nibble] < smallest) smallest = h[nibble];
  return smallest;
}

uint16_t representativeNibbles(uint16_t fixed) {
  // Cached by the fixed set (the program has one thread); 0 marks "not yet
  // computed" (nibble 0 is always a representative, so an entry is never 0).
  static std::array<uint16_t, 1 << 16> cache{};
  uint16_t& entry = cache[fixed];
  if (entry) return entry;
  int smallest[16];
  for (int x = 0; x < 16; ++x) smallest[x] = x;
  for (const NibbleMap& h : group()) {
    if (!fixesAll(h, fixed)) continue;
    for (int x = 0; x < 16; ++x)
      if (h[x] < smallest[x]) smallest[x] = h[x];
  }
  uint16_t representatives = 0;
  for (int x = 0; x < 16; ++x)
    if (smallest[x] == x) representatives = static_cast<uint16_t>(representatives | 1u << x);
  entry = representatives;
  return entry;
}

}  // namespace cube
