// The generator's small routines: permutations, the column balance test, and
// the uniformity test called with columns.
#include "hypercube/core/generator.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "hypercube/core/baselines.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

std::array<int, 5> shuffled(int p) {
  std::array<int, 5> v = {0, 1, 2, 3, 4};
  shuffl(&v[0], &v[1], &v[2], &v[3], &v[4], p);
  return v;
}

TEST(HypercubeGenerator, ShufflOrders) {
  EXPECT_EQ(shuffled(0), (std::array<int, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(shuffled(1), (std::array<int, 5>{0, 1, 2, 4, 3}));
  EXPECT_EQ(shuffled(24), (std::array<int, 5>{1, 0, 2, 3, 4}));
  EXPECT_EQ(shuffled(119), (std::array<int, 5>{4, 0, 1, 2, 3}));
  std::set<std::array<int, 5>> orders;
  for (int p = 0; p < 120; ++p) orders.insert(shuffled(p));
  EXPECT_EQ(orders.size(), 120u);
  int a = 3, b = 8;
  swap(&a, &b);
  EXPECT_EQ(a, 8);
  EXPECT_EQ(b, 3);
}

TEST(HypercubeGenerator, CheckLine) {
  // A0, B0, C0, D0 and E0 spell the 32 positions in binary: every combination once.
  const int letters[5] = {lineCode(0, 0), lineCode(1, 0), lineCode(2, 0), lineCode(3, 0), lineCode(4, 0)};
  EXPECT_TRUE(checkLine(letters, 5));
  EXPECT_TRUE(checkLine(letters, 0));
  const int sameTwice[2] = {lineCode(4, 9), lineCode(4, 9)};
  EXPECT_TRUE(checkLine(sameTwice, 1));
  EXPECT_FALSE(checkLine(sameTwice, 2));
  const int six[6] = {letters[0], letters[1], letters[2], letters[3], letters[4], letters[0]};
  EXPECT_FALSE(checkLine(six, 6));
  const int unbalanced[1] = {0x0000000F};
  EXPECT_FALSE(checkLine(unbalanced, 1));
}

TEST(HypercubeGenerator, CheckCubeTakesColumnsAndFillsTheMagicLines) {
  generatorInitialize();
  const Codes valid(validTable);
  const Codes lenient(firstRows(validTable, 21) + "/" + lenientRow22);
  int columns[5][25];
  HypercubeState state;
  for (const Codes* table : {&valid, &lenient}) {
    for (int i = 0; i < 25; ++i) {
      for (int d = 0; d < 5; ++d) columns[d][i] = table->codes[i][d];
    }
    const bool passed =
        checkCube(state, columns[0], columns[1], columns[2], columns[3], columns[4], table->n);
    EXPECT_EQ(passed, table == &valid);
    // Bit i of entry t of the v line is position t of row i's v base line.
    for (int t = 0; t < 32; ++t) {
      for (int i = 0; i < table->n; ++i) {
        ASSERT_EQ((state.rows[t] >> i) & 1, (table->codes[i][0] >> (31 - t)) & 1);
      }
    }
  }
  int ok = 0;
  generator(state, lenient.codes, 22, ok);
  EXPECT_EQ(ok, 0);
  generator(state, valid.codes, 25, ok);
  EXPECT_EQ(ok, 1);
  generator(state, lenient.codes, 22, ok);
  EXPECT_EQ(ok, 1);  // left alone on failure
}

}  // namespace
}  // namespace hypercube::testing
