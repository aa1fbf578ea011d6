#pragma once
// The generator: records each chosen code as a path in the code tree, works out which codes
// may be chosen next (`onoff`, pruning the tree's `available` flags) and reassembles
// `baseCube` from everything chosen so far.
#include "tesseract/core/state.h"

namespace tesseract {

// Operations of `generator`.
enum GeneratorType {
    chooseW = 0,   // w code of base tesseract `count` chosen: offer the x codes
    chooseX = 1,   // x code chosen: offer the y codes
    chooseY = 2,   // y code chosen: offer the z codes
    chooseZ = 3,   // z code chosen: offer the w codes of base tesseract `count` + 1
    rebuild = 4,   // base tesseracts 0..count complete, z code `codeNumber`: forget exclusions
    resetAll = 5,  // forget everything, offer every code, clear the tesseract
};

// `codeNumber` is the code index + 1 of the code just chosen, `count` the base tesseract
// (0..15) being worked on. Returns 0, or -1 when the call names a code that cannot follow
// the path chosen so far (such a call changes nothing).
int generator(TesseractState& s, int codeNumber, int type, int count);

// Assembles `baseCube` from base tesseracts 0..count - 1 and the first `axes` codes of base
// tesseract `count`; base tesseract i supplies bit count - i.
void assembleBaseCube(TesseractState& s, int count, int axes);

}  // namespace tesseract
