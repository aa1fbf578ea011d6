// Sorimath's searches as the edit screen runs them, on the worker thread: start
// checks, what they list, when they end, what stops them, and the progress
// shown under their labels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/uniformity.h"
#include "sorimath_driver.h"

namespace sorimath::testing {
namespace {

using ::testing::StartsWith;

// The valid table's first `rows` rows with one cell of the last row emptied.
Driver withLastCellEmpty(int rows, int column) {
  Driver d;
  d.typeValidRows(rows);
  d.erase(rows - 1, column);
  return d;
}

// The valid table's first rows - 1 rows and `lastRow` below them.
Driver withLastRow(int rows, const std::string& lastRow) {
  Driver d;
  d.typeValidRows(rows - 1);
  d.typeTable(lastRow, rows - 1);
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

bool allDistinct(const std::vector<std::string>& entries) {
  return std::set<std::string>(entries.begin(), entries.end()).size() == entries.size();
}

// What the user typed: codes, letters, indexes and texts of every cell.
struct TypedTable {
  std::vector<int> numbers;
  std::vector<std::string> texts;
  explicit TypedTable(const SorimathState& s) {
    numbers.insert(numbers.end(), &s.baseLines[0][0], &s.baseLines[0][0] + 130);
    numbers.insert(numbers.end(), &s.baseLineAlpha[0][0], &s.baseLineAlpha[0][0] + 125);
    numbers.insert(numbers.end(), &s.baseLineNumeric[0][0], &s.baseLineNumeric[0][0] + 125);
    texts.insert(texts.end(), &s.alphaBaseLines[0][0], &s.alphaBaseLines[0][0] + 125);
  }
  bool operator==(const TypedTable&) const = default;
};

TEST(SorimathDScan, ListsExactlyTheDLinesThatKeepTheTableUniformAndEnds) {
  // Row 22 of the valid table holds its D line in column 2.
  Driver d = withLastCellEmpty(22, 2);
  d.state.potBaseLines[0][0] = "E1";  // left from an earlier search
  const TypedTable before(d.state);
  std::vector<std::string> expected;
  for (int k = 0; k < 128; ++k) {
    int codes[26][5];
    std::copy(&d.state.baseLines[0][0], &d.state.baseLines[0][0] + 130, &codes[0][0]);
    codes[21][2] = hypercube::lineCode(3, k);
    if (hypercube::isUniform(codes, 22)) expected.push_back(hypercube::lineText('D', k));
  }
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), 128u);

