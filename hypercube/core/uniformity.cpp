#include "hypercube/core/uniformity.h"

#include <bit>
#include <cstring>
#include <unordered_set>

namespace hypercube {
namespace {

// Balanced windows of width 2, 4, 8 and 16 as bit sets (index log2 of the
// width; width 1 never balances and keeps an empty set).
struct BalanceTables {
  std::vector<std::uint64_t> bits[5];
  BalanceTables() {
    for (int level = 0; level <= 4; ++level) {
      const int width = 1 << level;
      const std::uint32_t size = 1u << width;
      bits[level].assign(size / 64 + 1, 0);
      for (std::uint32_t v = 0; v < size; ++v) {
        if (2 * std::popcount(v) == width) bits[level][v >> 6] |= std::uint64_t{1} << (v & 63);
      }
    }
  }
};

// Never destroyed: a search thread may still read them while the program exits.
const BalanceTables& balanceTables() {
  static const BalanceTables& tables = *new BalanceTables;
  return tables;
}

// How a window of `width` bits (width >= 2) is checked for balance.
struct Balance {
  const std::uint64_t* bits = nullptr;  // null: width 32, counted directly
  bool test(std::uint32_t v) const {
    return bits ? ((bits[v >> 6] >> (v & 63)) & 1) != 0 : std::popcount(v) == 16;
  }
};

Balance balanceFor(int width) {
  if (width == 32) return {};
  return {balanceTables().bits[std::countr_zero(static_cast<unsigned>(width))].data()};
}

bool balancedWindow(std::uint32_t v, int width) { return width > 1 && balanceFor(width).test(v); }

// Kind of a code's top `width` bits under a shift of half the width:
// 0 periodic, 1 anti-periodic (the halves are complements), -1 neither.
int kindAt(std::uint32_t code, int width) {
  const std::uint32_t window = code >> (32 - width);
  const int half = width / 2;
  const std::uint32_t mask = (1u << half) - 1;
  const std::uint32_t hi = window >> half;
  const std::uint32_t lo = window & mask;
  if (lo == hi) return 0;
  if (lo == (hi ^ mask)) return 1;
  return -1;
}

int familyKind(const std::vector<std::uint32_t>& family, int width) {
  if (family.empty()) return -1;
  const int kind = kindAt(family.front(), width);
  for (std::uint32_t code : family) {
    if (kindAt(code, width) != kind) return -1;
  }
  return kind;
}

// One column after the descent: the parity conditions met by every subset that
// leaves the column unbalanced, and the window whose balance decides the rest.
struct ColumnShape {
  int width = 32;
  std::uint32_t window[25] = {};
  std::uint32_t parityRows[5] = {};
  int parityCount = 0;
};

// Rows 0 to fixedRows - 1 hold codes; with a family, row fixedRows is free and
// takes its kind from the family (the descent stops where the family's codes
// differ in kind).
ColumnShape describeColumn(const std::uint32_t* codes, int fixedRows,
                           const std::vector<std::uint32_t>* family) {
  ColumnShape shape;
  while (shape.width > 1) {
    std::uint32_t antiRows = 0;
    bool descends = true;
    for (int i = 0; i < fixedRows && descends; ++i) {
      const int kind = kindAt(codes[i], shape.width);
      descends = kind >= 0;
      if (kind == 1) antiRows |= 1u << i;
    }
    if (descends && family) {
      const int kind = familyKind(*family, shape.width);
      descends = kind >= 0;
      if (kind == 1) antiRows |= 1u << fixedRows;
    }
    if (!descends) break;
    if (antiRows) shape.parityRows[shape.parityCount++] = antiRows;
    shape.width /= 2;
  }
  for (int i = 0; i < fixedRows; ++i) shape.window[i] = codes[i] >> (32 - shape.width);
  return shape;
}

// The subsets (bit i = row i) meeting every parity condition: base ^ span(basis).
struct Coset {
  bool empty = false;
  std::uint32_t base = 0;
  std::uint32_t basis[25] = {};
  int dim = 0;
};

// Solves parity(s & mask) = 0 for every mask over n rows, and s holds row n - 1
// when lastRowIn is set, by Gauss-Jordan elimination over GF(2).
Coset solveParities(const std::vector<std::uint32_t>& masks, int n, bool lastRowIn) {
  Coset coset;
  std::uint32_t rowMask[26];
  std::uint32_t rhs[26];
  int pivot[26];
  int pivots = 0;
  auto add = [&](std::uint32_t m, std::uint32_t r) {
    for (int j = 0; j < pivots; ++j) {
      if ((m >> pivot[j]) & 1) {
        m ^= rowMask[j];
        r ^= rhs[j];
      }
    }
    if (m == 0) {
      if (r) coset.empty = true;
      return;
    }
    const int bit = std::countr_zero(m);
    for (int j = 0; j < pivots; ++j) {
      if ((rowMask[j] >> bit) & 1) {
        rowMask[j] ^= m;
        rhs[j] ^= r;
      }
    }
    rowMask[pivots] = m;
    rhs[pivots] = r;
    pivot[pivots++] = bit;
  };
  for (std::uint32_t m : masks) add(m, 0);
  if (lastRowIn) add(1u << (n - 1), 1);
  if (coset.empty) return coset;
  std::uint32_t pivotBits = 0;
  for (int j = 0; j < pivots; ++j) {
    pivotBits |= 1u << pivot[j];
    if (rhs[j]) coset.base |= 1u << pivot[j];
  }
  for (int f = 0; f < n; ++f) {
    if ((pivotBits >> f) & 1) continue;
    std::uint32_t v = 1u << f;
    for (int j = 0; j < pivots; ++j) {
      if ((rowMask[j] >> f) & 1) v |= 1u << pivot[j];
    }
    coset.basis[coset.dim++] = v;
  }
  return coset;
}

// The columns that can still balance a subset, plus one unchecked window (the
// free column of a scan) carried along.
struct Lanes {
  int count = 0;
  bool wide = false;  // some lane is 32 bits wide
  Balance balance[5];
  std::uint32_t window[6][25] = {};  // [5] is the carried window
};

struct Table {
  std::uint32_t column[5][25] = {};
  int n = 0;
  Table(const int (*codes)[5], int rows) : n(rows) {
    for (int i = 0; i < rows; ++i) {
      for (int d = 0; d < 5; ++d) column[d][i] = static_cast<std::uint32_t>(codes[i][d]);
    }
  }
};

void addLane(Lanes& lanes, const ColumnShape& shape) {
  if (shape.width == 1) return;  // a single position never balances
  std::memcpy(lanes.window[lanes.count], shape.window, sizeof shape.window);
  lanes.balance[lanes.count] = balanceFor(shape.width);
  lanes.wide = lanes.wide || shape.width == 32;
  ++lanes.count;
}

void collectParities(const ColumnShape& shape, std::vector<std::uint32_t>& masks) {
  masks.insert(masks.end(), shape.parityRows, shape.parityRows + shape.parityCount);
}

std::uint32_t xorOver(const std::uint32_t* window, std::uint32_t subset) {
  std::uint32_t v = 0;
  for (; subset; subset &= subset - 1) v ^= window[std::countr_zero(subset)];
  return v;
}

// Visits every non-empty subset of the coset in Gray-code order and calls
// onUnbalanced(carried window, subset) for each that no lane balances; stops
// (and returns true) as soon as that returns true.
template <bool Wide, class OnUnbalanced>
bool visitUnbalanced(const Lanes& lanes, const Coset& coset, OnUnbalanced&& onUnbalanced) {
  constexpr int carried = 5;
  const int count = lanes.count;
  std::uint32_t current[6];
  std::uint32_t delta[25][6];
  for (int d = 0; d < count; ++d) current[d] = xorOver(lanes.window[d], coset.base);
  current[carried] = xorOver(lanes.window[carried], coset.base);
  for (int j = 0; j < coset.dim; ++j) {
    for (int d = 0; d < count; ++d) delta[j][d] = xorOver(lanes.window[d], coset.basis[j]);
    delta[j][carried] = xorOver(lanes.window[carried], coset.basis[j]);
  }
  auto someBalanced = [&] {
    for (int d = 0; d < count; ++d) {
      const std::uint32_t v = current[d];
      if constexpr (Wide) {
        if (lanes.balance[d].test(v)) return true;
      } else {
        if ((lanes.balance[d].bits[v >> 6] >> (v & 63)) & 1) return true;
      }
    }
    return false;
  };
  std::uint32_t subset = coset.base;
  if (subset != 0 && !someBalanced() && onUnbalanced(current[carried], subset)) return true;
  const std::uint64_t total = std::uint64_t{1} << coset.dim;
  for (std::uint64_t i = 1; i < total; ++i) {
    const int j = std::countr_zero(i);
    const std::uint32_t* step = delta[j];
    for (int d = 0; d < count; ++d) current[d] ^= step[d];
    current[carried] ^= step[carried];
    subset ^= coset.basis[j];
    if (!someBalanced() && onUnbalanced(current[carried], subset)) return true;
  }
  return false;
}

template <class OnUnbalanced>
bool visitUnbalanced(const Lanes& lanes, const Coset& coset, OnUnbalanced&& onUnbalanced) {
  return lanes.wide ? visitUnbalanced<true>(lanes, coset, onUnbalanced)
                    : visitUnbalanced<false>(lanes, coset, onUnbalanced);
}

// The whole table, or (lastRowIn) only the subsets holding its last row. A
// subset found unbalanced in every column goes to *spoiler (bit i = row i).
bool noSpoilingSubset(const int (*codes)[5], int n, bool lastRowIn, std::uint32_t* spoiler) {
  if (n <= 0) return true;
  if (n > 25) return false;
  const Table table(codes, n);
  Lanes lanes;
  std::vector<std::uint32_t> masks;
  for (int d = 0; d < 5; ++d) {
    const ColumnShape shape = describeColumn(table.column[d], n, nullptr);
    collectParities(shape, masks);
    addLane(lanes, shape);
  }
  const Coset coset = solveParities(masks, n, lastRowIn);
  if (coset.empty) return true;
  return !visitUnbalanced(lanes, coset, [spoiler](std::uint32_t, std::uint32_t subset) {
    if (spoiler) *spoiler = subset;
    return true;
  });
}

}  // namespace

void prepareUniformityTables() { balanceTables(); }

bool isUniform(const int (*codes)[5], int n) { return noSpoilingSubset(codes, n, false, nullptr); }

bool lastRowKeepsUniform(const int (*codes)[5], int n, std::uint32_t* spoiler) {
  return noSpoilingSubset(codes, n, true, spoiler);
}

void CellScan::prepare(const int (*codes)[5], int n, int column, const std::vector<std::uint32_t>& family) {
  rowCount_ = n;
  column_ = column;
  family_ = &family;
  mustBalance_.clear();
  rowsAboveUniform_ = false;
  if (n < 1 || n > 25 || column < 0 || column > 4) return;  // no such cell: nothing passes
  std::memset(key_, 0, sizeof key_);
  for (int i = 0; i < n; ++i) {
    for (int d = 0; d < 5; ++d) key_[i][d] = codes[i][d];
  }
  key_[n - 1][column] = 0;
  rowsAboveUniform_ = isUniform(codes, n - 1);
  const Table table(codes, n);
  Lanes lanes;
  std::vector<std::uint32_t> masks;
  ColumnShape freeShape;
  for (int d = 0; d < 5; ++d) {
    if (d == column) {
      freeShape = describeColumn(table.column[d], n - 1, &family);
      collectParities(freeShape, masks);
    } else {
      const ColumnShape shape = describeColumn(table.column[d], n, nullptr);
      collectParities(shape, masks);
      addLane(lanes, shape);
    }
  }
  width_ = freeShape.width;
  std::memcpy(lanes.window[5], freeShape.window, sizeof freeShape.window);
  const Coset coset = solveParities(masks, n, true);
  if (!rowsAboveUniform_ || coset.empty) return;
  if (width_ <= 16) {
    std::vector<bool> seen(std::size_t{1} << width_);
    visitUnbalanced(lanes, coset, [&](std::uint32_t v, std::uint32_t) {
      if (!seen[v]) {
        seen[v] = true;
        mustBalance_.push_back(v);
      }
      return false;
    });
  } else {
    std::unordered_set<std::uint32_t> seen;
    visitUnbalanced(lanes, coset, [&](std::uint32_t v, std::uint32_t) {
      if (seen.insert(v).second) mustBalance_.push_back(v);
      return false;
    });
  }
}

bool CellScan::preparedFor(const int (*codes)[5], int n, int column,
                           const std::vector<std::uint32_t>& family) const {
  if (n != rowCount_ || column != column_ || &family != family_ || n < 1 || n > 25) return false;
  for (int i = 0; i < n; ++i) {
    for (int d = 0; d < 5; ++d) {
      if ((i != n - 1 || d != column) && codes[i][d] != key_[i][d]) return false;
    }
  }
  return true;
}

bool CellScan::passes(int code) const {
  if (!rowsAboveUniform_) return false;
  const std::uint32_t window = static_cast<std::uint32_t>(code) >> (32 - width_);
  for (std::uint32_t v : mustBalance_) {
    if (!balancedWindow(v ^ window, width_)) return false;
  }
  return true;
}

}  // namespace hypercube
