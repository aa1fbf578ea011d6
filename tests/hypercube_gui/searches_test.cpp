// Sorimath's searches as the edit screen runs them: start checks, trials,
// stop rules, and what stops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/uniformity.h"
#include "sorimath_driver.h"

namespace sorimath::testing {
namespace {

// The valid table's first `rows` rows with one cell of the last row emptied.
Driver withLastCellEmpty(int rows, int column) {
  Driver d;
  d.typeValidRows(rows);
  d.erase(rows - 1, column);
  return d;
}

std::vector<std::string> listed(const SorimathState& state) {
  std::vector<std::string> entries;
  for (const auto& row : state.potBaseLines) {
    for (const auto& entry : row) {
      if (entry != "-") entries.push_back(entry);
    }
  }
  return entries;
}

TEST(SorimathDScan, TriesEveryDLineOncePerPassAndListsThoseThatKeepTheTableUniform) {
  // Row 22 of the valid table holds its D line in column 2.
  Driver d = withLastCellEmpty(22, 2);
  d.state.potBaseLines[0][0] = "E1";  // left from an earlier search
  int before[26][5];
  std::copy(&d.state.baseLines[0][0], &d.state.baseLines[0][0] + 130, &before[0][0]);
  std::vector<std::string> expected;
  for (int k = 0; k < 128; ++k) {
    int codes[26][5];
    std::copy(&before[0][0], &before[0][0] + 130, &codes[0][0]);
    codes[21][2] = hypercube::lineCode(3, k);
    if (hypercube::isUniform(codes, 22)) expected.push_back(hypercube::lineText('D', k));
  }
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), 128u);

  d.click(scanDAt);  // starts and tries D0
  EXPECT_EQ(d.state.scand, 1);
  EXPECT_EQ(d.state.dSpot, 2);
  EXPECT_EQ(d.state.dValue, 1);
  EXPECT_EQ(d.state.headings, 1);
  int passes = 1;
  while (d.state.scand && passes < 200) {
    d.pass();
    ++passes;
  }
  EXPECT_EQ(passes, 128);
  EXPECT_EQ(listed(d.state), expected);
  EXPECT_TRUE(std::equal(&before[0][0], &before[0][0] + 130, &d.state.baseLines[0][0]));
  // The list keeps its entries after the scan; a listed line typed in verifies.
  d.typeInto(21, 2, expected.back());
  d.click(verifyAt);
  EXPECT_EQ(d.state.good, 1);
}

TEST(SorimathScans, RefuseToStartWithTheReasonShown) {
  const auto valid = rowsOf(validTable);
  const struct {
    const char* name;
    int rows;
    int emptyColumn;   // of the last row, -1 none
    bool sameFirstRows;  // row 1 repeats row 0: the rows above are not uniform
    CanvasPoint button;
    int warning;
  } cases[] = {
      {"D scan, last row lacks its E", 4, 4, false, scanDAt, 5},
      {"D scan, last row complete", 4, -1, false, scanDAt, 5},
      {"D scan, rows above not uniform", 3, 2, true, scanDAt, 7},
      {"E scan, last row lacks its D", 4, 3, false, scanEAt, 6},
      {"E scan, rows above not uniform", 4, 4, true, scanEAt, 8},
      {"E group, last row lacks its D", 4, 3, false, eGroupAt, 9},
      {"E group, rows above not uniform", 4, 4, true, eGroupAt, 10},
      {"E group, five E lines above", 16, 4, false, eGroupAt, 11},
  };
  for (const auto& c : cases) {
    Driver d;
    d.typeValidRows(c.rows);
    if (c.sameFirstRows) {
      for (int col = 0; col < 5; ++col) {
        d.erase(1, col);
        d.typeInto(1, col, valid[0][static_cast<std::size_t>(col)]);
      }
    }
    if (c.emptyColumn >= 0) d.erase(c.rows - 1, c.emptyColumn);
    d.state.potBaseLines[2][3] = "E9";  // a refused scan keeps the list
    d.click(c.button);
    EXPECT_EQ(d.state.warning, c.warning) << c.name;
    EXPECT_EQ(d.state.good, 0) << c.name;
    EXPECT_EQ(d.state.scand + d.state.scane + d.state.eSet, 0) << c.name;
    // A refused scan keeps the list; the E group refuses a full column after clearing it.
    EXPECT_EQ(d.state.potBaseLines[2][3], c.warning == 11 ? "-" : "E9") << c.name;
  }
}