  d.click(scanDAt);
  EXPECT_EQ(d.state.dSpot, 2);
  EXPECT_TRUE(d.state.headings);
  ASSERT_TRUE(d.finishSearch());
  EXPECT_EQ(listed(d.state), expected);
  EXPECT_EQ(d.state.searchTried, 128);
  EXPECT_EQ(searchProgressText(d.state), "found " + std::to_string(expected.size()) + " in 128 tries");
  EXPECT_TRUE(TypedTable(d.state) == before);
  // The list keeps its entries after the scan; a listed line typed in verifies.
  d.typeInto(21, 2, expected.back());
  d.click(verifyAt);
  EXPECT_EQ(d.state.good, Verdict::passed);
}

// Each E line is tried once: the scan ends after the last and lists each
// fitting line once; when none fits it says so. (Drawing with repetition, the
// scan listed the one fitting line 125 times, or never ended.)
TEST(SorimathEScan, TriesEveryELineOnceThenEndsSayingWhatItFound) {
  const struct {
    const char* name;
    int rows;
    const char* lastRow;  // E cell empty
    std::vector<std::string> expected;
    const char* progress;
  } cases[] = {
      {"no E line fits", 19, "C4 B0 D117 A0 -", {}, "no E line fits: all 32,768 tried"},
      {"one E line fits", 22, "A0 - D124 B1 C2", {"E10527"}, "found 1 in 32,768 tries"},
  };
  for (const auto& c : cases) {
    Driver d = withLastRow(c.rows, c.lastRow);
    const TypedTable before(d.state);
    d.click(scanEAt);
    EXPECT_EQ(d.state.warning, Warning::none) << c.name;
    ASSERT_TRUE(d.finishSearch()) << c.name;
    EXPECT_EQ(listed(d.state), c.expected) << c.name;
    EXPECT_EQ(d.state.searchTried, 32768) << c.name;
    EXPECT_EQ(searchProgressText(d.state), c.progress) << c.name;
    EXPECT_TRUE(TypedTable(d.state) == before) << c.name;
  }
}

TEST(SorimathEScan, ListsDistinctELinesThatKeepTheTableUniform) {
  Driver d = withLastCellEmpty(4, 4);
  d.click(scanEAt);
  ASSERT_TRUE(d.finishSearch());
  const auto entries = listed(d.state);
  ASSERT_EQ(entries.size(), 125u);
  EXPECT_TRUE(allDistinct(entries));
  for (const auto& entry : entries) {
    int codes[26][5];
    std::copy(&d.state.baseLines[0][0], &d.state.baseLines[0][0] + 130, &codes[0][0]);
    codes[3][4] = hypercube::lineCode(4, std::stoi(entry.substr(1)));
    EXPECT_TRUE(hypercube::isUniform(codes, 4)) << entry;
  }
  EXPECT_EQ(d.state.baseLines[3][4], 0);
}

TEST(SorimathEGroup, ListsDistinctLinesBalancedWithTheColumnOrReportsAnUnbalancedColumn) {
  // Row 4 of the valid table has its E line in column 4, below one E line in that column.
  Driver d = withLastCellEmpty(4, 4);
  d.click(eGroupAt);
  ASSERT_EQ(d.state.shownSearch, SearchKind::eGroup);  // started (it may have ended already)
  EXPECT_EQ(d.state.eSpot, 4);
  EXPECT_EQ(d.state.member, 2);
  ASSERT_TRUE(d.finishSearch());
  const auto entries = listed(d.state);
  ASSERT_EQ(entries.size(), 125u);
  EXPECT_TRUE(allDistinct(entries));
  for (const auto& entry : entries) {
    const int lines[2] = {hypercube::lineCode(4, std::stoi(entry.substr(1))), d.state.group[0]};
    EXPECT_TRUE(hypercube::checkLine(lines, 2)) << entry;
  }

  // Rows 3 and 4 hold unbalanced E lines in column 4: the search stops at once.
  Driver unbalanced = withLastCellEmpty(5, 4);
  unbalanced.click(eGroupAt);
  EXPECT_FALSE(unbalanced.state.eSet);
  EXPECT_EQ(unbalanced.state.hits, 1000);
  EXPECT_EQ(unbalanced.state.warning, Warning::eGroupIncompatible);
  EXPECT_EQ(unbalanced.state.member, 3);
  EXPECT_TRUE(listed(unbalanced.state).empty());
  EXPECT_FALSE(searchRuns(unbalanced.state));
  EXPECT_EQ(searchProgressText(unbalanced.state), "");
}

TEST(SorimathRowSearch, ListsDistinctCompleteRowsThatVerifyAsTheNextRow) {
  for (int rows : {3, 14}) {
    Driver d;
    d.typeValidRows(rows);
    const TypedTable before(d.state);
    d.click(searchAt);
    ASSERT_EQ(d.state.shownSearch, SearchKind::row);  // started (it may have ended already)
    EXPECT_FALSE(d.state.headings);
    ASSERT_TRUE(d.finishSearch());
    EXPECT_EQ(d.state.hits, 25);
    EXPECT_TRUE(TypedTable(d.state) == before);
    EXPECT_THAT(searchProgressText(d.state), StartsWith("found 25 in "));
    std::set<std::string> distinct;
    for (int row = 0; row < 25; ++row) {
      std::string text;
      Driver next;
      next.typeValidRows(rows);
      for (int c = 0; c < 5; ++c) {
        next.typeInto(rows, c, d.state.potBaseLines[row][c]);
        text += d.state.potBaseLines[row][c] + " ";
      }
      distinct.insert(text);
      next.click(verifyAt);
      EXPECT_EQ(next.state.good, Verdict::passed) << "candidate row " << row << ": " << text;
    }
    EXPECT_EQ(distinct.size(), 25u);
  }
}

// After "Incompatible Combination" SEARCH does not start and says why; the
// list of the last search stays.
TEST(SorimathRowSearch, DoesNotStartOnRowsThatAreNotUniformAndSaysWhy) {
  Driver d;
  d.typeTable("B1 A0 E7114 D106 C7 / A0 E20345 D66 B1 C4 / B1 A0 E7114 D106 C7");
  d.click(verifyAt);
  ASSERT_EQ(d.state.good, Verdict::incompatible);
  d.state.potBaseLines[4][1] = "C3";
  d.state.headings = true;
  d.click(searchAt);
  EXPECT_FALSE(d.state.doSearch);
  EXPECT_FALSE(searchRuns(d.state));
  EXPECT_EQ(d.state.warning, Warning::rowSearchRowsInvalid);
  EXPECT_EQ(d.state.good, Verdict::incompatible);
  EXPECT_EQ(d.state.potBaseLines[4][1], "C3");
  EXPECT_TRUE(d.state.headings);
  // Typing clears the message; without the repeated row it starts.
  d.erase(2, 0);
  EXPECT_EQ(d.state.warning, Warning::none);
  for (int c = 1; c < 5; ++c) d.erase(2, c);
  d.click(searchAt);
  EXPECT_EQ(d.state.shownSearch, SearchKind::row);
  EXPECT_EQ(d.state.warning, Warning::none);
}

TEST(SorimathRowSearch, DoesNotStartOnAFullTable) {
  Driver d;
  d.typeValidRows(25);
  d.state.potBaseLines[0][0] = "A0";
  d.click(searchAt);
  d.pass();
  EXPECT_FALSE(d.state.doSearch);
  EXPECT_FALSE(searchRuns(d.state));
  EXPECT_FALSE(d.state.hyperDone);
  EXPECT_EQ(d.state.warning, Warning::none);
  EXPECT_EQ(d.state.good, Verdict::none);
  EXPECT_EQ(d.state.potBaseLines[0][0], "A0");
  d.click(verifyAt);
  EXPECT_TRUE(d.state.hyperDone);
}

TEST(SorimathScans, RefuseToStartWithTheReasonShown) {
  const auto valid = rowsOf(validTable);
  const struct {
    const char* name;
    int rows;
    int emptyColumn;     // of the last row, -1 none
    bool sameFirstRows;  // row 1 repeats row 0: the rows above are not uniform
    CanvasPoint button;
    Warning warning;
  } cases[] = {
      {"D scan, last row lacks its E", 4, 4, false, scanDAt, Warning::dScanNeedsRow},
      {"D scan, last row complete", 4, -1, false, scanDAt, Warning::dScanNeedsRow},
      {"D scan, rows above not uniform", 3, 2, true, scanDAt, Warning::dScanRowsAboveInvalid},
      {"E scan, last row lacks its D", 4, 3, false, scanEAt, Warning::eScanNeedsRow},
      {"E scan, rows above not uniform", 4, 4, true, scanEAt, Warning::eScanRowsAboveInvalid},
      {"E group, last row lacks its D", 4, 3, false, eGroupAt, Warning::eGroupNeedsRow},
      {"E group, rows above not uniform", 4, 4, true, eGroupAt, Warning::eGroupRowsAboveInvalid},
      {"E group, five E lines above", 16, 4, false, eGroupAt, Warning::eGroupColumnFull},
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
    EXPECT_EQ(d.state.good, Verdict::none) << c.name;
    EXPECT_EQ(d.state.scand + d.state.scane + d.state.eSet, 0) << c.name;
    EXPECT_FALSE(searchRuns(d.state)) << c.name;
    // A refused scan keeps the list; the E group refuses a full column after clearing it.
    EXPECT_EQ(d.state.potBaseLines[2][3], c.warning == Warning::eGroupColumnFull ? "-" : "E9") << c.name;
  }
}

// A key, a second click or a click on another control stops a search at once:
// its thread has ended when the pass returns, what it found stays listed, the
// table is as typed, and the line under the label says what came of it.
TEST(SorimathSearches, StopAtOnceOnAKeyASecondClickOrAnotherControl) {
  const struct {
    const char* name;
    CanvasPoint button;
    bool startsAnother;  // then the other search's start shows instead
  } stops[] = {{"a key", nowhere, false},
               {"a second click", searchAt, false},
               {"VERIFY", verifyAt, false},
               {"SCAN D'S", scanDAt, true}};
  for (const auto& stop : stops) {
    Driver d;
    d.typeValidRows(24);  // below 24 rows hits are rare: the search runs on and on
    const TypedTable before(d.state);
    d.click(searchAt);
    ASSERT_TRUE(d.state.doSearch) << stop.name;
    // The line under the label counts the tries (a generous deadline: the machine may be busy).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (d.state.searchTried == 0 && std::chrono::steady_clock::now() < deadline) {
      d.state.searchThread->waitUntilEnded(std::chrono::milliseconds(10));
      d.pass();
    }
    EXPECT_THAT(searchProgressText(d.state), StartsWith("tried ")) << stop.name;
    EXPECT_TRUE(d.state.searchThread->running()) << stop.name;
    if (stop.button.x == nowhere.x) {
      d.moveTo(nowhere);
      d.type("7");
    } else {
      d.click(stop.button);
    }
    EXPECT_FALSE(d.state.doSearch) << stop.name;
    EXPECT_FALSE(d.state.searchThread->running()) << stop.name;
    EXPECT_TRUE(TypedTable(d.state) == before) << stop.name;
    if (stop.startsAnother) continue;
    EXPECT_EQ(d.state.searchEnd, hypercube::SearchEnd::stopped) << stop.name;
    EXPECT_GT(d.state.searchTried, 0) << stop.name;
    EXPECT_EQ(d.state.hits, static_cast<int>(d.state.searchThread->foundCount())) << stop.name;
    EXPECT_THAT(searchProgressText(d.state), StartsWith(d.state.hits == 0 ? "none found in " : "found "))
        << stop.name;
  }
}

