#pragma once
// Operations on the finished table of base lines (code indices, no code tree): assembly,
// reflection of an axis, the 24 axis orders and the canonical table among the 384
// tables that axis orders and reflections produce.
#include "tesseract/core/state.h"

namespace tesseract {

// Assembles `baseCube` from a code table; base tesseract i supplies bit 15 - i.
void codeReorder(TesseractState& s, const CodeTable& codes);

// The code index of the base line reflected by position q -> (16 - q) mod 16.
int reflectedCode(int index);

// Reflects axis 1..4 (w, x, y, z): column axis - 1 of every row. Other axes change nothing.
void codeReverse(CodeTable& codes, int axis);

// Permutes the four values in place by axis order k (0..23).
void shuffl(int* p0, int* p1, int* p2, int* p3, int k);

// The key of a row read in some axis order: the four code indices as base-140 digits.
constexpr int conformationKey(int first, int second, int third, int fourth) {
    return first * 2744000 + second * 19600 + third * 140 + fourth;
}

// Replaces the table by its canonical form: of the 384 transforms (t / 16 the axis order,
// bits of t mod 16 the reflected axes w, x, y, z), the one whose ascending list of row keys
// (the four indices as base-140 digits, in the transform's axis order) is smallest.
void findUniqueCode(CodeTable& codes);

}  // namespace tesseract
