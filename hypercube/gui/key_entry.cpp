/*
 * Turns typed keys into edits of the base-line table. keyCode maps a character to a key code and
 * tableCellAt finds the table cell under the point where it was typed. applyKey then edits that
 * cell through a Cell view of the state's four per-cell arrays (code, letter pattern, index value,
 * text). Afterwards it recomputes the code as index value times letter pattern. applyTypedKeys
 * runs this for each recorded key in order.
 */
#include "hypercube/gui/key_entry.h"

#include <cstdint>

#include "hypercube/core/baselines.h"
#include "hypercube/gui/grids.h"

namespace sorimath {
namespace {

using hypercube::letterPatterns;
using hypercube::patternA;

// References into one cell's entries in four parallel state arrays, so passing a Cell by value
// still edits the state.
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
  // A B to E cell that already has an index refuses a new letter; a cell holding only a letter can
  // be replaced.
  if (cell.numeric != 0 && cell.alpha != patternA) return;  // delete a finished line first
  // An A cell has index value 1, so it is emptied first; otherwise the new letter would keep that
  // index.
  if (cell.alpha == patternA) empty(cell);
  cell.alpha = letterPatterns[letter];
  cell.text.assign(1, hypercube::elements[letter]);
  // Letter 0 is A, which takes no digits and is complete at once with index 0.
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
    // Index value 1 means a leading 0 was typed, so no further digit is taken.
    if (numeric == 1) return 0;
    // Index value is the decimal index plus one: D with value 2 (index 1), typing 2 gives 3 + 20 -
    // 10 = 13 (index 12).
    const int next = numeric == 0 ? typed : typed + 10 * numeric - 10;
    // Typing 9 after D index 12 gives 129 > 128, refused.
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

int keyCode(unsigned char key) {
  // Digits 0 to 9 become 1 to 10, the range applyKey treats as digits.
  if (key >= '0' && key <= '9') return key - '0' + 1;
  if (key >= 'A' && key <= 'E') return key - 'A' + firstLetterKey;
  if (key >= 'a' && key <= 'e') return key - 'a' + firstLetterKey;
  if (key == 127) return deleteKey;
  return noKey;
}

int tableCellAt(int x, int y) {
  toolkit::rect cell{};
  return codeGridButtons.getSelection({static_cast<float>(x), static_cast<float>(y)}, &cell) + 1;
}

void applyKey(SorimathState& state, int key, int tableCell) {
  if (key == noKey || tableCell == 0) return;
  state.good = Verdict::none;
  state.warning = Warning::none;
  // Cells are numbered row-major, five per row: cell 7 is row 1, column 1.
  const int row = (tableCell - 1) / 5;
  const int column = (tableCell - 1) % 5;
  const Cell cell{state.baseLines[row][column], state.baseLineAlpha[row][column],
                  state.baseLineNumeric[row][column], state.alphaBaseLines[row][column]};
  if (key == deleteKey) {
    empty(cell);
    return;
  }
  if (key >= firstLetterKey && key < firstLetterKey + 5) {
    typeLetter(cell, key - firstLetterKey);
  } else if (key >= 1 && key <= 10) {
    typeDigit(cell, key - 1);
  }
  // Computed unsigned so a large product wraps rather than overflowing; a letter without an index
  // gives code 0.
  cell.code =
      static_cast<int>(static_cast<std::uint32_t>(cell.numeric) * static_cast<std::uint32_t>(cell.alpha));
}

bool tableKeyTyped(const SorimathState& state) {
  for (const toolkit::TypedKey& key : state.pointer.keys)
    if (keyCode(key.key) != noKey) return true;
  return false;
}

void applyTypedKeys(SorimathState& state) {
  for (const toolkit::TypedKey& key : state.pointer.keys)
    applyKey(state, keyCode(key.key), tableCellAt(key.x, key.y));
}

}  // namespace sorimath
