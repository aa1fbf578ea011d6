// Validation of the base-line table: order, warnings and good codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

const std::string fourRows = firstRows(validTable, 4);
const std::string rowOfTable5 = "B0 C6 D56 A0 E3075";  // row 4 of the valid table

struct ValidateCase {
  const char* name;
  std::string table;
  int scanFlag;
  int order, warning, good;
};

class HypercubeValidate : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(HypercubeValidate, SetsOrderWarningAndGood) {
  const ValidateCase& c = GetParam();
  HypercubeState state;
  typeTable(state, c.table);
  validate(state, c.scanFlag);
  EXPECT_EQ(state.order, c.order);
  EXPECT_EQ(state.warning, c.warning);
  EXPECT_EQ(state.good, c.good);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HypercubeValidate,
    ::testing::Values(
        ValidateCase{"EmptyTableIsNotVerified", "", 0, 1, 1, 0},
        ValidateCase{"FourValidRows", fourRows, 0, 4, 0, 1},
        ValidateCase{"OneRow", firstRows(validTable, 1), 0, 1, 0, 1},
        ValidateCase{"AllRowsValid", validTable, 0, 25, 0, 10},
        ValidateCase{"AllRowsValidWhileScanning", validTable, 1, 25, 0, 10},
        ValidateCase{"ValidRowsWhileScanning", fourRows, 1, 4, 0, 20},
        ValidateCase{"RowRepeated", fourRows + "/" + firstRows(validTable, 1), 0, 5, 0, 2},
        // A failed test is never turned into 10 or 20.
        ValidateCase{"FullTableFails", firstRows(validTable, 24) + "/ B0 C6 D14 A0 E30962", 0, 25,
                     0, 2},
        ValidateCase{"FailsWhileScanning", fourRows + "/" + firstRows(validTable, 1), 1, 5, 0, 2},
        ValidateCase{"LenientTable14", lenientTable14, 0, 14, 0, 2},
        ValidateCase{"LenientTable22", firstRows(validTable, 21) + "/" + lenientRow22, 0, 22, 0, 2},
        // Warnings: row 0 incomplete wins over everything; the last one set stays.
        ValidateCase{"RowZeroIncomplete", "B1 A0 E7114 - C7 / - / " + rowOfTable5, 0, 1, 1, 0},
        ValidateCase{"RowZeroLetterWithoutIndex", "B1 A0 E7114 D C7", 0, 1, 1, 0},
        ValidateCase{"RowZeroEmptyBelowFilledRow", "- / " + rowOfTable5, 0, 2, 1, 0},
        ValidateCase{"SkippedRow", firstRows(validTable, 1) + "/ - /" + rowOfTable5, 0, 1, 3, 0},
        ValidateCase{"TwoDsNoC", firstRows(validTable, 1) + "/ B0 D6 D56 A0 E3075", 0, 2, 4, 0},
        ValidateCase{"PartialRow", firstRows(validTable, 1) + "/ B0 C6 - A0 E3075", 0, 2, 2, 0},
        // The product of these codes wraps to 0; every cell is set, so only the
        // letters are wrong.
        ValidateCase{"ProductWrapsToZero", firstRows(validTable, 1) + "/ E32767 E16383 D127 A0 B1",
                     0, 2, 4, 0},
        // Scans of the last row: only the rows above it are tested.
        ValidateCase{"ScanLastRowMissingD", fourRows + "/ B0 C6 - A0 E3075", 1, 5, 2, 100},
        ValidateCase{"ScanLastRowMissingDNoScan", fourRows + "/ B0 C6 - A0 E3075", 0, 5, 2, 0},
        ValidateCase{"ScanLastRowTwoDs", fourRows + "/ B0 D6 D56 A0 E3075", 1, 5, 4, 100},
        ValidateCase{"ScanOnlyRowZero", "B1 A0 E7114 - C7", 1, 1, 1, 0},
        ValidateCase{"ScanSecondRow", firstRows(validTable, 1) + "/ A0 E20345 - B1 C4", 1, 2, 2,
                     100},
        ValidateCase{"ScanRowsAboveFail",
                     fourRows + "/" + firstRows(validTable, 1) + "/ B0 C6 - A0 E3075", 1, 6, 2, 0},
        ValidateCase{"ScanRowsAboveIncomplete", fourRows + "/ B0 C6 D56 - E3075 / B0 C6 - A0 E3075",
                     1, 6, 2, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HypercubeValidate, FailureIsReportedWhateverGoodHeldBefore) {
  HypercubeState state;
  typeTable(state, fourRows + "/" + firstRows(validTable, 1));
  state.good = 1;
  validate(state, 0);
  EXPECT_EQ(state.good, 2);
}

TEST(HypercubeValidate, FillsTheMagicLinesOfTheRowsTested) {
  HypercubeState state;
  typeTable(state, fourRows);
  validate(state, 0);
  // Position 0 of every base line is 0; position 1 of A0 is 1 (row 1, column v).
  EXPECT_EQ(state.rows[0], 0);
  EXPECT_EQ(state.colu[1] & 0b0010, 0b0010);
  for (int t = 0; t < 32; ++t) EXPECT_LT(state.five[t], 16);
}

// The whole hypercube of the valid table: every number once, every line
// parallel to an axis summing to the magic constant.
TEST(HypercubeValidate, VerifiedTableMakesAMagicHypercube) {
  HypercubeState state;
  typeTable(state, validTable);
  validate(state, 0);
  ASSERT_EQ(state.good, 10);
  const int* lines[5] = {state.rows, state.colu, state.pill, state.file, state.five};
  std::vector<std::uint64_t> seen((1u << 25) / 64);
  int repeats = 0;
  for (int v = 0; v < 32; ++v) {
    for (int w = 0; w < 32; ++w) {
      for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
          const int partial = lines[0][v] ^ lines[1][w] ^ lines[2][x] ^ lines[3][y];
          for (int z = 0; z < 32; ++z) {
            const auto m = static_cast<std::uint32_t>(partial ^ lines[4][z]);
            ASSERT_LT(m, 1u << 25);
            repeats += static_cast<int>((seen[m >> 6] >> (m & 63)) & 1);
            seen[m >> 6] |= std::uint64_t{1} << (m & 63);
          }
        }
      }
    }
  }
  EXPECT_EQ(repeats, 0);
  // A line along dimension d holds (XOR of the other four coordinates' entries)
  // ^ line d's entries.
  int wrongSums = 0;
  for (int d = 0; d < 5; ++d) {
    const int* others[4];
    for (int o = 0, k = 0; o < 5; ++o) {
      if (o != d) others[k++] = lines[o];
    }
    for (int cell = 0; cell < 1 << 20; ++cell) {
      const int fixed = others[0][cell & 31] ^ others[1][(cell >> 5) & 31] ^
                        others[2][(cell >> 10) & 31] ^ others[3][cell >> 15];
      int sum = 0;
      for (int t = 0; t < 32; ++t) sum += fixed ^ lines[d][t];
      wrongSums += sum != magicConstant;
    }
  }
  EXPECT_EQ(wrongSums, 0);
}

TEST(HypercubeValidate, OnlyOneOfEachLetterGivesTheFullRowSum) {
  int matches = 0;
  for (int combination = 0; combination < 6 * 6 * 6 * 6 * 6; ++combination) {
    std::uint32_t sum = 0;
    int used = 0;
    for (int c = combination, d = 0; d < 5; ++d, c /= 6) {
      if (c % 6 < 5) {
        sum += static_cast<std::uint32_t>(letterPatterns[c % 6]);
        used |= 1 << (c % 6);
      }
    }
    if (sum == lettersOfFullRow) {
      ++matches;
      EXPECT_EQ(used, 0b11111);
    }
  }
  EXPECT_EQ(matches, 120);
}

}  // namespace
}  // namespace hypercube::testing
