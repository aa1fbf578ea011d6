/*
 * Decides which code buttons stay enabled while a cube is built. checkCube and isUniform both
 * count values over the cells and demand equal counts, which is the test every partial cube must
 * pass; doesWork uses checkCube to search row by row for a completion. setAllCodes orders the code
 * rows with optionCodeList and asks completableFirstRowCodes which codes can still be completed.
 * setbuttons and setFullCodes try each conformation against the cube built so far and only raise
 * onoff flags (setbuttons also clears by family), so flags set before those calls stay set.
 */
#include "cube/core/setbuttons.h"

#include "cube/core/cube_numbers.h"
#include "cube/core/feasibility.h"

namespace cube {

bool checkCube(const int rows[][3], int n) {
  // More rows than base cubes fail at once; n = 0 passes, since the single value 0 then fills
  // every cell.
  if (n > kBaseCubeCount) return false;
  // Position p of an axis is taken as bit p of the code; that mirrors every
  // axis, which leaves the counts unchanged.
  int words[3][8] = {};
  for (int a = 0; a < 3; ++a)
    for (int p = 0; p < 8; ++p)
      for (int l = 0; l < n; ++l) words[a][p] |= ((rows[l][a] >> p) & 1) << l;
  // Each cell's value is the XOR of its three axis words, so bit l combines row l's three code
  // bits; e.g. with n = 2 each of the four values must appear 128 times.
  int counts[kCells] = {};
  for (int z = 0; z < 8; ++z)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ++counts[words[0][x] ^ words[1][y] ^ words[2][z]];
  const int expected = kCells >> n;
  for (int v = 0; v < (1 << n); ++v)
    if (counts[v] != expected) return false;
  return true;
}

namespace {

// Families are told apart by divisibility alone, and one code may count for several families.
bool oneOfEachFamily(const int (&row)[3]) {
  bool a = false, b = false, c = false;
  for (const int code : row) {
    a = a || code % 85 == 0;
    b = b || code % 51 == 0;
    c = c || code % 15 == 0;
  }
  return a && b && c;
}

}  // namespace

bool doesWork(int rows[][3], int depth, int n) {
  // Each time a row is completed (depth 3, 6, ...) that row is checked for families and all rows
  // so far for uniformity, pruning a branch as soon as a prefix fails; this comes before the depth
  // / 3 == n test, so the last row is checked too.
  if (depth > 0 && depth % 3 == 0) {
    if (!oneOfEachFamily(rows[depth / 3 - 1])) return false;
    if (!checkCube(rows, depth / 3)) return false;
  }
  if (depth / 3 == n) return true;
  int& entry = rows[depth / 3][depth % 3];
  // Entries already set are kept as given; only zeros are tried with the catalogue codes.
  if (entry != 0) return doesWork(rows, depth + 1, n);
  bool found = false;
  for (int b = 0; b < kCodeCount && !found; ++b) {
    entry = nocodes[b];
    found = doesWork(rows, depth + 1, n);
  }
  // The tried entry is reset to zero whether or not a completion was found, so rows come back as
  // they went in and only the flag is returned.
  entry = 0;
  return found;
}

bool isUniform(const int (&values)[kCells], int bits) {
  int counts[kCells] = {};
  for (const int v : values) {
    // Out-of-range values fail at once, which also keeps counts[v] in bounds.
    if (v < 0 || v >= (1 << bits)) return false;
    ++counts[v];
  }
  const int expected = kCells >> bits;
  for (int v = 0; v < (1 << bits); ++v)
    if (counts[v] != expected) return false;
  return true;
}

int optionCodeList(const CubeState& s, int rows[kBaseCubeCount][3]) {
  // The edited base cube leads, then the others with 0, 1 and 2 unchosen slots; cubes with all
  // three unchosen are left out, so n may be below kBaseCubeCount. E.g. editing cube 4 with cubes
  // 0 and 1 full, cube 2 one slot open and the rest empty gives order 4, 0, 1, 2 and n = 4.
  const int edited = s.pick / 3;
  int unchosen[kBaseCubeCount];
  for (int b = 0; b < kBaseCubeCount; ++b) {
    unchosen[b] = 0;
    for (int a = 0; a < 3; ++a) unchosen[b] += s.newCode[3 * b + a] == kUnchosenSlot;
  }
  int order[kBaseCubeCount];
  int n = 0;
  order[n++] = edited;
  for (int open = 0; open <= 2; ++open)
    for (int b = 0; b < kBaseCubeCount; ++b)
      if (b != edited && unchosen[b] == open) order[n++] = b;
  for (int r = 0; r < n; ++r)
    for (int a = 0; a < 3; ++a) rows[r][a] = slotToCode(s.newCode[3 * order[r] + a]);
  return n;
}

void setAllCodes(CubeState& s) {
  int list[kBaseCubeCount][3];
  const int n = optionCodeList(s, list);
  bool possible[kCodeCount];
  completableFirstRowCodes(list, n, s.pick % 3, possible);
  // The unchosen slot is always enabled; every other slot follows the search answer for its
  // button.
  for (int slot = 0; slot < kSlotCount; ++slot)
    s.onoff[slot] = slot == kUnchosenSlot ? 1 : possible[slotToButton(slot)];
}

void setbuttons(CubeState& s) {
  const int n = s.bcubenum, a = s.pick;
  const int r = slotToCode(s.newCode[3 * n]);
  const int c = slotToCode(s.newCode[3 * n + 1]);
  const int p = slotToCode(s.newCode[3 * n + 2]);
  int values[kCells];
  for (int i = 0; i < kConformationCount; ++i) {
    const auto ci = conformationCodes(i);
    // Candidates must agree with the axes already placed: the row when a = 0, row and column when
    // a = 1; when a = 2 every conformation is tried as the next base cube.
    if (a <= 1 && ci[0] != r) continue;
    if (a == 1 && ci[1] != c) continue;
    int bits = n + 1;
    for (int z = 0; z < 8; ++z)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const int k = cellIndex(x, y, z);
          const int before = s.cubesArray[k];
          if (a == 0) {
            values[k] = 2 * before + (codeBit(r, x) ^ codeBit(ci[1], y) ^ codeBit(ci[2], z));
          } else if (a == 1) {
            values[k] = 2 * before + (codeBit(r, x) ^ codeBit(c, y) ^ codeBit(ci[2], z));
          } else {
            const int placed = codeBit(r, x) ^ codeBit(c, y) ^ codeBit(p, z);
            const int next = codeBit(ci[0], x) ^ codeBit(ci[1], y) ^ codeBit(ci[2], z);
            // Each cell shifts its earlier value left and appends the new bit, plus the next
            // cube's bit after a pillar, so uniformity over n + 1 or n + 2 bits keeps the cubes so
            // far balanced; e.g. n = 3, a = 2 tests 5 bits, 16 cells per value. For n = 8 only the
            // placed bit is appended.
            values[k] = n <= 7 ? 4 * before + 2 * placed + next : 2 * before + placed;
          }
        }
    if (a == 2) bits = n <= 7 ? n + 2 : n + 1;
    if (!isUniform(values, bits)) continue;
    // The enabled button is the candidate's code for the next axis: column after row, pillar after
    // column, the next cube's row after the pillar.
    s.onoff[codeToButton(ci[(a + 1) % 3])] = 1;
  }
  auto clear = [&s](int from, int to) {
    for (int b = from; b <= to; ++b) s.onoff[b] = 0;
  };
  // By these clears button 0 holds family A, 1..2 family B and 3..10 family C: after the row its
  // family is removed, after the column only the family missing from both stays, and after the
  // ninth cube's pillar nothing is left.
  if (a == 0) {
    if (codeFamily(r) == Family::A) clear(0, 0);
    if (codeFamily(r) == Family::B) clear(1, 2);
    if (codeFamily(r) == Family::C) clear(3, 10);
  } else if (a == 1) {
    auto has = [r, c](Family f) { return codeFamily(r) == f || codeFamily(c) == f; };
    if (!has(Family::A)) clear(1, 10);
    if (!has(Family::B)) {
      clear(0, 0);
      clear(3, 10);
    }
    if (!has(Family::C)) clear(0, 2);
  } else if (n == 8) {
    clear(0, 10);
  }
}

void setFullCodes(CubeState& s) {
  const int n = s.bcubenum;
  // The ninth base cube (n = 8) has no successor, so no flag is raised.
  if (n >= 8) return;
  int values[kCells];
  for (int i = 0; i < kConformationCount; ++i) {
    const auto ci = conformationCodes(i);
    for (int z = 0; z < 8; ++z)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const int k = cellIndex(x, y, z);
          values[k] = 2 * s.cubArray[k] + (codeBit(ci[0], x) ^ codeBit(ci[1], y) ^ codeBit(ci[2], z));
        }
    // The flag index is the conformation number itself, set when cubArray with the candidate's bit
    // appended is uniform over n + 2 bits.
    if (isUniform(values, n + 2)) s.onoff[i] = 1;
  }
}

}  // namespace cube
