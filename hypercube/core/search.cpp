/*
 * Builds the four searches behind the Search interface. A row search draws whole random rows and
 * tests them with NextRowTest. Two cell scans walk one letter's family of lines through a CellScan
 * that is prepared once for the free cell of the last row. An E group search fills the free member
 * of a column's group and tests it with checkLine. Each search owns its own state and draws from
 * its own seed, and the factory functions at the end are the only way to reach these classes.
 */
#include "hypercube/core/search.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/next_row_test.h"
#include "hypercube/core/search_random.h"
#include "hypercube/core/uniformity.h"

namespace hypercube {
namespace {

// Codes of every line of one letter, indexes 0 to linesPerLetter[letter] - 1 in index order, so a
// try order of indexes maps straight onto this vector.
std::vector<std::uint32_t> familyOf(int letter) {
  std::vector<std::uint32_t> family;
  for (int k = 0; k < linesPerLetter[letter]; ++k) {
    family.push_back(static_cast<std::uint32_t>(lineCode(letter, k)));
  }
  return family;
}

// The indexes 0 to count - 1 in an order drawn from `random` (Fisher-Yates).
std::vector<int> drawnOrder(int count, SearchRandom& random) {
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Each step swaps slot i with a slot drawn from 0 to i, so every index appears exactly once;
  // with count 1 the loop does not run and the order is {0}.
  for (int i = count - 1; i > 0; --i) {
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.below(i + 1))]);
  }
  return order;
}

// A one-line candidate: size 1, with codes[1] to codes[4] left at 0.
Candidate lineCandidate(int code) {
  Candidate c;
  c.codes[0] = code;
  c.size = 1;
  return c;
}

class RowSearch final : public Search {
 public:
  // An order outside 0 to 24 leaves valid_ false, so exhausted() is true at once; the test is then
  // built with order 0 rather than with the bad value.
  RowSearch(const int (*codes)[5], int order, std::uint64_t seed)
      : valid_(order >= 0 && order <= 24), test_(codes, valid_ ? order : 0), random_(seed) {}

  bool trial(Candidate& found) override {
    if (exhausted()) return false;
    // Draws come in a fixed sequence (the permutation, then the B, C, D and E indexes), which is
    // why one seed always reproduces the same rows; reordering these calls changes every proposal.
    const int p = random_.below(120);
    int a = lineCode(0, 0);
    int b = lineCode(1, random_.below(2));
    int c = lineCode(2, random_.below(8));
    int d = lineCode(3, random_.below(128));
    int e = lineCode(4, random_.below(32768));
    shuffl(&a, &b, &c, &d, &e, p);
    const int row[5] = {a, b, c, d, e};
    if (!test_.passes(row)) return false;
    // A row that passes again is rejected by a linear compare with the earlier finds, which stays
    // short because the worker stops at 25.
    for (const Candidate& earlier : found_) {
      if (std::memcmp(earlier.codes, row, sizeof row) == 0) return false;
    }
    std::memcpy(found.codes, row, sizeof row);
    found.size = 5;
    found_.push_back(found);
    return true;
  }

  // Once the rows above are not uniform, no row can fit, and only then does the row search end by
  // exhaustion.
  bool exhausted() const override { return !valid_ || !test_.rowsAboveUniform(); }
  int capacity() const override { return 25; }

 private:
  bool valid_;
  NextRowTest test_;
  SearchRandom random_;
  std::vector<Candidate> found_;
};

// A scan of one cell of the last row: each line of a family once, in the given
// order, with the exact test prepared once for the cell.
class CellSearch final : public Search {
 public:
  CellSearch(const int (*codes)[5], int order, int column, int letter, std::vector<int> tryOrder)
      : family_(familyOf(letter)), order_(std::move(tryOrder)) {
    // Out of range, scan_ stays unprepared, so passes() rejects every code and the scan runs
    // through its whole order finding nothing.
    if (order >= 1 && order <= 25 && column >= 0 && column < 5) scan_.prepare(codes, order, column, family_);
  }

  bool trial(Candidate& found) override {
    if (exhausted()) return false;
    // next_ advances before the test, so each index is tried once and exhausted() turns true after
    // 128 trials for D or 32768 for E.
    const int code = static_cast<int>(family_[static_cast<std::size_t>(order_[next_++])]);
    if (!scan_.passes(code)) return false;
    found = lineCandidate(code);
    return true;
  }

  bool exhausted() const override { return next_ >= order_.size(); }
  int capacity() const override { return 125; }

 private:
  // Declared before scan_ and const, so it is built before prepare() takes its address and is
  // never reallocated while the scan points at it.
  const std::vector<std::uint32_t> family_;  // owned: the scan keeps a pointer to it
  std::vector<int> order_;
  std::size_t next_ = 0;
  CellScan scan_;  // passes nothing unless prepared
};

class EGroupSearch final : public Search {
 public:
  EGroupSearch(const int* group, int member, std::uint64_t seed) : member_(member) {
    SearchRandom random(seed);
    // When the lines above do not balance, order_ stays empty and the search is exhausted before
    // its first trial.
    if (eGroupCompatible(group, member)) order_ = drawnOrder(32768, random);
    std::copy(group, group + 5, group_);
  }

  bool trial(Candidate& found) override {
    if (exhausted()) return false;
    const int code = lineCode(4, order_[next_++]);
    // Only the free slot member_ - 1 is overwritten, so the lines above stay fixed across trials.
    group_[member_ - 1] = code;
    if (!checkLine(group_, member_)) return false;
    found = lineCandidate(code);
    return true;
  }

  bool exhausted() const override { return next_ >= order_.size(); }
  int capacity() const override { return 125; }

 private:
  int group_[5] = {};
  int member_;
  std::vector<int> order_;  // empty when nothing can be balanced with the column
  std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<Search> rowSearch(const int (*codes)[5], int order, std::uint64_t seed) {
  return std::make_unique<RowSearch>(codes, order, seed);
}

std::unique_ptr<Search> dScan(const int (*codes)[5], int order, int column) {
  // Fixed order 0 to 127, so the D scan needs no seed.
  std::vector<int> inOrder(128);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  return std::make_unique<CellSearch>(codes, order, column, 3, std::move(inOrder));
}

std::unique_ptr<Search> eScan(const int (*codes)[5], int order, int column, std::uint64_t seed) {
  SearchRandom random(seed);
  return std::make_unique<CellSearch>(codes, order, column, 4, drawnOrder(32768, random));
}

std::unique_ptr<Search> eGroupSearch(const int* group, int member, std::uint64_t seed) {
  return std::make_unique<EGroupSearch>(group, member, seed);
}

bool eGroupCompatible(const int* group, int member) {
  if (member < 1 || member > 5) return false;
  // Member 1 has no lines above it and is always compatible; otherwise the member - 1 lines above
  // are checked together.
  return member == 1 || checkLine(group, member - 1);
}

}  // namespace hypercube
