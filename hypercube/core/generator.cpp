/*
 * Checks the base-line table and tests rows of codes for uniformity. A code is a 32-bit word with
 * one bit per position. fillMagicLines turns up to 25 rows of codes into the five magic lines, and
 * testRows always does so before it tests, so the state's magic lines show the rows last tested.
 * validate works out order, warning and verdict from state.baseLines and baseLineAlpha. checkLine,
 * shuffl and swap are small helpers.
 */
#include "hypercube/core/generator.h"

#include <cstdint>

#include "hypercube/core/baselines.h"
#include "hypercube/core/uniformity.h"

namespace hypercube {
namespace {

// A row counts as in use once any cell has a letter pattern, whatever its codes hold.
bool rowHasLetter(const HypercubeState& state, int row) {
  for (int alpha : state.baseLineAlpha[row]) {
    if (alpha != 0) return true;
  }
  return false;
}

// Each code is tested: a product of the codes can wrap to 0 with every cell set.
bool rowHasEmptyCell(const int* codes) {
  for (int c = 0; c < 5; ++c) {
    if (codes[c] == 0) return true;
  }
  return false;
}

// Looks only at the codes, unlike rowHasLetter.
bool rowIsEmpty(const int* codes) {
  for (int c = 0; c < 5; ++c) {
    if (codes[c] != 0) return false;
  }
  return true;
}

std::uint32_t letterSum(const HypercubeState& state, int row) {
  std::uint32_t sum = 0;
  for (int alpha : state.baseLineAlpha[row]) sum += static_cast<std::uint32_t>(alpha);
  return sum;
}

// The letter and completeness checks of one row (a missing cell wins).
void checkRowEntries(HypercubeState& state, int row) {
  // The wrapping sum of the row's five letter patterns must equal the sum of one pattern of each
  // letter; a cell without a letter adds 0 and changes the sum.
  if (letterSum(state, row) != lettersOfFullRow) state.warning = Warning::rowLacksLetter;
  if (rowHasEmptyCell(state.baseLines[row])) state.warning = Warning::partialRow;
}

// The magic lines are refilled even when the test fails.
bool testRows(HypercubeState& state, const int (*codes)[5], int n) {
  fillMagicLines(state, codes, n);
  return isUniform(codes, n);
}

}  // namespace

void generatorInitialize() { prepareUniformityTables(); }

void fillMagicLines(HypercubeState& state, const int (*codes)[5], int n) {
  for (int d = 0; d < 5; ++d) {
    int* line = magicLine(state, d);
    for (int t = 0; t < 32; ++t) {
      std::uint32_t value = 0;
      for (int i = 0; i < n; ++i) {
        // Entry t takes bit 31 - t of each row's code and sets it as bit i, so 25 rows give values
        // from 0 to 2^25 - 1.
        value |= ((static_cast<std::uint32_t>(codes[i][d]) >> (31 - t)) & 1u) << i;
      }
      line[t] = static_cast<int>(value);
    }
  }
}

bool checkCube(HypercubeState& state, const int* v, const int* w, const int* x, const int* y, const int* z,
               int n) {
  // Only 25 rows fit in codes; on this early return the magic lines are left as they were.
  if (n < 0 || n > 25) return false;
  int codes[25][5] = {};
  const int* columns[5] = {v, w, x, y, z};
  for (int i = 0; i < n; ++i) {
    // The five column arrays are gathered into rows, the layout testRows reads.
    for (int d = 0; d < 5; ++d) codes[i][d] = columns[d][i];
  }
  return testRows(state, codes, n);
}

void validate(HypercubeState& state, bool scanning) {
  state.warning = Warning::none;
  state.order = 25;
  // order becomes the first empty row from row 1 on, or 25. With rows 0 to 2 filled and row 3
  // empty, order is 3. Row 0 is never tested here, so order is at least 1, and row 25 is read as
  // well, so baseLines needs 26 rows.
  for (int row = 1; row <= 25; ++row) {
    if (rowIsEmpty(state.baseLines[row])) {
      state.order = row;
      break;
    }
  }
  // Later warnings overwrite earlier ones, except firstRowIncomplete, which ends the loop.
  for (int row = 0; row < 25 && state.warning != Warning::firstRowIncomplete; ++row) {
    if (!rowHasLetter(state, row)) continue;
    checkRowEntries(state, row);
    // Any row at or above a row in use that has no letter makes this a skipped row.
    for (int above = row; above >= 0; --above) {
      if (!rowHasLetter(state, above)) state.warning = Warning::skippedRow;
    }
    if (rowHasEmptyCell(state.baseLines[0])) state.warning = Warning::firstRowIncomplete;
  }
  // An empty table has nothing to verify.
  if (state.warning == Warning::none && rowHasEmptyCell(state.baseLines[0]))
    state.warning = Warning::firstRowIncomplete;

  if (state.warning == Warning::none) {
    // The assignments that follow override one another: complete beats passedScanning, which beats
    // passed. So a full 25-row table that passes while scanning is complete.
    if (testRows(state, state.baseLines, state.order)) {
      state.good = Verdict::passed;
      if (scanning) state.good = Verdict::passedScanning;
      if (state.order == 25) state.good = Verdict::complete;
    } else {
      state.good = Verdict::incompatible;
    }
    return;
  }
  // For skippedRow and firstRowIncomplete, and for any warning when not scanning, good keeps
  // whatever value it had.
  if ((state.warning == Warning::partialRow || state.warning == Warning::rowLacksLetter) && scanning) {
    // A scan completes the last row: only the rows above it must be sound.
    const Warning lastRowWarning = state.warning;
    state.warning = Warning::none;
    // Every row in use except the last is checked: with order 4, rows 0 to 2 are checked while row
    // 3 is being scanned.
    for (int row = 0; row <= state.order - 2; ++row) checkRowEntries(state, row);
    if (state.warning != Warning::none) {
      state.good = Verdict::none;
      return;
    }
    // The test runs on the rows above only, and the magic lines are refilled from them.
    const bool passed = testRows(state, state.baseLines, state.order - 1);
    // The last row's warning is put back so it is still shown.
    state.warning = lastRowWarning;
    state.good = passed ? Verdict::rowsAbovePassed : Verdict::none;
  }
}

void generator(HypercubeState& state, const int (*codes)[5], int n, int& ok) {
  // The caller must set ok beforehand, since a failure leaves it unchanged.
  if (n >= 0 && n <= 25 && testRows(state, codes, n)) ok = 1;
}

bool checkLine(const int* codes, int n) {
  if (n < 0 || n > 5) return false;  // more than five codes cannot share 32 positions evenly
  int counts[32] = {};
  for (int position = 0; position < 32; ++position) {
    int combination = 0;
    for (int i = 0; i < n; ++i) {
      // Bits are read from the low end here; the 32 positions are the same set either way, so the
      // counts are too. With n = 2, each of the 4 combinations must occur 8 times. With n = 0, the
      // single combination 0 occurs 32 times, so the test passes.
      combination |= ((static_cast<std::uint32_t>(codes[i]) >> position) & 1u) << i;
    }
    ++counts[combination];
  }
  for (int combination = 0; combination < (1 << n); ++combination) {
    if (counts[combination] != 32 >> n) return false;
  }
  return true;
}

// p is read as the digits (p/24)%5, (p/6)%4, (p/2)%3 and p%2. Each digit picks which of the values
// not yet placed moves into the next place, so 0 to 119 give the 120 orders, and p = 0 leaves the
// values as they are.
void shuffl(int* a, int* b, int* c, int* d, int* e, int p) {
  int* values[5] = {a, b, c, d, e};
  // swap exchanges the ints the pointers point to, so a to e themselves change; an offset of 0
  // swaps a value with itself.
  swap(values[0], values[0 + (p / 24) % 5]);
  swap(values[1], values[1 + (p / 6) % 4]);
  swap(values[2], values[2 + (p / 2) % 3]);
  swap(values[3], values[3 + p % 2]);
}

// Works when a and b are the same pointer.
void swap(int* a, int* b) {
  const int kept = *a;
  *a = *b;
  *b = kept;
}

}  // namespace hypercube
