// The test of one more row that the row search runs millions of times: the same
// answers as the whole uniformity test, with refuting subsets kept between rows.
#include "hypercube/core/next_row_test.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "hypercube/core/uniformity.h"
#include "tests/hypercube/fixtures.h"
#include "tests/hypercube/random_tables.h"

namespace hypercube::testing {
namespace {

// Rows that fail (drawn at random) far outnumber rows that pass (the table's
// own next row and near copies of it), as in a search; each answer must be the
// full test's, also after many refuting subsets have been kept.
TEST(HypercubeNextRowTest, AnswersAsTheWholeTestUnderEveryPrefixOfTheValidTable) {
  const Codes valid(validTable);
  RowMaker maker;
  for (int n : {0, 1, 4, 9, 14, 18, 21, 23, 24}) {
    NextRowTest test(valid.codes, n);
    ASSERT_TRUE(test.rowsAboveUniform());
    int codes[26][5] = {};
    std::memcpy(codes, valid.codes, sizeof codes);
    int passed = 0;
    const int every = n < 20 ? 50 : 400;  // a passing row costs milliseconds at 20 rows and more
    for (int trial = 0; trial < 4000; ++trial) {
      int* row = codes[n];
      if (trial % every == 0) {
        maker.nearCopy(valid.codes[n], row);
      } else if (trial % every == 1) {
        std::memcpy(row, valid.codes[n], sizeof(int) * 5);
      } else {
        maker.completeRow(row);
      }
      // The rows above are uniform, so the part of the whole test that involves
      // the last row decides (the whole test costs milliseconds a row at 24 rows).
      const bool expected = trial % 100 == 7 ? isUniform(codes, n + 1) : lastRowKeepsUniform(codes, n + 1);
      ASSERT_EQ(test.passes(row), expected) << "rows " << n << " trial " << trial;
      passed += expected;
    }
    EXPECT_GE(passed, 4000 / every) << "rows " << n;
    if (n >= 9) {
      EXPECT_GT(test.keptSubsets(), 10u) << "rows " << n;
    }
  }
}

TEST(HypercubeNextRowTest, NothingPassesBelowRowsThatAreNotUniform) {
  const Codes table(firstRows(validTable, 5) + "/" + firstRows(validTable, 1));
  NextRowTest test(table.codes, 6);
  EXPECT_FALSE(test.rowsAboveUniform());
  const Codes valid(validTable);
  EXPECT_FALSE(test.passes(valid.codes[6]));
  NextRowTest tooMany(valid.codes, 25);  // no 26th row
  EXPECT_FALSE(tooMany.passes(valid.codes[0]));
}

// The subset the whole test reports for a failing last row really spoils the
// table: it holds the last row and is unbalanced in every column.
TEST(HypercubeNextRowTest, ReportedSubsetsSpoilTheTable) {
  const Codes valid(validTable);
  RowMaker maker;
  int reported = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 2 + maker.below(23);
    int codes[26][5] = {};
    std::memcpy(codes, valid.codes, sizeof codes);
    maker.completeRow(codes[n - 1]);
    std::uint32_t subset = 0;
    if (lastRowKeepsUniform(codes, n, &subset)) continue;
    ++reported;
    ASSERT_TRUE((subset >> (n - 1)) & 1u);
    ASSERT_EQ(subset >> n, 0u);
    for (int d = 0; d < 5; ++d) {
      std::uint32_t column = 0;
      for (int i = 0; i < n; ++i) {
        if ((subset >> i) & 1u) column ^= static_cast<std::uint32_t>(codes[i][d]);
      }
      EXPECT_NE(std::popcount(column), 16) << "rows " << n << " column " << d;
    }
  }
  EXPECT_GT(reported, 150);
}

}  // namespace
}  // namespace hypercube::testing
