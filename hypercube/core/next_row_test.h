#pragma once

#include <cstdint>
#include <vector>

namespace hypercube {

// The XOR over some fixed rows, per column: it refutes every row whose XOR
// with it is unbalanced in all five columns.
struct RowRefuter {
  std::uint32_t columns[5];
};

// The exact uniformity test of one more row below fixed rows, made fast for a
// search that tries millions of rows under the same table. A row fails as soon
// as some subset of the rows holding it is unbalanced in every column; such a
// subset, found once by the full test, is kept (as the XOR of its fixed rows)
// and refutes most later rows in a few popcounts. Only rows that no kept subset
// refutes go through the full test, so the answers are those of the full test.
class NextRowTest {
 public:
  // Rows 0 to n - 1 of codes stay fixed (0 <= n <= 24); the tested row is row n.
  NextRowTest(const int (*codes)[5], int n);

  // True when rows 0 to n - 1 are uniform: otherwise no row passes.
  bool rowsAboveUniform() const { return rowsUniform_; }

  // Exact: true when the fixed rows and `row` (columns v to z) are uniform
  // together.
  bool passes(const int* row);

  // How many refuting subsets are kept (for tests and benchmarks).
  std::size_t keptSubsets() const;

 private:
  // Enough for every refuting subset a search meets on the tables tried so
  // far (a few hundred per list); the oldest is replaced beyond that.
  static constexpr std::size_t keptPerList = 1024;

  void keep(std::vector<RowRefuter>& list, std::uint32_t subset);

  int codes_[26][5] = {};
  int n_ = 0;
  bool rowsUniform_ = false;
  // The refuting subsets kept, by the column of the E line of the rows they
  // refuted (a subset that can refute such rows holds an odd number of E lines
  // in that column and an even number in the others); [5] for rows without an
  // E line.
  std::vector<RowRefuter> kept_[6];
};

}  // namespace hypercube
