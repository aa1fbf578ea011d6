#include "cube/core/cube_numbers.h"

#include <algorithm>
#include <array>

namespace cube {

void codeReorder(CubeState& s) {
  for (int& v : s.cubArray) v = 0;
  for (int i = 0; i < kBaseCubeCount; ++i) {
    const int r = slotToCode(s.newCode[3 * i]);
    const int c = slotToCode(s.newCode[3 * i + 1]);
    const int p = slotToCode(s.newCode[3 * i + 2]);
    for (int z = 0; z < 8; ++z)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const int bit = codeBit(r, x) ^ codeBit(c, y) ^ codeBit(p, z);
          s.cubArray[cellIndex(x, y, z)] += bit << (8 - i);
        }
  }
  // Zero shift: cubesArray keeps the unshifted cube, cubArray is moved.
  std::copy(std::begin(s.cubArray), std::end(s.cubArray), s.cubesArray);
  moveToZeroPosition(s);
}

void moveToZeroPosition(CubeState& s) {
  const int xp = s.xposition, yp = s.yposition, zp = s.zposition;
  for (int z = 0; z < 8; ++z)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        s.cubArray[cellIndex(x, y, z)] =
            s.cubesArray[cellIndex((x - xp + 8) & 7, (y - yp + 8) & 7, (z - zp + 8) & 7)];
}

void unshiftFromZeroPosition(CubeState& s) {
  const int xp = s.xposition, yp = s.yposition, zp = s.zposition;
  for (int z = 0; z < 8; ++z)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        s.cubesArray[cellIndex(x, y, z)] = s.cubArray[cellIndex((x + xp) & 7, (y + yp) & 7, (z + zp) & 7)];
}

void codeReverse(CubeState& s) {
  for (int i = 0; i < kBaseCubeCount; ++i) {
    int& slot = s.sortCode[3 * i + s.pick];
    slot = switchCode[slot];
  }
}

namespace {

using Keys = std::array<int, kBaseCubeCount>;

// Sorted keys of the base cubes in `slots` after transform t: reflections by
// the low three bits, then the axis permutation t / 8.
Keys transformedKeys(const int (&input)[27], int t) {
  // New (row, column, pillar) taken from these old axes, per permutation.
  static constexpr int kNewFromOld[6][3] = {{2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}};
  Keys keys{};
  for (int m = 0; m < kBaseCubeCount; ++m) {
    int slots[3];
    for (int a = 0; a < 3; ++a) {
      const int slot = input[3 * m + a];
      slots[a] = (t >> a) & 1 ? switchCode[slot] : slot;
    }
    const int* from = kNewFromOld[t / 8];
    keys[m] = slots[from[0]] * 144 + slots[from[1]] * 12 + slots[from[2]];
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace

void findUniqueCode(CubeState& s) {
  // The lexicographically smallest sorted key list over the 48 transforms;
  // on a tie the lowest transform wins, and tied lists are equal anyway.
  Keys best = transformedKeys(s.sortCode, 0);
  for (int t = 1; t < 48; ++t) {
    const Keys keys = transformedKeys(s.sortCode, t);
    if (keys < best) best = keys;
  }
  for (int m = 0; m < kBaseCubeCount; ++m) {
    s.sortCode[3 * m] = best[m] / 144;
    s.sortCode[3 * m + 1] = (best[m] % 144) / 12;
    s.sortCode[3 * m + 2] = best[m] % 12;
  }
}

}  // namespace cube
