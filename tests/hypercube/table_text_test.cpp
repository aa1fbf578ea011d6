// Base-line tables read from text, one row a line, as typed into the table.
#include "hypercube/core/table_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

// Each case gives a text and whether parseLineText accepts it; letter and index are compared only
// for accepted texts. Lower-case letters are accepted, and each letter's index range ends at A0,
// B1, C7, D127 and E32767, with one past refused. A leading zero, a missing index, a trailing
// character, an overflowing index and the empty cell "-" are refused too.
TEST(HypercubeTableText, ReadsBaseLinesAsTyped) {
  const struct {
    const char* text;
    bool ok;
    int letter, index;
  } cases[] = {
      {"A0", true, 0, 0},         {"b1", true, 1, 1},    {"C7", true, 2, 7},      {"D127", true, 3, 127},
      {"e32767", true, 4, 32767}, {"E0", true, 4, 0},    {"A1", false, 0, 0},     {"B2", false, 0, 0},
      {"C8", false, 0, 0},        {"D128", false, 0, 0}, {"E32768", false, 0, 0}, {"D07", false, 0, 0},
      {"F1", false, 0, 0},        {"D", false, 0, 0},    {"D1x", false, 0, 0},    {"E99999999", false, 0, 0},
      {"-", false, 0, 0},
  };
  for (const auto& c : cases) {
    LineEntry line;
    // ASSERT ends the test at the first wrong accept or refuse, so no fields of a wrongly parsed
    // text are compared.
    ASSERT_EQ(parseLineText(c.text, line), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(line.letter, c.letter) << c.text;
    EXPECT_EQ(line.index, c.index) << c.text;
  }
}

TEST(HypercubeTableText, ReadsRowsAndEntersThemAsTyped) {
  // One row ends in CRLF, one line is blank, and one row has spaces around it and lower-case
  // letters; the blank line gives no row, so three rows come out.
  std::istringstream in("B1 A0 E7114 D106 C7\r\n\n  A0 E20345 D66 B1 C4  \nc7 b1 d17 a0 e4835\n");
  TableText table;
  ASSERT_TRUE(readTableText(in, table)) << table.error;
  ASSERT_EQ(table.rows.size(), 3u);
  HypercubeState entered;
  enterRows(entered, table.rows);
  HypercubeState typed;
  typeTable(typed, firstRows(validTable, 3));
  // All 25 rows are compared in all four per-cell arrays, so enterRows must also leave the rows
  // past the third as typing leaves them.
  for (int r = 0; r < 25; ++r) {
    for (int d = 0; d < 5; ++d) {
      EXPECT_EQ(entered.baseLines[r][d], typed.baseLines[r][d]) << r << " " << d;
      EXPECT_EQ(entered.baseLineAlpha[r][d], typed.baseLineAlpha[r][d]) << r << " " << d;
      EXPECT_EQ(entered.baseLineNumeric[r][d], typed.baseLineNumeric[r][d]) << r << " " << d;
      EXPECT_EQ(entered.alphaBaseLines[r][d], typed.alphaBaseLines[r][d]) << r << " " << d;
    }
  }
  validate(entered, 0);
  EXPECT_EQ(entered.good, Verdict::passed);
}

TEST(HypercubeTableText, SaysWhichLineIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"B1 A0 E7114 D106 C7\nA0 E20345 D66 B1\n", "line 2: 4 base lines instead of 5"},
      {"B1 A0 E7114 D106 C7 A0\n", "line 1: 6 base lines instead of 5"},
      {"\nB1 A0 E7114 D128 C7\n", "line 2: \"D128\" is not a base line"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    TableText table;
    EXPECT_FALSE(readTableText(in, table)) << c.text;
    EXPECT_EQ(table.error, c.error);
  }
}

}  // namespace
}  // namespace hypercube::testing
