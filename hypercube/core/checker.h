#pragma once

#include "hypercube/core/state.h"

// The magic-sum checker: the 32 cells of a line through the hypercube (wrapping
// at the borders), their values and their sum.
namespace hypercube {

inline constexpr int additionTypes = 8;
extern const char* const additionTypeLabels[additionTypes];

// Sub-type labels of the eight addition types.
extern const char* const type0[5];
extern const char* const type1[20];
extern const char* const type2[20];
extern const char* const type3[20];
extern const char* const type4[20];
extern const char* const type5[20];
extern const char* const type6[16];
extern const char* const type7[16];

// Number of sub types of an addition type (5, 20 or 16).
int subTypeCount(int type);
// Label of a sub type.
const char* subTypeLabel(int type, int subType);

// Sets maxSubType for the type, fills addPos with the cells of the chosen line
// from the start slide and sumNums with their values and sum. Uses state.type,
// subType (held within the type's range), slide and the magic lines.
void addCheck(HypercubeState& state);

// The values of the 32 cells of addPos (from the magic lines) into sumNums[0..31]
// and their sum into sumNums[32].
void sumNumbers(const HypercubeState& state, const int (*addPos)[5], int* sumNums);

}  // namespace hypercube
