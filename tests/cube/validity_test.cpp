#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "cube/core/building.h"
#include "cube/core/feasibility.h"
#include "cube/core/setbuttons.h"
#include "tests/cube/array_states.h"

namespace cube {
namespace {

std::vector<int> enabled(const CubeState& s, int count) {
  std::vector<int> on;
  for (int e = 0; e < count; ++e)
    if (s.onoff[e]) on.push_back(e);
  return on;
}

TEST(CheckCube, UniformityOfRows) {
  const int one[][3] = {{85, 51, 15}};
  EXPECT_TRUE(checkCube(one, 1));
  const int twice[][3] = {{85, 51, 15}, {85, 51, 15}};
  EXPECT_FALSE(checkCube(twice, 2));
  EXPECT_TRUE(checkCube(twice, 0));
}

TEST(DoesWork, ExhaustiveSearchOnSmallLists) {
  int doubleA[][3] = {{85, 85, 0}};
  EXPECT_FALSE(doesWork(doubleA, 0, 1));
  int open[][3] = {{85, 0, 0}};
  EXPECT_TRUE(doesWork(open, 0, 1));
  EXPECT_EQ(open[0][0], 85);
  EXPECT_EQ(open[0][1], 0);
  EXPECT_EQ(open[0][2], 0);
}

// The reduction behind the fast search: the codes span the sixteen codes
// 17c ^ 15t, and the balanced ones among them are exactly the eleven codes.
TEST(Reduction, CodeSpaceAndBalancedCodes) {
  auto balanced = [](int code) { return __builtin_popcount(static_cast<unsigned>(code)) == 4; };
  std::vector<int> space;
  for (int c = 0; c < 8; ++c)
    for (int t = 0; t < 2; ++t) space.push_back(17 * c ^ 15 * t);
  for (const int code : space) {
    EXPECT_EQ(codeNibble(code) & 7, code >> 4);
    EXPECT_EQ(balanced(code), !nibbleUnbalanced(codeNibble(code))) << code;
    EXPECT_EQ(balanced(code), codeToButton(code) >= 0) << code;
  }
  for (const int a : nocodes)
    for (const int b : nocodes) {
      EXPECT_NE(std::find(space.begin(), space.end(), a ^ b), space.end());
      EXPECT_EQ(codeNibble(a ^ b), codeNibble(a) ^ codeNibble(b));
    }
}

TEST(Reduction, VectorTestAgreesWithTheUniformityTest) {
  std::mt19937 rng(11);
  int agreedUniform = 0, agreedNot = 0;
  for (int trial = 0; trial < 600; ++trial) {
    // Rows grown mostly from uniform choices, some with arbitrary catalogue codes.
    int rows[kBaseCubeCount][3];
    uint16_t vectors[kBaseCubeCount];
    const bool arbitrary = trial % 5 == 0;
    for (int n = 1; n <= kBaseCubeCount; ++n) {
      for (int attempt = 0; attempt < 20; ++attempt) {
        const auto c = conformationCodes(static_cast<int>(rng() % 96));
        for (int a = 0; a < 3; ++a) rows[n - 1][a] = arbitrary ? nocodes[rng() % 11] : c[a];
        if (checkCube(rows, n) || rng() % 4 == 0) break;
      }
      vectors[n - 1] = baseCubeVector(rows[n - 1][0], rows[n - 1][1], rows[n - 1][2]);
      const bool bySum = checkCube(rows, n);
      ASSERT_EQ(vectorsUniform(vectors, n), bySum) << "trial " << trial << " n " << n;
      (bySum ? agreedUniform : agreedNot)++;
    }
  }
  EXPECT_GT(agreedUniform, 1000);
  EXPECT_GT(agreedNot, 1000);
}

// A random list of rows with at most `maxOpen` open codes: a uniform set with
// some codes changed and some removed.
int randomList(std::mt19937& rng, int rows[kBaseCubeCount][3], int maxOpen) {
  const int n = 1 + static_cast<int>(rng() % kBaseCubeCount);
  for (int r = 0; r < n; ++r)
    for (int attempt = 0; attempt < 30; ++attempt) {
      const auto c = conformationCodes(static_cast<int>(rng() % 96));
      for (int a = 0; a < 3; ++a) rows[r][a] = c[a];
      if (checkCube(rows, r + 1)) break;
    }
  const int changes = static_cast<int>(rng() % 3);
  for (int k = 0; k < changes; ++k) rows[rng() % n][rng() % 3] = nocodes[rng() % 11];
  const int open = static_cast<int>(rng() % (maxOpen + 1));
  for (int k = 0; k < open; ++k) rows[rng() % n][rng() % 3] = 0;
  return n;
}

// The exhaustive reference search in vector form (rows in order, every completion of a row
// tried, cut as soon as the rows so far are not uniform): no symmetry breaking,
// no memo, and fast enough for lists with many open codes.
bool plainSearch(const int rows[][3], int n, int r, uint16_t* vectors) {
  if (r == n) return true;
  for (int i = 0; i < kConformationCount; ++i) {
    const auto c = conformationCodes(i);
    if ((rows[r][0] && rows[r][0] != c[0]) || (rows[r][1] && rows[r][1] != c[1]) ||
        (rows[r][2] && rows[r][2] != c[2]))
      continue;
    vectors[r] = baseCubeVector(c[0], c[1], c[2]);
    if (vectorsUniform(vectors, r + 1) && plainSearch(rows, n, r + 1, vectors)) return true;
  }
  return false;
}

// Against the exhaustive reference search on lists with few open codes, and against the
// plain search on lists with many; every completion found is checked too.
TEST(FastSearch, AgreesWithTheReferenceSearches) {
  std::mt19937 rng(5);
  const struct {
    bool exhaustive;
    int maxOpen, trials;
  } runs[] = {{true, 4, 400}, {false, 14, 300}};
  for (const auto& run : runs) {
    int feasible = 0, infeasible = 0;
    for (int trial = 0; trial < run.trials; ++trial) {
      int rows[kBaseCubeCount][3];
      const int n = randomList(rng, rows, run.maxOpen);
      uint16_t vectors[kBaseCubeCount];
      const bool fast = canComplete(rows, n);
      ASSERT_EQ(fast, run.exhaustive ? doesWork(rows, 0, n) : plainSearch(rows, n, 0, vectors))
          << "trial " << trial << (run.exhaustive ? " exhaustive" : " plain");
      (fast ? feasible : infeasible)++;
      int completion[kBaseCubeCount][3];
      ASSERT_EQ(findCompletion(rows, n, completion), fast);
      if (!fast) continue;
      ASSERT_TRUE(checkCube(completion, n));
      for (int r = 0; r < n; ++r)
        for (int a = 0; a < 3; ++a) {
          if (rows[r][a]) {
            ASSERT_EQ(completion[r][a], rows[r][a]);
          }
        }
    }
    EXPECT_GT(feasible, run.trials / 6);
    EXPECT_GT(infeasible, run.trials / 6);
  }
}

// setAllCodes with the exhaustive search, as the reference.
void exhaustiveSetAllCodes(CubeState& s) {
  int list[kBaseCubeCount][3];
  const int n = optionCodeList(s, list);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slot == kUnchosenSlot) {
      s.onoff[slot] = 1;
      continue;
    }
    list[0][s.pick % 3] = slotToCode(slot);
    s.onoff[slot] = doesWork(list, 0, n);
  }
}

