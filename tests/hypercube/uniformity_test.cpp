// The exact uniformity test against its slow forms, and the prepared scans
// against the full test.
#include "hypercube/core/uniformity.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "tests/hypercube/fixtures.h"
#include "tests/hypercube/random_tables.h"
#include "tests/hypercube/references.h"

namespace hypercube::testing {
namespace {

TEST(HypercubeUniformity, ValidTableAndItsPrefixesPass) {
  const Codes table(validTable);
  for (int n = 0; n <= 25; ++n) EXPECT_TRUE(isUniform(table.codes, n)) << n;
  EXPECT_TRUE(countingTest(table.codes, 25));
}

TEST(HypercubeUniformity, RefusesTablesTheLenientCountAccepts) {
  const Codes table14(lenientTable14);
  const Codes table22(firstRows(validTable, 21) + "/" + lenientRow22);
  for (const Codes* table : {&table14, &table22}) {
    EXPECT_TRUE(countingTest(table->codes, table->n, true));
    EXPECT_FALSE(countingTest(table->codes, table->n));
    EXPECT_FALSE(isUniform(table->codes, table->n));
    EXPECT_TRUE(isUniform(table->codes, table->n - 1));
  }
}

TEST(HypercubeUniformity, SmallCasesFollowTheDefinition) {
  const Codes table(validTable);
  int row[5];
  std::memcpy(row, table.codes[0], sizeof row);
  int same[2][5];
  std::memcpy(same[0], row, sizeof row);
  std::memcpy(same[1], row, sizeof row);
  EXPECT_TRUE(isUniform(same, 1));   // any complete row alone
  EXPECT_FALSE(isUniform(same, 2));  // the same row twice
  const int empty[1][5] = {};
  EXPECT_FALSE(isUniform(empty, 1));
  int tooMany[26][5] = {};
  std::memcpy(tooMany, table.codes, sizeof table.codes);
  EXPECT_FALSE(isUniform(tooMany, 26));
}

// Any ints, including empty cells, repeated lines and codes outside the
// catalogue: the fast test against every subset of rows.
TEST(HypercubeUniformity, AgreesWithTheSubsetDefinitionOnArbitraryCodes) {
  RowMaker maker;
  int agreed = 0;
  int uniform = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    const int n = 1 + maker.below(11);
    int codes[25][5] = {};
    for (int i = 0; i < n; ++i) {
      const int kind = maker.below(10);
      if (kind < 6) {
        maker.completeRow(codes[i]);
      } else if (kind < 8 && i > 0) {
        maker.nearCopy(codes[maker.below(i)], codes[i]);
      } else {
        maker.completeRow(codes[i]);
        const int d = maker.below(5);
        codes[i][d] = kind == 8 ? 0 : static_cast<int>(maker.random() & 0x7FFFFFFF);
      }
    }
    const bool expected = subsetTest(codes, n);
    uniform += expected;
    agreed += isUniform(codes, n) == expected;
    if (n > 1) {
      const bool lastRowPart = isUniform(codes, n - 1) && lastRowKeepsUniform(codes, n);
      agreed += lastRowPart == expected;
    } else {
      agreed += isUniform(codes, 1) == expected;
    }
  }
  EXPECT_EQ(agreed, 3000);
  EXPECT_GT(uniform, 100);  // both answers are well represented
}

// Tables of the catalogue against the counting form over the cells: a uniform
// prefix of the valid table and a last row drawn at random, taken from it with
// one or two lines changed (a near copy), or a near copy of an earlier row.
TEST(HypercubeUniformity, AgreesWithTheCountingTestOnCatalogueTables) {
  const Codes valid(validTable);
  RowMaker maker;
  int passed = 0;
  int cases = 0;
  for (int n : {3, 6, 9, 12, 14, 16, 18, 19, 20, 21, 22, 23, 24, 25}) {
    for (int kind = 0; kind < 3; ++kind) {
      int codes[25][5] = {};
      std::memcpy(codes, valid.codes, sizeof codes);
      int* last = codes[n - 1];
      if (kind == 0) maker.completeRow(last);
      if (kind == 1) maker.nearCopy(valid.codes[n - 1], last);
      if (kind == 2) maker.nearCopy(valid.codes[maker.below(n - 1)], last);
      const bool expected = countingTest(codes, n);
      EXPECT_EQ(isUniform(codes, n), expected) << "rows " << n << " kind " << kind;
      passed += expected;
      ++cases;
    }
  }
  EXPECT_GT(passed, 3);
  EXPECT_LT(passed, cases);
}

std::vector<std::uint32_t> family(int letter) {
  std::vector<std::uint32_t> codes;
  for (int k = 0; k < linesPerLetter[letter]; ++k) {
    codes.push_back(static_cast<std::uint32_t>(lineCode(letter, k)));
  }
  return codes;
}

// The prepared scan of a free cell gives, for every candidate, the answer of the
// whole test with the candidate typed in.
TEST(HypercubeUniformity, PreparedScanMatchesTheFullTest) {
  const Codes valid(validTable);
  const auto dLines = family(3);
  const auto eLines = family(4);
  RowMaker maker;
  int scans = 0;
  int hits = 0;
  for (int n : {2, 5, 11, 17, 21, 23, 25}) {
    for (int variant = 0; variant < 3; ++variant) {
      int codes[25][5] = {};
      std::memcpy(codes, valid.codes, sizeof codes);
      if (variant == 1) maker.nearCopy(valid.codes[maker.below(n)], codes[n - 1]);
      if (variant == 2 && n > 2) maker.nearCopy(valid.codes[0], codes[1]);  // rows above fail
      for (int letter : {3, 4}) {
        const auto& lines = letter == 3 ? dLines : eLines;
        int column = 0;
        while (codes[n - 1][column] % letterPatterns[letter] != 0) ++column;
        CellScan scan;
        scan.prepare(codes, n, column, lines);
        EXPECT_TRUE(scan.preparedFor(codes, n, column, lines));
        const int step = letter == 3 ? 1 : 211;
        for (int k = 0; k < linesPerLetter[letter]; k += step) {
          codes[n - 1][column] = lineCode(letter, k);
          const bool expected = isUniform(codes, n);
          ASSERT_EQ(scan.passes(codes[n - 1][column]), expected)
              << "rows " << n << " letter " << letter << " index " << k;
          hits += expected;
        }
        ++scans;
      }
    }
  }
  EXPECT_EQ(scans, 42);
  EXPECT_GT(hits, 50);
}

TEST(HypercubeUniformity, PreparedScanNoticesAChangedTable) {
  const Codes valid(validTable);
  const auto dLines = family(3);
  int codes[25][5] = {};
  std::memcpy(codes, valid.codes, sizeof codes);
  CellScan scan;
  scan.prepare(codes, 10, 2, dLines);
  codes[9][2] = lineCode(3, 5);  // the free cell may hold anything
  EXPECT_TRUE(scan.preparedFor(codes, 10, 2, dLines));
  EXPECT_FALSE(scan.preparedFor(codes, 10, 1, dLines));
  EXPECT_FALSE(scan.preparedFor(codes, 9, 2, dLines));
  codes[3][0] = lineCode(1, 0);
  EXPECT_FALSE(scan.preparedFor(codes, 10, 2, dLines));
}

}  // namespace
}  // namespace hypercube::testing
