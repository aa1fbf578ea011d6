// The tesseract: 65536 cells, 39 sum types of 16 cells each, every one wrapping round.
// The cells are copied into a table of side 32, so that a start and an offset (both
// below 16) add up to the index of the wrapped cell without any arithmetic per cell.
#include <algorithm>
#include <memory>

#include "tesseract/core/checker.h"
#include "tools/magic_check/array_check.h"

namespace magic_check {

namespace {

constexpr int side = tesseract::order;
constexpr int cells = side * side * side * side;

Place tesseractPlace(int k) {
  return {(k & 15) + 1, ((k >> 4) & 15) + 1, ((k >> 8) & 15) + 1, (k >> 12) + 1};
}

constexpr int padded(int w, int x, int y, int z) { return w + 32 * x + 1024 * y + 32768 * z; }

}  // namespace

ArrayCheck checkTesseract(const std::vector<int>& planes) {
  ArrayCheck check;
  check.first = *std::min_element(planes.begin(), planes.end()) == 1 ? 1 : 0;
  check.last = check.first + cells - 1;
  check.sumTypes = tesseract::typeCount;
  check.positions = cells;
  check.magicConstant = tesseract::magicConstant + 16LL * check.first;
  check.numbersProblem = numbersOnce(planes.data(), cells, check.first, tesseractPlace);
  if (!check.numbersProblem.empty()) return check;

  std::vector<int> table(32 * 32 * 32 * 32);
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    table[static_cast<std::size_t>(i)] = planes[static_cast<std::size_t>(
        (i & 15) + 16 * ((i >> 5) & 15) + 256 * ((i >> 10) & 15) + 4096 * ((i >> 15) & 15))];

  auto figures = std::make_unique<tesseract::TesseractState>();
  tesseract::TesseractState& s = *figures;
  for (int type = 0; type < tesseract::typeCount; ++type) {
    const auto& labels = tesseract::subTypeLabels(type);
    for (int sub = 0; sub < static_cast<int>(labels.size()); ++sub) {
      tesseract::addCheck(s, type, sub, 0, 0, 0, 0);
      int offsets[side];
      for (std::size_t n = 0; n < side; ++n)
        offsets[n] = padded(s.waddPos[n], s.xaddPos[n], s.yaddPos[n], s.zaddPos[n]);
      for (int k = 0; k < cells; ++k) {
        const int* start = table.data() + padded(k & 15, (k >> 4) & 15, (k >> 8) & 15, k >> 12);
        long long sum = 0;
        for (const int o : offsets) sum += start[o];
        if (sum != check.magicConstant) {
          check.sumFailure = SumFailure{tesseract::typeNames()[static_cast<std::size_t>(type)],
                                        labels[static_cast<std::size_t>(sub)], tesseractPlace(k), sum};
          return check;
        }
      }
    }
  }
  return check;
}

}  // namespace magic_check
