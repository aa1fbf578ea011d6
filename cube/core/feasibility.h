#pragma once
// Fast exact answer to the feasibility search of Base Line Array mode.
//
// Why it is exact: the rows pass the uniformity test iff for every non-empty
// subset S of rows the XOR of their base cubes is balanced. That XOR is
// R_S[x] ^ C_S[y] ^ P_S[z] with R_S, C_S, P_S the XORs of the row, column and
// pillar codes, and its bias is the product of the three axis biases, so it is
// balanced iff one of R_S, C_S, P_S is balanced. The eleven codes span a
// 16-element space of 8-bit codes 17c ^ 15t (c 0..7, t 0..1) whose balanced
// elements are exactly the eleven codes; the others are 0, 17, 34, 68 and 119.
// So a base cube is a 12-bit vector (one 4-bit (c, t) nibble per axis) and the
// rows are uniform iff no non-empty XOR of them has all three nibbles unbalanced.
#include "cube/core/base_lines.h"

#include <cstdint>

namespace cube {

// 4-bit (c | t << 3) form of a catalogue code.
int codeNibble(int code);
// True when an 8-bit code XOR in nibble form is not balanced.
bool nibbleUnbalanced(int nibble);
// 12-bit vector of a base cube (row nibble low, pillar nibble high).
uint16_t baseCubeVector(int rowCode, int columnCode, int pillarCode);
// The uniformity test in vector form: no non-empty XOR of the first n rows
// lies in the unbalanced set. Rows must hold catalogue codes.
bool vectorsUniform(const uint16_t* vectors, int n);

// Same answer as doesWork(rows, 0, n) for lists of catalogue codes and 0;
// falls back to doesWork for anything else.
bool canComplete(const int rows[][3], int n);
// Like canComplete for catalogue lists, and writes one completion (all rows
// filled) when there is one.
bool findCompletion(const int rows[][3], int n, int completion[][3]);
// result[b] = canComplete of the list with rows[0][axis] set to nocodes[b].
void completableFirstRowCodes(const int rows[][3], int n, int axis, bool result[kCodeCount]);

}  // namespace cube
