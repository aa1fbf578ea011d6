// The four searches: draws, listing, and the rule that whatever they list
// verifies when typed in.
#include "hypercube/core/search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

// The C library generator as never seeded.
struct FreshDraws {
  FreshDraws() { std::srand(1); }
};

bool sameTable(const HypercubeState& a, const HypercubeState& b) {
  return std::memcmp(a.baseLines, b.baseLines, sizeof a.baseLines) == 0;
}

int listedCount(const HypercubeState& state) {
  int count = 0;
  for (const auto& row : state.potBaseLines) {
    for (const auto& entry : row) count += entry != "-";
  }
  return count;
}

// Types `text` into cell (row, column) of a copy of `state` and verifies it.
int goodWith(const HypercubeState& state, int row, int column, const std::string& text) {
  HypercubeState copy;
  std::memcpy(copy.baseLines, state.baseLines, sizeof copy.baseLines);
  std::memcpy(copy.baseLineAlpha, state.baseLineAlpha, sizeof copy.baseLineAlpha);
  const Cell cell = parseCell(text);
  copy.baseLines[row][column] = cell.code();
  copy.baseLineAlpha[row][column] = letterPatterns[cell.letter];
  validate(copy, 0);
  return copy.good;
}

TEST(HypercubeSearch, RowSearchDrawsPermutationThenBCDAndE) {
  FreshDraws fresh;
  const int p = std::rand() % 120;
  int codes[5] = {lineCode(0, 0), lineCode(1, std::rand() % 2), lineCode(2, std::rand() % 8),
                  lineCode(3, std::rand() % 128), lineCode(4, std::rand() % 32768)};
  shuffl(&codes[0], &codes[1], &codes[2], &codes[3], &codes[4], p);
  std::srand(1);
  HypercubeState state;  // order 0: any complete row alone is uniform
  findNext(state);
  ASSERT_EQ(state.hits, 1);
  for (int d = 0; d < 5; ++d) EXPECT_EQ(state.potBaseLines[0][d], baseLineText(codes[d]));
  EXPECT_EQ(state.good, 0);
}

TEST(HypercubeSearch, RowSearchListsOnlyRowsThatVerify) {
  FreshDraws fresh;
  HypercubeState state;
  typeTable(state, firstRows(validTable, 6));
  validate(state, 0);
  ASSERT_EQ(state.good, 1);
  const HypercubeState before = state;
  for (int trial = 0; trial < 3000 && state.hits < 25; ++trial) findNext(state);
  EXPECT_TRUE(sameTable(state, before));
  ASSERT_GT(state.hits, 3);
  for (int h = 0; h < state.hits; ++h) {
    HypercubeState typed = before;
    std::string row;
    for (int d = 0; d < 5; ++d) row += state.potBaseLines[h][d] + " ";
    typeTable(typed, firstRows(validTable, 6) + "/" + row);
    validate(typed, 0);
    EXPECT_EQ(typed.good, 1) << row;
  }
}

TEST(HypercubeSearch, RowSearchFindsNothingBelowFailingRows) {
  FreshDraws fresh;
  HypercubeState state;
  typeTable(state, firstRows(validTable, 3) + "/" + firstRows(validTable, 1));
  state.order = 4;
  for (int trial = 0; trial < 200; ++trial) findNext(state);
  EXPECT_EQ(state.hits, 0);
}

// The D scan as the controller runs it: D0 to D127 in the free cell, one per trial.
TEST(HypercubeSearch, DScanListsExactlyTheDLinesThatVerify) {
  for (int rows : {8, 25}) {
    HypercubeState state;
    typeTable(state, firstRows(validTable, rows));
    int column = 0;
    while (state.baseLines[rows - 1][column] % patternD != 0) ++column;
    state.baseLines[rows - 1][column] = 0;
    state.baseLineAlpha[rows - 1][column] = 0;
    validate(state, 1);
    ASSERT_EQ(state.good, 100);
    const HypercubeState before = state;
    state.dSpot = column;
    std::string expected;
    for (state.dValue = 0; state.dValue < 128 && state.hits < 125; ++state.dValue) {
      state.baseLines[rows - 1][column] = lineCode(3, state.dValue);
      findNextd(state);
      state.baseLines[rows - 1][column] = 0;
      if (goodWith(before, rows - 1, column, lineText('D', state.dValue)) == (rows == 25 ? 10 : 1)) {
        expected += lineText('D', state.dValue) + " ";
      }
    }
    EXPECT_TRUE(sameTable(state, before));
    std::string listed;
    for (int h = 0; h < state.hits; ++h) listed += state.potBaseLines[h / 5][h % 5] + " ";
    EXPECT_EQ(listed, expected) << rows << " rows";
    EXPECT_EQ(state.good, 0);
  }
}

