#pragma once

#include "hypercube/core/state.h"

namespace hypercube {

// Builds the tables the uniformity test reads. Called once at start-up (the test
// builds them on first use otherwise).
void generatorInitialize();

// Fills the five magic lines of `state` from rows 0 to n - 1 of codes.
void fillMagicLines(HypercubeState& state, const int (*codes)[5], int n);

// The uniformity test of n rows (0 to 25) whose columns v to z are given; fills
// the magic lines as a side effect. Exact: passes only when every n-bit value
// occurs exactly 2^25 >> n times.
bool checkCube(HypercubeState& state, const int* v, const int* w, const int* x, const int* y, const int* z,
               int n);

// Checks the base-line table and sets order, warning and good: the warnings
// firstRowIncomplete (also for an empty table), partialRow, skippedRow and
// rowLacksLetter, the last one found staying (firstRowIncomplete wins); with no
// warning the rows in use are tested: passed or incompatible, and on a pass
// passedScanning while scanning and complete when all 25 rows are in use. While
// scanning, with partialRow or rowLacksLetter (the last row is being completed by a
// scan), the rows above it are checked and tested instead: rowsAbovePassed when they pass.
void validate(HypercubeState& state, bool scanning);

// Runs the uniformity test on the first n rows of codes and sets ok to 1 when it
// passes (ok is left alone otherwise).
void generator(HypercubeState& state, const int (*codes)[5], int n, int& ok);

// Column balance test: true when, over the 32 positions, each combination of the
// values of the n codes occurs exactly 32 >> n times.
bool checkLine(const int* codes, int n);

// Puts the five values in the order number p (0 to 119) stands for.
void shuffl(int* a, int* b, int* c, int* d, int* e, int p);

// Exchanges two ints.
void swap(int* a, int* b);

}  // namespace hypercube
