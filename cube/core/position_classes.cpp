#include "cube/core/position_classes.h"

#include <algorithm>
#include <array>

#include "cube/core/base_lines.h"

namespace cube {

PositionClasses positionClasses(uint16_t nibbles) {
  // Cached by the nibble set (the program has one thread); a count of 0
  // marks "not yet computed".
  static std::array<PositionClasses, 1 << 16> cache{};
  PositionClasses& entry = cache[nibbles];
  if (entry.count) return entry;
  uint16_t patterns[8];
  int sizes[8] = {};
  int classes = 0;
  for (int p = 0; p < 8; ++p) {
    uint16_t pattern = 0;  // bit x: value at p of the code with nibble x
    for (int x = 0; x < 16; ++x) {
      const int code = 17 * (x & 7) ^ 15 * (x >> 3);
      if ((nibbles >> x) & 1) pattern = static_cast<uint16_t>(pattern | codeBit(code, p) << x);
    }
    int q = 0;
    while (q < classes && patterns[q] != pattern) ++q;
    if (q == classes) patterns[classes++] = pattern;
    ++sizes[q];
  }
  entry = {classes, *std::max_element(sizes, sizes + classes)};
  return entry;
}

bool classesAllow(const PositionClasses (&axes)[3], int n) {
  const int values = axes[0].count * axes[1].count * axes[2].count;
  const int block = axes[0].largest * axes[1].largest * axes[2].largest;
  return values >= (1 << n) && block <= (kCells >> n);
}

}  // namespace cube
