/*
 * Builds the 32 cells of one line through the hypercube for the magic-sum checker, then reads each
 * cell's value from the five magic lines and adds them up. The line is chosen by an addition type
 * and a sub type, and it starts at the slide point. The label tables name the sub types. For the
 * diagonal types, the label text itself is parsed to find which dimensions step up or down.
 * addCheck first clamps type and sub type, then fills addPos, and only then calls sumNumbers,
 * which writes 33 entries.
 */
#include "hypercube/core/checker.h"

#include <algorithm>
#include <cstdint>

namespace hypercube {

// Indexed by addition type 0 to 7, in the same order as the sub-type tables below.
const char* const additionTypeLabels[additionTypes] = {
    "1-D lines",       "2-D diagonals",   "3-D diagonals a", "3-D diagonals b",
    "4-D diagonals a", "4-D diagonals b", "5-D diagonals",   "hypercube corners"};

// One entry per dimension: sub type d makes dimension d the only one that moves.
const char* const type0[5] = {"first", "second", "third", "fourth", "fifth"};
const char* const type1[20] = {"v +, w +", "v +, w -", "v +, x +", "v +, x -", "v +, y +",
                               "v +, y -", "v +, z +", "v +, z -", "w +, x +", "w +, x -",
                               "w +, y +", "w +, y -", "w +, z +", "w +, z -", "x +, y +",
                               "x +, y -", "x +, z +", "x +, z -", "y +, z +", "y +, z -"};
const char* const type2[20] = {"v +, w +, x +", "v +, w +, x -", "v +, w -, x +", "v +, w -, x -",
                               "v +, w +, y +", "v +, w +, y -", "v +, w -, y +", "v +, w -, y -",
                               "v +, w +, z +", "v +, w +, z -", "v +, w -, z +", "v +, w -, z -",
                               "v +, x +, y +", "v +, x +, y -", "v +, x -, y +", "v +, x -, y -",
                               "v +, x +, z +", "v +, x +, z -", "v +, x -, z +", "v +, x -, z -"};
const char* const type3[20] = {"v +, y +, z +", "v +, y +, z -", "v +, y -, z +", "v +, y -, z -",
                               "w +, x +, y +", "w +, x +, y -", "w +, x -, y +", "w +, x -, y -",
                               "w +, x +, z +", "w +, x +, z -", "w +, x -, z +", "w +, x -, z -",
                               "w +, y +, z +", "w +, y +, z -", "w +, y -, z +", "w +, y -, z -",
                               "x +, y +, z +", "x +, y +, z -", "x +, y -, z +", "x +, y -, z -"};
const char* const type4[20] = {"v+,w+,x+,y+", "v+,w+,x+,y-", "v+,w+,x-,y+", "v+,w+,x-,y-", "v+,w-,x+,y+",
                               "v+,w-,x+,y-", "v+,w-,x-,y+", "v+,w-,x-,y-", "v+,w+,x+,z+", "v+,w+,x+,z-",
                               "v+,w+,x-,z+", "v+,w+,x-,z-", "v+,w-,x+,z+", "v+,w-,x+,z-", "v+,w-,x-,z+",
                               "v+,w-,x-,z-", "v+,w+,y+,z+", "v+,w+,y+,z-", "v+,w+,y-,z+", "v+,w+,y-,z-"};
const char* const type5[20] = {"v+,w-,y+,z+", "v+,w-,y+,z-", "v+,w-,y-,z+", "v+,w-,y-,z-", "v+,x+,y+,z+",
                               "v+,x+,y+,z-", "v+,x+,y-,z+", "v+,x+,y-,z-", "v+,x-,y+,z+", "v+,x-,y+,z-",
                               "v+,x-,y-,z+", "v+,x-,y-,z-", "w+,x+,y+,z+", "w+,x+,y+,z-", "w+,x+,y-,z+",
                               "w+,x+,y-,z-", "w+,x-,y+,z+", "w+,x-,y+,z-", "w+,x-,y-,z+", "w+,x-,y-,z-"};
const char* const type6[16] = {"v+,w+,x+,y+,z+", "v+,w+,x+,y+,z-", "v+,w+,x+,y-,z+", "v+,w+,x+,y-,z-",
                               "v+,w+,x-,y+,z+", "v+,w+,x-,y+,z-", "v+,w+,x-,y-,z+", "v+,w+,x-,y-,z-",
                               "v+,w-,x+,y+,z+", "v+,w-,x+,y+,z-", "v+,w-,x+,y-,z+", "v+,w-,x+,y-,z-",
                               "v+,w-,x-,y+,z+", "v+,w-,x-,y+,z-", "v+,w-,x-,y-,z+", "v+,w-,x-,y-,z-"};
// Sub type s stands for a sub-hypercube of side s + 2, whose corners lie s + 1 apart in each
// dimension.
const char* const type7[16] = {"2X2X2X2X2",      "3X3X3X3X3",      "4X4X4X4X4",      "5X5X5X5X5",
                               "6X6X6X6X6",      "7X7X7X7X7",      "8X8X8X8X8",      "9X9X9X9X9",
                               "10X10X10X10X10", "11X11X11X11X11", "12X12X12X12X12", "13X13X13X13X13",
                               "14X14X14X14X14", "15X15X15X15X15", "16X16X16X16X16", "17X17X17X17X17"};

namespace {

// Indexed [type][subType]; the lengths of the tables match subTypeCount.
const char* const* const subTypeLabels[additionTypes] = {type0, type1, type2, type3,
                                                         type4, type5, type6, type7};

// C++ % keeps the sign of a negative operand, so 32 is added before the second %: -1 gives 31 and
// 33 gives 1.
int wrap(int coordinate) { return ((coordinate % 32) + 32) % 32; }

// Steps of a diagonal: the dimensions its label names move by +1 or -1, the
// others stay (a label such as "v +, w -" or "v+,w-").
void stepsOfLabel(const char* label, int* steps) {
  // The index of each letter here is the index of its step, so steps[0] is v and steps[4] is z.
  static constexpr char dimensions[] = "vwxyz";
  std::fill(steps, steps + 5, 0);
  for (const char* c = label; *c; ++c) {
    for (int d = 0; d < 5; ++d) {
      if (*c != dimensions[d]) continue;
      // Blanks after the letter are skipped, so both "v -" and "v-" are read as -1; any other sign
      // character counts as +1.
      const char* sign = c + 1;
      while (*sign == ' ') ++sign;
      steps[d] = *sign == '-' ? -1 : 1;
    }
  }
}

}  // namespace

// The counts match the sizes of type0 to type7, which subTypeLabel indexes without a check.
int subTypeCount(int type) {
  if (type == 0) return 5;
  return type >= 6 ? 16 : 20;
}

// Precondition: type is 0 to 7 and subType is below subTypeCount(type).
const char* subTypeLabel(int type, int subType) { return subTypeLabels[type][subType]; }

void addCheck(HypercubeState& state) {
  // Clamped before any table is indexed, so an out-of-range type or sub type in the state can
  // never read past a label table.
  state.type = std::clamp(state.type, 0, additionTypes - 1);
  state.maxSubType = subTypeCount(state.type);
  state.subType = std::clamp(state.subType, 0, state.maxSubType - 1);
  int steps[5] = {};
  if (state.type == 0) {
    // For 1-D lines the steps are not parsed from the label.
    steps[state.subType] = 1;
  } else if (state.type < 7) {
    stepsOfLabel(subTypeLabel(state.type, state.subType), steps);
  }
  // For corners, bit d of j chooses whether dimension d is shifted by corner. With sub type 2
  // (side 4), corner is 3, and j = 5 (binary 00101) moves v and x by 3 while w, y and z stay at
  // the slide.
  const int corner = state.subType + 1;  // side of the corners' sub-hypercube, less one
  for (int j = 0; j < 32; ++j) {
    for (int d = 0; d < 5; ++d) {
      const int start = state.slide[d];
      state.addPos[j][d] =
          state.type == 7 ? wrap(start + corner * ((j >> d) & 1)) : wrap(start + steps[d] * j);
    }
  }
  // Summed from the addPos just filled, so sumNums always matches the chosen line.
  sumNumbers(state, state.addPos, state.sumNums);
}

void sumNumbers(const HypercubeState& state, const int (*addPos)[5], int* sumNums) {
  // Unsigned, so a sum that overflows wraps in a defined way before being stored as an int.
  std::uint32_t sum = 0;
  for (int j = 0; j < 32; ++j) {
    int value = 0;
    // Bit i of a cell's value is the XOR, over the five dimensions, of the bit of row i's code at
    // that cell's coordinate. The coordinates are wrapped again because callers may pass any
    // addPos.
    for (int d = 0; d < 5; ++d) value ^= magicLine(state, d)[wrap(addPos[j][d])];
    sumNums[j] = value;
    sum += static_cast<std::uint32_t>(value);
  }
  // sumNums must hold 33 ints.
  sumNums[32] = static_cast<int>(sum);
}

}  // namespace hypercube