TEST(HypercubeSearch, DScanOfTheLastRowOfTheValidTable) {
  HypercubeState state;
  typeTable(state, firstRows(validTable, 24) + "/ B0 C6 - A0 E30962");
  validate(state, 1);
  state.dSpot = 2;
  for (state.dValue = 0; state.dValue < 128; ++state.dValue) {
    state.baseLines[24][2] = lineCode(3, state.dValue);
    findNextd(state);
    state.baseLines[24][2] = 0;
  }
  EXPECT_EQ(state.hits, 1);
  EXPECT_EQ(state.potBaseLines[0][0], "D13");
}

TEST(HypercubeSearch, EScanDrawsAndListsOnlyLinesThatVerify) {
  {
    FreshDraws fresh;
    const int k = std::rand() % 32768;
    std::srand(1);
    HypercubeState state;
    typeTable(state, "A0 B0 C0 D0 -");
    state.order = 1;
    state.eSpot = 4;
    findNexte(state);  // a single complete row is always uniform
    ASSERT_EQ(state.hits, 1);
    EXPECT_EQ(state.potBaseLines[0][0], lineText('E', k));
  }
  FreshDraws fresh;
  HypercubeState state;
  typeTable(state, firstRows(validTable, 19) + "/ D72 B0 C1 - A0");
  validate(state, 1);
  ASSERT_EQ(state.good, 100);
  state.eSpot = 3;
  const HypercubeState before = state;
  for (int trial = 0; trial < 20000 && state.hits < 125; ++trial) findNexte(state);
  EXPECT_TRUE(sameTable(state, before));
  ASSERT_GT(state.hits, 5);
  for (int h = 0; h < state.hits; h += 7) {
    EXPECT_EQ(goodWith(before, 19, 3, state.potBaseLines[h / 5][h % 5]), 1);
  }
}

TEST(HypercubeSearch, EGroupSearch) {
  FreshDraws fresh;
  HypercubeState state;
  state.member = 1;  // only the free cell: every E line is balanced
  const int k = std::rand() % 32768;
  std::srand(1);
  findeSet(state);
  ASSERT_EQ(state.hits, 1);
  EXPECT_EQ(state.potBaseLines[0][0], lineText('E', k));
  EXPECT_EQ(state.group[0], 0);

  // Two E lines above that are balanced together: every hit keeps the three so.
  state = HypercubeState{};
  state.group[0] = lineCode(4, 0x00FF);  // halves 0x00FF | 0xFF00
  state.group[1] = lineCode(4, 0x0F0F);
  state.member = 3;
  for (int trial = 0; trial < 3000 && state.hits < 125; ++trial) findeSet(state);
  ASSERT_GT(state.hits, 7);
  for (int h = 0; h < state.hits; ++h) {
    int three[3] = {state.group[0], state.group[1],
                    parseCell(state.potBaseLines[h / 5][h % 5]).code()};
    EXPECT_TRUE(checkLine(three, 3));
  }
  EXPECT_NE(state.potBaseLines[1][2], "-");  // hit 7: row 1, column 2
  EXPECT_EQ(state.group[2], 0);

  // E lines above that are not balanced: hits 1000 and nothing listed.
  state = HypercubeState{};
  state.group[0] = lineCode(4, 5);
  state.group[1] = lineCode(4, 5);
  state.member = 3;
  findeSet(state);
  EXPECT_EQ(state.hits, 1000);
  EXPECT_EQ(listedCount(state), 0);
}

TEST(HypercubeSearch, FullListTakesNoMoreHits) {
  HypercubeState state;
  state.hits = 25;
  findNext(state);
  EXPECT_EQ(state.hits, 25);
  state.hits = 125;
  state.order = 1;
  state.member = 1;
  typeTable(state, "A0 B0 C0 D0 -");
  state.eSpot = 4;
  findNexte(state);
  findeSet(state);
  EXPECT_EQ(state.hits, 125);
  EXPECT_EQ(listedCount(state), 0);
}

}  // namespace
}  // namespace hypercube::testing
