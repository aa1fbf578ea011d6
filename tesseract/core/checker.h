#pragma once
// The magic-sum checker: 39 families of 16-cell figures, their sub types and the sum of
// the values the screens show at a figure's cells.
#include <array>
#include <string>
#include <vector>

#include "tesseract/core/state.h"

namespace tesseract {

constexpr int typeCount = 39;
constexpr int magicConstant = 524280;  // 8 * 65535

// The type buttons' labels, in type order.
const std::array<std::string, typeCount>& typeNames();
// The sub-type labels of a type (0..38), in sub-type order; empty for any other type.
const std::vector<std::string>& subTypeLabels(int type);

// Sets `maxSubType` for `type` and fills `waddPos`, `xaddPos`, `yaddPos`, `zaddPos` with
// the figure (type, subType) starting at (w, x, y, z); coordinates wrap modulo 16. A sub
// type past the last counts as the last (the screen cuts it down on its next frame); a
// type outside 0..38 changes nothing.
void addCheck(TesseractState& s, int type, int subType, int w, int x, int y, int z);

// The value shown at figure cell k (0..15): `traditional` plus the value of `baseCube`
// moved by the zero positions.
int figureValue(const TesseractState& s, int k);
// Sets `additionSum` to the sum of the 16 figure values and returns it.
int sumFigure(TesseractState& s);

}  // namespace tesseract
