#pragma once

#include <cstdint>
#include <vector>

// The uniformity test: the first n rows of a table of base lines can be part of
// a hypercube only when the exclusive or of their base lines yields every n-bit
// value equally often (2^25 >> n times) over the 2^25 cells.
//
// The test works on subsets of rows instead of cells. The number of cells
// holding value m is 2^-n times the sum, over all subsets s of the rows, of
// (-1)^(parity of s & m) times the product over the five columns of (32 - 2 x
// the ones of the column's XOR over s). So the counts are uniform exactly when
// every non-empty subset has a column whose XOR over it is balanced (sixteen
// ones). A column whose codes are all periodic or anti-periodic under a shift of
// half their width is balanced for every s holding an odd number of
// anti-periodic codes, and for the others exactly when the upper half of its XOR
// is; descending level by level leaves a few parity conditions and a narrow
// window per column, so only the subsets meeting every parity condition (about
// 2^20 of the 2^25 for a full table) need a look.
namespace hypercube {

// Builds the lookup tables of the test once (otherwise built on first use).
void prepareUniformityTables();

// Exact test of rows 0 to n - 1 of codes (n from 0 to 25; more rows than 25 can
// never be uniform). Works for any ints, not only base lines of the catalogue.
bool isUniform(const int (*codes)[5], int n);

// The part of the test that involves the last row: true when no subset holding
// row n - 1 spoils the uniformity. Together with isUniform(codes, n - 1) it is
// the whole test of n rows. When it fails and `spoiler` is given, *spoiler
// receives a subset of the rows (bit i = row i, row n - 1 included) whose XOR
// is unbalanced in every column.
bool lastRowKeepsUniform(const int (*codes)[5], int n, std::uint32_t* spoiler = nullptr);

// The exact test prepared for one cell of the last row that takes each code of a
// family in turn (the D and E scans). Preparing costs one pass over the subsets
// of the rows above that could spoil the table; it leaves the set of windows
// that the candidate must balance, so each candidate costs a few popcounts.
class CellScan {
 public:
  // Prepares the test of rows 0 to n - 1 (1 <= n <= 25) with the cell
  // (n - 1, column) free; its current content is ignored. `family` holds every
  // code that will be tried there and must outlive the scan.
  void prepare(const int (*codes)[5], int n, int column, const std::vector<std::uint32_t>& family);
  // True when prepared for these rows, this free cell and this family (the free
  // cell's content does not matter).
  bool preparedFor(const int (*codes)[5], int n, int column, const std::vector<std::uint32_t>& family) const;
  // The exact test of the prepared table with `code` in the free cell (a code of
  // the family).
  bool passes(int code) const;

 private:
  int rowCount_ = -1;
  int column_ = 0;
  const std::vector<std::uint32_t>* family_ = nullptr;
  int key_[25][5] = {};
  bool rowsAboveUniform_ = false;
  int width_ = 32;                          // window width of the free column
  std::vector<std::uint32_t> mustBalance_;  // windows the candidate must balance
};

}  // namespace hypercube
