#include "hypercube/gui/key_entry.h"

#include <cstdint>

#include "hypercube/core/baselines.h"
#include "hypercube/gui/input.h"

namespace sorimath {
namespace {

using hypercube::letterPatterns;
using hypercube::patternA;

struct Cell {
  int& code;
  int& alpha;    // letter pattern, 0 = no letter
  int& numeric;  // index + 1, 0 = no index yet
  std::string& text;
};

void empty(Cell cell) {
  cell.code = 0;
  cell.alpha = 0;
  cell.numeric = 0;
  cell.text.clear();
}

void typeLetter(Cell cell, int letter) {
  if (cell.numeric != 0 && cell.alpha != patternA) return;  // delete a finished line first
  if (cell.alpha == patternA) empty(cell);
  cell.alpha = letterPatterns[letter];
  cell.text.assign(1, hypercube::elements[letter]);
  if (letter == 0) {
    cell.numeric = 1;
    cell.text = "A0";
  }
}

// The index value (index + 1) after typing `digit`, or 0 when refused. B and C
// take one digit; D and E take decimal digits up to their line count, but
// nothing after a leading 0.
int indexAfterDigit(int alpha, int numeric, int digit) {
  const int typed = digit + 1;
  if (alpha == hypercube::patternB || alpha == hypercube::patternC) {
    const int lines = alpha == hypercube::patternB ? 2 : 8;
    return numeric == 0 && digit < lines ? typed : 0;
  }
  if (alpha == hypercube::patternD || alpha == hypercube::patternE) {
    const int limit = alpha == hypercube::patternD ? 128 : 32768;
    if (numeric == 1) return 0;
    const int next = numeric == 0 ? typed : typed + 10 * numeric - 10;
    return next <= limit ? next : 0;
  }
  return 0;  // A is finished; a cell without a letter takes no digits
}

void typeDigit(Cell cell, int digit) {
  const int next = indexAfterDigit(cell.alpha, cell.numeric, digit);
  if (next == 0) return;
  cell.numeric = next;
  cell.text += static_cast<char>('0' + digit);
}

}  // namespace

void applyKey(SorimathState& state, int typeCode, int codeGridPos) {
  if (typeCode == noKey || codeGridPos == 0) return;
  state.good = 0;
  state.warning = 0;
  const int row = (codeGridPos - 1) / 5;
  const int column = (codeGridPos - 1) % 5;
  const Cell cell{state.baseLines[row][column], state.baseLineAlpha[row][column],
                  state.baseLineNumeric[row][column], state.alphaBaseLines[row][column]};
  if (typeCode == deleteKey) {
    empty(cell);
    return;
  }
  if (typeCode >= firstLetterKey && typeCode < firstLetterKey + 5) {
    typeLetter(cell, typeCode - firstLetterKey);
  } else if (typeCode >= 1 && typeCode <= 10) {
    typeDigit(cell, typeCode - 1);
  }
  cell.code = static_cast<int>(static_cast<std::uint32_t>(cell.numeric) *
                               static_cast<std::uint32_t>(cell.alpha));
}

void applyTypedKeys(SorimathState& state) {
  for (const auto& key : state.typedKeys) applyKey(state, key.typeCode, key.codeGridPos);
  state.typedKeys.clear();
}

}  // namespace sorimath