TEST(SorimathEGroup, ListsLinesBalancedWithTheColumnOrReportsAnUnbalancedColumn) {
  // Row 4 of the valid table has its E line in column 4, below one E line in that column.
  Driver d = withLastCellEmpty(4, 4);
  d.trialsPerPass = 50;
  d.click(eGroupAt);
  ASSERT_EQ(d.state.eSet, 1);
  EXPECT_EQ(d.state.eSpot, 4);
  EXPECT_EQ(d.state.member, 2);
  for (int pass = 0; d.state.eSet && pass < 100; ++pass) d.pass();
  EXPECT_EQ(d.state.eSet, 0);
  const auto entries = listed(d.state);
  ASSERT_EQ(entries.size(), 125u);
  for (const auto& entry : entries) {
    const int lines[2] = {hypercube::lineCode(4, std::stoi(entry.substr(1))), d.state.group[0]};
    EXPECT_TRUE(hypercube::checkLine(lines, 2)) << entry;
  }

  // Rows 3 and 4 hold unbalanced E lines in column 4: the search stops at once.
  Driver unbalanced = withLastCellEmpty(5, 4);
  unbalanced.click(eGroupAt);
  EXPECT_EQ(unbalanced.state.eSet, 0);
  EXPECT_EQ(unbalanced.state.hits, 1000);
  EXPECT_EQ(unbalanced.state.warning, 12);
  EXPECT_EQ(unbalanced.state.member, 3);
  EXPECT_TRUE(listed(unbalanced.state).empty());
}

TEST(SorimathEScan, ListsELinesThatKeepTheTableUniform) {
  Driver d = withLastCellEmpty(4, 4);
  d.trialsPerPass = 400;
  d.click(scanEAt);
  for (int pass = 0; d.state.scane && pass < 50; ++pass) d.pass();
  EXPECT_EQ(d.state.scane, 0);
  const auto entries = listed(d.state);
  ASSERT_EQ(entries.size(), 125u);
  for (const auto& entry : entries) {
    int codes[26][5];
    std::copy(&d.state.baseLines[0][0], &d.state.baseLines[0][0] + 130, &codes[0][0]);
    codes[3][4] = hypercube::lineCode(4, std::stoi(entry.substr(1)));
    EXPECT_TRUE(hypercube::isUniform(codes, 4)) << entry;
  }
  EXPECT_EQ(d.state.baseLines[3][4], 0);
}

TEST(SorimathRowSearch, ListsCompleteRowsThatVerifyAsTheNextRow) {
  Driver d;
  d.typeValidRows(3);
  d.trialsPerPass = 20;
  d.click(searchAt);
  ASSERT_EQ(d.state.doSearch, 1);
  EXPECT_EQ(d.state.headings, 0);
  for (int pass = 0; d.state.doSearch && pass < 500; ++pass) d.pass();
  EXPECT_EQ(d.state.doSearch, 0);
  EXPECT_EQ(d.state.hits, 25);
  for (int row = 0; row < 25; row += 12) {
    Driver next;
    next.typeValidRows(3);
    for (int c = 0; c < 5; ++c) next.typeInto(3, c, d.state.potBaseLines[row][c]);
    next.click(verifyAt);
    EXPECT_EQ(next.state.good, 1) << "candidate row " << row;
  }
}

TEST(SorimathSearches, StopOnAKeyASecondClickOrAnotherControl) {
  const struct {
    const char* name;
    CanvasPoint button;
    int SorimathState::*running;
    int rows;
    int emptyColumn;  // of the last row, -1 none
  } searches[] = {{"row search", searchAt, &SorimathState::doSearch, 3, -1},
                  {"D scan", scanDAt, &SorimathState::scand, 17, 3},
                  {"E scan", scanEAt, &SorimathState::scane, 4, 4},
                  {"E group", eGroupAt, &SorimathState::eSet, 4, 4}};
  for (const auto& search : searches) {
    const auto start = [&] {
      Driver d;
      d.typeValidRows(search.rows);
      if (search.emptyColumn >= 0) d.erase(search.rows - 1, search.emptyColumn);
      d.click(search.button);
      EXPECT_EQ(d.state.*search.running, 1) << search.name;
      return d;
    };
    Driver byKey = start();
    byKey.point(nowhere);
    byKey.type("7");
    EXPECT_EQ(byKey.state.*search.running, 0) << search.name << " by a key";
    Driver byClick = start();
    byClick.click(search.button);
    EXPECT_EQ(byClick.state.*search.running, 0) << search.name << " by a second click";
    Driver byVerify = start();
    byVerify.click(verifyAt);
    EXPECT_EQ(byVerify.state.*search.running, 0) << search.name << " by VERIFY";
  }
}

}  // namespace
}  // namespace sorimath::testing
