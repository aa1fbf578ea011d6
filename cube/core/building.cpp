/*
 * Carries out the controller's edits of a CubeState: adding base lines or whole base cubes,
 * setting or reversing code slots, finishing, restarting and resetting. Each edit writes its
 * choice into newCode, three slots per base cube for row, column and pillar. It then rebuilds
 * cubArray, either from the row, col and pil lines or through codeReorder. finalCode, finalArray
 * and cubesArray keep snapshots that Reset reads back.
 */
#include "cube/core/building.h"

#include <algorithm>

#include "cube/core/cube_numbers.h"
#include "cube/core/setbuttons.h"

namespace cube {

namespace {

int* axisLine(CubeState& s, int axis) { return axis == 0 ? s.row : axis == 1 ? s.col : s.pil; }

template <size_t N>
void copyArray(const int (&from)[N], int (&to)[N]) {
  std::copy(std::begin(from), std::end(from), to);
}

}  // namespace

void addBaseLine(CubeState& s, int button) {
  // Out-of-range buttons and a full set of nine base cubes are rejected before any state changes.
  if (s.bcubenum >= kBaseCubeCount || button < 0 || button >= kCodeCount) return;
  for (int b = 0; b < kCodeCount; ++b) s.onoff[b] = 0;
  // At the row of each base cube the lines restart and cubesArray keeps the cube built so far;
  // only the first base cube also clears cubArray, so earlier cubes survive as higher bits.
  if (s.pick == 0) {
    for (int p = 0; p < 8; ++p) s.row[p] = s.col[p] = s.pil[p] = 0;
    if (s.bcubenum == 0) std::fill(std::begin(s.cubArray), std::end(s.cubArray), 0);
    copyArray(s.cubArray, s.cubesArray);
  }
  int* line = axisLine(s, s.pick);
  for (int p = 0; p < 8; ++p) line[p] = codeBit(nocodes[button], p);
  // Slot index is 3 * bcubenum + pick: base cube 2, column (pick 1) writes slot 7.
  s.newCode[3 * s.bcubenum + s.pick] = buttonToSlot(button);
  for (int z = 0; z < 8; ++z)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const int k = cellIndex(x, y, z);
        // Each cell doubles the earlier value and appends the new XOR bit, so after two base cubes
        // a cell holds 2 * first + second; all three axes recompute from the same cubesArray.
        s.cubArray[k] = 2 * s.cubesArray[k] + (s.row[x] ^ s.col[y] ^ s.pil[z]);
      }
  setbuttons(s);
  // After the pillar, the next click starts the row of the next base cube.
  if (++s.pick == 3) {
    s.pick = 0;
    ++s.bcubenum;
  }
}

void addBaseCube(CubeState& s, int conformation) {
  int n = s.bcubenum;
  // Choosing again the conformation stored for the previous base cube undoes it, and this is
  // accepted even when nine cubes are complete.
  const bool undo = n > 0 && conformation == s.showFullCodes[n - 1];
  if (!undo && (n >= kBaseCubeCount || conformation < 0 || conformation >= kConformationCount)) return;
  std::fill(std::begin(s.onoff), std::end(s.onoff), 0);
  if (undo) {
    for (int a = 0; a < 3; ++a) s.newCode[3 * (n - 1) + a] = kUnchosenSlot;
    s.showFullCodes[n - 1] = kNoConformation;
    // n drops by two so that below it indexes the last remaining cube, as in the other branch
    // where n indexes the cube just added.
    n -= 2;
  } else {
    const auto slots = conformationSlots(conformation);
    for (int a = 0; a < 3; ++a) s.newCode[3 * n + a] = slots[a];
    s.showFullCodes[n] = conformation;
  }
  // One word per position and axis; base cube b holds bit n - b, so the first
  // base cube carries the highest bit.
  for (int a = 0; a < 3; ++a) {
    int* line = axisLine(s, a);
    for (int p = 0; p < 8; ++p) {
      line[p] = 0;
      // With n = 1, cube 0 on row slot 0 (85) and cube 1 on row slot 1 (51), position 1 gets (1 <<
      // 1) | 0 = 2.
      for (int b = 0; b <= n; ++b) line[p] |= codeBit(slotToCode(s.newCode[3 * b + a]), p) << (n - b);
    }
  }
  for (int z = 0; z < 8; ++z)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) s.cubArray[cellIndex(x, y, z)] = s.row[x] ^ s.col[y] ^ s.pil[z];
  s.bcubenum = n;  // n is -1 after undoing the only base cube: all 96 come back
  setFullCodes(s);
  s.bcubenum = n + 1;
  copyArray(s.newCode, s.finalCode);
}

void setSlot(CubeState& s, int slot, int slotValue) {
  // Only the 27 slots of nine base cubes and slot values 0..11 are accepted.
  if (slot < 0 || slot >= 27 || slotValue < 0 || slotValue >= kSlotCount) return;
  s.newCode[slot] = slotValue;
  codeReorder(s);
  copyArray(s.newCode, s.finalCode);
  // Counts the slots still unchosen; restartTables starts it at 27.
  s.questionMarks = static_cast<int>(std::count(std::begin(s.newCode), std::end(s.newCode), kUnchosenSlot));
}

void reverseAxis(CubeState& s, int axis) {
  // codeReverse works on sortCode and takes the axis from pick, so both are set up before it runs
  // and the result is copied back.
  s.pick = axis;
  copyArray(s.newCode, s.sortCode);
  codeReverse(s);
  copyArray(s.sortCode, s.newCode);
  codeReorder(s);
}

void finishCube(CubeState& s) {
  s.freezeelem = 0;
  s.bcubenum = 0;
  // findUniqueCode rewrites sortCode in place, so it is loaded from newCode first and uniqueCode
  // is copied out afterwards.
  copyArray(s.newCode, s.sortCode);
  copyArray(s.newCode, s.finalCode);
  copyArray(s.cubArray, s.cubesArray);
  copyArray(s.cubArray, s.finalArray);
  copyArray(s.cubArray, s.numberArray);
  findUniqueCode(s);
  copyArray(s.sortCode, s.uniqueCode);
}

void restartTables(CubeState& s) {
  std::fill(std::begin(s.newCode), std::end(s.newCode), kUnchosenSlot);
  std::fill(std::begin(s.showFullCodes), std::end(s.showFullCodes), kNoConformation);
  std::fill(std::begin(s.cubArray), std::end(s.cubArray), 0);
  std::fill(std::begin(s.cubesArray), std::end(s.cubesArray), 0);
  // Restart enables every button, while the build steps clear them all before recomputing.
  std::fill(std::begin(s.onoff), std::end(s.onoff), 1);
  s.bcubenum = s.pick = s.freezeelem = 0;
  s.xposition = s.yposition = s.zposition = 0;
  s.questionMarks = 27;
}

void resetTables(CubeState& s) {
  copyArray(s.finalCode, s.newCode);
  // cubesArray, the unshifted copy, is restored together with the zero position, so the two cube
  // arrays agree.
  copyArray(s.finalArray, s.cubArray);
  copyArray(s.finalArray, s.cubesArray);
  s.xposition = s.yposition = s.zposition = 0;
}

}  // namespace cube
