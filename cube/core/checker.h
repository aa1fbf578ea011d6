#pragma once
// The magic-sum checker: the eight cells of each of the 20 pattern types.
#include "cube/core/cube_state.h"
#include "cube/core/vector2d.h"

namespace cube {

constexpr int kCheckTypeCount = 20;
constexpr int kMagicConstant = 2044;

extern const char* const typeLabels[kCheckTypeCount];
extern const char* const type0[3];
extern const char* const type1[2];
extern const char* const type2[2];
extern const char* const type3[2];
extern const char* const type4[4];
extern const char* const type5[4];
extern const char* const type6[3];
extern const char* const type7[3];
extern const char* const type8[3];
extern const char* const type9[3];
extern const char* const type10[3];
extern const char* const type11[2];
extern const char* const type12[2];
extern const char* const type13[2];
extern const char* const type14[3];
extern const char* const type15[3];
extern const char* const type16[3];
extern const char* const type17[3];
extern const char* const type18[3];
extern const char* const type19[3];
// Sub type labels and their count, by type.
extern const char* const* const subTypeLabels[kCheckTypeCount];
extern const int subTypeCounts[kCheckTypeCount];

// Writes the eight cells of pattern (type, subType) started at (x, y, z),
// every coordinate wrapped into 0..7, and sets maxInstance to the number of
// sub types of `type`. An unknown type or sub type leaves the cells untouched.
void addCheck(CubeState& s, int type, int subType, int x, int y, int z, vector* cells);
// Sum of cubArray over the cells, plus 8 * bitCode.
int cellSum(const CubeState& s, const vector* cells);
// addCheck into additionSet, then additionSum = cellSum of it.
void updateAdditionSum(CubeState& s, int checkType, int orientationType, int x, int y, int z);

}  // namespace cube