TEST(SorimathSearches, ProgressUnderTheLabel) {
  using hypercube::SearchEnd;
  const struct {
    SearchKind shown, running;
    int hits;
    long long tried;
    SearchEnd end;
    const char* text;
  } cases[] = {
      {SearchKind::none, SearchKind::none, 0, 0, SearchEnd::running, ""},
      {SearchKind::row, SearchKind::row, 3, 1234567, SearchEnd::running, "tried 1,234,567, found 3"},
      {SearchKind::eScan, SearchKind::eScan, 0, 999, SearchEnd::running, "tried 999, found 0"},
      {SearchKind::row, SearchKind::none, 25, 4090, SearchEnd::full, "found 25 in 4,090 tries"},
      {SearchKind::row, SearchKind::none, 2, 1000000, SearchEnd::stopped, "found 2 in 1,000,000 tries"},
      {SearchKind::row, SearchKind::none, 0, 12, SearchEnd::stopped, "none found in 12 tries"},
      {SearchKind::dScan, SearchKind::none, 0, 128, SearchEnd::exhausted, "no D line fits: all 128 tried"},
      {SearchKind::eScan, SearchKind::none, 0, 32768, SearchEnd::exhausted,
       "no E line fits: all 32,768 tried"},
      {SearchKind::eScan, SearchKind::none, 0, 40, SearchEnd::stopped, "none found in 40 tries"},
      {SearchKind::eGroup, SearchKind::none, 1000, 0, SearchEnd::running, ""},
  };
  for (const auto& c : cases) {
    SorimathState state;
    state.shownSearch = c.shown;
    state.runningSearch = c.running;
    state.hits = c.hits;
    state.searchTried = c.tried;
    state.searchEnd = c.end;
    EXPECT_EQ(searchProgressText(state), c.text);
  }
}

TEST(SorimathSearches, EachStartDrawsFromANewSeed) {
  Driver d;
  d.typeValidRows(3);
  const auto seed = d.state.searchSeed;
  d.click(searchAt);
  ASSERT_TRUE(d.finishSearch());
  const auto first = listed(d.state);
  EXPECT_NE(d.state.searchSeed, seed);
  d.click(searchAt);
  ASSERT_TRUE(d.finishSearch());
  EXPECT_NE(listed(d.state), first);
  // The same seed proposes the same rows.
  Driver again;
  again.typeValidRows(3);
  again.click(searchAt);
  ASSERT_TRUE(again.finishSearch());
  EXPECT_EQ(listed(again.state), first);
}

}  // namespace
}  // namespace sorimath::testing
