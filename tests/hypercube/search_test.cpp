// The four searches: their draws, what they list (every candidate passes the
// exact test and is listed once), and when they end.
#include "hypercube/core/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/search_random.h"
#include "hypercube/core/uniformity.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

// Rows above of the valid table whose last row, written without its E line,
// admits `fitting` E lines in its empty cell (column `column`).
struct EScanCase {
  const char* name;
  int rows;
  const char* lastRow;
  int column;
  std::vector<int> fitting;  // all of them, when few
  int fittingCount;
};

const EScanCase eScanCases[] = {
    {"no E line fits", 19, "C4 B0 D117 A0 -", 4, {}, 0},
    {"one E line fits", 22, "A0 - D124 B1 C2", 1, {10527}, 1},
    {"sixteen fit", 21, "B1 A0 D43 - C4", 3, {}, 16},
    {"the valid table's row", 20, "C7 B1 D72 A0 -", 4, {}, -1},
};

Codes tableOf(const EScanCase& c) { return Codes(firstRows(validTable, c.rows - 1) + "/" + c.lastRow); }

struct SearchRun {
  std::vector<Candidate> found;
  long long tried = 0;
};

// Trials until the search is exhausted, its list is full, or `limit` trials.
SearchRun runSearch(Search& search, long long limit) {
  SearchRun run;
  Candidate c;
  while (run.tried < limit && !search.exhausted() && static_cast<int>(run.found.size()) < search.capacity()) {
    ++run.tried;
    if (search.trial(c)) run.found.push_back(c);
  }
  return run;
}

std::vector<int> codesOf(const SearchRun& run) {
  std::vector<int> codes;
  for (const Candidate& c : run.found) codes.push_back(c.codes[0]);
  return codes;
}

TEST(HypercubeSearch, RowSearchDrawsThePermutationThenBCDAndE) {
  SearchRandom draws(77);
  const int p = draws.below(120);
  int codes[5] = {lineCode(0, 0), lineCode(1, draws.below(2)), lineCode(2, draws.below(8)),
                  lineCode(3, draws.below(128)), lineCode(4, draws.below(32768))};
  shuffl(&codes[0], &codes[1], &codes[2], &codes[3], &codes[4], p);
  const int none[1][5] = {};
  auto search = rowSearch(none, 0, 77);  // no rows above: any complete row fits
  Candidate c;
  ASSERT_TRUE(search->trial(c));
  ASSERT_EQ(c.size, 5);
  for (int d = 0; d < 5; ++d) EXPECT_EQ(c.codes[d], codes[d]) << d;
}

// Every listed row verifies when typed in as the next row, none is listed
// twice, and the same seed gives the same list.
TEST(HypercubeSearch, RowSearchListsDistinctRowsThatVerify) {
  for (int rows : {1, 6, 12, 17}) {
    const Codes table(firstRows(validTable, rows));
    auto search = rowSearch(table.codes, rows, 5);
    const SearchRun run = runSearch(*search, 2'000'000);
    ASSERT_EQ(run.found.size(), 25u) << rows << " rows";
    std::set<std::vector<int>> distinct;
    for (const Candidate& c : run.found) {
      HypercubeState typed;
      std::string row;
      for (int d = 0; d < 5; ++d) row += baseLineText(c.codes[d]) + " ";
      typeTable(typed, firstRows(validTable, rows) + "/" + row);
      validate(typed, 0);
      EXPECT_EQ(typed.good, Verdict::passed) << row;
      distinct.insert(std::vector<int>(c.codes, c.codes + 5));
    }
    EXPECT_EQ(distinct.size(), 25u) << rows << " rows";
    auto again = rowSearch(table.codes, rows, 5);
    const SearchRun second = runSearch(*again, run.tried);
    ASSERT_EQ(second.found.size(), 25u);
    EXPECT_EQ(std::memcmp(second.found.back().codes, run.found.back().codes, sizeof(int) * 5), 0);
    auto other = rowSearch(table.codes, rows, 6);
    const SearchRun third = runSearch(*other, 2'000'000);
    EXPECT_NE(std::memcmp(third.found.back().codes, run.found.back().codes, sizeof(int) * 5), 0);
  }
}

TEST(HypercubeSearch, RowSearchBelowRowsThatAreNotUniformEndsAtOnce) {
  const Codes table(firstRows(validTable, 3) + "/" + firstRows(validTable, 1));
  for (int order : {4, -1, 25}) {
    auto search = rowSearch(table.codes, order, 1);
    EXPECT_TRUE(search->exhausted()) << order;
    Candidate c;
    EXPECT_FALSE(search->trial(c)) << order;
  }
}

