// The cube: 512 cells, 20 sum types of eight cells each, every one wrapping round.
#include <algorithm>

#include "cube/core/checker.h"
#include "tools/magic_check/array_check.h"

namespace magic_check {

namespace {

// Maps a flat index, with x fastest (k = x + 8y + 64z), to a one-based place; k = 73, for example,
// gives (2, 2, 2).
Place cubePlace(int k) { return {(k & 7) + 1, ((k >> 3) & 7) + 1, (k >> 6) + 1}; }

}  // namespace

ArrayCheck checkCube(const int* planes) {
  constexpr int cells = cube::kCells;
  ArrayCheck check;
  // An array whose smallest number is 1 is taken as one-based; otherwise it is taken as
  // zero-based. Each eight-cell sum then grows by 8, hence 8 * first in the constant.
  check.first = *std::min_element(planes, planes + cells) == 1 ? 1 : 0;
  check.last = check.first + cells - 1;
  check.sumTypes = cube::kCheckTypeCount;
  check.positions = cells;
  check.magicConstant = cube::kMagicConstant + 8 * check.first;
  check.numbersProblem = numbersOnce(planes, cells, check.first, cubePlace);
  if (!check.numbersProblem.empty()) return check;

  cube::CubeState scratch;
  cube::vector cells8[8];
  for (int type = 0; type < cube::kCheckTypeCount; ++type)
    for (int sub = 0; sub < cube::subTypeCounts[type]; ++sub) {
      // Built at start (0,0,0), so cells8 holds the figure's eight cells as offsets, which are
      // then added to every start.
      cube::addCheck(scratch, type, sub, 0, 0, 0, cells8);
      int offsets[8][3];
      for (int n = 0; n < 8; ++n) {
        offsets[n][0] = static_cast<int>(cells8[n].x);
        offsets[n][1] = static_cast<int>(cells8[n].y);
        offsets[n][2] = static_cast<int>(cells8[n].z);
      }
      for (int k = 0; k < cells; ++k) {
        const int x = k & 7, y = (k >> 3) & 7, z = k >> 6;
        long long sum = 0;
        for (const auto& o : offsets)
          sum += planes[((x + o[0]) & 7) + 8 * ((y + o[1]) & 7) + 64 * ((z + o[2]) & 7)];
        // The first wrong sum ends the check, so at most one failure is reported.
        if (sum != check.magicConstant) {
          check.sumFailure =
              SumFailure{cube::typeLabels[type], cube::subTypeLabels[type][sub], cubePlace(k), sum};
          return check;
        }
      }
    }
  return check;
}

}  // namespace magic_check
