#include "hypercube/core/next_row_test.h"

#include <bit>
#include <cstring>
#include <utility>

#include "hypercube/core/uniformity.h"

namespace hypercube {
namespace {

// The column of the first E line of a row (the only codes whose second half
// complements their first), or 5 when it has none.
int eColumnOf(const int* row) {
  for (int d = 0; d < 5; ++d) {
    const auto code = static_cast<std::uint32_t>(row[d]);
    if ((((code >> 16) ^ code) & 0xFFFFu) == 0xFFFFu) return d;
  }
  return 5;
}

// The first of `count` refuters that refutes `row`, or count.
template <class Popcount>
inline std::size_t scanRefuters(const RowRefuter* list, std::size_t count, const int* row,
                                Popcount popcount) {
  for (std::size_t i = 0; i < count; ++i) {
    bool refutes = true;
    for (int d = 0; d < 5 && refutes; ++d) {
      refutes = popcount(list[i].columns[d] ^ static_cast<std::uint32_t>(row[d])) != 16;
    }
    if (refutes) return i;
  }
  return count;
}

// Bit counting by halves, for machines without a popcount instruction.
int countBits(std::uint32_t v) {
  v = v - ((v >> 1) & 0x55555555u);
  v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
  v = (v + (v >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((v * 0x01010101u) >> 24);
}

std::size_t firstRefuterPortable(const RowRefuter* list, std::size_t count, const int* row) {
  return scanRefuters(list, count, row, countBits);
}

// Nearly every tried row ends in this loop: where the processor has a popcount
// instruction it is used (chosen at run time, so the program still runs on
// any x86-64).
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("popcnt"))) std::size_t firstRefuterWithPopcount(const RowRefuter* list,
                                                                       std::size_t count, const int* row) {
  return scanRefuters(list, count, row, [](std::uint32_t v) { return __builtin_popcount(v); });
}

std::size_t firstRefuter(const RowRefuter* list, std::size_t count, const int* row) {
  static const auto chosen = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") ? firstRefuterWithPopcount : firstRefuterPortable;
  }();
  return chosen(list, count, row);
}
#else
std::size_t firstRefuter(const RowRefuter* list, std::size_t count, const int* row) {
  return firstRefuterPortable(list, count, row);
}
#endif

}  // namespace

NextRowTest::NextRowTest(const int (*codes)[5], int n) : n_(n) {
  if (n < 0 || n > 24) return;
  std::memcpy(codes_, codes, sizeof(int) * 5 * static_cast<std::size_t>(n));
  rowsUniform_ = isUniform(codes_, n);
}

bool NextRowTest::passes(const int* row) {
  if (!rowsUniform_) return false;
  std::vector<RowRefuter>& list = kept_[eColumnOf(row)];
  const std::size_t i = firstRefuter(list.data(), list.size(), row);
  if (i < list.size()) {
    // Subsets that refute often drift to the front of the list.
    if (i > 0) std::swap(list[i], list[i / 2]);
    return false;
  }
  std::memcpy(codes_[n_], row, sizeof(int) * 5);
  std::uint32_t subset = 0;
  const bool uniform = lastRowKeepsUniform(codes_, n_ + 1, &subset);
  if (!uniform) keep(list, subset & ~(1u << n_));
  return uniform;
}

void NextRowTest::keep(std::vector<RowRefuter>& list, std::uint32_t subset) {
  RowRefuter refuter{};
  for (std::uint32_t rows = subset; rows; rows &= rows - 1) {
    const int i = std::countr_zero(rows);
    for (int d = 0; d < 5; ++d) refuter.columns[d] ^= static_cast<std::uint32_t>(codes_[i][d]);
  }
  if (list.size() < keptPerList) {
    list.push_back(refuter);
  } else {
    list.back() = refuter;  // the one that refuted least lately
  }
}

std::size_t NextRowTest::keptSubsets() const {
  std::size_t count = 0;
  for (const auto& list : kept_) count += list.size();
  return count;
}

}  // namespace hypercube
