#pragma once
// Which choices keep the cube completable: the uniformity test, the
// feasibility search and the enable flags of the three build modes.
#include "cube/core/cube_state.h"

namespace cube {

// Uniformity test over the first n rows (row, column, pillar code values, all
// non-zero): every n-bit combination occurs 512 / 2^n times over the cells.
bool checkCube(const int rows[][3], int n);
// Exhaustive feasibility search, rows in order and codes in catalogue order: can the
// zeros of the n rows be filled so that every row has one A, one B and one C
// code and all rows pass checkCube? Call with depth 0. Slow on open lists; kept
// as the reference for canComplete.
bool doesWork(int rows[][3], int depth, int n);
// True when every value 0..2^bits - 1 occurs 512 / 2^bits times among the cells.
bool isUniform(const int (&values)[kCells], int bits);

// Base Line Array mode: onoff[0..11] for the options of slot `pick`.
void setAllCodes(CubeState& s);
// The ordered code list setAllCodes searches for slot `pick` (its base cube
// first, then the others by number of unchosen slots); returns its length.
int optionCodeList(const CubeState& s, int rows[kBaseCubeCount][3]);
// Base Lines mode: onoff[0..10] for the next base line, right after axis
// `pick` of base cube `bcubenum` was placed.
void setbuttons(CubeState& s);
// Base Cubes mode: sets onoff[i] for every conformation that can follow the
// base cubes 0..bcubenum held in cubArray.
void setFullCodes(CubeState& s);

}  // namespace cube
