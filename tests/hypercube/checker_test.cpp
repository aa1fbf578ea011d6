// The magic-sum checker: line geometry, labels and sums.
#include "hypercube/core/checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "hypercube/core/generator.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

// Types the fixture table as a user would and runs validate from row 0, so the sum test can read
// the rows, colu, pill, file and five arrays that state holds afterwards.
HypercubeState finishedHypercube() {
  HypercubeState state;
  typeTable(state, validTable);
  validate(state, 0);
  return state;
}

// The diagonal labels by their rule: every set of k dimensions in lexicographic
// order, the first dimension "+", the others "+" then "-" with the last fastest.
std::vector<std::string> diagonalLabels(int k) {
  // Maps a dimension number 0 to 4 to its letter in the labels.
  static const char dims[] = "vwxyz";
  std::vector<std::string> labels;
  std::vector<std::vector<int>> sets;
  // Masks 0 to 31 stand for every subset of the five dimensions, and popcount keeps those of size
  // k; k = 2 keeps 10 sets, k = 5 keeps only mask 31.
  for (int mask = 0; mask < 32; ++mask) {
    if (std::popcount(static_cast<unsigned>(mask)) != k) continue;
    std::vector<int> members;
    for (int d = 0; d < 5; ++d) {
      if ((mask >> d) & 1) members.push_back(d);
    }
    sets.push_back(members);
  }
  // Sorting the ascending member lists gives lexicographic order, which mask order does not: {1,2}
  // is mask 6 and {0,3} is mask 9, yet {0,3} must come first.
  std::sort(sets.begin(), sets.end());
  for (const auto& members : sets) {
    // The first dimension is always "+", so each set has 2^(k-1) sign patterns: 10×2 = 20 for k =
    // 2, 10×4 = 40 for k = 3, 5×8 = 40 for k = 4 and 1×16 = 16 for k = 5, the sizes asserted
    // below.
    for (int signs = 0; signs < 1 << (k - 1); ++signs) {
      std::string label;
      for (int i = 0; i < k; ++i) {
        // Dimension i reads bit k-1-i, so signs = 1 flips only the last dimension and the last one
        // changes fastest.
        const bool minus = i > 0 && ((signs >> (k - 1 - i)) & 1);
        // Two and three dimensions are written "x +, y -"; four and five are written tightly as
        // "w+,x-".
        if (i) label += k == 2 || k == 3 ? ", " : ",";
        label += dims[members[static_cast<std::size_t>(i)]];
        label += k == 2 || k == 3 ? " " : "";
        label += minus ? '-' : '+';
      }
      labels.push_back(label);
    }
  }
  return labels;
}

TEST(HypercubeChecker, LabelTablesFollowTheirRule) {
  const std::vector<std::string> two = diagonalLabels(2);
  const std::vector<std::string> three = diagonalLabels(3);
  const std::vector<std::string> four = diagonalLabels(4);
  const std::vector<std::string> five = diagonalLabels(5);
  ASSERT_EQ(two.size(), 20u);
  ASSERT_EQ(three.size(), 40u);
  ASSERT_EQ(four.size(), 40u);
  ASSERT_EQ(five.size(), 16u);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(type1[i], two[i]);
    EXPECT_EQ(type2[i], three[i]);
    // type2 and type3 are the two halves of the 40 three-dimension labels, and type4 and type5 are
    // the halves of the four-dimension labels.
    EXPECT_EQ(type3[i], three[i + 20]);
    EXPECT_EQ(type4[i], four[i]);
    EXPECT_EQ(type5[i], four[i + 20]);
  }
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(type6[i], five[i]);
    const std::string side = std::to_string(i + 2);
    // The corner labels run from side 2 ("2X2X2X2X2") to side 17.
    EXPECT_EQ(type7[i], side + "X" + side + "X" + side + "X" + side + "X" + side);
  }
  EXPECT_STREQ(type0[4], "fifth");
  EXPECT_STREQ(additionTypeLabels[7], "hypercube corners");
}

TEST(HypercubeChecker, MaxSubTypePerType) {
  HypercubeState state;
  const int expected[8] = {5, 20, 20, 20, 20, 20, 16, 16};
  for (int type = 0; type < 8; ++type) {
    state.type = type;
    addCheck(state);
    EXPECT_EQ(state.maxSubType, expected[type]);
  }
  state.type = 1;
  state.subType = 12;
  addCheck(state);
  state.type = 0;
  // Sub type 12 is valid for type 1, but type 0 has only 5 sub types, so it ends up as 4.
  addCheck(state);  // a sub type beyond the new type's range is held within it
  EXPECT_EQ(state.subType, 4);
}

