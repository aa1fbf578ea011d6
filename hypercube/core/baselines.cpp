/*
 * Turns base-line codes, table warnings and verdicts into the texts the program shows and saves.
 */
#include "hypercube/core/baselines.h"

namespace hypercube {

std::string lineText(char letter, int index) {
  std::string text(1, letter);
  text += std::to_string(index);
  return text;
}

std::string baseLineText(int code) {
  // A and C are tested before D and E, so each code is matched by the first pattern it is a
  // multiple of; the two B codes are not multiples of A, C, D or E and fall through.
  static constexpr int testOrder[] = {0, 2, 3, 4};  // A, C, D, E; B is what remains
  for (int letter : testOrder) {
    if (code % letterPatterns[letter] == 0) {
      // The quotient is index + 1, so 8 times 0x0F0F0F0F gives "C7".
      return lineText(elements[letter], code / letterPatterns[letter] - 1);
    }
  }
  // B has only two lines, so any code left over that is not the B pattern itself is read as B1.
  return code == patternB ? "B0" : "B1";
}

bool isTableFault(Warning warning) {
  switch (warning) {
    case Warning::firstRowIncomplete:
    case Warning::partialRow:
    case Warning::skippedRow:
    case Warning::rowLacksLetter: return true;
    default: return false;
  }
}

const char* warningText(Warning warning) {
  switch (warning) {
    case Warning::firstRowIncomplete: return "Complete first base hypercube";
    case Warning::partialRow: return "Partial rows must have five entries";
    case Warning::skippedRow: return "Rows cannot be skipped";
    case Warning::rowLacksLetter: return "Rows need A, B, C, D, and E base lines";
    default: return "";
  }
}

const char* goodText(Verdict good) {
  switch (good) {
    case Verdict::passed: return "Combination Verified";
    case Verdict::incompatible: return "Incompatible Combination";
    default: return "";
  }
}

}  // namespace hypercube