// The D scan tries D0 to D127 in this order and lists exactly those that
// verify in the free cell; the free cell's content does not matter.
TEST(HypercubeSearch, DScanListsExactlyTheDLinesThatVerify) {
  for (int rows : {3, 22, 25}) {
    Codes table(firstRows(validTable, rows));
    int column = 0;
    while (table.codes[rows - 1][column] % patternD != 0) ++column;
    std::vector<int> expected;
    for (int k = 0; k < 128; ++k) {
      table.codes[rows - 1][column] = lineCode(3, k);
      if (isUniform(table.codes, rows)) expected.push_back(lineCode(3, k));
    }
    table.codes[rows - 1][column] = lineCode(3, 5);
    auto search = dScan(table.codes, rows, column);
    const SearchRun run = runSearch(*search, 1000);
    const bool fills = expected.size() > 125;  // with 3 rows all 128 fit
    if (fills) expected.resize(125);
    EXPECT_EQ(search->exhausted(), !fills);
    EXPECT_EQ(run.tried, fills ? 125 : 128);
    EXPECT_EQ(codesOf(run), expected) << rows << " rows";
  }
}

// The E scan tries every E line once, in an order drawn from its seed, and
// ends after the last: it lists each fitting line once, and nothing when none
// fits. (Drawing with repetition listed the one fitting line 125 times, or
// never ended.)
TEST(HypercubeSearch, EScanTriesEveryELineOnceAndEnds) {
  for (const EScanCase& c : eScanCases) {
    const Codes table = tableOf(c);
    auto search = eScan(table.codes, c.rows, c.column, 3);
    const SearchRun run = runSearch(*search, 100'000);
    const std::vector<int> listed = codesOf(run);
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()).size(), listed.size()) << c.name;
    int codes[26][5];
    std::memcpy(codes, table.codes, sizeof codes);
    for (int code : listed) {
      codes[c.rows - 1][c.column] = code;
      EXPECT_TRUE(isUniform(codes, c.rows)) << c.name << " " << baseLineText(code);
    }
    if (c.fittingCount < 0) {  // more than the list holds
      EXPECT_EQ(listed.size(), 125u) << c.name;
      continue;
    }
    EXPECT_TRUE(search->exhausted()) << c.name;
    EXPECT_EQ(run.tried, 32768) << c.name;
    EXPECT_EQ(static_cast<int>(listed.size()), c.fittingCount) << c.name;
    for (int k : c.fitting) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), lineCode(4, k)), listed.end()) << c.name << " E" << k;
    }
  }
}

TEST(HypercubeSearch, EScanOrderFollowsTheSeed) {
  const Codes table(firstRows(validTable, 3) + "/ A0 C5 B1 D35 -");
  const auto first = codesOf(runSearch(*eScan(table.codes, 4, 4, 11), 100'000));
  EXPECT_EQ(codesOf(runSearch(*eScan(table.codes, 4, 4, 11), 100'000)), first);
  EXPECT_NE(codesOf(runSearch(*eScan(table.codes, 4, 4, 12), 100'000)), first);
}

TEST(HypercubeSearch, EGroupSearch) {
  // Only the free cell: every E line is balanced; the list fills with distinct lines.
  int group[5] = {};
  const SearchRun any = runSearch(*eGroupSearch(group, 1, 9), 100'000);
  EXPECT_EQ(any.found.size(), 125u);
  const std::vector<int> anyCodes = codesOf(any);
  EXPECT_EQ(std::set<int>(anyCodes.begin(), anyCodes.end()).size(), 125u);

  // Four E lines above, balanced together: 128 E lines keep the five balanced.
  // Each is listed at most once (drawn with repetition, the list of 125 held
  // repeats), and every one listed keeps the column balanced.
  const int above[4] = {0x00FF, 0x0F0F, 0x3333, 0x5555};
  for (int i = 0; i < 4; ++i) group[i] = lineCode(4, above[i]);
  auto search = eGroupSearch(group, 5, 9);
  const SearchRun run = runSearch(*search, 100'000);
  const std::vector<int> listed = codesOf(run);
  EXPECT_EQ(listed.size(), 125u);
  EXPECT_EQ(std::set<int>(listed.begin(), listed.end()).size(), 125u);
  for (int code : listed) {
    group[4] = code;
    EXPECT_TRUE(checkLine(group, 5)) << baseLineText(code);
  }
  group[4] = 0;

  // E lines above that are not balanced: nothing can join them.
  group[0] = lineCode(4, 5);
  group[1] = lineCode(4, 5);
  EXPECT_FALSE(eGroupCompatible(group, 3));
  EXPECT_TRUE(eGroupCompatible(group, 2));
  auto none = eGroupSearch(group, 3, 9);
  EXPECT_TRUE(none->exhausted());
}

}  // namespace
}  // namespace hypercube::testing
