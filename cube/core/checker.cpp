/*
 * Defines the checker's labels, turns a pattern type, sub type and start cell into eight cells of
 * the 8x8x8 cube, and sums their values. pattern builds one of three shapes: a line of eight steps
 * whose last four may be moved, the eight corners of a box, or four square corners plus the same
 * corners moved by a shift. addCheck adds the start cell and wraps every coordinate modulo 8.
 * updateAdditionSum chains these two steps into additionSet and additionSum.
 */
#include "cube/core/checker.h"

#include <cmath>

#include "cube/core/cube_numbers.h"

namespace cube {

const char* const typeLabels[kCheckTypeCount] = {"1-D lines",
                                                 "xy plane diagonals",
                                                 "xz plane diagonals",
                                                 "yz plane diagonals",
                                                 "cube diagonals",
                                                 "cube corners",
                                                 "224 prism corners",
                                                 "244 prism corners",
                                                 "shifted rows",
                                                 "shifted columns",
                                                 "shifted pillars",
                                                 "shifted xy diagonals",
                                                 "shifted xz diagonals",
                                                 "shifted yz diagonals",
                                                 "shifted 2x2 square corners",
                                                 "shifted 3x3 square corners",
                                                 "shifted 4x4 square corners",
                                                 "3-D shifted 2x2 square corners",
                                                 "3-D shifted 3x3 square corners",
                                                 "3-D shifted 4x4 square corners"};
const char* const type0[3] = {"row", "column", "pillar"};
const char* const type1[2] = {"x +, y +", "x +, y -"};
const char* const type2[2] = {"x +, z +", "x +, z -"};
const char* const type3[2] = {"y +, z +", "y +, z -"};
const char* const type4[4] = {"x +, y +, z +", "x +, y +, z -", "x +, y -, z +", "x +, y -, z -"};
const char* const type5[4] = {"2X2X2", "3X3X3", "4X4X4", "5X5X5"};
const char* const type6[3] = {"2X2X4", "2X4X2", "4X2X2"};
const char* const type7[3] = {"2X4X4", "4X2X4", "4X4X2"};
const char* const type8[3] = {"column shift", "pillar shift", "col&pil shift"};
const char* const type9[3] = {"row shift", "pillar shift", "row&pil shift"};
const char* const type10[3] = {"row shift", "column shift", "row&col shift"};
const char* const type11[2] = {"x +, y + diagonal", "x +, y - diagonal"};
const char* const type12[2] = {"x +, z + diagonal", "x +, z - diagonal"};
const char* const type13[2] = {"y +, z + diagonal", "y +, z - diagonal"};
const char* const type14[3] = {"xy plane shifted xy", "xz plane shifted xz", "yz plane shifted yz"};
const char* const type15[3] = {"xy plane shifted xy", "xz plane shifted xz", "yz plane shifted yz"};
const char* const type16[3] = {"xy plane shifted xy", "xz plane shifted xz", "yz plane shifted yz"};
const char* const type17[3] = {"xy plane shifted xyz", "xz plane shifted xyz", "yz plane shifted xyz"};
const char* const type18[3] = {"xy plane shifted xyz", "xz plane shifted xyz", "yz plane shifted xyz"};
const char* const type19[3] = {"xy plane shifted xyz", "xz plane shifted xyz", "yz plane shifted xyz"};
const char* const* const subTypeLabels[kCheckTypeCount] = {
    type0,  type1,  type2,  type3,  type4,  type5,  type6,  type7,  type8,  type9,
    type10, type11, type12, type13, type14, type15, type16, type17, type18, type19};
// Each count equals the length of the matching typeN label array.
const int subTypeCounts[kCheckTypeCount] = {3, 2, 2, 2, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 3, 3};

namespace {

struct Offset {
  int x, y, z;
};
using Pattern = Offset[8];

// n * dir for n = 0..7; from n = 4 on moved by `shift`.
void line(Offset dir, Offset shift, Pattern& out) {
  for (int n = 0; n < 8; ++n) {
    // Points n = 0..3 stay on the line and n = 4..7 are moved once: a row with shift (0, 4, 0)
    // gives x = 0..3 at y 0 and x = 4..7 at y 4.
    const int moved = n >= 4 ? 1 : 0;
    out[n] = {n * dir.x + moved * shift.x, n * dir.y + moved * shift.y, n * dir.z + moved * shift.z};
  }
}

// Corner j of the box with steps (a, b, c): (a (j mod 2), b ((j / 2) mod 2), c (j / 4)).
void box(Offset step, Pattern& out) {
  // With step (1, 1, 3), corner j = 5 is (1, 0, 3).
  for (int j = 0; j < 8; ++j) out[j] = {step.x * (j % 2), step.y * ((j / 2) % 2), step.z * (j / 4)};
}

// Square with step d in plane 0 xy, 1 xz, 2 yz, then the same square moved.
void square(int plane, int d, Offset shift, Pattern& out) {
  static constexpr int kCorner[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int j = 0; j < 4; ++j) {
    // With d = 2 in plane 2 (yz), the corners are (0, 0, 0), (0, 0, 2), (0, 2, 0), (0, 2, 2).
    const int u = kCorner[j][0] * d, v = kCorner[j][1] * d;
    // In the xz plane the corners run (x, z) = (0, 0), (d, 0), (0, d), (d, d).
    out[j] = plane == 0 ? Offset{u, v, 0} : plane == 1 ? Offset{v, 0, u} : Offset{0, u, v};
    // The moved copies fill out[4..7].
    out[j + 4] = {out[j].x + shift.x, out[j].y + shift.y, out[j].z + shift.z};
  }
}

void pattern(int type, int sub, Pattern& out) {
  static constexpr Offset kNone{0, 0, 0};
  static constexpr Offset kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  static constexpr Offset kPlaneDiagonals[3][2] = {
      {{1, 1, 0}, {1, -1, 0}}, {{1, 0, 1}, {-1, 0, 1}}, {{0, 1, 1}, {0, 1, -1}}};
  static constexpr Offset kCubeDiagonals[4] = {{1, 1, 1}, {1, -1, 1}, {1, 1, -1}, {1, -1, -1}};
  static constexpr Offset kPrisms[2][3] = {{{1, 1, 3}, {1, 3, 1}, {3, 1, 1}},
                                           {{3, 3, 1}, {3, 1, 3}, {1, 3, 3}}};
  static constexpr Offset kLineShifts[3][3] = {{{0, 4, 0}, {0, 0, 4}, {0, 4, 4}},
                                               {{4, 0, 0}, {0, 0, 4}, {4, 0, 4}},
                                               {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}};
  static constexpr Offset kShiftedDiagonals[3][2] = {
      {{1, 1, 0}, {1, -1, 0}}, {{1, 0, 1}, {1, 0, -1}}, {{0, 1, 1}, {0, 1, -1}}};
  static constexpr Offset kDiagonalShifts[3] = {{0, 0, 4}, {0, 4, 0}, {4, 0, 0}};
  static constexpr Offset kSquareShifts[3] = {{4, 4, 0}, {4, 0, 4}, {0, 4, 4}};
  // Type ranges: 0 axis lines, 1..3 plane diagonals, 4 cube diagonals, 5 cubes with step sub + 1,
  // 6..7 prisms, 8..10 axis lines with half moved, 11..13 shifted diagonals, 14..16 squares with
  // step type - 13, 17..19 squares with step type - 16 moved by 4 on every axis.
  if (type == 0) return line(kAxes[sub], kNone, out);
  if (type <= 3) return line(kPlaneDiagonals[type - 1][sub], kNone, out);
  if (type == 4) return line(kCubeDiagonals[sub], kNone, out);
  if (type == 5) return box({sub + 1, sub + 1, sub + 1}, out);
  if (type <= 7) return box(kPrisms[type - 6][sub], out);
  if (type <= 10) return line(kAxes[type - 8], kLineShifts[type - 8][sub], out);
  if (type <= 13) return line(kShiftedDiagonals[type - 11][sub], kDiagonalShifts[type - 11], out);
  // Here sub picks the plane: type 15, sub 1 is a square with step 2 in xz, moved by (4, 0, 4).
  if (type <= 16) return square(sub, type - 13, kSquareShifts[sub], out);
  return square(sub, type - 16, {4, 4, 4}, out);
}

// Adding 8 before the second modulo wraps negative steps: wrap(-1) = ((-1 % 8) + 8) % 8 = 7.
int wrap(int v) { return ((v % 8) + 8) % 8; }

}  // namespace

void addCheck(CubeState& s, int type, int subType, int x, int y, int z, vector* cells) {
  if (type < 0 || type >= kCheckTypeCount) return;
  // maxInstance is set from the type before the sub type is checked, so a bad sub type still
  // updates it but writes no cells.
  s.maxInstance = subTypeCounts[type];
  if (subType < 0 || subType >= subTypeCounts[type]) return;
  Pattern offsets;
  pattern(type, subType, offsets);
  // From start (7, 0, 0) the row pattern gives x = 7, 0, 1, ..., 6.
  for (int j = 0; j < 8; ++j)
    cells[j] = {static_cast<float>(wrap(x + offsets[j].x)), static_cast<float>(wrap(y + offsets[j].y)),
                static_cast<float>(wrap(z + offsets[j].z))};
}

int cellSum(const CubeState& s, const vector* cells) {
  // 8 * bitCode adds bitCode once for each of the eight cells.
  int sum = 8 * s.bitCode;
  for (int j = 0; j < 8; ++j) {
    // Coordinates are stored as floats; lround turns them back into indices, and addCheck writes
    // only whole numbers 0..7.
    const int x = static_cast<int>(std::lround(cells[j].x));
    const int y = static_cast<int>(std::lround(cells[j].y));
    const int z = static_cast<int>(std::lround(cells[j].z));
    sum += s.cubArray[cellIndex(x, y, z)];
  }
  return sum;
}

void updateAdditionSum(CubeState& s, int checkType, int orientationType, int x, int y, int z) {
  s.additionSum = 0;
  // An unknown type leaves additionSet as it was, and the sum below is then taken over those
  // cells.
  addCheck(s, checkType, orientationType, x, y, z, s.additionSet);
  s.additionSum = cellSum(s, s.additionSet);
}

}  // namespace cube
