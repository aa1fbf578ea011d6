#pragma once

#include <cstdint>
#include <memory>

// The four searches for base lines that keep the table uniform. A search works
// on its own copy of the table, so the table is never changed by it and a
// search can run on a worker thread (see SearchWorker) while the table stays
// with the window. Its random draws come from a generator of its own, seeded
// when it starts, and every candidate it reports passes the exact uniformity
// test and is reported once.
namespace hypercube {

// A candidate for the list: a whole row (five codes, columns v to z) or one
// line.
struct Candidate {
  int codes[5] = {};
  int size = 0;  // 5 for a row, 1 for a line
};

class Search {
 public:
  virtual ~Search() = default;
  // One trial: true when it found a candidate it had not found before (put
  // into `found`).
  virtual bool trial(Candidate& found) = 0;
  // True once every candidate has been tried; the row search never is, unless
  // no row can fit at all.
  virtual bool exhausted() const = 0;
  // How many candidates the list holds: the search stops when it is full.
  virtual int capacity() const = 0;
};

// Row search ("SEARCH"): rows 0 to order - 1 are in use and row `order` (0 to
// 24) is filled. Each trial draws a permutation and the B, C, D and E indexes
// (in this order, each reduced with a remainder), arranges A0 and the four
// lines with shuffl and tests the row; up to 25 distinct rows are listed.
std::unique_ptr<Search> rowSearch(const int (*codes)[5], int order, std::uint64_t seed);

// D scan ("SCAN D'S"): D0 to D127 in this order in cell (order - 1, column),
// whatever that cell holds now; up to 125 are listed.
std::unique_ptr<Search> dScan(const int (*codes)[5], int order, int column);

// E scan ("SCAN E's"): every E line once, in an order drawn from the seed, in
// cell (order - 1, column); up to 125 are listed. Ends after all 32768.
std::unique_ptr<Search> eScan(const int (*codes)[5], int order, int column, std::uint64_t seed);

// E group search ("E GROUP"): group holds the member - 1 E lines of the column
// and then the free cell (1 <= member <= 5). Every E line once, in an order
// drawn from the seed, is tested with the column balance test together with
// them; up to 125 are listed. Finds nothing when the lines above are not
// balanced (see eGroupCompatible).
std::unique_ptr<Search> eGroupSearch(const int* group, int member, std::uint64_t seed);

// True when the member - 1 E lines above the free cell are balanced together.
bool eGroupCompatible(const int* group, int member);

}  // namespace hypercube
