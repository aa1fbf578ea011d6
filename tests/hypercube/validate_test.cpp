// Validation of the base-line table: order, warning and verdict.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

// A valid four-row prefix, used below as the rows above a repeated, partial or failing row.
const std::string fourRows = firstRows(validTable, 4);
const std::string rowOfTable5 = "B0 C6 D56 A0 E3075";  // row 4 of the valid table

// One table as typed (rows joined by "/", "-" for an empty cell), the scanning flag given to
// validate, and the order, warning and verdict expected after it.
struct ValidateCase {
  const char* name;
  std::string table;
  bool scanning;
  int order;
  Warning warning;
  Verdict good;
};

class HypercubeValidate : public ::testing::TestWithParam<ValidateCase> {};

// Each case starts from a fresh state, so nothing left by an earlier case can change its verdict.
TEST_P(HypercubeValidate, SetsOrderWarningAndGood) {
  const ValidateCase& c = GetParam();
  HypercubeState state;
  typeTable(state, c.table);
  validate(state, c.scanning);
  EXPECT_EQ(state.order, c.order);
  EXPECT_EQ(state.warning, c.warning);
  EXPECT_EQ(state.good, c.good);
}

using W = Warning;
using V = Verdict;

// Order counts the rows validation reaches: 25 for a full table and 5 when the fifth row repeats
// row 0, but 1 for SkippedRow, whose second row is empty. With scanning set, a full valid table is
// still complete, a valid prefix becomes passedScanning, and a last row with a gap tests only the
// rows above it. The lambda names each instance after its case, so the names must be distinct
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Tables, HypercubeValidate,
    ::testing::Values(
        ValidateCase{"EmptyTableIsNotVerified", "", false, 1, W::firstRowIncomplete, V::none},
        ValidateCase{"FourValidRows", fourRows, false, 4, W::none, V::passed},
        ValidateCase{"OneRow", firstRows(validTable, 1), false, 1, W::none, V::passed},
        ValidateCase{"AllRowsValid", validTable, false, 25, W::none, V::complete},
        ValidateCase{"AllRowsValidWhileScanning", validTable, true, 25, W::none, V::complete},
        ValidateCase{"ValidRowsWhileScanning", fourRows, true, 4, W::none, V::passedScanning},
        ValidateCase{"RowRepeated", fourRows + "/" + firstRows(validTable, 1), false, 5, W::none,
                     V::incompatible},
        // A failed test is never turned into complete or passedScanning.
        ValidateCase{"FullTableFails", firstRows(validTable, 24) + "/ B0 C6 D14 A0 E30962", false, 25,
                     W::none, V::incompatible},
        ValidateCase{"FailsWhileScanning", fourRows + "/" + firstRows(validTable, 1), true, 5, W::none,
                     V::incompatible},
        ValidateCase{"LenientTable14", lenientTable14, false, 14, W::none, V::incompatible},
        ValidateCase{"LenientTable22", firstRows(validTable, 21) + "/" + lenientRow22, false, 22, W::none,
                     V::incompatible},
        // Warnings: row 0 incomplete wins over everything; the last one set stays.
        ValidateCase{"RowZeroIncomplete", "B1 A0 E7114 - C7 / - / " + rowOfTable5, false, 1,
                     W::firstRowIncomplete, V::none},
        ValidateCase{"RowZeroLetterWithoutIndex", "B1 A0 E7114 D C7", false, 1, W::firstRowIncomplete,
                     V::none},
        ValidateCase{"RowZeroEmptyBelowFilledRow", "- / " + rowOfTable5, false, 2, W::firstRowIncomplete,
                     V::none},
        ValidateCase{"SkippedRow", firstRows(validTable, 1) + "/ - /" + rowOfTable5, false, 1, W::skippedRow,
                     V::none},
        ValidateCase{"TwoDsNoC", firstRows(validTable, 1) + "/ B0 D6 D56 A0 E3075", false, 2,
                     W::rowLacksLetter, V::none},
        ValidateCase{"PartialRow", firstRows(validTable, 1) + "/ B0 C6 - A0 E3075", false, 2, W::partialRow,
                     V::none},
        // The product of these codes wraps to 0; every cell is set, so only the
        // letters are wrong.
        ValidateCase{"ProductWrapsToZero", firstRows(validTable, 1) + "/ E32767 E16383 D127 A0 B1", false, 2,
                     W::rowLacksLetter, V::none},
        // Scans of the last row: only the rows above it are tested.
        ValidateCase{"ScanLastRowMissingD", fourRows + "/ B0 C6 - A0 E3075", true, 5, W::partialRow,
                     V::rowsAbovePassed},
        ValidateCase{"ScanLastRowMissingDNoScan", fourRows + "/ B0 C6 - A0 E3075", false, 5, W::partialRow,
                     V::none},
        ValidateCase{"ScanLastRowTwoDs", fourRows + "/ B0 D6 D56 A0 E3075", true, 5, W::rowLacksLetter,
                     V::rowsAbovePassed},
        ValidateCase{"ScanOnlyRowZero", "B1 A0 E7114 - C7", true, 1, W::firstRowIncomplete, V::none},
        ValidateCase{"ScanSecondRow", firstRows(validTable, 1) + "/ A0 E20345 - B1 C4", true, 2,
                     W::partialRow, V::rowsAbovePassed},
        ValidateCase{"ScanRowsAboveFail", fourRows + "/" + firstRows(validTable, 1) + "/ B0 C6 - A0 E3075",
                     true, 6, W::partialRow, V::none},
        ValidateCase{"ScanRowsAboveIncomplete", fourRows + "/ B0 C6 D56 - E3075 / B0 C6 - A0 E3075", true, 6,
                     W::partialRow, V::none}),
    [](const auto& test) { return std::string(test.param.name); });