TEST(FastSearch, SetAllCodesAgreesWithTheExhaustiveOptions) {
  std::mt19937 rng(9);
  int offered = 0, refused = 0;
  for (int trial = 0; trial < 150; ++trial) {
    CubeState s;
    int rows[kBaseCubeCount][3];
    const int n = randomList(rng, rows, 3);
    for (int r = 0; r < n; ++r)
      for (int a = 0; a < 3; ++a) s.newCode[3 * r + a] = codeToSlot(rows[r][a]);
    s.pick = static_cast<int>(rng() % (3 * n));
    CubeState reference = s;
    setAllCodes(s);
    exhaustiveSetAllCodes(reference);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      ASSERT_EQ(s.onoff[slot], reference.onoff[slot]) << "trial " << trial << " slot " << slot;
      (s.onoff[slot] ? offered : refused)++;
    }
  }
  EXPECT_GT(offered, 300);
  EXPECT_GT(refused, 300);
}

// Options by the plain search, for states too open for the exhaustive one.
void plainSetAllCodes(CubeState& s) {
  int list[kBaseCubeCount][3];
  const int n = optionCodeList(s, list);
  uint16_t vectors[kBaseCubeCount];
  for (int slot = 0; slot < kSlotCount; ++slot) {
    list[0][s.pick % 3] = slotToCode(slot);
    s.onoff[slot] = slot == kUnchosenSlot || plainSearch(list, n, 0, vectors);
  }
}

