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

// Where the machine has a popcount instruction, the loop that nearly every
// tried row ends in uses it (a library call otherwise).
#if defined(__x86_64__) && defined(__GNUC__)
#define WITH_POPCOUNT_INSTRUCTION __attribute__((target_clones("popcnt", "default")))
#else
#define WITH_POPCOUNT_INSTRUCTION
#endif

// The first of `count` refuters that refutes `row`, or count.
WITH_POPCOUNT_INSTRUCTION
std::size_t firstRefuter(const RowRefuter* list, std::size_t count, const int* row) {
  for (std::size_t i = 0; i < count; ++i) {
    bool refutes = true;
    for (int d = 0; d < 5 && refutes; ++d) {
      refutes = std::popcount(list[i].columns[d] ^ static_cast<std::uint32_t>(row[d])) != 16;
    }
    if (refutes) return i;
  }
  return count;
}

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