// A line of a given type and sub type starts from slide, and cell lists the expected coordinates
// of position j along it.
struct LineCase {
  int type, subType;
  int slide[5];
  int j;
  int cell[5];
};

TEST(HypercubeChecker, CellsOfLines) {
  // Straight lines step by one mod 32 (v = 31 + j: j = 1 gives 0, j = 31 gives 30). For type 7,
  // bit d of j adds side - 1 to coordinate d. For example, side 17 with j = 1 gives 20 + 16 = 36 →
  // 4, and side 4 with j = 0b10100 adds 3 to x and z.
  const LineCase cases[] = {
      {0, 0, {31, 0, 0, 0, 0}, 0, {31, 0, 0, 0, 0}},
      {0, 0, {31, 0, 0, 0, 0}, 1, {0, 0, 0, 0, 0}},
      {0, 0, {31, 0, 0, 0, 0}, 31, {30, 0, 0, 0, 0}},
      {0, 4, {1, 2, 3, 4, 30}, 3, {1, 2, 3, 4, 1}},
      {1, 1, {0, 0, 5, 5, 5}, 1, {1, 31, 5, 5, 5}},
      {1, 1, {0, 0, 5, 5, 5}, 31, {31, 1, 5, 5, 5}},
      {3, 19, {0, 0, 0, 0, 0}, 2, {0, 0, 2, 30, 30}},   // "x +, y -, z -"
      {5, 19, {0, 0, 0, 0, 0}, 1, {0, 1, 31, 31, 31}},  // "w+,x-,y-,z-"
      {6, 15, {0, 0, 0, 0, 0}, 1, {1, 31, 31, 31, 31}},
      {7, 15, {20, 0, 0, 0, 0}, 1, {4, 0, 0, 0, 0}},  // 17X17..: 20 + 16 wraps to 4
      {7, 15, {20, 0, 0, 0, 0}, 0, {20, 0, 0, 0, 0}},
      {7, 0, {5, 5, 5, 5, 5}, 31, {6, 6, 6, 6, 6}},
      {7, 2, {0, 0, 0, 0, 0}, 0b10100, {0, 0, 3, 0, 3}},
  };
  for (const LineCase& c : cases) {
    HypercubeState state;
    state.type = c.type;
    state.subType = c.subType;
    std::copy(c.slide, c.slide + 5, state.slide);
    addCheck(state);
    for (int d = 0; d < 5; ++d) {
      // addPos[j][d] is the coordinate in dimension d of cell j of the line.
      EXPECT_EQ(state.addPos[c.j][d], c.cell[d])
          << "type " << c.type << " sub " << c.subType << " cell " << c.j << " dim " << d;
    }
  }
}

TEST(HypercubeChecker, SumsOfTheFinishedHypercube) {
  HypercubeState state = finishedHypercube();
  // A fixed seed gives the same 200 random starts on every run.
  std::mt19937 random(7);
  for (int start = 0; start < 200; ++start) {
    for (int& s : state.slide) s = static_cast<int>(random() % 32);
    state.type = 0;
    state.subType = start % 5;
    addCheck(state);
    // Every straight line along any of the five dimensions, from any start, must add up to
    // magicConstant in sumNums[32].
    EXPECT_EQ(state.sumNums[32], magicConstant);
  }
  state.type = 7;
  // Sub type 3 is the corners of a 5X5X5X5X5 block.
  state.subType = 3;
  addCheck(state);
  long long sum = 0;
  for (int j = 0; j < 32; ++j) {
    const int* cell = state.addPos[j];
    // A cell's number is the XOR of the five magic-line entries at its coordinates. sumNums[j]
    // holds the number of cell j, and sumNums[32] holds the total of all of them.
    const int value = state.rows[cell[0]] ^ state.colu[cell[1]] ^ state.pill[cell[2]] ^ state.file[cell[3]] ^
                      state.five[cell[4]];
    EXPECT_EQ(state.sumNums[j], value);
    sum += value;
  }
  EXPECT_EQ(state.sumNums[32], sum);
}

}  // namespace
}  // namespace hypercube::testing