// Setting good to passed first shows that validate writes the verdict outright rather than keeping
// an earlier one.
TEST(HypercubeValidate, FailureIsReportedWhateverGoodHeldBefore) {
  HypercubeState state;
  typeTable(state, fourRows + "/" + firstRows(validTable, 1));
  state.good = Verdict::passed;
  validate(state, false);
  EXPECT_EQ(state.good, Verdict::incompatible);
}

TEST(HypercubeValidate, FillsTheMagicLinesOfTheRowsTested) {
  HypercubeState state;
  typeTable(state, fourRows);
  validate(state, 0);
  // Position 0 of every base line is 0; position 1 of A0 is 1 (row 1, column v).
  EXPECT_EQ(state.rows[0], 0);
  EXPECT_EQ(state.colu[1] & 0b0010, 0b0010);
  // With four rows tested only bits 0 to 3 can be set, one per row, as bit 1 above stands for row
  // 1, so every entry stays below 16.
  for (int t = 0; t < 32; ++t) EXPECT_LT(state.five[t], 16);
}

// The whole hypercube of the valid table: every number once, every line
// parallel to an axis summing to the magic constant.
TEST(HypercubeValidate, VerifiedTableMakesAMagicHypercube) {
  // The number at (v, w, x, y, z) is the XOR of one entry from each of the five arrays.
  HypercubeState state;
  typeTable(state, validTable);
  validate(state, 0);
  ASSERT_EQ(state.good, Verdict::complete);
  const int* lines[5] = {state.rows, state.colu, state.pill, state.file, state.five};
  // One bit per possible number: 2^25 bits in 524288 words, where m >> 6 picks the word and m & 63
  // the bit.
  std::vector<std::uint64_t> seen((1u << 25) / 64);
  int repeats = 0;
  for (int v = 0; v < 32; ++v) {
    for (int w = 0; w < 32; ++w) {
      for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
          // The XOR of the first four coordinates is taken once per y and reused for all 32 values
          // of z.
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
  // There are 32^5 = 2^25 cells and every number is below 2^25, so no repeat means each number
  // from 0 to 2^25 - 1 appears exactly once.
  EXPECT_EQ(repeats, 0);
  // A line along dimension d holds (XOR of the other four coordinates' entries)
  // ^ line d's entries.
  int wrongSums = 0;
  for (int d = 0; d < 5; ++d) {
    const int* others[4];
    for (int o = 0, k = 0; o < 5; ++o) {
      if (o != d) others[k++] = lines[o];
    }
    // cell packs the other four coordinates, five bits each: cell 33 gives index 1 in others[0], 1
    // in others[1] and 0 in the last two.
    for (int cell = 0; cell < 1 << 20; ++cell) {
      const int fixed = others[0][cell & 31] ^ others[1][(cell >> 5) & 31] ^ others[2][(cell >> 10) & 31] ^
                        others[3][cell >> 15];
      int sum = 0;
      // The 32 numbers along dimension d differ only in line d's entry.
      for (int t = 0; t < 32; ++t) sum += fixed ^ lines[d][t];
      wrongSums += sum != magicConstant;
    }
  }
  EXPECT_EQ(wrongSums, 0);
}

TEST(HypercubeValidate, OnlyOneOfEachLetterGivesTheFullRowSum) {
  int matches = 0;
  // Each of the five cells takes one of six choices, a letter pattern 0 to 4 or nothing for 5, so
  // 6^5 = 7776 combinations are tried.
  for (int combination = 0; combination < 6 * 6 * 6 * 6 * 6; ++combination) {
    // Unsigned 32-bit sums wrap modulo 2^32 instead of overflowing.
    std::uint32_t sum = 0;
    int used = 0;
    // combination is read as five base-6 digits, cell d taking digit d; for example, 7 gives 1 for
    // cell 0, 1 for cell 1 and 0 for the rest.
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
  // A match needs all five letters once each, and the 5! = 120 ways to place them in five cells
  // are the only matches.
  EXPECT_EQ(matches, 120);
}

}  // namespace
}  // namespace hypercube::testing