TEST(FastSearch, SetAllCodesOnReachableStates) {
  std::vector<testing::ArrayState> states;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const auto walk = testing::randomWalk(seed, 50, seed % 2 ? 0.1 : 0.3);
    states.insert(states.end(), walk.begin(), walk.end());
  }
  for (int count = 1; count <= 4; ++count)
    for (int slot = 0; slot < kSlotCount; ++slot)
      if (slot != kUnchosenSlot)
        states.push_back(testing::repeatedLine(count, slot % 3, slot, 3 * count + count % 3));
  for (const auto& state : states) {
    CubeState fast = testing::toCubeState(state), plain = fast;
    setAllCodes(fast);
    plainSetAllCodes(plain);
    for (int slot = 0; slot < kSlotCount; ++slot) ASSERT_EQ(fast.onoff[slot], plain.onoff[slot]);
  }
}

TEST(BaseLinesMode, EnabledButtons) {
  CubeState s;
  EXPECT_EQ(enabled(s, kCodeCount).size(), 11u);
  addBaseLine(s, 0);  // A0 row
  EXPECT_EQ(enabled(s, kCodeCount), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  addBaseLine(s, 1);  // B0 column
  EXPECT_EQ(enabled(s, kCodeCount), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
  addBaseLine(s, 3);  // C0 pillar
  EXPECT_EQ(enabled(s, kCodeCount).size(), 11u);
  // A C code on the row leaves A and B codes for the column.
  addBaseLine(s, 5);
  EXPECT_EQ(enabled(s, kCodeCount), (std::vector<int>{0, 1, 2}));
}

TEST(BaseLineArrayMode, OptionsOfASlot) {
  CubeState s;
  const int chosen[][2] = {{0, 0}, {1, 1}, {2, 4}, {3, 0}, {4, 1}};  // A0 B0 C0, A0 B0 ?
  for (const auto& [slot, value] : chosen) setSlot(s, slot, value);
  s.pick = 5;
  setAllCodes(s);
  EXPECT_EQ(enabled(s, kSlotCount), (std::vector<int>{3, 7, 9, 10}));  // ?, C3, C5, C6

  CubeState t;
  setSlot(t, 0, 0);
  setSlot(t, 1, 1);
  t.pick = 2;
  setAllCodes(t);
  EXPECT_EQ(enabled(t, kSlotCount), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(BaseCubesMode, EnabledConformations) {
  CubeState s;
  addBaseCube(s, 0);
  const auto on = enabled(s, kConformationCount);
  EXPECT_EQ(on.size(), 91u);
  for (const int off : {0, 1, 2, 4, 7}) EXPECT_EQ(s.onoff[off], 0) << off;

  CubeState full;
  for (const int i : {0, 3, 5, 8, 16, 24, 32, 35, 64}) addBaseCube(full, i);
  EXPECT_TRUE(enabled(full, kConformationCount).empty());
}

// The hard states: k base cubes sharing one line on one axis. Every offered
// option comes with a completion that passes the uniformity test; six A0 rows
// leave no room for a seventh.
TEST(FastSearch, RepeatedLinesOffersOnlyCompletableOptions) {
  CubeState sixRows = testing::toCubeState(testing::repeatedLine(6, 0, 0, 18));
  setAllCodes(sixRows);
  EXPECT_EQ(enabled(sixRows, kSlotCount), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  for (int count = 1; count <= 8; ++count)
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (slot == kUnchosenSlot) continue;
      for (int axis = 0; axis < 3; ++axis) {
        CubeState s = testing::toCubeState(testing::repeatedLine(count, slot % 3, slot, 3 * count + axis));
        setAllCodes(s);
        int list[kBaseCubeCount][3];
        const int n = optionCodeList(s, list);
        for (int option = 0; option < kSlotCount; ++option) {
          if (!s.onoff[option] || option == kUnchosenSlot) continue;
          list[0][axis] = slotToCode(option);
          int completion[kBaseCubeCount][3];
          ASSERT_TRUE(findCompletion(list, n, completion));
          ASSERT_TRUE(checkCube(completion, n));
        }
      }
    }
}

}  // namespace
}  // namespace cube
